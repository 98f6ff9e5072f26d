// The process-wide state of the reports library that tests change, put back around every test
// (support/ProcessState.h).
#include "support/ProcessState.h"

#include "reports/catalogue/CatalogueTargets.h"
#include "reports/catalogue/ReportDialogValues.h"
#include "reports/viewer/MonthlySummary.h"
#include "reports/viewer/SOAFooter.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmReportViewer.h"

namespace testing_support {

namespace {

void resetReports()
{
    // The program folder, output folder, signatory and look-ups the report windows read.
    reports::resetViewerServices();
    reports::ViewerReport().reset();
    reports::clsSummary() = reports::MonthlySummary();
    reports::frmReportOR() = reports::ReportORDialogValues{};
    reports::frmReportPatientType() = reports::ReportPatientTypeDialogValues{};
    reports::setSOAFooterPrompt(nullptr);
    reports::catalogue::CatalogueTargets::setRecorder({});
}

const ProcessStateReset registered(2, &resetReports);

} // namespace

} // namespace testing_support
