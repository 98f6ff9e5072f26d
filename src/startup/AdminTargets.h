#pragma once

namespace startup {

// Registers the openers of the administrator's windows with the target registry: frmUserSetting,
// frmHospInfo, frmPurging, frmSignatory, frmDeleteMember (DeleteType) and frmSearchLogs.
void registerAdminTargets();

} // namespace startup
