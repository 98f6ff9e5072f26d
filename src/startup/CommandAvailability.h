#pragma once
#include "startup/StartupSiteRules.h"

#include <QString>

namespace shared {
struct Session;
}

// Which claim commands of the main window can be used on a tab, for the signed-in user's right
// flags and the site. Every command follows the user's right: at site QJ data entry on the
// first three tabs and the pre-printed claim form 2 button on the posted tab need their rights
// too, and the automatic computation of a list row needs the computation right besides the
// claim form 1.
namespace startup {

struct CommandAvailability {
    bool dataEntry = false;            // button 3, mnuMedicareDataEntry
    bool automaticComputation = false; // button 4, mnuAutomaticComputation
    bool feeAdjustment = false;        // button 5, mnuFeeAdjustment
    bool paymentEntry = false;         // button 7, mnuPaymentEntry
    bool soaComplete = false;          // button 9, mnuSOAComplete
    bool claimForm34 = false;          // button 10, mnuForm3
    bool claimForm2Button = false;     // button 11
    bool claimForm2Menu = false;       // mnuMedicareClaim
    bool transmittalReport = false;    // button 12, mnuTransmittalReport
};

CommandAvailability availabilityForTab(int tab, const shared::Session &session, const StartupSiteRules &site);

// The automatic computation of the selected row of the confined or out-patient list (or of a
// confinement of the discharged tab): the computation right and, except at site GUX, a claim
// form 1 for the claim.
bool automaticComputationForRow(const shared::Session &session, const StartupSiteRules &site, bool hasForm1);

// The menu items the tab switch sets after the rule above.
struct TabMenuRights {
    bool reason = false;        // mnuReason
    bool individualTagging = false; // mnuPHICReceived
    bool form1 = false;         // mnuForm1
};
TabMenuRights tabMenuRights(int tab, const shared::Session &session);

// The frame counter of a blinking notice: counts 1 .. frames-1 and starts again (the last
// picture is never shown).
struct BlinkCounter {
    int counter = 0;
    // Advances and answers the 1-based picture to show.
    int next(int frames)
    {
        if (counter == 0 || counter >= frames)
            counter = 1;
        return counter++;
    }
};

} // namespace startup
