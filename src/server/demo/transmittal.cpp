// Sample transmittal data: the packages' case types, a transmittal date that carries two numbers,
// and the counter following the numbers the sample gave.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include <QDateTime>

#include <algorithm>

namespace server::demo {

int lastTransmittalNumber(db::Connection &c)
{
    int last = 0;
    const db::Recordset given = c.open(QStringLiteral("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE COALESCE(TransmittalNum, '') <> ''"));
    for (int r = 0; r < given.RecordCount(); ++r)
        last = std::max(last, given.valueAt(r, 0).toString().trimmed().toInt());
    return last;
}

namespace {

void seedTransmittal(db::Connection &c, const SampleOptions &)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET CaseType = 1 WHERE PackageID <> '1' AND COALESCE(CaseType, 0) = 0"));

    // The transmitted sample claims carry the filing's tag, class and programme; a claim of the
    // first membership type transmitted on the same day as a numbered one gets a second number,
    // so that day carries two numbers. The other computed claims stay ready for transmittal.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TagTransmittal = 1, TransBatch = COALESCE(TransBatch, 1), BatchType = COALESCE(BatchType, 'O') "
                             "WHERE TransDate IS NOT NULL"));
    const db::Recordset numbered = c.open(QStringLiteral("SELECT TransDate, TransmittalNum FROM Medicare..tbMedPatient WHERE TransDate IS NOT NULL "
                                                         "AND MemberType = '1' AND COALESCE(TransmittalNum, '') <> '' ORDER BY TransDate DESC LIMIT 1"));
    // The numbers given so far; the second number of the day and the counter follow them, so
    // that the program never hands out a number the sample already used.
    int lastGiven = lastTransmittalNumber(c);
    if (!numbered.isEmpty()) {
        const QDate day = numbered.toDateTime(QStringLiteral("TransDate")).date();
        const db::Recordset other = c.open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedPatient WHERE TransDate BETWEEN ? AND ? AND MemberType = '1' "
                                                          "AND COALESCE(TransmittalNum, '') = '' ORDER BY IDNum LIMIT 1"),
                                           {QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59))});
        if (!other.isEmpty())
            c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransmittalNum = ? WHERE IDNum = ?"),
                      {QString::number(++lastGiven), other.text(QStringLiteral("IDNum"))});
    }
    const int counter = c.scalar(QStringLiteral("SELECT TransNum FROM Medicare..tbMedIndexNumber")).toString().trimmed().toInt();
    if (counter <= lastGiven)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedIndexNumber SET TransNum = ?"), {QString::number(lastGiven + 1)});
}

const SeedRegistrar kTransmittal(420, "sample case types of the packages, a date with two transmittal numbers, the counter after them", &seedTransmittal);

} // namespace

} // namespace server::demo
