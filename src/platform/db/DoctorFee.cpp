#include "platform/db/DoctorFee.h"

#include <algorithm>

namespace shared {

DoctorFee doctorFee(Money actual, Money philHealth, Money patient)
{
    // Of an entered actual fee the patient pays what PhilHealth does not: a share an earlier
    // version kept beside it that does not make the actual fee is read so too.
    if (actualFeeEntered(actual))
        return {actual, philHealth, std::max(actual - philHealth, Money())};
    const Money share = std::max(patient, Money());
    return {philHealth + share, philHealth, share};
}

DoctorFee computedDoctorFee(Money actual, Money philHealth) { return doctorFee(actual, philHealth, Money()); }

} // namespace shared
