#include "platform/suite/HospitalAddress.h"

#include <QRegularExpression>
#include <QStringList>

namespace suite {

AddressParts splitAddress(const QString &line)
{
    QStringList segments;
    for (const QString &segment : line.split(QLatin1Char(',')))
        if (const QString p = segment.simplified(); !p.isEmpty())
            segments << p;
    AddressParts out;
    if (!segments.isEmpty()) {
        static const QRegularExpression zip(QStringLiteral("(?:^|\\s)(\\d{4})$"));
        if (const QRegularExpressionMatch m = zip.match(segments.last()); m.hasMatch()) {
            out.zipCode = m.captured(1);
            segments.last() = segments.last().left(m.capturedStart()).trimmed();
            if (segments.last().isEmpty())
                segments.removeLast();
        }
    }
    const qsizetype n = segments.size();
    if (n >= 3) {
        out.province = segments.takeLast();
        out.municipality = segments.takeLast();
        if (n >= 4)
            out.barangay = segments.takeLast();
    } else if (n == 2) {
        out.municipality = segments.takeLast();
    }
    out.street = segments.join(QStringLiteral(", "));
    return out;
}

QString joinAddress(const AddressParts &parts)
{
    QStringList segments;
    for (const QString &p : {parts.street, parts.barangay, parts.municipality, parts.province})
        if (!p.trimmed().isEmpty())
            segments << p.trimmed();
    QString line = segments.join(QStringLiteral(", "));
    if (!parts.zipCode.trimmed().isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + parts.zipCode.trimmed();
    return line;
}

} // namespace suite
