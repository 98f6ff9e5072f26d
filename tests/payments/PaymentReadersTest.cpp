// One meaning of a payment's amount and tax on every report that prints them: a payment row's
// Amount is the hospital's cash, the tax PhilHealth withheld already taken off, so its gross is
// Amount + Tax. The ledger month's taxed payments (2402's 2,550.00 gross with 51.00 withheld, and
// 2401's) are written by the payment window's store; each report's printed totals are compared
// with SQL written from the base tables.
#include "LedgerFixture.h"
#include "claims/transmittal/PHICReceivedLogic.h"
#include "platform/report/Render.h"
#include "reports/catalogue/ReportDialogValues.h"

using namespace ledger_test;
using namespace shared::money_literals;
using testing_support::printedInRow;
using testing_support::printedTotal;

namespace {

class PaymentReadersTest : public LedgerFixture {};

TEST_P(PaymentReadersTest, EveryPaymentReportReadsTheStoredAmountAsTheNet)
{
    enum class Window { First, Second, Third };
    // A payment's figures, from the base tables (y: the payment row).
    const QString gross = QStringLiteral("y.Amount + y.Tax"), tax = QStringLiteral("y.Tax"), net = QStringLiteral("y.Amount");
    struct Column {
        const char *heading;
        QString figure;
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
    };
    const char *december = "y.DatePaid >= '2024-12-01' AND y.DatePaid < '2025-01-01'";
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
    };
    ASSERT_NEAR(sql("SELECT SUM(Tax) FROM Medicare..tbMedPayment WHERE IDNum = '2402'"), 51.0, 0.005) << "a taxed payment";
    // PhilHealth received 2402 on 25 November, as the PHIC Received window records it
    claims::transmittal::PHICReceivedLogic received(conn());
    received.LoadReceivedInfo(QStringLiteral("2402"));
    received.save(QStringLiteral("2402"), QDate(2024, 11, 25), QDate());
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        reports::ReportRequest r = request(k.code, k.type, QString::fromLatin1(k.start), QString::fromLatin1(k.end));
        reports::frmReportOR().ReportDate = QString::fromLatin1(k.month);
        const report::Document &doc = run(r, k.window == Window::First    ? reports::ReportCatalogue::instance()
                                             : k.window == Window::Second ? reports::ReportCatalogue::second()
                                                                          : reports::ReportCatalogue::third());
        reports::frmReportOR().ReportDate.clear();
        if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
            report::writePdf(doc, QStringLiteral("%1/payment-readers-%2-%3.pdf").arg(qEnvironmentVariable("CLAIMS_REPORT_DUMP")).arg(int(k.window) + 1).arg(k.code));
        const QString rows = QStringLiteral(" FROM Medicare..tbMedPayment y WHERE %1").arg(QLatin1String(k.payments));
        ASSERT_GT(conn().scalar(QStringLiteral("SELECT COUNT(*)") + rows).toInt(), 0);
        for (const Column &c : k.columns) {
            SCOPED_TRACE(c.heading);
            ASSERT_TRUE(printedTotal(doc, QLatin1String(c.heading)).has_value()) << viewer_test::texts(doc).join('|').toStdString();
            EXPECT_NEAR(*printedTotal(doc, QLatin1String(c.heading)), sql(QStringLiteral("SELECT SUM(%1)").arg(c.figure) + rows), 0.005);
            if (*k.claim)
                EXPECT_NEAR(printedInRow(doc, QLatin1String(k.claim), QLatin1String(c.heading)),
                            sql(QStringLiteral("SELECT SUM(%1)").arg(c.figure) + rows + QStringLiteral(" AND y.IDNum = ?"), {QLatin1String(k.claim)}), 0.005);
        }
    }
    // 2402 was paid 2,550.00, 51.00 of it withheld: 2,499.00 reached the hospital
    EXPECT_NEAR(sql("SELECT SUM(Amount) FROM Medicare..tbMedPayment WHERE IDNum = '2402'"), 2499.0, 0.005);
}

INSTANTIATE_DB_TEST(PaymentReadersTest);

} // namespace
