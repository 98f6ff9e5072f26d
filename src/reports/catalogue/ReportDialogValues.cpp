/*
 * Hands out one shared object per set of dialog values, built at the first call.
 */
#include "reports/catalogue/ReportDialogValues.h"

namespace reports {

ReportORDialogValues &frmReportOR()
{
    static ReportORDialogValues values;
    return values;
}

ReportPatientTypeDialogValues &frmReportPatientType()
{
    static ReportPatientTypeDialogValues values;
    return values;
}

} // namespace reports
