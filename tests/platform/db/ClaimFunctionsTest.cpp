// A claim's hospital part and charges read through the claim functions, on both backends: written
// inline into a list's statement (a claim column), called on a bound claim number (the function
// itself, its statement kept between calls on SQLite), each claim alike and equal to the sums of
// the base tables.
#include "platform/db/ClaimFunctions.h"
#include "platform/db/Connection.h"
#include "support/TestDatabase.h"

using shared::Money;
using namespace shared::money_literals;
using testing_support::DbTest;

namespace {

class ClaimFunctionsTest : public DbTest {};

TEST_P(ClaimFunctionsTest, InlineAndCalledTheyReadEveryClaimAsTheBaseTables)
{
    db::Connection &c = conn();
    for (const char *id : {"1001", "1002", "3003D", "4004"})
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum) VALUES (?)", {id});
    c.execute("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR) "
              "VALUES ('1001', 1000.25, 2000, 300, 0, 1500.25, 2500, 400, 0), ('1002', 0, 0, 0, 4000, 0, 0, 0, 5000)");
    c.execute("INSERT INTO Medicare..tbMedClaim (IDNum, MedRoomBoard, MedDrugs, MedOthers, MedOR, MedOutside, ActualRoomBoard, ActualDrugs, ActualOthers, "
              "ActualOR, ActualOutside) VALUES ('3003D', 500, 600, 700, 0, 250, 900, 800, 700, 0, 300)");
    const struct {
        const char *id;
        Money part, charges;
    } cases[] = {{"1001", 3300.25_php, 4400.25_php}, {"1002", 4000_php, 5000_php}, {"3003D", 2050_php, 2700_php}, {"4004", 0_php, 0_php}};
    // a list's statement: each claim's amounts inline, the sums of every claim
    const db::Recordset list = c.open("SELECT p.IDNum, HospitalPart(p.IDNum) AS Part, actualcharges ( TRIM(p.IDNum) ) AS Charges FROM Medicare..tbMedPatient p "
                                      "ORDER BY p.IDNum");
    ASSERT_EQ(list.RecordCount(), 4);
    for (int r = 0; r < list.RecordCount(); ++r) {
        SCOPED_TRACE(cases[r].id);
        EXPECT_EQ(list.valueAt(r, 0).toString(), QLatin1String(cases[r].id));
        EXPECT_EQ(Money::fromVariant(list.valueAt(r, 1)), cases[r].part);
        EXPECT_EQ(Money::fromVariant(list.valueAt(r, 2)), cases[r].charges);
    }
    EXPECT_EQ(Money::fromVariant(c.scalar("SELECT SUM(HospitalPart(p.IDNum)) FROM Medicare..tbMedPatient p")), 9350.25_php);
    // the function itself on a bound number, twice over each claim: the statement it keeps answers
    // each call afresh
    for (int round = 0; round < 2; ++round)
        for (const auto &k : cases) {
            SCOPED_TRACE(k.id);
            EXPECT_EQ(Money::fromVariant(c.scalar("SELECT HospitalPart(?)", {k.id})), k.part);
            EXPECT_EQ(Money::fromVariant(c.scalar("SELECT ActualCharges(?) + HospitalPart(?)", {k.id, k.id})), k.charges + k.part);
        }
}

TEST(ClaimFunctionsText, OnlyCallsOnAClaimColumnOrExpressionAreWrittenInline)
{
    const QString part = QLatin1Char('(') + db::claimFunctions().first().select(QStringLiteral("p.IDNum")) + QLatin1Char(')');
    EXPECT_EQ(db::inlineClaimFunctions("SELECT HospitalPart(p.IDNum) FROM t p"), "SELECT " + part + " FROM t p");
    // a bound number, a quoted name, a column or another function of that name stay as written
    for (const char *kept : {"SELECT HospitalPart(?)", "SELECT 'HospitalPart(p.IDNum)'", "SELECT p.HospitalPart FROM t p", "SELECT x.HospitalPart(p.IDNum)",
                             "SELECT MyHospitalPart(p.IDNum)", "SELECT HospitalPart (  )"})
        EXPECT_EQ(db::inlineClaimFunctions(QLatin1String(kept)), QLatin1String(kept));
    // a call inside another's argument
    const QString nested = db::inlineClaimFunctions("SELECT COALESCE(HospitalPart(TRIM(p.IDNum)), 0)");
    EXPECT_FALSE(nested.contains("HospitalPart(", Qt::CaseInsensitive));
    EXPECT_TRUE(nested.contains("TRIM(p.IDNum)"));
}

INSTANTIATE_DB_TEST(ClaimFunctionsTest);

} // namespace
