/*
 * Answers questions about one claim, each with a parameterised query on the caller's connection.
 * The functions share no state and need no order of calls; a claim without a matching row gives
 * false or an empty string.
 */
#include "startup/ReadinessChecks.h"

#include "platform/db/Connection.h"
#include "shared/lookups/ClaimId.h"

namespace startup {

bool CheckAdmDate(db::Connection &c, const QString &IdNum)
{
    if (!shared::isInPatientClaim(IdNum))
        return c.open(QStringLiteral("SELECT IDNum FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {IdNum}).RecordCount() > 0;
    const db::Recordset rs = c.open(QStringLiteral("SELECT AdmDate, DcrDate FROM Patient_Data..tbPatient WHERE IDNum = ?"), {IdNum});
    if (rs.RecordCount() == 0 || rs.isNull(QStringLiteral("AdmDate")) || rs.isNull(QStringLiteral("DcrDate")))
        return false;
    // Dropping the time of day makes 23:00 to 01:00 the next morning count as 1 day, which passes;
    // 1 March to 3 March counts as 2 and fails.
    const QDate adm = rs.toDateTime(QStringLiteral("AdmDate")).date();
    const QDate dcr = rs.toDateTime(QStringLiteral("DcrDate")).date();
    if (!adm.isValid() || !dcr.isValid() || dcr.year() <= 1900)
        return false; // not discharged yet
    // Calendar days between the two dates, as the server's day difference counts them.
    return adm.daysTo(dcr) <= 1;
}

QString GetPTB(db::Connection &c, const QString &IdNum)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(isPTB, 'Y') AS PTB FROM Medicare..tbMedActual WHERE IDNum = ?"), {IdNum});
    return rs.RecordCount() > 0 ? rs.text(QStringLiteral("PTB")) : QString();
}

bool isTBDotsPatient(db::Connection &c, const QString &IdNum)
{
    // Unlike the lookups above, this one trims the number before it is bound.
    const db::Recordset rs = c.open(QStringLiteral("SELECT isTBDotsPatient FROM Medicare..tbMedPatient WHERE IDNum = ?"), {IdNum.trimmed()});
    return rs.RecordCount() > 0 && rs.toBool(QStringLiteral("isTBDotsPatient"));
}

} // namespace startup
