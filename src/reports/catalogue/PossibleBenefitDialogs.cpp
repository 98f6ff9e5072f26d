// The possible PhilHealth benefit of unpaid claims, for a range of dates (frmReportNew) or a
// year (frmReportByYearNew), by member type and patient type.
#include "reports/catalogue/Dialogs.h"

#include <algorithm>

namespace reports::catalogue {

namespace {

// Positions in this list are the codes patientTypeCode() works from, so a new or moved entry also
// affects its table of four.
const QStringList kPatientTypes = {QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"), QStringLiteral("DOS PATIENT")};

// One class makes two windows. The flag given to the constructor decides the window's name, its
// pickers and how generate() forms the period; both request the same viewer report.
class PossibleBenefitDialog : public ReportDialog {
public:
    explicit PossibleBenefitDialog(bool byYear)
        : ReportDialog(byYear ? QStringLiteral("frmReportByYearNew") : QStringLiteral("frmReportNew"), byYear ? QStringLiteral("Form1") : QStringLiteral("Report")),
          byYear_(byYear)
    {
        // Text here, unlike the base's number, which is why loadOwn() compares strings; "01" would
        // not match "1".
        declare(QStringLiteral("ReportType"), QString());
        form.keyPreview = false;
        addMemberTypes(false, true);
        form.add(frame(QStringLiteral("Frame2"), QStringLiteral("Patient Type")));
        Control types = list(QStringLiteral("cmbPatientType"), QStringLiteral("Frame2"));
        types.items = kPatientTypes;
        form.add(types);
        form.add(frame(QStringLiteral("Period"), QStringLiteral("Period")));
        form.add(picker(QStringLiteral("dpStart"), QStringLiteral("Period"), QStringLiteral("From")));
        // The year window has no dpEnd, so end() must not be called when byYear_ is set.
        if (!byYear)
            form.add(picker(QStringLiteral("dpEnd"), QStringLiteral("Period"), QStringLiteral("To")));
        addGenerate(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
        addClose();
        if (byYear)
            addDescription(6075, 4380);
        else
            addDescription(6855, 4665);
    }

    void loadOwn() override
    {
        // Starts on BOTH, so the code is 0 until the clerk chooses otherwise.
        form.choose(QStringLiteral("cmbPatientType"), 0);
        const QString type = text(QStringLiteral("ReportType"));
        if (type == QLatin1String("1"))
            form.caption = QStringLiteral("UnderPaid Report");
        else if (type == QLatin1String("2"))
            form.caption = QStringLiteral("OverPaid Report");
        else if (type == QLatin1String("3"))
            form.caption = QStringLiteral("FullyPaid Report");
        else if (type == QLatin1String("6"))
            form.caption = QStringLiteral("Aging Report");
    }

    // The patient-type code of the report: 0 to 3 by the type chosen; with every member type, the
    // range dialog sends 4 to 6 (the day-surgery patients with both).
    QString patientTypeCode() const
    {
        // No choice, a negative index, is treated as BOTH and keeps the table lookup below in
        // range.
        const int index = std::max(0, form[QStringLiteral("cmbPatientType")].index);
        if (byYear_ || !viewAll())
            return QString::number(index);
        // OUTPATIENT, at position 2, is sent as "6" with every member type ticked and as "2"
        // otherwise; the year window sends "2" in both cases.
        static const int all[] = {4, 5, 6, 4};
        return QString::number(all[index]);
    }

    ReportRun generate(int) override
    {
        ReportRun run = viewerRun(kMain, 53);
        // The report receives the patient-type code under the name Title; it is not a heading.
        run.set(QStringLiteral("Title"), patientTypeCode());
        if (byYear_) {
            // Only the year of the picked date counts: any day in 2024 gives "01/01/2024" to
            // "12/31/2024", in the same month-first form that start() and end() write.
            const QString year = form[QStringLiteral("dpStart")].date.toString(QStringLiteral("yyyy"));
            run.set(QStringLiteral("StartDate"), QStringLiteral("01/01/") + year).set(QStringLiteral("EndDate"), QStringLiteral("12/31/") + year);
        } else {
            run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end());
        }
        run.set(QStringLiteral("Agency"), viewAll() ? QStringLiteral("ALL") : memberTypeName()).set(QStringLiteral("MedicType"), memberTypeNumber());
        return run;
    }

private:
    // Fixed at construction, because the controls on the form were chosen by it.
    bool byYear_;
};

} // namespace

std::unique_ptr<ReportDialog> makeReportNew() { return std::make_unique<PossibleBenefitDialog>(false); }
std::unique_ptr<ReportDialog> makeReportByYearNew() { return std::make_unique<PossibleBenefitDialog>(true); }

} // namespace reports::catalogue
