// frmReportRangeWithDoc: the doctors' receivables (in- and out-patients, or hemodialysis
// patients, optionally one doctor's) and one doctor's patients with PhilHealth over a period.
#include "reports/catalogue/Dialogs.h"

namespace reports::catalogue {

namespace {

// One dialog for two different requests. The IsReceivable property, not the report type, decides
// between them in generate; the type only selects the variant of the receivables report and the
// caption.
class DoctorReportsDialog : public ReportDialog {
public:
    DoctorReportsDialog() : ReportDialog(QStringLiteral("frmReportRangeWithDoc"), QStringLiteral("Medicare "))
    {
        // False unless a setting changes it, so by default the dialog asks for one doctor's
        // patients.
        declare(QStringLiteral("IsReceivable"), false);
        addPeriod(QStringLiteral("&Report Period"), QStringLiteral("From : "), QStringLiteral("To : "));
        form.add(frame(QStringLiteral("Frame1"), QStringLiteral("Doctor")));
        // Hidden at first, as are the two type frames below. The controls exist all the same, so
        // generate can read their state whether or not they are shown.
        form.add(check(QStringLiteral("chkPerDoctor"), QStringLiteral("Per Doctor"), QStringLiteral("Frame1"))).visible = false;
        form.add(box(QStringLiteral("txtDoctorID"), QStringLiteral("Frame1"), QStringLiteral("Code")));
        Control look = button(QStringLiteral("cmdDoctor"), QStringLiteral("..."));
        look.frame = QStringLiteral("Frame1");
        form.add(look);
        Control name = box(QStringLiteral("txtDoctor"), QStringLiteral("Frame1"), QStringLiteral("Name"));
        // The name is filled by lookUpDoctor only; the clerk types the code, never the name, so
        // the two cannot be edited apart.
        name.editable = false;
        form.add(name);
        form.add(frame(QStringLiteral("frmPatientType"), QStringLiteral("Patient Type"))).visible = false;
        form.add(option(QStringLiteral("optPatient_0"), QStringLiteral("In-Patient"), QStringLiteral("frmPatientType")));
        form.add(option(QStringLiteral("optPatient_1"), QStringLiteral("Out-Patient"), QStringLiteral("frmPatientType")));
        // Chosen from the start. generate has no test for this option: it is what remains when
        // neither of the other two is checked, and gives an empty patient type.
        form.add(option(QStringLiteral("optPatient_2"), QStringLiteral("Both"), QStringLiteral("frmPatientType"), true));
        form.add(frame(QStringLiteral("frmMemberType"), QStringLiteral("Member Type"))).visible = false;
        form.add(check(QStringLiteral("chkViewAll"), QStringLiteral("ALL"), QStringLiteral("frmMemberType")));
        // the member types of the receivables, typing allowed; "ALL" puts only the list out of use
        addMemberTypes(true, false, QStringLiteral("frmMemberType"));
        addGenerate(QStringLiteral("cmdGenerate"), QStringLiteral("Generate Report"));
        addClose();
        addDescription(4080, 2790);
    }

    void loadOwn() override
    {
        // Type 2 keeps the caption given in the constructor.
        if (reportType() == 1)
            form.caption = QStringLiteral("Doctors Report");
    }

    void clicked(const QString &control) override
    {
        if (control == QLatin1String("chkPerDoctor")) {
            // The code box and its look-up button follow the check box together. The text already
            // in the box is left alone when they are disabled.
            const bool on = form[control].checked;
            form[QStringLiteral("txtDoctorID")].enabled = on;
            form[QStringLiteral("cmdDoctor")].enabled = on;
        } else if (control == QLatin1String("chkViewAll")) {
            // Inverted on purpose: a checked "ALL" disables the list, and generate then ignores
            // the list's choice.
            form[QStringLiteral("cmbType")].enabled = !form[control].checked;
        } else if (control == QLatin1String("cmdDoctor")) {
            // The button and Enter in the code box share one path, so both start with the code as
            // typed and open the picker only if that is not found.
            lookUpDoctor();
        }
    }

    void entered(const QString &control) override
    {
        if (control == QLatin1String("txtDoctorID"))
            lookUpDoctor();
        else if (control == QLatin1String("dpStart"))
            form.focus = QStringLiteral("cmdGenerate");
    }

    // The typed code in the doctor master; the picker when it is unknown.
    void lookUpDoctor()
    {
        // found receives the code as the master gives it, and that is what goes back into the box
        // rather than the clerk's typing.
        QString code = form[QStringLiteral("txtDoctorID")].text, found, name;
        bool known = context().findDoctor && context().findDoctor(code, found, name);
        // The picker opens only after the first search fails. An empty code from it means nothing
        // was picked and skips the second search; a picked code is searched again, because that is
        // what fills found and name.
        if (!known && context().pickDoctor) {
            code = context().pickDoctor(nullptr);
            known = !code.isEmpty() && context().findDoctor && context().findDoctor(code, found, name);
        }
        // Both boxes are cleared when no doctor is found, so an earlier doctor's name cannot stay
        // beside a code that failed. Focus then returns to the code box; after a hit it moves on
        // to the end date.
        form[QStringLiteral("txtDoctorID")].text = known ? found : QString();
        form[QStringLiteral("txtDoctor")].text = known ? name : QString();
        form.focus = known ? QStringLiteral("dpEnd") : QStringLiteral("txtDoctorID");
    }

    ReportRun generate(int) override
    {
        // Any type other than 1 or 2 gives an empty run, as does a missing doctor further down.
        const int type = reportType();
        if (type != 1 && type != 2)
            return {};
        const QString doctor = form[QStringLiteral("txtDoctorID")].text;
        if (flag(QStringLiteral("IsReceivable"))) {
            // "I" for in-patients, "O" for out-patients and an empty text for both.
            const QString patientType = form[QStringLiteral("optPatient_0")].checked   ? QStringLiteral("I")
                                        : form[QStringLiteral("optPatient_1")].checked ? QStringLiteral("O")
                                                                                       : QString();
            // With "ALL" checked the request carries the name "ALL" and the number "0"; otherwise
            // both come from the chosen member type, so name and number always belong together.
            const bool all = form[QStringLiteral("chkViewAll")].checked;
            ReportRun run = viewerRun(kMain, 5);
            // Type 1 becomes report type 11 and type 2 becomes 14. The doctor's code is sent even
            // when empty; Category tells the report whether the "Per Doctor" box was checked ("1")
            // or not ("2").
            run.set(QStringLiteral("ReportType"), type == 1 ? 11 : 14)
                .set(QStringLiteral("PatientName"), patientType)
                .set(QStringLiteral("StartDate"), start())
                .set(QStringLiteral("Category"), form[QStringLiteral("chkPerDoctor")].checked ? QStringLiteral("1") : QStringLiteral("2"))
                .set(QStringLiteral("EndDate"), end())
                .set(QStringLiteral("Agency"), all ? QStringLiteral("ALL") : memberTypeName())
                .set(QStringLiteral("MedicType"), all ? QStringLiteral("0") : memberTypeNumber())
                .set(QStringLiteral("CompanyID"), doctor);
            run.hourglass = false;
            return run;
        }
        // Unlike the receivables, this report is about a single doctor and cannot run without a
        // code. From here on types 1 and 2 give the same request.
        if (doctor.isEmpty())
            return {};
        ReportRun run = viewerRun(kMain, 31);
        run.set(QStringLiteral("CompanyID"), doctor).set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end());
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportRangeWithDoc() { return std::make_unique<DoctorReportsDialog>(); }

} // namespace reports::catalogue
