/*
 * Checks how the PhilHealth budgets of a claim are shared out over its compensable items, first on
 * the logic object, then with two workstations on one database, and last through the dialog. Rows
 * go into the database, a PhicDistribution loads them, Distribute or enterPhic changes the shares
 * in memory, and Save or Part34 writes them back, where the tests read them again. The hospital
 * settings and the session are global objects that outlive a test. Site rules are taken from those
 * settings when the object is built, so a test changes the settings before it opens the claim.
 */
#include "claims/computation/dialogs/PhicDistribution.h"
#include "claims/computation/slashing/WorkRows.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/StoredClaim.h"
#include "support/TestDatabase.h"

using namespace shared::money_literals;
using namespace claims::computation::dialogs;

namespace {

// Claim 1001 with budgets of 1000.00 for drugs, 200.00 for others and 0.00 for the OR.
class PhicDistributionTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Without this reset, a site name or switch set by an earlier test in the same process
        // would decide which checks and reports this one gets.
        shared::hospital() = shared::HospitalSettings{};
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, MedDrug, MedOthers, MedOR) VALUES ('1001', 1000, 200, 0)");
    }
    void TearDown() override
    {
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }
    // The share and isDistribute start at 0, so a claim made of these rows opens as not yet
    // distributed, and a stored share of 0 later proves that nothing was written. The arguments
    // are code then category, while the statement binds the category first.
    void item(const char *code, const char *category, double amount, const char *revenue = "PH")
    {
        // As the slashing writes them: the category in Position, the charge's reference number.
        conn().execute("INSERT INTO Medicare..Medic_Compensable (IDNum, UserID, isCompensable, Position, Code, RevenueID, RefNum, Description, Quantity, "
                       "Amount, PHICAmount, isDistribute) VALUES ('1001', 'E01', 0, ?, ?, ?, '', 'ITEM', 1, ?, 0, 0)",
                       {QString::fromLatin1(category), QString::fromLatin1(code), QString::fromLatin1(revenue), amount});
    }
    // The rules a computation window fills from the hospital's settings.
    static claims::computation::ComputationSiteRules siteRules() { return claims::computation::computationSiteRules(shared::hospital()); }
    std::unique_ptr<PhicDistribution> open(DistributionProfile profile = DistributionProfile::Current,
                                           DistributionCategory category = DistributionCategory::All)
    {
        auto d = std::make_unique<PhicDistribution>(conn(), siteRules(), profile);
        d->IdNum = QStringLiteral("1001");
        d->load();
        // Choosing a category can change which buttons are offered, as the reopening test shows,
        // so the default leaves the object just as load() set it.
        if (category != DistributionCategory::All)
            d->refresh(category);
        return d;
    }
    // Looks up by code alone, so it suits claims where a code occurs once. The test with an item
    // charged twice reads its rows by RefNum instead.
    shared::Money stored(const char *code)
    {
        return shared::Money::fromVariant(
            conn().scalar("SELECT PHICAmount FROM Medicare..Medic_Compensable WHERE IDNum = '1001' AND Code = ?", {QString::fromLatin1(code)}));
    }
    QVector<shared::Money> shares(const PhicDistribution &d)
    {
        QVector<shared::Money> out;
        for (const DistributionItem &it : d.items())
            out << it.phic;
        return out;
    }
};

TEST_P(PhicDistributionTest, DistributeFillsEachCategoryInGridOrderUntilItsBudgetIsUsed)
{
    // Drugs 600, 300, 250, 50 over 1000; others: -20 raises the budget, then 150 and 80 over 200;
    // OR over a budget of 0; room and board belongs to none and keeps its share.
    item("D1", "2", 600);
    item("D2", "2", 300);
    item("D3", "2", 250);
    item("D4", "2", 50);
    item("O1", "3", -20);
    item("O2", "3", 150);
    item("O3", "3", 80);
    item("R1", "4", 10);
    item("X1", "1", 40); // room and board: no budget of the distribution
    // A share other than 0 tells an untouched row apart from one that Distribute has set to 0.
    conn().execute("UPDATE Medicare..Medic_Compensable SET PHICAmount = 7 WHERE Code = 'X1'");
    auto d = open();
    // The grid lists the items by category code: room and board ("1") first, then drugs.
    ASSERT_EQ(d->items().size(), 9);
    EXPECT_EQ(d->items()[0].itemId, "X1");
    EXPECT_EQ(d->items()[1].type, "DRUGS");
    d->Distribute();
    // Drugs: 600 leaves 400 of the 1000, 300 leaves 100, so the 250 item gets 100 and the 50 item
    // gets 0. Others: the -20 item lifts 200 to 220, 150 leaves 70, so the 80 item gets 70. The OR
    // item gets 0 and X1 keeps its 7.
    EXPECT_EQ(shares(*d), (QVector<shared::Money>{7_php, 600_php, 300_php, 100_php, 0_php, -20_php, 150_php, 70_php, 0_php}));
    EXPECT_FALSE(d->distributeEnabled());
    EXPECT_TRUE(d->saveEnabled());
    // Each pass starts from the full budgets.
    d->refresh(DistributionCategory::All);
    d->Distribute();
    // Index 3 is D3, after X1, D1 and D2. Had the second pass gone on with what the first left of
    // the drugs budget, which is nothing, its share would be 0.
    EXPECT_EQ(d->items()[3].phic, 100_php);
}

TEST_P(PhicDistributionTest, TypedSharesReadGroupedAmountsAndTotalTheirCategory)
{
    item("D1", "2", 600);
    item("D2", "2", 300);
    auto d = open();
    // A text that is not an amount, or an amount past the centavo, is refused naming the cell and
    // leaves the share as it was.
    const struct {
        const char *typed;
        shared::Money share;
        bool refused;
    } cases[] = {{"1,250.50", 1250.50_php, false}, {"abc", 1250.50_php, true}, {"1e400", 1250.50_php, true},
                 {"--5", 1250.50_php, true},       {"1 250", 1250_php, false},  {"12.345", 1250_php, true},
                 {"12.35", 12.35_php, false}};
    // The cases run in order on one cell, so a refused text expects the share of the last accepted
    // one: "abc" still shows 1250.50 and "12.345" still shows 1250. Reordering them changes the
    // expected values.
    for (const auto &c : cases) {
        const QString refusal = d->enterPhic(0, QString::fromLatin1(c.typed));
        EXPECT_EQ(d->items()[0].phic, c.share) << c.typed;
        EXPECT_EQ(refusal.startsWith(QStringLiteral("PHIC, D1: \"")), c.refused) << c.typed << " answered: " << refusal.toStdString();
    }
    d->enterPhic(1, "300");
    // The last accepted entry, 12.35, plus 300 makes 312.35, which leaves 687.65 of the drugs
    // budget of 1000.
    EXPECT_EQ(d->totalCompensable(), 312.35_php);
    EXPECT_EQ(d->amountLeft(), 687.65_php);
}

TEST_P(PhicDistributionTest, ItemQueryArgumentsByProfile)
{
    // No claim is set or loaded here; the query arguments can be asked of a newly built object.
    PhicDistribution current(conn(), siteRules(), DistributionProfile::Current), older(conn(), siteRules(), DistributionProfile::Older);
    using C = DistributionCategory;
    const struct {
        C category;
        const char *filter, *currentMode, *olderMode;
    } cases[] = {{C::All, "", "1", "1"}, {C::Drugs, "2", "2", "2"}, {C::Others, "3", "3", "2"}, {C::OR, "4", "4", "2"}, {C::None, "", "", ""}};
    for (const auto &c : cases) {
        // The pair is the category filter, then the mode. The profiles differ just in the mode for
        // Others and OR: the current one passes 3 and 4, the older one passes 2 for both, as it
        // does for drugs.
        EXPECT_EQ(current.itemQueryArguments(c.category), qMakePair(QString::fromLatin1(c.filter), QString::fromLatin1(c.currentMode)));
        EXPECT_EQ(older.itemQueryArguments(c.category), qMakePair(QString::fromLatin1(c.filter), QString::fromLatin1(c.olderMode)));
    }
}

TEST_P(PhicDistributionTest, AnEmptyItemQueryEmptiesTheGridSoNothingStaleIsSaved)
{
    item("D1", "2", 600);
    auto d = open();
    ASSERT_EQ(d->items().size(), 1);
    // The claim has a single drug item, so the OR query finds no row. D1 has to leave the list all
    // the same, or a later Save would still hold its share.
    d->refresh(DistributionCategory::OR);
    EXPECT_TRUE(d->items().isEmpty());
}

TEST_P(PhicDistributionTest, SaveStoresEveryRowAndClosesOnYes)
{
    item("D1", "2", 600);
    item("O1", "3", 50);
    auto d = open();
    d->Distribute();
    ui::ScriptedPrompt prompt;
    // The answer is queued before Save because the question is asked inside that call.
    prompt.answer(ui::Prompt::Answer::Yes);
    EXPECT_EQ(d->Save("E01"), PhicDistribution::SaveResult::Saved);
    EXPECT_TRUE(prompt.asked("Successfully saved! Do you want to exit?"));
    EXPECT_TRUE(d->closeRequested());
    EXPECT_EQ(stored("D1"), 600_php);
    EXPECT_EQ(stored("O1"), 50_php);
    // Save also records the user on the claim's budget row and marks both items as distributed.
    // The reopening below depends on these stored marks.
    EXPECT_EQ(conn().scalar("SELECT UserID FROM Medicare..tbMedActual WHERE IDNum = '1001'").toString(), "E01");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_Compensable WHERE isDistribute = 1").toInt(), 2);
    // Reopened, the claim counts as distributed: Save is offered, Distribute is not; a category
    // chosen then offers Distribute again, so the clerk can redistribute.
    auto again = open();
    EXPECT_TRUE(again->saveEnabled());
    EXPECT_FALSE(again->distributeEnabled());
    again->refresh(DistributionCategory::Drugs);
    EXPECT_TRUE(again->distributeEnabled());
    EXPECT_FALSE(again->saveEnabled());
}

// Two charges of one item are two compensable rows (the slashing writes one per reference number):
// each stores its own share.
TEST_P(PhicDistributionTest, TwoChargesOfOneItemKeepTheirOwnShares)
{
    // The bill: one laboratory item charged twice; no revenue row, so it counts among the others.
    conn().execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity, RefNum) VALUES "
                   "('1001', 'CBC', 'LB', 150, 1, 'R1'), ('1001', 'CBC', 'LB', 80, 1, 'R2')");
    // item() would leave both charges with an empty RefNum, so the slashing's own code builds the
    // rows from the bill and keeps R1 and R2 apart.
    claims::slashing::WorkRows rows(conn());
    rows.insertItems("1001", "E01", claims::slashing::Item::fromRecordset(rows.items("1001", "E01")), "O", " 1", false);
    rows.rebuildCompensable("1001", "E01");
    auto d = open();
    ASSERT_EQ(d->items().size(), 2);
    d->Distribute(); // 150.00 fits the 200.00; the second gets the 50.00 left
    ui::ScriptedPrompt prompt;
    prompt.answer(ui::Prompt::Answer::No);
    ASSERT_EQ(d->Save("E01"), PhicDistribution::SaveResult::Saved);
    // Sorting by RefNum puts R1 in row 0 and R2 in row 1. A save that matched rows by code alone
    // would give both the same share.
    const db::Recordset rs = conn().open("SELECT RefNum, PHICAmount FROM Medicare..Medic_Compensable WHERE IDNum = '1001' AND Code = 'CBC' ORDER BY RefNum");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(shared::Money::fromVariant(rs.valueAt(0, 1)), 150_php);
    EXPECT_EQ(shared::Money::fromVariant(rs.valueAt(1, 1)), 50_php);
}

TEST_P(PhicDistributionTest, SharesAboveTheBudgetLeaveTheSaveUnwritten)
{
    item("D1", "2", 600);
    item("D2", "2", 300);
    shared::hospital().ClientName = QStringLiteral("TWEP"); // no amount-left check at this site
    auto d = open();
    d->Distribute();
    d->enterPhic(1, "500"); // 1100 over a budget of 1000
    ui::ScriptedPrompt prompt;
    // 600 and 500 make 1100, and the save fails as a whole: D1 stays at 0 as well, although its
    // 600 alone would fit the budget.
    EXPECT_THROW(d->Save("E01"), db::Error);
    EXPECT_EQ(stored("D1"), 0_php);
    EXPECT_EQ(stored("D2"), 0_php);
    EXPECT_FALSE(d->closeRequested());
}

TEST_P(PhicDistributionTest, AmountLeftAndRefusedAccessStopTheSaveAndThePrint)
{
    item("D1", "2", 600);
    auto d = open();
    d->Distribute();
    // With 500 typed over the distributed 600, half of the drugs budget of 1000 is unused. Part34
    // then returns no request and stores no share.
    d->enterPhic(0, "500");
    ui::ScriptedPrompt prompt;
    EXPECT_FALSE(d->Part34("E01"));
    EXPECT_TRUE(prompt.asked("Unable to save succesfully! Please distribute the remaining amount left!"));
    EXPECT_EQ(stored("D1"), 0_php);

    // The older profile has no amount-left check, but a refused access code still stops it.
    shared::hospital().isAllowUserVerification = true;
    auto older = open(DistributionProfile::Older);
    older->Distribute();
    older->enterPhic(0, "500");
    QStringList remarks;
    // Stands in for the access code window: it notes the remark it is given and refuses.
    older->validateUser = [&](const QString &r) { remarks << r; return false; };
    EXPECT_FALSE(older->Part34("E01"));
    EXPECT_EQ(remarks, QStringList{"Save PHIC Amount"});
    EXPECT_EQ(stored("D1"), 0_php);
    older->validateUser = [](const QString &) { return true; };
    // The same object can be tried again after a refusal, and the typed 500 is still there to be
    // saved.
    const auto printed = older->Part34("E01");
    ASSERT_TRUE(printed);
    EXPECT_TRUE(older->closeRequested());
    EXPECT_EQ(stored("D1"), 500_php);
    // The deduction is the sum of the claim's budgets, not of the shares, which come to 500 here.
    EXPECT_EQ(printed->totalDeduction, "1,200.00"); // 1000 + 200 + 0 of tbMedActual
    EXPECT_EQ(printed->totalPF, "");
}

TEST_P(PhicDistributionTest, ReportChoiceBySettingSiteAndTheDialogsOwnClaim)
{
    item("D1", "2", 600);
    conn().execute("UPDATE Medicare..tbMedActual SET PackageID = 3 WHERE IDNum = '1001'");
    const struct {
        bool slashing;
        const char *site;
        bool distributed;
        DistributionProfile profile;
        int report;
    } cases[] = {
        {false, "TWEP", true, DistributionProfile::Current, 2},  {true, "QELT", true, DistributionProfile::Current, 61},
        {true, "QELT", false, DistributionProfile::Current, 2},  {true, "YOKRA", true, DistributionProfile::Current, 2},
        {true, "YOKRA", true, DistributionProfile::Older, 61},   {true, "TWEP", false, DistributionProfile::Current, 61},
    };
    // With slashing off the report is 2. With it on, QELT gets 61 once the items are distributed
    // and 2 before that, YOKRA gets 2 under the current profile and 61 under the older one, and
    // TWEP gets 61 for package 3 even when nothing is distributed.
    for (const auto &c : cases) {
        shared::hospital().isAllowDistributeSlashing = c.slashing;
        shared::hospital().ClientName = QString::fromLatin1(c.site);
        conn().execute("UPDATE Medicare..Medic_Compensable SET isDistribute = ? WHERE IDNum = '1001'", {c.distributed ? 1 : 0});
        auto d = open(c.profile);
        EXPECT_EQ(d->reportChoice().whatReport, c.report) << c.site << c.distributed;
        EXPECT_FALSE(d->reportChoice().reportTypeOne);
    }
    // At TWEP the package test reads the dialog's claim, whatever the main window last chose.
    conn().execute("UPDATE Medicare..tbMedActual SET PackageID = 4 WHERE IDNum = '1001'");
    shared::session().CurrentIdNum = QStringLiteral("2002");
    // Slashing on, site TWEP and undistributed items are left over from the last case of the
    // table, so that case has to stay last. Package 4 then gives report 2 with reportTypeOne set,
    // read from claim 1001 although the session names 2002.
    auto d = open();
    EXPECT_EQ(d->reportChoice().whatReport, 2);
    EXPECT_TRUE(d->reportChoice().reportTypeOne);
    // The fixture above resets the hospital settings but not the session, so the claim number is
    // cleared by hand.
    shared::session().CurrentIdNum.clear();
}

INSTANTIATE_DB_TEST(PhicDistributionTest);

// Two workstations distributing one claim.
class PhicDistributionStaleTest : public PhicDistributionTest {
protected:
    // The second workstation has its own connection and must see the rows written through the
    // first.
    bool sharedDatabase() const override { return true; }
    void SetUp() override
    {
        PhicDistributionTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this test
        // the code below would still run and use the connection.
        if (IsSkipped())
            return;
        testing_support::storeClaim(conn(), QStringLiteral("1001"));
    }
};

TEST_P(PhicDistributionStaleTest, ASaveAfterAnotherWorkstationsSaveIsRefusedAndTheItemsLoadAgain)
{
    item("D1", "2", 600);
    item("D2", "2", 300);
    auto here = open();
    auto other = otherWorkstation();
    // The older profile has no amount-left check, so a share of 100 can be saved with most of the
    // drugs budget unused.
    PhicDistribution there(*other, siteRules(), DistributionProfile::Older);
    there.IdNum = QStringLiteral("1001");
    there.load();
    ASSERT_TRUE(there.enterPhic(0, QStringLiteral("100")).isEmpty());
    ui::ScriptedPrompt prompt;
    ASSERT_EQ(there.Save("E02"), PhicDistribution::SaveResult::Saved) << prompt.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(stored("D1"), 100_php);

    here->Distribute();
    // Drops the messages of the other workstation's save, so the count and the text checked below
    // belong to this one.
    prompt.clear();
    // The items were loaded here while D1 still had a share of 0, and 100 has been stored since.
    // The save is refused, writes neither 600 nor 300, and loads the items again with the 100.
    EXPECT_EQ(here->Save("E01"), PhicDistribution::SaveResult::ClaimChanged);
    ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompt.texts()[0].contains(QStringLiteral("the PhilHealth share of item ITEM (D1) is now \"100.00\"")))
        << prompt.texts()[0].toStdString();
    EXPECT_EQ(stored("D1"), 100_php);
    EXPECT_EQ(stored("D2"), 0_php);
    EXPECT_EQ(here->items()[0].phic, 100_php) << "the items were not loaded again";

    // Loaded again, it saves over what it now shows.
    here->Distribute();
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::No);
    // The reload has replaced the outdated shares with the stored ones, so this save goes through
    // and overwrites the 100.
    EXPECT_EQ(here->Save("E01"), PhicDistribution::SaveResult::Saved) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored("D1"), 600_php);
    EXPECT_EQ(stored("D2"), 300_php);
}

INSTANTIATE_DB_TEST(PhicDistributionStaleTest);

} // namespace

#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "platform/ui/EntryGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using PhicDistributionDialogTest = PhicDistributionTest;

// The dialog over the logic: Distribute fills the PHIC cells, a typed share is read whole and
// written back plain, and Part 3 & 4 reaches the viewer only after the save completed.
TEST_P(PhicDistributionDialogTest, DistributeTypeSaveAndPrint)
{
    item("D1", "2", 600);
    item("D2", "2", 300);
    frmPHICAmountNew dialog(conn(), siteRules());
    dialog.setIdNum("1001");
    QVector<int> reports;
    // Takes the place of the report viewer and collects the report numbers, so an empty list means
    // that nothing was printed.
    dialog.showReport = [&](const PhicDistribution::Part34Request &r, const QString &) { reports << r.choice.whatReport; };
    dialog.Form_Load();
    // Two items and the heading row: grid row 2 is item 1 of the logic.
    ASSERT_EQ(dialog.grdPHICAmount->Rows(), 3);
    EXPECT_EQ(dialog.grdPHICAmount->TextMatrix(1, 9), "DRUGS");
    EXPECT_FALSE(dialog.grdPHICAmount->isCellEditable(1, 5));
    EXPECT_TRUE(dialog.grdPHICAmount->isCellEditable(1, 8));
    dialog.cmdDistribute_Click();
    EXPECT_EQ(dialog.grdPHICAmount->TextMatrix(2, 8), "300");
    EXPECT_TRUE(dialog.cmdPart34->isEnabled());

    dialog.grdPHICAmount->setRow(2);
    dialog.grdPHICAmount->setCol(8);
    dialog.grdPHICAmount->beginEdit("1,250.50");
    dialog.grdPHICAmount->pressEnter();
    EXPECT_EQ(dialog.grdPHICAmount->TextMatrix(2, 8), "1250.5");
    // 600 and 1250.50 make 1850.50, which is 850.50 more than the budget of 1000. A negative
    // amount left stops Part 3 & 4 just as a positive one does.
    EXPECT_EQ(dialog.lblAmountLeft->text(), "-850.50");

    ui::ScriptedPrompt prompt;
    dialog.cmdPart34_Click(); // amount left: refused, nothing printed
    EXPECT_TRUE(reports.isEmpty());
    dialog.grdPHICAmount->setRow(2);
    // 600 and 400 use the 1000 exactly, so the next click gets through. The row is chosen again
    // but not the column, so this entry relies on column 8 still being the current one after
    // Enter.
    dialog.grdPHICAmount->beginEdit("400");
    dialog.grdPHICAmount->pressEnter();
    prompt.answer(ui::Prompt::Answer::No);
    dialog.cmdPart34_Click();
    EXPECT_EQ(reports, QVector<int>{2});
    EXPECT_EQ(stored("D2"), 400_php);
}

// The grid's headings show whole and in sight as the dialog opens ("#", "Quantity", "PHIC", "Type").
TEST_P(PhicDistributionDialogTest, HeadingsWholeAsShown)
{
    item("D1", "2", 600);
    frmPHICAmountNew dialog(conn(), siteRules());
    dialog.setIdNum("1001");
    dialog.show();
    // Column widths and positions are settled once the window is laid out and on screen; measured
    // earlier, they could differ from what the user sees.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QHeaderView *header = dialog.grdPHICAmount->horizontalHeader();
    for (int c = 0; c < dialog.grdPHICAmount->Cols(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        SCOPED_TRACE(dialog.grdPHICAmount->TextMatrix(0, c).toStdString());
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << "a heading cut";
        // The left edge plus the width gives the right edge of the column, which must lie within
        // the visible part of the header without scrolling.
        EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), header->viewport()->width()) << "a column out of sight";
    }
}

// The dialog tests use an alias of the first fixture, but the alias name forms a suite of its own.
// TEST_P tests run for instantiated suites, so this line is needed besides the first one.
INSTANTIATE_DB_TEST(PhicDistributionDialogTest);

} // namespace
