/*
 * Loads benefit ceilings and operating-room bands from a seeded test database and checks which
 * rows a case type, member type and date select, then checks the late-submission flags. The
 * fixture inserts rows into both rate tables before each test, and the tests read the chosen
 * amounts back through the getters of clsNewRates. Some tests load twice into the same object,
 * because what an earlier load leaves behind is part of the expected result.
 */
#include "claims/computation/rates/LateSubmission.h"
#include "claims/computation/rates/clsNewRates.h"
#include "support/TestDatabase.h"

#include <QDateTime>

using namespace shared::money_literals;
using claims::computation::rates::clsNewRates;
using claims::computation::rates::LateSubmission;

namespace {

class RatesTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const QDateTime d1(QDate(2009, 1, 1), QTime(0, 0)), d2(QDate(2010, 6, 1), QTime(0, 0));
        // Ceilings of member type 1 at two dates, and of member type 2 for case type "I" only.
        ceiling("1", "O", d1, 300, 2700, 1600);
        // The half peso shows that centavos survive the load: the getter must give 1800.50.
        ceiling("1", "O", d2, 400, 3000, 1800.5);
        ceiling("2", "I", d1, 500, 4000, 2500);
        // OR bands of type 1 at both dates, and of type 2 at one.
        const int bands[4][2] = {{0, 30}, {31, 80}, {81, 200}, {201, 500}};
        for (int i = 0; i < 4; ++i) {
            // Band i pays 1000 * (i + 1) at the first date and 1500 * (i + 1) at the second, so
            // the amount read back tells which date was used: band 4 is 4000 or 6000.
            band("1", bands[i][0], bands[i][1], 1000 * (i + 1), d1);
            band("1", bands[i][0], bands[i][1], 1500 * (i + 1), d2);
            // 9999 is a marker: it would surface if the bands were read for member type 2.
            band("2", bands[i][0], bands[i][1], 9999, d1);
        }
    }
    void ceiling(const char *type, const char *cat, const QDateTime &d, double rb, double drugs, double others)
    {
        conn().execute("INSERT INTO Medicare..tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES (?, ?, ?, ?, ?, ?)",
                       {QString::fromLatin1(type), QString::fromLatin1(cat), d, rb, drugs, others});
    }
    void band(const char *type, int from, int to, double rate, const QDateTime &d)
    {
        conn().execute("INSERT INTO Medicare..tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES (?, ?, ?, ?, ?)",
                       {QString::fromLatin1(type), from, to, rate, d});
    }
};

TEST_P(RatesTest, MemberTypeWithoutCeilingsFallsBackToType1ThroughTheArgument)
{
    clsNewRates r;
    QString member = QStringLiteral("0");
    // The second argument is also an output, so it must be a variable: no ceiling exists for "0",
    // and the load writes "1" into it.
    EXPECT_TRUE(r.LoadNewRates("O", member, "06/01/2010"));
    EXPECT_EQ(member, "1");
    EXPECT_EQ(r.RoomandBoardRates(), 400.00_php);
    EXPECT_EQ(r.DrugRates(), 3000.00_php);
    EXPECT_EQ(r.OtherRates(), 1800.50_php);
    EXPECT_EQ(r.ORRatesCount(), 8); // type 1 at two dates, four bands each
    EXPECT_EQ(r.ORRates(0), 0.00_php);
    EXPECT_EQ(r.ORRates(1), 1500.00_php);
    EXPECT_EQ(r.ORRates(4), 6000.00_php);
    // Bands are numbered from 1. The count covers both dates, but only four bands belong to the
    // loaded one, so 5 already gives zero, as 0 and 9 do.
    EXPECT_EQ(r.ORRates(5), 0.00_php);
    EXPECT_EQ(r.ORRates(9), 0.00_php);
}

TEST_P(RatesTest, AFailedLoadKeepsTheCeilingsButReplacesTheBands)
{
    clsNewRates r;
    QString member = QStringLiteral("2");
    ASSERT_TRUE(r.LoadNewRates("I", member, "01/01/2009"));
    EXPECT_EQ(member, "2");
    EXPECT_EQ(r.RoomandBoardRates(), 500.00_php);
    // The count follows the member type, although the rates do not: type 2 has four rows, type 1
    // has eight.
    EXPECT_EQ(r.ORRatesCount(), 4);
    EXPECT_EQ(r.ORRates(2), 2000.00_php) << "the bands are always type 1's";

    // No ceiling is dated as early as 2003, so the load fails; band 2 drops from 2000 to zero
    // while 500 and 4000 stay.
    EXPECT_FALSE(r.LoadNewRates("I", member, "03/03/2003"));
    EXPECT_EQ(r.RoomandBoardRates(), 500.00_php);
    EXPECT_EQ(r.DrugRates(), 4000.00_php);
    EXPECT_EQ(r.ORRates(2), 0.00_php);

    // A member type without OR rows keeps the count of the previous load.
    QString none = QStringLiteral("7");
    conn().execute("INSERT INTO Medicare..tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES ('7', 'C', ?, 1, 2, 3)",
                   {QDateTime(QDate(2009, 1, 1), QTime(0, 0))});
    EXPECT_TRUE(r.LoadNewRates("C", none, "01/01/2009"));
    EXPECT_EQ(r.ORRatesCount(), 4);
}

TEST_P(RatesTest, BlanksAroundTheDateMatchTheCeilingsButNotTheBands)
{
    clsNewRates r;
    QString member = QStringLiteral("1");
    EXPECT_TRUE(r.LoadNewRates("O", member, " 01/01/2009 "));
    EXPECT_EQ(r.RoomandBoardRates(), 300.00_php);
    // Without the blanks this would be 1000, the first band of 2009.
    EXPECT_EQ(r.ORRates(1), 0.00_php);
    EXPECT_FALSE(r.LoadNewRates("O", member, ""));
}

TEST_P(RatesTest, LateSubmissionFlagsGoThroughTheProceduresTrimmed)
{
    LateSubmission late;
    EXPECT_FALSE(late.isLate("1001"));
    EXPECT_FALSE(late.ComputationInBilling("1001"));
    late.UpdateLateSubmission("  1001 ", true);
    EXPECT_TRUE(late.isLate(" 1001"));
    EXPECT_EQ(conn().scalar("SELECT LateSubmission FROM Medicare..tbMedLateSubmission WHERE IDNum = '1001'").toInt(), 1);
    late.UpdateLateSubmission("1001", false);
    EXPECT_FALSE(late.isLate("1001"));
    // Any value other than 1 is not late.
    conn().execute("UPDATE Medicare..tbMedLateSubmission SET LateSubmission = 2, ComputedInBilling = 1 WHERE IDNum = '1001'");
    EXPECT_FALSE(late.isLate("1001"));
    // The two flags are read independently from one row: the late flag is 2 and reads false, the
    // billing flag is 1 and reads true.
    EXPECT_TRUE(late.ComputationInBilling("1001 "));
}

INSTANTIATE_DB_TEST(RatesTest);

} // namespace
