// Doctors' fee payments under a receipt: the derived cells, what Save stores, and that the
// payment survives later saves of the claim.
#include "payments/AdditionalClass.h"
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentRecord.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

using namespace payments;
using namespace shared::money_literals;
using testing_support::DbTest;
using Answer = ui::Prompt::Answer;

// Drives the calculation functions directly on a row, with no database or prompt. The table goes
// through computeFromPayment, and the single row after it through computeWithVat and
// computeFromRate.
TEST(DoctorPaymentRules, DerivedCells)
{
    struct Case {
        const char *what;
        Money payment;
        // In the order the table uses them: the doctor's VAT flag, his withholding rate in
        // percent, the VAT switch, the withholding switch. VAT is split off only when both the
        // flag and its switch are on.
        DoctorTaxSettings s;
        Money vat, taxable;
        double rate;
        // Net is the payment less the tax, 1,120.00 - 100.00 = 1,020.00, where tax is withheld.
        // With the withholding switch off and VAT split, the expected net is the taxable 1,000.00,
        // not the 1,120.00 paid.
        Money wtax, net;
    };
    // VAT is contained in the payment at 12 %: 1,120.00 / 1.12 = 1,000.00 taxable. For 1,000.00
    // the taxable part rounds to 892.86, VAT is the remaining 107.14, and 10 % of 892.86 rounds to
    // 89.29.
    const Case cases[] = {
        {"VAT and 10 %", 1120_php, {true, 10, true, true}, 120_php, 1000_php, 10, 100_php, 1020_php},
        {"withholding switch off", 1120_php, {true, 10, true, false}, 120_php, 1000_php, 0, 0_php, 1000_php},
        {"no VAT flag", 1000_php, {false, 10, true, true}, 0_php, 1000_php, 10, 100_php, 900_php},
        {"VAT switch off", 1000_php, {true, 10, false, true}, 0_php, 1000_php, 10, 100_php, 900_php},
        {"VAT on 1,000.00", 1000_php, {true, 10, true, true}, 107.14_php, 892.86_php, 10, 89.29_php, 910.71_php},
        {"a reversal keeps its sign", -1120_php, {true, 10, true, true}, -120_php, -1000_php, 10, -100_php, -1020_php},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DoctorPaymentRow row;
        row.payment = c.payment;
        computeFromPayment(row, c.s);
        EXPECT_EQ(row.vat, c.vat);
        EXPECT_EQ(row.taxablePF, c.taxable);
        // The rate cell is an output too: it becomes 0 when the withholding switch is off,
        // although the settings still carry 10.
        EXPECT_EQ(row.taxRate, c.rate);
        EXPECT_EQ(row.withholdingTax, c.wtax);
        EXPECT_EQ(row.net, c.net);
        // The two parts must add up to the payment to the centavo, so one of them has to be the
        // remainder. Rounding each on its own could lose or gain a centavo.
        EXPECT_EQ(row.vat + row.taxablePF, row.payment);
    }
    // Confirming the VAT cell applies VAT whatever the flag; a typed rate recomputes tax and net.
    DoctorPaymentRow row;
    row.payment = 1120_php;
    computeWithVat(row, {false, 5, false, false});
    EXPECT_EQ(row.vat, 120_php);
    EXPECT_EQ(row.taxablePF, 1000_php);
    // The taxable part from the step before is kept: 2 % of 1,000.00 is 20.00, and the net is
    // 1,120.00 - 20.00 = 1,100.00.
    row.taxRate = 2;
    computeFromRate(row);
    EXPECT_EQ(row.withholdingTax, 20_php);
    EXPECT_EQ(row.net, 1100_php);
}

namespace {

// Gives each test claim 1001 with three doctors, one of them already paid under OR100, and a
// hospital payment under OR200. The tests type into a dialog opened for OR200, save, and read the
// doctors' rows back from the database.
class DoctorPaymentTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it runs any SQL.
        if (IsSkipped())
            return;
        // Both switches are on, so confirming a payment fills the VAT and tax cells from the
        // doctor's own settings.
        exec("UPDATE Medicare..tbMedHospital SET isAutoComputeVatPF = 1, isAutoComputeTaxPF = 1");
        // The three differ on purpose: D1 has VAT and 10 %, D2 no VAT and 10 %, D3 no VAT and 5 %.
        // The expected figures below depend on these values.
        exec("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, VAT, TaxWithheld) VALUES "
             "('D1', 'CRUZ', 'ANA', 1, 10), ('D2', 'REYES', 'BEN', 0, 10), ('D3', 'LIM', 'CARL', 0, 5)");
        // The tests address the dialog's rows by position: 0 is D1, 1 is D2, 2 is D3. Adding a
        // doctor or changing OrderNum can shift those indexes.
        exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, MedicarePF, OrderNum, Payment, ornumber) VALUES "
             "('1001', 'D1', 'P', 'CRUZ, ANA', 1120, 1, 0, NULL), ('1001', 'D2', 'S', 'REYES, BEN', 1000, 2, 0, NULL), "
             "('1001', 'D3', 'A', 'LIM, CARL', 800, 3, 800, 'OR100')");
        // Amount is net of tax: 4,900 + 100 gives the 5000 that the dialog's caption shows as the
        // hospital payment.
        exec("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount, Tax) VALUES ('1001', 1, 'OR200', 4900, 100)");
        // the cashier's receipts of PhilHealth's cheques
        exec("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR100', 'PH', 'PHIC', 800), "
             "('OR200', 'PH', 'PHIC', 10000), ('OR300', 'PH', 'PHIC', 10000)");
    }
    void exec(const QString &sql, const QVariantList &p = {}) { conn().execute(sql, p); }
    // Queries the table on every call, so a check sees what was stored and not what a dialog holds
    // in memory. A recordset taken before a save has to be fetched again after it.
    db::Recordset doctor(const char *code)
    {
        return conn().open("SELECT * FROM Medicare..tbMedDoctors WHERE IDNum = '1001' AND DocCode = ?", {QString::fromLatin1(code)});
    }
    // Each call loads a new dialog with the stored state of that moment. The claim and receipt are
    // set before load(), because the rows show only what was paid under that receipt.
    DoctorPaymentLogic dialog()
    {
        DoctorPaymentLogic d(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
        d.IDNumber = QStringLiteral("1001");
        d.ORNumber = QStringLiteral("OR200");
        d.DatePaid = QDate(2024, 6, 1);
        d.load();
        return d;
    }
};

TEST_P(DoctorPaymentTest, SaveStoresTheEnteredRowsOnlyAndAsksBeforeMovingAnotherReceiptsPayment)
{
    ui::ScriptedPrompt prompt;
    DoctorPaymentLogic d = dialog();
    ASSERT_EQ(d.rows.size(), 3);
    EXPECT_EQ(d.rows[0].doctorId, "D1");
    EXPECT_EQ(d.rows[2].payment, 0_php); // paid under another receipt: nothing under this one
    EXPECT_EQ(d.hospitalPaymentCaption(), "Hospital Payment: 5000");
    d.confirmCell(0, DoctorPaymentLogic::ColPayment, QStringLiteral("1,120.00"));
    EXPECT_EQ(d.rows[0].net, 1020_php);
    d.confirmCell(2, DoctorPaymentLogic::ColPayment, QStringLiteral("500"));
    // The answer is queued before save(), since the question comes up inside that call. No leaves
    // out only D3's row: save() still returns true and stores D1.
    prompt.answer(Answer::No); // keep D3's payment under OR100
    ASSERT_TRUE(d.save());
    // Only D3 raises a question. D1 had no earlier receipt, so its payment is stored without
    // asking.
    ASSERT_EQ(prompt.requests().size(), 1);
    // the clerk is told the payment under the other receipt goes if he records this one
    EXPECT_TRUE(prompt.texts()[0].endsWith(QStringLiteral("do you want to record 500.00 under OR # OR200 in its place? The 800.00 under OR # OR100 is then no "
                                                          "longer recorded.")))
        << prompt.texts()[0].toStdString();
    db::Recordset d1 = doctor("D1");
    EXPECT_EQ(d1.text("ornumber"), "OR200");
    EXPECT_EQ(d1.money("Payment"), 1120_php);
    EXPECT_EQ(d1.money("VAT"), 120_php);
    EXPECT_EQ(d1.money("TaxablePF"), 1000_php);
    EXPECT_EQ(d1.money("WTax"), 100_php);
    EXPECT_EQ(d1.money("Net"), 1020_php);
    EXPECT_EQ(d1.toDouble("TaxRate"), 10.0);
    EXPECT_EQ(d1.toDate("DatePaid"), QDate(2024, 6, 1));
    db::Recordset d2 = doctor("D2"); // untouched: no receipt, no payment
    EXPECT_TRUE(d2.text("ornumber").isEmpty());
    EXPECT_EQ(d2.money("Payment"), 0_php);
    db::Recordset d3 = doctor("D3");
    EXPECT_EQ(d3.text("ornumber"), "OR100");
    EXPECT_EQ(d3.money("Payment"), 800_php);
    // One save writes one log row, however many doctors were entered.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Save Doctor Payment'").toInt(), 1);

    // Yes moves it.
    DoctorPaymentLogic again = dialog();
    again.confirmCell(2, DoctorPaymentLogic::ColPayment, QStringLiteral("500"));
    prompt.answer(Answer::Yes);
    ASSERT_TRUE(again.save());
    d3 = doctor("D3");
    EXPECT_EQ(d3.text("ornumber"), "OR200");
    EXPECT_EQ(d3.money("Payment"), 500_php);
    EXPECT_EQ(d3.money("WTax"), 25_php); // taxable 500 at 5 %
}

TEST_P(DoctorPaymentTest, NoReceiptStoresNothingButTheLog)
{
    ui::ScriptedPrompt prompt;
    DoctorPaymentLogic d = dialog();
    // Cleared after load(), so the rows are filled as usual and only the save meets the empty
    // receipt number.
    d.ORNumber.clear();
    d.confirmCell(0, DoctorPaymentLogic::ColPayment, QStringLiteral("1120"));
    EXPECT_FALSE(d.save());
    EXPECT_TRUE(prompt.asked("Payment Not Saved.. Provide ORNUMBER"));
    EXPECT_EQ(doctor("D1").money("Payment"), 0_php);
    // The log row is written even though save() returned false, so a log entry alone does not
    // prove that a payment was stored.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Save Doctor Payment'").toInt(), 1);
}

TEST_P(DoctorPaymentTest, PaymentColumnsSurviveALaterSaveOfTheClaim)
{
    ui::ScriptedPrompt prompt;
    DoctorPaymentLogic d = dialog();
    d.confirmCell(0, DoctorPaymentLogic::ColPayment, QStringLiteral("1120"));
    ASSERT_TRUE(d.save());
    // The claim is opened after the payment was stored, then saved with only the hospital number
    // and the patient's name set. The claim's save must leave the payment columns of the doctors'
    // rows as they are.
    suite::ClaimLibrary claim(&conn());
    claim.Open(QStringLiteral("1001"));
    claim.HospNum = QStringLiteral("H1");
    claim.PatientLastName = QStringLiteral("SANTOS");
    claim.Save();
    db::Recordset d1 = doctor("D1");
    EXPECT_EQ(d1.text("ornumber"), "OR200");
    EXPECT_EQ(d1.money("Payment"), 1120_php);
    EXPECT_EQ(d1.money("Net"), 1020_php);
    EXPECT_EQ(d1.money("VAT"), 120_php);
    // D3's older payment under OR100 was not entered in the dialog, and it has to survive both
    // saves as well.
    EXPECT_EQ(doctor("D3").money("Payment"), 800_php);
}

TEST_P(DoctorPaymentTest, AdditionalClassRoutines)
{
    AdditionalClass ops(&conn());
    // The fields are positional: claim, receipt, doctor, payment, date, tax, net, VAT, taxable
    // part, rate, user. The values come ready-made from the caller, and the half peso shows that
    // centavos are kept.
    DoctorPaymentValues v{QStringLiteral("1001"), QStringLiteral("OR300"), QStringLiteral("D2"), 1000.5_php, QDate(2024, 6, 2), 0_php,
                          1000.5_php, 0_php, 1000.5_php, 10, QStringLiteral("E100")};
    EXPECT_TRUE(ops.SavePaymentDoctor(v, payments::paymentSiteRules(QStringLiteral("GEN"))));
    EXPECT_EQ(doctor("D2").money("Payment"), 1000.5_php);
    v.doctorCode = QStringLiteral("NOBODY"); // matches no row: still a success
    EXPECT_TRUE(ops.SavePaymentDoctor(v, payments::paymentSiteRules(QStringLiteral("YOKRA"))));

    // The claim number has spaces around it and the name holds an apostrophe, which would end the
    // string early if it were pasted into the SQL text.
    ops.InsertPettycash(QStringLiteral(" 1001 "), QStringLiteral("PCV-1"), QStringLiteral("06/03/2024"), QStringLiteral("REFUND"), QStringLiteral("O'NEIL"));
    ops.InsertPettycash(QStringLiteral("1001"), QStringLiteral("PCV-2"), QStringLiteral("06/04/2024"), QStringLiteral("REFUND"), QStringLiteral("SECOND"));
    const db::Recordset pc = conn().call("Medicare..Medic_GetPettycash", {QStringLiteral("1001")});
    ASSERT_EQ(pc.RecordCount(), 1); // the later voucher replaces the earlier one
    EXPECT_EQ(pc.text("ORNumber"), "PCV-2");
    // A voucher without a claim number is an error the caller must handle, unlike the unknown
    // doctor above, which counts as a success.
    EXPECT_THROW(ops.InsertPettycash(QString(), QStringLiteral("PCV-3"), QStringLiteral("06/04/2024"), QString(), QString()), db::Error);
}

// Google Test applies an instantiation to the whole suite, so the TEST_P that follows this line is
// run too.
INSTANTIATE_DB_TEST(DoctorPaymentTest);

// A typed cell that is not an amount (the rate: not a number) is refused, naming the cell, and
// the row keeps its values.
TEST_P(DoctorPaymentTest, ACellThatIsNotAnAmountIsRefusedAndNothingIsStored)
{
    ui::ScriptedPrompt prompt;
    DoctorPaymentLogic d = dialog();
    // Each text tempts a lenient parser: 1e400 overflows a double, the twenty digits exceed a
    // 64-bit integer, nan and inf are valid to many number readers, and a reader that stops at the
    // null character would take the last but two as 5.
    for (const QString &typed : {QStringLiteral("1e400"), QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1,2,3"),
                                 QStringLiteral("12345678901234567890"), QStringLiteral("5") + QChar(0), QStringLiteral("abc"),
                                 QStringLiteral("--5")}) {
        // Drops the texts of the previous round, so the count of one below covers this payment
        // cell alone.
        prompt.clear();
        EXPECT_FALSE(d.confirmCell(1, DoctorPaymentLogic::ColPayment, typed));
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Payment, REYES, BEN: "))) << prompt.texts()[0].toStdString();
        EXPECT_FALSE(d.confirmCell(1, DoctorPaymentLogic::ColTaxRate, typed));
        EXPECT_EQ(d.rows[1].payment, 0_php);
        // A refused cell must not mark the row as entered, as save() would then store it.
        EXPECT_FALSE(d.rows[1].entered);
    }
    // "-0" is an amount: 0.00.
    EXPECT_TRUE(d.confirmCell(1, DoctorPaymentLogic::ColPayment, QStringLiteral("-0")));
    EXPECT_EQ(d.rows[1].payment, 0_php);
    // The accepted "-0" marked the row as entered. Resetting the mark leaves the row as the
    // refusals left it, so the save must pass it over.
    d.rows[1].entered = false;
    prompt.clear();
    d.save();
    EXPECT_EQ(doctor("D2").money("Payment"), 0_php);
    EXPECT_TRUE(doctor("D2").text("ornumber").isEmpty());
}

// Two workstations on one database.
class DoctorPaymentStaleTest : public DoctorPaymentTest {
protected:
    bool sharedDatabase() const override { return true; }
};

TEST_P(DoctorPaymentStaleTest, ADialogOpenedBeforeAnotherSaveDoesNotSaveOverIt)
{
    exec("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum) VALUES ('1001', 'H1')");
    ui::ScriptedPrompt prompt;
    // Has to be loaded before the other workstation saves: it keeps D2 as unpaid, and that
    // outdated picture is what its save must detect.
    DoctorPaymentLogic here = dialog();
    auto other = otherWorkstation();
    DoctorPaymentLogic there(*other, payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E200"));
    there.IDNumber = QStringLiteral("1001");
    there.ORNumber = QStringLiteral("OR300");
    there.DatePaid = QDate(2024, 6, 2);
    there.load();
    ASSERT_TRUE(there.confirmCell(1, DoctorPaymentLogic::ColPayment, QStringLiteral("700")));
    ASSERT_TRUE(there.save());

    prompt.clear();
    // Typing into an outdated window still succeeds; the comparison with the stored claim is made
    // in save().
    ASSERT_TRUE(here.confirmCell(1, DoctorPaymentLogic::ColPayment, QStringLiteral("900")));
    EXPECT_FALSE(here.save());
    EXPECT_TRUE(here.claimChanged());
    // The refusal is the only text. The clerk is not also asked whether to move D2's payment away
    // from OR300.
    ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join('|').toStdString();
    EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Another workstation saved Claim 1001 after this window showed it, so your changes "
                                                            "were not saved:\n- the payment of the surgeon D2 is now \"700.00\"\n")))
        << prompt.texts()[0].toStdString();
    EXPECT_EQ(doctor("D2").money("Payment"), 700_php);
    EXPECT_EQ(doctor("D2").text("ornumber"), "OR300");

    // Loaded again, the clerk sees the other payment and may move it.
    DoctorPaymentLogic fresh = dialog();
    ASSERT_TRUE(fresh.confirmCell(1, DoctorPaymentLogic::ColPayment, QStringLiteral("900")));
    // The fresh dialog is for OR200 while D2 is now paid under OR300, so the save asks before
    // moving the payment.
    prompt.answer(Answer::Yes);
    ASSERT_TRUE(fresh.save());
    EXPECT_EQ(doctor("D2").money("Payment"), 900_php);
    EXPECT_EQ(doctor("D2").text("ornumber"), "OR200");
}

// A case-rate claim's hospital payment whose tax the window proposed: the dialog asks before the
// doctors' payment changes it. Answered Yes while another workstation changed that payment, the
// save stores nothing (neither the doctors' payment nor the tax) and names the change.
TEST_P(DoctorPaymentStaleTest, ATaxFollowAgreedToOverAnotherWorkstationsChangeStoresNothing)
{
    exec("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum) VALUES ('1001', 'H1')");
    exec("INSERT INTO Medicare..tbMedActual (IDNum, PackageID) VALUES ('1001', '31')");
    const payments::PaymentSiteRules gen = payments::paymentSiteRules(QStringLiteral("GEN"));
    // The hospital's 5,000.00 under OR200 as the payment entry stores it, less 2 % of it.
    payments::PaymentStore(conn(), gen).updateAllocation(QStringLiteral("1001"), QStringLiteral("OR200"), {5000_php, Money(), Money(), Money()}, 100_php,
                                                         QDateTime(QDate(2024, 6, 1), QTime(0, 0)), QStringLiteral("E100"), 1, QString());
    ui::ScriptedPrompt prompt;
    DoctorPaymentLogic here = dialog();
    ASSERT_TRUE(here.confirmCell(0, DoctorPaymentLogic::ColPayment, QStringLiteral("1120")));
    {
        auto other = otherWorkstation();
        // Same amounts, tax and date as before; only the user and the last argument, APV-7,
        // differ. That is enough for the other window's save to be refused.
        payments::PaymentStore(*other, gen).updateAllocation(QStringLiteral("1001"), QStringLiteral("OR200"), {5000_php, Money(), Money(), Money()},
                                                             100_php, QDateTime(QDate(2024, 6, 1), QTime(0, 0)), QStringLiteral("E200"), 1,
                                                             QStringLiteral("APV-7"));
    }
    prompt.answer(Answer::Yes);
    EXPECT_FALSE(here.save());
    ASSERT_EQ(prompt.texts().size(), 2) << prompt.texts().join('|').toStdString();
    // The proposed tax is 2 % of the hospital's and the doctors' payments together: 5,000.00 +
    // 1,120.00 = 6,120.00, which gives 122.40. The Payment is then 5,000.00 - 122.40 = 4,877.60.
    EXPECT_EQ(prompt.texts()[0],
              QStringLiteral("The doctors' payments under OR # OR200 go from 0.00 to 1,120.00. The Tax of claim 1001's payment under it was computed "
                             "with the doctors' payments as they were; with them as they will be it would be 122.40, and the Payment 4,877.60.\n\n"
                             "Do you want to change the stored payment? Yes stores Tax 122.40 and Payment 4,877.60; No keeps Tax 100.00 and Payment "
                             "4,900.00 as stored. The doctors' payments are saved either way."));
    EXPECT_EQ(prompt.requests()[0].defaultAnswer, Answer::No);
    EXPECT_TRUE(prompt.texts()[1].startsWith(QStringLiteral("Another workstation saved Claim 1001"))) << prompt.texts()[1].toStdString();
    // The Yes was given before the change was found, so neither half may remain: D1 stays unpaid
    // and the tax stays at 100.00.
    EXPECT_EQ(doctor("D1").money("Payment"), 0_php);
    const db::Recordset paid = conn().open("SELECT Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = '1001'");
    EXPECT_EQ(paid.money("Tax"), 100_php);
    EXPECT_EQ(paid.money("Amount"), 4900_php);

    // Loaded again, a No stores the doctors' payment and keeps the stored payment.
    prompt.clear();
    DoctorPaymentLogic fresh = dialog();
    ASSERT_TRUE(fresh.confirmCell(0, DoctorPaymentLogic::ColPayment, QStringLiteral("1120")));
    prompt.answer(Answer::No);
    ASSERT_TRUE(fresh.save());
    EXPECT_EQ(doctor("D1").money("Payment"), 1120_php);
    const db::Recordset kept = conn().open("SELECT Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = '1001'");
    EXPECT_EQ(kept.money("Tax"), 100_php);
    EXPECT_EQ(kept.money("Amount"), 4900_php);
}

// An instantiation belongs to one suite name, so the derived fixture needs its own. It runs only
// the two tests declared on it, not those of its base.
INSTANTIATE_DB_TEST(DoctorPaymentStaleTest);

} // namespace
