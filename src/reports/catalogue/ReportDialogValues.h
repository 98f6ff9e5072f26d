#pragma once
#include <QString>

namespace reports {

// What the report catalogue's parameter dialogs leave for the report window while they stay
// open: the window reads these values instead of reaching into the dialogs' widgets. The dialogs
// write them just before they request their report; tests set them directly.
struct ReportORDialogValues {
    QString ReportDate; // the chosen month, "MM/dd/yyyy" (codes 65, 80 and 81)
    QString SectionID;  // the operating-room section of report type 1 (code 65)
};

struct ReportPatientTypeDialogValues {
    QString Combo1; // the patient-type list's text: "Inpatient", "Outpatient", "Dialysis" or "All" (codes 87 and 88)
};

ReportORDialogValues &frmReportOR();
ReportPatientTypeDialogValues &frmReportPatientType();

} // namespace reports
