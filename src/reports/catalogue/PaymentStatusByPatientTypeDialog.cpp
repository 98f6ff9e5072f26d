// frmReportWPatienttype: the receivable-status lists (site QAH) and the payment-status reports of
// all members, individual accounts and companies, narrowed by patient type, with the hand-over to
// the payment-status list by patient.
#include "reports/catalogue/Dialogs.h"

#include <algorithm>
#include <optional>

namespace reports::catalogue {

namespace {

// One row for each report number, pairing the window caption with the base name from which
// feeder() builds the procedure name.
struct Number {
    const char *caption;
    const char *feeder; // with every member type: "...All" (1 to 4), "...PaidAll..." (5 to 13)
};

// Position is meaning here: number n reads row n - 1. Rows 1 to 4 and 5 to 13 take different
// arguments in feeder(), and reportNumber() stops at 13, so inserting or adding a row means
// changing those limits as well.
const Number kNumbers[] = {
    {"UnPaid Report", "MedicRep_GetUnPaid"},
    {"UnderPaid Report", "MedicRep_GetUnderPaid"},
    {"FullyPaid Report", "MedicRep_GetFullyPaid"},
    {"OverPaid Report", "MedicRep_GetOverPaid"},
    {"UnderPaid Report", "MedicRep_GetPaymentUnderPaid"},
    {"OverPaid Report", "MedicRep_GetPaymentOverPaid"},
    {"FullyPaid Report", "MedicRep_GetPaymentFullyPaid"},
    {"UnderPaid Report", "MedicRep_GetPaymentUnderPaidByIndividual"},
    {"OverPaid Report", "MedicRep_GetPaymentOverPaidByIndividual"},
    {"FullyPaid Report", "MedicRep_GetPaymentFullyPaidByIndividual"},
    {"UnderPaid Report", "MedicRep_GetPaymentUnderPaidByCompany"},
    {"OverPaid Report", "MedicRep_GetPaymentOverPaidByCompany"},
    {"FullyPaid Report", "MedicRep_GetPaymentFullyPaidByCompany"},
};

// The opener's ReportType, read through reportNumber(), picks a row of kNumbers. generate() then
// joins the row's feeder with the viewer settings and, from number 5 on, a hand-over that repeats
// the clerk's choices for the next window.
class PaymentStatusByPatientTypeDialog : public ReportDialog {
public:
    PaymentStatusByPatientTypeDialog() : ReportDialog(QStringLiteral("frmReportWPatienttype"), QStringLiteral("Form1"))
    {
        // Declaring the name again replaces the base's numeric property with a text one, so
        // setProperty() accepts any text and the checking is left to reportNumber().
        declare(QStringLiteral("ReportType"), QString());
        declare(QStringLiteral("isUpdated"), false);
        form.keyPreview = false;
        addMemberTypes(false, true);
        addPeriod();
        form.add(frame(QStringLiteral("Frame2"), QStringLiteral("Patient Type")));
        Control types = list(QStringLiteral("cmbPatientType"), QStringLiteral("Frame2"));
        // The order matters, since the position in this list is what the report, the feeders and
        // the hand-over receive.
        types.items = QStringList{QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"), QStringLiteral("DOS PATIENT")};
        form.add(types);
        addGenerate(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
        addClose();
        addDescription(6945, 4695);
    }

    // Answers 0 for whatever cannot index kNumbers: an empty text, "abc" or "14". Callers must
    // test for 0 before they use n - 1.
    int reportNumber() const
    {
        bool ok = false;
        const int n = text(QStringLiteral("ReportType")).toInt(&ok);
        return ok && n >= 1 && n <= 13 ? n : 0;
    }

    void loadOwn() override
    {
        form.choose(QStringLiteral("cmbPatientType"), 0);
        if (const int n = reportNumber())
            form.caption = QString::fromLatin1(kNumbers[n - 1].caption);
    }

    // The feeder of the number with its arguments; none for the payment reports when updated.
    std::optional<ProcedureCall> feeder(int n) const
    {
        const QString emp = context().employeeCode;
        // A list with no choice has a negative index, which counts as BOTH.
        const int patientIndex = std::max(0, form[QStringLiteral("cmbPatientType")].index);
        // The feeders count patient types from 1, the report and the hand-over from 0: INPATIENT
        // is "2" here and "1" in generate().
        const QString patientNumber = QString::number(patientIndex + 1);
        QString name = QString::fromLatin1(kNumbers[n - 1].feeder);
        if (n <= 4) {
            // the receivable-status feeders: the updated or all-types form, the same arguments
            if (flag(QStringLiteral("isUpdated")))
                name += QStringLiteral("Updated");
            else if (viewAll())
                name += QStringLiteral("All");
            return ProcedureCall{name, {start(), end(), memberTypeNumber(), emp}};
        }
        // No feeder at all for an updated payment report; generate() then leaves the run's feeder
        // list as viewerRun() made it.
        if (flag(QStringLiteral("isUpdated")))
            return std::nullopt;
        // The word goes in the middle of the name: "MedicRep_GetPaymentUnderPaidByCompany" becomes
        // "MedicRep_GetPaymentUnderPaidAllByCompany". Each name holds "Paid" once, as "Payment"
        // does not match. This form takes no member type, so it has four arguments.
        if (viewAll())
            return ProcedureCall{name.replace(QStringLiteral("Paid"), QStringLiteral("PaidAll")), {start(), end(), patientNumber, emp}};
        // The plain form takes five arguments, with the patient type after the employee code.
        return ProcedureCall{name, {start(), end(), memberTypeNumber(), emp, patientNumber}};
    }

    ReportRun generate(int) override
    {
        const int n = reportNumber();
        // Must come before feeder(), which indexes the table without checking n.
        if (!n)
            return {};
        const QString patientIndex = QString::number(std::max(0, form[QStringLiteral("cmbPatientType")].index));
        ReportRun run = viewerRun(kMain, 54);
        if (const auto f = feeder(n))
            run.feeders.append(*f);
        // Title carries the patient-type position, not a heading, and MedicType the text of the
        // member type where the feeder gets its number.
        run.set(QStringLiteral("ReportType"), n)
            .set(QStringLiteral("StartDate"), start())
            .set(QStringLiteral("EndDate"), end())
            .set(QStringLiteral("Title"), patientIndex)
            .set(QStringLiteral("MedicType"), form[QStringLiteral("cmbType")].text.trimmed());
        if (n >= 5) {
            // the rows of this run go on to the payment-status list, which prints single claims
            HandOver h;
            h.question = QStringLiteral("Do you want to print Individual Medicare Payment on this category?");
            h.window = QStringLiteral("frmMedPaymentByPatient");
            // The next window numbers the payment reports from 1, so 5 to 13 become 1 to 9.
            // MedType is the raw list position, one less than the member-type number given to the
            // feeder, and the dates go over as dates, not as formatted text.
            h.properties = {{QStringLiteral("ReportType"), QString::number(n - 4)},
                            {QStringLiteral("FromReport"), true},
                            {QStringLiteral("PatientType"), patientIndex},
                            {QStringLiteral("MedType"), QString::number(form[QStringLiteral("cmbType")].index)},
                            {QStringLiteral("StartDate"), form[QStringLiteral("dpStart")].date},
                            {QStringLiteral("EndDate"), form[QStringLiteral("dpEnd")].date},
                            {QStringLiteral("ViewAll"), viewAll()}};
            run.handOver = h;
        }
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportWPatienttype() { return std::make_unique<PaymentStatusByPatientTypeDialog>(); }

} // namespace reports::catalogue
