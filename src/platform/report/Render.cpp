#include "platform/report/Render.h"

#include "platform/report/Fonts.h"
#include "platform/report/Layout.h"
#include "platform/report/ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include <array>
#include <optional>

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

// Texts of one line, laid out once per font when they come again: a report prints the same dates,
// numbers and headings again and again, and laying a text out costs more than drawing it. Bounded,
// so that a long report does not keep every text it printed.
//
// The glyphs of the texts that stand on one baseline in one font and colour (a row of a list) are
// drawn together, as one run: the PDF writer then writes one text object per row rather than one
// per field. Texts are drawn before a filled box or a picture that comes after them, so nothing
// that was drawn over a text ends up under it.
class LineCache {
public:
    // Draws a one-line text in its box as QPainter::drawText(rect, flags, text) does: aligned in
    // the box, clipped to it only when it does not fit. `fontKey` names the painter's font.
    void draw(QPainter &p, const QString &fontKey, const QRectF &r, Qt::Alignment align, const QString &text, const QColor &color)
    {
        const Line *cached = figures(fontKey, text, p.font(), p.device());
        if (!cached)
            cached = laidOut(fontKey, text, p.font(), p.device());
        if (!cached) {
            // a text met for the first time is drawn as it stands; only one that comes again is
            // laid out for keeps (most amounts never do)
            p.setPen(color);
            p.drawText(r, int(align), text);
            return;
        }
        const Line &line = *cached;
        double xoff = 0, yoff = 0;
        if (align & Qt::AlignBottom)
            yoff = r.height() - line.height;
        else if (align & Qt::AlignVCenter)
            yoff = (r.height() - line.height) / 2;
        if (align & Qt::AlignRight)
            xoff = r.width() - line.advance;
        else if (align & Qt::AlignHCenter)
            xoff = (r.width() - line.advance) / 2;
        const QPointF origin(r.x() + xoff, r.y() + yoff);
        const QFont &font = p.font();
        const bool clip = !r.contains(QRectF(origin, QSizeF(line.width, line.height)));
        if (clip || font.underline() || font.overline() || font.strikeOut()) {
            // clipped, or with a line drawn along it: on its own, as drawText draws it
            flush(p);
            p.setPen(color);
            if (clip) {
                p.save();
                p.setClipRect(r, Qt::IntersectClip);
            }
            p.drawText(r, int(align), text);
            if (clip)
                p.restore();
            return;
        }
        for (const Piece &piece : line.pieces) {
            Row &row = rowOf(piece.font, color, origin.y() + piece.baseline);
            row.glyphs += piece.glyphs;
            for (const QPointF &at : piece.positions)
                row.positions.append(at + origin);
        }
    }

    // Draws the glyphs waiting in their rows.
    void flush(QPainter &p)
    {
        for (Row &row : rows_) {
            QGlyphRun run;
            run.setRawFont(row.font);
            run.setGlyphIndexes(row.glyphs);
            run.setPositions(row.positions);
            p.setPen(row.color);
            p.drawGlyphRun(QPointF(0, 0), run);
        }
        rows_.clear();
    }

private:
    // A text laid out: its glyphs by font (positions from the line's top-left corner), and the
    // line's height, advance and width.
    struct Piece {
        QRawFont font;
        double baseline;
        QVector<quint32> glyphs;
        QVector<QPointF> positions;
    };
    struct Line {
        double height = 0, advance = 0, width = 0;
        QVector<Piece> pieces;
    };
    struct Row {
        QRawFont font;
        QColor color;
        double baseline;
        QVector<quint32> glyphs;
        QVector<QPointF> positions;
    };

    Row &rowOf(const QRawFont &font, const QColor &color, double baseline)
    {
        for (Row &row : rows_)
            if (row.baseline == baseline && row.color == color && row.font == font)
                return row;
        rows_.append({font, color, baseline, {}, {}});
        return rows_.last();
    }

    // The glyphs of the characters amounts and dates are written with, in one font, when setting
    // them one after another gives what shaping gives (no pair of them kerned, no ligature): such
    // a text is then set from the table, without shaping, the first time it is met too. Checked
    // once per font on a text in which every ordered pair of the characters stands side by side.
    struct Figures {
        bool usable = false;
        QRawFont font;
        double height = 0, baseline = 0;
        std::array<quint32, 128> glyph{};
        std::array<double, 128> advance{};
        std::array<bool, 128> known{};
    };
    static constexpr char16_t kFigures[] = u"0123456789,.-/():";

    static Figures figuresOf(const QFont &font, QPaintDevice *device)
    {
        Figures f;
        const QString chars = QString::fromUtf16(kFigures);
        QString pairs;
        for (QChar a : chars)
            for (QChar b : chars)
                pairs += QString(a) + b;
        const Line line = layOut(pairs, font, device);
        if (line.pieces.size() != 1 || line.pieces.first().glyphs.size() != pairs.size())
            return f;
        const Piece &piece = line.pieces.first();
        // each character's glyph and advance, from where it and the next one stand
        for (qsizetype i = 0; i + 1 < pairs.size(); ++i) {
            const char16_t c = pairs[i].unicode();
            const double adv = piece.positions[i + 1].x() - piece.positions[i].x();
            if (f.known[c] && (f.glyph[c] != piece.glyphs[i] || f.advance[c] != adv))
                return f; // the same character set differently beside another: kerned
            f.known[c] = true;
            f.glyph[c] = piece.glyphs[i];
            f.advance[c] = adv;
        }
        const char16_t last = pairs.back().unicode();
        if (!f.known[last] || f.glyph[last] != piece.glyphs.last())
            return f;
        double x = 0;
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            if (piece.positions[i].x() != x || piece.positions[i].y() != piece.baseline)
                return f;
            x += f.advance[pairs[i].unicode()];
        }
        if (x != line.advance || line.width != line.advance)
            return f;
        f.font = piece.font;
        f.height = line.height;
        f.baseline = piece.baseline;
        f.usable = true;
        return f;
    }

    // The line of a text written only with the figures of its font's table; null for any other.
    const Line *figures(const QString &fontKey, const QString &text, const QFont &font, QPaintDevice *device)
    {
        if (text.isEmpty())
            return nullptr;
        auto found = figures_.find(fontKey);
        if (found == figures_.end())
            found = figures_.insert(fontKey, figuresOf(font, device));
        const Figures &f = found.value();
        if (!f.usable)
            return nullptr;
        Piece &piece = figuresLine_.pieces.isEmpty() ? figuresLine_.pieces.emplaceBack() : figuresLine_.pieces.first();
        piece.glyphs.clear();
        piece.positions.clear();
        double x = 0;
        for (QChar ch : text) {
            const char16_t c = ch.unicode();
            if (c >= f.known.size() || !f.known[c])
                return nullptr;
            piece.glyphs.append(f.glyph[c]);
            piece.positions.append(QPointF(x, f.baseline));
            x += f.advance[c];
        }
        piece.font = f.font;
        piece.baseline = f.baseline;
        figuresLine_.height = f.height;
        figuresLine_.advance = figuresLine_.width = x;
        return &figuresLine_;
    }

    // The text's line, laid out the second time it is met; null the first time.
    const Line *laidOut(const QString &fontKey, const QString &text, const QFont &font, QPaintDevice *device)
    {
        QHash<QString, Line> &ofFont = lines_[fontKey];
        auto found = ofFont.constFind(text);
        if (found != ofFont.constEnd())
            return &found.value();
        QSet<QString> &seen = seen_[fontKey];
        if (!seen.contains(text)) {
            if (++seenCount_ > 16384) {
                for (auto &f : seen_)
                    f.clear();
                seenCount_ = 1;
            }
            seen.insert(text);
            return nullptr;
        }
        if (++count_ > 4096) {
            for (auto &f : lines_)
                f.clear();
            count_ = 1;
        }
        return &ofFont.insert(text, layOut(text, font, device)).value();
    }

    // A text set on one line by the font system.
    static Line layOut(const QString &text, const QFont &font, QPaintDevice *device)
    {
        QTextLayout layout(text, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine tl = layout.createLine();
        tl.setLineWidth(1e6);
        tl.setPosition(QPointF(0, 0));
        layout.endLayout();
        Line line;
        line.height = tl.height();
        line.advance = tl.horizontalAdvance();
        line.width = tl.naturalTextWidth();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QVector<QPointF> positions = run.positions();
            if (!positions.isEmpty())
                line.pieces.append({run.rawFont(), positions.first().y(), run.glyphIndexes(), positions});
        }
        return line;
    }

    QHash<QString, QHash<QString, Line>> lines_; // font, text
    QHash<QString, QSet<QString>> seen_;         // font, texts met once
    QHash<QString, Figures> figures_;            // font
    Line figuresLine_;                           // the last text set from a table
    int count_ = 0, seenCount_ = 0;
    QVector<Row> rows_;
};

void paintPageWith(QPainter &p, const Document &doc, int page, double scale, LineCache &lines);

} // namespace

void paintPage(QPainter &p, const Document &doc, int page, double scale)
{
    LineCache lines;
    paintPageWith(p, doc, page, scale, lines);
}

namespace {

void paintPageWith(QPainter &p, const Document &doc, int page, double scale, LineCache &lines)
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
    QString fontKey;
    bool haveFont = false;
    std::optional<QColor> textPen; // the pen the painter holds for texts, while no other item changed it
    auto setOtherPen = [&](const QPen &pen) {
        p.setPen(pen);
        textPen.reset();
    };
    for (const DrawOp &op : doc.pages[page]) {
        switch (op.kind) {
        case DrawOp::Kind::Text: {
            if (op.border) {
                setOtherPen(QPen(op.color, op.lineWidth));
                p.setBrush(Qt::NoBrush);
                p.drawRect(op.rect);
                for (int i = 1; i < op.comb; ++i) {
                    const double x = op.rect.left() + i * op.rect.width() / op.comb;
                    p.drawLine(QPointF(x, op.rect.top()), QPointF(x, op.rect.bottom()));
                }
            }
            if (op.text.isEmpty())
                break;
            // the painter's font and pen change only when the text's do (each change costs the
            // PDF writer a font look-up and a state of its own)
            if (!haveFont || lastSpec.family != op.font.family || lastSpec.size != op.font.size || lastSpec.bold != op.font.bold
                || lastSpec.italic != op.font.italic || lastSpec.underline != op.font.underline) {
                lastFont = shippedFont(op.font, device);
                lastSpec = op.font;
                haveFont = true;
                p.setFont(lastFont);
                fontKey = QStringLiteral("%1|%2|%3%4%5").arg(op.font.family).arg(op.font.size).arg(op.font.bold).arg(op.font.italic).arg(op.font.underline);
            }
            if (!textPen || *textPen != op.color) {
                p.setPen(op.color);
                textPen = op.color;
            }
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
            } else if (!op.wrap && !mayBreakLine(op.text)) {
                lines.draw(p, fontKey, op.rect, op.align, op.text, op.color);
                textPen.reset();
            } else {
                p.drawText(op.rect, textFlags(op), op.text);
            }
            break;
        }
        case DrawOp::Kind::Checkbox: {
            const double side = std::min(op.rect.width(), op.rect.height());
            const QRectF box(op.rect.left(), op.rect.top() + (op.rect.height() - side) / 2, side, side);
            setOtherPen(QPen(op.color, op.lineWidth));
            p.setBrush(Qt::NoBrush);
            if (op.border || op.lineWidth > 0)
                p.drawRect(box);
            if (op.checked) {
                // a tick through the box
                QPen pen(op.color, std::max(0.8, side / 8));
                pen.setCapStyle(Qt::RoundCap);
                setOtherPen(pen);
                const QPointF a(box.left() + side * 0.18, box.top() + side * 0.52);
                const QPointF b(box.left() + side * 0.42, box.top() + side * 0.78);
                const QPointF c(box.left() + side * 0.84, box.top() + side * 0.18);
                p.drawLine(a, b);
                p.drawLine(b, c);
            }
            break;
        }
        case DrawOp::Kind::Line:
            setOtherPen(QPen(op.color, op.lineWidth));
            p.drawLine(op.rect.topLeft(), op.rect.bottomRight());
            break;
        case DrawOp::Kind::Box:
            if (op.fill.isValid())
                lines.flush(p);
            setOtherPen(op.lineWidth > 0 ? QPen(op.color, op.lineWidth) : QPen(Qt::NoPen));
            p.setBrush(op.fill.isValid() ? QBrush(op.fill) : QBrush(Qt::NoBrush));
            p.drawRect(op.rect);
            p.setBrush(Qt::NoBrush);
            break;
        case DrawOp::Kind::Image:
            lines.flush(p);
            p.drawImage(op.rect, op.image);
            break;
        case DrawOp::Kind::Barcode: {
            setOtherPen(Qt::NoPen);
            p.setBrush(op.color);
            for (const QRectF &r : op.bars)
                p.drawRect(r.translated(op.rect.topLeft()));
            p.setBrush(Qt::NoBrush);
            if (!op.text.isEmpty()) {
                FontSpec plain;
                plain.family = op.font.family;
                plain.size = op.font.size;
                p.setFont(shippedFont(plain, device));
                setOtherPen(op.color);
                const double th = op.font.size * 1.3;
                p.drawText(QRectF(op.rect.left(), op.rect.bottom() - th, op.rect.width(), th), Qt::AlignHCenter | Qt::AlignBottom, op.text);
                haveFont = false;
            }
            break;
        }
        }
    }
    lines.flush(p);
    p.restore();
}

} // namespace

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
    keepLargeBuffers();
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("PhilHealth Claims"));
    writer.setPageLayout(pageLayout(doc));
    QPainter p;
    if (!p.begin(&writer))
        throw Error(QStringLiteral("The file %1 cannot be written.").arg(path));
    const double scale = writer.resolution() / 72.0;
    LineCache lines;
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPageWith(p, doc, i, scale, lines);
    }
    p.end();
    if (QFileInfo(path).size() == 0)
        throw Error(QStringLiteral("The file %1 could not be written.").arg(path));
}

void printDocument(const Document &doc, QPrinter &printer, const std::function<void(int, int)> &progress)
{
    keepLargeBuffers();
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
    LineCache lines;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            printer.newPage();
        paintPageWith(p, doc, i - 1, scale, lines);
        if (progress)
            progress(i - from + 1, to - from + 1);
    }
    p.end();
}

} // namespace report
