#include "platform/report/Fonts.h"

#include "platform/report/ReportError.h"

#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>

#include <algorithm>

namespace report {

namespace {

struct Shipped {
    const char *family;
    const char *package;
    QStringList names; // the report families drawn with it, in lower case
};

const QVector<Shipped> &shipped()
{
    static const QVector<Shipped> fonts = {
        {"DejaVu Sans", "fonts-dejavu-core", {"helvetica", "arial", "dejavu sans"}},
        {"DejaVu Sans Condensed", "fonts-dejavu-extra", {"helvetica narrow", "arial narrow", "dejavu sans condensed"}},
        {"DejaVu Serif", "fonts-dejavu-core", {"times new roman", "times", "dejavu serif"}},
        {"DejaVu Sans Mono", "fonts-dejavu-core", {"courier", "courier new", "dejavu sans mono"}},
    };
    return fonts;
}

} // namespace

QString shippedFamily(const QString &reportFamily)
{
    const QString key = reportFamily.trimmed().toLower();
    for (const Shipped &s : shipped())
        if (s.names.contains(key))
            return QString::fromLatin1(s.family);
    return {};
}

QStringList mappedFamilies()
{
    QStringList out;
    for (const Shipped &s : shipped())
        for (const QString &n : s.names)
            out << n;
    return out;
}

void ensureShippedFonts()
{
    static QMutex mutex;
    static bool checked = false;
    QMutexLocker lock(&mutex);
    if (checked)
        return;
    for (const Shipped &s : shipped()) {
        QFont f(QString::fromLatin1(s.family));
        f.setStyleStrategy(QFont::NoFontMerging);
        const QString got = QFontInfo(f).family();
        if (got.compare(QLatin1String(s.family), Qt::CaseInsensitive) != 0)
            throw Error(QStringLiteral("Reports print with the font %1, which is not installed on this workstation (Debian package %2); "
                                       "the font system offers %3 instead.")
                            .arg(QLatin1String(s.family), QLatin1String(s.package), got));
    }
    checked = true;
}

const QPaintDevice *pointDevice()
{
    static QImage *image = [] {
        auto *img = new QImage(4, 4, QImage::Format_ARGB32);
        img->setDotsPerMeterX(qRound(72 / 0.0254));
        img->setDotsPerMeterY(qRound(72 / 0.0254));
        return img;
    }();
    return image;
}

QFont shippedFont(const FontSpec &spec, const QPaintDevice *device)
{
    QString family = shippedFamily(spec.family);
    if (family.isEmpty())
        family = QString::fromLatin1(shipped().first().family);
    QFont f(family);
    const double dpi = device ? device->logicalDpiY() : 72.0;
    // a point size s shows s * dpi / 72 logical pixels, which the painter then scales to the page
    f.setPointSizeF(std::max(0.5, spec.size) * 72.0 / dpi);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Glyphs are placed by the font's design metrics: hinting (which the workstation's fontconfig
    // chooses, or leaves to the font library's full default) would round each advance to the
    // device's pixel, a point on the layout's device, and move texts by up to a point a word.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace report
