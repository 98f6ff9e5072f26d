// The yearly aging dialogs: by member type (frmReportByYear) and of all patients
// (frmReportAllYear, which also carries the DOH report of a period).
#include "reports/catalogue/Dialogs.h"

namespace reports::catalogue {

namespace {

// Serves two dialogs from one class: all_ is fixed by the constructor and decides the name, the
// caption, the frames shown and the report code. The form holds both a year and a period; loadOwn
// shows the one that generate will read.
class YearlyAgingDialog : public ReportDialog {
public:
    explicit YearlyAgingDialog(bool allPatients)
        : ReportDialog(allPatients ? QStringLiteral("frmReportAllYear") : QStringLiteral("frmReportByYear"), QStringLiteral("Aging Report")),
          all_(allPatients)
    {
        addMemberTypes(false, false);
        form.add(frame(QStringLiteral("Frame2"), QStringLiteral("Period")));
        // The format is set before the control is added, since the window reads it only when it
        // builds the picker.
        Control year = picker(QStringLiteral("dpYear"), QStringLiteral("Frame2"), QString());
        year.format = QStringLiteral("yyyy");
        year.caption = QStringLiteral("Year");
        form.add(year);
        addPeriod(QStringLiteral("Period"));
        addGenerate(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
        addClose();
        if (all_)
            addDescription(4605, 2370);
        else
            addDescription(4860, 3105);
    }

    // Type 2 means the DOH report only in the dialog of all patients; by member type it stays an
    // aging report.
    bool doh() const { return all_ && reportType() == 2; }

    void loadOwn() override
    {
        // The date-range frame is used by the DOH report only; all patients need no member type.
        form[QStringLiteral("Period")].visible = doh();
        form[QStringLiteral("Frame2")].visible = !doh();
        if (all_)
            form[QStringLiteral("Frame1")].visible = false;
        form.caption = !all_ ? QStringLiteral("Aging Report ( by Member Type )") : doh() ? QStringLiteral("DOH Report") : QStringLiteral("Aging Report ( All )");
    }

    ReportRun generate(int) override
    {
        // The DOH report takes the period and leaves out the year and the member type.
        if (doh()) {
            ReportRun run = viewerRun(kMain, 20);
            run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end());
            return run;
        }
        // Code 10 is the report of all patients, 11 the one by member type. Both send the same
        // settings, so the member type goes along for all patients too, though its frame is hidden
        // there.
        ReportRun run = viewerRun(kMain, all_ ? 10 : 11);
        run.set(QStringLiteral("ReportType"), reportType())
            .set(QStringLiteral("YearNumber"), form[QStringLiteral("dpYear")].date.year())
            .set(QStringLiteral("Agency"), memberTypeName())
            .set(QStringLiteral("MedicType"), memberTypeNumber());
        return run;
    }

private:
    bool all_;
};

} // namespace

std::unique_ptr<ReportDialog> makeReportByYear() { return std::make_unique<YearlyAgingDialog>(false); }
std::unique_ptr<ReportDialog> makeReportAllYear() { return std::make_unique<YearlyAgingDialog>(true); }

} // namespace reports::catalogue
