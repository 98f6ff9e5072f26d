/*
 * Decides which claim commands are enabled from the tab index, the user's rights and the site
 * rules. These are plain calculations that change nothing, so they can be repeated at every tab
 * switch.
 */
#include "startup/CommandAvailability.h"

#include "shared/Session.h"

namespace startup {

CommandAvailability availabilityForTab(int tab, const shared::Session &s, const StartupSiteRules &site)
{
    CommandAvailability a;
    // Tabs 0 to 3 come before posting and tab 4 is the posted one; any other index leaves every
    // flag false.
    const bool beforePosting = tab >= 0 && tab <= 3;
    if (tab >= 0 && tab <= 2)
        a.dataEntry = site.dataEntryOnEveryList && s.RightDataEntry;
    else if (tab == 3 || tab == 4)
        a.dataEntry = s.RightDataEntry;
    a.automaticComputation = beforePosting && s.RightAutomaticComputation;
    a.feeAdjustment = false;
    a.paymentEntry = tab == 4 && s.RightPaymentEntry;
    a.soaComplete = beforePosting && s.RightSOAComplete;
    a.claimForm34 = beforePosting && s.RightClaimForm34;
    a.claimForm2Button = tab == 4 && s.RightClaimForm2;
    a.claimForm2Menu = (tab == 3 || tab == 4) && s.RightClaimForm2;
    a.transmittalReport = tab >= 0 && tab <= 4 && s.RightTransmittalReport;
    return a;
}

bool automaticComputationForRow(const shared::Session &s, const StartupSiteRules &site, bool hasForm1)
{
    // The right is needed in either case; the site rule only replaces the claim form 1.
    return s.RightAutomaticComputation && (site.computationWithoutForm1 || hasForm1);
}

TabMenuRights tabMenuRights(int tab, const shared::Session &s)
{
    // The form 1 right holds on any tab, the other two on tab 4 only.
    return {tab == 4 && s.RightReasonUnderpayment, tab == 4 && s.RightIndividualTagging, s.RightForm1Entry};
}

} // namespace startup
