/*
 * Exercises the hand allocation of a claim's package amount to its billed items, both through
 * ManualAllocation directly and through the frmManualComputation dialog. The fixture fills the
 * billing and package tables for one claim; a test then opens the logic, selects a revenue centre
 * by index, types amounts into the grid and stores them with enter, Save or Exit. The results are
 * read back from Medicare..tbmedsoa as well as from the grid, since a typed amount counts against
 * the package once it is stored there. Centres must be loaded by open() before selectCentre(), and
 * a centre must be selected before its items have rows.
 */
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/dialogs/ManualAllocation.h"
#include "claims/computation/dialogs/frmManualComputation.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"
#include "support/StoredClaim.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QTableWidget>

using namespace shared::money_literals;
using claims::computation::dialogs::ManualAllocation;
using shared::Money;
using ui::Prompt;
using ui::ScriptedPrompt;

namespace {

// Claim 1001 under package 101. Revenue centre PH bills item A at two locations (500.00 at 20,
// 300.00 at 21), B billed 800.04 after a 200.01 discount, and C 1000.05; LB bills L1 200.00.
// The computation's charge lines also name a drugs-group centre (DR), room and board (RA), an
// 'N' exam of type '4' (XR) and a centre with no bill lines (EM).
class ManualAllocationTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The third field is the group the centre filter looks at: D for DR takes it out of the
        // list when there is a package, while P and X stay in.
        for (const char *r : {"PH,PHARMACY,P", "LB,LABORATORY,X", "DR,DRUGS,D", "RA,ROOM,R", "XR,XRAY,X", "EM,EMERGENCY,X"}) {
            const QStringList f = QString::fromLatin1(r).split(QLatin1Char(','));
            conn().execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, LGRP) VALUES (?, ?, ?)", {f[0], f[1], f[2]});
        }
        // Rows are centre, position and item. RA falls out by its code, DR by its group, and XR
        // because its position N goes with exam type 4. L2 at position 9 is outside 1-4, but LB
        // still appears through L1 at position 3.
        for (const char *d : {"PH,1,A", "PH,2,B", "LB,3,L1", "DR,2,D1", "RA,1,R1", "XR,N,X1", "EM,4,E1", "LB,9,L2"})
            dump(d);
        conn().execute("INSERT INTO Billing..tbBillExamListing (ItemID, RevenueID, NM_MedicareType) VALUES ('X1', 'XR', '4')");
        // The PH lines add up to 500 + 300 + 800.04 + 1000.05 = 2600.09, the total that the
        // auto-allocation tests expect. B and C have the same gross of 1000.05, so they differ
        // just in whether the discount was already taken at billing.
        bill("A", "PH", "20", "500");
        bill("A", "PH", "21", "300");
        bill("B", "PH", "20", "800.04", "200.01");
        bill("C", "PH", "20", "1000.05");
        bill("L1", "LB", "30", "200");
        conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Amount, PF) VALUES ('101', 'CHOLERA PACKAGE', 8000, 2500), "
                       "('102', 'ANEMIA PACKAGE', 4500, 1500)");
    }
    void dump(const char *row)
    {
        const QStringList f = QString::fromLatin1(row).split(QLatin1Char(','));
        conn().execute("INSERT INTO Medicare..medic_dumptable (idnum, RevenueID, Position, Code) VALUES ('1001', ?, ?, ?)", {f[0], f[1], f[2]});
    }
    // The amount is what remains after the discount, so the gross is the sum of both: 800.04 +
    // 200.01 = 1000.05 for B. Leaving the discount at 0 makes an item on which the senior discount
    // can still be toggled.
    void bill(const char *item, const char *revenue, const char *location, const char *amount, const char *discount = "0")
    {
        conn().execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, LocationID, Amount, Discount, Quantity) VALUES ('1001', ?, ?, ?, ?, ?, 1)",
                       {QString::fromLatin1(item), QString::fromLatin1(revenue), QString::fromLatin1(location), QString::fromLatin1(amount),
                        QString::fromLatin1(discount)});
    }
    // Sets the claim, package and date fields before calling open() on the logic, which reads them
    // while loading. The ceiling in these tests is the amount passed here, not the 8000 or 4500 of
    // the package table. The result holds a reference point to conn(), so it must not outlive the
    // test.
    std::unique_ptr<ManualAllocation> open(Money packageAmount = 1000.00_php, const QString &packageId = QStringLiteral("101"))
    {
        auto m = std::make_unique<ManualAllocation>(conn(), QStringLiteral("E1"));
        m->IdNum = QStringLiteral("1001");
        m->PackageID = packageId;
        m->Package = QStringLiteral("CHOLERA PACKAGE");
        m->PackageAmount = packageAmount;
        m->workstationDate = QDate(2024, 6, 30);
        m->open();
        return m;
    }
    // The grid row of an item at a location.
    static int row(const ManualAllocation &m, const char *item, const char *location = "20")
    {
        // Data rows are numbered from 1 to itemCount() inclusive, with row 0 kept for the
        // headings. The location has to match too, because item A has two rows.
        for (int r = 1; r <= m.itemCount(); ++r)
            if (m.grid().TextMatrix(r, ManualAllocation::ColItem) == QLatin1String(item) &&
                m.grid().TextMatrix(r, ManualAllocation::ColLocation) == QLatin1String(location))
                return r;
        return -1;
    }
    // Types the text into the item's PHIC cell and presses Enter on that row. The result is false
    // when the amount was refused. The item must belong to the selected centre, otherwise row()
    // gives -1 and that is passed on as the row number.
    bool enter(ManualAllocation &m, const char *item, const char *location, const char *text)
    {
        const int r = row(m, item, location);
        m.setAmountText(r, QString::fromLatin1(text));
        return m.enter(r);
    }
    // Stored allocation rows: "revenue item location amount".
    QStringList stored()
    {
        // The fixed ordering lets tests compare the whole list exactly, whatever order the rows
        // were written in. Amounts go through Money and so have two decimals here, 500.00, where a
        // grid cell may hold 500.
        const db::Recordset rs = conn().open("SELECT RevenueID, ItemID, LocationID, PHICAmount, UserID, TransDate FROM Medicare..tbmedsoa "
                                             "WHERE idnum = '1001' ORDER BY RevenueID, ItemID, LocationID");
        QStringList out;
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(rs.valueAt(r, 0).toString(), rs.valueAt(r, 1).toString(), rs.valueAt(r, 2).toString(),
                            Money::fromVariant(rs.valueAt(r, 3)).text());
        return out;
    }
};

TEST_P(ManualAllocationTest, RevenueCentresFollowThePackage)
{
    // With a package: positions 1-4 and 'N' items not of exam type '4', outside the D/S/L/F groups
    // and RA; EM has charge lines but nothing billed.
    auto m = open();
    QStringList codes;
    for (const auto &c : m->revenueCentres())
        codes << c.code + QLatin1Char(' ') + c.name;
    // The list is sorted by code, which is what makes the indexes in the other tests valid: 0 is
    // EM, 1 is LB and 2 is PH.
    EXPECT_EQ(codes, (QStringList{"EM EMERGENCY", "LB LABORATORY", "PH PHARMACY"}));

    // Without a package ("1"): the centres of the slashing work rows, RA left out.
    conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum) VALUES "
                   "('1001', 'E1', 'A', 'PH', '1'), ('1001', 'E2', 'R1', 'RA', '1'), ('1001', 'E1', 'D1', 'DR', '1')");
    auto none = open(1000.00_php, QStringLiteral("1"));
    codes.clear();
    for (const auto &c : none->revenueCentres())
        codes << c.code;
    // DR is listed here although its group is D, so the group filter belongs to the package case
    // alone. Its row was inserted last and still comes first, again by code.
    EXPECT_EQ(codes, (QStringList{"DR", "PH"}));
}

TEST_P(ManualAllocationTest, ItemsLoadOneRowPerItemAndLocation)
{
    auto m = open();
    // Nothing is stored yet, so the whole package amount is available.
    EXPECT_EQ(m->allocatableText(), "1000.00");
    m->selectCentre(2); // PH
    // Four bill lines of PH give four rows: A at 20, A at 21, B and C. The two lines of A are not
    // added together.
    ASSERT_EQ(m->itemCount(), 4);
    const ui::GridModel &g = m->grid();
    EXPECT_EQ(g.TextMatrix(row(*m, "A", "21"), ManualAllocation::ColAmount), "300");
    EXPECT_EQ(g.TextMatrix(row(*m, "A", "20"), ManualAllocation::ColPhic), "0.00");
    const int b = row(*m, "B");
    EXPECT_EQ(g.TextMatrix(b, ManualAllocation::ColAmount), "800.04");
    // The gross is rebuilt from the bill line as 800.04 + 200.01, and the non-zero discount is
    // what sets the senior marker on B but not on C.
    EXPECT_EQ(g.TextMatrix(b, ManualAllocation::ColGross), "1000.05");
    EXPECT_TRUE(m->hasSeniorMarker(b));
    EXPECT_FALSE(m->hasSeniorMarker(row(*m, "C")));

    // A centre without items empties the grid, so nothing of PH can be saved under EM.
    m->setAmountText(b, "100");
    m->selectCentre(0);
    EXPECT_EQ(m->currentRevenue(), "EM");
    EXPECT_EQ(m->itemCount(), 0);
    // An empty grid is a successful Save with nothing to write. The 100 typed for B was not stored
    // before the centre changed, so it is gone with the PH rows.
    EXPECT_TRUE(m->Save());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_P(ManualAllocationTest, EnterStoresOneRowWithinThePackage)
{
    ScriptedPrompt prompt;
    auto m = open();
    m->selectCentre(2);
    // Above the item's amount: the item's amount is stored.
    EXPECT_TRUE(enter(*m, "A", "20", "650"));
    // 650 is lowered to the 500 billed for A at location 20, and the cell takes the lowered amount
    // as well. The package check therefore works with 500, not 650.
    EXPECT_EQ(m->grid().TextMatrix(row(*m, "A", "20"), ManualAllocation::ColPhic), "500");
    // The same item at the other location is a row of its own.
    EXPECT_TRUE(enter(*m, "A", "21", "250"));
    EXPECT_EQ(stored(), (QStringList{"PH A 20 500.00", "PH A 21 250.00"}));
    // 1000 less the stored 500 and 250.
    EXPECT_EQ(m->allocatableText(), "250.00");

    // 250.01 more would pass the package: refused, the cell gets back what is stored ("0").
    EXPECT_FALSE(enter(*m, "C", "20", "250.01"));
    EXPECT_EQ(prompt.texts(), QStringList{"Insufficient allocatable amount!"});
    EXPECT_EQ(prompt.requests()[0].title, "MESSAGE");
    EXPECT_EQ(m->grid().TextMatrix(row(*m, "C"), ManualAllocation::ColPhic), "0");
    EXPECT_EQ(m->allocatableText(), "250.00");
    // Exactly the package amount is accepted.
    EXPECT_TRUE(enter(*m, "C", "20", "250"));
    EXPECT_EQ(m->allocatableText(), "0.00");
    // A refused change of a stored row puts its stored amount back.
    EXPECT_FALSE(enter(*m, "A", "21", "251"));
    // The row's own stored amount is replaced in the check, not added to: 500 + 251 + 250 = 1001
    // is over 1000, whereas 250 in the same cell would fit exactly.
    EXPECT_EQ(m->grid().TextMatrix(row(*m, "A", "21"), ManualAllocation::ColPhic), "250");
    // A cleared amount deletes the row of that item and location only.
    EXPECT_TRUE(enter(*m, "A", "20", ""));
    EXPECT_EQ(m->grid().TextMatrix(row(*m, "A", "20"), ManualAllocation::ColPhic), "0.00");
    EXPECT_EQ(stored(), (QStringList{"PH A 21 250.00", "PH C 20 250.00"}));
    EXPECT_EQ(conn().scalar("SELECT UserID FROM Medicare..tbmedsoa WHERE ItemID = 'C'").toString(), "E1");

    // Reopened, the stored amounts are back in their rows.
    auto again = open();
    again->selectCentre(2);
    // The two locations are told apart on loading too: the 250 stored for A at 21 must not turn up
    // in the row for 20, whose allocation was deleted.
    EXPECT_EQ(again->grid().TextMatrix(row(*again, "A", "21"), ManualAllocation::ColPhic), "250");
    EXPECT_EQ(again->grid().TextMatrix(row(*again, "A", "20"), ManualAllocation::ColPhic), "0.00");
    // The two stored rows of PH, 250 + 250.
    EXPECT_EQ(again->totalText(), "500.00");
}

TEST_P(ManualAllocationTest, SaveWritesTheWholeCentreOrNothing)
{
    ScriptedPrompt prompt;
    auto m = open(1500.00_php);
    m->selectCentre(1); // LB
    // LB's 200 is stored first so that Save under PH has to count an allocation of a centre that
    // is not in the grid.
    EXPECT_TRUE(enter(*m, "L1", "30", "200"));
    m->selectCentre(2); // PH: 800 + 800.04 + 1000.05 with the 200 of LB is far above 1500
    m->autoAllocate();
    // Auto-allocation puts the full billed amount in the rows of the current centre without
    // looking at the ceiling, and the total leaves out LB's 200. The ceiling is applied when
    // saving: 2600.09 + 200 is over 1500.
    EXPECT_EQ(m->totalText(), "2600.09");
    EXPECT_FALSE(m->Save());
    EXPECT_EQ(prompt.texts(), QStringList{"Insufficient allocatable amount!"});
    EXPECT_EQ(stored(), QStringList{"LB L1 30 200.00"});

    // Within the package: every non-zero row replaces its stored row; a zero row keeps its own.
    EXPECT_TRUE(enter(*m, "C", "20", "100"));
    m->setAmountText(row(*m, "A", "20"), "400");
    m->setAmountText(row(*m, "A", "21"), "999"); // above the item: 300
    m->setAmountText(row(*m, "B", "20"), "250");
    // Zero means different things to the two ways of storing: Save skips the row, so the stored
    // 100 stays and still uses up package amount, while Enter on a cleared cell deletes the stored
    // row.
    m->setAmountText(row(*m, "C", "20"), "0");
    EXPECT_TRUE(m->Save());
    EXPECT_EQ(stored(), (QStringList{"LB L1 30 200.00", "PH A 20 400.00", "PH A 21 300.00", "PH B 20 250.00", "PH C 20 100.00"}));
    // Stored now are 200 for LB and 400 + 300 + 250 + 100 for PH, 1250 of 1500. Had the kept row
    // of C not been counted, this would read 350.00.
    EXPECT_EQ(m->allocatableText(), "250.00");
    // Equal to the package is accepted.
    m->setAmountText(row(*m, "B", "20"), "500");
    EXPECT_TRUE(m->Save());
    EXPECT_EQ(m->allocatableText(), "0.00");
}

TEST_P(ManualAllocationTest, SeniorDiscountTogglesOnItemsBilledWithoutOne)
{
    auto m = open();
    m->selectCentre(2);
    const int c = row(*m, "C");
    // Switching the discount on fills the PHIC cell with the gross less 20 percent, and switching
    // it off again puts the full gross there. The ColSenior cell keeps the state between the two
    // calls.
    m->toggleSenior(c);
    EXPECT_EQ(m->grid().TextMatrix(c, ManualAllocation::ColPhic), "800.04"); // 1000.05 less 200.01
    EXPECT_EQ(m->grid().TextMatrix(c, ManualAllocation::ColSenior), "True");
    m->toggleSenior(c);
    EXPECT_EQ(m->grid().TextMatrix(c, ManualAllocation::ColPhic), "1000.05");
    // An item billed with the discount keeps its amount.
    const int b = row(*m, "B");
    m->toggleSenior(b);
    EXPECT_EQ(m->grid().TextMatrix(b, ManualAllocation::ColPhic), "0.00");
    // 333.33 gives 266.66.
    m->grid().setTextMatrix(c, ManualAllocation::ColGross, "333.33");
    m->grid().setTextMatrix(c, ManualAllocation::ColSenior, "False");
    m->toggleSenior(c);
    EXPECT_EQ(m->grid().TextMatrix(c, ManualAllocation::ColPhic), "266.66");
}

TEST_P(ManualAllocationTest, ExitStoresOnlyTheCurrentRowWithoutCeiling)
{
    ScriptedPrompt prompt;
    auto m = open();
    m->selectCentre(2);
    m->setAmountText(row(*m, "A", "20"), "100");
    m->setAmountText(row(*m, "C", "20"), "700");
    // Exit takes the row being left and stores that one. The 100 typed for A at 20 stays unsaved
    // and does not count in the check.
    m->Exit(row(*m, "C"));
    EXPECT_EQ(stored(), QStringList{"PH C 20 700.00"});
    // Above the package: refused with the message, nothing more written.
    m->setAmountText(row(*m, "A", "21"), "300.01");
    m->Exit(row(*m, "A", "21"));
    EXPECT_EQ(prompt.texts(), QStringList{"Insufficient allocatable amount!"});
    EXPECT_EQ(stored(), QStringList{"PH C 20 700.00"});
}

TEST_P(ManualAllocationTest, ChangedPackageAsksBeforeDeleting)
{
    // The saved package is 102 while open() is called with 101, which is what brings up the
    // question. The stored 150 gives the answer something to keep or delete.
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, PackageID) VALUES ('1001', '102')");
    conn().execute("INSERT INTO Medicare..tbmedsoa (idnum, RevenueID, ItemID, LocationID, PHICAmount) VALUES ('1001', 'LB', 'L1', '30', 150)");
    {
        ScriptedPrompt prompt;
        // The answer has to be scripted before open(), since the question is asked during loading.
        prompt.answer(Prompt::Answer::No);
        auto m = open();
        ASSERT_EQ(prompt.requests().size(), 1);
        EXPECT_EQ(prompt.texts()[0], "The type of package has been changed. Do you want to delete previous allocations?");
        EXPECT_EQ(prompt.requests()[0].icon, Prompt::Icon::Question);
        // Answering No keeps the allocations and switches the name to that of the saved package.
        // The amount stays the 1000 that was passed in, not the 4500 of package 102, so 1000 - 150
        // = 850 is left.
        EXPECT_EQ(m->packageName(), "ANEMIA PACKAGE");
        EXPECT_EQ(m->packageAmountText(), "1000");
        EXPECT_EQ(m->allocatableText(), "850.00");
    }
    {
        ScriptedPrompt prompt;
        prompt.answer(Prompt::Answer::Yes);
        auto m = open();
        // Answering Yes keeps the package passed in and deletes the 150, which makes the full 1000
        // available again. This block relies on the No block having left the row in place.
        EXPECT_EQ(m->packageName(), "CHOLERA PACKAGE");
        EXPECT_TRUE(stored().isEmpty());
        EXPECT_EQ(m->allocatableText(), "1000.00");
    }
    // The same package is never asked about.
    conn().execute("UPDATE Medicare..tbMedActual SET PackageID = '101'");
    ScriptedPrompt prompt;
    open();
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(ManualAllocationTest, RecomputeDeletesTheClaimsAllocationOnlyWhenValidated)
{
    // Two rows of claim 1001 in different centres and one of claim 1002: the first two must go
    // together, the last must survive.
    conn().execute("INSERT INTO Medicare..tbmedsoa (idnum, RevenueID, ItemID, PHICAmount) VALUES ('1001', 'LB', 'L1', 150), ('1001', 'PH', 'A', 10), "
                   "('1002', 'PH', 'A', 10)");
    auto m = open();
    QStringList asked;
    // The callback decides whether Recompute goes ahead. It records the remarks it is given, so
    // the test can tell that it was asked on both calls.
    m->validateUser = [&](const QString &remarks) {
        asked << remarks;
        return false;
    };
    EXPECT_FALSE(m->Recompute());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbmedsoa").toInt(), 3);
    m->validateUser = [&](const QString &remarks) {
        asked << remarks;
        return true;
    };
    EXPECT_TRUE(m->Recompute());
    EXPECT_EQ(asked, (QStringList{"Computation - Recompute", "Computation - Recompute"}));
    // The row left over is that of claim 1002.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbmedsoa").toInt(), 1);
}

// Needs no database, so it is a plain test outside the fixture. The text is what the cell holds
// before the key: a second point is refused after 12.5 but accepted after 12. Backspace, Enter and
// Delete must pass, or the editor could not be corrected or closed, and a minus sign or comma is
// refused.
TEST(ManualAllocationKeys, EditorTakesDigitsAndOnePoint)
{
    struct Case {
        const char *text;
        char key;
        bool accepted;
    } cases[] = {{"12", '5', true}, {"12", '.', true}, {"12.5", '.', false}, {"", '-', false}, {"", 'a', false},
                 {"1", '\b', true},  {"1", '\r', true}, {"1", char(127), true}, {"", ',', false}};
    for (const Case &c : cases)
        EXPECT_EQ(ManualAllocation::acceptsKey(QString::fromLatin1(c.text), QChar(c.key)), c.accepted) << c.text << " + " << int(c.key);
}

TEST_P(ManualAllocationTest, DialogShowsTheRequest)
{
    conn().execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount) VALUES ('1001', 'CF', 'CF', -50)");
    claims::computation::ManualRequest request;
    request.IdNum = QStringLiteral("1001");
    request.PackageID = QStringLiteral("101");
    request.Package = QStringLiteral("CHOLERA PACKAGE");
    request.PackageAmount = 1234.50_php;
    claims::computation::dialogs::frmManualComputation dialog(conn(), QStringLiteral("E1"));
    dialog.setRequest(request);
    dialog.Form_Load();
    EXPECT_EQ(dialog.windowTitle(), "Manual Computation");
    EXPECT_EQ(dialog.lblPackageName->text(), "CHOLERA PACKAGE");
    // The package amount is displayed without trailing zeros, unlike the allocatable amount, which
    // has two decimals.
    EXPECT_EQ(dialog.lblPackageAmount->text(), "1234.5");
    EXPECT_EQ(dialog.lblAllocatableAmount->text(), "1234.50");
    // isHidden() reports whether the label itself was hidden. isVisible() would be false here in
    // either case, because the dialog is not on screen.
    EXPECT_FALSE(dialog.lblSenior->isHidden()); // the claim has a CF line
    EXPECT_EQ(dialog.grdRevenueCenters->rowCount(), 3);
    dialog.grdRevenueCenters_Click(2);
    // One heading row and the four item rows of PH. The centre list has no such row in its count,
    // and its click takes an index from 0.
    EXPECT_EQ(dialog.grdManualAllocation->Rows(), 5);
    dialog.cmdAutoAllocate_Click();
    EXPECT_EQ(dialog.lblTotalAmount->text(), "2600.09");
    EXPECT_EQ(dialog.grdManualAllocation->TextMatrix(1, ManualAllocation::ColPhic), "500");

    // Enter in an amount cell stores that row once; a refusal is told once.
    ui::EntryGrid &g = *dialog.grdManualAllocation;
    g.setRow(1);
    g.setCol(ManualAllocation::ColPhic);
    ASSERT_TRUE(g.beginEdit("100"));
    g.pressEnter();
    EXPECT_EQ(conn().scalar("SELECT PHICAmount FROM Medicare..tbmedsoa WHERE ItemID = 'A' AND LocationID = '20'").toDouble(), 100.0);
    // 1234.50 - 100. The amounts filled in by the auto-allocation are not stored, so they do not
    // reduce this figure.
    EXPECT_EQ(dialog.lblAllocatableAmount->text(), "1134.50");
    EXPECT_EQ(g.Row(), 1);
    g.setRow(4);
    ASSERT_TRUE(g.beginEdit("1000.05"));
    g.pressEnter();
    // 1134.50 - 1000.05 leaves 134.45, which makes the 200 entered next too much.
    EXPECT_EQ(dialog.lblAllocatableAmount->text(), "134.45");
    ScriptedPrompt prompt;
    g.setRow(3);
    ASSERT_TRUE(g.beginEdit("200"));
    g.pressEnter();
    EXPECT_EQ(prompt.texts(), QStringList{"Insufficient allocatable amount!"});
    EXPECT_EQ(g.TextMatrix(3, ManualAllocation::ColPhic), "0");

    // A typed text that is not an amount, or a negative amount, is refused in its cell: told which
    // cell, nothing stored, the edit stays open.
    g.dropEdit();
    for (const char *typed : {"1e400", "abc", "--5", "-5"}) {
        // Cleared on each pass so that the count of one below belongs to this text alone.
        prompt.clear();
        g.setRow(1);
        ASSERT_TRUE(g.beginEdit(QString::fromLatin1(typed)));
        g.pressEnter();
        ASSERT_EQ(prompt.texts().size(), 1) << typed;
        EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("PHIC Amount, "))) << prompt.texts()[0].toStdString();
        EXPECT_TRUE(g.isEditing()) << typed;
        EXPECT_EQ(conn().scalar("SELECT PHICAmount FROM Medicare..tbmedsoa WHERE ItemID = 'A' AND LocationID = '20'").toDouble(), 100.0) << typed;
        // The refused edit is still open and has to be dropped before the next text can start a
        // new one.
        g.dropEdit();
    }
}

// The same refusal when the logic is handed a cell's text: Enter and Save store nothing, and the
// stored row is not read as 0.00 and deleted.
TEST_P(ManualAllocationTest, APhicCellThatIsNotAnAmountStoresNothing)
{
    ScriptedPrompt prompt;
    auto m = open();
    m->selectCentre(2);
    ASSERT_TRUE(enter(*m, "A", "20", "300"));
    // The texts cover more than letters: 1e400 is beyond the range of a double, nan is a word that
    // number parsers may accept, and 1,2,3 has separators in the wrong places. The message must
    // quote the text as typed.
    for (const char *typed : {"abc", "--5", "1e400", "nan", "1,2,3"}) {
        prompt.clear();
        EXPECT_FALSE(enter(*m, "A", "20", typed)) << typed;
        ASSERT_EQ(prompt.texts().size(), 1) << typed;
        EXPECT_TRUE(prompt.texts()[0].contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(typed)))) << prompt.texts()[0].toStdString();
        EXPECT_EQ(stored(), QStringList{"PH A 20 300.00"}) << typed;
    }
    // A gets a valid amount again, so the bad cell of B is the one reason for Save to refuse. The
    // refusal covers the whole centre and comes as a single message.
    m->setAmountText(row(*m, "A", "20"), QStringLiteral("300"));
    m->setAmountText(row(*m, "B", "20"), QStringLiteral("x5"));
    prompt.clear();
    EXPECT_FALSE(m->Save());
    EXPECT_EQ(prompt.texts().size(), 1);
    EXPECT_EQ(stored(), QStringList{"PH A 20 300.00"});
}

// Two workstations allocating one claim.
class ManualAllocationStaleTest : public ManualAllocationTest {
protected:
    // The test works over two connections, conn() and the one from otherWorkstation(), and both
    // must see the same rows.
    bool sharedDatabase() const override { return true; }
    void SetUp() override
    {
        ManualAllocationTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so it has to be checked
        // here before the claim is stored.
        if (IsSkipped())
            return;
        testing_support::storeClaim(conn(), QStringLiteral("1001"));
    }
};

TEST_P(ManualAllocationStaleTest, AnAllocationAfterAnotherWorkstationsSaveIsRefusedAndTheRowsLoadAgain)
{
    ScriptedPrompt prompt;
    auto here = open();
    // This window must load its rows before the other one stores anything; loaded later, it would
    // already know the new row and there would be no conflict.
    here->selectCentre(2);
    auto other = otherWorkstation();
    ManualAllocation there(*other, QStringLiteral("E2"));
    there.IdNum = QStringLiteral("1001");
    there.PackageID = QStringLiteral("101");
    there.PackageAmount = 1000.00_php;
    there.workstationDate = QDate(2024, 6, 30);
    there.open();
    there.selectCentre(2);
    ASSERT_TRUE(enter(there, "A", "20", "100"));

    // 100 + 50 is far within the 1000, so the refusal comes from the changed rows and not from the
    // ceiling. The message names the row the other workstation added.
    EXPECT_FALSE(enter(*here, "A", "21", "50"));
    ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Another workstation saved Claim 1001 after this window showed it, so your changes were "
                                                            "not saved: the PhilHealth share of item PH A 20 was added.")))
        << prompt.texts()[0].toStdString();
    EXPECT_EQ(stored(), QStringList{"PH A 20 100.00"});
    EXPECT_EQ(here->grid().TextMatrix(row(*here, "A", "20"), ManualAllocation::ColPhic), "100") << "the rows were not loaded again";

    // Loaded again, it allocates over what it now shows.
    prompt.clear();
    EXPECT_TRUE(enter(*here, "A", "21", "50")) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(), (QStringList{"PH A 20 100.00", "PH A 21 50.00"}));
}

// The sample database: a sample admission's centres and items, allocated and read back.
class ManualAllocationSampleTest : public testing_support::DbTest {};

TEST_P(ManualAllocationSampleTest, SampleAdmissionAllocatesByHand)
{
    db_->loadSample({QStringLiteral("sample-pass-1")});
    ScriptedPrompt prompt;
    prompt.answer(Prompt::Answer::No); // should the saved package differ
    ManualAllocation m(conn(), QStringLiteral("E1"));
    m.IdNum = QStringLiteral("2400306");
    m.PackageID = QString::fromLatin1(server::demo::packages::Appendectomy); // the claim's own package
    m.PackageAmount = 100000.00_php;
    m.open();
    ASSERT_FALSE(m.revenueCentres().isEmpty());
    int centre = -1;
    // Stops at the first centre that has items. That centre is also the last one selected, so it
    // is still the current one for autoAllocate() and Save() below.
    for (int i = 0; i < m.revenueCentres().size() && centre < 0; ++i) {
        m.selectCentre(i);
        if (m.itemCount() > 0)
            centre = i;
    }
    ASSERT_GE(centre, 0);
    m.autoAllocate();
    // Taken before Save, as the figure that both the remaining amount and the reopened allocation
    // are compared with.
    const Money total = m.SumPHICAmount();
    EXPECT_TRUE(total.isPositive());
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(m.allocatable(), 100000.00_php - total);
    ManualAllocation again(conn(), QStringLiteral("E1"));
    again.IdNum = m.IdNum;
    again.PackageID = m.PackageID;
    again.PackageAmount = m.PackageAmount;
    again.open();
    again.selectCentre(centre);
    // The second instance does not allocate anything itself, so its sum can come just from the
    // stored rows.
    EXPECT_EQ(again.SumPHICAmount(), total);
}

} // namespace

// Parameterized tests run for a suite once it is instantiated by name. The stale suite inherits
// the fixture but not its tests, and so needs a line of its own.
INSTANTIATE_DB_TEST(ManualAllocationTest);
INSTANTIATE_DB_TEST(ManualAllocationSampleTest);
INSTANTIATE_DB_TEST(ManualAllocationStaleTest);
