// One meaning of a payment's amount and tax on every report that prints them: a payment row's
// Amount is the hospital's cash, the tax PhilHealth withheld already taken off, so its gross is
// Amount + Tax; a receipt carries the Amounts and the doctors' Payments recorded under it. A
// doctor's row keeps what PhilHealth paid on his fee (Payment) and the hospital's own withholding
// from it (WTax, Net = Payment - WTax). The ledger month's taxed payments (2402's 2,550.00 gross
// with 51.00 withheld, and 2401's) are written by the payment window's store, the doctors' by the
// doctors' payment dialog; each report's printed totals are compared with SQL written from the
// base tables.
#include "LedgerFixture.h"
#include "claims/transmittal/PHICReceivedLogic.h"
#include "payments/DoctorPaymentLogic.h"
#include "platform/report/Render.h"
#include "reports/catalogue/ReportDialogValues.h"

using namespace ledger_test;
using namespace shared::money_literals;
using testing_support::printedInRow;
using testing_support::printedTotal;

namespace {

class PaymentReadersTest : public LedgerFixture {
protected:
    // The cashier's receipt of a PhilHealth cheque, with its line of the day (the cashier's module
    // writes both).
    void receipt(const QString &number, Money amount, const QDate &day)
    {
        conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES (?, 'PH', 'PHIC', ?, ?)",
                       {number, amount.toVariant(), amount.toVariant()});
        conn().execute("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, RefNum, Amount, TransDate) VALUES ('PHIC', 'CP', ?, ?, ?)",
                       {number, amount.toVariant(), QDateTime(day, QTime(9, 0))});
    }

    const report::Document &runIn(const reports::ReportRequest &r, int window)
    {
        return run(r, window == 1   ? reports::ReportCatalogue::instance()
                      : window == 2 ? reports::ReportCatalogue::second()
                                    : reports::ReportCatalogue::third());
    }
};

// A printed total that sums several columns' ("Room/Board+Drugs"): each heading's footer amount.
std::optional<double> printedSum(const report::Document &doc, const QString &headings)
{
    double sum = 0;
    for (const QString &h : headings.split('+')) {
        const std::optional<double> t = printedTotal(doc, h);
        if (!t)
            return std::nullopt;
        sum += *t;
    }
    return sum;
}

TEST_P(PaymentReadersTest, EveryPaymentReportReadsTheStoredAmountAsTheNet)
{
    enum class Window { First, Second, Third };
    // A payment's figures, from the base tables (y: the payment row).
    const QString gross = QStringLiteral("y.Amount + y.Tax"), tax = QStringLiteral("y.Tax"), net = QStringLiteral("y.Amount");
    struct Column {
        const char *heading; // one heading, or several joined by '+' whose amounts add up to the figure
        QString figure;      // summed over the report's payment rows, for its footer and the claim's line
        QString total = {};  // the footer's figure as a statement of its own, where it is not the rows' sum
        bool footer = true;  // the report totals the column
    };
    struct Case {
        const char *what;
        int code, type;
        Window window;
        const char *start, *end; // the request's period
        const char *month;       // the month dialog's day, for codes 80 and 81
        const char *payments;    // the payment rows the report counts, from the base tables
        QVector<Column> columns;
        const char *claim; // a claim whose line is checked too ("" none)
        void (*prepare)(reports::ReportRequest &) = nullptr;
    };
    const char *december = "y.DatePaid >= '2024-12-01' AND y.DatePaid < '2025-01-01'";
    const char *receiptOne = "y.ORNumber = 'OR-1'";
    // The register's four shares spread the gross; its Net Amount is the stored amount.
    const Column allocated{"Room/Board+Drugs+X-ray/Lab+O.R.", gross};
    // What OR-1 carries: its payments' amounts and the doctors' payments recorded under it.
    const QString carried = QStringLiteral("((SELECT SUM(y.Amount) FROM Medicare..tbMedPayment y WHERE y.ORNumber = 'OR-1') "
                                           "+ (SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.ornumber = 'OR-1'))");
    const Case cases[] = {
        {"Summary Report (68, type 1)", 68, 1, Window::First, "12/01/2024", "12/31/2024", "", december, {{"Gross", gross}, {"Tax", tax}, {"Net", net}}, "2402"},
        {"PHIC Payment Summary (33)", 33, 0, Window::First, "12/01/2024", "12/31/2024", "", december, {{"Gross", gross}, {"Tax", tax}, {"Net", net}}, "2402"},
        {"Payment Summary (13)", 13, 0, Window::First, "12/01/2024", "12/31/2024", "", december, {{"Tax", tax}, {"Net", net}}, "2402"},
        {"Detailed Payment Per APV (third window 9)", 9, 0, Window::Third, "12/01/2024", "12/31/2024", "", december,
         {{"Net", net}, {"Tax", tax}, {"Gross", gross}}, ""},
        {"PhilHealth voucher remittance (second window 36)", 36, 0, Window::Second, "12/01/2024", "12/31/2024", "", december,
         {{"Net remitted", net}, {"Tax withheld", tax}, {"Gross", gross}}, ""},
        {"PhilHealth voucher remittance, detailed (second window 37)", 37, 0, Window::Second, "12/01/2024", "12/31/2024", "", december,
         {{"Net", net}, {"Tax", tax}, {"Gross", gross}}, "2402"},
        {"Processed claims of the month (80)", 80, 0, Window::First, "", "", "11/01/2024",
         "y.IDNum IN (SELECT p.IDNum FROM Medicare..tbMedPatient p WHERE p.TransDate >= '2024-11-01' AND p.TransDate < '2024-12-01')", {{"Paid", gross}}, "2402"},
        {"Received claims of the month (81)", 81, 0, Window::First, "", "", "11/01/2024",
         "y.IDNum IN (SELECT p.IDNum FROM Medicare..tbMedPatient p WHERE p.PHICReceived >= '2024-11-01' AND p.PHICReceived < '2024-12-01')",
         {{"Paid", gross}}, "2402"},
        {"Payment register of a receipt, every membership type (24, type 4)", 24, 4, Window::First, "", "", "", receiptOne,
         {{"Tax", tax}, {"Net Amount", net}}, "2402", [](reports::ReportRequest &r) { r.ORNumber = QStringLiteral("OR-1"); }},
        {"Payment register of a receipt by membership type (24, type 5)", 24, 5, Window::First, "", "", "", receiptOne,
         {{"Tax", tax}, {"Net Amount", net}}, "2402", [](reports::ReportRequest &r) { r.ORNumber = QStringLiteral("OR-1"); }},
        {"Payment register of a voucher (24, type 2 by APV)", 24, 2, Window::First, "", "", "", "COALESCE(y.APVNum, '') = 'APV-1'",
         {{"Tax", tax}, {"Net Amount", net}, allocated}, "2402",
         [](reports::ReportRequest &r) {
             r.PaymentByAPV = true;
             r.APVNumber = QStringLiteral("APV-1");
         }},
        {"Payment register of a receipt (24, type 2)", 24, 2, Window::First, "", "", "", receiptOne, {{"Tax", tax}, {"Net Amount", net}, allocated}, "2402",
         [](reports::ReportRequest &r) { r.ORNumber = QStringLiteral("OR-1"); }},
        {"Payment register of a period, every membership type (92, type 1)", 92, 1, Window::First, "12/01/2024", "12/31/2024", "", december,
         {{"Tax", tax}, {"Net Amount", net}, allocated}, "2402"},
        {"Payment register of a period (92, type 2)", 92, 2, Window::First, "12/01/2024", "12/31/2024", "", december,
         {{"Tax", tax}, {"Net Amount", net}, allocated}, "2402"},
        {"Payment register of a receipt (92, type 3)", 92, 3, Window::First, "", "", "", receiptOne, {{"Tax", tax}, {"Net Amount", net}, allocated}, "2402",
         [](reports::ReportRequest &r) { r.ORNumber = QStringLiteral("OR-1"); }},
        // beside the hospital's net, the doctors' payments recorded under the receipt, once
        {"Payments of a receipt (27)", 27, 0, Window::First, "", "", "", receiptOne,
         {{"Tax", tax},
          {"Net Amount", net},
          allocated,
          {"Doctors' PF", QStringLiteral("COALESCE((SELECT SUM(d.Payment) FROM Medicare..tbMedDoctors d WHERE d.IDNum = y.IDNum AND d.ornumber = y.ORNumber), 0)"),
           QStringLiteral("SELECT SUM(d.Payment) FROM Medicare..tbMedDoctors d WHERE d.ornumber = 'OR-1'")}},
         "2402", [](reports::ReportRequest &r) { r.ORNumber = QStringLiteral("OR-1"); }},
        {"One claim's payments over two receipts (55)", 55, 0, Window::First, "", "", "", "y.IDNum = '2401'", {{"Tax", tax}, {"Net Amount", net}, allocated}, "",
         [](reports::ReportRequest &r) { r.IdNum = QStringLiteral("2401"); }},
        {"Deduction and payment of a receipt (second window 15)", 15, 0, Window::Second, "", "", "", receiptOne, {{"Tax", tax}, {"Amount Paid", net}}, "2402",
         [](reports::ReportRequest &r) { r.ORNumber = QStringLiteral("OR-1"); }},
        {"Unallocated payments (second window 11)", 11, 0, Window::Second, "12/01/2024", "12/31/2024", "", receiptOne,
         {{"Applied to claims", {}, QStringLiteral("SELECT ") + carried},
          {"Unallocated", {}, QStringLiteral("SELECT m.Amount - %1 FROM Billing..tbCashORMaster m WHERE m.RefNum = 'OR-1'").arg(carried)}},
         ""},
        {"Service patients paid on a day (third window 12)", 12, 0, Window::Third, "12/01/2024", "", "",
         "y.DatePaid >= '2024-12-01' AND y.DatePaid < '2024-12-02' AND y.IDNum IN (SELECT i.IDNum FROM Patient_Data..tbPatient i WHERE i.RoomID LIKE 'W%')",
         {{"Net", net}, {"Tax", tax}}, "2402"},
        // its footer under Amount Paid ends with what is left of the receipt's 5,000.00
        {"Summary of PhilHealth payment of a receipt (third window 16)", 16, 0, Window::Third, "12/01/2024", "", "", receiptOne,
         {{"Tax", tax, {}, false}, {"Amount Paid", net, QStringLiteral("SELECT 5000 - ") + carried}}, "2402",
         [](reports::ReportRequest &r) {
             r.ORNumber = QStringLiteral("OR-1");
             r.TotalORAmount = 5000_php;
         }},
    };
    ASSERT_NEAR(sql("SELECT SUM(Tax) FROM Medicare..tbMedPayment WHERE IDNum = '2402'"), 51.0, 0.005) << "a taxed payment";
    // PhilHealth received 2402 on 25 November, as the PHIC Received window records it
    claims::transmittal::PHICReceivedLogic received(conn());
    received.LoadReceivedInfo(QStringLiteral("2402"));
    received.save(QStringLiteral("2402"), QDate(2024, 11, 25), QDate());
    // The cashier recorded OR-1's cheque of 5,000.00; 2402 stayed in a ward
    receipt(QStringLiteral("OR-1"), 5000_php, {2024, 12, 1});
    conn().execute("UPDATE Patient_Data..tbPatient SET RoomID = 'W-201' WHERE IDNum = '2402'");
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        reports::ReportRequest r = request(k.code, k.type, QString::fromLatin1(k.start), QString::fromLatin1(k.end));
        if (k.prepare)
            k.prepare(r);
        reports::frmReportOR().ReportDate = QString::fromLatin1(k.month);
        const report::Document &doc = runIn(r, int(k.window) + 1);
        reports::frmReportOR().ReportDate.clear();
        if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
            report::writePdf(doc, QStringLiteral("%1/payment-readers-%2-%3-%4.pdf").arg(qEnvironmentVariable("CLAIMS_REPORT_DUMP")).arg(int(k.window) + 1).arg(k.code).arg(k.type));
        const QString rows = QStringLiteral(" FROM Medicare..tbMedPayment y WHERE %1").arg(QLatin1String(k.payments));
        ASSERT_GT(conn().scalar(QStringLiteral("SELECT COUNT(*)") + rows + QStringLiteral(" AND y.Tax <> 0")).toInt(), 0) << "a taxed payment counted";
        for (const Column &c : k.columns) {
            SCOPED_TRACE(c.heading);
            const QString heading = QLatin1String(c.heading);
            if (c.footer) {
                const std::optional<double> printed = printedSum(doc, heading);
                ASSERT_TRUE(printed.has_value()) << viewer_test::texts(doc).join('|').toStdString();
                EXPECT_NEAR(*printed, c.total.isEmpty() ? sql(QStringLiteral("SELECT SUM(%1)").arg(c.figure) + rows) : sql(c.total), 0.005);
            }
            if (*k.claim && !c.figure.isEmpty()) {
                double inRow = 0;
                for (const QString &h : heading.split('+'))
                    inRow += printedInRow(doc, QLatin1String(k.claim), h);
                EXPECT_NEAR(inRow, sql(QStringLiteral("SELECT SUM(%1)").arg(c.figure) + rows + QStringLiteral(" AND y.IDNum = ?"), {QLatin1String(k.claim)}),
                            0.005);
            }
        }
    }
    // 2402 was paid 2,550.00, 51.00 of it withheld: 2,499.00 reached the hospital
    EXPECT_NEAR(sql("SELECT SUM(Amount) FROM Medicare..tbMedPayment WHERE IDNum = '2402'"), 2499.0, 0.005);
}

TEST_P(PaymentReadersTest, EveryDoctorsPaymentReportReadsThePaymentAndTheHospitalsWithholdingAsTheDialogStored)
{
    // The doctors' payment dialog pays the doctors of an in-patient stay, a day surgery and a
    // hemodialysis session under OR-4 of 10 December, the hospital withholding 10 % of each.
    receipt(QStringLiteral("OR-4"), 10000_php, {2024, 12, 10});
    ui::ScriptedPrompt prompt;
    const std::pair<const char *, const char *> fees[] = {{"2406", "2,400.00"}, {"2405B", "3,000.00"}, {"2404B", "350.00"}};
    for (const auto &[id, paid] : fees) {
        SCOPED_TRACE(id);
        payments::DoctorPaymentLogic dialog(conn(), payments::paymentSiteRules(QString()), kClerk);
        dialog.IDNumber = QLatin1String(id);
        dialog.ORNumber = QStringLiteral("OR-4");
        dialog.DatePaid = QDate(2024, 12, 10);
        dialog.load();
        ASSERT_EQ(dialog.rows.size(), 1);
        ASSERT_TRUE(dialog.confirmCell(0, payments::DoctorPaymentLogic::ColPayment, QLatin1String(paid)));
        ASSERT_TRUE(dialog.confirmCell(0, payments::DoctorPaymentLogic::ColTaxRate, QStringLiteral("10")));
        ASSERT_TRUE(dialog.save());
    }
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
    ASSERT_NEAR(sql("SELECT SUM(WTax) FROM Medicare..tbMedDoctors WHERE ornumber = 'OR-4'"), 575.0, 0.005);

    // A doctor's row, from the base tables (d): what PhilHealth paid on the fee, what the hospital
    // withheld from it and what it left him, as the dialog stored them.
    const QString paidInDecember = QStringLiteral("d.DatePaid >= '2024-12-01' AND d.DatePaid < '2025-01-01'");
    const QString dialysis = QStringLiteral("d.IDNum IN (SELECT o.IDNum FROM Patient_Data..tbOutPatient o WHERE o.IsHemodialysis = 1)");
    struct Case {
        const char *what;
        int code, type;
        const char *patients; // the patient-type list's text (codes 87 and 88)
        const char *start, *end;
        QString doctors;         // the doctors' rows the report counts
        const char *row;         // a line the report prints: a claim or a doctor
        const char *rowDoctors;  // its rows
    };
    const Case cases[] = {
        {"Payment summary for doctors (68, type 2)", 68, 2, "", "12/01/2024", "12/31/2024", paidInDecember, "2406", "d.IDNum = '2406'"},
        {"Every doctor's fee of the discharges (68, type 3)", 68, 3, "", "11/01/2024", "11/30/2024",
         QStringLiteral("d.IDNum IN (SELECT p.IDNum FROM Medicare..tbMedPatient p WHERE p.DcrDate >= '2024-11-01' AND p.DcrDate < '2024-12-01')"), "2405B",
         "d.IDNum = '2405B'"},
        {"Doctors' fees, in-patients (87)", 87, 0, "Inpatient", "12/01/2024", "12/31/2024", paidInDecember + QStringLiteral(" AND d.IDNum NOT LIKE '%B'"),
         "REYES, MARIA", "d.DocCode = 'D1'"},
        {"Doctors' fees, out-patients (87)", 87, 0, "Outpatient", "12/01/2024", "12/31/2024",
         paidInDecember + QStringLiteral(" AND d.IDNum LIKE '%B' AND NOT ") + dialysis, "REYES, MARIA", "d.DocCode = 'D1'"},
        {"Doctors' fees, dialysis (87)", 87, 0, "Dialysis", "12/01/2024", "12/31/2024", paidInDecember + QStringLiteral(" AND ") + dialysis, "REYES, MARIA",
         "d.DocCode = 'D1'"},
        {"Doctors' fees, every patient (87)", 87, 0, "All", "12/01/2024", "12/31/2024", paidInDecember, "REYES, MARIA", "d.DocCode = 'D1'"},
        {"Doctors' fees in detail, in-patients (88)", 88, 0, "Inpatient", "12/01/2024", "12/31/2024", paidInDecember + QStringLiteral(" AND d.IDNum NOT LIKE '%B'"),
         "2402", "d.IDNum = '2402'"},
        {"Doctors' fees in detail, out-patients (88)", 88, 0, "Outpatient", "12/01/2024", "12/31/2024",
         paidInDecember + QStringLiteral(" AND d.IDNum LIKE '%B' AND NOT ") + dialysis, "2405B", "d.IDNum = '2405B'"},
        {"Doctors' fees in detail, dialysis (88)", 88, 0, "Dialysis", "12/01/2024", "12/31/2024", paidInDecember + QStringLiteral(" AND ") + dialysis, "2404B",
         "d.IDNum = '2404B'"},
        {"Doctors' fees in detail, every patient (88)", 88, 0, "All", "12/01/2024", "12/31/2024", paidInDecember, "2406", "d.IDNum = '2406'"},
    };
    const std::pair<const char *, const char *> columns[] = {
        {"Amount", "COALESCE(d.Payment, 0)"}, {"Tax", "COALESCE(d.WTax, 0)"}, {"Net", "COALESCE(d.Net, 0)"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        reports::frmReportPatientType().Combo1 = QString::fromLatin1(k.patients);
        const report::Document &doc = run(request(k.code, k.type, QString::fromLatin1(k.start), QString::fromLatin1(k.end)));
        reports::frmReportPatientType().Combo1.clear();
        const QString rows = QStringLiteral(" FROM Medicare..tbMedDoctors d WHERE ") + k.doctors;
        ASSERT_GT(conn().scalar(QStringLiteral("SELECT COUNT(*)") + rows + QStringLiteral(" AND d.WTax <> 0")).toInt(), 0) << "a doctor's payment withheld";
        for (const auto &[heading, figure] : columns) {
            SCOPED_TRACE(heading);
            const std::optional<double> printed = printedTotal(doc, QLatin1String(heading));
            ASSERT_TRUE(printed.has_value()) << viewer_test::texts(doc).join('|').toStdString();
            EXPECT_NEAR(*printed, sql(QStringLiteral("SELECT SUM(%1)").arg(QLatin1String(figure)) + rows), 0.005);
            EXPECT_NEAR(printedInRow(doc, QLatin1String(k.row), QLatin1String(heading)),
                        sql(QStringLiteral("SELECT SUM(%1)").arg(QLatin1String(figure)) + rows + QStringLiteral(" AND ") + k.rowDoctors), 0.005);
        }
    }
}

INSTANTIATE_DB_TEST(PaymentReadersTest);

} // namespace
