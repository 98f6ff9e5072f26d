#include "platform/db/DoctorFee.h"

#include <algorithm>

namespace shared {

DoctorFee doctorFee(Money actual, Money philHealth, Money patient)
{
    if (actualFeeEntered(actual))
        return {actual, philHealth, patient};
    const Money share = std::max(patient, Money());
    return {philHealth + share, philHealth, share};
}

DoctorFee computedDoctorFee(Money actual, Money philHealth)
{
    if (actualFeeEntered(actual))
        return {actual, philHealth, actual - philHealth};
    return doctorFee(actual, philHealth, Money());
}

} // namespace shared
