#include "platform/report/Render.h"

#include "platform/report/Layout.h"
#include "platform/report/ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace report {

namespace {

int textFlags(const DrawOp &op)
{
    int flags = int(op.align);
    if (op.wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

QPageLayout pageLayout(const Document &doc)
{
    const QPageSize size(doc.pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace

void paintPage(QPainter &p, const Document &doc, int page, double scale)
{
    if (page < 0 || page >= doc.pageCount())
        return;
    p.save();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QPaintDevice *device = p.device();
    QFont lastFont;
    FontSpec lastSpec;
    bool haveFont = false;
    for (const DrawOp &op : doc.pages[page]) {
        switch (op.kind) {
        case DrawOp::Kind::Text: {
            if (op.border) {
                p.setPen(QPen(op.color, op.lineWidth));
                p.setBrush(Qt::NoBrush);
                p.drawRect(op.rect);
            }
            if (op.text.isEmpty())
                break;
            if (!haveFont || lastSpec.family != op.font.family || lastSpec.size != op.font.size || lastSpec.bold != op.font.bold
                || lastSpec.italic != op.font.italic || lastSpec.underline != op.font.underline) {
                QFont f(op.font.family);
                // a point size s shows s * dpi / 72 logical pixels, which the painter then scales to the page
                f.setPointSizeF(std::max(0.5, op.font.size) * 72.0 / (device ? device->logicalDpiY() : 72.0));
                f.setBold(op.font.bold);
                f.setItalic(op.font.italic);
                f.setUnderline(op.font.underline);
                lastFont = f;
                lastSpec = op.font;
                haveFont = true;
            }
            p.setFont(lastFont);
            p.setPen(op.color);
            p.drawText(op.rect, textFlags(op), op.text);
            break;
        }
        case DrawOp::Kind::Line:
            p.setPen(QPen(op.color, op.lineWidth));
            p.drawLine(op.rect.topLeft(), op.rect.bottomRight());
            break;
        case DrawOp::Kind::Box:
            p.setPen(op.lineWidth > 0 ? QPen(op.color, op.lineWidth) : QPen(Qt::NoPen));
            p.setBrush(op.fill.isValid() ? QBrush(op.fill) : QBrush(Qt::NoBrush));
            p.drawRect(op.rect);
            p.setBrush(Qt::NoBrush);
            break;
        case DrawOp::Kind::Image:
            p.drawImage(op.rect, op.image);
            break;
        case DrawOp::Kind::Barcode: {
            p.setPen(Qt::NoPen);
            p.setBrush(op.color);
            for (const QRectF &r : op.bars)
                p.drawRect(r.translated(op.rect.topLeft()));
            p.setBrush(Qt::NoBrush);
            if (!op.text.isEmpty()) {
                QFont f(op.font.family);
                f.setPointSizeF(std::max(0.5, op.font.size) * 72.0 / (device ? device->logicalDpiY() : 72.0));
                p.setFont(f);
                p.setPen(op.color);
                const double th = op.font.size * 1.3;
                p.drawText(QRectF(op.rect.left(), op.rect.bottom() - th, op.rect.width(), th), Qt::AlignHCenter | Qt::AlignBottom, op.text);
                haveFont = false;
            }
            break;
        }
        }
    }
    p.restore();
}

QImage renderPage(const Document &doc, int page, double dpi)
{
    const double scale = dpi / 72.0;
    QImage img(qMax(1, qRound(doc.pageSize.width() * scale)), qMax(1, qRound(doc.pageSize.height() * scale)), QImage::Format_ARGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, doc, page, scale);
    p.end();
    return img;
}

void writePdf(const Document &doc, const QString &path)
{
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw Error(QStringLiteral("The file %1 cannot be written: %2").arg(path, probe.errorString()));
    }
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("PhilHealth Claims"));
    writer.setPageLayout(pageLayout(doc));
    QPainter p;
    if (!p.begin(&writer))
        throw Error(QStringLiteral("The file %1 cannot be written.").arg(path));
    const double scale = writer.resolution() / 72.0;
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(p, doc, i, scale);
    }
    p.end();
    if (QFileInfo(path).size() == 0)
        throw Error(QStringLiteral("The file %1 could not be written.").arg(path));
}

void printDocument(const Document &doc, QPrinter &printer, const std::function<void(int, int)> &progress)
{
    printer.setPageLayout(pageLayout(doc));
    printer.setFullPage(true);
    int from = 1, to = doc.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(doc.pageCount(), printer.toPage() > 0 ? printer.toPage() : doc.pageCount());
    }
    QPainter p;
    if (!p.begin(&printer))
        throw Error(QStringLiteral("The printer could not be started."));
    const double scale = printer.resolution() / 72.0;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            printer.newPage();
        paintPage(p, doc, i - 1, scale);
        if (progress)
            progress(i - from + 1, to - from + 1);
    }
    p.end();
}

} // namespace report
