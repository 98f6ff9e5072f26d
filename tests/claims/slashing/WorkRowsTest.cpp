// The slashing work-row service over its procedures, on both backends: activation, the base and
// department toggles, the dump charges, the late-charges save and the clean-up deletes.
#include "claims/computation/slashing/WorkRows.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "support/TestDatabase.h"

#include <stdexcept>

using namespace claims::slashing;
using shared::Money;
using testing_support::DbTest;

namespace {

// The claim every charge of this fixture is billed to. The queries below that leave out IDNum
// still count only its rows, because the fixture inserts charges for no other claim.
const QString kClaim = QStringLiteral("2400100");

// Amounts are given in whole centavos so that no rounding enters the expected values: 300000 is
// 3,000.00 and 10000 is 100.00.
QVariant php(qint64 centavos) { return Money::fromCentavos(centavos).toVariant(); }

// Each test starts from one claim with four charges: room 3,000.00 (R0), two charges of drug INV1
// at 100.00 (R1) and 250.00 (R2), and a laboratory test at 800.00 (R3). They add up to 4,150.00,
// and the expected totals below are this sum less whatever a test has slashed.
class WorkRowsTest : public DbTest {
protected:
    // The base set-up comes first because everything after it writes through conn().
    void SetUp() override
    {
        DbTest::SetUp();
        // The category given to a revenue code is what later appears as an item's position, so PH
        // charges come out as "2". OR is mapped but never billed, which leaves category 4 empty
        // for the zero-sum check in the department test.
        for (const auto &[rev, cat] : {std::pair{"RB", "1"}, std::pair{"PH", "2"}, std::pair{"LB", "3"}, std::pair{"OR", "4"}})
            conn().execute(QStringLiteral("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES (?, ?, ?)"),
                           {QString::fromLatin1(rev), QString::fromLatin1(rev), QString::fromLatin1(cat)});
        // The doubled quote is SQL escaping for one apostrophe. The description is there to show
        // that the item list keeps the apostrophe while the stored work rows and dump charges drop
        // it.
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoReferenceItem (Section, ItemID, Description) VALUES ('INV', 'INV1', 'MOTHER''S MILK FORMULA')"));
        // Two charges of one drug under two reference numbers, a laboratory test, the room.
        bill("RB-WARD", "RB", 300000, 3, "R0", "RB");
        // R1 and R2 agree in item, revenue code and location, so only the reference number tells
        // them apart. A toggle or save keyed on the item code alone would change both and fail the
        // tests below.
        bill("INV1", "PH", 10000, 4, "R1", "20");
        bill("INV1", "PH", 25000, 5, "R2", "20");
        bill("LB1", "LB", 80000, 1, "R3", "LB");
    }

    // The amount is the total of the charge, not a unit price: R2 is 250.00 for a quantity of 5.
    // Without a date TransDate is stored as null; only the late-charge check passes one.
    void bill(const char *item, const char *rev, qint64 amount, double qty, const char *ref, const char *location, const QVariant &when = {})
    {
        conn().execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity, RefNum, LocationID, TransDate) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {kClaim, QString::fromLatin1(item), QString::fromLatin1(rev), php(amount), qty, QString::fromLatin1(ref),
                        QString::fromLatin1(location), when});
    }

    // The stored flag of one user's row of an item ("" when there is none).
    QString flag(const QString &user, const QString &refNum)
    {
        // The lookup goes by reference number rather than item code, since INV1 occurs twice. An
        // empty result therefore means the user has no row, which a test can tell from "0", a row
        // that is not slashed.
        const db::Recordset rs = conn().open(QStringLiteral("SELECT isCompensable FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? "
                                                            "AND RefNum = ?"),
                                             {kClaim, user, refNum});
        return rs.isEmpty() ? QString() : QString::number(rs.toInt(QStringLiteral("isCompensable")));
    }

    int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

    // Reads the list again on each call, so it shows the flag as stored after a toggle and not an
    // earlier copy. A missing reference number records a failure and returns an empty item,
    // because a fatal assertion cannot be used in a function that returns a value.
    Item itemOf(const QString &user, const QString &refNum)
    {
        for (const Item &it : Item::fromRecordset(WorkRows(conn()).items(kClaim, user)))
            if (it.refNum == refNum)
                return it;
        ADD_FAILURE() << "no item " << refNum.toStdString();
        return {};
    }

    QString tempActual(const QString &category, const QString &user)
    {
        const db::Recordset rs = conn().call(QStringLiteral("Medicare..Medic_GetTempActualMedAmounts"), {category, kClaim, user});
        return rs.isEmpty() ? QStringLiteral("<none>") : rs.money(QStringLiteral("Total")).format(u"###,##0.00");
    }
};

TEST_P(WorkRowsTest, ItemListLaysOutTheGridColumnsAndKeepsChargesOfOneCodeApart)
{
    // Nothing has been activated yet, so these rows come from the billed charges and carry flag
    // "0". The order is room, R1, R2, laboratory, and other tests rely on it when they pick items
    // by index.
    const db::Recordset rs = WorkRows(conn()).items(kClaim, QStringLiteral("U1"));
    ASSERT_EQ(rs.RecordCount(), 4);
    ASSERT_EQ(rs.fieldCount(), 13);
    const QVector<Item> items = Item::fromRecordset(rs);
    EXPECT_EQ(items[1].code, "INV1");
    EXPECT_EQ(items[1].description, "MOTHER'S MILK FORMULA");
    EXPECT_EQ(items[1].amount, Money::fromCentavos(10000));
    EXPECT_EQ(items[1].position, "2");
    EXPECT_EQ(items[1].flag, "0");
    EXPECT_TRUE(items[1].pharmacy());
    EXPECT_EQ(items[2].refNum, "R2");
    EXPECT_EQ(items[3].position, "3");
    EXPECT_EQ(items[0].position, "1");
}

// Activation writes the clerk's rows; a toggle flags only the clerk's row of that charge and
// rebuilds the compensable rows; activating again keeps the flag; the slashed total follows.
TEST_P(WorkRowsTest, ToggleTouchesOnlyTheClerksRowAndASecondActivationKeepsFlags)
{
    // Both clerks activate the same four charges, giving 4 + 4 = 8 work rows. The second clerk's
    // list still has four items although the first clerk's rows already exist. The blanks around
    // the case type and medicine type are there to show that they are trimmed before storing.
    WorkRows w(conn());
    for (const QString &user : {QStringLiteral("U1"), QStringLiteral("U2")})
        w.insertItems(kClaim, user, Item::fromRecordset(w.items(kClaim, user)), QStringLiteral(" O "), QStringLiteral(" 2"), false);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ?"), {kClaim}), 8);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE Description = 'MOTHERS MILK FORMULA' AND CaseType = 'O' "
                                   "AND MedType = '2'")),
              4);

    // True slashes the charge. The compensable rows then number 4 and not 8, because they are
    // rebuilt from one clerk's rows, with R2 as the single slashed one.
    w.setFlag(kClaim, QStringLiteral("U1"), itemOf(QStringLiteral("U1"), QStringLiteral("R2")), true);
    EXPECT_EQ(flag(QStringLiteral("U1"), QStringLiteral("R2")), "1");
    EXPECT_EQ(flag(QStringLiteral("U1"), QStringLiteral("R1")), "0");
    EXPECT_EQ(flag(QStringLiteral("U2"), QStringLiteral("R2")), "0");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_Compensable WHERE IDNum = ?"), {kClaim}), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_Compensable WHERE IDNum = ? AND isCompensable = 1 AND RefNum = 'R2'"), {kClaim}),
              1);
    EXPECT_EQ(itemOf(QStringLiteral("U1"), QStringLiteral("R2")).flag, "1");
    EXPECT_EQ(itemOf(QStringLiteral("U2"), QStringLiteral("R2")).flag, "0");

    // The list is read after the toggle, so R2 goes back in with its flag "1". The total stays at
    // 8 because activating again does not add a second set of rows.
    w.insertItems(kClaim, QStringLiteral("U1"), Item::fromRecordset(w.items(kClaim, QStringLiteral("U1"))), {}, {}, false);
    EXPECT_EQ(flag(QStringLiteral("U1"), QStringLiteral("R2")), "1");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ?"), {kClaim}), 8);

    // The actual amounts after slashing, from the clerk's own rows.
    EXPECT_EQ(tempActual(QStringLiteral("2"), QStringLiteral("U1")), "100.00");
    // U2 slashed nothing, so the drugs stay at 100.00 + 250.00 = 350.00, while U1 is left with
    // 100.00 once R2 is out. Category "5" covers the whole claim: for U1 that is 3,000.00 + 100.00
    // + 800.00 = 3,900.00.
    EXPECT_EQ(tempActual(QStringLiteral("2"), QStringLiteral("U2")), "350.00");
    EXPECT_EQ(tempActual(QStringLiteral("1"), QStringLiteral("U1")), "3,000.00");
    EXPECT_EQ(tempActual(QStringLiteral("5"), QStringLiteral("U1")), "3,900.00");
    // A user without rows sees the claim's items once each.
    EXPECT_EQ(tempActual(QStringLiteral("3"), QStringLiteral("U9")), "800.00");

    // Search by category for the clerk.
    EXPECT_EQ(w.search(kClaim, QStringLiteral("U1"), QStringLiteral("2")).RecordCount(), 2);
    // Unlike the totals, a search still lists slashed charges: U1 finds both drugs under "2" and
    // all four items under "5".
    EXPECT_EQ(w.search(kClaim, QStringLiteral("U1"), QStringLiteral("5")).RecordCount(), 4);
    EXPECT_EQ(w.searchByIndex(kClaim, QStringLiteral("U1"), 3).RecordCount(), 1);
    EXPECT_EQ(w.savedRows(kClaim, QStringLiteral("U1")).RecordCount(), 4);
    EXPECT_EQ(w.savedRowsOfEveryUser(kClaim).RecordCount(), 8);
}

// Activation is all or nothing. The progress callback throws partway through the four items; the
// exception must reach the caller, and the rows already written must be gone, or the clerk would
// later be taken to have a complete set.
TEST_P(WorkRowsTest, AFailureDuringActivationLeavesNoWorkRow)
{
    WorkRows w(conn());
    const QVector<Item> items = Item::fromRecordset(w.items(kClaim, QStringLiteral("U1")));
    EXPECT_THROW(w.insertItems(kClaim, QStringLiteral("U1"), items, {}, {}, false,
                               [](int row) {
                                   if (row == 3)
                                       throw std::runtime_error("interrupted");
                               }),
                 std::runtime_error);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable")), 0);
    EXPECT_FALSE(w.hasWorkRows(kClaim, QStringLiteral("U1")));
}

// The department toggle flags every user's row of the charge with its allowed values and
// rebuilds the dump charges, whose slashed insurer amount the computation window sums.
TEST_P(WorkRowsTest, DepartmentToggleSetsAllowedValuesAndRebuildsDumpCharges)
{
    WorkRows w(conn());
    // Billing activates; the pharmacist's drug row carries the pharmacist's user.
    w.insertItems(kClaim, QStringLiteral("PHARM"), Item::fromRecordset(w.departmentItems(kClaim, Department::Pharmacy, true)), {}, {}, true);
    // Billing's list is read after the pharmacist's activation, so its drug items already name
    // PHARM as their user. That is why activating as BILL adds rows only for the room and the
    // laboratory test, making 2 + 4 = 6 rows.
    QVector<Item> billing = Item::fromRecordset(w.departmentItems(kClaim, Department::Billing, false));
    ASSERT_EQ(billing.size(), 4);
    EXPECT_EQ(billing[1].user, "PHARM");
    w.insertItems(kClaim, QStringLiteral("BILL"), billing, {}, {}, true);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE UserID = 'BILL'")), 2); // room and lab
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE UserID = 'PHARM'")), 4);

    w.rebuildDepartment(kClaim);
    // Nothing is slashed yet, so the drugs sum to 100.00 + 250.00 = 350.00. The drugs are counted
    // once although two departments activated.
    EXPECT_EQ(w.phicAmountOfCategory(kClaim, QStringLiteral("2")), Money::fromCentavos(35000));
    EXPECT_TRUE(w.hasDumpCharges(kClaim, QStringLiteral("PHARM")));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Description FROM Medicare..Medic_DumpCharges WHERE Code = 'INV1' AND Counter > 0 LIMIT 1")).toString(),
              "MOTHERS MILK FORMULA");

    Item drug = billing[2]; // R2, 250.00 for 5
    // The call takes no user: the item comes from Billing's list, yet the row it changes belongs
    // to PHARM. It also rebuilds the dump charges itself, so the category sum falls from 350.00 to
    // 100.00 without another rebuildDepartment.
    w.setDepartmentFlag(kClaim, drug, true);
    EXPECT_EQ(flag(QStringLiteral("PHARM"), QStringLiteral("R2")), "1");
    EXPECT_EQ(w.phicAmountOfCategory(kClaim, QStringLiteral("2")), Money::fromCentavos(10000));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT AmountAllowed FROM Medicare..Medic_DumpCompensable WHERE RefNum = 'R2'")).toDouble(), 0.0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_Compensable WHERE isCompensable = 1")), 1);

    // The same item is passed again with its old flag; the boolean alone decides. Undoing the
    // slash restores the allowed quantity of 5 and brings the sum back to 350.00.
    w.setDepartmentFlag(kClaim, drug, false);
    EXPECT_EQ(flag(QStringLiteral("PHARM"), QStringLiteral("R2")), "0");
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT QtyAllowed FROM Medicare..Medic_DumpCompensable WHERE RefNum = 'R2'")).toDouble(), 5.0);
    EXPECT_EQ(w.phicAmountOfCategory(kClaim, QStringLiteral("2")), Money::fromCentavos(35000));
    // A category without charges gives a zero amount.
    EXPECT_EQ(w.phicAmountOfCategory(kClaim, QStringLiteral("4")), Money());

    // Refresh deletes by department.
    w.deleteDepartmentRows(kClaim, Department::Billing);
    // The deletion goes by department and not by user. BILL owns only two of the six rows, so
    // leaving two means that rows stored under PHARM went as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable")), 2);
    w.deleteDepartmentRows(kClaim, Department::Pharmacy);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable")), 0);
}

// Late-charges Save keys each row by its reference number: two charges of one code and revenue
// keep their own flags and allowed values.
TEST_P(WorkRowsTest, LateChargesSaveKeepsTwoChargesOfOneCodeApart)
{
    WorkRows w(conn());
    w.insertItems(kClaim, QStringLiteral("U1"), Item::fromRecordset(w.items(kClaim, QStringLiteral("U1"))), {}, {}, false);
    // The rows must exist before the save, and the edited list is the clerk's own, read back after
    // activation. The flags set here stay in memory until saveLateCharges writes them.
    QVector<Item> items = Item::fromRecordset(w.items(kClaim, QStringLiteral("U1")));
    items[1].flag = QStringLiteral("1"); // R1 slashed
    items[2].flag = QStringLiteral("0"); // R2 kept
    w.saveLateCharges(kClaim, QStringLiteral("U1"), items);
    EXPECT_EQ(flag(QStringLiteral("U1"), QStringLiteral("R1")), "1");
    EXPECT_EQ(flag(QStringLiteral("U1"), QStringLiteral("R2")), "0");
    // A slashed charge is allowed nothing and a kept one its full amount: 0.00 for R1 and 250.00
    // for R2. No user is named in the query because only U1 has rows at this point.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT AmountAllowed FROM Medicare..Medic_DumpCompensable WHERE RefNum = 'R1'")).toDouble(), 0.0);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT AmountAllowed FROM Medicare..Medic_DumpCompensable WHERE RefNum = 'R2'")).toDouble(), 250.0);

    // A charge made after the slashing is a late charge until the clerk's rows hold it.
    const std::optional<QString> cutOff = w.slashedDate(kClaim, QStringLiteral("U1"));
    // The date is dereferenced below, so its absence must stop the test here. A user without work
    // rows has no slashing date at all, as U2 shows.
    ASSERT_TRUE(cutOff.has_value());
    EXPECT_FALSE(w.slashedDate(kClaim, QStringLiteral("U2")).has_value());
    // The date lies far ahead so that the charge falls after the cut-off whatever the clock says
    // when the test runs.
    bill("LB2", "LB", 5000, 1, "R9", "LB", QStringLiteral("2999-01-01 08:00:00"));
    const db::Recordset late = w.lateCharges(kClaim, QStringLiteral("U1"), *cutOff);
    ASSERT_EQ(late.RecordCount(), 1);
    EXPECT_EQ(Item::fromRow(late, 0).refNum, "R9");

    // Recompute drops the clerk's rows only.
    w.insertItems(kClaim, QStringLiteral("U2"), items, {}, {}, false);
    w.deleteUserRows(kClaim, QStringLiteral("U1"));
    EXPECT_FALSE(w.hasWorkRows(kClaim, QStringLiteral("U1")));
    EXPECT_TRUE(w.hasWorkRows(kClaim, QStringLiteral("U2")));
}

TEST_P(WorkRowsTest, LoadCleanUpDeletesTheSignedInUsersRowsOnly)
{
    WorkRows w(conn());
    for (const QString &user : {QStringLiteral("U1"), QStringLiteral("U2")})
        w.insertItems(kClaim, user, Item::fromRecordset(w.items(kClaim, user)), {}, {}, false);
    // Fills the compensable rows first, so that the counts below can show whether a clean-up keeps
    // or clears them.
    w.rebuildCompensable(kClaim, QStringLiteral("U1"));
    // The last argument decides how far the clean-up goes. With "3" the user's work rows go and
    // the four compensable rows stay; with "1" the compensable rows are cleared too.
    w.cleanUpOnLoad(kClaim, QStringLiteral("U1"), QStringLiteral("3"));
    EXPECT_FALSE(w.hasWorkRows(kClaim, QStringLiteral("U1")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_Compensable")), 4);
    w.cleanUpOnLoad(kClaim, QStringLiteral("U2"), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_Compensable")), 0);

    // Saved computation and the pharmacy's case type.
    EXPECT_FALSE(w.savedComputationUser(kClaim).has_value());
    conn().execute(QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, UserID) VALUES (?, 'U7')"), {kClaim});
    // The empty fallback makes a missing user fail the comparison instead of throwing.
    EXPECT_EQ(w.savedComputationUser(kClaim).value_or(QString()), "U7");
    EXPECT_EQ(w.caseType(kClaim), "");
    w.storeCaseType(kClaim, QStringLiteral("O"));
    // Storing a second time replaces the value that is read back, "O" giving way to "C", and the
    // blanks are trimmed. Before the first store the case type reads as empty.
    w.storeCaseType(kClaim, QStringLiteral(" C "));
    EXPECT_EQ(w.caseType(kClaim), "C");
}

// The tests above are parameterised, so their bodies run only for the backends this instantiation
// supplies.
INSTANTIATE_DB_TEST(WorkRowsTest);

} // namespace
