// The batch payment window: one receipt over many claims, its list and totals, the claim frame's
// tax and payment rules, save, correction and deletion.
#include "payments/AdditionalClass.h"
#include "payments/BatchPaymentLogic.h"
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentListLogic.h"
#include "payments/ReasonLogic.h"
#include "payments/frmPaymentBatchEntry.h"
#include "server/Database.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/Session.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/LookupValues.h"
#include "support/TestDatabase.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace payments;
using namespace shared::money_literals;
using testing_support::DbTest;
using Answer = ui::Prompt::Answer;

namespace {

const QString kOR = QStringLiteral("OR700");

class BatchPaymentTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        shared::lookupContext().clientName = [this] { return site_; };
        exec("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName) VALUES ('1001', 'H1', 'SANTOS', 'ANA'), "
             "('1002', 'H2', 'REYES', 'BEN')");
        // PhilHealth's computed shares (the "Hospital Claim") and the hospital-claim charges.
        exec("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, PackageID) VALUES "
             "('1001', 1000, 234.25, 0, 0, '0'), ('1002', 2000, 0, 0, 0, '0')");
        // claim form 2's drugs as an earlier version stored them apart from the computation: every
        // form reads a computed claim's rows a to d from its computation (234.25)
        exec("INSERT INTO Medicare..tbMedClaim (IDNum, MedRoomBoard, MedDrugs) VALUES ('1001', 1000, 500.25)");
        exec("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR700', 'PH', 'PHIC', 10000)");
    }
    void TearDown() override
    {
        shared::lookupContext() = shared::LookupContext{};
        DbTest::TearDown();
    }
    void exec(const QString &sql, const QVariantList &p = {}) { conn().execute(sql, p); }
    int count(const QString &sql) { return conn().scalar(sql).toInt(); }

    // A window with the receipt confirmed.
    std::unique_ptr<BatchPaymentLogic> confirmed(ui::ScriptedPrompt &prompt)
    {
        auto b = std::make_unique<BatchPaymentLogic>(conn(), payments::paymentSiteRules(site_), QStringLiteral("E100"));
        b->receiptBox = QStringLiteral("OR700");
        b->paymentDate = QDateTime(QDate(2024, 6, 3), QTime(9, 30));
        prompt.answer(Answer::Yes);
        EXPECT_EQ(b->confirmReceipt(), BatchPaymentLogic::Confirm::Confirmed);
        return b;
    }
    // A stored payment, as another screen left it (its net paid as room and board, no tax
    // withheld): answers its order.
    int post(const QString &id, const QString &receipt, Money net)
    {
        PaymentStore s(conn(), payments::paymentSiteRules(site_));
        const QDateTime paid(QDate(2024, 5, 2), QTime(0, 0));
        const int order = s.insertPayment({id, net, receipt, Money(), paid, QStringLiteral("E1")});
        s.updateAllocation(id, receipt, {net, Money(), Money(), Money()}, Money(), paid, QStringLiteral("E1"), order, QString());
        return order;
    }
    QString site_ = QStringLiteral("GEN");
};

TEST_P(BatchPaymentTest, OneReceiptIsAppliedToTwoClaimsAndTheListCarriesTheTotals)
{
    ui::ScriptedPrompt prompt;
    auto b = confirmed(prompt);
    EXPECT_FALSE(b->receiptEnabled);
    EXPECT_TRUE(b->frameEnabled);
    EXPECT_TRUE(b->rows.isEmpty());
    EXPECT_EQ(b->unapplied, 10000_php);

    b->IdNum = QStringLiteral("1001");
    ASSERT_TRUE(b->LoadClaimInfo());
    EXPECT_EQ(b->info.name, " SANTOS, ANA");
    EXPECT_EQ(b->info.hospitalClaim, 1234.25_php);
    b->categories = {1000_php, 234.25_php, 0_php, 0_php};
    b->GetPAllocation();
    EXPECT_EQ(b->tax, 24.68_php); // the payment entry's net rule: 2 % of the shares 1,234.25 is 24.685, half to even
    EXPECT_EQ(*b->payment, 1209.57_php);
    b->apvNumber = QStringLiteral("APV-1");
    prompt.answer(Answer::Yes);
    ASSERT_EQ(b->save(), BatchPaymentLogic::SaveResult::Saved);
    EXPECT_FALSE(b->payment.has_value());
    EXPECT_EQ(b->categories, Allocation{});

    b->IdNum = QStringLiteral("1002");
    ASSERT_TRUE(b->LoadClaimInfo());
    b->GetPAllocation();
    EXPECT_EQ(*b->payment, 1960_php);
    prompt.answer(Answer::Yes);
    ASSERT_EQ(b->save(), BatchPaymentLogic::SaveResult::Saved);

    ASSERT_EQ(b->rows.size(), 2);
    EXPECT_EQ(b->totalAmount, 3169.57_php);
    EXPECT_EQ(b->unapplied, 6830.43_php);
    const db::Recordset rs = conn().open("SELECT Amount, Tax, RoomBoardAmt, APVNum, PaymentOrder, DatePaid FROM Medicare..tbMedPayment "
                                         "WHERE IDNum = '1001' AND ORNumber = 'OR700'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.money("Amount"), 1209.57_php);
    EXPECT_EQ(rs.money("Tax"), 24.68_php);
    EXPECT_EQ(rs.money("RoomBoardAmt"), 1000_php);
    EXPECT_EQ(rs.text("APVNum"), "APV-1");
    EXPECT_EQ(rs.toDate("DatePaid"), QDate(2024, 6, 3));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Click Save Payment By Batch'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'OR#:OR700 - Click Ok OR# By Batch'"), 1);

    // A later window on the receipt takes its stored date and lists its claims; the doctors'
    // payments under it count in both totals (what the hospital then withholds of a doctor's fee,
    // his net, is not the receipt's).
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, ornumber, Payment, Net) VALUES ('1001', 'D1', 'OR700', 100, 90)");
    auto again = std::make_unique<BatchPaymentLogic>(conn(), payments::paymentSiteRules(site_), QStringLiteral("E100"));
    again->receiptBox = QStringLiteral("OR700 ");
    again->paymentDate = QDateTime(QDate(2024, 7, 1), QTime(0, 0));
    prompt.answer(Answer::Yes);
    ASSERT_EQ(again->confirmReceipt(), BatchPaymentLogic::Confirm::Confirmed);
    EXPECT_EQ(again->paymentDate.date(), QDate(2024, 6, 3));
    EXPECT_EQ(again->receiptBox, "OR700");
    ASSERT_EQ(again->rows.size(), 2);
    EXPECT_EQ(again->totalAmount, 3269.57_php);
    EXPECT_EQ(again->unapplied, 6730.43_php);
}

TEST_P(BatchPaymentTest, AReceiptNotFoundOrDeclinedIsNotTaken)
{
    ui::ScriptedPrompt prompt;
    BatchPaymentLogic b(conn(), payments::paymentSiteRules(site_), QStringLiteral("E100"));
    b.receiptBox = QStringLiteral("  ");
    EXPECT_EQ(b.confirmReceipt(), BatchPaymentLogic::Confirm::Empty);
    b.receiptBox = QStringLiteral("OR999");
    EXPECT_EQ(b.confirmReceipt(), BatchPaymentLogic::Confirm::NotFound);
    EXPECT_EQ(prompt.texts(), QStringList{"OR Number does not exists!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs"), 0);
    b.receiptBox = kOR;
    prompt.answer(Answer::No);
    EXPECT_EQ(b.confirmReceipt(), BatchPaymentLogic::Confirm::Declined);
    EXPECT_TRUE(b.receiptEnabled);
    EXPECT_FALSE(b.frameEnabled);
}

// A claim already paid under the receipt: the save is refused and nothing is written, not even
// the allocation onto the claim's stored payment.
TEST_P(BatchPaymentTest, ADuplicateReceiptOnAClaimWritesNothing)
{
    post(QStringLiteral("1001"), kOR, 800_php);
    ui::ScriptedPrompt prompt;
    auto b = confirmed(prompt);
    b->IdNum = QStringLiteral("1001");
    ASSERT_TRUE(b->LoadClaimInfo());
    b->payment = 300_php;
    b->categories = {300_php, 0_php, 0_php, 0_php};
    prompt.clear();
    prompt.answer(Answer::Yes);
    EXPECT_EQ(b->save(), BatchPaymentLogic::SaveResult::Duplicate);
    EXPECT_TRUE(prompt.asked("OR # already exists.  Please type the correct OR #."));
    const db::Recordset rs = conn().open("SELECT Amount, RoomBoardAmt FROM Medicare..tbMedPayment WHERE IDNum = '1001'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.money("Amount"), 800_php);
    EXPECT_EQ(rs.money("RoomBoardAmt"), 800_php);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Click Save Payment By Batch'"), 0);
}

// Two payments of the claim with the same amount: the correction edits the listed one.
TEST_P(BatchPaymentTest, ACorrectionEditsTheListedRow)
{
    post(QStringLiteral("1001"), QStringLiteral("OR600"), 500_php);
    const int listed = post(QStringLiteral("1001"), kOR, 500_php);
    ui::ScriptedPrompt prompt;
    auto b = confirmed(prompt);
    ASSERT_EQ(b->rows.size(), 1);
    EXPECT_EQ(b->unapplied, 9500_php);

    prompt.answer(Answer::No); // "Do you want to update this patient?": No cancels
    EXPECT_FALSE(b->beginCorrection(0));
    EXPECT_FALSE(b->updateMode);
    ASSERT_EQ(b->rows.size(), 1);

    prompt.answer(Answer::Yes);
    ASSERT_TRUE(b->beginCorrection(0));
    EXPECT_TRUE(b->updateMode);
    EXPECT_EQ(b->heldOrder, listed);
    EXPECT_EQ(*b->payment, 500_php);
    // The only listed row is emptied, not removed, and no longer counts.
    ASSERT_EQ(b->rows.size(), 1);
    EXPECT_TRUE(b->rows[0].idNum.isEmpty());
    EXPECT_EQ(b->unapplied, 10000_php);

    b->categories = {459_php, 0_php, 0_php, 0_php};
    b->payment = 450_php;
    b->tax = 9_php;
    prompt.answer(Answer::Yes);
    ASSERT_EQ(b->save(), BatchPaymentLogic::SaveResult::Saved);
    EXPECT_FALSE(b->updateMode);
    const db::Recordset rs = conn().open("SELECT ORNumber, Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = '1001' ORDER BY PaymentOrder");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valueAt(0, 0).toString(), "OR600");
    EXPECT_EQ(Money::fromVariant(rs.valueAt(0, 1)), 500_php);
    EXPECT_EQ(rs.valueAt(1, 0).toString(), "OR700");
    EXPECT_EQ(Money::fromVariant(rs.valueAt(1, 1)), 450_php);
    EXPECT_EQ(Money::fromVariant(rs.valueAt(1, 2)), 9_php);
}

TEST_P(BatchPaymentTest, SaveGuardsStopBeforeAnythingIsWritten)
{
    struct Case {
        const char *name;
        std::optional<Money> payment;
        Money unapplied;
        Answer sure;
        BatchPaymentLogic::SaveResult result;
        const char *message;
    };
    const Case cases[] = {
        {"no amount", std::nullopt, 100_php, Answer::Yes, BatchPaymentLogic::SaveResult::NoAmount, "Please insert payment amount!"},
        {"receipt used up", 5_php, 0_php, Answer::Yes, BatchPaymentLogic::SaveResult::ReceiptUsedUp, "You have already reached the maximum OR Amount!"},
        // More than is left of the receipt, an overdrawn one too, is refused naming what is left.
        {"overdrawn receipt", 5_php, -20_php, Answer::Yes, BatchPaymentLogic::SaveResult::ReceiptUsedUp,
         "Nothing is left of OR # OR700 (10,000.00): all of it is under the payments already posted on it. 5.00 cannot be put under it, so nothing "
         "was saved."},
        {"more than is left", 5_php, 3_php, Answer::Yes, BatchPaymentLogic::SaveResult::ReceiptUsedUp,
         "Only 3.00 is left of OR # OR700 (10,000.00): the rest is under the payments already posted on it. 5.00 cannot be put under it, so nothing "
         "was saved."},
        // What fits goes on to the save's question; a negative payment on a used-up receipt is no
        // payment of what PhilHealth paid.
        {"all that is left, No", 5_php, 5_php, Answer::No, BatchPaymentLogic::SaveResult::NotConfirmed, "Are you sure?"},
        {"a negative payment on a used-up receipt", -5_php, 0_php, Answer::No, BatchPaymentLogic::SaveResult::FiguresRefused,
         "Room and Board, Drugs, Xray/Lab/Others and OR make -5.00, below 0.00: they are what PhilHealth paid. Nothing was saved."},
    };
    for (const Case &c : cases) {
        ui::ScriptedPrompt prompt;
        prompt.answer(c.sure);
        BatchPaymentLogic b(conn(), payments::paymentSiteRules(site_), QStringLiteral("E100"));
        b.receiptBox = kOR;
        b.receiptAmount = 10000_php;
        b.IdNum = QStringLiteral("1001");
        b.payment = c.payment;
        b.categories.roomBoard = c.payment.value_or(Money()); // the payment's categories
        b.unapplied = c.unapplied;
        EXPECT_EQ(b.save(), c.result) << c.name;
        EXPECT_EQ(prompt.texts(), QStringList{QString::fromLatin1(c.message)}) << c.name;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment"), 0);
}

TEST_P(BatchPaymentTest, DeleteRemovesEveryPaymentOfTheClaimUnderTheReceipt)
{
    post(QStringLiteral("1001"), kOR, 100_php);
    post(QStringLiteral("1001"), kOR, 200_php);
    post(QStringLiteral("1002"), kOR, 300_php);
    ui::ScriptedPrompt prompt;
    auto b = confirmed(prompt);
    ASSERT_EQ(b->rows.size(), 3);
    prompt.clear();
    EXPECT_EQ(b->deleteRow(-1, {}, [] { return true; }), BatchPaymentLogic::DeleteResult::NoRow);
    EXPECT_EQ(b->deleteRow(0, {}, [] { return false; }), BatchPaymentLogic::DeleteResult::Refused);
    EXPECT_EQ(prompt.texts(), (QStringList{"No payments to be deleted!", "Sorry.. you are not allowed to remove payments."}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment"), 3);

    // The claim's two payments under the receipt go together: both named first, No deletes none.
    const int row = b->rows[0].idNum == "1001" ? 0 : 2;
    prompt.clear();
    int passwords = 0;
    EXPECT_EQ(b->deleteRow(row, {}, [&passwords] { return ++passwords > 0; }), BatchPaymentLogic::DeleteResult::Declined);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts()[0].startsWith("Delete removes every payment of claim 1001 under OR # OR700, not only the one selected:\n    05/02/2024    100.00\n    05/02/2024    200.00"))
        << prompt.texts()[0].toStdString();
    EXPECT_EQ(prompt.requests()[0].defaultAnswer, Answer::No);
    EXPECT_EQ(passwords, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1001'"), 2);
    prompt.answer(Answer::Yes);
    EXPECT_EQ(b->deleteRow(row, {}, [&passwords] { return ++passwords > 0; }), BatchPaymentLogic::DeleteResult::Deleted);
    EXPECT_EQ(passwords, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1001'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1002'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Delete Payment By Batch OR700' AND IDNum = '1001'"), 1);
    ASSERT_EQ(b->rows.size(), 1);
    EXPECT_EQ(b->totalAmount, 300_php);
    EXPECT_EQ(b->unapplied, 9700_php);
}

// The unapplied part of the receipt may go negative and is shown as such.
TEST_P(BatchPaymentTest, TheUnappliedPartMayGoNegative)
{
    post(QStringLiteral("1001"), kOR, 9000_php);
    post(QStringLiteral("1002"), kOR, 1500.50_php);
    ui::ScriptedPrompt prompt;
    auto b = confirmed(prompt);
    EXPECT_EQ(b->unapplied, -500.50_php);
    EXPECT_EQ(b->unapplied.display(), "-500.50");
}

TEST_P(BatchPaymentTest, AutoComputeTaxRules)
{
    // "Total Claim (HB + PF)" counts the claim's first doctor's PhilHealth fee without case rates;
    // under a case rate every doctor's, with the computed shares, however much more the case rate
    // itself comes to (its hospital part above the charges). The tax is the payment entry's net
    // rule whatever the total claim: 2 % of the computed shares and, under a case rate, of the
    // doctors' payments already recorded under the receipt; a doctor's fee not paid is not taxed.
    // (The two fees are alike: which doctor is the first is the database's row order, which a
    // payment recorded on a fee line may change.)
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, MedicarePF) VALUES ('1001', 'D1', 500), ('1001', 'D2', 500)");
    exec("UPDATE Medicare..tbMedActual SET FirstCaseRate = 5000, FirstPF = 1500 WHERE IDNum = '1001'");
    struct Case {
        const char *site;
        const char *package; // "0": none
        Money doctorPaid;    // D1's payment recorded under the receipt
        Money totalClaim, tax, payment;
    };
    const Case cases[] = {
        {"GEN", "0", 0_php, 1734.25_php, 24.68_php, 1209.57_php},    // 2 % of the shares 1,234.25 (24.685, half to even)
        {"GEN", "0", 500_php, 1734.25_php, 24.68_php, 1209.57_php},  // no case rate: the doctor's payment is not the hospital's
        {"GEN", "5", 0_php, 1734.25_php, 24.68_php, 1209.57_php},
        {"GEN", "31", 0_php, 2234.25_php, 24.68_php, 1209.57_php},   // not of the doctors' fees, none paid yet
        {"GEN", "31", 500_php, 2234.25_php, 34.68_php, 1199.57_php}, // of the shares and D1's 500.00 (34.685)
        {"KUVA", "5", 500_php, 1734.25_php, 0_php, 1234.25_php},     // the computed shares, no tax
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.package + " " + c.doctorPaid.text().toStdString());
        exec("DELETE FROM Medicare..tbMedPackage");
        exec("UPDATE Medicare..tbMedActual SET PackageID = ? WHERE IDNum = '1001'", {QString::fromLatin1(c.package)});
        if (QLatin1String(c.package) != QLatin1String("0"))
            exec("INSERT INTO Medicare..tbMedPackage (PackageID, Amount, PF) VALUES (?, 6500, 1500)", {QString::fromLatin1(c.package)});
        site_ = QString::fromLatin1(c.site);
        payments::AdditionalClass(&conn()).storePaymentDoctor({QStringLiteral("1001"), kOR, QStringLiteral("D1"), c.doctorPaid, QDate(2024, 6, 3), Money(),
                                                               c.doctorPaid, Money(), c.doctorPaid, 0, QStringLiteral("E100")},
                                                              payments::paymentSiteRules(site_));
        BatchPaymentLogic b(conn(), payments::paymentSiteRules(site_), QStringLiteral("E100"));
        b.receiptBox = kOR;
        b.IdNum = QStringLiteral("1001");
        ASSERT_TRUE(b.LoadClaimInfo());
        EXPECT_EQ(b.info.totalClaim, c.totalClaim);
        b.categories = {1000_php, 300_php, 0_php, 0_php}; // typed before: the computed shares replace them
        b.GetPAllocation();
        EXPECT_EQ(b.tax, c.tax);
        EXPECT_EQ(b.categories, (Allocation{1000_php, 234.25_php, 0_php, 0_php}));
        EXPECT_EQ(*b.payment, c.payment);
    }
}

// "No Deductions" finds the admission in the patient registry; the computation then works on that
// claim, not on the claim loaded before.
TEST_P(BatchPaymentTest, NoDeductionsComputesOnTheClaimFound)
{
    exec("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'SANTOS', 'ANA', 'CRUZ')");
    exec("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('1001', 'H1', '2024-05-01 08:00:00', '2024-05-04 10:00:00')");
    BatchPaymentLogic b(conn(), payments::paymentSiteRules(site_), QStringLiteral("E100"));
    b.IdNum = QStringLiteral("1002");
    ASSERT_TRUE(b.LoadClaimInfo());
    ASSERT_TRUE(b.Load_PatientPersonal(QStringLiteral("1001")));
    EXPECT_EQ(b.IdNum, "1001");
    EXPECT_EQ(b.info.name, " SANTOS, ANA CRUZ");
    EXPECT_EQ(b.info.confinement, " 05/01/2024-05/04/2024");
    EXPECT_FALSE(b.payment.has_value());
    b.GetPAllocation();
    EXPECT_EQ(*b.payment, 1234.25_php - 24.68_php); // the claim's computed shares less their 2 %
}

// The window through its controls: receipt, claim search, save, list and print.
TEST_P(BatchPaymentTest, TheWindowPostsAReceiptOnAClaimThroughItsControls)
{
    shared::session().UserValidated = true;
    site_ = QStringLiteral("KUVA");
    ui::ScriptedPrompt prompt;
    frmPaymentBatchEntry w(conn(), payments::paymentSiteRules(site_), QStringLiteral("E100"));
    EXPECT_TRUE(w.txtTax->isHidden());
    EXPECT_FALSE(w.Frame1->isEnabled());
    QTest::keyClicks(w.txtPayment, "or700");
    EXPECT_EQ(w.txtPayment->text(), "OR700");
    prompt.answer(Answer::Yes);
    QTest::keyClick(w.txtPayment, Qt::Key_Return);
    EXPECT_TRUE(w.Frame1->isEnabled());
    EXPECT_FALSE(w.txtPayment->isEnabled());
    EXPECT_EQ(w.txtORAmount->text(), "10,000.00");
    EXPECT_EQ(w.flexMSHList->rowCount(), 1); // an empty list keeps one empty row
    EXPECT_EQ(w.txtTotalAmount->text(), "0.00"); // as every money box shows nothing paid

    w.txtSearch->setText(QStringLiteral("1001"));
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    EXPECT_EQ(w.lblPatInfo[0]->text(), " SANTOS, ANA");
    w.txtRoomBoard->setText(QStringLiteral("1,000.50"));
    QTest::keyClick(w.txtRoomBoard, Qt::Key_Return);
    EXPECT_EQ(w.txtEntry->text(), "1000.50"); // KUVA: the sum of the boxes
    prompt.answer(Answer::Yes);
    w.cmdSave->click();
    ASSERT_EQ(w.flexMSHList->rowCount(), 1);
    EXPECT_EQ(w.flexMSHList->item(0, 1)->text(), "1001");
    EXPECT_EQ(w.txtORAmount->text(), "8,999.50");
    EXPECT_EQ(w.txtTotalAmount->text(), "1,000.50");
    EXPECT_TRUE(w.txtSearch->text().isEmpty());
    EXPECT_EQ(conn().scalar("SELECT RoomBoardAmt FROM Medicare..tbMedPayment WHERE IDNum = '1001'").toDouble(), 1000.50);

    QString printed;
    w.printReport = [&](const QString &date, const QString &receipt) { printed = date + '|' + receipt; };
    w.cmdPrint->click();
    EXPECT_EQ(printed, QDate::currentDate().toString("MM/dd/yyyy") + "|OR700");
    shared::session().UserValidated = false;
}

// The sample database: a receipt with stored payments lists them, and the underpayment letter
// offers its templates.
class BatchSampleTest : public DbTest {
protected:
    void TearDown() override
    {
        shared::lookupContext() = shared::LookupContext{};
        DbTest::TearDown();
    }
};

TEST_P(BatchSampleTest, SampleDatabaseListsTheReceiptsClaimsAndTheLetterTemplates)
{
    db_->loadSample(server::SampleOptions{QStringLiteral("sample-pass-1")});
    shared::lookupContext().clientName = [] { return QStringLiteral("GEN"); };
    const db::Recordset busiest = conn().open("SELECT p.ORNumber, COUNT(*) AS n FROM Medicare..tbMedPayment p WHERE p.ORNumber IN (SELECT RefNum FROM Billing..tbCashORMaster) "
                                            "GROUP BY p.ORNumber ORDER BY n DESC, p.ORNumber LIMIT 1");
    ASSERT_FALSE(busiest.isEmpty());
    ui::ScriptedPrompt prompt;
    BatchPaymentLogic b(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    b.receiptBox = busiest.text("ORNumber");
    b.paymentDate = QDateTime::currentDateTime();
    prompt.answer(Answer::Yes);
    ASSERT_EQ(b.confirmReceipt(), BatchPaymentLogic::Confirm::Confirmed) << prompt.texts().join('|').toStdString();
    EXPECT_EQ(b.rows.size(), busiest.toInt("n"));
    Money applied;
    for (const auto &r : b.rows)
        applied += r.amount + r.pf;
    EXPECT_TRUE(applied.isPositive());
    EXPECT_EQ(b.unapplied, b.receiptAmount - applied);
    ReasonLogic letter(conn(), QStringLiteral("E100"));
    EXPECT_EQ(letter.LoadCombo().size(), 3);
}

// Every receipt the sample's payments cite is the cashier's, for what it carries: the batch window
// reads the receipt of a claim of the sample month (the clerk types it, Enter, Yes), lists the
// claim with the payment list's status, and the receipt is used up by what it carries.
TEST_P(BatchSampleTest, TheSampleMonthsReceiptsAreTheCashiersAndTheWindowListsTheirClaims)
{
    db_->loadSample(server::SampleOptions{QStringLiteral("sample-pass-1")});
    shared::lookupContext().clientName = [] { return QStringLiteral("GEN"); };
    shared::session().UserValidated = true;
    const auto rules = payments::paymentSiteRules(QStringLiteral("GEN"));
    // no receipt a payment or a doctor's payment cites is missing from the cashier's receipts
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM (SELECT ORNumber FROM Medicare..tbMedPayment UNION SELECT ornumber FROM Medicare..tbMedDoctors) r "
                            "WHERE COALESCE(r.ORNumber, '') <> '' AND r.ORNumber NOT IN (SELECT RefNum FROM Billing..tbCashORMaster)")
                  .toInt(),
              0);
    const char *const statusText[] = {"Under Paid", "Fully Paid", "Over Paid"};
    for (const char *id : {"7004", "7009", "7011", "7034B"}) {
        SCOPED_TRACE(id);
        const QString receipt = conn().scalar("SELECT MIN(ORNumber) FROM Medicare..tbMedPayment WHERE IDNum = ?", {QString::fromLatin1(id)}).toString();
        ASSERT_FALSE(receipt.isEmpty());
        PaymentListLogic list(conn(), rules, QStringLiteral("E100"));
        list.IdNum = QString::fromLatin1(id);
        list.load();

        ui::ScriptedPrompt prompt;
        frmPaymentBatchEntry w(conn(), rules, QStringLiteral("E100"));
        QTest::keyClicks(w.txtPayment, receipt.toLower());
        prompt.answer(Answer::Yes);
        QTest::keyClick(w.txtPayment, Qt::Key_Return);
        EXPECT_FALSE(prompt.texts().contains(QStringLiteral("OR Number does not exists!")));
        ASSERT_TRUE(w.Frame1->isEnabled());
        int listed = 0;
        for (int r = 0; r < w.flexMSHList->rowCount(); ++r)
            if (w.flexMSHList->item(r, 1) && w.flexMSHList->item(r, 1)->text().trimmed() == QLatin1String(id)) {
                ++listed;
                EXPECT_EQ(w.flexMSHList->item(r, 7)->text().trimmed(), QString::fromLatin1(statusText[int(list.status)]));
            }
        EXPECT_EQ(listed, 1);
        // the cheque is what the receipt carries: nothing of it left
        EXPECT_EQ(Money::readOrZero(w.txtORAmount->text()), Money());
        EXPECT_EQ(Money::readOrZero(w.txtTotalAmount->text()), shared::receiptCarried(conn(), receipt));
    }
    shared::session().UserValidated = false;
}

// Two workstations on one database.
class BatchStaleTest : public BatchPaymentTest {
protected:
    bool sharedDatabase() const override { return true; }
};

TEST_P(BatchStaleTest, APaymentOnAClaimSavedElsewhereSinceItWasLoadedIsRefusedAndTheClaimLoadsAgain)
{
    ui::ScriptedPrompt prompt;
    auto b = confirmed(prompt);
    b->IdNum = QStringLiteral("1001");
    ASSERT_TRUE(b->LoadClaimInfo());
    b->GetPAllocation();
    ASSERT_TRUE(b->payment.has_value());
    {
        auto other = otherWorkstation();
        suite::ClaimLibrary claim(other.get());
        ASSERT_TRUE(claim.Open(QStringLiteral("1001")));
        claim.PatientLastName = QStringLiteral("SANTOS-CRUZ");
        claim.Save();
        // and pays another claim under the same receipt
        BatchPaymentLogic there(*other, payments::paymentSiteRules(site_), QStringLiteral("E200"));
        there.receiptBox = kOR;
        there.paymentDate = b->paymentDate;
        prompt.answer(Answer::Yes);
        ASSERT_EQ(there.confirmReceipt(), BatchPaymentLogic::Confirm::Confirmed);
        there.IdNum = QStringLiteral("1002");
        ASSERT_TRUE(there.LoadClaimInfo());
        there.GetPAllocation();
        prompt.answer(Answer::Yes);
        ASSERT_EQ(there.save(), BatchPaymentLogic::SaveResult::Saved) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    prompt.clear();
    prompt.answer(Answer::Yes);
    EXPECT_EQ(b->save(), BatchPaymentLogic::SaveResult::ClaimChanged);
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().last().startsWith(QStringLiteral("Another workstation saved Claim 1001 after this window showed it, so your changes "
                                                                "were not saved: the last name is now \"SANTOS-CRUZ\".")))
        << prompt.texts().last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1001'"), 0) << "a refused payment was stored";
    EXPECT_EQ(b->info.name, " SANTOS-CRUZ, ANA") << "the claim was not loaded again";
    {
        // Every figure as a window opened now on the receipt shows it: the list, its total and
        // what the receipt leaves.
        auto fresh = confirmed(prompt);
        QStringList listed, listedFresh;
        for (const auto &r : b->rows)
            listed << r.idNum.trimmed();
        for (const auto &r : fresh->rows)
            listedFresh << r.idNum.trimmed();
        EXPECT_TRUE(listed.contains(QStringLiteral("1002"))) << listed.join(',').toStdString();
        EXPECT_EQ(listed, listedFresh);
        EXPECT_EQ(b->totalAmount, fresh->totalAmount);
        EXPECT_EQ(b->unapplied, fresh->unapplied);
    }

    // Loaded again, the payment goes through.
    prompt.answer(Answer::Yes);
    EXPECT_EQ(b->save(), BatchPaymentLogic::SaveResult::Saved) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1001'"), 1);
}

// A case-rate claim computed here before another workstation recorded a doctor's payment under the
// receipt: the refused save leaves the amounts as computed, and their tax then covers the doctor's
// payment as a computation made now would, so the next Save stores what the net rule gives.
TEST_P(BatchStaleTest, ARefusedCaseRatePaymentTaxesTheDoctorsPaymentRecordedElsewhere)
{
    exec("UPDATE Medicare..tbMedActual SET PackageID = '31' WHERE IDNum = '1001'");
    exec("INSERT INTO Medicare..tbMedPackage (PackageID, Amount, PF) VALUES ('31', 6500, 1500)");
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, MedicarePF) VALUES ('1001', 'D1', 500)");
    ui::ScriptedPrompt prompt;
    auto b = confirmed(prompt);
    b->IdNum = QStringLiteral("1001");
    ASSERT_TRUE(b->LoadClaimInfo());
    b->GetPAllocation();
    EXPECT_EQ(b->tax, 24.68_php); // no doctor paid yet
    {
        auto other = otherWorkstation();
        payments::DoctorPaymentLogic there(*other, payments::paymentSiteRules(site_), QStringLiteral("E200"));
        there.IDNumber = QStringLiteral("1001");
        there.ORNumber = kOR;
        there.DatePaid = b->paymentDate.date();
        there.load();
        ASSERT_TRUE(there.confirmCell(0, payments::DoctorPaymentLogic::ColPayment, QStringLiteral("500")));
        ASSERT_TRUE(there.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    prompt.clear();
    prompt.answer(Answer::Yes);
    ASSERT_EQ(b->save(), BatchPaymentLogic::SaveResult::ClaimChanged);
    EXPECT_EQ(b->categories, (Allocation{1000_php, 234.25_php, 0_php, 0_php})) << "the amounts typed were lost";
    EXPECT_EQ(b->tax, 34.68_php) << "2 % of the shares and of the doctor's 500.00";
    EXPECT_EQ(*b->payment, 1199.57_php);
    {
        auto fresh = confirmed(prompt);
        fresh->IdNum = QStringLiteral("1001");
        ASSERT_TRUE(fresh->LoadClaimInfo());
        fresh->GetPAllocation();
        EXPECT_EQ(fresh->tax, b->tax);
        EXPECT_EQ(fresh->unapplied, b->unapplied);
    }
    prompt.answer(Answer::Yes);
    ASSERT_EQ(b->save(), BatchPaymentLogic::SaveResult::Saved) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conn().open("SELECT Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = '1001'").money("Tax"), 34.68_php);
}

// A claim's payments under the receipt that changed at another workstation since the list showed
// them are not deleted: the clerk is told, and the list shows them as stored.
TEST_P(BatchStaleTest, PaymentsChangedElsewhereSinceTheListShowedThemAreNotDeleted)
{
    ui::ScriptedPrompt prompt;
    auto b = confirmed(prompt);
    b->IdNum = QStringLiteral("1001");
    ASSERT_TRUE(b->LoadClaimInfo());
    b->GetPAllocation();
    prompt.answer(Answer::Yes);
    ASSERT_EQ(b->save(), BatchPaymentLogic::SaveResult::Saved) << prompt.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(b->rows.size(), 1);
    {
        // another payment of the claim under the same receipt, saved there meanwhile
        auto other = otherWorkstation();
        PaymentStore(*other, payments::paymentSiteRules(site_)).insertPayment({QStringLiteral("1001"), 100_php, kOR, Money(), b->paymentDate, QStringLiteral("E200")});
    }
    prompt.clear();
    EXPECT_EQ(b->deleteRow(0, [] { return true; }, [] { return true; }), BatchPaymentLogic::DeleteResult::Changed);
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().last().contains(QStringLiteral("was added"))) << prompt.texts().last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1001'"), 2) << "a payment not shown was deleted";
    EXPECT_EQ(b->rows.size(), 2) << "the list shows the payments as stored";

    // Shown, and both named, they go.
    prompt.answer(Answer::Yes);
    EXPECT_EQ(b->deleteRow(0, [] { return true; }, [] { return true; }), BatchPaymentLogic::DeleteResult::Deleted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1001'"), 0);
}

INSTANTIATE_DB_TEST(BatchPaymentTest);
INSTANTIATE_DB_TEST(BatchStaleTest);
INSTANTIATE_DB_TEST(BatchSampleTest);

} // namespace
