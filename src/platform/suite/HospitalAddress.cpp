/*
 * Converts between a one-line address and its separate parts, and completes stored parts from such
 * a line. Both readers of a line go through segmentsOf, which cuts it at the commas and takes the
 * zip code off the end. The remaining segments are then assigned by position counted from the end,
 * province last. When the line is doubtful or contradicts stored parts, the code keeps what it has
 * rather than guess.
 */
#include "platform/suite/HospitalAddress.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace suite {

namespace {
// The line's segments between commas, simplified, and its zip code (a last word of four digits)
// taken off the last one. A last segment that ends in digits that are not such a word ("Laguna
// 40270", "Lot 5") is doubtful: no part can be told from the line.
QStringList segmentsOf(const QString &line, QString &zipCode, bool &doubtful)
{
    doubtful = false;
    QStringList segments;
    for (const QString &segment : line.split(QLatin1Char(',')))
        if (const QString p = segment.simplified(); !p.isEmpty())
            segments << p;
    if (!segments.isEmpty()) {
        // The four digits must stand alone as a word, so "Laguna 4027" yields 4027 and "Laguna
        // 40270" yields no match.
        static const QRegularExpression zip(QStringLiteral("(?:^|\\s)([0-9]{4})$"));
        if (const QRegularExpressionMatch m = zip.match(segments.last()); m.hasMatch()) {
            zipCode = m.captured(1);
            // The match starts at the space before the digits, so the cut leaves "Laguna". In
            // "Calamba, 4027" the last segment is nothing but the zip code and is dropped, or it
            // would count as a place.
            segments.last() = segments.last().left(m.capturedStart()).trimmed();
            if (segments.last().isEmpty())
                segments.removeLast();
        } else {
            doubtful = segments.last().back().isDigit();
        }
    }
    return segments;
}

bool samePart(const QString &a, const QString &b) { return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0; }
} // namespace

AddressParts splitAddress(const QString &line)
{
    AddressParts out;
    bool doubtful = false;
    QStringList segments = segmentsOf(line, out.zipCode, doubtful);
    if (doubtful) {
        out.street = segments.join(QStringLiteral(", "));
        return out;
    }
    // Taken before takeLast shortens the list. "Lot 5, Blk 2, San Juan, Calamba, Laguna 4027" has
    // five segments: Laguna, Calamba and San Juan are taken from the end, and "Lot 5, Blk 2" stays
    // as the street. Three segments give no barangay, two no province, and a single one is all
    // street.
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
    // The zip code follows a space, not a comma, which is the form segmentsOf takes off again.
    if (!parts.zipCode.trimmed().isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + parts.zipCode.trimmed();
    return line;
}

AddressParts fillAddressParts(const AddressParts &kept, const QString &line)
{
    // Kept parts are never overwritten, and each early return below hands them back merely
    // trimmed.
    AddressParts out{kept.street.trimmed(), kept.barangay.trimmed(), kept.municipality.trimmed(), kept.province.trimmed(), kept.zipCode.trimmed()};
    QString zipCode;
    bool doubtful = false;
    const QStringList segments = segmentsOf(line, zipCode, doubtful);
    if (doubtful)
        return out;
    // Two different zip codes mean two different addresses, so nothing is taken from the line.
    if (!zipCode.isEmpty() && !out.zipCode.isEmpty() && zipCode != out.zipCode)
        return out;
    if (segments.size() >= 3) {
        const QString &province = segments.at(segments.size() - 1), &city = segments.at(segments.size() - 2);
        QStringList front = segments.mid(0, segments.size() - 2);
        if ((!out.province.isEmpty() && !samePart(out.province, province)) || (!out.municipality.isEmpty() && !samePart(out.municipality, city)))
            return out;
        // A kept barangay must be a whole segment before the city, while a kept street need only
        // occur somewhere within that front text.
        if (!out.barangay.isEmpty() && !std::any_of(front.cbegin(), front.cend(), [&](const QString &s) { return samePart(s, out.barangay); }))
            return out;
        if (!out.street.isEmpty() && !front.join(QStringLiteral(", ")).contains(out.street.simplified(), Qt::CaseInsensitive))
            return out;
        if (out.street.isEmpty()) {
            // With "San Juan" kept as barangay, "Lot 5, San Juan, Calamba, Laguna" gives the
            // street "Lot 5". If the barangay stands elsewhere in the front, nothing is removed
            // and the street stays empty. Without a kept barangay the whole front becomes the
            // street.
            if (!out.barangay.isEmpty() && samePart(front.last(), out.barangay))
                front.removeLast();
            if (out.barangay.isEmpty() || front.size() < segments.size() - 2)
                out.street = front.join(QStringLiteral(", "));
        }
        // A segment that is already one of the kept parts (a line joined from parts with one
        // missing) fills no other part.
        const auto keptElsewhere = [&](const QString &segment) {
            return samePart(segment, out.street) || samePart(segment, out.barangay) || samePart(segment, out.municipality) || samePart(segment, out.province);
        };
        if (out.municipality.isEmpty() && !keptElsewhere(city))
            out.municipality = city;
        if (out.province.isEmpty() && !keptElsewhere(province))
            out.province = province;
    } else if (out.street.isEmpty() && out.barangay.isEmpty() && out.municipality.isEmpty() && out.province.isEmpty()) {
        // With no part kept, one or two segments are too few to tell apart here, so they all go
        // into the street.
        out.street = segments.join(QStringLiteral(", "));
    } else if (!segments.isEmpty() && !std::all_of(segments.cbegin(), segments.cend(), [&](const QString &s) {
                   return samePart(s, out.street) || samePart(s, out.barangay) || samePart(s, out.municipality) || samePart(s, out.province);
               })) {
        return out; // a short line that names something else than the kept parts
    }
    // Reached only when the line did not contradict the kept parts; a line holding just a zip code
    // gets here too.
    if (out.zipCode.isEmpty())
        out.zipCode = zipCode;
    return out;
}

} // namespace suite
