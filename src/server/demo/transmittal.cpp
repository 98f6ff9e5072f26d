// Sample transmittal data: the counter row, the case types, the packages' case types, and a
// transmittal date (yesterday) that already carries two numbers, 12 and 13, with one more claim
// of that date still without a number; the other computed claims stay ready for transmittal.
#include "platform/db/Connection.h"
#include "server/Database.h"

#include <QDateTime>

namespace server::demo {

namespace {

void seedTransmittal(db::Connection &c, const SampleOptions &)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedIndexNumber")).toInt() == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedIndexNumber (TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, TransNumCaseRate, RefiledNumCaseRate, "
                                 "Sequence, YearNow, IndexNumber) VALUES ('14', '1', '1', '1', '1', '1', '0', ?, 0)"),
                  {c.serverToday().year()});
    const std::pair<const char *, const char *> caseTypes[] = {{"1", "Medical"}, {"2", "Surgical"}, {"3", "Voluntary"}};
    for (auto [code, name] : caseTypes)
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbCaseType WHERE Code = ?"), {QLatin1String(code)}).toInt() == 0)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbCaseType (Code, Name) VALUES (?, ?)"), {QLatin1String(code), QLatin1String(name)});
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET CaseType = 1 WHERE PackageID <> '1' AND COALESCE(CaseType, 0) = 0"));

    // Three computed, untransmitted claims of the first membership type go to yesterday's date.
    const db::Recordset rs = c.open(QStringLiteral("SELECT p.IDNum FROM Medicare..tbMedPatient p JOIN Medicare..tbMedActual a ON a.IDNum = p.IDNum "
                                                   "WHERE p.TransDate IS NULL AND p.MemberType = '1' ORDER BY p.IDNum LIMIT 3"));
    if (rs.RecordCount() < 3)
        return;
    const QDate day = c.serverToday().addDays(-1);
    const QString numbers[] = {QStringLiteral("12"), QStringLiteral("13"), QString()};
    for (int i = 0; i < 3; ++i) {
        const QString id = rs.valueAt(i, 0).toString();
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransDate = ?, TransBatch = 1, BatchType = 'O', TagTransmittal = 1, CaseRateType = '1', "
                                 "TransmittalNum = ? WHERE IDNum = ?"),
                  {QDateTime(day, QTime(0, 0)), numbers[i].isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(numbers[i]), id});
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedTransmittal (IDNum, isRefiled, UserID, TransDate, LetterDate, TransBatch, RecordedOn) "
                                 "VALUES (?, 0, 'SAMPLE', ?, ?, 1, ?)"),
                  {id, QDateTime(day, QTime(0, 0)), day.toString(QStringLiteral("MM/dd/yyyy")), c.serverNow()});
    }
}

const SeedRegistrar kTransmittal(420, "sample transmittal counter, case types and a date with two transmittal numbers", &seedTransmittal);

} // namespace

} // namespace server::demo
