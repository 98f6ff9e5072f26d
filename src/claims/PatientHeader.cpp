#include "claims/PatientHeader.h"

#include "platform/suite/ClaimLibrary.h"

namespace claims {

QString PatientHeader::claimDateText(bool showUnset) const
{
    if (!claimDate.isValid() || (!showUnset && claimDate == QDate(1900, 1, 1)))
        return {};
    return claimDate.toString(QStringLiteral("MM/dd/yyyy"));
}

PatientHeader patientHeader(const suite::ClaimLibrary &claim)
{
    PatientHeader h;
    h.name = claim.PatientName();
    h.idNum = claim.IdNum;
    h.hospNum = claim.HospNum;
    h.confinement = claim.AdmissionDateTime.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') + claim.DischargeDateTime.left(10);
    h.member = claim.Member.FullName();
    h.memberNumber = claim.Member.MemberNumber;
    h.claimDate = claim.ClaimDate();
    return h;
}

QString framed(const QString &value) { return value.isEmpty() ? value : QLatin1Char(' ') + value; }

} // namespace claims
