/*
 * Sorts admission dates into form and rate eras by comparing them with limit dates; the limit day
 * itself belongs to the newer era.
 */
#include "shared/Eras.h"

namespace shared {

bool reached(const QDate &date, const QDate &limit)
{
    // An unset limit, invalid or no later than 1 January 1900, counts as reached by any date.
    if (!limit.isValid() || limit <= QDate(1900, 1, 1))
        return true;
    return date >= limit;
}

FormsEra formsEra(const QDate &admission, const QDate &formsDate, const QDate &acrFormsDate)
{
    // Tested first, so an unset acrFormsDate gives Current whatever formsDate holds.
    if (reached(admission, acrFormsDate))
        return FormsEra::Current;
    if (reached(admission, formsDate))
        return FormsEra::Middle;
    return FormsEra::Early;
}

RatesEra ratesEra(const QDate &admission, const QDate &acrFormsDate)
{
    if (!admission.isValid())
        return RatesEra::Unknown;
    if (admission < rates2009Start())
        return RatesEra::Pre2009;
    if (!reached(admission, acrFormsDate))
        return RatesEra::Rates2009;
    return RatesEra::AllCaseRate;
}

} // namespace shared
