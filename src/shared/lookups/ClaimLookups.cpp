/*
 * Answers questions about one claim from its rows in the Medicare tables, by a query or procedure
 * call on the look-ups' connection. Most functions return their answer, but GetRVSIllnessCode,
 * LoadClaimPTB and GetClaimUserID store it in shared values that other code reads afterwards, so
 * they must run for the right claim before those values are used. They differ when the claim has
 * no row: GetClaimUserID clears its value, while the other two leave theirs as they were.
 */
#include "shared/lookups/ClaimLookups.h"

#include "platform/suite/RvsHomes.h"
#include "platform/ui/Prompt.h"
#include "shared/lookups/ClaimId.h"
#include "shared/lookups/LookupSupport.h"
#include "shared/lookups/LookupValues.h"

#include <limits>

namespace shared {

using namespace detail;

// Shows a database error and answers false, the same answer as for a claim not filed. The other
// look-ups here let the error reach the caller.
bool IsClaimFiled(const QString &IdNum)
{
    try {
        const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(isFiled, 0) AS isFiled FROM Medicare..tbMedPatient WHERE IDNum = ?"), {IdNum});
        return anyRow(rs) && rs.toBool(QStringLiteral("isFiled"));
    } catch (const db::Error &e) {
        ui::Prompt::message(QStringLiteral("ERROR : ") + e.message(), QStringLiteral("Message"), ui::Prompt::Icon::Critical);
        return false;
    }
}

bool IsClaimTransmitted(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT TransDate FROM Medicare..tbMedPatient WHERE IDNum = ?"), {IdNum.trimmed()});
    return anyRow(rs) && dateField(rs, QStringLiteral("TransDate")).isValid();
}

QString GetTransmittalDate(const QString &IdNum)
{
    const db::Recordset rs = lookupCall(QStringLiteral("Medicare..Medic_PatientTagForTransmittal"), {IdNum});
    return anyRow(rs) ? mdyText(dateField(rs, QStringLiteral("TransDate"))) : QString();
}

// An empty text means the claim has no row, and "Not Yet" means its row holds no valid received
// date.
QString GetPHICReceivedDate(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT PHICReceived FROM Medicare..tbMedPatient WHERE IDNum = ?"), {IdNum});
    if (!anyRow(rs))
        return {};
    const QDateTime received = dateField(rs, QStringLiteral("PHICReceived"));
    return received.isValid() ? mdyText(received) : QStringLiteral("Not Yet");
}

QString GetTrackingNumber(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(TrackingNumber, '') AS TrackingNumber FROM Medicare..tbMedPatient WHERE IDNum = ?"), {IdNum});
    return anyRow(rs) ? rs.text(QStringLiteral("TrackingNumber")) : QString();
}

bool IsForm2Printed(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(isForm2Printed, 0) AS isForm2Printed FROM Medicare..tbMedPatient WHERE IDNum = ?"), {IdNum});
    return anyRow(rs) && rs.toDouble(QStringLiteral("isForm2Printed")) != 0;
}

bool IsCashMeds(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(isCashMeds, 0) AS isCashMeds FROM Medicare..tbMedPatient WHERE IDNum = ?"), {IdNum.trimmed()});
    return anyRow(rs) && rs.toDouble(QStringLiteral("isCashMeds")) != 0;
}

int GetClaimPatientDays(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(PatientDays, 0) AS PatientDays FROM Medicare..tbMedPatient WHERE IDNum = ?"), {IdNum.trimmed()});
    if (!anyRow(rs))
        return 0;
    // Held within the 16-bit range before the conversion, so 40000 answers 32767. A fraction is
    // cut off, not rounded: 3.7 days answer 3.
    return int(std::clamp<double>(rs.toDouble(QStringLiteral("PatientDays")), std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

// Without a claim row both shared codes keep the values of the claim read before, so a caller that
// needs them blank must clear them first.
void GetRVSIllnessCode(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(RVS, '') AS RVS, COALESCE(IllnessCode, '') AS IllnessCode "
                                                       "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                        {IdNum.trimmed()});
    if (!anyRow(rs))
        return;
    // The claim's code as every form reads it: its computation's once it holds one.
    ClaimRVSCode = suite::rvs_homes::claimRvs(detail::lookupConnection(), IdNum);
    ClaimIllnessCode = rs.text(QStringLiteral("IllnessCode"));
}

bool HasActualRecord(const QString &IdNum)
{
    return anyRow(lookupOpen(QStringLiteral("SELECT IDNum FROM Medicare..tbMedActual WHERE IDNum = ?"), {IdNum}));
}

// True means nothing was loaded: the claim has no computation row or its flag is blank, and
// PTBFlag stays as it was. False means PTBFlag was set, to "N" for exactly "N" and to "Y" for any
// other text.
bool LoadClaimPTB(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(isPTB, '') AS PTB FROM Medicare..tbMedActual WHERE IDNum = ?"), {IdNum});
    if (!anyRow(rs))
        return true;
    const QString ptb = rs.text(QStringLiteral("PTB"));
    if (ptb == QLatin1String("N")) {
        PTBFlag = QStringLiteral("N");
        return false;
    }
    if (ptb.isEmpty())
        return true;
    PTBFlag = QStringLiteral("Y");
    return false;
}

// A null firstICDRVS fails the comparison just as an empty one does, so neither counts as a code.
bool HasCaseRateCode(const QString &IdNum)
{
    return anyRow(lookupOpen(QStringLiteral("SELECT IDNum FROM Medicare..tbMedActual WHERE IDNum = ? AND firstICDRVS <> ''"), {IdNum.trimmed()}));
}

// Overwrites ClaimUserID even when no row is found, so the user of an earlier claim does not
// linger. GetTempActualTotal relies on this for category "5".
QString GetClaimUserID(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT UserID FROM Medicare..tbMedActual WHERE IDNum = ?"), {IdNum});
    ClaimUserID = anyRow(rs) ? rs.text(QStringLiteral("UserID")) : QString();
    return ClaimUserID;
}

// COUNT(DiagID) skips rows whose DiagID is null, so the total can be lower than the number of
// diagnosis rows.
QString CountDiagnoses(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COUNT(DiagID) AS Total FROM Medicare..tbMedDiagnosis WHERE IDNum = ?"), {IdNum});
    return anyRow(rs) ? QString::number(rs.toInt64(QStringLiteral("Total"))) : QStringLiteral("0");
}

bool DiagnosisExists(const QString &IdNum, const QString &DiagID)
{
    return anyRow(lookupOpen(QStringLiteral("SELECT DiagID FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"), {IdNum, DiagID}));
}

} // namespace shared
