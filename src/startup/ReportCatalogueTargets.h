#pragma once

namespace startup {

// Registers the report catalogue's windows: with the main window's target registry the catalogue
// (frmReportList, whose load re-applies the user's menu rights), the monthly summary of
// activities and the two parameter dialogs the main window opens itself (frmReportFinancial,
// frmReportOthers); with the catalogue's own registry the windows of other parts that its
// commands and dialogs open (frmORList, frmOREntry, frmMedPaymentByPatient, frmGenerateQO,
// frmStatusofClaims).
void registerReportCatalogueTargets();

} // namespace startup
