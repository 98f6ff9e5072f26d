#pragma once
#include <functional>

namespace startup {

class frmMedicare;

// Plugs the claim follow-up windows into the main window: "Individual Tagging", "By Batch",
// "View Transmitted Claims", "Form 1 Cancellation", "Returned to Hospital Claims", "&Batch Update
// Claims for Denial", and the nearly-elapsed and returned-to-hospital notice buttons. The
// nearly-elapsed list opens the transmittal screen through `transmittalReport` when given (the
// list says it is not available yet otherwise).
void plugFollowUpCommands(frmMedicare &window, std::function<void()> transmittalReport = {});

} // namespace startup
