#include "platform/report/Render.h"

#include "platform/report/Fonts.h"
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
                for (int i = 1; i < op.comb; ++i) {
                    const double x = op.rect.left() + i * op.rect.width() / op.comb;
                    p.drawLine(QPointF(x, op.rect.top()), QPointF(x, op.rect.bottom()));
                }
            }
            if (op.text.isEmpty())
                break;
            if (!haveFont || lastSpec.family != op.font.family || lastSpec.size != op.font.size || lastSpec.bold != op.font.bold
                || lastSpec.italic != op.font.italic || lastSpec.underline != op.font.underline) {
                lastFont = shippedFont(op.font, device);
                lastSpec = op.font;
                haveFont = true;
            }
            p.setFont(lastFont);
            p.setPen(op.color);
            if (op.comb > 0) {
                // one character centred in each cell of the box
                const double cell = op.rect.width() / op.comb;
                for (int i = 0; i < op.text.size() && i < op.comb; ++i)
                    p.drawText(QRectF(op.rect.left() + i * cell, op.rect.top(), cell, op.rect.height()),
                               Qt::AlignHCenter | (int(op.align) & Qt::AlignVertical_Mask), QString(op.text[i]));
                // characters past the last cell still print, after the box, rather than vanish
                if (op.text.size() > op.comb)
                    p.drawText(QRectF(op.rect.right(), op.rect.top(), cell * (op.text.size() - op.comb) + 1, op.rect.height()),
                               Qt::AlignLeft | (int(op.align) & Qt::AlignVertical_Mask), op.text.mid(op.comb));
            } else {
                p.drawText(op.rect, textFlags(op), op.text);
            }
            break;
        }
        case DrawOp::Kind::Checkbox: {
            const double side = std::min(op.rect.width(), op.rect.height());
            const QRectF box(op.rect.left(), op.rect.top() + (op.rect.height() - side) / 2, side, side);
            p.setPen(QPen(op.color, op.lineWidth));
            p.setBrush(Qt::NoBrush);
            if (op.border || op.lineWidth > 0)
                p.drawRect(box);
            if (op.checked) {
                // a tick through the box
                QPen pen(op.color, std::max(0.8, side / 8));
                pen.setCapStyle(Qt::RoundCap);
                p.setPen(pen);
                const QPointF a(box.left() + side * 0.18, box.top() + side * 0.52);
                const QPointF b(box.left() + side * 0.42, box.top() + side * 0.78);
                const QPointF c(box.left() + side * 0.84, box.top() + side * 0.18);
                p.drawLine(a, b);
                p.drawLine(b, c);
            }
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
                FontSpec plain;
                plain.family = op.font.family;
                plain.size = op.font.size;
                p.setFont(shippedFont(plain, device));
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
