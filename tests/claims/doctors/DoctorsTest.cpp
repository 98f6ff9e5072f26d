/*
 * Checks how a claim's doctors move between the entry grids, the database tables and the role
 * records. The tests without a database cover role codes, row numbering, fee arithmetic and the
 * look-up; those on DoctorsDbTest fill a grid, save or load it through the test connection, then
 * read the tables or a second grid back. Two grids share one column order: a free list with one
 * row per doctor, and a fixed grid whose row number decides role and slot. A save reads the whole
 * grid before storing, so one bad date or fee keeps back the good rows too. Doctors already saved
 * for a claim take precedence over the fees of its computation, which are the fallback when
 * loading.
 */
#include "claims/entry/ClaimLookups.h"
#include "shared/lookups/Lookups.h"
#include "claims/entry/doctors/DoctorRecords.h"
#include "claims/entry/doctors/DoctorRoles.h"
#include "claims/entry/doctors/DoctorsNewGrid.h"
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"
#include "shared/DoctorGridLayouts.h"
#include "support/TestDatabase.h"

#include <functional>
#include <utility>

using namespace claims::doctors;
using shared::Money;
using testing_support::DbTest;
using ui::GridModel;

namespace {

// A doctor look-up over the test database with a scripted picker.
struct TestLookup : MasterDoctorLookup {
    // Answers for the picker, taken from the front, one for each time it opens. When the list is
    // empty the picker returns an empty string, which the grids treat as a cancelled pick.
    QStringList picks;
    // The search text of each opening of the picker. An empty list proves that the picker was
    // never opened, which a test cannot tell from the grid alone.
    QStringList searches;
    TestLookup()
    {
        // The lambda holds this object's address, so the look-up has to stay where it was built: a
        // copied picker would go on reading and filling the lists of the original.
        picker = [this](const QString &search) {
            searches << search;
            return picks.isEmpty() ? QString() : picks.takeFirst();
        };
    }
};

// Puts a doctor in the master table. The PhilHealth number is made from the code, D1 giving PH-D1,
// so a test can tell that a number came from the master and not from the grid.
void addDoctor(db::Connection &c, const QString &id, const QString &last, const QString &first)
{
    c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, PhilHealthNum) VALUES (?, ?, ?, '', ?)",
              {id, last, first, "PH-" + id});
}

// Adds a fee line of the claim's computation, the source used when no doctor is saved for the
// claim. It carries no patient's share: loading works that out as actual less PhilHealth, 5000 -
// 3000 = 2000.
void addLine(db::Connection &c, const QString &idNum, const QString &doc, const QString &type, double actual, double phic, int order)
{
    c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES (?, ?, ?, ?, ?, ?)",
              {idNum, doc, type, actual, phic, order});
}

// Fills row r from column 0 on: role or row label, doctor code, name, actual fee, PhilHealth fee,
// patient's share, service, date performed. The grid grows when the row does not exist yet, and
// columns beyond the given cells keep their old text, so tests that reuse a row pass all eight.
void putRow(GridModel &g, int r, const QStringList &cells)
{
    if (g.Rows() <= r)
        g.setRows(r + 1);
    for (int c = 0; c < cells.size(); ++c)
        g.setTextMatrix(r, c, cells[c]);
}

TEST(DoctorRoles, RoleNamesSaveAsTheirTypeCodesAndAnythingElseAsPhysician)
{
    // The match is exact: a lower-case first letter or a trailing space already makes the name
    // unknown, and an unknown name is saved as a physician instead of being refused.
    const QVector<QPair<QString, QString>> cases{{"Physician", "P"},    {"Surgeon", "S"},      {"Anesthesiologist", "A"}, {"Cardiologist", "C"},
                                                 {"Obstetrician", "OB"}, {"Pediatrician", "PD"}, {"Referral", "R"},         {"", "P"},
                                                 {"cardiologist", "P"},  {"Surgeon ", "P"},      {"Nurse", "P"}};
    for (const auto &[role, code] : cases)
        EXPECT_EQ(typeCodeForRole(role), code) << role.toStdString();
    EXPECT_EQ(roleNames().size(), 7);
    // Going back from a code, the slot digit is ignored, so OB3 is still an obstetrician. An
    // unknown code gives an empty name here, not Physician as in the other direction.
    EXPECT_EQ(roleForTypeCode("OB3"), "Obstetrician");
    EXPECT_EQ(roleForTypeCode("X"), "");
}

TEST(DoctorRoles, OrderNumbersGiveSlotCodes)
{
    // The order number runs through P, S and A and then starts the next slot, whose digit is left
    // out for slot 1. For order 8, (8 - 1) % 3 = 1 picks S and (8 - 1) / 3 + 1 = 3 gives S3.
    const QStringList expected{"P", "S", "A", "P2", "S2", "A2", "P3", "S3", "A3", "P4", "S4", "A4"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(typeCodeForOrder(QString::number(i + 1)), expected[i]);
    // Twelve orders fill four slots of three roles, so 13 has no code. The order is compared as
    // text without trimming, which is why a leading blank gives no code either.
    EXPECT_EQ(typeCodeForOrder("13"), "");
    EXPECT_EQ(typeCodeForOrder(""), "");
    EXPECT_EQ(typeCodeForOrder(" 2"), "");
}

// Each group of six rows holds physician, surgeon, cardiologist, anesthesiologist, obstetrician
// and pediatrician, and there are four groups. Row 10 is (10 - 1) / 6 = 1, the second group, and
// (10 - 1) % 6 = 3, the fourth role, hence A2.
TEST(DoctorRoles, FixedRowsFollowTheSixRoleGroups)
{
    EXPECT_EQ(fixedRowLabel(1), "Physician 1");
    // The blank at the end belongs to the label of this row, so code that compares labels has to
    // keep it.
    EXPECT_EQ(fixedRowLabel(2), "Surgeon 1 ");
    EXPECT_EQ(fixedRowLabel(24), "Pediatrician 4");
    EXPECT_EQ(fixedRowDocType(3), "C");
    EXPECT_EQ(fixedRowDocType(10), "A2");
    EXPECT_EQ(fixedRowDocType(23), "OB4");
    // The reverse of the numbering: slot 2 skips one group of six and the surgeon is second in it,
    // 6 + 2 = 8. Row 0 is the header, so 0 can stand for a code that has no row, as for the
    // lower-case s2.
    EXPECT_EQ(fixedRowOfDocType("S2"), 8);
    EXPECT_EQ(fixedRowOfDocType("PD4"), 24);
    EXPECT_EQ(fixedRowOfDocType("s2"), 0);
    EXPECT_EQ(fixedRowsOfRole("C"), (QVector<int>{3, 9, 15, 21}));
    // A referral has a type code but no row in the fixed grid.
    EXPECT_TRUE(fixedRowsOfRole("R").isEmpty());
}

TEST(FixedDoctorsGrid, PhilHealthFeeFollowsCaseRateAndCeiling)
{
    struct Case {
        int caseType;
        double days;
        int actual, fee;
    };
    // The fee is limited by the days, a ceiling and the actual fee. Type 1 gives 600 a day: 3 days
    // make 1800, 1.5 days make 900, so part days count. Type 0 stops at 2000 after 10 days, and
    // type 2 is held to the actual 1000. Type -1 still yields a fee, 800 for one day, while zero
    // days yield none.
    const Case cases[] = {{1, 3, 2500, 1800}, {0, 10, 6000, 2000}, {2, 2, 1000, 1000}, {-1, 1, 900, 800}, {3, 0, 900, 0}, {1, 1.5, 2500, 900}};
    for (const Case &c : cases)
        EXPECT_EQ(FixedDoctorsGrid::philhealthFee(c.caseType, c.days, Money::fromPesos(c.actual)), Money::fromPesos(c.fee)) << c.days;
}

TEST(FixedDoctorsGrid, EnterInFeeColumnsKeepsTheAmountsInStep)
{
    GridModel g;
    FixedDoctorsGrid::init(g, false);
    FixedDoctorsGrid::ScreenValues screen;
    screen.caseType = 1;
    screen.days = "3";
    g.setRow(1);
    g.setTextMatrix(1, 3, "2,500");
    // A stale patient's share, put there to show that Enter overwrites it: 2500 less the computed
    // 1800 leaves 700. Taking the share before the PhilHealth fee is set would give a wrong
    // result.
    g.setTextMatrix(1, 5, "9");
    g.setCol(3);
    FixedDoctorsGrid::enterPressed(g, screen);
    EXPECT_EQ(g.TextMatrix(1, 4), "1800.00");
    EXPECT_EQ(g.TextMatrix(1, 5), "700.00") << "the patient's share follows the PhilHealth fee the actual fee gave";
    g.setCol(4);
    FixedDoctorsGrid::enterPressed(g, screen);
    EXPECT_EQ(g.TextMatrix(1, 5), "700.00");
    // With this flag the actual fee is rebuilt from the two shares. Row 2 has no actual fee, so
    // the patient's share is 0 - 300, raised to 0.00, and the actual fee then becomes 300 + 0 =
    // 300.00. The share therefore has to be worked out before the total.
    screen.totalFromShares = true; // WIB
    g.setTextMatrix(2, 4, "300");
    g.setRow(2);
    FixedDoctorsGrid::enterPressed(g, screen);
    EXPECT_EQ(g.TextMatrix(2, 5), "0.00") << "no share of an actual fee nobody entered, never below 0.00";
    EXPECT_EQ(g.TextMatrix(2, 3), "300.00");
}

// On a claim computed under a case rate, a doctor's PhilHealth fee is his share of it: Enter in
// Actual keeps it and the patient's share follows; a claim computed without one takes the daily
// ceiling.
TEST(FixedDoctorsGrid, EnterInActualKeepsACaseRateShare)
{
    struct Case {
        bool caseRateShares;
        const char *philHealth, *patient;
    };
    // Both cases start from an actual fee of 2400 and a PhilHealth fee of 1200. Without case rate
    // shares the daily amount for type 0 replaces it, leaving 2400 - 500 = 1900 to the patient;
    // with them the 1200 stays and leaves 1200.
    const Case cases[] = {{false, "500.00", "1900.00"}, {true, "1200.00", "1200.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caseRateShares ? "under a case rate" : "without one");
        GridModel g;
        FixedDoctorsGrid::init(g, false);
        FixedDoctorsGrid::ScreenValues screen;
        screen.caseType = 0;
        screen.days = "1";
        screen.caseRateShares = c.caseRateShares;
        g.setRow(1);
        g.setTextMatrix(1, 4, "1200.00");
        g.setTextMatrix(1, 3, "2400");
        g.setCol(3);
        FixedDoctorsGrid::enterPressed(g, screen);
        EXPECT_EQ(g.TextMatrix(1, 4), c.philHealth);
        EXPECT_EQ(g.TextMatrix(1, 5), c.patient);
    }
}

// The doctor master of two doctors, with a scripted picker, and no database.
struct FakeLookup : DoctorLookup {
    QMap<QString, QString> names{{"D1", "Santos, Ana"}, {"D2", "Reyes, Ben"}};
    QStringList picks;
    QString code, name;
    // An unknown code returns false and leaves the code and name of the last doctor found, so a
    // caller has to look at the result before reading DoctorCode or DoctorName.
    bool FindDoctor(const QString &c) override
    {
        if (!names.contains(c))
            return false;
        code = c;
        name = names.value(c);
        return true;
    }
    QString DoctorCode() const override { return code; }
    QString DoctorName() const override { return name; }
    QString PickDoctor(const QString &) override { return picks.isEmpty() ? QString() : picks.takeFirst(); }
};

// A new grid has the header and one blank row. The name is locked because it follows from the
// code, and the role is locked because it is set through setRole.
TEST(DoctorsNewGrid, LayoutLocksTheNameAndTheDateUnlessShownAndKeepsTheFeesEditable)
{
    for (const bool showDate : {false, true}) {
        GridModel g;
        DoctorsNewGrid::init(g, showDate);
        ASSERT_EQ(g.Rows(), 2);
        ASSERT_EQ(g.Cols(), 8);
        EXPECT_EQ(g.TextMatrix(0, 0), "Specialization ");
        EXPECT_EQ(g.TextMatrix(0, 7), "Date Performed");
        EXPECT_EQ(g.columnAlignment(4), Qt::AlignRight);
        const int widths[] = {1500, 700, 4000, 1000, 1000, 1000, 2700, 1800};
        const int lengths[] = {0, 10, 0, 10, 10, 10, 500, 50};
        const bool editable[] = {false, true, false, true, true, true, true, showDate};
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
            EXPECT_EQ(g.columnMaxLength(c), lengths[c]) << c;
            EXPECT_EQ(g.isCellEditable(1, c), editable[c]) << c << " " << showDate;
            // Fee columns 3 to 5 are amounts; the doctor code and the service share the code type,
            // but just the doctor code offers a look-up.
            EXPECT_EQ(g.columnType(c), c >= 3 && c <= 5 ? GridModel::Amount : (c == 1 || c == 6) ? GridModel::Code : GridModel::FreeText) << c;
            EXPECT_EQ(g.isColumnLookup(c), c == 1) << c;
        }
    }
}

TEST(DoctorsNewGrid, LookUpFillsClearsOrReplacesTheDoctorOfTheRow)
{
    FakeLookup lookup;
    GridModel g;
    DoctorsNewGrid::init(g, false);
    g.setRow(1);
    g.setCol(1);
    // The role menu depends on the doctor, not on the role: it opens as soon as the row has a
    // code, even while its role is still empty.
    EXPECT_FALSE(DoctorsNewGrid::roleMenuAllowed(g)); // no doctor on the row yet
    // An empty new row: code, name and zero fees; the role stays empty.
    lookup.picks = {"D1"};
    DoctorsNewGrid::lookupRequest(g, lookup);
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(g.TextMatrix(1, 1), "D1");
    EXPECT_EQ(g.TextMatrix(1, 2), "Santos, Ana");
    EXPECT_EQ(g.TextMatrix(1, 3), "0.00");
    EXPECT_TRUE(DoctorsNewGrid::roleMenuAllowed(g));
    DoctorsNewGrid::setRole(g, "Surgeon");
    // Another doctor picked while the code is being typed: the fees stay.
    g.setTextMatrix(1, 3, "1500.00");
    // An open editor holds its own text apart from the cell, so the picked code has to reach the
    // editor as well. If the old text stayed there, ending the edit could put it back over the new
    // doctor.
    ASSERT_TRUE(g.beginEdit("D"));
    lookup.picks = {"D2"};
    DoctorsNewGrid::lookupRequest(g, lookup);
    EXPECT_EQ(g.EditText(), "D2");
    EXPECT_EQ(g.TextMatrix(1, 2), "Reyes, Ben");
    EXPECT_EQ(g.TextMatrix(1, 3), "1500.00");
    // A cancelled picker leaves the row as it was.
    DoctorsNewGrid::lookupRequest(g, lookup);
    EXPECT_EQ(g.TextMatrix(1, 1), "D2");
    // The code blanked in the editor: the row is cleared but for its role.
    g.setEditText("");
    DoctorsNewGrid::lookupRequest(g, lookup);
    EXPECT_EQ(g.TextMatrix(1, 0), "Surgeon");
    // The fees go back to empty text, not to the 0.00 a newly picked doctor gets, so the row looks
    // unused again. The cursor stays on the code, ready for another doctor.
    for (int c = 1; c < 8; ++c)
        EXPECT_EQ(g.TextMatrix(1, c), "") << c;
    EXPECT_EQ(g.Col(), 1);
}

// Gives each database test three doctors in the master and a prompt that records the messages
// shown and replies with the answers set beforehand.
class DoctorsDbTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the inserts below go through its connection.
        DbTest::SetUp();
        addDoctor(conn(), "D1", "Santos", "Ana");
        addDoctor(conn(), "D2", "Reyes", "Ben");
        addDoctor(conn(), "D3", "Cruz", "Carl");
    }
    ui::ScriptedPrompt prompt;
};

// Follows amounts from typed text to stored money and back. Grouping commas are accepted on the
// way in but not written on the way out, so 1,500 returns as 1500.00.
TEST_P(DoctorsDbTest, SavedFeesReadGroupedAmountsAndReloadAsShown)
{
    GridModel g;
    DoctorsNewGrid::init(g, false);
    putRow(g, 1, {"Cardiologist", "D1", "Santos, Ana", "1,500", "1,200.50", "", "ECG", "03/04/2024"});
    putRow(g, 2, {"", "D2", "Reyes, Ben", "1234.5", "0", "", "", ""});
    // A row without a doctor code is not saved, even though it has a role and a fee, so two
    // records are expected from three filled rows.
    putRow(g, 3, {"Surgeon", "", "", "99", "", "", "", ""});
    DoctorsNewGrid::saveDoctors(conn(), "1001", g);

    const db::Recordset rs = conn().open("SELECT DocCode, DocType, ActualPF, MedicarePF, PatientPF, OrderNum FROM Medicare..tbMedDoctors ORDER BY OrderNum");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.text("DocType"), "C");
    EXPECT_EQ(rs.money("ActualPF"), Money::fromPesos(1500));
    EXPECT_EQ(rs.money("MedicarePF"), Money::fromCentavos(120050));
    // An empty patient's share is stored as zero. It is not worked out from the other two fees,
    // which would have given 299.50.
    EXPECT_EQ(rs.money("PatientPF"), Money());
    EXPECT_EQ(Money::fromVariant(rs.valueAt(1, "ActualPF")), Money::fromCentavos(123450));
    EXPECT_EQ(rs.valueAt(1, "DocType").toString(), "P");
    // The order number is the doctor's row in the grid, which lets the reload keep the rows in
    // their places.
    EXPECT_EQ(rs.valueAt(1, "OrderNum").toInt(), 2);

    GridModel back;
    DoctorsNewGrid::init(back, false);
    DoctorsNewGrid::load(conn(), "1001", back);
    ASSERT_EQ(back.Rows(), 3);
    EXPECT_EQ(back.TextMatrix(1, 0), "Cardiologist");
    EXPECT_EQ(back.TextMatrix(1, 3), "1500.00");
    EXPECT_EQ(back.TextMatrix(1, 4), "1200.50");
    EXPECT_EQ(back.TextMatrix(1, 7), "03/04/2024");
    // The empty role was stored as P, so it comes back as Physician: after a reload the grid shows
    // the role that was saved.
    EXPECT_EQ(back.TextMatrix(2, 0), "Physician");
    EXPECT_EQ(back.TextMatrix(2, 2), "Reyes, Ben");
}

// Saving changes stored rows and adds new ones, but leaves a doctor in the table when he is gone
// from the grid; deleting is left to removeDoctor.
TEST_P(DoctorsDbTest, SaveUpdatesStoredRowsInPlaceAndNeverDeletes)
{
    GridModel g;
    DoctorsNewGrid::init(g, false);
    putRow(g, 1, {"Surgeon", "D1", "", "100", "", "", "", ""});
    putRow(g, 2, {"Physician", "D2", "", "200", "", "", "", ""});
    putRow(g, 3, {"Physician", "D3", "", "300", "", "", "", ""});
    DoctorsNewGrid::saveDoctors(conn(), "1001", g);
    DoctorsNewGrid::saveDoctors(conn(), "1001", g); // a second save adds nothing
    EXPECT_EQ(shared::GetDoctorCount(conn(), "1001"), "3");
    // Payments and other screens write on the stored rows.
    conn().execute("UPDATE Medicare..tbMedDoctors SET Payment = 75.25, ornumber = 'OR-' || DocCode, AttributeA = 'A', "
                   "AttributeB = 'B', Remarks = 'paid' WHERE IDNum = '1001'");

    // The clerk clears D1 from its row, moves D3 up to the first row and changes two fees.
    g.setRow(1);
    g.setCol(1);
    // Opening the editor with empty text stands for a clerk who wipes the code. The look-up
    // request then clears the row without opening the picker and keeps the role.
    ASSERT_TRUE(g.beginEdit(""));
    TestLookup lookup;
    DoctorsNewGrid::lookupRequest(g, lookup);
    EXPECT_EQ(g.TextMatrix(1, 0), "Surgeon");
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    putRow(g, 1, {"Physician", "D3", "", "350", "", "", "", ""});
    putRow(g, 2, {"Physician", "D2", "", "250", "", "", "", ""});
    putRow(g, 3, {"Surgeon", "", "", "", "", "", "", ""});
    DoctorsNewGrid::saveDoctors(conn(), "1001", g);

    const db::Recordset rs = conn().open("SELECT DocCode, actualPF, Payment, ornumber, AttributeA, AttributeB, Remarks, OrderNum "
                                         "FROM Medicare..tbMedDoctors WHERE IDNum = '1001' ORDER BY DocCode");
    ASSERT_EQ(rs.RecordCount(), 3); // D1 is not deleted by Save
    const QStringList codes{"D1", "D2", "D3"};
    // D3 keeps its own stored row though it moved from grid row 3 to row 1, so a stored row is
    // found by its doctor and not by its position. D1 was not touched and still has order 1, which
    // means two stored doctors can share an order number.
    const QList<int> orders{1, 2, 1};
    const QList<Money> fees{Money::fromPesos(100), Money::fromPesos(250), Money::fromPesos(350)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(codes[i].toStdString());
        EXPECT_EQ(rs.valueAt(i, "DocCode").toString(), codes[i]);
        EXPECT_EQ(Money::fromVariant(rs.valueAt(i, "actualPF")), fees[i]);
        EXPECT_EQ(Money::fromVariant(rs.valueAt(i, "Payment")), Money::fromCentavos(7525));
        EXPECT_EQ(rs.valueAt(i, "ornumber").toString(), "OR-" + codes[i]);
        EXPECT_EQ(rs.valueAt(i, "AttributeA").toString(), "A");
        EXPECT_EQ(rs.valueAt(i, "AttributeB").toString(), "B");
        EXPECT_EQ(rs.valueAt(i, "Remarks").toString(), "paid");
        EXPECT_EQ(rs.valueAt(i, "OrderNum").toInt(), orders[i]);
    }

    // The fixed-row grid rebuilt from the same rows names the grid's doctors.
    GridModel fixed;
    FixedDoctorsGrid::init(fixed, false);
    // A leftover in the first cardiologist row. Neither doctor of the grid is a cardiologist, so
    // the refill must empty this row; otherwise slotLines would return three lines instead of two.
    fixed.setTextMatrix(3, 1, "STALE");
    FixedDoctorsGrid::fillFromLines(fixed, DoctorsNewGrid::lines(g));
    const auto placed = FixedDoctorsGrid::slotLines(fixed);
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[0].docType, "P");
    EXPECT_EQ(placed[0].line.code, "D3");
}

// The dates of all rows are checked before the save takes effect. Row 1 is good and comes first,
// yet it is not stored either, and the message names the doctor of the bad row.
TEST_P(DoctorsDbTest, BadDatePerformedStoresNothingAndSaysWhich)
{
    GridModel g;
    DoctorsNewGrid::init(g, false);
    putRow(g, 1, {"Surgeon", "D1", "Santos, Ana", "100", "", "", "", ""});
    putRow(g, 2, {"Surgeon", "D2", "Reyes, Ben", "100", "", "", "", "yesterday"});
    try {
        DoctorsNewGrid::saveDoctors(conn(), "1001", g);
        FAIL() << "expected an error";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains("Reyes, Ben"));
    }
    EXPECT_EQ(shared::GetDoctorCount(conn(), "1001"), "0");
}

// A fee that is no amount is refused naming its cell, never taken as 0.00: neither the save nor
// the rows handed to the claim object go on, and nothing is stored.
TEST_P(DoctorsDbTest, AFeeThatIsNoAmountIsRefusedNamingItsCell)
{
    GridModel g;
    DoctorsNewGrid::init(g, false);
    putRow(g, 1, {"Surgeon", "D1", "Santos, Ana", "100", "", "", "", ""});
    putRow(g, 2, {"Cardiologist", "D2", "Reyes, Ben", "100", "1,2,3", "", "", ""});
    // The text names the column, the role of the row and the typed value. Commas are accepted
    // where they group thousands, as in 1,250.50, but 1,2,3 has them in the wrong places.
    const QString refusal = "PhilHealth, Cardiologist: \"1,2,3\" is not an amount. Type digits with a decimal point, such as 1,250.50.";
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"save", [&] { DoctorsNewGrid::saveDoctors(conn(), "1001", g); }},
        {"rows", [&] { DoctorsNewGrid::lines(g); }},
    };
    for (const auto &[step, run] : steps) {
        SCOPED_TRACE(step);
        try {
            run();
            // ADD_FAILURE lets the loop go on to the second step, where FAIL would leave the test
            // at once.
            ADD_FAILURE() << "taken";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), refusal);
        }
    }
    EXPECT_EQ(shared::GetDoctorCount(conn(), "1001"), "0");
}

// With no saved doctor, loading shows the computation's fees, but it stores nothing: the count of
// saved doctors is still 0 at the end.
TEST_P(DoctorsDbTest, LoadFallsBackToComputationFeesAndAddNeedsARole)
{
    addLine(conn(), "1002", "D1", "S", 5000, 3000, 1);
    GridModel g;
    DoctorsNewGrid::init(g, false);
    // The grid is still blank, so no row is added and the clerk is told to enter a doctor first.
    EXPECT_EQ(DoctorsNewGrid::addDoctor(g), DoctorsNewGrid::AddResult::NeedsRole);
    EXPECT_TRUE(prompt.asked("Please enter at least one doctor."));
    DoctorsNewGrid::load(conn(), "1002", g);
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 0), "Surgeon");
    EXPECT_EQ(g.TextMatrix(1, 5), "2000.00");
    // A computation line has no service, and the cell gets a single blank for it, not an empty
    // string. A comparison with empty text would miss it.
    EXPECT_EQ(g.TextMatrix(1, 6), " ");
    EXPECT_EQ(DoctorsNewGrid::addDoctor(g), DoctorsNewGrid::AddResult::Added);
    EXPECT_EQ(g.Rows(), 3);
    // The blank row added just before is still unused, so a second request adds no other and shows
    // that blank rows do not pile up.
    EXPECT_EQ(DoctorsNewGrid::addDoctor(g), DoctorsNewGrid::AddResult::Nothing);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(shared::GetDoctorCount(conn(), "1002"), "0");
}

// The same doctor stands in two rows under different roles. Removing him from one grid row deletes
// both of his stored rows, while the grid loses just the current row.
TEST_P(DoctorsDbTest, RemoveDoctorDeletesAllHisRowsAndLogs)
{
    GridModel g;
    DoctorsNewGrid::init(g, false);
    putRow(g, 1, {"Surgeon", "D1", "Santos, Ana", "100", "", "", "", ""});
    putRow(g, 2, {"Physician", "D1", "Santos, Ana", "100", "", "", "", ""});
    DoctorsNewGrid::saveDoctors(conn(), "1001", g);
    g.setRow(2);
    // The answer has to be set before the call, because removeDoctor asks for confirmation while
    // it runs.
    prompt.answer(ui::Prompt::Answer::Yes);
    EXPECT_TRUE(DoctorsNewGrid::removeDoctor(conn(), "1001", "E7", g));
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(shared::GetDoctorCount(conn(), "1001"), "0");
    EXPECT_EQ(conn().scalar("SELECT Remarks FROM Medicare..tbMedLogs").toString(), "Data Entry: Deleted Doctor D1 Santos, Ana");
    // Removing the only row clears it but keeps its role.
    g.setRow(1);
    // Row 1 still shows D1 although his stored rows are gone. The grid keeps at least one row
    // under the header, so this row is emptied instead of taken out.
    prompt.answer(ui::Prompt::Answer::Yes);
    EXPECT_TRUE(DoctorsNewGrid::removeDoctor(conn(), "1001", "E7", g));
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 0), "Surgeon");
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    // Forgets the earlier messages, so the check below can be met only by the one this call shows.
    // With no doctor on the row, the call returns false without needing an answer.
    prompt.clear();
    EXPECT_FALSE(DoctorsNewGrid::removeDoctor(conn(), "1001", "E7", g));
    EXPECT_TRUE(prompt.asked("Please select a Doctor."));
}

// A role record takes five doctors, counted from 1. Index 0 reads as empty text, while index 6
// throws, so the two ends of the range behave differently.
TEST_P(DoctorsDbTest, RoleRecordsHoldUpToFiveDoctorsWithExactAmounts)
{
    GridModel g;
    DoctorsNewGrid::init(g, false);
    for (int i = 1; i <= 5; ++i)
        putRow(g, i, {"Cardiologist", i % 2 ? "D1" : "D2", "", QString::number(1000 + i) + ".12", "", "", "", ""}); // amounts are stored to the centavo
    DoctorsNewGrid::saveDoctors(conn(), "1003", g);
    // A reference to the role's record, not a copy. The claim number has to be set before each
    // load, and the contents stay from one load to the next.
    DoctorRoleRecord &cardio = Cardiologists();
    cardio.setIdNum("1003");
    ASSERT_TRUE(cardio.load(conn()));
    EXPECT_EQ(cardio.count(), 5);
    // The fifth row was typed as 1005.12, which is 100512 centavos; comparing whole centavos
    // leaves no room for rounding.
    EXPECT_EQ(cardio.ActualPF(5), Money::fromCentavos(100512));
    EXPECT_EQ(cardio.DocName(2), "Reyes, Ben");
    EXPECT_EQ(cardio.PHICNumber(1), "PH-D1");
    EXPECT_EQ(cardio.DocCode(0), "");
    EXPECT_THROW(cardio.DocCode(6), DoctorRecordError);
    // A claim without cardiologists answers false and leaves the record as it was.
    cardio.setIdNum("9999");
    EXPECT_FALSE(cardio.load(conn()));
    EXPECT_EQ(cardio.count(), 5);

    // Saving a sixth cardiologist is allowed; it is the load into the record that fails, and the
    // error carries the role as its source.
    putRow(g, 6, {"Cardiologist", "D3", "", "1", "", "", "", ""});
    DoctorsNewGrid::saveDoctors(conn(), "1003", g);
    cardio.setIdNum("1003");
    try {
        cardio.load(conn());
        FAIL();
    } catch (const DoctorRecordError &e) {
        EXPECT_EQ(e.source(), "Cardiologist");
        EXPECT_EQ(e.kind(), DoctorRecordError::Kind::IndexOutOfRange);
    }
}

// A known code goes to its own row: C to 3, OB to 5, C2 to 9, P3 to 13. Lines with an unknown or
// empty code count as physicians and take the free physician rows in turn, so s2 gets row 1, the
// empty code row 7 and X row 19.
TEST_P(DoctorsDbTest, RefillPlacesUnknownRolesOnlyInPhysicianRowsAndRefusesAFifth)
{
    addLine(conn(), "1004", "D1", "C", 1000, 800, 1);
    addLine(conn(), "1004", "D2", "s2", 500, 0, 2);
    addLine(conn(), "1004", "D3", "", 300, 0, 3);
    addLine(conn(), "1004", "D2", "OB", 100, 0, 4);
    addLine(conn(), "1004", "D3", "C2", 100, 0, 5);
    addLine(conn(), "1004", "D2", "P3", 100, 0, 6);
    addLine(conn(), "1004", "D1", "X", 0, 0, 7);    // the fourth physician line: row 19
    addLine(conn(), "1004", "D3", "Y", 100, 0, 8);  // a fifth: no row left
    GridModel g;
    FixedDoctorsGrid::init(g, false);
    FixedDoctorsGrid::ScreenValues screen;
    screen.idNum = "1004";
    screen.admission = QDate(2024, 3, 1);
    screen.discharge = QDate(2024, 3, 4);
    TestLookup lookup;
    g.setRow(1); // the cursor on a row being filled, on its services: no edit is open there
    g.setCol(6);
    FixedDoctorsGrid::loadDoctorInfo(conn(), screen, g, lookup);
    EXPECT_EQ(g.TextMatrix(3, 1), "D1");
    EXPECT_EQ(g.TextMatrix(3, 5), "200.00");
    EXPECT_EQ(g.TextMatrix(1, 1), "D2");
    // The first physician row has DAILY VISIT in front of the stay; the later physician rows show
    // the two dates alone.
    EXPECT_EQ(g.TextMatrix(1, 6), "DAILY VISIT 03/01/2024-03/04/2024");
    EXPECT_EQ(g.TextMatrix(7, 1), "D3");
    EXPECT_EQ(g.TextMatrix(13, 1), "D2");
    EXPECT_EQ(g.TextMatrix(19, 1), "D1");
    // The stay goes to the physician rows only.
    for (int row : {7, 13, 19})
        EXPECT_EQ(g.TextMatrix(row, 6), "03/01/2024-03/04/2024") << row;
    // The specialist rows hold the doctors of their own codes, without the stay.
    EXPECT_EQ(g.TextMatrix(5, 1), "D2");
    // D3 reaches row 9 by the digit in C2 though no earlier line of this test leaves a gap to
    // fill: a numbered code names its row directly.
    EXPECT_EQ(g.TextMatrix(9, 1), "D3");
    for (int row : {3, 5, 9})
        EXPECT_EQ(g.TextMatrix(row, 6), "") << row;
    // The fifth physician line overwrites no row; the clerk is told.
    for (int row = 1; row < FixedDoctorsGrid::kRows; ++row)
        EXPECT_FALSE(row != 7 && row != 9 && g.TextMatrix(row, 1) == "D3") << row;
    // One message for eight lines: just the line that found no row is reported, and the others are
    // placed without a prompt.
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith("Doctor D3 is not shown")) << prompt.texts().first().toStdString();
}

TEST_P(DoctorsDbTest, PlainSpecialistLinesTakeTheRolesRowsInTurnAndAFifthIsRefused)
{
    // All five lines have the code C without a slot digit, so each takes the next free
    // cardiologist row. D1 and D2 come twice, which shows that a repeated doctor gets a row of his
    // own and is not merged.
    for (int i = 0; i < 5; ++i)
        addLine(conn(), "1010", QStringList{"D1", "D2", "D3", "D1", "D2"}[i], "C", 100 * (i + 1), 0, i + 1);
    GridModel g;
    FixedDoctorsGrid::init(g, false);
    TestLookup lookup;
    FixedDoctorsGrid::loadCardiologistRows(conn(), "1010", g, lookup);
    const int rows[] = {3, 9, 15, 21};
    const QStringList codes{"D1", "D2", "D3", "D1"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g.TextMatrix(rows[k], 1), codes[k]) << rows[k];
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("Cardiologist"));
}

// The free grid holds a role to four doctors, the number of rows the fixed grid has for it. A
// refused role change leaves the old role in place.
TEST_P(DoctorsDbTest, AFifthDoctorOfARoleIsRefusedOnTheVisibleGridAndAnEmptiedCodeClearsTheRow)
{
    GridModel g;
    DoctorsNewGrid::init(g, false);
    for (int r = 1; r <= 4; ++r)
        putRow(g, r, {"Surgeon", QStringLiteral("D%1").arg(r % 3 + 1), "N", "100", "", "", "", ""});
    putRow(g, 5, {"Physician", "D1", "Santos, Ana", "300", "200", "100", "VISIT", ""});
    g.setRow(5);
    EXPECT_FALSE(DoctorsNewGrid::setRole(g, "Surgeon"));
    EXPECT_EQ(g.TextMatrix(5, 0), "Physician");
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith("The claim already has 4 doctors as Surgeon"));
    EXPECT_TRUE(DoctorsNewGrid::setRole(g, "Cardiologist"));
    // Referral is accepted as well, although the fixed grid has no row for it.
    EXPECT_TRUE(DoctorsNewGrid::setRole(g, "Referral"));
    // A fresh row of a full role asks for no doctor.
    putRow(g, 6, {"Surgeon", "", "", "", "", "", "", ""});
    g.setRow(6);
    g.setCol(1);
    TestLookup lookup;
    // A pick is ready, so if the picker opened after all, D2 would land in the row and its search
    // would be recorded. The full role has to stop the request before that.
    lookup.picks = {"D2"};
    DoctorsNewGrid::lookupRequest(g, lookup);
    EXPECT_TRUE(lookup.searches.isEmpty());
    EXPECT_EQ(g.TextMatrix(6, 1), "");

    // The clerk empties the code of row 5 (Delete on the cell): the row is cleared, its role stays.
    g.setRow(5);
    g.setCol(1);
    // Delete empties just the code cell. The name, fees, service and date are still there until
    // codeChanged clears them.
    g.pressDelete();
    EXPECT_EQ(g.TextMatrix(5, 1), "");
    DoctorsNewGrid::codeChanged(g);
    EXPECT_EQ(g.TextMatrix(5, 0), "Referral");
    for (int c = 1; c < DoctorsNewGrid::kCols; ++c)
        EXPECT_EQ(g.TextMatrix(5, c), "") << c;
    // A changed fee leaves the row alone.
    g.setRow(1);
    g.setCol(3);
    // The cursor is on the actual fee, so codeChanged has nothing to do. Clearing the row on a
    // change in another column would wipe the doctor while his fee is being typed.
    DoctorsNewGrid::codeChanged(g);
    EXPECT_EQ(g.TextMatrix(1, 1), "D2");
}

// The choice between saved doctors and the computation is made for each role. The claim has a
// saved obstetrician, but no saved cardiologist, so its cardiologist rows still come from the
// computation.
TEST_P(DoctorsDbTest, SpecialistRowsComeFromStoredDoctorsElseFromComputation)
{
    GridModel entry;
    DoctorsNewGrid::init(entry, false);
    putRow(entry, 1, {"Obstetrician", "D1", "", "1000", "0", "200", "CS", "02/03/2024"});
    DoctorsNewGrid::saveDoctors(conn(), "1005", entry);
    addLine(conn(), "1005", "D2", "C2", 700, 0, 1);
    addLine(conn(), "1005", "D3", "C", 900, 400, 2);

    GridModel g;
    FixedDoctorsGrid::init(g, false);
    TestLookup lookup;
    FixedDoctorsGrid::loadCardiologistRows(conn(), "1005", g, lookup);
    FixedDoctorsGrid::loadObstetricianRows(conn(), "1005", g, lookup);
    // The slot digit outweighs the order of the lines: C2 comes first but goes to row 9, and the
    // plain C after it takes row 3.
    EXPECT_EQ(g.TextMatrix(3, 1), "D3");
    EXPECT_EQ(g.TextMatrix(3, 4), "400.00");
    EXPECT_EQ(g.TextMatrix(9, 1), "D2");
    EXPECT_EQ(g.TextMatrix(9, 5), "700.00");
    EXPECT_EQ(g.TextMatrix(5, 1), "D1");
    // The saved actual fee is shown without decimals, while the amounts taken from the computation
    // above have two. Checks on the text of a cell have to allow for both forms.
    EXPECT_EQ(g.TextMatrix(5, 3), "1000");
    EXPECT_EQ(g.TextMatrix(5, 4), ""); // a zero PhilHealth fee leaves the cell empty
    EXPECT_EQ(g.TextMatrix(5, 7), "02/03/2024");
}

TEST_P(DoctorsDbTest, SpecialistRowsOfARoleWithMoreDoctorsThanItsRecordHoldsStillLoad)
{
    // The clerk may store any number of doctors of one role; six cardiologists are more than the
    // role record takes, yet the claim's fixed rows still load (the first four doctors).
    GridModel entry;
    DoctorsNewGrid::init(entry, false);
    const QStringList codes{"D1", "D2", "D3", "D1", "D2", "D3"};
    for (int i = 0; i < codes.size(); ++i)
        putRow(entry, i + 1, {"Cardiologist", codes[i], "", QString::number(100 * (i + 1)), "", "", "", ""});
    DoctorsNewGrid::saveDoctors(conn(), "1009", entry);

    GridModel g;
    FixedDoctorsGrid::init(g, false);
    TestLookup lookup;
    // The role record throws when it meets a sixth doctor, so this fails if loading the rows lets
    // that error through. The first four doctors by order number are kept.
    ASSERT_NO_THROW(FixedDoctorsGrid::loadCardiologistRows(conn(), "1009", g, lookup));
    const int rows[] = {3, 9, 15, 21};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(g.TextMatrix(rows[k], 1), codes[k]) << rows[k];
        EXPECT_EQ(g.TextMatrix(rows[k], 3), QString::number(100 * (k + 1))) << rows[k];
    }
    EXPECT_EQ(g.TextMatrix(2, 1), "");
}

// Saves one role of the fixed grid, with the slot taken from the row: row 14 is in the third group
// of six, so its surgeon is stored as S3. The role is given as its type code.
TEST_P(DoctorsDbTest, RoleSaversStoreEachRowOfTheirRoleInItsSlot)
{
    GridModel g;
    FixedDoctorsGrid::init(g, false);
    putRow(g, 2, {"Surgeon 1 ", "D1", "", "1,500", "1000", "500", "CS", "03/04/2024"});
    putRow(g, 14, {"Surgeon 3", "D2", "", "250.5", "", "", "", ""});
    putRow(g, 3, {"Cardiologist 1", "D3", "", "700", "", "", "", ""}); // another role's row: not sent
    FixedDoctorsGrid::saveRoleRows(conn(), "1006", g, "S");
    db::Recordset rs = conn().open("SELECT DocType, DocCode, DoctorName, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed "
                                   "FROM Medicare..tbMedDoctors WHERE IDNum = '1006' ORDER BY DocType");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.text("DocType"), "S");
    EXPECT_EQ(rs.text("DocCode"), "D1");
    // The name cell was empty, so the stored name comes from the doctor master.
    EXPECT_EQ(rs.text("DoctorName"), "Santos, Ana");
    EXPECT_EQ(rs.money("ActualPF"), Money::fromPesos(1500));
    EXPECT_EQ(rs.money("PatientPF"), Money::fromPesos(500));
    EXPECT_EQ(rs.toDate("DatePerformed"), QDate(2024, 3, 4));
    EXPECT_EQ(rs.valueAt(1, "DocType").toString(), "S3");
    EXPECT_EQ(Money::fromVariant(rs.valueAt(1, "ActualPF")), Money::fromCentavos(25050));
    // An empty date performed is stored as the database's unset date, which readers have to
    // recognise and not show as a real day.
    EXPECT_EQ(db::toDateTime(rs.valueAt(1, "DatePerformed")).date(), db::unsetDate());

    // Saving again after the clerk changed row 2 and emptied row 14 updates the one and removes
    // the other.
    g.setTextMatrix(2, 1, "D2");
    // Here an emptied row does delete its stored doctor, unlike a save of the free list: the slot
    // identifies the record, so S3 is removed and S simply gets the new doctor.
    for (int c = 1; c < 8; ++c)
        g.setTextMatrix(14, c, "");
    FixedDoctorsGrid::saveRoleRows(conn(), "1006", g, "S");
    rs = conn().open("SELECT DocType, DocCode FROM Medicare..tbMedDoctors WHERE IDNum = '1006'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("DocType"), "S");
    EXPECT_EQ(rs.text("DocCode"), "D2");

    // A date performed that is no date stops the save before any row is sent.
    putRow(g, 6, {"Pediatrician 1", "D1", "", "100", "", "", "", ""});
    putRow(g, 12, {"Pediatrician 2", "D3", "", "100", "", "", "", "13/45/2024"});
    try {
        // Row 6 is valid and comes before the bad row 12, yet no PD record may exist afterwards.
        // The dates of the role are therefore read before the first procedure call.
        FixedDoctorsGrid::saveRoleRows(conn(), "1006", g, "PD");
        FAIL() << "expected an error";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains("Pediatrician 2"));
    }
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE DocType LIKE 'PD%'").toInt(), 0);
    EXPECT_EQ(FixedDoctorsGrid::saveProcedureOfRole("OB"), "Medicare..Medic_SaveObstetricianInfo");
    // The last argument is the grid row. Row 3 belongs to a cardiologist, and the surgeon
    // procedure refuses it itself, so a wrong row number cannot store a doctor under another role.
    EXPECT_THROW(conn().call("Medicare..Medic_SaveSurgeonInfo", {"1006", "D1", "", QDate(), 0, 0, 0, 3}), db::Error);
}

// This grid has four roles in a group: physician, surgeon, cardiologist and anesthesiologist. Row
// 14 is (14 - 1) / 4 = 3, the fourth group, and (14 - 1) % 4 = 1, the surgeon, hence S4. The same
// row number means another role in the six-role grid.
TEST(DoctorGridLayouts, CaseRateGridHoldsFourRolesAndNamesItsSavers)
{
    const shared::DoctorGridLayout &g = shared::caseRateDoctorGrid();
    ASSERT_EQ(g.rowCount(), 16);
    struct Case {
        int row;
        const char *docType;
        const char *label;
        shared::DoctorRowSaver saver;
    };
    using S = shared::DoctorRowSaver;
    const Case cases[] = {{1, "P", "Physician 1", S::ClaimObject},      {2, "S", "Surgeon 1 ", S::ClaimObject},
                          {3, "C", "Cardiologist 1", S::RoleProcedure}, {4, "A", "Anesthesiologist 1", S::ClaimObject},
                          {5, "P2", "Physician 2", S::ClaimObject},     {9, "P3", "Physician 3", S::RoleProcedure},
                          {13, "P4", "Physician 4", S::RoleProcedure},  {14, "S4", "Surgeon 4", S::ClaimObject},
                          {15, "C4", "Cardiologist 4", S::RoleProcedure}, {16, "A4", "Anesthesiologist 4", S::ClaimObject}};
    for (const Case &c : cases) {
        EXPECT_EQ(g.docType(c.row), c.docType) << c.row;
        EXPECT_EQ(g.label(c.row), c.label) << c.row;
        EXPECT_TRUE(g.row(c.row).savedBy(c.saver)) << c.row;
        // Each row tested here has just one saver, so the other must be denied. A row claimed by
        // both would be stored twice, and one claimed by neither would be lost.
        EXPECT_FALSE(g.row(c.row).savedBy(c.saver == S::ClaimObject ? S::RoleProcedure : S::ClaimObject)) << c.row;
        EXPECT_EQ(g.rowOfDocType(c.docType), c.row) << c.row;
    }
    // Physicians are split: slots 1 and 2 go through the claim object and slots 3 and 4 through
    // the role procedure, while cardiologists use the procedure in all four slots.
    EXPECT_EQ(g.rowsOfRole("P", S::RoleProcedure), (QVector<int>{9, 13}));
    EXPECT_EQ(g.rowsOfRole("C", S::RoleProcedure), (QVector<int>{3, 7, 11, 15}));
    EXPECT_EQ(g.rowsOfRole("P", S::ClaimObject), (QVector<int>{1, 5}));
    // A role without a row gives 0 and a row past the end gives empty text, so callers can test
    // for either without an exception.
    EXPECT_EQ(g.rowOfDocType("OB"), 0);
    EXPECT_EQ(g.docType(17), "");
    // The current grid keeps its six-role numbering; its role procedures store every row.
    const shared::DoctorGridLayout &current = shared::currentDoctorGrid();
    EXPECT_EQ(current.docType(9), "C2");
    EXPECT_EQ(current.rowsOfRole("P", S::RoleProcedure), (QVector<int>{1, 7, 13, 19}));
    // Rows 1 and 7 appear in both lists, so in the current grid a physician row can have two
    // savers, unlike in the case-rate grid.
    EXPECT_EQ(current.rowsOfRole("P", S::ClaimObject), (QVector<int>{1, 7}));
    EXPECT_EQ(current.rowsOfRole("A", S::ClaimObject), (QVector<int>{4, 10, 16, 22}));
    EXPECT_EQ(shared::doctorGridLayout(shared::FormsEra::Current).docType(13), "P3");
}

// The procedures read a row number in the grid of the claim's forms era: a case-rate-era claim's
// rows 9, 13 and 15 are physicians 3 and 4 and cardiologist 4, a current-era claim's row 9 is
// its second cardiologist, as before.
TEST_P(DoctorsDbTest, RoleProceduresReadTheRowInTheGridOfTheClaimsEra)
{
    // The two dates bound the eras for this test. The admission of 2001 in March 2011 lies between
    // them and is numbered by the case-rate grid; that of 3001 in May 2014 is after both and uses
    // the current grid.
    conn().execute("UPDATE Medicare..tbMedHospital SET FormsImplementationDate = ?, ACRFormsImplementationDate = ?",
                   {QDateTime(QDate(2010, 1, 1), QTime(0, 0)), QDateTime(QDate(2013, 1, 1), QTime(0, 0))});
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('2001', 'H1', ?), ('3001', 'H2', ?)",
                   {QDateTime(QDate(2011, 3, 10), QTime(8, 0)), QDateTime(QDate(2014, 5, 2), QTime(9, 0))});

    GridModel g;
    FixedDoctorsGrid::init(g, true, FixedDoctorsGrid::kGridWidth, shared::caseRateDoctorGrid());
    // Sixteen doctor rows and the header, against the layout's rowCount of 16, which leaves the
    // header out.
    ASSERT_EQ(g.Rows(), 17);
    EXPECT_EQ(g.TextMatrix(13, 0), "Physician 4");
    putRow(g, 1, {"Physician 1", "D3", "", "900", "", "", "", ""}); // the claim object's row: not sent
    putRow(g, 9, {"Physician 3", "D1", "", "800", "", "", "", ""});
    putRow(g, 13, {"Physician 4", "D2", "", "600", "", "", "", ""});
    putRow(g, 7, {"Cardiologist 2", "D3", "", "1500", "1200", "300", "ECG", "03/15/2011"});
    putRow(g, 15, {"Cardiologist 4", "D1", "", "400", "", "", "", ""});
    // The layout passed here has to fit the claim's era, because the procedure looks up the row
    // number again by the claim's admission. Rows of the role without a doctor, such as 3 and 11
    // for cardiologists, store nothing.
    FixedDoctorsGrid::saveRoleRows(conn(), "2001", g, "P", shared::caseRateDoctorGrid());
    FixedDoctorsGrid::saveRoleRows(conn(), "2001", g, "C", shared::caseRateDoctorGrid());
    db::Recordset rs = conn().open("SELECT DocType, DocCode, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed "
                                   "FROM Medicare..tbMedDoctors WHERE IDNum = '2001' ORDER BY DocType");
    QStringList stored;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        stored << rs.text("DocType") + "=" + rs.text("DocCode");
    // Ordering by type puts C2 first. Physician 1 is missing because row 1 is left to the claim
    // object.
    EXPECT_EQ(stored, (QStringList{"C2=D3", "C4=D1", "P3=D1", "P4=D2"}));
    // The loop ended past the last record, so the cursor goes back to C2 before its fields are
    // read.
    rs.MoveFirst();
    EXPECT_EQ(rs.money("ActualPF"), Money::fromPesos(1500));
    EXPECT_EQ(rs.money("MedicarePF"), Money::fromPesos(1200));
    EXPECT_EQ(rs.money("PatientPF"), Money::fromPesos(300));
    EXPECT_EQ(rs.text("ServicePerformed"), "ECG");
    EXPECT_EQ(rs.toDate("DatePerformed"), QDate(2011, 3, 15));

    // The current era's numbering is unchanged: row 9 there is the second cardiologist, and a
    // physician procedure refuses it.
    EXPECT_THROW(conn().call("Medicare..Medic_SavePhysicianInfo", {"3001", "D1", "", QDate(), 0, 0, 0, 9}), db::Error);
    // The same row 9 that stored P3 for claim 2001 stores C2 here: the claim alone decides how the
    // number is read.
    conn().call("Medicare..Medic_SaveCardiologistInfo", {"3001", "D2", "", QDate(), 100, 0, 100, 9});
    EXPECT_EQ(conn().scalar("SELECT DocType FROM Medicare..tbMedDoctors WHERE IDNum = '3001'").toString(), "C2");
    // And a case-rate claim's row 3 is a cardiologist's, not a surgeon's.
    EXPECT_THROW(conn().call("Medicare..Medic_SaveSurgeonInfo", {"2001", "D1", "", QDate(), 0, 0, 0, 3}), db::Error);
}

// Supplies the parameters for the TEST_P cases above; without it they would have nothing to run
// with.
INSTANTIATE_DB_TEST(DoctorsDbTest);

} // namespace
