#pragma once

namespace startup {

class frmMedicare;

// Plugs the case-rate list into the main window: "PHIC Case Rates" browses the case-rate packages.
void plugCaseRateDialogs(frmMedicare &window);

} // namespace startup
