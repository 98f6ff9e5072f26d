// The single-claim payment entry: receipts, duplicates, allocation and the one-transaction save.
#include "payments/PaymentEntryLogic.h"
#include "platform/db/Procedures.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/lookups/LookupValues.h"
#include "support/TestDatabase.h"

using namespace payments;
using namespace shared::money_literals;
using testing_support::DbTest;
using Answer = ui::Prompt::Answer;

namespace {

const QString kAsked = QStringLiteral("OR # already exists. Do you want to insert the new payment with the same OR #");

class PaymentEntryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        shared::lookupContext().clientName = [this] { return site_; };
        shared::lookupContext().hospitalAccountNum = [] { return QStringLiteral("HOSP-01"); };
        exec("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName) VALUES ('1001', 'H1', 'SANTOS')");
        exec("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, PackageID) VALUES ('1001', 1000, 234.25, 0, 0, 0)");
        exec("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR500', 'PH', 'PHIC', 5000)");
    }
    void TearDown() override
    {
        shared::lookupContext() = shared::LookupContext{};
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }
    void exec(const QString &sql, const QVariantList &p = {}) { conn().execute(sql, p); }
    int count(const QString &sql) { return conn().scalar(sql).toInt(); }

    std::unique_ptr<PaymentEntryLogic> entry(int mode = 1)
    {
        auto e = std::make_unique<PaymentEntryLogic>(conn(), payments::paymentSiteRules(site_), QStringLiteral("E100"));
        e->IdNum = QStringLiteral("1001");
        e->EntryMode = mode;
        e->DatePaid = QDateTime(QDate(2024, 5, 10), QTime(0, 0));
        return e;
    }
    // A stored payment of the claim, as the entry screen would leave it.
    int post(const QString &receipt, Money net)
    {
        PaymentStore s(conn(), payments::paymentSiteRules(site_));
        return s.insertPayment({QStringLiteral("1001"), net, receipt, Money(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)), QStringLiteral("E1")});
    }
    QString site_ = QStringLiteral("GEN");
};

TEST_P(PaymentEntryTest, ANewPaymentIsStoredWithItsOwnOrderAllocationAndLog)
{
    ui::ScriptedPrompt prompt;
    auto e = entry();
    e->load(false);
    e->receiptTyped(QStringLiteral("or500"));
    EXPECT_FALSE(e->saveEnabled);
    ASSERT_TRUE(e->confirmReceipt());
    EXPECT_TRUE(e->saveEnabled);
    EXPECT_TRUE(e->allocateEnabled);
    EXPECT_EQ(e->ReceiptBalance, 5000_php);
    e->allocate();
    EXPECT_EQ(e->categories, (Allocation{1000_php, 234.25_php, 0_php, 0_php}));
    EXPECT_EQ(e->tax, 24.68_php);
    EXPECT_EQ(e->payment, 1209.57_php);
    EXPECT_EQ(e->orAmountBox, 3790.43_php);
    e->apvNumber = QStringLiteral("APV-9");
    prompt.answer(Answer::No); // no re-receipt of the day's payments
    ASSERT_EQ(e->save(), PaymentEntryLogic::SaveResult::Saved);
    EXPECT_EQ(e->PaymentOrder, 1);
    const db::Recordset rs = conn().open("SELECT * FROM Medicare..tbMedPayment WHERE IDNum = '1001'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("ORNumber"), "OR500");
    EXPECT_EQ(rs.money("Amount"), 1209.57_php);
    EXPECT_EQ(rs.money("Tax"), 24.68_php);
    EXPECT_EQ(rs.money("RoomBoardAmt"), 1000_php);
    EXPECT_EQ(rs.money("DrugAmt"), 234.25_php);
    EXPECT_EQ(rs.text("APVNum"), "APV-9");
    EXPECT_EQ(rs.toDate("DatePaid"), QDate(2024, 5, 10));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks IN ('Click Save Payment By Individual', 'Save Payment Entry')"), 2);
    // The boxes are emptied after the save.
    EXPECT_EQ(e->categories, Allocation{});
    EXPECT_TRUE(e->apvNumber.isEmpty());
}

TEST_P(PaymentEntryTest, AReceiptAlreadyOnTheClaimNeedsYesAndKeepsTheTypedNumber)
{
    post(QStringLiteral("OR500"), 100_php);
    ui::ScriptedPrompt prompt;
    {
        auto e = entry();
        e->load(false);
        e->receiptTyped(QStringLiteral("OR500"));
        prompt.answer(Answer::No);
        EXPECT_FALSE(e->confirmReceipt());
        EXPECT_TRUE(prompt.asked(kAsked));
        EXPECT_FALSE(e->saveEnabled);
        EXPECT_FALSE(e->DuplicateORConfirmed);
    }
    auto e = entry();
    e->load(false);
    e->receiptTyped(QStringLiteral("OR500"));
    prompt.answer(Answer::Yes);
    ASSERT_TRUE(e->confirmReceipt());
    EXPECT_EQ(e->orBox, "OR500"); // not "OR" and an empty property
    EXPECT_TRUE(e->DuplicateORConfirmed);
    // New payment: what the receipt carries (its payments' net) comes off it.
    EXPECT_EQ(e->ReceiptBalance, 4900_php);
    e->setCategories({200_php, 0_php, 0_php, 0_php});
    prompt.answer(Answer::No);
    ASSERT_EQ(e->save(), PaymentEntryLogic::SaveResult::Saved);
    EXPECT_EQ(e->PaymentOrder, 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1001' AND ORNumber = 'OR500'"), 2);
    EXPECT_EQ(conn().scalar("SELECT RoomBoardAmt FROM Medicare..tbMedPayment WHERE PaymentOrder = 1").toDouble(), 0.0);
}

TEST_P(PaymentEntryTest, APickedReceiptAlreadyOnTheClaimIsRefusedAndStoresNothing)
{
    post(QStringLiteral("OR500"), 100_php);
    ui::ScriptedPrompt prompt;
    auto e = entry();
    e->load(false);
    e->pickReceipt(true, QStringLiteral(" OR500 "));
    EXPECT_EQ(e->ReceiptBalance, 4900_php); // the receipt less what it already carries
    e->setCategories({100_php, 0_php, 0_php, 0_php});
    prompt.answer(Answer::Yes); // even with the re-receipt question answered Yes
    EXPECT_EQ(e->save(), PaymentEntryLogic::SaveResult::Refused);
    const db::Recordset rs = conn().open("SELECT PaymentOrder, RoomBoardAmt, Amount FROM Medicare..tbMedPayment WHERE IDNum = '1001'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.money("RoomBoardAmt"), 0_php); // the other payment keeps its allocation
    EXPECT_EQ(rs.money("Amount"), 100_php);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Save Payment Entry'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Click Save Payment By Individual'"), 0);
}

TEST_P(PaymentEntryTest, AnEditChangesTheRowOfItsOwnOrderWhenTwoPaymentsShareAnAmount)
{
    post(QStringLiteral("OR500"), 300_php);
    const int second = post(QStringLiteral("OR500"), 300_php);
    ASSERT_EQ(second, 2);
    ui::ScriptedPrompt prompt;
    auto e = entry(2);
    e->ORNumber = QStringLiteral("OR500");
    e->Payment = 300_php;
    e->PaymentOrder = second;
    e->load(false);
    EXPECT_EQ(e->payment, 300_php); // the payment as stored, whatever its allocation (none here)
    e->setCategories({400_php, 0_php, 0_php, 0_php});
    e->setTax(8_php);
    prompt.answer(Answer::Yes); // asked, but an edit re-receipts nothing
    ASSERT_EQ(e->save(), PaymentEntryLogic::SaveResult::Saved);
    const db::Recordset rs = conn().open("SELECT PaymentOrder, Amount, Tax, RoomBoardAmt FROM Medicare..tbMedPayment ORDER BY PaymentOrder");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.money("Amount"), 300_php);
    EXPECT_EQ(rs.money("RoomBoardAmt"), 0_php);
    EXPECT_EQ(shared::Money::fromVariant(rs.valueAt(1, "Amount")), 392_php);
    EXPECT_EQ(shared::Money::fromVariant(rs.valueAt(1, "Tax")), 8_php);
    EXPECT_EQ(shared::Money::fromVariant(rs.valueAt(1, "RoomBoardAmt")), 400_php);
}

TEST_P(PaymentEntryTest, AFailingAllocationChangesNoTable)
{
    const db::Procedure original = *db::findProcedure("Medicare..Medic_UpdatePaymentRoomDrugOthers");
    db::registerProcedure("Medicare..Medic_UpdatePaymentRoomDrugOthers",
                          [](db::Connection &, const QVariantList &) -> db::Recordset { throw db::Error(QStringLiteral("allocation refused")); });
    ui::ScriptedPrompt prompt;
    auto e = entry();
    e->load(false);
    e->receiptTyped(QStringLiteral("OR500"));
    ASSERT_TRUE(e->confirmReceipt());
    e->setCategories({500_php, 0_php, 0_php, 0_php});
    prompt.answer(Answer::Yes); // re-receipt of the day too
    const auto result = e->save();
    db::registerProcedure("Medicare..Medic_UpdatePaymentRoomDrugOthers", original);
    EXPECT_EQ(result, PaymentEntryLogic::SaveResult::Failed);
    EXPECT_TRUE(prompt.texts().join('|').contains("allocation refused"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedPayment"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Click Save Payment By Individual'"), 0);
    EXPECT_EQ(e->categories.roomBoard, 500_php); // the boxes keep their values
}

// A case-rate claim's payment holds the hospital's part: "<<<" and the boxes give one net, the
// shares less a tax that also covers the doctors' payments recorded under this receipt (not those
// under another receipt). A receipt with nothing left locks the amounts.
TEST_P(PaymentEntryTest, ACaseRateNetLeavesTheDoctorsOutOnEveryStepAndTaxesOnlyThisReceiptsDoctors)
{
    exec("UPDATE Medicare..tbMedActual SET PackageID = '101' WHERE IDNum = '1001'");
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, Payment, ornumber) VALUES ('1001', 'D1', 'P', 700, 'OR500'), "
         "('1001', 'D2', 'S', 300, 'OR400'), ('1001', 'D3', 'A', NULL, NULL)");
    exec("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR600', 'PH', 'PHIC', 0)");
    ui::ScriptedPrompt prompt;
    auto e = entry();
    e->load(true);
    e->receiptTyped(QStringLiteral("OR500"));
    ASSERT_TRUE(e->confirmReceipt());
    EXPECT_EQ(e->orAmountBox, 4300_php); // 5,000.00 less the doctor paid under it
    e->allocate();
    EXPECT_EQ(e->tax, 38.68_php); // 2 % of 1,234.25 and 700.00: 38.685, half to even
    EXPECT_EQ(e->payment, 1195.57_php);
    EXPECT_EQ(e->orAmountBox, 3104.43_php);
    // The same boxes typed and the OR box confirmed give the same figures.
    auto typed = entry();
    typed->load(true);
    typed->receiptTyped(QStringLiteral("OR500"));
    ASSERT_TRUE(typed->confirmReceipt());
    typed->setCategories({1000_php, 234.25_php, 0_php, 0_php});
    typed->operatingRoomEntered();
    EXPECT_EQ(typed->tax, e->tax);
    EXPECT_EQ(typed->payment, e->payment);
    typed->setTax(20_php);
    EXPECT_EQ(typed->payment, 1214.25_php);

    e->receiptTyped(QStringLiteral("OR600"));
    ASSERT_TRUE(e->confirmReceipt());
    EXPECT_TRUE(e->amountsLocked);
    EXPECT_FALSE(e->allocateEnabled);
    e->receiptTyped(QStringLiteral("OR999"));
    EXPECT_FALSE(e->confirmReceipt());
    EXPECT_TRUE(prompt.asked("OR Number does not exists!"));
    EXPECT_FALSE(e->saveEnabled);
}

// What a receipt already carries, each peso once: its payments' net amounts and the doctors' payments
// recorded under it; for an edited payment, the claim's own payment rows are left out but not its
// doctors'. A receipt picked from the cashier's list is charged the same.
TEST_P(PaymentEntryTest, TheReceiptBalanceCountsEveryPesoOnce)
{
    exec("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount, Tax) VALUES ('1001', 1, 'OR500', 1000, 20), ('1002', 1, 'OR500', 500, 10)");
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, ornumber, Payment) VALUES ('1001', 'D1', 'OR500', 300), ('1002', 'D1', 'OR500', 200)");
    ui::ScriptedPrompt prompt;
    auto fresh = entry();
    fresh->IdNum = QStringLiteral("1003");
    fresh->load(false);
    fresh->receiptTyped(QStringLiteral("OR500"));
    ASSERT_TRUE(fresh->confirmReceipt());
    EXPECT_EQ(fresh->orAmountBox, 3000_php); // 5,000.00 less 1,000.00, 500.00, 300.00 and 200.00
    auto picked = entry();
    picked->IdNum = QStringLiteral("1003");
    picked->load(false);
    picked->pickReceipt(true, QStringLiteral("OR500"));
    EXPECT_EQ(picked->orAmountBox, 3000_php);
    auto edited = entry(2);
    edited->ORNumber = QStringLiteral("OR500");
    edited->Payment = 1000_php;
    edited->PaymentOrder = 1;
    edited->load(false);
    EXPECT_EQ(edited->ReceiptBalance, 4000_php); // its own 1,000.00 is what the edit takes
}

// "Total Hospital Claim" by site: claim form 2's hospital claim (of a computed claim, whose rows a
// to d are its computation's, the computation's shares, whatever an earlier version stored on
// claim form 2); the first case rate (TWQ, YOKRA) or both by their multipliers in whole pesos (HUQ)
// for a case-rate claim admitted after the benefits' date; else at those sites the computation's
// shares.
TEST_P(PaymentEntryTest, TotalHospitalClaimBySite)
{
    exec("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('1001', 'H1', '2024-05-01 08:00:00')");
    exec("INSERT INTO Medicare..tbMedClaim (IDNum, MedRoomBoard, MedDrugs, MedOutside) VALUES ('1001', 900, 300, 0)");
    exec("UPDATE Medicare..tbMedActual SET PackageID = '101', PackageIDSecondary = '102', FirstMultiplier = 2, SecondMultiplier = 1 WHERE IDNum = '1001'");
    exec("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, Amount, PF, MedRoomBoard) VALUES ('101', 'FIRST', 1, 4500.25, 0, 0), "
         "('102', 'SECOND', 1, 0, 500.50, 1000)");
    struct Case {
        const char *site;
        QDate benefits;
        const char *shown;
    };
    const Case cases[] = {
        {"GEN", QDate(2024, 1, 1), " 1234.25"}, // not claim form 2's 1,200.00 as stored apart
        {"TWQ", QDate(2024, 1, 1), " 4500.25"},
        {"YOKRA", QDate(2024, 1, 1), " 4500.25"},
        {"HUQ", QDate(2024, 1, 1), "10500"}, // 9,000.50 to 9,000 and 1,500.50 to 1,500: halves to the even peso
        {"TWQ", QDate(2024, 5, 1), " 1234.25"}, // admitted on the day, not after it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.benefits.toString(Qt::ISODate).toStdString());
        site_ = QString::fromLatin1(c.site);
        shared::hospital().BenefitsImplementationDate = QDateTime(c.benefits, QTime(0, 0));
        suite::ClaimLibrary claim(&conn());
        ASSERT_TRUE(claim.Open(QStringLiteral("1001")));
        EXPECT_EQ(entry()->hospitalClaimText(claim), QString::fromLatin1(c.shown));
    }
}

INSTANTIATE_DB_TEST(PaymentEntryTest);

} // namespace
