#include "platform/suite/HospitalAddress.h"

#include <QRegularExpression>
#include <QStringList>

namespace suite {

AddressParts splitAddress(const QString &line)
{
    QStringList pieces;
    for (const QString &piece : line.split(QLatin1Char(',')))
        if (const QString p = piece.simplified(); !p.isEmpty())
            pieces << p;
    AddressParts out;
    if (!pieces.isEmpty()) {
        static const QRegularExpression zip(QStringLiteral("(?:^|\\s)(\\d{4})$"));
        if (const QRegularExpressionMatch m = zip.match(pieces.last()); m.hasMatch()) {
            out.zipCode = m.captured(1);
            pieces.last() = pieces.last().left(m.capturedStart()).trimmed();
            if (pieces.last().isEmpty())
                pieces.removeLast();
        }
    }
    const qsizetype n = pieces.size();
    if (n >= 3) {
        out.province = pieces.takeLast();
        out.municipality = pieces.takeLast();
        if (n >= 4)
            out.barangay = pieces.takeLast();
    } else if (n == 2) {
        out.municipality = pieces.takeLast();
    }
    out.street = pieces.join(QStringLiteral(", "));
    return out;
}

QString joinAddress(const AddressParts &parts)
{
    QStringList pieces;
    for (const QString &p : {parts.street, parts.barangay, parts.municipality, parts.province})
        if (!p.trimmed().isEmpty())
            pieces << p.trimmed();
    QString line = pieces.join(QStringLiteral(", "));
    if (!parts.zipCode.trimmed().isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + parts.zipCode.trimmed();
    return line;
}

} // namespace suite
