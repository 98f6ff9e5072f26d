// The measures of texts that layout takes (heights, widths, the size that fits a box), and the
// memory settings for long documents.
#include "platform/report/Layout.h"

#include "platform/report/Fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace report {

namespace {

const QPaintDevice *measureDevice() { return pointDevice(); }

} // namespace

double measureTextHeight(const FontSpec &spec, const QString &text, double width)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const QFontMetricsF fm(shippedFont(spec, measureDevice()), const_cast<QPaintDevice *>(measureDevice()));
    const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6), Qt::TextWordWrap | Qt::AlignLeft, text);
    return std::max(r.height(), fm.height());
}

bool mayBreakLine(const QString &text)
{
    for (const QChar c : text)
        switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            break;
        }
    return false;
}

double measureTextWidth(const FontSpec &spec, const QString &text)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const QFontMetricsF fm(shippedFont(spec, measureDevice()), const_cast<QPaintDevice *>(measureDevice()));
    double w = 0;
    for (const QString &line : text.split('\n'))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

namespace {

// A fit already worked out: lists print the same names and numbers in the same boxes again and
// again, and measuring a text costs more than anything else about laying out its field.
struct FitKey {
    QString family, text;
    double size, minimum, width, height;
    bool bold, italic, underline;
    bool operator==(const FitKey &) const = default;
};

size_t qHash(const FitKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.family, k.text, k.size, k.minimum, k.width, k.height, k.bold, k.italic, k.underline);
}

struct Fit {
    double size;
    bool wrap, whole;
};

double measuredFit(const FontSpec &spec, const QString &text, const QSizeF &box, double minimum, bool *wrap, bool *whole);

} // namespace

double fitTextSize(const FontSpec &spec, const QString &text, const QSizeF &box, double minimum, bool *wrap, bool *whole)
{
    static QMutex mutex;
    static QHash<FitKey, Fit> fits;
    const FitKey key{spec.family, text, spec.size, minimum, box.width(), box.height(), spec.bold, spec.italic, spec.underline};
    {
        QMutexLocker lock(&mutex);
        const auto found = fits.constFind(key);
        if (found != fits.constEnd()) {
            *wrap = found->wrap;
            *whole = found->whole;
            return found->size;
        }
    }
    const double size = measuredFit(spec, text, box, minimum, wrap, whole);
    QMutexLocker lock(&mutex);
    // bounded: a long list does not keep every text it fitted
    if (fits.size() >= 16384)
        fits.clear();
    fits.insert(key, {size, *wrap, *whole});
    return size;
}

namespace {

// The height of one line in a font, measured once per font.
double lineHeight(const FontSpec &spec)
{
    static QMutex mutex;
    static QHash<FitKey, double> heights;
    const FitKey key{spec.family, {}, spec.size, 0, 0, 0, spec.bold, spec.italic, spec.underline};
    {
        QMutexLocker lock(&mutex);
        const auto found = heights.constFind(key);
        if (found != heights.constEnd())
            return *found;
    }
    const double h = measureTextHeight(spec, QStringLiteral("X"), 1e6);
    QMutexLocker lock(&mutex);
    heights.insert(key, h);
    return h;
}

} // namespace

double grownTextHeight(const FontSpec &spec, const QString &text, double width, bool *wraps)
{
    // A column that grows mostly prints names and numbers of one line, again and again: such a
    // text is measured along its line once, never wrapped.
    static QMutex mutex;
    static QHash<FitKey, std::pair<double, bool>> grown;
    const FitKey key{spec.family, text, spec.size, 0, width, 0, spec.bold, spec.italic, spec.underline};
    {
        QMutexLocker lock(&mutex);
        const auto found = grown.constFind(key);
        if (found != grown.constEnd()) {
            *wraps = found->second;
            return found->first;
        }
    }
    *wraps = mayBreakLine(text) || measureTextWidth(spec, text) > width + 0.01;
    const double height = *wraps ? measureTextHeight(spec, text, width) : lineHeight(spec);
    QMutexLocker lock(&mutex);
    if (grown.size() >= 16384)
        grown.clear();
    grown.insert(key, {height, *wraps});
    return height;
}

namespace {

double measuredFit(const FontSpec &spec, const QString &text, const QSizeF &box, double minimum, bool *wrap, bool *whole)
{
    FontSpec f = spec;
    *wrap = false;
    *whole = true;
    const double start = std::max(spec.size, minimum);
    // one line, shrinking down to the smallest size
    for (double size = start; size >= minimum - 0.001; size -= 0.25) {
        f.size = size;
        if (measureTextWidth(f, text) <= box.width() + 0.01 && !mayBreakLine(text) && lineHeight(f) <= box.height() + 0.01)
            return size;
    }
    // wrapped in the box; below the smallest size only when nothing else keeps the text whole
    *wrap = true;
    static QMutex mutex;
    for (double size = start; size >= 2.0 - 0.001; size -= 0.25) {
        f.size = size;
        QMutexLocker lock(&mutex);
        const QFontMetricsF fm(shippedFont(f, measureDevice()), const_cast<QPaintDevice *>(measureDevice()));
        // a word longer than the box does not break: its width shows it
        const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1.0, box.width()), 1e6), Qt::TextWordWrap | Qt::AlignLeft, text);
        if (r.height() <= box.height() + 0.01 && r.width() <= box.width() + 0.01)
            return size;
    }
    *whole = false;
    return 2.0;
}

} // namespace

// Large freed blocks stay in the program for reuse rather than go back to the system at once: Qt's
// PDF writer takes two 10 MB buffers for every page it writes, and mapping fresh memory for each
// (and the page faults of touching it) cost as much as drawing the page, most of all on a virtual
// workstation; up to 64 MB of freed memory stay. Small freed blocks go to the per-thread caches
// and the ordinary bins, not the fast bins: the C library sweeps the fast bins up before every
// larger request, and laying out a list of thousands of rows frees the small blocks of a row's
// values and texts between the larger lists of each row's items, so the sweeps cost more than the
// layout itself.
void keepLargeBuffers()
{
#ifdef __GLIBC__
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        mallopt(M_MXFAST, 0);
        return true;
    }();
    Q_UNUSED(done);
#endif
}

} // namespace report
