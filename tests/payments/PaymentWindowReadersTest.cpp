// One meaning of a payment's amount and tax in every window and procedure that reads them: a
// payment row's Amount is the hospital's cash, the tax PhilHealth withheld already taken off, its
// gross Amount + Tax; a doctor's Payment is what PhilHealth paid on his fee, his WTax and Net the
// hospital's own withholding from him; a receipt carries its rows' Amount and the doctors'
// payments under it. The ledger month's taxed payments (2402 paid 2,550.00 with 51.00 withheld,
// its doctor 800.00 under the same receipt; 2401 over two taxed receipts) are written by the
// payment window's store and the doctors' payment dialog's; each reader's figures are compared
// with SQL written from the base tables.
#include "LedgerFixture.h"
#include "claims/transmittal/BatchUpdateDeniedClaimsLogic.h"
#include "payments/BatchPaymentLogic.h"
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentEntryLogic.h"
#include "payments/PaymentListLogic.h"
#include "payments/frmPaymentList.h"
#include "platform/ui/Prompt.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/ReceiptLeft.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>

using namespace ledger_test;
using namespace shared::money_literals;

namespace {

// Fixture for the tests that compare what payment windows and procedures show with SQL over the
// base tables. A reader fills in Figure values through money() or text(), which run their SQL at
// once, and the test body compares the two strings afterwards. Rows are changed through
// editPayment(), so a changed row goes through PaymentStore rather than through hand-written SQL.
class PaymentWindowReadersTest : public LedgerFixture {
protected:
    // One figure a reader shows or returns, and what the SQL over the base tables says it is, read
    // as the figure is taken (a later reader may change the rows).
    struct Figure {
        // Both sides are kept as text, so a failure prints the two values side by side and amounts
        // and statuses share one comparison. `what` goes only into the failure message.
        QString what;
        QString shown;
        QString expected;
    };
    // The expected value takes the same path through Money::text() as the shown one, so a
    // difference in format between the database's number and a grid's text can't fail the
    // comparison. The params bind to the question marks in order, and a receipt used twice in the
    // SQL must be passed twice.
    Figure money(const QString &what, Money shown, const QString &sql, const QVariantList &params = {})
    {
        return {what, shown.text(), Money::fromVariant(conn().scalar(sql, params)).text()};
    }
    // Unlike money(), nothing is normalised here: the strings must agree exactly, as in "Under
    // Paid" for a status or "1" for a numeric CASE result. Callers turn numbers into plain digits
    // first.
    Figure text(const QString &what, const QString &shown, const QString &sql, const QVariantList &params = {})
    {
        return {what, shown, conn().scalar(sql, params).toString()};
    }
    // A figure as a grid or label shows it ("2,550.00", " 2550.00") or as a procedure returns it.
    static Money read(const QVariant &v) { return v.typeId() == QMetaType::QString ? Money::readOrZero(v.toString().trimmed()) : Money::fromVariant(v); }

    payments::PaymentSiteRules rules() const { return payments::paymentSiteRules(QString()); }
    // Another workstation's payment window edits a claim's payment under its receipt: the net, then
    // the categories (all under room and board) and the tax, as its save writes them.
    void editPayment(const QString &id, const QString &receipt, Money gross, Money tax, const QDate &day)
    {
        // The order is looked up before the transaction because both writes address the same
        // payment row by it. The transaction keeps the row's net and its categories together, so
        // no reader can meet the one without the other.
        payments::PaymentStore store(conn(), rules());
        const QDateTime when(day, QTime(0, 0));
        const int order = orderOf(id, receipt);
        conn().transaction([&] {
            // editPayment takes the net while updateAllocation takes the gross. With 990.00 gross
            // and 30.00 tax the row is given 960.00 and 30.00, and the categories 990.00, so
            // Amount + Tax still equals the categories' sum.
            store.editPayment({id, order, gross - tax, tax, when, receipt, receipt, kClerk});
            store.updateAllocation(id, receipt, {gross, Money(), Money(), Money()}, tax, when, kClerk, order, QStringLiteral("APV-1"));
        });
    }
    // MIN settles on the earliest row if a claim has several under one receipt. With no such row
    // the MIN is null, and toInt() makes that 0.
    int orderOf(const QString &claim, const QString &receipt)
    {
        return conn().scalar("SELECT MIN(PaymentOrder) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {claim, receipt}).toInt();
    }
};

// A claim's payment rows, gross (y.Amount + y.Tax), and its standing against what it claimed, from
// the base tables (the hospital's part only, as the lists of a claim that is no case rate judge it).
const char *const kGrossOfClaim = "SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = ?";
// %1 is the SQL expression for the hospital's part, written against the patient alias p, so the
// query must keep that alias. The comparison is exact: one centavo short is Under Paid and one
// centavo more is Over Paid. The claim number is the single parameter.
const QString kHospitalStanding =
    QStringLiteral("SELECT CASE WHEN g < h THEN 'Under Paid' WHEN g = h THEN 'Fully Paid' ELSE 'Over Paid' END FROM "
                   "(SELECT (SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) AS g, %1 AS h "
                   "FROM Medicare..tbMedPatient p WHERE p.IDNum = ?) s")
        .arg(QLatin1String(kHospitalPartOf));
// The whole claim (hospital's part and doctors' fees) against everything PhilHealth paid on it.
const QString kWholeStanding =
    QStringLiteral("SELECT CASE WHEN g < h THEN 1 WHEN g = h THEN 2 ELSE 3 END FROM "
                   "(SELECT (SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) "
                   "+ (SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum) AS g, "
                   "%1 + (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum) AS h "
                   "FROM Medicare..tbMedPatient p WHERE p.IDNum = ?) s")
        .arg(QLatin1String(kHospitalPartOf));
// What a receipt carries: its payment rows' Amount and the doctors' payments recorded under it.
const QString kCarriedSum = QStringLiteral("(SELECT COALESCE(SUM(y.Amount), 0) FROM Medicare..tbMedPayment y WHERE y.ORNumber = ?) "
                                           "+ (SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.ornumber = ?)");
// kCarriedSum stays a bare expression so that it can also be set inside a larger SELECT, as the
// receipt-left figure does. It holds two question marks, so the receipt number is bound twice. It
// must be defined above this line, since namespace-scope strings in one source file are
// initialised from top to bottom.
const QString kCarried = QStringLiteral("SELECT ") + kCarriedSum;

// The readers run in the order of the table and share one database, so whatever one of them writes
// is there for those after it. The readers that edit payments therefore stand at the end, and a
// new reader that changes rows belongs there too.
TEST_P(PaymentWindowReadersTest, EveryWindowAndProcedureReadsTheStoredAmountAsTheNet)
{
    // One scripted prompt serves all the readers. An answer has to be queued before the call that
    // asks the question.
    ui::ScriptedPrompt prompt;
    // Finds a row by its trimmed column value, so padding in a fixed-width column doesn't hide a
    // match. It gives the first match or -1, and callers must rule out -1 before they pass the
    // index to valueAt().
    const auto row = [](const db::Recordset &rs, const char *column, const QString &value) {
        for (int r = 0; r < rs.RecordCount(); ++r)
            if (rs.valueAt(r, QString::fromLatin1(column)).toString().trimmed() == value)
                return r;
        return -1;
    };
    // The work sits in a function so that building the table reads nothing. Each reader sees the
    // database as it is when its turn comes, not as it was when the array was filled.
    struct Reader {
        const char *what;
        std::function<QVector<Figure>()> read;
    };
    const Reader readers[] = {
        {"the payment list (its rows, Total Deduction, PF Deduction)",
         [&] {
             QVector<Figure> out;
             for (const char *claim : {"2401", "2402"}) {
                 // A new window for each claim keeps the rows and totals of one claim out of the
                 // next one's figures. IdNum must be set before LoadInfo().
                 frmPaymentList w(conn(), rules(), kClerk);
                 w.IdNum = QString::fromLatin1(claim);
                 w.LoadInfo();
                 Money rows;
                 for (int r = 0; r < w.lstPayments->rowCount(); ++r) {
                     const QString receipt = w.lstPayments->item(r, 0)->text();
                     const Money shown = read(w.lstPayments->item(r, 2)->text());
                     // The sum of the listed rows is checked against the claim's gross as well as
                     // each row by itself. A payment missing from the grid would otherwise go
                     // unnoticed, because the loop checks only rows that are there. The SQL for a
                     // row sums by claim and receipt, so it expects one grid row per receipt.
                     rows += shown;
                     out << money(QStringLiteral("%1 under %2").arg(claim, receipt), shown,
                                  "SELECT SUM(y.Amount + y.Tax) FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.ORNumber = ?", {claim, receipt});
                 }
                 // Total Deduction is held to the hospital's rows alone, Amount + Tax. The
                 // doctors' payments have to appear under PF Deduction and must not be counted in
                 // the total.
                 out << money(QStringLiteral("%1 Total Deduction").arg(claim), read(w.lblTotalDeduction->text()), kGrossOfClaim, {claim})
                     << money(QStringLiteral("%1 its rows together").arg(claim), rows, kGrossOfClaim, {claim})
                     << money(QStringLiteral("%1 PF Deduction").arg(claim), read(w.lblPFDeduction->text()),
                              "SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = ?", {claim});
             }
             return out;
         }},
        {"the payment entry window opened by the list's Edit",
         [&] {
             payments::PaymentListLogic list(conn(), rules(), kClerk);
             list.IdNum = QStringLiteral("2402");
             list.load();
             EXPECT_EQ(list.rows.size(), 1);
             // An empty result makes the reader fail in the loop at the end of the test, so
             // leaving early here avoids indexing a missing row without letting the reader pass.
             if (list.rows.isEmpty())
                 return QVector<Figure>{};
             // The entry window is filled from the list's row, and all these fields are set before
             // load(). The upper-case Payment is what the caller hands in, while the lower-case
             // payment checked below is what the window holds after loading. That one must be the
             // net, and the categories the gross.
             payments::PaymentEntryLogic e(conn(), rules(), kClerk);
             e.IdNum = QStringLiteral("2402");
             e.EntryMode = 2;
             e.Payment = list.rows[0].amount;
             e.ORNumber = list.rows[0].orNumber;
             e.DatePaid = list.rows[0].datePaid;
             e.PaymentOrder = list.rows[0].paymentOrder;
             e.load(false);
             const QVariantList key{QStringLiteral("2402"), e.PaymentOrder};
             return QVector<Figure>{
                 money("Payment (net)", e.payment, "SELECT y.Amount FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key),
                 money("Tax", e.tax, "SELECT y.Tax FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key),
                 money("the categories (gross)", e.categories.gross(),
                       "SELECT y.Amount + y.Tax FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key),
                 money("Total Payments", read(e.totalPaymentsText()), kGrossOfClaim, {QStringLiteral("2402")})};
         }},
        {"the doctors' payment dialog (Hospital Payment, the doctor's line)",
         [&] {
             payments::DoctorPaymentLogic d(conn(), rules(), kClerk);
             d.IDNumber = QStringLiteral("2402");
             d.ORNumber = QStringLiteral("OR-1");
             d.load();
             const QString caption = d.hospitalPaymentCaption();
             EXPECT_TRUE(caption.startsWith(QStringLiteral("Hospital Payment: "))) << caption.toStdString();
             // The amount is cut from the caption after its colon, and read() trims the blank and
             // accepts the grouping commas. The expected figure is the gross of the claim's
             // payment with the lowest PaymentOrder, not the sum of its payments.
             QVector<Figure> out{money("Hospital Payment", read(caption.mid(caption.indexOf(':') + 1)),
                                       "SELECT y.Amount + y.Tax FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = "
                                       "(SELECT MIN(z.PaymentOrder) FROM Medicare..tbMedPayment z WHERE z.IDNum = y.IDNum)",
                                       {"2402"})};
             EXPECT_EQ(d.rows.size(), 1);
             // Payment, WTax and Net are each compared with their own stored column, so a dialog
             // that took PhilHealth's tax off the doctor's payment would show up here. The count
             // above makes sure that the loop has a line to check.
             for (const payments::DoctorPaymentRow &r : d.rows) {
                 const QVariantList key{QStringLiteral("2402"), r.doctorId.trimmed()};
                 out << money("Payment", r.payment, "SELECT d.Payment FROM Medicare..tbMedDoctors d WHERE d.IDNum = ? AND d.DocCode = ?", key)
                     << money("WTax", r.withholdingTax, "SELECT d.WTax FROM Medicare..tbMedDoctors d WHERE d.IDNum = ? AND d.DocCode = ?", key)
                     << money("Net", r.net, "SELECT d.Net FROM Medicare..tbMedDoctors d WHERE d.IDNum = ? AND d.DocCode = ?", key);
             }
             return out;
         }},
        {"the batch payment window (Medic_LoadListORPayment, Medic_LoadORPFPayment, a listed payment taken out for correction)",
         [&] {
             payments::BatchPaymentLogic b(conn(), rules(), kClerk);
             b.receiptBox = QStringLiteral("OR-1");
             b.paymentDate = QDateTime(QDate(2024, 12, 1), QTime(0, 0));
             EXPECT_TRUE(b.LoadORListPayments(QStringLiteral("OR-1")));
             b.ComputeTotal();
             // The receipt's total counts the net of the hospital's rows, not their gross, plus
             // the doctors' payments. The tax withheld is not cash under the receipt, so adding it
             // would overstate what the receipt carries.
             QVector<Figure> out{money("Total Amount", b.totalAmount, kCarried, {"OR-1", "OR-1"}),
                                 money("the doctors' payments under the receipt", b.LoadORPFPayment(QStringLiteral("OR-1")),
                                       "SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.ornumber = ?", {"OR-1"})};
             int listed = -1;
             for (int r = 0; r < b.rows.size(); ++r) {
                 const payments::BatchListRow &l = b.rows[r];
                 const QVariantList key{l.idNum.trimmed(), l.paymentOrder};
                 if (l.idNum.trimmed() == QLatin1String("2402"))
                     listed = r;
                 // Amount and Tax are checked apart, so a gross shown as Amount can't be hidden by
                 // a right total. PF is limited to OR-1, because a doctor of the same claim may be
                 // paid under another receipt. Status is judged on the gross of all the claim's
                 // hospital rows.
                 out << money(l.idNum + " Amount", l.amount, "SELECT y.Amount FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key)
                     << money(l.idNum + " Tax", l.tax, "SELECT y.Tax FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key)
                     << money(l.idNum + " PF", l.pf, "SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = ? AND d.ornumber = 'OR-1'",
                              {l.idNum.trimmed()})
                     << text(l.idNum + " Status", l.status, kHospitalStanding, {l.idNum.trimmed()});
             }
             EXPECT_GE(listed, 0);
             if (listed < 0)
                 return out;
             prompt.answer(ui::Prompt::Answer::Yes); // "Do you want to update this patient?"
             EXPECT_TRUE(b.beginCorrection(listed));
             // heldOrder is read after beginCorrection(), which names the payment being corrected.
             // The SQL below looks that row up in the table, so these figures compare the fields
             // of the window with the stored payment before any save.
             const QVariantList key{QStringLiteral("2402"), b.heldOrder};
             EXPECT_TRUE(b.payment.has_value());
             // payment is optional, and value_or() lets a missing one be reported as a wrong
             // figure instead of reading an empty optional.
             out << money("the payment taken out (net)", b.payment.value_or(Money()),
                          "SELECT y.Amount FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key)
                 << money("its tax", b.tax, "SELECT y.Tax FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key)
                 << money("its categories (gross)", b.categories.gross(),
                          "SELECT y.Amount + y.Tax FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key)
                 << money("the claim's Total Payments", b.info.totalPayments, kGrossOfClaim, {"2402"});
             return out;
         }},
        {"the claim library's payments",
         [&] {
             suite::ClaimLibrary claim(&conn());
             EXPECT_TRUE(claim.Open(QStringLiteral("2401")));
             QVector<Figure> out{money("TotalPayments", claim.Payments.TotalPayments(), kGrossOfClaim, {"2401"})};
             // Items counts from 1, so the loop runs up to and including Count(). Its entries hold
             // the net and the tax apart, while TotalPayments() is held to the gross.
             for (int i = 1; i <= claim.Payments.Items.Count(); ++i) {
                 const suite::PaymentEntry &p = claim.Payments.Items.Item(i);
                 const QVariantList key{QStringLiteral("2401"), p.PaymentOrder};
                 out << money(p.ORNumber + " Amount", p.Amount, "SELECT y.Amount FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key)
                     << money(p.ORNumber + " Tax", p.Tax, "SELECT y.Tax FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?", key);
             }
             // Without this count, an empty Items would leave just the total to compare and the
             // entries would go unchecked.
             EXPECT_EQ(claim.Payments.Items.Count(), 2);
             return out;
         }},
        {"the OR and APV lists and the claims under a receipt",
         [&] {
             const db::Recordset receipts = conn().call("Medicare..Medic_ORListAll", {""});
             const db::Recordset vouchers = conn().call("Medicare..Medic_APVListAll", {""});
             const db::Recordset claims = conn().call("Medicare..Medic_ORBreakDownListAll", {"OR-1"});
             const int receipt = row(receipts, "ORNumber", "OR-1"), voucher = row(vouchers, "APVNum", "APV-1"), claim = row(claims, "IDNum", "2402");
             EXPECT_GE(receipt, 0);
             EXPECT_GE(voucher, 0);
             EXPECT_GE(claim, 0);
             if (receipt < 0 || voucher < 0 || claim < 0)
                 return QVector<Figure>{};
             // These lists are held to the hospital's Amount alone. The doctors' payments under
             // OR-1 are left out, unlike in the batch window's total and in receiptCarried().
             return QVector<Figure>{
                 money("OR-1", read(receipts.valueAt(receipt, "Amount")), "SELECT SUM(y.Amount) FROM Medicare..tbMedPayment y WHERE y.ORNumber = ?", {"OR-1"}),
                 money("APV-1", read(vouchers.valueAt(voucher, "Amount")), "SELECT SUM(y.Amount) FROM Medicare..tbMedPayment y WHERE y.APVNum = ?", {"APV-1"}),
                 money("2402 under OR-1", read(claims.valueAt(claim, "Amount")),
                       "SELECT SUM(y.Amount) FROM Medicare..tbMedPayment y WHERE y.ORNumber = ? AND y.IDNum = ?", {"OR-1", "2402"})};
         }},
        {"what a receipt carries and what it leaves",
         [&] {
             const int own = orderOf("2402", "OR-1");
             // Leaving out a claim drops its hospital rows but keeps all the doctors' payments
             // under the receipt, its own doctors' included. What is left for a payment being
             // edited gives that payment's present Amount back: if the receipt carried 3,000.00
             // with 2,000.00 of it this row, 10,000.00 - 3,000.00 + 2,000.00 leaves 9,000.00.
             return QVector<Figure>{
                 money("carried by OR-1", shared::receiptCarried(conn(), QStringLiteral("OR-1")), kCarried, {"OR-1", "OR-1"}),
                 money("carried by OR-1 for another claim than 2402", shared::receiptCarried(conn(), QStringLiteral("OR-1"), QStringLiteral("2402")),
                       "SELECT (SELECT COALESCE(SUM(y.Amount), 0) FROM Medicare..tbMedPayment y WHERE y.ORNumber = ? AND NOT y.IDNum = ?) "
                       "+ (SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.ornumber = ?)",
                       {"OR-1", "2402", "OR-1"}),
                 money("left of OR-1 (10,000.00) for 2402's payment", shared::receiptLeft(conn(), QStringLiteral("OR-1"), 10000_php, QStringLiteral("2402"), own),
                       QStringLiteral("SELECT 10000 - (%1) + (SELECT y.Amount FROM Medicare..tbMedPayment y WHERE y.IDNum = '2402' AND y.PaymentOrder = ?)")
                           .arg(kCarriedSum),
                       {"OR-1", "OR-1", own})};
         }},
        {"the purging list (fully, over and under paid)",
         [&] {
             QVector<Figure> out;
             for (const char *claim : {"2401", "2402", "2403"}) {
                 int listedIn = 0;
                 // The procedure's categories are numbered differently from kWholeStanding, so 3,
                 // 1 and 2 become 1, 2 and 3. A claim found in none of the lists stays 0, which
                 // the SQL can't return, and so fails.
                 for (const int category : {3, 1, 2}) // under, fully, over: the whole claim's standing
                     if (row(conn().call("Medicare..Medic_PatientLoadForPurging", {"11/01/2024", "12/31/2024", category, ""}), "IDNum", claim) >= 0)
                         listedIn = category == 3 ? 1 : category == 1 ? 2 : 3;
                 out << text(QStringLiteral("%1 listed as").arg(claim), QString::number(listedIn), kWholeStanding, {claim});
             }
             return out;
         }},
        // It changes 2401's payment, as another workstation would.
        {"the batch denial window (the denied lists of under-paid claims with a breakdown, their totals, the payments it checks)",
         [&] {
             using claims::transmittal::BatchUpdateDeniedClaimsLogic;
             BatchUpdateDeniedClaimsLogic w(conn(), kClerk);
             w.setStrtype(BatchUpdateDeniedClaimsLogic::listCode(true, 0));
             EXPECT_TRUE(w.GetList());
             int listed = -1;
             QStringList marks;
             QVariantList ids;
             // One question mark is added for each claim number, so the IN list for the totals has
             // as many places as values: three rows give "?,?,?". The check on `listed` below also
             // keeps an empty list from producing IN ().
             for (int r = 0; r < w.rows().size(); ++r) {
                 const QString id = w.rows()[r].cell(BatchUpdateDeniedClaimsLogic::AdmNo).trimmed();
                 if (id == QLatin1String("2401"))
                     listed = r;
                 marks << QStringLiteral("?");
                 ids << id;
             }
             EXPECT_GE(listed, 0);
             if (listed < 0)
                 return QVector<Figure>{};
             // Positions of the two columns in a row's cells; they must follow the window if its
             // columns move.
             constexpr int payments = 7, balance = 12;
             // Balance here is claimed less paid, so an under-paid claim shows a positive figure:
             // 1,000.00 claimed and 700.00 paid give 300.00. These figures and their SQL are taken
             // before the edit below, which would change the expected values.
             QVector<Figure> out{
                 money("2401 Payments", read(w.rows()[listed].cell(payments)), kGrossOfClaim, {"2401"}),
                 money("2401 Balance", read(w.rows()[listed].cell(balance)),
                       QStringLiteral("SELECT %1 - (SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) "
                                      "FROM Medicare..tbMedPatient p WHERE p.IDNum = ?")
                           .arg(QLatin1String(kHospitalPartOf)),
                       {"2401"}),
                 money("the totals' Payments", read(w.totals().payments),
                       QStringLiteral("SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum IN (%1)").arg(marks.join(',')), ids)};
             // another workstation lowers 2401's second payment to 990.00 gross, 30.00 withheld, while it is ticked
             w.toggle(listed);
             // The edit must come after the row is ticked, so that the window still holds the old
             // payments when it updates.
             editPayment(QStringLiteral("2401"), QStringLiteral("OR-3"), 990_php, 30_php, {2025, 2, 10});
             QString refusal;
             try {
                 w.batchUpdate(BatchUpdateDeniedClaimsLogic::cutOffCaption(QDate::currentDate()));
             } catch (const db::RowsChangedError &e) {
                 // If batchUpdate() doesn't throw, refusal stays empty and the match below fails,
                 // so an update that went through unnoticed is reported.
                 refusal = e.message();
             }
             // \W* skips a currency sign or blanks before the amount. The SQL for this figure runs
             // after the edit, so the message has to name the new gross and not the one the window
             // loaded.
             const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("the payments received is now \\W*([0-9.,]+)")).match(refusal);
             EXPECT_TRUE(m.hasMatch()) << refusal.toStdString();
             if (m.hasMatch())
                 out << money("2401's payments as the refusal names them", Money::readOrZero(m.captured(1)), kGrossOfClaim, {"2401"});
             return out;
         }},
        // Last: it changes 2402's payment, as another workstation would.
        {"the payment entry's note of the day's payments (a re-receipt refused after another workstation's edit)",
         [&] {
             // The new receipt needs a cash receipt record of its own before the entry window can
             // confirm it; its 5,000.00 exceeds the 800.00 entered below.
             conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR-9', 'PH', 'PHIC', 5000)");
             payments::PaymentEntryLogic e(conn(), rules(), kClerk);
             e.IdNum = QStringLiteral("2407");
             e.EntryMode = 1;
             e.DatePaid = QDateTime(QDate(2024, 12, 1), QTime(0, 0));
             e.load(false);
             e.receiptTyped(QStringLiteral("OR-9"));
             EXPECT_TRUE(e.confirmReceipt());
             e.setCategories({800_php, Money(), Money(), Money()});
             // another workstation changes 2402's payment of that day: 2,500.00 gross, 50.00 withheld
             editPayment(QStringLiteral("2402"), QStringLiteral("OR-1"), 2500_php, 50_php, {2024, 12, 1});
             prompt.clear();
             prompt.answer(ui::Prompt::Answer::Yes); // "update all payments with date 12/01/2024 to OR # OR-9"
             EXPECT_EQ(e.save(), payments::PaymentEntryLogic::SaveResult::ClaimChanged);
             QString refusal;
             // This window reports the refusal through the prompt and the result of save(), where
             // the denial window throws. The text is therefore looked for among the recorded
             // requests.
             for (const ui::Prompt::Request &r : prompt.requests())
                 if (r.text.contains(QStringLiteral("Another workstation")))
                     refusal = r.text;
             const QRegularExpressionMatch m =
                 QRegularExpression(QStringLiteral("the amount of payment (\\d+) of Claim 2402 is now \\W*([0-9.,]+)")).match(refusal);
             EXPECT_TRUE(m.hasMatch()) << refusal.toStdString();
             if (!m.hasMatch())
                 return QVector<Figure>{};
             // The payment's order is taken from the message itself, so the SQL checks the very
             // row the clerk is told about. The amount must be the net, 2,450.00, whereas the
             // denial window names the gross of the whole claim.
             return QVector<Figure>{money("2402's payment as the refusal names it", Money::readOrZero(m.captured(2)),
                                          "SELECT y.Amount FROM Medicare..tbMedPayment y WHERE y.IDNum = ? AND y.PaymentOrder = ?",
                                          {"2402", m.captured(1).toInt()})};
         }},
    };
    // With no tax the net and the gross are equal, and a reader that mixed them up would still
    // pass. The test stops here unless the data can tell the two apart.
    ASSERT_EQ(Money::fromVariant(conn().scalar("SELECT SUM(Tax) FROM Medicare..tbMedPayment WHERE IDNum = '2402'")), 51_php) << "a taxed payment";
    for (const Reader &reader : readers) {
        SCOPED_TRACE(reader.what);
        const QVector<Figure> figures = reader.read();
        // A reader that left early returns no figures, and this makes it fail instead of passing
        // with nothing compared.
        EXPECT_FALSE(figures.isEmpty());
        for (const Figure &f : figures)
            EXPECT_EQ(f.shown, f.expected) << f.what.toStdString();
    }
}

INSTANTIATE_DB_TEST(PaymentWindowReadersTest);

} // namespace
