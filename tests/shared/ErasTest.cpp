// The eras of an admission: each limit counts from its own day, and an unset limit (invalid or
// the unset date 1 January 1900) is passed by every admission, for both rule sets.
#include "shared/Eras.h"

#include <gtest/gtest.h>

using shared::FormsEra;
using shared::RatesEra;

namespace {

TEST(Eras, FormsAndRatesErasByAdmissionAndLimits)
{
    const QDate forms(2013, 1, 1), acr(2019, 3, 1), unset(1900, 1, 1);
    struct FormsCase {
        QDate admission, formsDate, acrDate;
        FormsEra era;
    };
    // Both limit days are inclusive: 1 March 2019 is Current and 28 February 2019 still Middle; 1
    // January 2013 is Middle and 31 December 2012 Early. The acrDate limit decides first, so when
    // it is unset even 31 December 2012 is Current, although it lies before formsDate.
    const FormsCase formsCases[] = {
        {acr, forms, acr, FormsEra::Current},
        {acr.addDays(-1), forms, acr, FormsEra::Middle},
        {forms, forms, acr, FormsEra::Middle},
        {forms.addDays(-1), forms, acr, FormsEra::Early},
        {forms.addDays(-1), forms, QDate(), FormsEra::Current},
        {forms.addDays(-1), forms, unset, FormsEra::Current},
        {forms.addDays(-1), QDate(), acr, FormsEra::Middle},
    };
    for (const FormsCase &c : formsCases)
        EXPECT_EQ(shared::formsEra(c.admission, c.formsDate, c.acrDate), c.era) << c.admission.toString().toStdString();

    struct RatesCase {
        QDate admission, acrDate;
        RatesEra era;
    };
    // The change between 4 and 5 April 2009 is not passed in, and it comes before the acrDate
    // limit: with acrDate unset, 2010 gives AllCaseRate but 2008 stays Pre2009. An invalid
    // admission gives Unknown.
    const RatesCase ratesCases[] = {
        {QDate(2009, 4, 4), acr, RatesEra::Pre2009},
        {QDate(2009, 4, 5), acr, RatesEra::Rates2009},
        {acr.addDays(-1), acr, RatesEra::Rates2009},
        {acr, acr, RatesEra::AllCaseRate},
        {QDate(2010, 1, 1), QDate(), RatesEra::AllCaseRate},
        {QDate(2010, 1, 1), unset, RatesEra::AllCaseRate},
        {QDate(2008, 1, 1), QDate(), RatesEra::Pre2009},
        {QDate(), acr, RatesEra::Unknown},
    };
    for (const RatesCase &c : ratesCases)
        EXPECT_EQ(shared::ratesEra(c.admission, c.acrDate), c.era) << c.admission.toString().toStdString();
}

} // namespace
