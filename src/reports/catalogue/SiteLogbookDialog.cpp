// frmReportLogTWQ: the admission and laboratory logbooks of site TWQ and the PhilHealth remittance
// reports (for doctors, voucher summary and detailed) of every site.
#include "reports/catalogue/Dialogs.h"

namespace reports::catalogue {

namespace {

// Carries several reports behind one form, told apart by reportType(): 1 and 2 are the logbooks, 3
// to 5 the remittance reports. loadOwn shows the frames and the caption of the type, and generate
// turns the type and the boxes into a viewer run.
class SiteLogbookDialog : public ReportDialog {
public:
    SiteLogbookDialog() : ReportDialog(QStringLiteral("frmReportLogTWQ"), QStringLiteral("Medicare Logbook"))
    {
        // With the key preview off, Escape does not close the window while one of its controls has
        // the focus.
        form.keyPreview = false;
        addPeriod();
        addGenerate(QStringLiteral("cmdGenerate_0"), QStringLiteral("&Generate"), 0);
        addClose();
        form.add(frame(QStringLiteral("fraStarting"), QStringLiteral("&Starting")));
        form.add(box(QStringLiteral("txtStartCase"), QStringLiteral("fraStarting"), QStringLiteral("Case #")));
        form.add(box(QStringLiteral("txtStartPage"), QStringLiteral("fraStarting"), QStringLiteral("Page #")));
        form.add(frame(QStringLiteral("fraPatientType"), QStringLiteral("&Patient Type")));
        form.add(option(QStringLiteral("optPatientType_0"), QStringLiteral("Inpatient"), QStringLiteral("fraPatientType"), true));
        form.add(option(QStringLiteral("optPatientType_1"), QStringLiteral("Outpatient"), QStringLiteral("fraPatientType")));
    }

    bool inpatient() const { return form[QStringLiteral("optPatientType_0")].checked; }
    void patientCaption() { form.caption = inpatient() ? QStringLiteral("Lab LogBook In Patient") : QStringLiteral("Lab LogBook Out Patient"); }

    void loadOwn() override
    {
        const int type = reportType();
        // The patient-type frame shows for the laboratory logbook only; the remittances show the
        // period and the buttons only.
        form[QStringLiteral("fraPatientType")].visible = type == 2;
        // Types 3 to 5 have no starting case or page, so the frame is hidden; generate reads its
        // two boxes for types 1 and 2 only.
        form[QStringLiteral("fraStarting")].visible = type < 3 || type > 5;
        if (type == 1)
            form.caption = QStringLiteral("Medicare LogBook");
        else if (type == 2)
            patientCaption();
        else if (type == 3)
            form.caption = QStringLiteral("Philhealth Remittance For Doctors");
        else if (type == 4)
            form.caption = QStringLiteral("Report Of Philhealth Voucher Remittance");
    }

    void clicked(const QString &control) override
    {
        // The window stores the new choice in the form before it calls this, so inpatient()
        // already answers for the option just clicked.
        if (control.startsWith(QLatin1String("optPatientType_")))
            patientCaption();
    }

    ReportRun generate(int) override
    {
        const int type = reportType();
        ReportRun run;
        if (type == 1 || type == 2) {
            // the first case and the first page: empty (or 0) is 1, as in the other logbooks
            const std::optional<QString> cases = startingNumber(QStringLiteral("txtStartCase"), QStringLiteral("Case #"), kLastLogbookNumber);
            // A refused case number ends the step before the page box is looked at. Either refusal
            // leaves `pages` without a value and returns an empty run, which the window does not
            // start.
            const std::optional<QString> pages = cases ? startingNumber(QStringLiteral("txtStartPage"), QStringLiteral("Page #"), kLastLogbookNumber) : std::nullopt;
            if (!pages)
                return {};
            run = viewerRun(kMain, type == 1 ? 34 : 69);
            run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end());
            if (type == 2)
                run.set(QStringLiteral("RevenueID"), QStringLiteral("LB"));
            run.set(QStringLiteral("StartCount"), *cases).set(QStringLiteral("PageCount"), *pages);
            // Type 1 sends 3; type 2 sends 1 for inpatients and 2 for outpatients.
            run.set(QStringLiteral("ReportType"), type == 1 ? 3 : inpatient() ? 1 : 2);
        } else if (type >= 3 && type <= 5) {
            // The code follows the type: 3 gives 35, 4 gives 36 and 5 gives 37.
            run = viewerRun(kSecond, 32 + type);
            run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end());
        }
        // Any other type comes out here with the run still empty.
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportLogTWQ() { return std::make_unique<SiteLogbookDialog>(); }

} // namespace reports::catalogue
