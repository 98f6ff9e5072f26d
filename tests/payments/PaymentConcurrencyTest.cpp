// Two workstations posting payments at once: orders are drawn under the claim's lock, so none is
// lost or repeated; a receipt is charged under its own lock, so it never carries more than its amount.
#include "payments/PaymentRecord.h"
#include "shared/lookups/ReceiptLeft.h"
#include "server/Database.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace payments;
using namespace shared::money_literals;
using testing_support::DbTest;

namespace {

class PaymentConcurrencyTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        if (GetParam() == db::Backend::SQLite) {
            ASSERT_TRUE(folder_.isValid());
            cs_ = QStringLiteral("sqlite:") + folder_.path();
            a_ = db::Connection::connect(cs_);
            server::createSchema(*a_);
        } else {
            cs_ = conn().ConnectionString();
            a_ = db::Connection::connect(cs_);
        }
    }
    void TearDown() override
    {
        a_.reset();
        DbTest::TearDown();
    }
    NewPayment payment(const QString &receipt, Money net) const
    {
        return {QStringLiteral("1001"), net, receipt, Money(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)), QStringLiteral("E1")};
    }
    QTemporaryDir folder_;
    QString cs_;
    std::unique_ptr<db::Connection> a_;
};

// The other workstation runs its save while this one holds its save open, half-way.
TEST_P(PaymentConcurrencyTest, SimultaneousPaymentsOnOneClaimGetDistinctOrders)
{
    std::atomic<bool> started{false};
    int otherOrder = 0;
    QString otherError;
    std::thread other;
    int mine = 0;
    a_->transaction([&] {
        PaymentStore store(*a_, payments::paymentSiteRules(QStringLiteral("GEN")));
        store.lockClaim(QStringLiteral("1001"));
        mine = store.insertPayment(payment(QStringLiteral("OR1"), 100_php));
        other = std::thread([&] {
            try {
                auto c = db::Connection::connect(cs_);
                PaymentStore theirs(*c, payments::paymentSiteRules(QStringLiteral("GEN")));
                started = true;
                c->transaction([&] {
                    theirs.lockClaim(QStringLiteral("1001"));
                    otherOrder = theirs.insertPayment(payment(QStringLiteral("OR2"), 100_php));
                });
            } catch (const db::Error &e) {
                started = true;
                otherError = e.message();
            }
        });
        while (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    other.join();
    EXPECT_TRUE(otherError.isEmpty()) << otherError.toStdString();
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(otherOrder, 2);
    const db::Recordset rs = a_->open("SELECT PaymentOrder, ORNumber FROM Medicare..tbMedPayment WHERE IDNum = '1001' ORDER BY PaymentOrder");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valueAt(0, 1).toString(), "OR1");
    EXPECT_EQ(rs.valueAt(1, 1).toString(), "OR2");
}

// One claim and one receipt posted in batch from both workstations: the check for the receipt and
// the insert run under the lock, so the later one sees the first and stores nothing.
TEST_P(PaymentConcurrencyTest, OneClaimAndReceiptFromBothWorkstationsGivesOneRow)
{
    auto postOnce = [&](db::Connection &c) {
        bool inserted = false;
        c.transaction([&] {
            PaymentStore store(c, payments::paymentSiteRules(QStringLiteral("GEN")));
            store.lockClaim(QStringLiteral("1001"));
            if (store.ORExists(QStringLiteral("1001"), QStringLiteral("OR7")))
                return;
            store.insertPayment(payment(QStringLiteral("OR7"), 250_php));
            inserted = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        });
        return inserted;
    };
    std::atomic<bool> otherInserted{false};
    QString otherError;
    std::thread other([&] {
        try {
            auto c = db::Connection::connect(cs_);
            otherInserted = postOnce(*c);
        } catch (const db::Error &e) {
            otherError = e.message();
        }
    });
    const bool mineInserted = postOnce(*a_);
    other.join();
    EXPECT_TRUE(otherError.isEmpty()) << otherError.toStdString();
    EXPECT_NE(mineInserted, bool(otherInserted));
    EXPECT_EQ(a_->scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1001' AND ORNumber = 'OR7'").toInt(), 1);
}

// Two workstations charge one receipt of 1,000.00 at the same moment, 800.00 each: the second
// save waits for the receipt's lock while the first holds it, then finds 200.00 left and stores
// nothing, so the receipt never carries more than its amount. The second is a payment under the
// receipt, or the day's payments given the receipt typed without its "OR" ("9" is OR9: one
// receipt, one lock).
TEST_P(PaymentConcurrencyTest, TwoSavesChargingOneReceiptAtOnceKeepItWithinItsAmount)
{
    a_->execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR9', 'PH', 'PHIC', 1000)");
    const auto post = [&](db::Connection &c, const QString &claim, const std::function<void()> &meanwhile = {}) {
        c.transaction([&] {
            const shared::ReceiptCharge charge(c, QStringLiteral("OR9"), 1000_php);
            PaymentStore store(c, payments::paymentSiteRules(QStringLiteral("GEN")));
            NewPayment p = payment(QStringLiteral("OR9"), 800_php);
            p.idNum = claim;
            store.insertPayment(p);
            charge.check();
            if (meanwhile)
                meanwhile();
        });
    };
    enum class Other { Payment, DayReReceipted };
    for (const Other road : {Other::Payment, Other::DayReReceipted}) {
        SCOPED_TRACE(road == Other::Payment ? "a payment under OR9" : "the day's payments given 9");
        a_->execute("DELETE FROM Medicare..tbMedPayment");
        // The day the other workstation re-receipts: one payment of 800.00 under another receipt.
        PaymentStore(*a_, payments::paymentSiteRules(QStringLiteral("GEN")))
            .insertPayment({QStringLiteral("1003"), 800_php, QStringLiteral("OR-X"), Money(), QDateTime(QDate(2024, 5, 2), QTime(0, 0)), QStringLiteral("E1")});
        std::atomic<bool> started{false};
        QString otherRefusal, otherError;
        std::thread other;
        post(*a_, QStringLiteral("1001"), [&] {
            other = std::thread([&] {
                try {
                    auto c = db::Connection::connect(cs_);
                    started = true;
                    if (road == Other::Payment)
                        post(*c, QStringLiteral("1002"));
                    else
                        c->call(QStringLiteral("Medic_UpdateAllPaymentsWithOR"), {QStringLiteral("05/02/2024"), QStringLiteral("9")});
                } catch (const shared::ReceiptOverdrawnError &e) {
                    otherRefusal = e.message();
                } catch (const db::Error &e) {
                    otherError = e.message();
                }
                started = true;
            });
            while (!started)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the other save is waiting now
        });
        other.join();
        EXPECT_TRUE(otherError.isEmpty()) << otherError.toStdString();
        // The day's re-receipt names the receipts whose payments it counted.
        const QString refusal = road == Other::Payment ? QStringLiteral("Only 200.00 is left of OR # OR9 (1,000.00)")
                                                       : QStringLiteral("The payments of 05/02/2024 cannot all go under OR # OR9 (1,000.00): 200.00 of it "
                                                                        "is left, and they come to 800.00:\nClaim 1003: its payment of 800.00 (Payment 800.00, Tax 0.00) under OR # OR-X\n");
        EXPECT_TRUE(otherRefusal.startsWith(refusal)) << otherRefusal.toStdString();
        EXPECT_EQ(a_->scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE ORNumber IN ('OR9', '9')").toInt(), 1);
        EXPECT_EQ(Money::fromVariant(a_->scalar("SELECT SUM(Amount) FROM Medicare..tbMedPayment WHERE ORNumber IN ('OR9', '9')")), 800_php);
    }
}

INSTANTIATE_DB_TEST(PaymentConcurrencyTest);

} // namespace
