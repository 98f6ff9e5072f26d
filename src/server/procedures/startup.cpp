// Procedures the start-up and the shared user look-ups call.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

namespace {

// The hospital settings record: the first row of Medicare..tbMedHospital with every settings column.
db::Recordset validateHospitalInfo(db::Connection &c, const QVariantList &)
{
    // Takes no arguments and returns the row as it stands. The query has LIMIT 1 but no ORDER BY,
    // so it counts on the table holding a single settings row; with several, the database would be
    // free to pick one.
    return c.open(QStringLiteral(
        "SELECT Administrator, AdminTitle, isAllowCashMeds, isAllowOperationDate, isAllowUpdateSlashingCharges, "
        "isAllowDistributeSlashing, isAllowPrintOutDiagnosis, AllowedPrintOutDiagnosis, isAllowTentativeTransmittal, "
        "isAllowShowElapsedClaims, isAllowShowRTHClaims, isAllowMaximize, isAllowPrintPartV, isAllowUpdateDoctorPF, "
        "isAllowLateSubmission, isAllowTransmittalRefiled, SlashingForm, isAllowSlashing, isAllowSignatoryUserAccount, "
        "isAllowPatientAutomaticCompute, isAllowEntryAutomaticCompute, isAllowBuildFileNew, IsAllowIndexNumber, "
        "isAllowDirectAutomaticCompute, IsAllowDeleteTransmittal, IsAllowShowPerformedDate, IsAllowLockedFormsPrinting, "
        "FormsImplementationDate, ACRFormsImplementationDate, IsAllowSeparatePart45, IsAllowEditPatientDays, "
        "IsAllowPart23Signatory, AccountNum, BenefitsImplementationDate, isPart34onEntry, isPBEFImplementationDate, EnablePBEF, "
        "isAllowCaseRateTerms, AllowCaseRateTermsImplementationDate, isAllowFieldsCF2, EnablePFPHICValidCF1, "
        "AutoComputePFSharing, isTransmittalCaseType, isallowSplitCaserate, isDistributeWholeCaserate, "
        "isValidate90daysCaserate, isAllowShowAdmittedPHICPx, isAllowShowAdmittedPHICPx_ImplementationDate, PBEFTransmittal, "
        "PBEFTransmittalImplementationDate, EnablePrePrintCF2, EnablePrompt90DaysCF1 "
        "FROM Medicare..tbMedHospital LIMIT 1"));
}
const db::ProcedureRegistrar kValidateHospitalInfo("Medicare..Medic_ValidateHospitalInfo", &validateHospitalInfo);

// The name of a user by employee code: "Last, First Middle".
db::Recordset getUserName(db::Connection &c, const QVariantList &args)
{
    // The code is trimmed before it is bound, so padding sent by a caller does not make the
    // look-up miss.
    const db::Recordset rs = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Password..tbpasswordmain WHERE EmployeeId = ?"),
                                    {db::argText(args, 0).trimmed()});
    // The one-column result is built before the check, so an unknown code gives back a recordset
    // that has the UserName column but no rows.
    db::Recordset out(QStringList{QStringLiteral("UserName")});
    if (rs.RecordCount() > 0) {
        // Each part is trimmed on its own, and the outer trim then drops the joining space when
        // either part is blank: "Ana" with no middle name gives "Ana", not "Ana ".
        const QString first = (rs.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ') + rs.text(QStringLiteral("MiddleName")).trimmed()).trimmed();
        const QString last = rs.text(QStringLiteral("LastName")).trimmed();
        // The comma appears only when both sides have text: "Cruz" and "Ana Reyes" give "Cruz, Ana
        // Reyes", while a blank last name gives "Ana Reyes" and a blank first part gives "Cruz".
        out.addRow({last.isEmpty() ? first : (first.isEmpty() ? last : last + QStringLiteral(", ") + first)});
    }
    return out;
}
const db::ProcedureRegistrar kGetUserName("Medicare..Medic_GetUserName", &getUserName);

} // namespace
