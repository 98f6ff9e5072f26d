#pragma once

namespace startup {

class frmMedicare;

// Plugs the transmittal windows into the main window: "&Transmittal Report" (also toolbar
// button 12; logs "Open Transmittal Report") and "TB-DOTS Transmittal Report".
void plugTransmittalWindows(frmMedicare &window);

} // namespace startup
