// frmReportFinancial: the financial report on unclaimed refunds by date of payment, by discharge
// date and by account, and the older date-range reports of the same family.
#include "reports/catalogue/Dialogs.h"

#include "platform/db/Connection.h"

#include <QHash>

namespace reports::catalogue {

namespace {

// One date-range form for many reports, chosen by reportType(). Types 11 to 13 also send the kind,
// the format and, for 13, the account; the others get their code from a table, and two of them run
// a feeder for the clerk before the window opens. loadOwn fetches the company list only for the
// types that need it.
class UnclaimedRefundsDialog : public ReportDialog {
public:
    UnclaimedRefundsDialog() : ReportDialog(QStringLiteral("frmReportFinancial"), QStringLiteral("DATE RANGE"))
    {
        addPeriod();
        addGenerate(QStringLiteral("cmdGenerate_0"), QStringLiteral("Generate Report"), 0);
        addClose();
        form.add(frame(QStringLiteral("Frame2"), QStringLiteral("Report Type")));
        form.add(option(QStringLiteral("optAll"), QStringLiteral("ALL"), QStringLiteral("Frame2"), true));
        form.add(option(QStringLiteral("optPaid"), QStringLiteral("Paid"), QStringLiteral("Frame2")));
        form.add(option(QStringLiteral("optUnPaid"), QStringLiteral("UnPaid/UnderPaid"), QStringLiteral("Frame2")));
        form.add(option(QStringLiteral("optRefund"), QStringLiteral("Refund"), QStringLiteral("Frame2")));
        form.add(frame(QStringLiteral("Frame1"), QStringLiteral("Choose Account")));
        form.add(option(QStringLiteral("optCompany"), QStringLiteral("Company"), QStringLiteral("Frame1"), true));
        form.add(option(QStringLiteral("optPersonal"), QStringLiteral("Personal"), QStringLiteral("Frame1")));
        form.add(list(QStringLiteral("cboCompany"), QStringLiteral("Frame1")));
        form.add(frame(QStringLiteral("Frame3"), QStringLiteral("Report Format")));
        form.add(option(QStringLiteral("OptNew"), QStringLiteral("New"), QStringLiteral("Frame3")));
        form.add(option(QStringLiteral("OptOld"), QStringLiteral("Old"), QStringLiteral("Frame3"), true));
    }

    void loadOwn() override
    {
        const int type = reportType();
        captionOfDateRangeReports();
        // "by Account" needs the companies as much as the older reports do.
        if ((type >= 1 && type <= 9) || type == 13)
            LoadCompanyCombo();
    }

    // The companies of Medic_GetCompany, each ending with its account in its last 15 characters.
    void LoadCompanyCombo()
    {
        const db::Recordset rs = context().connection->call(QStringLiteral("Medicare..Medic_GetCompany"));
        QStringList companies;
        for (int r = 0; r < rs.RecordCount(); ++r)
            companies << db::valueText(rs.valueAt(r, rs.fieldIndex(QStringLiteral("Company"))));
        form.fill(QStringLiteral("cboCompany"), companies);
    }

    void clicked(const QString &control) override
    {
        // The company list is open only while Company is chosen; clicks on the report type and
        // format options leave it as it is.
        if (control == QLatin1String("optCompany") || control == QLatin1String("optPersonal"))
            form[QStringLiteral("cboCompany")].enabled = control == QLatin1String("optCompany");
    }

    // The chosen report type as one letter: A for all, U for unpaid or underpaid, P for paid, R
    // for refund, and empty when none is checked.
    QString kind() const
    {
        if (form[QStringLiteral("optAll")].checked)
            return QStringLiteral("A");
        if (form[QStringLiteral("optUnPaid")].checked)
            return QStringLiteral("U");
        if (form[QStringLiteral("optPaid")].checked)
            return QStringLiteral("P");
        return form[QStringLiteral("optRefund")].checked ? QStringLiteral("R") : QString();
    }

    // PERSONAL, or the account cut from the end of the company entry: in an entry ending in ten
    // spaces and "12345", the last 15 characters trim to "12345". A text shorter than 15
    // characters is taken whole, and an empty one gives an empty account.
    QString account() const
    {
        if (form[QStringLiteral("optPersonal")].checked)
            return QStringLiteral("PERSONAL");
        return form[QStringLiteral("cboCompany")].text.right(15).trimmed();
    }

    ReportRun generate(int) override
    {
        const int type = reportType();
        const QString emp = context().employeeCode;
        ReportRun run;
        if (type >= 11 && type <= 13) {
            // Type 11 gives code 75, 12 gives 76 and 13 gives 77.
            run = viewerRun(kMain, 64 + type);
            run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end());
            run.set(QStringLiteral("FinancialReportFormat"), form[QStringLiteral("OptOld")].checked ? QStringLiteral("OLD") : QStringLiteral("NEW"));
            run.set(QStringLiteral("FinanceReport"), kind());
            // Type 13 is the report by account, so it alone sends the account.
            if (type == 13)
                run.set(QStringLiteral("CompanyID"), account());
            return run;
        }
        // Report code by dialog type. Types 1 and 2 share code 4, and 11 to 13 are absent because
        // they returned above; an unlisted type gives an empty run, which the window does not
        // start.
        static const QHash<int, int> older = {{1, 4}, {2, 4}, {3, 9}, {4, 12}, {5, 13}, {6, 16}, {7, 19}, {8, 28}, {9, 32}, {10, 33}, {14, 44}, {15, 82}};
        if (!older.contains(type))
            return {};
        run = viewerRun(kMain, older.value(type));
        run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end());
        if (type == 1 || type == 2 || type == 4)
            run.set(QStringLiteral("UserID"), emp);
        // Types 1 and 4 first run a feeder over the period under the clerk's code, each its own
        // procedure. Both share one clean-up, so feeder and clean-up must keep taking the same
        // `emp`, or the clerk's rows would stay behind.
        if (type == 1 || type == 4) {
            run.feeders.append({type == 1 ? QStringLiteral("MedicRep_DailyMedicare") : QStringLiteral("MedicRep_DailyMedicareActual"), {start(), end(), emp}});
            run.cleanups.append({QStringLiteral("MedicRep_DeleteDailyMedicare"), {emp}});
        }
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportFinancial() { return std::make_unique<UnclaimedRefundsDialog>(); }

} // namespace reports::catalogue
