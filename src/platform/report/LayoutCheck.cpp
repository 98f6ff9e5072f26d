#include "platform/report/LayoutCheck.h"

#include "platform/report/Fonts.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>

#include <algorithm>

namespace report {

namespace {

constexpr double kTouch = 0.3; // lines of ink that share less height than this are not on one line
constexpr double kSlack = 0.5; // a text or item may stand this far past its box or the page
constexpr double kGlue = 0.2;
// A column's right-aligned value and the next column's left-aligned text on one line stand at
// least this many type sizes apart ("3,593.80  APV-700", never "3,593.80APV-700").
constexpr double kColumnGap = 1.0;
constexpr double kInkScale = 20; // glyph ink is measured at this many times the size  // texts on one line closer than this share of their size are glued

QMutex &measureMutex()
{
    static QMutex m;
    return m;
}

QRectF normalised(const DrawOp &op)
{
    if (op.kind == DrawOp::Kind::Line)
        return QRectF(op.rect.topLeft(), op.rect.bottomRight()).normalized();
    if (op.kind == DrawOp::Kind::Checkbox) {
        const double side = std::min(op.rect.width(), op.rect.height());
        return QRectF(op.rect.left(), op.rect.top() + (op.rect.height() - side) / 2, side, side);
    }
    return op.rect;
}

// The lines of a text as the painter lays them out in its box: the text of each line, where its
// pen starts and its baseline, and the width it advances.
struct LaidLine {
    QString text;
    double x, baseline, advance;
};

QVector<LaidLine> layLines(const DrawOp &op, const QFont &font)
{
    QString t = op.text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, font, const_cast<QPaintDevice *>(pointDevice()));
    QTextOption option;
    option.setWrapMode(op.wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    struct Raw {
        int start, length;
        double top, ascent, advance;
    };
    QVector<Raw> raw;
    double height = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1.0, op.rect.width()));
        raw.append({line.textStart(), line.textLength(), height, line.ascent(), line.naturalTextWidth()});
        height += line.height();
    }
    layout.endLayout();
    double yoff = 0;
    if (op.align & Qt::AlignVCenter)
        yoff = (op.rect.height() - height) / 2;
    else if (op.align & Qt::AlignBottom)
        yoff = op.rect.height() - height;
    QVector<LaidLine> out;
    for (const Raw &r : raw) {
        double xoff = 0;
        if (op.align & Qt::AlignRight)
            xoff = op.rect.width() - r.advance;
        else if (op.align & Qt::AlignHCenter)
            xoff = (op.rect.width() - r.advance) / 2;
        QString text = t.mid(r.start, r.length);
        text.remove(QChar::LineSeparator);
        out.append({text, op.rect.left() + xoff, op.rect.top() + yoff + r.top + r.ascent, r.advance});
    }
    return out;
}

// Whether a rectangle lies within another; a line has no height or width and still counts.
bool inside(const QRectF &outer, const QRectF &r)
{
    return r.left() >= outer.left() && r.right() <= outer.right() && r.top() >= outer.top() && r.bottom() <= outer.bottom();
}

QString pt(double v) { return QString::number(v, 'f', 1); }

bool rawValue(const DrawOp &op)
{
    // an ISO day, or a month as a key ("2026-06"); not the year of a written day that a range goes
    // on from ("05/02/2011-05/04/2011")
    static const QRegularExpression iso(QStringLiteral("(?<![\\d/-])\\d{4}-\\d{2}(-\\d{2})?(?![\\d/-])"));
    static const QRegularExpression empty(QStringLiteral("(?<!\\d)(0?1/0?1/1900|1900-01-01|1900/01/01|Jan(uary)? 0?1, 1900)(?!\\d)"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!op.fromData || op.text.isEmpty())
        return false;
    const int type = op.value.typeId();
    if ((type == QMetaType::QDate && op.value.toDate() == QDate(1900, 1, 1))
        || (type == QMetaType::QDateTime && op.value.toDateTime().date() == QDate(1900, 1, 1)))
        return true;
    return iso.match(op.text).hasMatch() || empty.match(op.text).hasMatch();
}

struct Ink {
    const DrawOp *op;
    QRectF rect;
};

} // namespace

namespace {

// Where a text stands: the ink of each line, and across the page the span its lines advance over
// (what the painter lines up in the box; a glyph's ink may reach a little past it, as a "J" does).
struct TextPlace {
    QVector<QRectF> ink;
    double left = 0, right = 0;
};

TextPlace placeText(const DrawOp &op)
{
    TextPlace place;
    QVector<QRectF> &out = place.ink;
    if (op.kind != DrawOp::Kind::Text || op.text.trimmed().isEmpty())
        return place;
    QMutexLocker lock(&measureMutex());
    const QFont font = shippedFont(op.font, pointDevice());
    const QFontMetricsF fm(font, const_cast<QPaintDevice *>(pointDevice()));
    // glyph outlines measured on a scaled-up font: at 72 dots per inch a glyph's ink would be
    // rounded to whole points. The font system draws a text at a whole number of pixels, and the
    // renderer's pixel is a point, so the ink is that of the size rounded.
    FontSpec large = op.font;
    large.size = std::max(1, qRound(op.font.size)) * kInkScale;
    const QFontMetricsF big(shippedFont(large, pointDevice()), const_cast<QPaintDevice *>(pointDevice()));
    auto tightOf = [&](const QString &text) {
        const QRectF r = big.tightBoundingRect(text);
        return QRectF(r.left() / kInkScale, r.top() / kInkScale, r.width() / kInkScale, r.height() / kInkScale);
    };
    if (op.comb > 0) {
        // one character centred in each cell (characters past the last cell print after the box)
        const double cell = op.rect.width() / op.comb;
        for (int i = 0; i < op.text.size(); ++i) {
            const QString ch(op.text[i]);
            const QRectF tight = tightOf(ch);
            if (tight.isEmpty())
                continue;
            double baseline = op.rect.top() + fm.ascent();
            if (op.align & Qt::AlignVCenter)
                baseline = op.rect.top() + (op.rect.height() - fm.height()) / 2 + fm.ascent();
            else if (op.align & Qt::AlignBottom)
                baseline = op.rect.bottom() - fm.descent();
            const double left = i < op.comb ? op.rect.left() + i * cell + (cell - fm.horizontalAdvance(ch)) / 2
                                            : op.rect.right() + fm.horizontalAdvance(op.text.mid(op.comb, i - op.comb));
            out.append(tight.translated(left, baseline));
            place.left = out.size() == 1 ? out.last().left() : std::min(place.left, out.last().left());
            place.right = std::max(place.right, out.last().right());
        }
        return place;
    }
    bool first = true;
    for (const LaidLine &l : layLines(op, font)) {
        const QRectF tight = tightOf(l.text);
        if (tight.isEmpty())
            continue;
        out.append(tight.translated(l.x, l.baseline));
        place.left = first ? l.x : std::min(place.left, l.x);
        place.right = first ? l.x + l.advance : std::max(place.right, l.x + l.advance);
        first = false;
    }
    return place;
}

} // namespace

QVector<QRectF> textInk(const DrawOp &op) { return placeText(op).ink; }

QString LayoutFinding::describe() const
{
    static const char *names[] = {"texts overlap",    "text too big for its box", "text below its smallest size", "item off the printable page",
                                  "raw value",        "heading alone at the foot of the page", "rows go on without their headings",
                                  "page without body", "total alone at the top of the page"};
    QString s = QStringLiteral("page %1, %2: %3").arg(page + 1).arg(where, QLatin1String(names[int(kind)]));
    if (!text.isEmpty())
        s += QStringLiteral(" \"%1\"").arg(text);
    if (!other.isEmpty())
        s += QStringLiteral(" and \"%1\" of %2").arg(otherText, other);
    if (!detail.isEmpty())
        s += QStringLiteral(" (%1)").arg(detail);
    return s;
}

namespace {

bool bodyBand(const BandInfo &b) { return b.kind != SectionKind::PageHeader && b.kind != SectionKind::PageFooter; }

// Headings kept with their rows, runs that go on with their headings, and no page without body.
QVector<LayoutFinding> checkPaging(const Document &doc)
{
    QVector<LayoutFinding> out;
    // what each band prints: its first text (and where it comes from), and whether it prints at all
    struct Ink {
        bool any = false;
        QString text, where;
    };
    QVector<Ink> ink(doc.bands.size());
    for (const QVector<DrawOp> &page : doc.pages)
        for (const DrawOp &op : page) {
            if (op.band < 0 || op.band >= ink.size())
                continue;
            Ink &k = ink[op.band];
            const bool text = op.kind == DrawOp::Kind::Text && !op.text.trimmed().isEmpty();
            k.any = true;
            if (text && k.text.isEmpty()) {
                k.text = op.text;
                k.where = op.source;
            }
            if (k.where.isEmpty())
                k.where = op.source;
        }
    auto finding = [&](LayoutFinding::Kind kind, int page, int band, const QString &detail) {
        LayoutFinding f;
        f.kind = kind;
        f.page = page;
        if (band >= 0) {
            f.where = ink[band].where;
            f.text = ink[band].text;
        }
        f.detail = detail;
        out.append(f);
    };
    // the bands of each page in the order they stand, top down
    QVector<QVector<int>> onPage(doc.pageCount());
    for (int b = 0; b < doc.bands.size(); ++b)
        if (doc.bands[b].page >= 0 && doc.bands[b].page < doc.pageCount())
            onPage[doc.bands[b].page].append(b);
    for (QVector<int> &bands : onPage)
        std::stable_sort(bands.begin(), bands.end(), [&](int a, int b) { return doc.bands[a].top < doc.bands[b].top; });
    QSet<int> runsWithHeadings;
    for (const BandInfo &b : doc.bands)
        if (b.role == BandRole::Heading && b.flow > 0 && b.kind != SectionKind::GroupHeader)
            runsWithHeadings.insert(b.flow);
    QHash<int, int> firstPage; // run -> the page of its first band
    for (int p = 0; p < doc.pageCount(); ++p) {
        int lastInk = -1;
        bool bodyText = false, pageHeader = false;
        for (int b : onPage[p]) {
            const BandInfo &band = doc.bands[b];
            if (!bodyBand(band)) {
                pageHeader = pageHeader || (band.kind == SectionKind::PageHeader && !ink[b].text.isEmpty());
                continue;
            }
            if (ink[b].any)
                lastInk = b;
            bodyText = bodyText || !ink[b].text.isEmpty();
        }
        if (p > 0 && !bodyText)
            finding(LayoutFinding::Kind::EmptyPage, p, -1, QStringLiteral("the page prints only its page header and footer"));
        if (lastInk >= 0 && doc.bands[lastInk].role == BandRole::Heading && p + 1 < doc.pageCount())
            finding(LayoutFinding::Kind::OrphanHeading, p, lastInk, QStringLiteral("its rows begin on page %1").arg(p + 2));
        // runs that go on here: their headings above their first rows on the page
        QSet<int> seen;
        bool ownRows = false;
        for (int b : onPage[p]) {
            const BandInfo &band = doc.bands[b];
            if (!bodyBand(band) || !ink[b].any)
                continue;
            // the report's own rows go on under the page header
            if (band.flow == 0 && band.role == BandRole::Row && !ownRows) {
                ownRows = true;
                if (firstPage.contains(0) && firstPage.value(0) < p && !pageHeader)
                    finding(LayoutFinding::Kind::MissingHeading, p, b,
                            QStringLiteral("the report's rows go on from page %1 without a page header").arg(firstPage.value(0) + 1));
            }
            for (int f = band.flow; f >= 0; f = doc.flowParents.value(f, -1)) {
                if (!firstPage.contains(f))
                    firstPage.insert(f, p);
                if (f == 0 || seen.contains(f))
                    continue;
                seen.insert(f);
                if (firstPage.value(f) == p || (band.role != BandRole::Row && band.role != BandRole::Total) || !runsWithHeadings.contains(f))
                    continue;
                bool headed = false;
                for (int h : onPage[p]) {
                    if (h == b)
                        break;
                    headed = headed || (doc.bands[h].flow == f && doc.bands[h].role == BandRole::Heading);
                }
                if (!headed)
                    finding(LayoutFinding::Kind::MissingHeading, p, b, QStringLiteral("its run began on page %1 under headings that do not print here").arg(firstPage.value(f) + 1));
            }
        }
    }
    // a group of the report that goes on over a new page prints its heading (its group header)
    // again there, above the first of its bands on that page; a group whose heading printed
    // nothing where it began has nothing to repeat
    const auto ownGroup = [&](const BandInfo &band) { return band.level == 0 && band.kind == SectionKind::GroupHeader && !band.groups.isEmpty() ? band.groups.last() : -1; };
    QHash<int, int> headedOn; // group mark -> the page its heading first printed on
    for (int b = 0; b < doc.bands.size(); ++b) {
        const int own = ownGroup(doc.bands[b]);
        if (own >= 0 && !doc.bands[b].repeated && ink[b].any && !headedOn.contains(own))
            headedOn.insert(own, doc.bands[b].page);
    }
    for (int p = 0; p < doc.pageCount(); ++p) {
        QSet<int> headedHere, reported;
        for (int b : onPage[p]) {
            const BandInfo &band = doc.bands[b];
            if (!bodyBand(band) || !ink[b].any)
                continue;
            const int own = ownGroup(band);
            if (own >= 0)
                headedHere.insert(own);
            for (int m : band.groups) {
                if (m == own || !headedOn.contains(m) || headedOn.value(m) >= p || headedHere.contains(m) || reported.contains(m))
                    continue;
                reported.insert(m);
                finding(LayoutFinding::Kind::MissingHeading, p, b,
                        QStringLiteral("the group \"%1\" goes on from page %2 without its heading").arg(doc.groups.value(m).text).arg(headedOn.value(m) + 1));
            }
        }
    }
    // a total at the top of a page, the rows it closes on the page before: bands in the order
    // they were laid out, headings printed again left aside
    int previous = -1;
    for (int b = 0; b < doc.bands.size(); ++b) {
        const BandInfo &band = doc.bands[b];
        if (!bodyBand(band) || !ink[b].any || band.repeated)
            continue;
        if (previous >= 0 && band.role == BandRole::Total && doc.bands[previous].role == BandRole::Row && doc.bands[previous].page < band.page)
            finding(LayoutFinding::Kind::LoneTotal, band.page, b, QStringLiteral("the rows it closes end on page %1").arg(doc.bands[previous].page + 1));
        previous = b;
    }
    return out;
}

} // namespace

QVector<LayoutFinding> checkLayout(const Document &doc)
{
    QVector<LayoutFinding> out;
    const QRectF printable(doc.margins.left(), doc.margins.top(), doc.pageSize.width() - doc.margins.left() - doc.margins.right(),
                           doc.pageSize.height() - doc.margins.top() - doc.margins.bottom());
    const QRectF allowed = printable.adjusted(-kSlack, -kSlack, kSlack, kSlack);
    for (int p = 0; p < doc.pageCount(); ++p) {
        QVector<Ink> inks;
        for (const DrawOp &op : doc.pages[p]) {
            auto finding = [&](LayoutFinding::Kind kind, const QString &detail) {
                LayoutFinding f;
                f.kind = kind;
                f.page = p;
                f.where = op.source;
                f.text = op.text;
                f.detail = detail;
                out.append(f);
            };
            if (op.kind != DrawOp::Kind::Text) {
                // a rule drawn along the margin is inside: its pen's width does not count
                const QRectF r = normalised(op);
                if (!inside(allowed, r))
                    finding(LayoutFinding::Kind::OffPage, QStringLiteral("%1 to %2 across, %3 to %4 down; the page prints %5 to %6 and %7 to %8")
                                                              .arg(pt(r.left()), pt(r.right()), pt(r.top()), pt(r.bottom()), pt(printable.left()),
                                                                   pt(printable.right()), pt(printable.top()), pt(printable.bottom())));
                continue;
            }
            if (op.text.trimmed().isEmpty())
                continue;
            const double smallest = std::max(op.smallest, kSmallestTextSize);
            if (op.font.size < smallest - 0.01)
                finding(LayoutFinding::Kind::TooSmall, QStringLiteral("drawn at %1 pt, smallest %2 pt").arg(op.font.size).arg(smallest));
            if (op.comb > 0 && op.text.size() > op.comb)
                finding(LayoutFinding::Kind::TooBig, QStringLiteral("%1 characters in %2 cells").arg(op.text.size()).arg(op.comb));
            if (rawValue(op))
                finding(LayoutFinding::Kind::RawValue, {});
            const TextPlace place = placeText(op);
            QRectF all;
            for (const QRectF &r : place.ink) {
                all = all.united(r);
                inks.append({&op, r});
            }
            if (all.isEmpty())
                continue;
            // across: the span the text advances over; down: its ink
            const QRectF span(place.left, all.top(), place.right - place.left, all.height());
            const QRectF box = op.rect.adjusted(-kSlack, -kSlack, kSlack, kSlack);
            if (op.comb == 0 && (span.left() < box.left() || span.right() > box.right()))
                finding(LayoutFinding::Kind::TooBig,
                        QStringLiteral("%1 pt wide at %2 pt in a box of %3 pt").arg(pt(span.width()), QString::number(op.font.size), pt(op.rect.width())));
            else if (all.top() < box.top() || all.bottom() > box.bottom())
                finding(LayoutFinding::Kind::TooBig,
                        QStringLiteral("ink from %1 to %2 pt down in a box from %3 to %4").arg(pt(all.top()), pt(all.bottom()), pt(op.rect.top()), pt(op.rect.bottom())));
            if (!inside(allowed, span))
                finding(LayoutFinding::Kind::OffPage, QStringLiteral("text %1 to %2 across, %3 to %4 down; the page prints %5 to %6 and %7 to %8")
                                                          .arg(pt(span.left()), pt(span.right()), pt(span.top()), pt(span.bottom()), pt(printable.left()),
                                                               pt(printable.right()), pt(printable.top()), pt(printable.bottom())));
        }
        // ink against ink, swept from the top
        std::sort(inks.begin(), inks.end(), [](const Ink &a, const Ink &b) { return a.rect.top() < b.rect.top(); });
        QSet<QPair<const DrawOp *, const DrawOp *>> seen;
        for (int i = 0; i < inks.size(); ++i) {
            for (int j = i + 1; j < inks.size() && inks[j].rect.top() < inks[i].rect.bottom() - kTouch; ++j) {
                const Ink &a = inks[i], &b = inks[j];
                if (a.op == b.op || !a.op->overlapReason.isEmpty() || !b.op->overlapReason.isEmpty())
                    continue;
                // on one line, ink closer than a fifth of the type size reads as one word; a
                // right-aligned column's value closer than a type size to the left-aligned text
                // of the next column reads as one with it
                const DrawOp *left = a.rect.left() <= b.rect.left() ? a.op : b.op, *right = left == a.op ? b.op : a.op;
                const bool columns = (left->align & Qt::AlignRight) && (right->align & Qt::AlignLeft) && left->rect.right() <= right->rect.left() + kSlack;
                const double gap = (columns ? kColumnGap : kGlue) * std::min(a.op->font.size, b.op->font.size);
                const double across = std::min(a.rect.right(), b.rect.right()) - std::max(a.rect.left(), b.rect.left());
                const double down = std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top());
                if (down <= kTouch || across <= -gap)
                    continue;
                const auto key = a.op < b.op ? qMakePair(a.op, b.op) : qMakePair(b.op, a.op);
                if (seen.contains(key))
                    continue;
                seen.insert(key);
                LayoutFinding f;
                f.kind = LayoutFinding::Kind::Overlap;
                f.page = p;
                f.where = a.op->source;
                f.text = a.op->text;
                f.other = b.op->source;
                f.otherText = b.op->text;
                const QRectF both = a.rect.intersected(b.rect);
                f.detail = both.width() > 0 ? QStringLiteral("%1 by %2 pt at %3, %4").arg(pt(both.width()), pt(both.height()), pt(both.left()), pt(both.top()))
                                            : QStringLiteral("%1 pt apart on one line").arg(pt(std::max(b.rect.left() - a.rect.right(), a.rect.left() - b.rect.right())));
                out.append(f);
            }
        }
    }
    out += checkPaging(doc);
    return out;
}

} // namespace report
