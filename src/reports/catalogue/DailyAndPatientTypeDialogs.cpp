// The daily summary of PhilHealth claims (frmDailyReport) and the doctors' fee payment summaries
// by patient type (frmReportPatientType), whose patient type the report window reads back.
#include "reports/catalogue/Dialogs.h"

namespace reports::catalogue {

namespace {

// Offers a single date, so the runs built here carry a StartDate and no EndDate. Numbers 1, 3, 4
// and 5 have a report; any other number, 2 included, returns a run with nothing set.
class DailySummaryDialog : public ReportDialog {
public:
    DailySummaryDialog() : ReportDialog(QStringLiteral("frmDailyReport"), QStringLiteral("Daily Report"))
    {
        declareClaimProperties();
        form.keyPreview = false;
        form.add(frame(QStringLiteral("Period"), QStringLiteral("&Report Period")));
        form.add(picker(QStringLiteral("dpStart"), QStringLiteral("Period"), QStringLiteral("Date:")));
        addGenerate(QStringLiteral("cmdGenerate_0"), QStringLiteral("Generate Report"), 0);
        addClose();
    }

    void loadOwn() override
    {
        captionOfDateRangeReports();
    }

    ReportRun generate(int) override
    {
        const QString emp = context().employeeCode;
        ReportRun run;
        switch (reportType()) {
        case 1:
            run = viewerRun(kThird, 23);
            run.set(QStringLiteral("UserID"), emp).set(QStringLiteral("StartDate"), start());
            break;
        case 3:
        case 5:
            // Number 3 gives code 9 and number 5 gives code 13; neither sends the clerk's code.
            run = viewerRun(kMain, reportType() == 3 ? 9 : 13);
            run.set(QStringLiteral("StartDate"), start());
            break;
        case 4:
            run = viewerRun(kMain, 12);
            run.set(QStringLiteral("UserID"), emp).set(QStringLiteral("StartDate"), start());
            // The cleanup gets the same employee code that the report gets as UserID, so both
            // refer to the same clerk.
            run.cleanups.append({QStringLiteral("MedicRep_DeleteDailyMedicare"), {emp}});
            break;
        default:
            return {};
        }
        return run;
    }
};

// One list and two dates serve seven report numbers. The pickers' names end in _1, so generate
// reads them by name through day.
class PatientTypeDialog : public ReportDialog {
public:
    PatientTypeDialog() : ReportDialog(QStringLiteral("frmReportPatientType"), QStringLiteral("Medicare Reports"))
    {
        declareClaimProperties();
        form.keyPreview = false;
        form.add(frame(QStringLiteral("Period"), QStringLiteral("&Report Period")));
        form.add(frame(QStringLiteral("fraType"), QStringLiteral("Type"), QStringLiteral("Period")));
        form.add(list(QStringLiteral("Combo1"), QStringLiteral("fraType")));
        form.add(picker(QStringLiteral("dpStart_1"), QStringLiteral("Period"), QStringLiteral("From")));
        form.add(picker(QStringLiteral("dpEnd_1"), QStringLiteral("Period"), QStringLiteral("To")));
        addGenerate(QStringLiteral("cmdGenerate_1"), QStringLiteral("Generate Report"), 1);
        addClose();
        addDescription(5280, 3030);
    }

    // The patient types, nothing chosen.
    void LoadPatientTypeCombo()
    {
        // The chosen entry goes on as its text, not its position, so a change of wording here
        // changes what the report window reads back.
        form.fill(QStringLiteral("Combo1"), {QStringLiteral("Inpatient"), QStringLiteral("Outpatient"), QStringLiteral("Dialysis"), QStringLiteral("All")});
    }

    void loadOwn() override { LoadPatientTypeCombo(); }

    ReportRun generate(int) override
    {
        // Indexed by the report number less one: number 3 takes codes[2], which is 76, and number
        // 7 takes 88. The range check must stay ahead of the look-up and match the table's length.
        static const int codes[] = {1, 75, 76, 78, 79, 87, 88};
        const int type = reportType();
        if (type < 1 || type > 7)
            return {};
        // The read-back value is attached for each of the seven numbers, and is empty when no type
        // was chosen.
        ReportRun run;
        // codes 87 and 88 choose their report file by the patient type the dialog shows
        run.readBack.append({QStringLiteral("frmReportPatientType.Combo1"), form[QStringLiteral("Combo1")].text});
        // Number 1 alone opens in the third window.
        run.window = type == 1 ? kThird : kMain;
        run.set(QStringLiteral("StartDate"), day(QStringLiteral("dpStart_1"))).set(QStringLiteral("EndDate"), day(QStringLiteral("dpEnd_1")));
        run.set(QStringLiteral("WhatReport"), codes[type - 1]);
        run.hourglass = false;
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeDailyReport() { return std::make_unique<DailySummaryDialog>(); }
std::unique_ptr<ReportDialog> makeReportPatientType() { return std::make_unique<PatientTypeDialog>(); }

} // namespace reports::catalogue
