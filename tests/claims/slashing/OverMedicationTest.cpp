// The allowance dialogs' logic: the rows each profile loads, the allowed-amount rule, the entry
// moves, the HMO toggle and the writes of changed rows in one transaction; the dialog's header.
#include "claims/computation/slashing/OverMedication.h"
#include "claims/computation/slashing/frmOverMedication.h"
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "shared/HospitalSettings.h"

#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/EntryGrid.h"
#include "server/Database.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QPushButton>

using namespace claims::slashing;
using testing_support::DbTest;
using Col = OverMedication::Column;

namespace {

// Runs the OverMedication model against a test database, then the dialogs built on it. Each model
// test starts from the same five work rows, gets a loaded model from user() or department(), and
// edits its grid directly or through enterText. After a direct write to an allowed quantity the
// tests call the amount rule themselves, and edits reach the table only through Update, whose
// effect is read back with SQL. The dialog fixture uses sample admissions instead, and points the
// suite's libraries at the test connection before it creates a form.
const QString kClaim = QStringLiteral("2400200");

// Work rows of claim 2400200: user U1 has drugs INV1 twice (two charges, RefNum R1 and R2, the
// pharmacy's), laboratory LB1 and a room row; user U2 has its own row of INV1/R1.
class OverMedicationTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Quantities and amounts are chosen so that unit prices come out even: INV1/R1 is 100 / 4
        // = 25.00 each and INV1/R2 is 60 / 2 = 30.00 each. Expected amounts in the tests below
        // depend on these numbers.
        row("U1", "INV1", "PH", "R1", "2", 4, "100", "20");
        row("U1", "INV1", "PH", "R2", "2", 2, "60", "20");
        row("U1", "LB1", "LB", "R3", "3", 1, "800", "LB");
        row("U1", "RB", "RB", "R4", "1", 3, "3000", "RB");
        row("U2", "INV1", "PH", "R1", "2", 4, "100", "20");
    }
    void row(const char *user, const char *code, const char *revenue, const char *ref, const char *position, double qty, const char *amount,
             const char *location)
    {
        // Quantity and amount are each bound twice, as billed and as allowed, so every row starts
        // fully allowed and a fresh model has no difference to write. isHMO is not given, and
        // stored() prints it as 0.
        conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, Description, Quantity, Amount, Position, "
                       "QtyAllowed, AmountAllowed, LocationID, MedType) VALUES (?, ?, ?, ?, ?, 'ITEM', ?, ?, ?, ?, ?, ?, 'G')",
                       {kClaim, QString::fromLatin1(user), QString::fromLatin1(code), QString::fromLatin1(revenue), QString::fromLatin1(ref), qty,
                        QString::fromLatin1(amount), QString::fromLatin1(position), qty, QString::fromLatin1(amount), QString::fromLatin1(location)});
    }
    // IdNum and UserID must be set before load(), which selects the rows by them. Every call
    // builds a new model, so edits left in an earlier one are not seen.
    std::unique_ptr<OverMedication> user(const QString &id = QStringLiteral("U1"))
    {
        auto m = std::make_unique<OverMedication>(conn(), AllowanceProfile::User);
        m->IdNum = kClaim;
        m->UserID = id;
        m->load();
        return m;
    }
    std::unique_ptr<OverMedication> department(const QString &d)
    {
        auto m = std::make_unique<OverMedication>(conn(), AllowanceProfile::Department);
        m->IdNum = kClaim;
        m->Department = d;
        m->load();
        return m;
    }
    // Searches by item and reference together because INV1 occurs under both R1 and R2. Rows count
    // from 1, row 0 being the header, and the reference column is asked of the model rather than
    // fixed. Returns -1 when no row matches.
    static int find(const OverMedication &m, const char *code, const char *ref)
    {
        for (int r = 1; r <= m.itemCount(); ++r)
            if (m.grid().TextMatrix(r, Col::ColItem) == QLatin1String(code) && m.grid().TextMatrix(r, m.refNumColumn()) == QLatin1String(ref))
                return r;
        return -1;
    }
    // "user code ref qty amount hmo" of every work row.
    QStringList stored()
    {
        // The ORDER BY fixes the line order, so tests can compare the whole list and also notice a
        // change to a row that should have been left alone. Amounts go through Money to give two
        // decimals on either backend.
        const db::Recordset rs = conn().open("SELECT UserID, Code, RefNum, QtyAllowed, AmountAllowed, isHMO FROM Medicare..Medic_DumpCompensable "
                                             "ORDER BY UserID, Code, RefNum");
        QStringList out;
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(rs.valueAt(r, 0).toString(), rs.valueAt(r, 1).toString(), rs.valueAt(r, 2).toString(),
                            QString::number(rs.valueAt(r, 3).toDouble()), shared::Money::fromVariant(rs.valueAt(r, 4)).text(),
                            QString::number(db::valueBool(rs.valueAt(r, 5))));
        return out;
    }
};

TEST_P(OverMedicationTest, ProfilesLoadTheirRows)
{
    // U1 owns four of the five work rows; the fifth is U2's copy of INV1/R1 and must not appear.
    auto all = user();
    EXPECT_EQ(all->itemCount(), 4);
    const int r = find(*all, "INV1", "R2");
    ASSERT_GT(r, 0);
    const QStringList cells{all->grid().TextMatrix(r, 0), all->grid().TextMatrix(r, 1), all->grid().TextMatrix(r, 4), all->grid().TextMatrix(r, 5),
                            all->grid().TextMatrix(r, 6), all->grid().TextMatrix(r, 7), all->grid().TextMatrix(r, 8), all->grid().TextMatrix(r, 9)};
    EXPECT_EQ(cells, (QStringList{QString::number(r), "PH", "2", "60", "G", "2", "60", "20"}));
    // Drugs only; then a category without rows empties the grid.
    all->selectCategory(2);
    EXPECT_EQ(all->itemCount(), 2);
    all->selectCategory(4);
    EXPECT_EQ(all->itemCount(), 0);
    // An Update over an empty grid has nothing to write and still counts as a success.
    EXPECT_TRUE(all->Update(false));
    EXPECT_EQ(user(QStringLiteral("U2"))->itemCount(), 1);

    // The department dialog: one row per item of the claim, whoever's; the pharmacy sees only
    // location 20, billing everything else.
    auto pharma = department(QStringLiteral("PHARMA"));
    // The table holds five rows but the grid four: INV1/R1 of U1 and of U2 fold into one line.
    // Hidden rows still count in itemCount(), so row numbers are the same whether or not a row is
    // visible.
    EXPECT_EQ(pharma->itemCount(), 4);
    QStringList hidden;
    for (int row = 1; row <= pharma->itemCount(); ++row)
        if (pharma->isRowHidden(row))
            hidden << pharma->grid().TextMatrix(row, Col::ColItem);
    // The list is in grid order, so this also pins the room row ahead of the laboratory row.
    EXPECT_EQ(hidden, (QStringList{"RB", "LB1"}));
    auto billing = department(QStringLiteral("BILLING"));
    EXPECT_TRUE(billing->isRowHidden(find(*billing, "INV1", "R1")));
    EXPECT_FALSE(billing->isRowHidden(find(*billing, "LB1", "R3")));
    EXPECT_EQ(billing->grid().TextMatrix(find(*billing, "LB1", "R3"), Col::ColHMO), "N");
}

TEST_P(OverMedicationTest, AllowedAmountFollowsAPartialQuantity)
{
    // Billed 4 for 100.00 (row INV1/R1); the allowed quantity typed, then the allowed amount.
    struct Case {
        // The two typed texts, then the two cells expected after the rule has run. With 25.00 a
        // unit, 3 of 4 gives 75.00 whatever amount was typed, while a quantity outside 1 to 3
        // becomes 4 and leaves the amount alone apart from its two decimals.
        const char *qty, *amount, *wantQty, *wantAmount;
    } cases[] = {
        {"2", "100", "2", "50.00"},   // 2 of 4
        {"3", "10", "3", "75.00"},    // a typed amount on a partial quantity is replaced
        {"0", "40", "4", "40.00"},    // 0: back to the billed quantity, the amount as typed
        {"-1", "40.5", "4", "40.50"}, // negative
        {"4", "70", "4", "70.00"},    // equal
        {"9", "70", "4", "70.00"},    // above
        {"1x", "", "1", "25.00"},     // a leading number
    };
    for (const Case &c : cases) {
        // A new model for each case, since the rule overwrites both cells. Nothing is saved here,
        // so each load finds 4 for 100.00 again.
        auto m = user();
        const int r = find(*m, "INV1", "R1");
        // The amount goes in before the quantity rule runs, so that the case can show whether the
        // rule keeps it or replaces it.
        m->grid().setTextMatrix(r, Col::ColAmountAllowed, QString::fromLatin1(c.amount));
        m->grid().setTextMatrix(r, Col::ColQtyAllowed, QString::fromLatin1(c.qty));
        m->allowedCellWritten(r, Col::ColQtyAllowed);
        EXPECT_EQ(m->grid().TextMatrix(r, Col::ColQtyAllowed), c.wantQty) << c.qty;
        EXPECT_EQ(m->grid().TextMatrix(r, Col::ColAmountAllowed), c.wantAmount) << c.qty;
    }
    // A billed quantity of 0 never divides.
    auto m = user();
    const int r = find(*m, "LB1", "R3");
    // With 0 billed, the typed 1 lies above the billed quantity, so the quantity falls back to 0
    // and the amount stays 800.00. The proportional formula, which would divide by the billed
    // quantity, is not reached.
    m->grid().setTextMatrix(r, Col::ColQuantity, "0");
    m->grid().setTextMatrix(r, Col::ColQtyAllowed, "1");
    m->ComputeAllowedAmount(r);
    EXPECT_EQ(m->grid().TextMatrix(r, Col::ColQtyAllowed), "0");
    EXPECT_EQ(m->grid().TextMatrix(r, Col::ColAmountAllowed), "800.00");
}

TEST_P(OverMedicationTest, EnterMovesBetweenTheTwoAllowedColumns)
{
    auto m = user();
    ui::GridModel &g = m->grid();
    g.setRow(1);
    g.setCol(Col::ColQtyAllowed);
    // Enter goes from quantity to amount within the row, then from amount to the quantity of the
    // next row.
    m->enterText("1");
    EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(1, int(Col::ColAmountAllowed)));
    m->enterText("5");
    EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(2, int(Col::ColQtyAllowed)));
    // On the last row Enter on the amount stays in the row.
    g.setRow(m->itemCount());
    g.setCol(Col::ColAmountAllowed);
    m->enterText("1");
    // With no row below, Enter on the amount returns to the quantity of the same row.
    EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(m->itemCount(), int(Col::ColQtyAllowed)));

    // The department dialog does not move onto a hidden row.
    auto pharma = department(QStringLiteral("PHARMA"));
    int before = -1;
    // Looks for a visible row directly above a hidden one, keeping the last such row. The loop
    // stops one short of itemCount() because it looks at row + 1.
    for (int row = 1; row < pharma->itemCount(); ++row)
        if (!pharma->isRowHidden(row) && pharma->isRowHidden(row + 1))
            before = row;
    ASSERT_GT(before, 0);
    pharma->grid().setRow(before);
    pharma->grid().setCol(Col::ColAmountAllowed);
    pharma->enterText("10");
    // Here the cursor stays on the amount. That differs from the last row of the grid, where it
    // goes back to the quantity.
    EXPECT_EQ(std::pair(pharma->grid().Row(), pharma->grid().Col()), std::pair(before, int(Col::ColAmountAllowed)));
}

TEST_P(OverMedicationTest, DepartmentUpdateWritesEveryChangedRowByItsReference)
{
    auto m = department(QStringLiteral("PHARMA"));
    QStringList asked;
    // The remark is added before the size is tested, so the first call sees 1 and refuses, and the
    // second sees 2 and accepts.
    m->validateUser = [&](const QString &remarks) {
        asked << remarks;
        return asked.size() > 1; // refused once, then accepted
    };
    const int r1 = find(*m, "INV1", "R1");
    const int r2 = find(*m, "INV1", "R2");
    // R1: a partial quantity; R2: full quantity but another amount and the HMO flag, which the
    // original left unwritten.
    m->grid().setTextMatrix(r1, Col::ColQtyAllowed, "1");
    m->allowedCellWritten(r1, Col::ColQtyAllowed);
    m->grid().setTextMatrix(r2, Col::ColAmountAllowed, "55");
    m->toggleHMO(r2);
    // A refused access code makes Update return false with the table untouched. The edits stay in
    // the grid, which is why the second Update can write them without any retyping.
    EXPECT_FALSE(m->Update());
    const QStringList before = stored();
    EXPECT_EQ(before[0], "U1 INV1 R1 4 100.00 0");
    EXPECT_TRUE(m->Update());
    EXPECT_EQ(asked, (QStringList{"Update Over Medication", "Update Over Medication"}));
    // Both users' rows of INV1/R1 (the department's scope); R2 alone for its own values.
    EXPECT_EQ(stored(), (QStringList{"U1 INV1 R1 1 25.00 0", "U1 INV1 R2 2 55.00 1", "U1 LB1 R3 1 800.00 0", "U1 RB R4 3 3000.00 0",
                                     "U2 INV1 R1 1 25.00 0"}));
}

TEST_P(OverMedicationTest, UserUpdatesTouchOnlyThatUsersRowsOfOneReference)
{
    // R2 is billed 2 for 60.00, so an allowed quantity of 1 stores 30.00. U2's row must keep its 4
    // for 100.00, unlike in the department's update, which reaches both users.
    auto m = user();
    const int r2 = find(*m, "INV1", "R2");
    m->grid().setTextMatrix(r2, Col::ColQtyAllowed, "1");
    m->allowedCellWritten(r2, Col::ColQtyAllowed);
    EXPECT_EQ(m->changedRows(), QVector<int>{r2});
    EXPECT_TRUE(m->Update(true));
    EXPECT_TRUE(m->changedRows().isEmpty());
    EXPECT_EQ(stored(), (QStringList{"U1 INV1 R1 4 100.00 0", "U1 INV1 R2 1 30.00 0", "U1 LB1 R3 1 800.00 0", "U1 RB R4 3 3000.00 0",
                                     "U2 INV1 R1 4 100.00 0"}));
    // The validator is set only after the first save, so the list records just the second call.
    // That call has no changed rows left and still asks, with a remark worded differently from the
    // department's.
    QStringList asked;
    m->validateUser = [&](const QString &remarks) {
        asked << remarks;
        return true;
    };
    EXPECT_TRUE(m->Update(false));
    EXPECT_EQ(asked, QStringList{"Updated Over Medication"});
}

TEST_P(OverMedicationTest, AFailedRowLeavesNoRowWritten)
{
    auto m = user();
    const int r1 = find(*m, "INV1", "R1");
    const int r3 = find(*m, "LB1", "R3");
    // The failing row has to come after the good one; otherwise the failure would strike before
    // anything was written and the test would prove nothing about undoing the first row.
    ASSERT_LT(r1, r3);
    m->grid().setTextMatrix(r1, Col::ColQtyAllowed, "2");
    m->allowedCellWritten(r1, Col::ColQtyAllowed);
    m->grid().setTextMatrix(r3, Col::ColAmountAllowed, "1");
    // The server refuses the second row's update, after the first row's went through.
    if (conn().backend() == db::Backend::SQLite) {
        // RAISE(ABORT) undoes only the statement that failed and leaves earlier ones in the
        // transaction standing. R1 can therefore return to its old value only if Update rolls the
        // whole transaction back.
        conn().execute("CREATE TRIGGER Medicare.refuse_lb1 BEFORE UPDATE ON Medic_DumpCompensable WHEN NEW.Code = 'LB1' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        conn().execute("CREATE FUNCTION medicare.refuse_lb1() RETURNS trigger AS $$ BEGIN IF NEW.code = 'LB1' THEN RAISE EXCEPTION 'refused'; "
                       "END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        conn().execute("CREATE TRIGGER refuse_lb1 BEFORE UPDATE ON medicare.medic_dumpcompensable FOR EACH ROW EXECUTE FUNCTION medicare.refuse_lb1()");
    }
    EXPECT_ANY_THROW(m->Update(true));
    // The first row's new quantity of 2 must be gone again, leaving the billed 4.
    EXPECT_EQ(conn().scalar("SELECT QtyAllowed FROM Medicare..Medic_DumpCompensable WHERE UserID = 'U1' AND RefNum = 'R1'").toDouble(), 4.0);
    EXPECT_EQ(m->changedRows().size(), 2); // still to be written
}

class OverMedicationDialogTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because it provides the connection that the sample load and
        // the libraries use.
        DbTest::SetUp();
        db_->loadSample({QStringLiteral("sample-pass-1")});
        suite::resetLibraries();
        suite::libraries().useConnection(&conn());
    }
    void TearDown() override
    {
        // The libraries were given a pointer to the fixture's connection, so they are reset before
        // the base class tears down.
        suite::resetLibraries();
        DbTest::TearDown();
    }
};

TEST_P(OverMedicationDialogTest, HeaderAndGridOfASampleAdmission)
{
    const QString claim = QStringLiteral("2400306");
    // Billed 2 for 10, which makes one unit 5.00 in the Enter check below.
    conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, Quantity, Amount, Position, LocationID) "
                   "VALUES (?, 'U1', 'X1', 'PH', 'R1', 2, 10, '2', '20')",
                   {claim});
    frmOverMedicationNew d(conn());
    d.setIdNum(claim);
    d.setUserID(QStringLiteral("U1"));
    d.Form_Load();
    EXPECT_EQ(d.windowTitle(), "Update Over Medication");
    EXPECT_EQ(d.lblIDNum->text(), " " + claim);
    EXPECT_FALSE(d.lblName->text().trimmed().isEmpty());
    // Rows() counts the header, so 2 means one item.
    EXPECT_EQ(d.grdMedication->Rows(), 2);
    EXPECT_EQ(d.cmdSave->text(), "&Update");
    // Enter on the allowed quantity: the proportional amount, then on to the allowed amount.
    ui::EntryGrid &g = *d.grdMedication;
    g.setRow(1);
    g.setCol(OverMedication::ColQtyAllowed);
    ASSERT_TRUE(g.beginEdit("1"));
    g.pressEnter();
    EXPECT_EQ(g.TextMatrix(1, OverMedication::ColAmountAllowed), "5.00");
    EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(1, int(OverMedication::ColAmountAllowed)));
    // The distribution dialog shows the same header.
    claims::computation::dialogs::frmPHICAmountNew distribution(conn(), claims::computation::computationSiteRules(shared::hospital()));
    distribution.setIdNum(claim);
    distribution.LoadInfo();
    EXPECT_EQ(distribution.lblName->text(), d.lblName->text());
    EXPECT_EQ(distribution.lblAdmDate->text(), d.lblAdmDate->text());
    EXPECT_TRUE(d.lblAdmDate->text().startsWith(' '));
    EXPECT_EQ(d.lblAdmDate->text().size(), 11); // " MM/dd/yyyy"

    // An unknown claim loads without an error and leaves the name empty. The plain form's title
    // says "Updates", where the other form's says "Update".
    frmOverMedication unknown(conn());
    unknown.setIdNum(QStringLiteral("9999999"));
    unknown.Form_Load();
    EXPECT_TRUE(unknown.lblName->text().isEmpty());
    EXPECT_EQ(unknown.windowTitle(), "Updates Over Medication");
}

} // namespace

// TEST_P only defines the tests; they run once their suite is instantiated, so each new fixture
// needs a line of its own here.
INSTANTIATE_DB_TEST(OverMedicationTest);
INSTANTIATE_DB_TEST(OverMedicationDialogTest);
