// The doctors' PhilHealth fees from the doctor-rate table of their claim groups.
#include "claims/computation/fees/DoctorsFees.h"
#include "shared/lookups/DoctorLookups.h"
#include "shared/lookups/LookupValues.h"

#include <cmath>

namespace claims::computation::fees {

using shared::Money;

void DoctorsFees::ComputeDoctorRatePF(const QString &caseLetter, double days)
{
    // The relative value as a whole number at full width (nearbyint rounds a half to even).
    const qint64 units = lblRUV.isEmpty() ? 0 : qint64(std::nearbyint(shared::leadingNumber(lblRUV)));
    const int rows = grid_.Rows();
    for (int r = 1; r < rows; ++r) {
        if (cell(r, ColName).isEmpty())
            continue;
        const QString group = shared::GetDoctorClaimGroup(cell(r, ColCode).trimmed());
        if (!shared::LoadDoctorRates(group, caseLetter))
            continue;
        const QString role = cell(r, roleCol());
        Money fee;
        if (role.startsWith(QLatin1Char('P')))
            fee = days > 4 ? shared::RateMaxDailyVisit : shared::RateDailyVisit.times(qint64(std::llround(days * 100)), 100, shared::Rounding::HalfAway);
        else if (role.startsWith(QLatin1Char('S')))
            fee = (units <= 500 ? shared::RateSurgeonBelow500 : shared::RateSurgeonUp500).times(units);
        else
            continue;
        setCell(r, ColPhilHealth, fee.format(u"######0.00"));
    }
}

} // namespace claims::computation::fees
