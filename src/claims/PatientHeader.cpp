/*
 * Copies an opened claim's values into a plain struct, formatted for display where needed; later
 * changes to the claim do not reach a header already made.
 */
#include "claims/PatientHeader.h"

#include "platform/suite/ClaimLibrary.h"
#include "shared/Numbers.h"

namespace claims {

QString PatientHeader::claimDateText() const { return shared::dateText(claimDate); }

PatientHeader patientHeader(const suite::ClaimLibrary &claim)
{
    PatientHeader h;
    h.name = claim.PatientName();
    h.idNum = claim.IdNum;
    h.hospNum = claim.HospNum;
    // The discharge is parsed first, unlike the admission; without one the text ends in the dash.
    h.confinement = shared::dateText(claim.AdmissionDateTime) + QLatin1Char('-') + shared::dateText(shared::parseDate(claim.DischargeDateTime));
    h.member = claim.Member.FullName();
    h.memberNumber = claim.Member.MemberNumber;
    h.claimDate = claim.ClaimDate();
    return h;
}

QString framed(const QString &value) { return value.isEmpty() ? value : QLatin1Char(' ') + value; }

} // namespace claims
