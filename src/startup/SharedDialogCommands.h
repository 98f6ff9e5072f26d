#pragma once

namespace startup {

class frmMedicare;

// Plugs the shared pickers into the main window: the previous-availment windows (menu items and
// the patient lists' double-click) and the relative value scale browser ("RUV").
void plugSharedDialogs(frmMedicare &window);

} // namespace startup
