// The procedures that add charges by category: the statement of accounts' work rows and the HMO
// and discount shares. They read each charge's category from its revenue centre and add in
// centavos.
#include "platform/db/Connection.h"
#include "support/TestDatabase.h"

using shared::Money;
using testing_support::DbTest;
using namespace shared::money_literals;

namespace {

class ChargeFeedersTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // XR has no revenue-code row; MD is a professional fee by its stored category.
        conn().execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES ('RB', 'ROOM', '1'), "
                       "('PH', 'PHARMACY', '2'), ('LB', 'LABORATORY', '3'), ('MD', 'PROFESSIONAL FEES', '0')");
    }
    // Amounts are compared as Money and not as double, so the checks are exact to the centavo.
    Money amount(const QString &sql, const QVariantList &params = {}) { return Money::fromVariant(conn().scalar(sql, params)); }
};

TEST_P(ChargeFeedersTest, StatementOfAccountsLinesAndSummaryAddUpToTheCentavo)
{
    // Repeated centres and a negative amount are there for the sums: RB gives 0.10 + 0.20 = 0.30,
    // a sum that binary floating point misses, and PH gives 1,234.50 - 0.50 = 1,234.
    const struct {
        const char *revenue;
        Money amount;
    } bill[] = {{"RB", 0.10_php}, {"RB", 0.20_php}, {"PH", 1234.50_php}, {"LB", 100_php}, {"XR", 50.25_php}, {"MD", 3000_php}, {"PH", -0.50_php}};
    for (const auto &b : bill)
        conn().execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES ('1001', 'I', ?, ?, 1)",
                       {b.revenue, b.amount.toVariant()});
    // The space before .toVariant() is required: without it the literal and the call run together
    // into one token and the line does not compile.
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES ('1001', ?, ?, ?, 0)",
                   {0.10_php .toVariant(), 1000_php .toVariant(), 150.25_php .toVariant()});
    conn().call("Medicare..Medic_ChargesPatient", {"1001", "U1"});

    // XR, which has no revenue-code row, is expected in order 3 beside LB but keeps a line of its
    // own; MD, stored as category 0, goes to order 5.
    const struct {
        const char *revenue;
        int order;
        Money amount;
    } lines[] = {{"RB", 1, 0.30_php}, {"PH", 2, 1234_php}, {"LB", 3, 100_php}, {"XR", 3, 50.25_php}, {"MD", 5, 3000_php}};
    for (const auto &l : lines) {
        const db::Recordset rs = conn().open("SELECT CategoryOrder, Amount FROM Medicare..tbMedRepCharges WHERE IDNum = '1001' AND UserID = 'U1' "
                                             "AND RevenueID = ?",
                                             {l.revenue});
        // Exactly one row for a centre means that its repeated charges were added into one line.
        ASSERT_EQ(rs.RecordCount(), 1) << l.revenue;
        EXPECT_EQ(rs.toInt("CategoryOrder"), l.order) << l.revenue;
        EXPECT_EQ(rs.money("Amount"), l.amount) << l.revenue;
    }
    const QString summary = "SELECT %1 FROM Medicare..tbMedRepChargesSummary WHERE IDNum = '1001' AND UserID = 'U1' AND CategoryOrder = ?";
    EXPECT_EQ(amount(summary.arg("ActualCharges"), {1}), 0.30_php);
    // The patient's share is the charges less the claim's amount for the category: 0.30 - 0.10 =
    // 0.20, then 1,234 - 1,000 = 234, and for the third 150.25 - 150.25 = 0, where LB and XR
    // together make up the charges.
    EXPECT_EQ(amount(summary.arg("PatientShare"), {1}), 0.20_php);
    EXPECT_EQ(amount(summary.arg("PatientShare"), {2}), 234_php);
    EXPECT_EQ(amount(summary.arg("ActualCharges"), {3}), 150.25_php);
    EXPECT_EQ(amount(summary.arg("PatientShare"), {3}), 0_php);
    // Four rows fit the four orders the lines fall into: 1, 2, 3 and 5.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedRepChargesSummary WHERE IDNum = '1001'").toInt(), 4);
}

TEST_P(ChargeFeedersTest, HmoAndDiscountSharesFollowTheRevenueCentresCategory)
{
    conn().execute("INSERT INTO Billing..tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES ('1001', 'A', 'PH', ?), ('1001', 'B', 'PH', ?), "
                   "('1001', 'C', 'XR', ?), ('1001', 'D', 'MD', ?)",
                   {0.1_php .toVariant(), 0.2_php .toVariant(), 75_php .toVariant(), 500_php .toVariant()});
    conn().execute("INSERT INTO Billing..tbBillOPDailyOut (IDNum, ItemID, RevenueID, Amount, Discount) VALUES ('7B', 'A', 'LB', 100, ?), "
                   "('7B', 'B', 'XR', 50, ?)",
                   {12.5_php .toVariant(), 0.05_php .toVariant()});
    auto share = [&](const char *procedure, const char *id, const char *category, const char *column) {
        return conn().call(procedure, {id, category}).money(column);
    };
    EXPECT_EQ(share("Medicare..Medic_GetHMOAmount", "1001", "2", "HMO"), 0.30_php);
    // XR counts under category 3 here as well, while the 500 of MD stays out, or the sum would be
    // 575.
    EXPECT_EQ(share("Medicare..Medic_GetHMOAmount", "1001", "3", "HMO"), 75_php);
    // A category without charges has to read as zero.
    EXPECT_EQ(share("Medicare..Medic_GetHMOAmount", "1001", "1", "HMO"), 0_php);
    // The 12.50 of LB and the 0.05 of XR meet in category 3.
    EXPECT_EQ(share("Medicare..Medic_GetDiscountAmount", "7B", "3", "Discount"), 12.55_php);
}

INSTANTIATE_DB_TEST(ChargeFeedersTest);

} // namespace
