/*
 * Turns a hospital's site code into the set of switches that the claim form printing consults, so
 * that site comparisons stay in one place.
 */
#include "claims/printing/PrintSiteRules.h"

namespace claims::printing {

PrintSiteRules printSiteRules(const QString &site)
{
    // The match is exact and case-sensitive: "twep" turns nothing on.
    const auto is = [&site](const char *code) { return site == QLatin1String(code); };
    PrintSiteRules r;
    r.acrFormInSiteFolder = is("GUX");
    r.noSheetNumber = is("QAH") || is("TWEP") || is("TWQ");
    // One comparison feeds the whole chain; giving one of these rules to another site means
    // splitting it off.
    r.earlyFormSheetMarks = r.chargesAfterForm = r.packageFourOnStatement = r.doctorHmoShares = r.noPatientShares = is("TWEP");
    r.earlyFormHmoAndDiscounts = is("TWEP");
    r.totalWithActualPF = is("YOKRA") || is("TWEP");
    r.totalWithBilledPF = is("HUQ");
    r.noPartV = r.earlyFormWithoutMembership = is("YOKRA");
    r.servicesAttachment = r.physicianDatePerformed = r.cashMedsOutsideTotal = is("QAH");
    r.maternityTotalWithoutRowE = is("FARNEB");
    r.noOutPatientDays = r.doctorFeeCaptions = is("TWQ");
    r.ageInYearsOnly = is("OKPE");
    r.payOrServiceValues = is("QELT");
    return r;
}

} // namespace claims::printing
