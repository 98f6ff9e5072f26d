#pragma once
#include <QString>

// The one definition of a PhilHealth (NHIP) stay that the hospital's monthly figures share (the
// mandatory monthly report and the monthly summary of activities): an in-patient admission of
// Patient_Data..tbPatient counts as NHIP when the claims module holds a claim for it (from its
// claim form 1 on) or it was admitted under a PhilHealth member's admitting type; every other stay
// is non-NHIP. The admitting types are the admitting module's: a hospital without them still counts
// every stay whose claim form 1 was taken.
namespace server {

// The SQL condition for the admission row aliased `alias` (a fixed alias of the statement, never
// input).
inline QString nhipStayCondition(const QString &alias)
{
    return QStringLiteral("(EXISTS (SELECT 1 FROM Medicare..tbMedPatient nhip_c WHERE nhip_c.IDNum = %1.IDNum) "
                          "OR EXISTS (SELECT 1 FROM Medicare..tbMedForm1 nhip_f WHERE nhip_f.IDNum = %1.IDNum) "
                          "OR EXISTS (SELECT 1 FROM Medicare..tbAdmPHICTable nhip_t WHERE nhip_t.PHICCode = %1.MedicareType AND nhip_t.Member = 1))")
        .arg(alias);
}

} // namespace server
