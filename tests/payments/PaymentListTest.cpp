// A claim's payment list: status and balance, Edit by the row's own order, opening writes
// nothing, delete and refund.
#include "payments/PaymentListLogic.h"
#include "shared/lookups/LookupValues.h"
#include "support/TestDatabase.h"

using namespace payments;
using namespace shared::money_literals;
using testing_support::DbTest;
using Status = PaymentListLogic::Status;

namespace {

// Each test starts from one claim, 1001, with no payments. Tests add rows through pay and exec,
// then open the list and compare its fields, or the tables, with figures worked out by hand.
class PaymentListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base set-up only ends that function, so this one has to return by
        // itself before it reaches the inserts.
        if (IsSkipped())
            return;
        // This context is shared beyond the fixture, so TearDown puts a default one back and the
        // name does not carry over into later tests.
        shared::lookupContext().clientName = [] { return QStringLiteral("GEN"); };
        exec("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName) VALUES ('1001', 'H1', 'SANTOS')");
        // Claim form 2's hospital claim: 1,000.00 (what the entry screen stores); the bill is not read.
        exec("INSERT INTO Medicare..tbMedClaim (IDNum, MedRoomBoard, MedDrugs, MedOthers, MedOR, MedOutside, ActualRoomBoard) "
             "VALUES ('1001', 600, 400, 0, 0, 0, 2500)");
        exec("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('1001', 'RX', 99)");
    }
    void TearDown() override
    {
        shared::lookupContext() = shared::LookupContext{};
        DbTest::TearDown();
    }
    void exec(const QString &sql, const QVariantList &p = {}) { conn().execute(sql, p); }
    void pay(int order, const char *receipt, const char *amount, const char *tax = "0")
    {
        exec("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('1001', ?, ?, '2024-05-01 00:00:00', ?, ?)",
             {order, QString::fromLatin1(receipt), QString::fromLatin1(amount).toDouble(), QString::fromLatin1(tax).toDouble()});
    }
    // The list is loaded once, here, so a test must write its rows before calling this and call it
    // again after changing them.
    PaymentListLogic list()
    {
        PaymentListLogic l(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
        l.IdNum = QStringLiteral("1001");
        l.load();
        return l;
    }
    // Reads any single integer, so it serves for flag columns as well as for COUNT queries.
    int count(const char *sql) { return conn().scalar(QString::fromLatin1(sql)).toInt(); }
};

TEST_P(PaymentListTest, StatusAndBalance)
{
    {
        PaymentListLogic l = list(); // none paid
        EXPECT_EQ(l.BillingMedicareAmount, 1000_php);
        EXPECT_TRUE(l.rows.isEmpty());
        EXPECT_EQ(l.status, Status::UnderPaid);
        EXPECT_EQ(l.balanceCaption, "Balance");
        EXPECT_EQ(l.balance, 1000_php);
        EXPECT_TRUE(l.newEnabled);
        EXPECT_FALSE(l.editEnabled);
    }
    pay(1, "OR1", "980", "20");
    {
        PaymentListLogic l = list(); // fully paid: amount and tax make the claim
        EXPECT_EQ(l.status, Status::FullyPaid);
        EXPECT_EQ(l.balance, 0_php);
        EXPECT_FALSE(l.newEnabled);
        EXPECT_TRUE(l.editEnabled);
    }
    pay(2, "OR2", "500");
    // Paid is now 980 + 20 + 500 = 1,500 against a claim of 1,000, which is 500 over. The 200
    // refunded brings the balance from -500 to -300.
    exec("UPDATE Medicare..tbMedPatient SET isRefunded = 1, TotalRefunded = 200 WHERE IDNum = '1001'");
    {
        PaymentListLogic l = list(); // 500 over, 200 refunded
        EXPECT_EQ(l.status, Status::OverPaid);
        EXPECT_EQ(l.balanceCaption, "Refund");
        EXPECT_EQ(l.balance.text(), "-300.00");
        EXPECT_TRUE(l.newEnabled);
    }
}

// Two payments of 300 can't be told apart by amount, so the second row must carry order 2 from its
// own record.
TEST_P(PaymentListTest, RowsCarryTheirOwnOrderWhenAmountsRepeat)
{
    pay(1, "OR1", "300");
    pay(2, "OR2", "300");
    PaymentListLogic l = list();
    ASSERT_EQ(l.rows.size(), 2);
    EXPECT_EQ(l.rows[1].paymentOrder, 2);
    EXPECT_EQ(l.rows[1].orNumber, "OR2");
    EXPECT_EQ(l.rows[1].amount, 300_php);
}

TEST_P(PaymentListTest, OpeningADeniedOrRefundedClaimWritesNothing)
{
    // E7 differs from the E100 the list is opened with, so a write on opening that replaced
    // DeniedBy would show.
    exec("UPDATE Medicare..tbMedPatient SET isDenied = 1, DeniedBy = 'E7', isRefunded = 1 WHERE IDNum = '1001'");
    PaymentListLogic l = list();
    EXPECT_TRUE(l.isDenied);
    EXPECT_TRUE(l.isRefunded);
    EXPECT_EQ(conn().scalar("SELECT DeniedBy FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "E7");
    EXPECT_EQ(count("SELECT isDenied FROM Medicare..tbMedPatient WHERE IDNum = '1001'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs"), 0);
    // An explicit untagging does write: the flag drops to 0 and one log line is added, with false
    // spelled as 0.
    l.tagDenied(false);
    EXPECT_EQ(count("SELECT isDenied FROM Medicare..tbMedPatient WHERE IDNum = '1001'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Tagged Denied as 0'"), 1);
}

TEST_P(PaymentListTest, DeleteTakesEveryPaymentOfTheReceiptAndRefundIsStored)
{
    pay(1, "OR1", "300");
    pay(2, "OR1", "200");
    // The apostrophe checks that a quote inside a receipt number survives storing and loading.
    pay(3, "OR'2", "100");
    PaymentListLogic l = list();
    // Orders 1 and 2 share OR1, so both go and 300 + 200 leaves the total at 100. The same object
    // is checked without another load call.
    l.deletePayments(QStringLiteral("OR1"));
    ASSERT_EQ(l.rows.size(), 1);
    EXPECT_EQ(l.rows[0].orNumber, "OR'2");
    EXPECT_EQ(l.MedicarePaymentAmount, 100_php);
    // One log line covers the whole receipt, although two payments were deleted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Click Delete Payment Entry'"), 1);
    l.saveRefund(true, QDate(2024, 7, 1), 50_php, QStringLiteral("V'1"), QStringLiteral("DM1"), 10_php);
    EXPECT_TRUE(l.isRefunded);
    EXPECT_EQ(l.dblTotalRefunded, 50_php);
    EXPECT_EQ(l.voucherNumber, "V'1");
    EXPECT_EQ(l.doctorRefunded, 10_php);
}

INSTANTIATE_DB_TEST(PaymentListTest);

} // namespace
