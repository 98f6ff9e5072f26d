#include "claims/transmittal/FollowUpReports.h"

#include "reports/viewer/frmView.h"

namespace claims::transmittal {

bool openInReportWindow(const reports::ReportRequest &request, QWidget *parent)
{
    reports::frmView view(parent);
    static_cast<reports::ReportRequest &>(view) = request;
    if (!view.load())
        return false;
    view.exec();
    return true;
}

} // namespace claims::transmittal
