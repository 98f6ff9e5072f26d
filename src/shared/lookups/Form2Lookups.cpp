/*
 * Gathers the figures and codes claim form 2 needs from the claim, package, billing and doctor
 * tables. The optional look-ups keep "no such row" apart from a blank or zero value, while the
 * billing and fee totals fall back to zero. Codes that a computation may override are taken
 * through the suite helpers instead of straight from the stored columns. Billing amounts sit in
 * different tables for in-patients and out-patients, so those look-ups first ask which kind the
 * claim is.
 */
#include "shared/lookups/Form2Lookups.h"

#include "platform/suite/CaseRateHomes.h"
#include "platform/suite/RvsHomes.h"
#include "shared/lookups/ClaimId.h"
#include "shared/lookups/LookupSupport.h"

namespace shared {

using detail::anyRow;
using detail::lookupOpen;

std::optional<DiagnosisOperationInfo> GetDiagnosisOperationInfo(const QString &idNum, const QString &diagnosisId)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(Laterality, '') AS Laterality, COALESCE(RelatedOperation, '') AS RelatedOperation, "
                                                       "COALESCE(DateOfOperation, '') AS DateOfOperation, COALESCE(RVSCode, '') AS RVSCode "
                                                       "FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"),
                                        {idNum.trimmed(), diagnosisId});
    // No row means the claim has no such diagnosis line. A line whose operation columns are NULL
    // still answers, with empty texts.
    if (!anyRow(rs))
        return std::nullopt;
    DiagnosisOperationInfo info;
    info.Laterality = rs.text(QStringLiteral("Laterality"));
    info.RelatedOperation = rs.text(QStringLiteral("RelatedOperation"));
    // The operation line's code as every form reads it: the computation's once it holds one.
    info.RVSCode = suite::rvs_homes::lineCode(detail::lookupConnection(), idNum, diagnosisId, rs.text(QStringLiteral("RVSCode")));
    info.DateOfOperation = rs.text(QStringLiteral("DateOfOperation"));
    return info;
}

// The patient row only settles whether the claim exists; the codes themselves come from the second
// step.
std::optional<CaseRateCodes> GetCaseRateCodes(const QString &idNum)
{
    // The claim's codes as every form reads them: its computation's once it holds them.
    if (!anyRow(lookupOpen(QStringLiteral("SELECT IDNum FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum.trimmed()})))
        return std::nullopt;
    const suite::case_rate_homes::Codes codes = suite::case_rate_homes::codes(detail::lookupConnection(), idNum);
    return CaseRateCodes{codes.first, codes.second};
}

std::optional<Money> GetPackageAmountPF(const QString &packageId)
{
    // A package that is not active gives no row and so answers the same as an unknown one.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT Amount, PF FROM Medicare..tbMedPackage WHERE Status = 1 AND PackageID = ?"),
                                        {packageId.trimmed()});
    if (!anyRow(rs))
        return std::nullopt;
    return Money::fromVariant(rs.valueAt(0, rs.fieldIndex(QStringLiteral("Amount"))));
}

std::optional<Money> GetClaimCaseRatesTotal(const QString &idNum)
{
    const db::Recordset rs = detail::lookupCall(QStringLiteral("Medicare..MedicRep_CaseRates"), {idNum.trimmed()});
    if (!anyRow(rs))
        return std::nullopt;
    return rs.money(QStringLiteral("FirstCaseRate")) + rs.money(QStringLiteral("SecondCaseRate"));
}

Money GetBillingCFAmount(const QString &idNum)
{
    // In-patient and out-patient bills are kept in separate tables. ABS makes a line stored as
    // -500 read 500. One line is read, not a sum, and a line of zero or NULL also answers 0.
    const QString sql = isInPatientClaim(idNum)
                            ? QStringLiteral("SELECT ABS(COALESCE(Amount, 0)) AS Amount FROM Billing..tbBillDailyBill WHERE IDNum = ? AND RevenueID = 'CF'")
                            : QStringLiteral("SELECT ABS(COALESCE(Amount, 0)) AS Amount FROM Billing..tbBillOPDailyOut WHERE IDNum = ? AND RevenueID = 'CF'");
    const db::Recordset rs = lookupOpen(sql, {idNum});
    if (!anyRow(rs))
        return Money();
    return Money::fromVariant(rs.valueAt(0, 0));
}

Money GetTotalActualPF(const QString &idNum)
{
    // SUM over no doctor rows gives a single row holding NULL, which the conversion reads as 0.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT SUM(DoctorActualPF(ActualPF, MedicarePF, PatientPF)) AS PF FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {idNum.trimmed()});
    return anyRow(rs) ? Money::fromVariant(rs.valueAt(0, 0)) : Money();
}

Money GetTotalPFWithBilling(const QString &idNum)
{
    const QString id = idNum.trimmed();
    const QString bills = isInPatientClaim(id) ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOPDailyOut");
    // Each sum has its own COALESCE because NULL plus a number is NULL: with fees of 5,000 and no
    // "MD" line, the total would be lost instead of 5,000. Billing amounts are added with their
    // stored sign, unlike the "CF" look-up. The id is bound twice, once for each inner query.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE((SELECT SUM(DoctorActualPF(ActualPF, MedicarePF, PatientPF)) FROM Medicare..tbMedDoctors WHERE IDNum = ?), 0) + "
                                                       "COALESCE((SELECT SUM(Amount) FROM %1 WHERE RevenueID = 'MD' AND IDNum = ?), 0) AS PF")
                                            .arg(bills),
                                        {id, id});
    return anyRow(rs) ? Money::fromVariant(rs.valueAt(0, 0)) : Money();
}

} // namespace shared
