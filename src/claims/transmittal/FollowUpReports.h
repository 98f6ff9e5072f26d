#pragma once
#include "reports/viewer/ReportRequest.h"

#include <functional>

class QWidget;

namespace claims::transmittal {

// Opens a report request in the report window; true when the report loaded without error (the
// window then showed it). The follow-up windows take one of these so that tests see the request.
using ReportOpener = std::function<bool(const reports::ReportRequest &request, QWidget *parent)>;
bool openInReportWindow(const reports::ReportRequest &request, QWidget *parent);
// The same in the second report window (frmView2), whose codes are its own.
bool openInSecondReportWindow(const reports::ReportRequest &request, QWidget *parent);

} // namespace claims::transmittal
