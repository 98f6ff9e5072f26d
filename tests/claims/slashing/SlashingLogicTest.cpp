// The slashing logic of the three screens with scripted prompts and a fake computation window:
// modes, toggles and their refusals, searches, Update Charges, the late-charges Save and
// Recompute, and what closing hands back to the window.
#include "claims/computation/slashing/SlashingLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/ui/Prompt.h"
#include "platform/db/Money.h"
#include "support/StoredClaim.h"
#include "support/TestDatabase.h"

#include <QMap>

using namespace claims::slashing;
using shared::Money;
using testing_support::DbTest;
using ui::Prompt;

namespace {

// Drives SlashingLogic without any real window: ScriptedPrompt answers its questions, FakeHost
// stands in for the computation window, and the callbacks set in screen() record access checks and
// opened allowance dialogs. The usual path is load(), which settles the mode, then activate(),
// then toggles, and last close(), which may hand results to the host. Tests check the screen's own
// state, the flags in Medic_DumpCompensable and the host's cells side by side, since the profiles
// differ in when they write each. The last fixture adds a second connection to the same database
// to play another workstation.
const QString kClaim = QStringLiteral("2400200");
const QString kViewOnly = QStringLiteral("You are not allowed to slash! This is a Viewing Only!");

// A computation window: its grid cells, Recalculate calls and button states.
class FakeHost : public SlashingHost {
public:
    explicit FakeHost(bool inPatient) : inPatient_(inPatient) {}
    bool isInPatientWindow() const override { return inPatient_; }
    // A cell never set reads as an empty text and is not added to the map. The setter does add it,
    // so isEmpty() and contains() tell whether the screen wrote to the window.
    QString computeCell(int row, int column) const override { return cells.value({row, column}); }
    void setComputeCell(int row, int column, const QString &text) override { cells[{row, column}] = text; }
    void recalculate() override { ++recalculated; }
    void setSaveEnabled(bool e) override { save = e; }
    void setPrint34Enabled(bool e) override { print34 = e; }
    void setDistributeEnabled(bool e) override { distribute = e; }
    void setRecomputeChecked(bool c) override { recompute = c; }
    // The host only lends this pointer. The test keeps the OpenedClaim alive, and null means that
    // the window shares no claim.
    suite::OpenedClaim *openedClaim() override { return opened; }

    suite::OpenedClaim *opened = nullptr; // the window's, when it shares one
    QMap<QPair<int, int>, QString> cells;
    int recalculated = 0;
    // All four start as true, so a false afterwards proves that the screen switched it off. A true
    // may just mean that the screen never touched it.
    bool save = true, print34 = true, distribute = true, recompute = true;

private:
    bool inPatient_;
};

// Gives each test the same four charges, billed at 5,134.50 in all: 3,000.00 room, 1,234.50 and
// 100.00 drugs, 800.00 laboratory. The totals and window cells expected below follow from these.
class SlashingLogicTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Ties each revenue code to the category that searches and window rows go by: the drugs
        // are "2" and the laboratory is "3". OR has no charge in this fixture.
        for (const auto &[rev, cat] : {std::pair{"RB", "1"}, std::pair{"PH", "2"}, std::pair{"LB", "3"}, std::pair{"OR", "4"}})
            conn().execute(QStringLiteral("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES (?, ?, ?)"),
                           {QString::fromLatin1(rev), QString::fromLatin1(rev), QString::fromLatin1(cat)});
        bill("RB-WARD", "RB", 300000, "R0", "RB"); // row 0
        bill("INV1", "PH", 123450, "R1", "20");    // row 1
        bill("INV2", "PH", 10000, "R2", "20");     // row 2
        bill("LB1", "LB", 80000, "R3", "LB");      // row 3
    }

    // Amounts are in centavos, so 123450 is 1,234.50. Quantity is fixed at 1 in the statement,
    // which is the value the allowed quantity must return to when a slash is taken back.
    void bill(const char *item, const char *rev, qint64 amount, const char *ref, const char *location)
    {
        conn().execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity, RefNum, LocationID) "
                                      "VALUES (?, ?, ?, ?, 1, ?, ?)"),
                       {kClaim, QString::fromLatin1(item), QString::fromLatin1(rev), Money::fromCentavos(amount).toVariant(), QString::fromLatin1(ref),
                        QString::fromLatin1(location)});
    }

    // A row here marks the claim as having a computation saved by that user, which is what load()
    // bases its mode on.
    void postedBy(const QString &user) { conn().execute(QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, UserID) VALUES (?, ?)"), {kClaim, user}); }

    // Builds a screen without loading it, so a test can still set the host or other fields first.
    // Passing a connection in on puts the screen on another workstation; that connection must
    // outlive the screen.
    std::unique_ptr<SlashingLogic> screen(Profile profile, const QString &user = QStringLiteral("U1"), const QString &department = {},
                                          db::Connection *on = nullptr)
    {
        SlashingEnvironment env;
        env.employeeCode = user;
        env.initial = QStringLiteral("UI");
        env.userName = [](const QString &code) { return QStringLiteral("NAME OF ") + code; };
        // accessGranted is read when the screen asks, not when it is built, so a test can change
        // the outcome midway. The remark is recorded for a refusal too.
        env.validate = [this](const QString &remarks) {
            validations << remarks;
            return accessGranted;
        };
        // Both callbacks fill one list, as "U1/2400200" for a user or "BILLING/2400200" for a
        // department, so an entry shows which kind of dialog was opened.
        env.openAllowancesOfUser = [this](const QString &u, const QString &claim, suite::OpenedClaim *) { allowances << u + QLatin1Char('/') + claim; };
        env.openAllowancesOfDepartment = [this](const QString &d, const QString &claim, suite::OpenedClaim *) { allowances << d + QLatin1Char('/') + claim; };
        auto s = std::make_unique<SlashingLogic>(profile, on ? *on : conn(), env);
        s->IdNum = kClaim;
        s->PatientType = QStringLiteral("INPATIENT");
        s->CaseType = QStringLiteral("O");
        s->MedType = QStringLiteral(" 1");
        s->Department = department;
        return s;
    }

    QString flagOf(const QString &user, const QString &ref)
    {
        const db::Recordset rs = conn().open(QStringLiteral("SELECT isCompensable FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? AND RefNum = ?"),
                                             {kClaim, user, ref});
        // An empty text means that the user has no work row for the charge, while "0" means a row
        // that is not slashed. Tests rely on the difference.
        return rs.isEmpty() ? QString() : QString::number(rs.toInt(QStringLiteral("isCompensable")));
    }

    // The first grid row of a charge.
    static int rowOf(const SlashingLogic &s, const char *ref)
    {
        // Rows count from 0 here. After a department activation one charge can appear under
        // several users, and then the first match is returned.
        for (int r = 0; r < s.rows().size(); ++r)
            if (s.rows()[r].refNum == QLatin1String(ref))
                return r;
        return -1;
    }

    bool accessGranted = true;
    QStringList validations, allowances;
};

// One way of opening the screen as U1: who saved a computation before, the answer to the question
// about viewing it, and the mode expected. The answer matters only when that user is someone else.
struct ModeCase {
    Profile profile;
    const char *posted; // "" no saved computation
    Prompt::Answer answer;
    Mode mode;
    bool viewing;
};

TEST_P(SlashingLogicTest, ModesFollowTheSavedComputationOnEveryProfile)
{
    const ModeCase cases[] = {
        {Profile::Base, "", Prompt::Answer::Ok, Mode::Saving, false},
        {Profile::Base, "U1", Prompt::Answer::Ok, Mode::Editing, false},
        {Profile::Base, "U2", Prompt::Answer::Yes, Mode::Viewing, true},
        {Profile::Base, "U2", Prompt::Answer::No, Mode::Saving, false},
        {Profile::Department, "U2", Prompt::Answer::Yes, Mode::Viewing, true},
        {Profile::Department, "U1", Prompt::Answer::Ok, Mode::Editing, false},
        {Profile::LateCharges, "U2", Prompt::Answer::No, Mode::Saving, false},
        {Profile::LateCharges, "U2", Prompt::Answer::Yes, Mode::Viewing, true},
    };
    for (const ModeCase &k : cases) {
        SCOPED_TRACE(std::string(k.posted) + " profile " + std::to_string(int(k.profile)));
        // The cases share one database, so the previous case's saved computation has to go first.
        conn().execute(QStringLiteral("DELETE FROM Medicare..tbMedActual"));
        if (*k.posted)
            postedBy(QString::fromLatin1(k.posted));
        ui::ScriptedPrompt prompt;
        // The answer is queued before load(), because load() is what asks the question.
        prompt.answer(k.answer);
        auto s = screen(k.profile, QStringLiteral("U1"), QStringLiteral("BILLING"));
        s->load();
        EXPECT_EQ(s->mode(), k.mode);
        EXPECT_EQ(s->ViewingOnly(), k.viewing);
        // The question must appear exactly when U2 posted, so this also fails if it is asked for
        // the clerk's own computation or for none.
        EXPECT_EQ(prompt.asked(QStringLiteral("Items already been post by NAME OF U2. Do you want to view?")), QString::fromLatin1(k.posted) == "U2");
        // The count is 4 for the billing department as well, because rows() includes the rows that
        // a department has hidden.
        EXPECT_EQ(s->rows().size(), 4);
        EXPECT_EQ(s->controls().activateVisible, !k.viewing);
        EXPECT_EQ(s->controls().closeEnabled, k.viewing);
        if (k.viewing) {
            s->toggle(1);
            EXPECT_TRUE(prompt.asked(kViewOnly));
        }
    }
}

// Base screen: activation, toggles (refused for room and board), only the clerk's rows, totals,
// a second opening and activation keeping the flags, and the re-totalled window on close.
TEST_P(SlashingLogicTest, BaseScreenSlashesTheClerksRowsAndRetotalsTheWindow)
{
    ui::ScriptedPrompt prompt;
    // U2 activates first so that U2 has work rows of its own. Without them the later check that
    // U1's toggle leaves U2's flag at "0" would find no row.
    auto other = screen(Profile::Base, QStringLiteral("U2"));
    other->load();
    other->activate();

    auto s = screen(Profile::Base);
    FakeHost host(true);
    s->setHost(&host);
    s->load();
    EXPECT_EQ(s->statusText(), "Saving Mode...");
    s->activate();
    EXPECT_FALSE(s->controls().activateVisible);
    EXPECT_TRUE(s->controls().closeEnabled);
    EXPECT_TRUE(s->controls().icdVisible);
    EXPECT_FALSE(s->controls().updateVisible);

    // Row 0 is room and board. The refusal leaves its work row, which activation created, at "0".
    s->toggle(0);
    EXPECT_TRUE(prompt.asked(QStringLiteral("This item is Viewing only!")));
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R0")), "0");

    s->toggle(2);
    EXPECT_EQ(s->mark(2), Mark::Cross);
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R2")), "1");
    EXPECT_EQ(flagOf(QStringLiteral("U2"), QStringLiteral("R2")), "0");
    // Slashing INV2 moves its 100.00 out of the 5,134.50 billed and leaves 5,034.50 compensable.
    EXPECT_EQ(s->nonCompensableText(), "100.00");
    EXPECT_EQ(s->compensableText(), "5,034.50");

    // The cells use the window's own text forms, with and without a thousands comma. On close,
    // column 2 adds up as 1,234.50 + 100 = 1,334.50 into row 5, and a zero sum in column 3 is
    // written as ".00".
    host.cells[{1, 2}] = QStringLiteral("1,234.50");
    host.cells[{2, 2}] = QStringLiteral("100");
    host.cells[{1, 3}] = QStringLiteral("0.00");
    s->close();
    EXPECT_EQ(host.cells.value({5, 2}), "1,334.50");
    EXPECT_EQ(host.cells.value({5, 3}), ".00");
    EXPECT_FALSE(host.recompute);
    EXPECT_FALSE(s->ViewingOnly());

    // Reopened and activated again: the flag stays.
    s->load();
    EXPECT_EQ(s->mark(2), Mark::Cross);
    s->activate();
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R2")), "1");
    EXPECT_EQ(s->rows()[2].flag, "1");
}

TEST_P(SlashingLogicTest, ViewingCloseLocksTheWindowsButtons)
{
    // Someone else's computation together with the answer Yes puts both profiles into viewing
    // mode.
    postedBy(QStringLiteral("U2"));
    for (Profile p : {Profile::Base, Profile::LateCharges}) {
        ui::ScriptedPrompt prompt;
        prompt.answer(Prompt::Answer::Yes);
        auto s = screen(p);
        FakeHost host(false);
        s->setHost(&host);
        s->load();
        s->close();
        EXPECT_FALSE(host.save);
        EXPECT_FALSE(host.print34);
        EXPECT_EQ(host.distribute, p == Profile::LateCharges); // the late-charges screen keeps Distribute
        // Closing a viewing screen changes button states only; no total is written to the window.
        EXPECT_TRUE(host.cells.isEmpty());
    }
}

// Department screen: billing hides the pharmacy's rows and refuses the pharmacy search; a
// billing toggle writes the drugs' PhilHealth amount into the window; the pharmacy writes none.
TEST_P(SlashingLogicTest, DepartmentToggleWritesTheCategoryIntoTheWindow)
{
    ui::ScriptedPrompt prompt;
    auto pharmacy = screen(Profile::Department, QStringLiteral("PH1"), QStringLiteral("PHARMA"));
    FakeHost untouched(true);
    pharmacy->setHost(&untouched);
    pharmacy->Refreshed = true;
    pharmacy->load();
    EXPECT_TRUE(pharmacy->hidden(0));
    EXPECT_FALSE(pharmacy->hidden(1));
    pharmacy->activate();
    EXPECT_TRUE(pharmacy->controls().printVisible);
    pharmacy->searchCategory(1);
    EXPECT_TRUE(prompt.asked(QStringLiteral("Sorry you cannot search this option!")));
    // Stored under PH1, this slash later keeps INV2's 100.00 out of the drug amount that billing
    // writes.
    pharmacy->toggle(2); // INV2 slashed by the pharmacy
    pharmacy->close();
    EXPECT_TRUE(untouched.cells.isEmpty());
    EXPECT_TRUE(untouched.recompute);

    // Clears the recorded texts, since the pharmacy already drew the same refusal and the check on
    // billing would otherwise pass on the old one.
    prompt.clear();
    auto billing = screen(Profile::Department, QStringLiteral("B1"), QStringLiteral("BILLING"));
    FakeHost host(true);
    // Column 1 holds the charges the window already shows. A toggle writes the compensable part to
    // column 2 and the rest to column 3.
    host.cells[{2, 1}] = QStringLiteral("5000.00");
    host.cells[{3, 1}] = QStringLiteral("800.00");
    billing->setHost(&host);
    billing->load();
    EXPECT_TRUE(billing->hidden(1));
    EXPECT_FALSE(billing->hidden(3));
    billing->searchCategory(0);
    EXPECT_TRUE(prompt.asked(QStringLiteral("Sorry you cannot search this option!")));
    billing->activate();
    EXPECT_FALSE(billing->controls().printVisible);
    EXPECT_TRUE(billing->controls().updateVisible);
    // The pharmacist's drug rows stay the pharmacist's.
    EXPECT_EQ(flagOf(QStringLiteral("PH1"), QStringLiteral("R2")), "1");
    // Billing's activation makes no row of its own for a drug that the pharmacist has already
    // handled.
    EXPECT_EQ(flagOf(QStringLiteral("B1"), QStringLiteral("R2")), "");

    // After activation the grid holds every user's rows.
    EXPECT_EQ(billing->rows().size(), 6);
    billing->toggle(rowOf(*billing, "R3")); // the laboratory test slashed: nothing of "3" remains
    EXPECT_EQ(host.cells.value({3, 2}), "0.00");
    EXPECT_EQ(host.cells.value({3, 3}), "800.00");
    billing->toggle(rowOf(*billing, "R1")); // INV1 slashed, then back: the drugs' amount is INV1's 1,234.50
    // The second toggle undoes the first. INV2 is still slashed by the pharmacy, so the drugs come
    // to 1,234.50, and 5,000.00 - 1,234.50 leaves 3,765.50.
    billing->toggle(rowOf(*billing, "R1"));
    EXPECT_EQ(host.cells.value({2, 2}), "1,234.50");
    EXPECT_EQ(host.cells.value({2, 3}), "3,765.50");
    // Taking the slash back must leave the allowed quantity at the billed 1.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT QtyAllowed FROM Medicare..Medic_DumpCompensable WHERE RefNum = 'R1'")).toDouble(), 1.0);
    EXPECT_GE(host.recalculated, 3);

    accessGranted = true;
    billing->updateCharges();
    EXPECT_EQ(allowances.value(0), "BILLING/" + kClaim);
}

// Here the drugs go to row 1, where the inpatient window has them in row 2. With INV1 slashed,
// 100.00 remains and 1,000.00 - 100.00 = 900.00 goes to column 3.
TEST_P(SlashingLogicTest, OutPatientWindowGetsTheDrugsInItsFirstRow)
{
    ui::ScriptedPrompt prompt;
    auto billing = screen(Profile::Department, QStringLiteral("B1"), QStringLiteral("BILLING"));
    FakeHost host(false);
    host.cells[{1, 1}] = QStringLiteral("1000.00");
    billing->setHost(&host);
    billing->load();
    billing->activate();
    billing->toggle(rowOf(*billing, "R1"));
    EXPECT_EQ(host.cells.value({1, 2}), "100.00"); // INV2 remains
    EXPECT_EQ(host.cells.value({1, 3}), "900.00");
    billing->toggle(rowOf(*billing, "R2"));
    EXPECT_EQ(host.cells.value({1, 2}), ".00");
    EXPECT_FALSE(host.cells.contains({3, 2}));
}

// Late-charges screen: toggles stay on screen until Save, which asks for the access code;
// Update Charges asks for it too; the search offers to save; Recompute starts over.
TEST_P(SlashingLogicTest, LateChargesSaveRecomputeAndSearch)
{
    ui::ScriptedPrompt prompt;
    auto s = screen(Profile::LateCharges);
    FakeHost host(true);
    s->setHost(&host);
    s->load();
    s->activate();
    EXPECT_TRUE(s->controls().buttonsEnabled);
    s->toggle(1);
    // The toggle shows only on screen so far: the stored flag is still "0" and the screen counts
    // as unsaved.
    EXPECT_FALSE(s->isSaved());
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R1")), "0");

    accessGranted = false;
    s->save();
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R1")), "0");
    EXPECT_FALSE(s->isSaved());
    s->updateCharges();
    EXPECT_TRUE(allowances.isEmpty());
    // The whole list is compared, so this also shows that loading, activating and toggling asked
    // for no access code.
    EXPECT_EQ(validations, (QStringList{QStringLiteral("Save Slashed Items"), QStringLiteral("Update Charges")}));

    accessGranted = true;
    prompt.answer(Prompt::Answer::Yes); // save before searching
    // Yes saves the pending slash before the search reloads the grid, which is why R1 is stored as
    // "1" and its 1,234.50 still counts once only the two drugs are listed.
    s->searchOption(2);
    EXPECT_TRUE(prompt.asked(QStringLiteral("Changes have been made! Do you want to save it?")));
    EXPECT_TRUE(prompt.asked(QStringLiteral("Data saved successfully!")));
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R1")), "1");
    EXPECT_EQ(s->rows().size(), 2);
    EXPECT_EQ(s->nonCompensableText(), "1,234.50");

    s->updateCharges();
    // The first entry is this one, because the refused attempt above opened nothing.
    EXPECT_EQ(allowances.value(0), "U1/" + kClaim);

    prompt.answer(Prompt::Answer::Yes);
    s->recompute();
    // Recompute deletes the user's work rows, so the screen has to be activated again before it
    // can slash.
    EXPECT_FALSE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE UserID = 'U1'")).toInt());
    EXPECT_TRUE(s->isAwaitingActivation());
    EXPECT_TRUE(s->controls().activateVisible);
    s->searchOption(1); // does nothing while awaiting activation
    EXPECT_EQ(s->rows().size(), 4);

    s->activate();
    s->toggle(2);
    // Forgets the earlier save question, so that the count below covers only the two close()
    // calls.
    prompt.clear();
    prompt.answer(Prompt::Answer::No);
    s->close();
    // The second close() must not ask again. Answering No drops the pending slash, and R2 stays at
    // "0".
    s->close();
    EXPECT_EQ(prompt.texts().count(QStringLiteral("Changes have been made! Do you want to save it?")), 1);
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R2")), "0");
    EXPECT_TRUE(host.save);
    EXPECT_TRUE(host.print34);
}

INSTANTIATE_DB_TEST(SlashingLogicTest);

// Two workstations slashing one claim.
class SlashingStaleTest : public SlashingLogicTest {
protected:
    // Both workstations need to see the same data, so the fixture asks for a database that a
    // second connection can open.
    bool sharedDatabase() const override { return true; }
    void SetUp() override
    {
        SlashingLogicTest::SetUp();
        // A skip inside the base SetUp() returns only from that function, so without this check
        // the claim would be stored for a test that is not going to run.
        if (IsSkipped())
            return;
        testing_support::storeClaim(conn(), kClaim);
    }
};

TEST_P(SlashingStaleTest, AToggleAfterAnotherWorkstationsSaveIsRefusedAndTheScreenLoadsAgain)
{
    ui::ScriptedPrompt prompt;
    auto here = screen(Profile::Base);
    // U1's screen is loaded before U2 saves, which makes what it shows out of date by the time it
    // toggles.
    here->load();
    here->activate();
    auto other = otherWorkstation();
    auto there = screen(Profile::Base, QStringLiteral("U2"), {}, other.get());
    there->load();
    there->activate();
    there->toggle(1);
    ASSERT_EQ(flagOf(QStringLiteral("U2"), QStringLiteral("R1")), "1");

    here->toggle(2);
    // A single message is expected, so the refusal must not be followed by a second prompt when
    // the screen loads again.
    ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join(QLatin1Char('|')).toStdString();
    // (U2's own work rows are no change to U1's screen, which shows U1's: the claim's slashing is.)
    EXPECT_EQ(prompt.texts()[0], QStringLiteral("Another workstation saved Claim 2400200 after this window showed it, so your changes were not "
                                                "saved: the slashing of item PH (INV1) is now \"slashed\". It is shown again as stored now; make "
                                                "your changes again and save."));
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R2")), "0") << "the refused toggle wrote its flag";
    EXPECT_NE(here->mark(2), Mark::Cross) << "the screen shows a slash that was not stored";

    // Loaded again, the screen slashes over what it now shows.
    prompt.clear();
    // The reload leaves the screen to be activated again. This time its view includes U2's change,
    // so the toggle is stored, and U2's flag stays as it was.
    here->activate();
    here->toggle(2);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R2")), "1");
    EXPECT_EQ(flagOf(QStringLiteral("U2"), QStringLiteral("R1")), "1");
}

TEST_P(SlashingStaleTest, AScreenWritesUnderItsWindowsClaimSoTheWindowsOwnSaveStillGoesThrough)
{
    ui::ScriptedPrompt prompt;
    // Declared before the host and the screen that borrow it, so it is destroyed after them.
    suite::OpenedClaim window;
    window.open(conn(), kClaim);
    FakeHost host(true);
    host.opened = &window;
    auto s = screen(Profile::Base);
    s->setHost(&host);
    s->load();
    s->activate();
    s->toggle(2);
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R2")), "1");
    // The screen's toggle changed the claim after the window opened it. Since both share one
    // OpenedClaim, the window must not take that write for someone else's. The callback writes
    // nothing, so the call exercises just the check on the claim.
    EXPECT_NO_THROW(window.save(conn(), [] {}));

    // Another workstation's save in between refuses both the screen's writes and the window's.
    auto other = otherWorkstation();
    suite::ClaimLibrary claim(other.get());
    ASSERT_TRUE(claim.Open(kClaim));
    claim.PatientLastName = QStringLiteral("SANTOS");
    claim.Save();
    // This toggle would take the slash on R2 back. Being refused, it leaves the stored flag at
    // "1".
    s->toggle(2);
    EXPECT_TRUE(prompt.asked(suite::claimChangedText(
        suite::ClaimChangedError(QStringLiteral("2400200"), {QStringLiteral("the last name is now \"SANTOS\"")}, false))))
        << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(flagOf(QStringLiteral("U1"), QStringLiteral("R2")), "1");
    // The refusal on the screen does not bring the window's claim up to date, so the window's own
    // save is refused as well.
    EXPECT_THROW(window.save(conn(), [] {}), suite::ClaimChangedError);
}

// Runs only the tests written for this fixture; those of SlashingLogicTest are not repeated
// through inheritance.
INSTANTIATE_DB_TEST(SlashingStaleTest);

} // namespace
