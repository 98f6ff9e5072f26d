/*
 * Opens a report request modally in one of two report windows, both through openIn.
 */
#include "claims/transmittal/FollowUpReports.h"

#include "reports/viewer/frmView2.h"

namespace claims::transmittal {

namespace {
bool openIn(reports::frmView &view, const reports::ReportRequest &request)
{
    // Copies the request into the window's ReportRequest base part; this must precede load(),
    // which works from those fields.
    static_cast<reports::ReportRequest &>(view) = request;
    if (!view.load())
        return false;
    view.exec();
    return true;
}
} // namespace

bool openInReportWindow(const reports::ReportRequest &request, QWidget *parent)
{
    reports::frmView view(parent);
    return openIn(view, request);
}

bool openInSecondReportWindow(const reports::ReportRequest &request, QWidget *parent)
{
    reports::frmView2 view(parent);
    return openIn(view, request);
}

} // namespace claims::transmittal
