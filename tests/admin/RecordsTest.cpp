// Signatories, deletion of members and employers, and a patient's activity log, on both backends.
#include "admin/records/frmDeleteMember.h"
#include "admin/records/frmSearchLogs.h"
#include "admin/records/frmSignatory.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "support/HalfWaySave.h"
#include "support/ProgramState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace admin;
using testing_support::ProgramStateTest;
using ui::Prompt;
using ui::ScriptedPrompt;

namespace {

// A double click on a cell, as the grid reports it.
void doubleClick(QTableWidget *grid, int row, int column)
{
    // The current cell is set first, so a handler that reads the current row and one that uses the
    // signal's arguments both see the same row. No mouse events are sent.
    grid->setCurrentCell(row, column);
    emit grid->cellDoubleClicked(row, column);
}

// A cell without an item gives an empty string instead of being left out, so a position in the
// result is also the row number in the grid. rowOf() depends on that.
QStringList column(const QTableWidget *grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << (grid->item(r, col) ? grid->item(r, col)->text() : QString());
    return out;
}

// The first row whose cell equals the text exactly, or -1 when there is none. Tests look the row
// up again after each change, since a reload can move it.
int rowOf(const QTableWidget *grid, int col, const QString &text) { return int(column(grid, col).indexOf(text)); }

// Shared by the fixtures for signatories, members and patient logs: it reads back the log rows of
// one user and keeps the remarks that were passed to validation.
class RecordsTest : public ProgramStateTest {
protected:
    // The default user is the one the signatory window is given as its employee, so what other
    // users do in the same database is left out.
    QStringList logs(const QString &user = QStringLiteral("SUP01"))
    {
        // Rows of one second have no order of their own: compare them sorted.
        const db::Recordset rs = conn().open("SELECT Remarks FROM Medicare..tbMedLogs WHERE UserID = ?", {user});
        QStringList out;
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << rs.valueAt(r, 0).toString();
        out.sort();
        return out;
    }
    QStringList asked;
};

// --- Signatories -------------------------------------------------------------------------------

const QString kCodeListed = QStringLiteral("A signatory with the employee code %1 is already listed.");
// The whole wording is compared, with the signatory's code as %1, so a change of the message in
// the program must be made here too.
const QString kGoneElsewhere =
    QStringLiteral("Another workstation deleted Signatory %1 after this window showed it, so your changes were not saved.");

// Drives the signatory list and its entry window without a modal dialog. list() opens the list on
// the program-wide claim library, fillEntry() prepares what the clerk will type, and a click on
// Add or Edit then runs it. The outcome is read from the grid, from stored(), from the log rows
// and from the signatory that would be printed.
class SignatoryTest : public RecordsTest {
protected:
    std::unique_ptr<frmSignatory> list()
    {
        // The window works on the claim library's own signatory object, which is why a test can
        // look at suite::ClaimLib() to see what a change in the list does to the printed name.
        auto w = std::make_unique<frmSignatory>(conn(), suite::ClaimLib().Signatory);
        w->logic().validate = [this](const QString &remarks) {
            asked << remarks;
            return true;
        };
        // The user written into the log rows; logs() filters on the same code.
        w->logic().employee = [] { return QStringLiteral("SUP01"); };
        // The window must be visible for the later checks that Escape closes it.
        w->show();
        return w;
    }
    // The entry window as the clerk fills it: the values typed over what it shows, then "&Save".
    // The code box is pasted into when `pasted` is set.
    void fillEntry(frmSignatory &w, const QString &name, const QString &capacity, const QString &code, bool *stayedOpen = nullptr,
                   QString *focused = nullptr, bool pasted = false)
    {
        // Replaces the way the list opens its entry window and stays in place until it is set
        // again. The texts are copied into the lambda, but stayedOpen and focused are kept as
        // pointers, so the variables behind them must still exist when Add or Edit is clicked.
        w.showEntry = [=](frmEntrySignatory &entry) {
            entry.show();
            const std::pair<QLineEdit *, QString> boxes[] = {{entry.txtSignatory[0], name}, {entry.txtSignatory[1], capacity},
                                                             {entry.txtSignatoryEmpCode, code}};
            for (const auto &[box, text] : boxes) {
                // An edit opens with the row's values in the boxes; without clearing, the new text
                // would be added to the old.
                box->clear();
                // insert() puts the whole text in at once, as a paste does, while keyClicks()
                // sends it key by key. A length limit has to hold for both ways.
                if (pasted && box == entry.txtSignatoryEmpCode)
                    box->insert(text);
                else
                    QTest::keyClicks(box, text);
            }
            // The cursor starts in the name box, so finding it in the code box afterwards proves
            // that the refused save moved it there.
            entry.txtSignatory[0]->setFocus();
            QTest::mouseClick(entry.cmdSave, Qt::LeftButton);
            // A window still visible after Save means that the save was refused and the clerk can
            // correct the entry.
            if (stayedOpen)
                *stayedOpen = entry.isVisible();
            // The name only: the entry window is gone once the list has it back.
            if (focused)
                *focused = entry.focusWidget() ? entry.focusWidget()->objectName() : QString();
            // The list gets the entry window's own answer, as it would after a real dialog.
            return entry.Updated();
        };
    }
    // Reads one column of the signatory with this code. The result is an invalid QVariant when
    // there is no such signatory, and the tests use that to prove a deletion. The column name goes
    // into the statement text, so pass fixed names only.
    QVariant stored(const char *column, const QString &code)
    {
        return conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedSignatory WHERE SignatoryID = ?").arg(QLatin1String(column)), {code});
    }
};

TEST_P(SignatoryTest, AddEditDeleteAndTheirLogRows)
{
    ScriptedPrompt prompt;
    auto w = list();
    // An empty list: Edit and Delete have no signatory to act on.
    bool entryShown = false;
    // Only notes that an entry window was asked for. The assignment also serves as the returned
    // value.
    w->showEntry = [&](frmEntrySignatory &) { return entryShown = true; };
    QTest::mouseClick(w->cdmEdit, Qt::LeftButton);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    EXPECT_FALSE(entryShown);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(asked.isEmpty());

    bool stayedOpen = false;
    // A code of three blanks counts as empty, so the save is refused and the window stays. The
    // blanks around the name and around " E100 " further down are expected to be trimmed before
    // storing.
    fillEntry(*w, "  Dr. Ana Cruz ", "Medical Director", "   ", &stayedOpen);
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{"Employeed Code is required."});
    EXPECT_TRUE(stayedOpen);

    prompt.clear();
    fillEntry(*w, "  Dr. Ana Cruz ", "Medical Director", " E100 ");
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    fillEntry(*w, "Ben Reyes", "Chief of Billing", "E200");
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    // The list is in order of name, not of entry: Ben Reyes was added second and stands first, so
    // the codes read E200, E100.
    EXPECT_EQ(column(w->flexMSHList, 0), (QStringList{"Ben Reyes", "Dr. Ana Cruz"}));
    EXPECT_EQ(column(w->flexMSHList, 3), (QStringList{"E200", "E100"}));
    // Column 2 carries the active mark. A new signatory starts inactive.
    EXPECT_EQ(column(w->flexMSHList, 2), (QStringList{"", ""}));

    // The same code again is refused saying so, the cursor in the Employee Code box; the entry
    // window stays.
    QString focused;
    fillEntry(*w, "Other", "Other", "E100", &stayedOpen, &focused);
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    // An assertion that stops the test, because first() below must not be called on an empty list.
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.texts(), QStringList{kCodeListed.arg("E100")});
    // A duplicate code is something the clerk can correct, so it must not appear under the title
    // of an error.
    EXPECT_NE(prompt.requests().first().title, "Error");
    EXPECT_EQ(focused, "txtSignatoryEmpCode");
    EXPECT_TRUE(stayedOpen);

    // Edit the current row: the entry shows it. The edit is of that row's signatory: a code typed
    // over it that names another signatory is refused, and that one keeps its name and capacity.
    prompt.clear();
    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, "E100"), 0);
    QString shownCaption, shownName;
    // Saves twice in one entry window: first with the code of the other signatory, which must be
    // refused and leave the window open, then with the row's own code, which goes through.
    // stayedOpen is read between the two, as the second save ends the entry.
    w->showEntry = [&](frmEntrySignatory &entry) {
        entry.show();
        shownCaption = entry.windowTitle();
        shownName = entry.txtSignatory[0]->text();
        entry.txtSignatory[1]->setText("Hospital Director");
        entry.txtSignatoryEmpCode->setText("E200");
        QTest::mouseClick(entry.cmdSave, Qt::LeftButton);
        stayedOpen = entry.isVisible();
        entry.txtSignatoryEmpCode->setText("E100");
        QTest::mouseClick(entry.cmdSave, Qt::LeftButton);
        return entry.Updated();
    };
    QTest::mouseClick(w->cdmEdit, Qt::LeftButton);
    EXPECT_EQ(shownCaption, "Edit Signatory");
    EXPECT_EQ(shownName, "Dr. Ana Cruz");
    EXPECT_EQ(prompt.texts(), QStringList{kCodeListed.arg("E200")});
    EXPECT_TRUE(stayedOpen);
    // The refused save must not have reached E200. The new capacity belongs to E100, written by
    // the second save.
    EXPECT_EQ(stored("Name", "E200").toString(), "Ben Reyes");
    EXPECT_EQ(stored("Designation", "E200").toString(), "Chief of Billing");
    EXPECT_EQ(stored("Designation", "E100").toString(), "Hospital Director");

    // Delete: No keeps it; Yes deletes it.
    prompt.clear();
    // The row is looked up by its code, since the list was read again after the edit.
    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, "E200"), 0);
    prompt.answer(Prompt::Answer::No);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    EXPECT_TRUE(stored("Name", "E200").isValid());
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // Both attempts put the question; the No is what kept the signatory the first time.
    EXPECT_EQ(prompt.texts(), (QStringList{"Are you sure to delete?", "Are you sure to delete?"}));
    EXPECT_FALSE(stored("Name", "E200").isValid());
    EXPECT_EQ(column(w->flexMSHList, 3), QStringList{"E100"});

    // Four changes, four rows. The blank code, the duplicate code, the refused edit and the
    // deletion answered No leave no trace in the log.
    EXPECT_EQ(logs(), (QStringList{"Added Signatory: E100", "Added Signatory: E200", "Deleted Signatory E200", "Edited Signatory: E100"}));
    // Six saves were validated, refused ones included: the blank code, E100, E200, the duplicate
    // E100, the edit to E200 and the edit with E100. Two deletions follow, the No and the Yes. The
    // clicks on the empty list add nothing.
    EXPECT_EQ(asked, (QStringList{"Save Signatory", "Save Signatory", "Save Signatory", "Save Signatory", "Save Signatory", "Save Signatory",
                                  "Delete Signatory", "Delete Signatory"}));
    // Escape closes the list.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_P(SignatoryTest, OnlyASignatoryThatBecomesActiveIsTheReportSignatory)
{
    // Stored through the procedure and not through the window, so these two signatories add no log
    // rows to the ones compared at the end.
    conn().call("Medic_SignatoryAdd", {"Dr. Ana Cruz", "Medical Director", "E100"});
    conn().call("Medic_SignatoryAdd", {"Ben Reyes", "Chief of Billing", "E200"});
    auto w = list();
    // A reference to the program-wide object, not a copy, so it shows each change the list makes.
    suite::ReportSignatory &printed = suite::ClaimLib().Signatory;
    const int ana = rowOf(w->flexMSHList, 3, "E100");
    doubleClick(w->flexMSHList, ana, 0);
    // The status is switched in column 2 alone; a double click on the name or the code must change
    // nothing.
    doubleClick(w->flexMSHList, ana, 3);
    EXPECT_EQ(column(w->flexMSHList, 2), (QStringList{"", ""}));

    doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, "E100"), 2);
    EXPECT_EQ(w->flexMSHList->item(rowOf(w->flexMSHList, 3, "E100"), 2)->text(), "X");
    EXPECT_EQ(printed.Name(), "Dr. Ana Cruz");
    EXPECT_EQ(printed.Capacity(), "Medical Director");

    // Another becomes active: one active signatory, and it is printed.
    doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, "E200"), 2);
    // The list reads Ben, then Ana. The mark moved to Ben and Ana's was taken away by the same
    // double click, which keeps the number of active signatories at one.
    EXPECT_EQ(column(w->flexMSHList, 2), (QStringList{"X", ""}));
    EXPECT_EQ(printed.Name(), "Ben Reyes");

    // Made inactive: the printed signatory stays as it was.
    doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, "E200"), 2);
    EXPECT_EQ(column(w->flexMSHList, 2), (QStringList{"", ""}));
    // Read again from the database, to show that the name was kept there and not just in memory.
    printed.reload();
    EXPECT_EQ(printed.Name(), "Ben Reyes");
    EXPECT_EQ(printed.Capacity(), "Chief of Billing");
    // Three double clicks on the status give three rows. Ana losing her mark to Ben is not logged
    // as a change of its own.
    EXPECT_EQ(logs(), (QStringList{"Updated Signatory E100 status to Active", "Updated Signatory E200 status to Active",
                                   "Updated Signatory E200 status to Inactive"}));
    // Switching the status does not go through validation, unlike saving and deleting.
    EXPECT_TRUE(asked.isEmpty());
}

TEST_P(SignatoryTest, AnEditChangesTheSignatoryOfItsRowWhateverTheCodeBoxHolds)
{
    ScriptedPrompt prompt;
    conn().call("Medic_SignatoryAdd", {"Dr. Ana Cruz", "Medical Director", "E1"});
    conn().call("Medic_SignatoryAdd", {"Ben Diaz", "Medical Director", "E2"});
    auto w = list();
    // A new code typed over the row's own renames that signatory's code, key by key.
    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, "E1"), 0);
    // The box passes through "E1" and then "E15" while it is typed. The edit must stay tied to the
    // row that was opened, whatever code the box holds on the way.
    fillEntry(*w, "Dr. Ana Cruz", "Chief of Clinics", "E15");
    QTest::mouseClick(w->cdmEdit, Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().isEmpty());
    // E1 no longer exists and E15 holds its record: the code was changed in place, not copied to a
    // second signatory.
    EXPECT_FALSE(stored("Name", "E1").isValid());
    EXPECT_EQ(stored("Designation", "E15").toString(), "Chief of Clinics");
    EXPECT_EQ(stored("Name", "E2").toString(), "Ben Diaz");
    EXPECT_EQ(stored("Designation", "E2").toString(), "Medical Director");
    EXPECT_EQ(column(w->flexMSHList, 3), (QStringList{"E2", "E15"}));
    // The row's signatory deleted at another workstation meanwhile: nothing is written.
    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, "E15"), 0);
    bool stayedOpen = false;
    // Prepared before the deletion, and the list is not read again, so the click below edits a row
    // that the database no longer has.
    fillEntry(*w, "Dr. Ana Cruz", "Director", "E15", &stayedOpen);
    conn().call("Medic_SignatoryDelete", {"E15"});
    QTest::mouseClick(w->cdmEdit, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{kGoneElsewhere.arg("E15")});
    // Unlike a refused code, a vanished signatory closes the entry window: no correction typed
    // there could save it.
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedSignatory").toInt(), 1);
    EXPECT_EQ(column(w->flexMSHList, 3), QStringList{"E2"}) << "the list shown again";
    // The renamed code is logged with the code it had.
    EXPECT_EQ(logs(), QStringList{"Edited Signatory: E15 (code changed from E1)"});
    // A code longer than an employee code can be is refused naming the box, typed or pasted; the
    // cursor goes back to the box.
    const QString longCode = QStringLiteral("EMP-2024-000123-BILLING");
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        prompt.clear();
        QString focused;
        fillEntry(*w, "Carla Uy", "Cashier", longCode, &stayedOpen, &focused, pasted);
        QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(prompt.texts(), QStringList{"Employee Code takes at most 20 characters: \"EMP-2024-000123-BILLING\" has 23."});
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(focused, "txtSignatoryEmpCode");
        // E2 is still alone in the table, so nothing was stored under a shortened code.
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedSignatory").toInt(), 1);
    }
}

TEST_P(SignatoryTest, ADeletedSignatoryIsNoLongerPrinted)
{
    ScriptedPrompt prompt;
    // The administrator is the name printed when no signatory has been made active, so a known one
    // is stored to compare with.
    conn().execute("UPDATE Medicare..tbMedHospital SET Administrator = 'DR. JUANA ADMIN', AdminTitle = 'Medical Director'");
    conn().call("Medic_SignatoryAdd", {"Dr. Ana Cruz", "Chief of Clinics", "E100"});
    conn().call("Medic_SignatoryAdd", {"Ben Reyes", "Chief of Billing", "E200"});
    conn().call("Medic_SignatoryAdd", {"Carla Uy", "Cashier", "E300"});
    auto w = list();
    // Another workstation's claim library, opened before any change.
    suite::ClaimLibrary other(&conn());
    // Nobody has been made active yet, so the papers carry the administrator.
    EXPECT_EQ(other.Signatory.Name(), "DR. JUANA ADMIN");
    doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, "E100"), 2);
    EXPECT_EQ(other.Signatory.Name(), "Dr. Ana Cruz") << "each print reads the signatory afresh";

    // Deleting another signatory leaves the printed one.
    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, "E300"), 0);
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // E300 was never active, so its deletion must not touch the printed name.
    EXPECT_EQ(other.Signatory.Name(), "Dr. Ana Cruz");

    // Deleting the active one: the papers print the hospital's administrator again.
    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, "E100"), 0);
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // Checked in the library the window works on and in the second one: the fallback to the
    // administrator has to come from the database, not from the memory of the window that deleted.
    EXPECT_EQ(suite::ClaimLib().Signatory.Name(), "DR. JUANA ADMIN");
    EXPECT_EQ(other.Signatory.Name(), "DR. JUANA ADMIN");
    EXPECT_EQ(other.Signatory.Capacity(), "Medical Director");

    // Made inactive, a signatory stays printed until it is deleted.
    doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, "E200"), 2);
    // The second double click switches the status off again. What counts from here on is the
    // printed name that stays, not the mark in the list.
    doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, "E200"), 2);
    EXPECT_EQ(column(w->flexMSHList, 2), QStringList{""});
    EXPECT_EQ(other.Signatory.Name(), "Ben Reyes");
    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, "E200"), 0);
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // Deletion ends the printing even though Ben was already inactive, so it cannot depend on the
    // active mark.
    EXPECT_EQ(other.Signatory.Name(), "DR. JUANA ADMIN");
}

// The printed signatory is followed by its code: made inactive, renamed (name and code) and then
// deleted, it prints nowhere.
TEST_P(SignatoryTest, ASignatoryDeactivatedEditedAndDeletedPrintsNowhere)
{
    ScriptedPrompt prompt;
    conn().execute("UPDATE Medicare..tbMedHospital SET Administrator = 'DR. JUANA ADMIN', AdminTitle = 'Medical Director'");
    conn().call("Medic_SignatoryAdd", {"Dr. Ana Cruz", "Chief of Clinics", "E100"});
    auto w = list();
    // A library of its own, untouched by the window, which shows what another program would print.
    suite::ClaimLibrary printing(&conn());
    doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, "E100"), 2);
    doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, "E100"), 2);
    // The setup the rest relies on, Ana inactive yet still printed, so the test stops here when it
    // does not hold.
    ASSERT_EQ(column(w->flexMSHList, 2), QStringList{""});
    ASSERT_EQ(printing.Signatory.Name(), "Dr. Ana Cruz");

    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, "E100"), 0);
    // The code changes from E100 to E150 along with the name. The record of who is printed has to
    // follow that change, or the deletion under E150 further down would not be recognised as hers.
    fillEntry(*w, "Dr. Ana Cruz-Reyes", "Medical Director", "E150");
    QTest::mouseClick(w->cdmEdit, Qt::LeftButton);
    ASSERT_EQ(column(w->flexMSHList, 3), QStringList{"E150"});
    EXPECT_EQ(printing.Signatory.Name(), "Dr. Ana Cruz") << "printed as it was made active until it is made active again";

    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, "E150"), 0);
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // She was made active as E100 and deleted as E150, and the administrator is printed again.
    EXPECT_EQ(printing.Signatory.Name(), "DR. JUANA ADMIN");
    EXPECT_EQ(printing.Signatory.Capacity(), "Medical Director");
}

// Covers SignatoryTest alone; the fixture derived from it below needs an instantiation of its own.
INSTANTIATE_DB_TEST(SignatoryTest);

// For tests in which a second connection changes the signatories while the list here still shows
// the old ones. They open it with otherWorkstation(), on the same database as conn().
class SignatoryTwoWorkstationsTest : public SignatoryTest {
protected:
    bool sharedDatabase() const override { return true; }
};

// The list is shown here; at another workstation a signatory is then deleted, or renamed. Making
// it active from the list as shown is refused saying why, nothing is switched (the active signatory
// stays active and printed), and the list shows the signatories as they are now.
TEST_P(SignatoryTwoWorkstationsTest, ActivatingARowDeletedOrChangedElsewhereIsRefusedAndTheListReloaded)
{
    ScriptedPrompt prompt;
    conn().call("Medic_SignatoryAdd", {"Dr. Ana Cruz", "Chief of Clinics", "E1"});
    conn().call("Medic_SignatoryAdd", {"Ben Reyes", "Chief of Billing", "E2"});
    conn().call("Medic_SignatoryAdd", {"Carla Uy", "Cashier", "E3"});
    auto w = list();
    // Ben is active and printed before anything goes wrong, so a refused switch that had already
    // cleared his mark would show.
    doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, "E2"), 2);
    suite::ReportSignatory &printed = suite::ClaimLib().Signatory;
    ASSERT_EQ(printed.Name(), "Ben Reyes");

    auto c = otherWorkstation();
    // The other workstation is a connection, a claim library on it and the signatory logic without
    // a window. Each refers to the one before, so the order of these declarations matters: they
    // are destroyed in reverse.
    suite::ClaimLibrary otherClaims(c.get());
    SignatoryLogic other(*c, otherClaims.Signatory);
    other.validate = [](const QString &) { return true; };
    // A different user, so the other workstation's log rows stay out of logs(), which reads those
    // of SUP01.
    other.employee = [] { return QStringLiteral("SUP02"); };

    // The cases run one after the other on the same list. Each refused switch reloads it, so the
    // second case starts from a list without E1.
    const struct {
        const char *code;
        std::function<void()> elsewhere;
        const char *message;
        QStringList names; // the list afterwards
    } cases[] = {
        {"E1",
         [&] {
             // remove() asks its question too, so the answer has to be ready before the call.
             prompt.answer(Prompt::Answer::Yes);
             // The row is given as the list shows it: name, capacity, active mark, code.
             ASSERT_TRUE(other.remove({"Dr. Ana Cruz", "Chief of Clinics", "", "E1"}));
         },
         "Another workstation deleted Signatory E1 after this window showed it, so your changes were not saved.",
         {"Ben Reyes", "Carla Uy"}},
        {"E3", [&] { ASSERT_TRUE(other.save(SignatoryLogic::Edit, "Carla Uy-Santos", "Chief Cashier", "E3", {"Carla Uy", "Cashier", "", "E3"})); },
         "Another workstation saved Signatory E3 after this window showed it, so your changes were not saved: the name is now "
         "\"Carla Uy-Santos\", the official capacity is now \"Chief Cashier\". It is shown again as stored now; make your changes again and save.",
         {"Ben Reyes", "Carla Uy-Santos"}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.code);
        k.elsewhere();
        // Drops the question asked by the deletion at the other workstation, leaving only what
        // this window says.
        prompt.clear();
        // The row is found in the list as first shown, where the signatory still stands under the
        // old values.
        doubleClick(w->flexMSHList, rowOf(w->flexMSHList, 3, k.code), 2);
        EXPECT_EQ(prompt.texts(), QStringList{k.message});
        // A scalar query is enough, as at most one signatory is active at a time.
        EXPECT_EQ(conn().scalar("SELECT SignatoryID FROM Medicare..tbMedSignatory WHERE Active = 1").toString(), "E2");
        EXPECT_EQ(printed.Name(), "Ben Reyes");
        EXPECT_EQ(printed.Capacity(), "Chief of Billing");
        EXPECT_EQ(column(w->flexMSHList, 0), k.names);
    }
    // One row, from making Ben active at the start. Neither refused switch was logged.
    EXPECT_EQ(logs(), QStringList{"Updated Signatory E2 status to Active"});
}

// The list is shown here; at another workstation a signatory is then renamed, given another
// capacity, its code given to another signatory, or deleted, and that save is still half-way when
// this workstation saves its edit of the row as listed: the edit waits for it, is refused naming
// what changed, writes nothing, and the list shows the signatories as they are now.
TEST_P(SignatoryTwoWorkstationsTest, EditingARowChangedOrDeletedElsewhereIsRefusedNamingWhatChanged)
{
    ScriptedPrompt prompt;
    conn().call("Medic_SignatoryAdd", {"Dr. Ana Cruz", "Chief of Clinics", "E1"});
    conn().call("Medic_SignatoryAdd", {"Ben Reyes", "Chief of Billing", "E2"});
    conn().call("Medic_SignatoryAdd", {"Carla Uy", "Cashier", "E3"});
    conn().call("Medic_SignatoryAdd", {"Dan Lim", "Nurse", "E4"});
    auto w = list();
    // %1 is the code and %2 names the fields that changed, with the values stored now.
    const QString changed = QStringLiteral("Another workstation saved Signatory %1 after this window showed it, so your changes were not "
                                           "saved: %2. It is shown again as stored now; make your changes again and save.");
    using Save = std::function<void(db::Connection &)>;
    // Each case pairs a change made elsewhere with what is typed here over the old row. In the
    // first two the clerk changes the other field, so a save that looked only at the fields it
    // changes would miss the conflict.
    const struct {
        const char *code;
        Save elsewhere;
        QStringList typed; // name, capacity, code typed here over the row as listed
        QString message;
        QStringList now; // the row as the list then shows it (name, capacity); empty: not listed
    } cases[] = {
        {"E1", [](db::Connection &c) { c.call("Medic_SignatoryEdit", {"Dr. Ana Cruz-Reyes", "Chief of Clinics", "E1", "E1"}); },
         {"Dr. Ana Cruz", "Medical Director", "E1"}, changed.arg("E1", "the name is now \"Dr. Ana Cruz-Reyes\""),
         {"Dr. Ana Cruz-Reyes", "Chief of Clinics"}},
        {"E2", [](db::Connection &c) { c.call("Medic_SignatoryEdit", {"Ben Reyes", "Billing Head", "E2", "E2"}); },
         {"Ben S. Reyes", "Chief of Billing", "E2"}, changed.arg("E2", "the official capacity is now \"Billing Head\""),
         {"Ben Reyes", "Billing Head"}},
        {"E3",
         [](db::Connection &c) {
             // The last argument is the code the signatory has now and the one before it the code
             // it gets: Carla moves from E3 to E9. This must come first, as E3 has to be free
             // before Eva can be added under it. An edit that went by the code alone would then
             // overwrite Eva.
             c.call("Medic_SignatoryEdit", {"Carla Uy", "Cashier", "E9", "E3"});
             c.call("Medic_SignatoryAdd", {"Eva Tan", "Nurse", "E3"});
         },
         {"Carla Uy", "Chief Cashier", "E3"}, changed.arg("E3", "the name is now \"Eva Tan\", the official capacity is now \"Nurse\""),
         {"Eva Tan", "Nurse"}},
        {"E4", [](db::Connection &c) { c.call("Medic_SignatoryDelete", {"E4"}); }, {"Dan Lim", "Head Nurse", "E4"}, kGoneElsewhere.arg("E4"), {}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.code);
        prompt.clear();
        w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 3, k.code), 0);
        // Starts as true, so the false expected below can only have been set by the entry window
        // after its save.
        bool stayedOpen = true;
        fillEntry(*w, k.typed[0], k.typed[1], k.typed[2], &stayedOpen);
        // The other save is under way when the click below arrives. The order is needed: started
        // after the click, it would find the edit already stored.
        testing_support::HalfWaySave elsewhere([this] { return otherWorkstation(); }, k.elsewhere);
        QTest::mouseClick(w->cdmEdit, Qt::LeftButton);
        // join() waits for the other save to finish. An empty text means that it succeeded, and
        // without that the refusal below would prove nothing.
        ASSERT_EQ(elsewhere.join(), "");
        EXPECT_EQ(prompt.texts(), QStringList{k.message});
        EXPECT_FALSE(stayedOpen);
        const int row = rowOf(w->flexMSHList, 3, k.code);
        // The deleted signatory: gone from the reloaded list and from the table, so there is no
        // row to compare.
        if (k.now.isEmpty()) {
            EXPECT_EQ(row, -1);
            EXPECT_FALSE(stored("Name", k.code).isValid());
            continue;
        }
        // rowOf() gives -1 for a code that is not listed, and item() would then return null and
        // crash the next line.
        ASSERT_GE(row, 0);
        EXPECT_EQ((QStringList{w->flexMSHList->item(row, 0)->text(), w->flexMSHList->item(row, 1)->text()}), k.now);
        // List and table must agree, which shows both that the list was reloaded and that the edit
        // typed here was not stored.
        EXPECT_EQ((QStringList{stored("Name", k.code).toString(), stored("Designation", k.code).toString()}), k.now);
    }
    // Carla under her new code keeps "Cashier": the "Chief Cashier" typed here did not follow her
    // to E9.
    EXPECT_EQ(stored("Name", "E9").toString(), "Carla Uy");
    EXPECT_EQ(stored("Designation", "E9").toString(), "Cashier");
    EXPECT_TRUE(logs().isEmpty());
}

// Another workstation adds a signatory under a code and has not finished its save when this one
// adds another under the same code: this one waits for it and is told the code is listed.
TEST_P(SignatoryTwoWorkstationsTest, ACodeTakenAtTheSameMomentElsewhereIsRefusedAsListed)
{
    ScriptedPrompt prompt;
    auto w = list();
    // Ben is being stored under E5 and the save is not finished. A check for the code made now and
    // not repeated would not find him, so the refusal has to come after waiting for this save.
    testing_support::HalfWaySave first([this] { return otherWorkstation(); },
                                       [](db::Connection &c) { c.call("Medic_SignatoryAdd", {"Ben Reyes", "Chief of Billing", "E5"}); });
    bool stayedOpen = false;
    QString focused;
    fillEntry(*w, "Dr. Ana Cruz", "Medical Director", "E5", &stayedOpen, &focused);
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(first.join(), "");
    EXPECT_EQ(prompt.texts(), QStringList{kCodeListed.arg("E5")});
    // The entry stays open with the cursor in the code box, because here another code is all the
    // clerk needs. A row changed elsewhere closes the window instead.
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(focused, "txtSignatoryEmpCode");
    // The first save keeps the code; the second has neither replaced it nor been logged.
    EXPECT_EQ(stored("Name", "E5").toString(), "Ben Reyes");
    EXPECT_TRUE(logs().isEmpty());
}

INSTANTIATE_DB_TEST(SignatoryTwoWorkstationsTest);

// --- Members and employers ---------------------------------------------------------------------

class DeleteMemberTest : public RecordsTest {
protected:
    // One test has a second connection save a claim form while the question is open, so the
    // database must be one that both can reach.
    bool sharedDatabase() const override { return true; }
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped())
            return;
        auto &c = conn();
        // E1 is named by a claim and by a member, E2 by a member alone and E3 by nobody, so E3 is
        // the one that can be deleted.
        const char *employers[][2] = {{"E1", "SAMPLE FOODS INC"}, {"E2", "SAMPLE MOTORS"}, {"E3", "SAMPLE SCHOOL"}};
        for (const auto &[number, name] : employers)
            c.execute("INSERT INTO Medicare..tbMedEmployer (EmployerNum, EmployerName) VALUES (?, ?)", {number, name});
        // Number, last name, first name, employer. Claim 5001 below names 01-111; 01-222 appears
        // on no claim and can be deleted; 01-333 becomes part of a claim only during the test that
        // needs it.
        const char *members[][4] = {{"01-111", "MERCADO", "MARIA", "E1"}, {"01-222", "MORALES", "MIGUEL", "E2"}, {"01-333", "NAVARRO", "NINA", ""}};
        for (const auto &m : members)
            c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName, FirstName, EmployerNum) VALUES (?, ?, ?, ?)", {m[0], m[1], m[2], m[3]});
        // A claim names the first member and her employer.
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, MemberNumber, EmployerNum) VALUES ('5001', 'H1', 'MERCADO', '01-111', 'E1')");
    }
    // One window serves both lists: true deletes members, false employers. The type sets the title
    // and is chosen before the window is shown.
    std::unique_ptr<frmDeleteMember> window(bool members)
    {
        auto w = std::make_unique<frmDeleteMember>(conn());
        w->setDeleteType(members);
        w->logic().validate = [this](const QString &remarks) {
            asked << remarks;
            return true;
        };
        w->show();
        return w;
    }
    int count(const char *table) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..%1").arg(QLatin1String(table))).toInt(); }
};

TEST_P(DeleteMemberTest, AMemberThatClaimsNameIsKept)
{
    ScriptedPrompt prompt;
    auto w = window(true);
    EXPECT_EQ(w->windowTitle(), "Delete Member");
    EXPECT_EQ(w->fraSearch->title(), "1. Type few letters of the number, first name or last name of the PhilHealth member.");
    // A fresh window: an empty list and Delete enabled, which asks for a row first.
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    // The button does not depend on a selection, so the click itself has to cope with an empty
    // list.
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{"Select a patient first!"});

    QTest::keyClicks(w->txtSearch, "m");
    EXPECT_EQ(w->txtSearch->text(), "M");
    // Typing searches at once. "M" fits MERCADO and MORALES; NAVARRO, NINA has none in name or
    // number.
    EXPECT_EQ(column(w->flexMSHList, 0), (QStringList{"01-111", "01-222"}));
    EXPECT_EQ(w->flexMSHList->horizontalHeaderItem(1)->text(), "Name of Member");
    QTest::keyClicks(w->txtSearch, "%");
    // With "M%" in the box Delete is disabled, and removing the percent sign enables it again. As
    // a wildcard the sign would match the same members as "M" and nothing would change.
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    QTest::keyClick(w->txtSearch, Qt::Key_Backspace);
    EXPECT_TRUE(w->cmdDelete->isEnabled());

    // A member that claims name is refused before the question asks.
    prompt.clear();
    w->flexMSHList->setCurrentCell(0, 0);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // One text only: the refusal with the number, the claim and the table that holds it. The
    // question was never put.
    EXPECT_EQ(prompt.texts(), QStringList{"This PhilHealth member is named on claims and cannot be deleted.\n\n"
                                          "The number \"01-111\" is still held by:\nClaim 5001: claim form 2 (Medicare..tbMedPatient)"});
    EXPECT_EQ(count("tbMedMember"), 3);

    // Row 1 is 01-222, whom no claim names, so this time the question is asked.
    w->flexMSHList->setCurrentCell(1, 0);
    prompt.answer(Prompt::Answer::No);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(count("tbMedMember"), 3);
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(count("tbMedMember"), 2);
    EXPECT_EQ(column(w->flexMSHList, 0), QStringList{"01-111"}); // read again with the same text
    // Four clicks on Delete, four validations: nothing selected, refused, No and Yes. Validation
    // does not wait for a usable row.
    EXPECT_EQ(asked.size(), 4);
    EXPECT_EQ(asked.count("Delete Member"), 4);
}

TEST_P(DeleteMemberTest, AMemberThatClaimForm1ListsInAnotherHospitalIsKept)
{
    // While the question is open, another workstation saves claim form 1 of claim 5002, which
    // lists a confinement of member 01-333 in another hospital; no other table names her.
    QStringList texts;
    const std::unique_ptr<db::Connection> other = otherWorkstation();
    // A scripted answer cannot do anything between question and reply, so a responder is set here:
    // it notes the text, lets the other workstation save while the question is still open, and
    // then answers Yes.
    Prompt::setResponder([&](const Prompt::Request &r) {
        texts << r.text;
        // Acts on the first question alone; once the row is stored the count is no longer 0, and a
        // repeated question would not store it twice.
        if (r.buttons == Prompt::Buttons::YesNo && count("tbPHICOtherHospital") == 0) {
            // The values stand in the order the procedure takes them. What the test relies on is
            // the member number at the start and claim 5002 near the end.
            QVariantList args{"01-333", "01/02/2024 - 01/05/2024", "SAMPLE PROVINCIAL HOSPITAL"};
            for (int i = 3; i < 7; ++i)
                args << "100.00";
            args << 1 << "0.00" << "0.00" << "0.00" << "J18.9" << "" << "PNEUMONIA" << "" << "" << "CLERK01" << "5002" << "H2";
            other->call("Medicare..sp_PHIC_OtherHospital", args);
        }
        return Prompt::Reply{r.buttons == Prompt::Buttons::YesNo ? Prompt::Answer::Yes : Prompt::Answer::Ok, {}};
    });
    // The responder refers to local variables, and a failing ASSERT leaves the test early. The
    // destructor removes it on every way out, before the texts and the connection it uses are
    // gone.
    struct Restore {
        ~Restore() { Prompt::setResponder({}); }
    } restore;
    auto w = window(true);
    QTest::keyClicks(w->txtSearch, "navarro");
    ASSERT_EQ(column(w->flexMSHList, 0), QStringList{"01-333"});
    w->flexMSHList->setCurrentCell(0, 0);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    const QString refused = QStringLiteral("This PhilHealth member is named on claims and cannot be deleted.\n\nThe number \"01-333\" is still "
                                           "held by:\nClaim 5002: a confinement in another hospital (Medicare..tbPHICOtherHospital)");
    // The question comes first, so the check made before it found no claim. The refusal after the
    // Yes shows that the claims are checked again when the deletion is carried out.
    EXPECT_EQ(texts, (QStringList{"Are you sure you want to delete this PhilHealth member?", refused}));
    EXPECT_EQ(count("tbMedMember"), 3);
    // Asked again, she is refused at once.
    texts.clear();
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // The claim row is now there beforehand, so the question is no longer asked.
    EXPECT_EQ(texts, QStringList{refused});
}

// A member whose complete number a claim row names in another form (a row written before every
// screen read the number as stored keeps it as typed) is named all the same, in each table that
// names members.
TEST_P(DeleteMemberTest, AMemberNamedUnderAnotherFormOfHisNumberIsKept)
{
    auto &c = conn();
    c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName, FirstName) VALUES ('19-076543210-8', 'TORRES', 'ELENA')");
    // The tables in which a claim can name a member. Each takes a turn as the only one that does,
    // so a check that skipped one of them would let the deletion through.
    const char *tables[] = {"tbMedPatient", "tbMedForm1", "tbMedRelationship", "tbPHICOtherHospital"};
    for (const char *table : tables) {
        SCOPED_TRACE(table);
        ScriptedPrompt prompt;
        // Clears claim 5009 from all four tables, or the row of the turn before would still
        // protect the member.
        for (const char *t : tables)
            c.execute(QStringLiteral("DELETE FROM Medicare..%1 WHERE IDNum = '5009'").arg(QLatin1String(t)));
        // The same number without its dashes: 19-076543210-8 becomes 190765432108. Comparing the
        // two as plain text would find no claim.
        c.execute(QStringLiteral("INSERT INTO Medicare..%1 (IDNum, MemberNumber) VALUES ('5009', '190765432108')").arg(QLatin1String(table)));
        auto w = window(true);
        QTest::keyClicks(w->txtSearch, "torres");
        ASSERT_EQ(column(w->flexMSHList, 0), QStringList{"19-076543210-8"});
        w->flexMSHList->setCurrentCell(0, 0);
        QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
        const QString holder = QStringLiteral(R"(Claim 5009: %1 (Medicare..%2))")
                                   .arg(QLatin1String(table == tables[0]   ? "claim form 2"
                                                      : table == tables[1] ? "claim form 1"
                                                      : table == tables[2] ? "the patient's relationship to the member"
                                                                           : "a confinement in another hospital"),
                                        QLatin1String(table));
        // The message gives the number as the member's record has it, not as the claim row does.
        EXPECT_EQ(prompt.texts(), QStringList{"This PhilHealth member is named on claims and cannot be deleted.\n\nThe number \"19-076543210-8\" "
                                              "is still held by:\n" + holder});
        EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = '19-076543210-8'").toInt(), 1);
    }
}

TEST_P(DeleteMemberTest, AnEmployerThatClaimsOrMembersNameIsKept)
{
    ScriptedPrompt prompt;
    auto w = window(false);
    EXPECT_EQ(w->windowTitle(), "Delete Employer");
    QTest::keyClicks(w->txtSearch, "sample");
    EXPECT_EQ(column(w->flexMSHList, 0), (QStringList{"E1", "E2", "E3"}));
    const QString refused = QStringLiteral("This employer is named on claims or members and cannot be deleted.");
    // E1 is held by claim 5001 and by MERCADO, E2 only by MORALES. One wording covers both cases,
    // and it comes without a question before it.
    for (const char *employer : {"E1", "E2"}) {
        prompt.clear();
        w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 0, employer), 0);
        QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
        EXPECT_EQ(prompt.texts(), QStringList{refused}) << employer;
    }
    w->flexMSHList->setCurrentCell(rowOf(w->flexMSHList, 0, "E3"), 0);
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // Three employers less E3; both refused ones are still there.
    EXPECT_EQ(count("tbMedEmployer"), 2);
    EXPECT_EQ(column(w->flexMSHList, 0), (QStringList{"E1", "E2"}));
}

INSTANTIATE_DB_TEST(DeleteMemberTest);

// --- A patient's activity log --------------------------------------------------------------------

class PatientLogsTest : public RecordsTest {
protected:
    // Two patients, of whom only 7001 gets log rows. 7002 is there to show that an empty log
    // replaces the one shown before.
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped())
            return;
        conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, AdmDate) VALUES "
                       "('7001', 'H70', 'LOPEZ', 'LIA', '2026-01-05 08:00:00'), ('7002', 'H71', 'LUNA', 'LEO', '2026-01-06 09:00:00')");
        // Written through the program's own SaveLog(), so the rows look as they do in use. The
        // user code becomes part of each line the window shows.
        for (const char *remarks : {"Open PhilHealth Data Entry", "Click Save Computation", "Print Claim Form 2"})
            shared::SaveLog(conn(), QStringLiteral("CLERK01"), QLatin1String(remarks), QStringLiteral("7001"));
    }
    // The report is replaced by a note of the claim number it was asked for, so a test can tell
    // what Print would have shown.
    std::unique_ptr<frmSearchLogs> window()
    {
        auto w = std::make_unique<frmSearchLogs>(conn());
        w->showReport = [this](const QString &idNum) { printed << idNum; };
        w->show();
        return w;
    }
    QStringList printed;
};

TEST_P(PatientLogsTest, ADoubleClickShowsTheClaimsLogAndPrintNeedsOne)
{
    ScriptedPrompt prompt;
    auto w = window();
    // Both patients are listed on opening, before any search text is typed.
    EXPECT_EQ(column(w->flxPatList, 1), (QStringList{"7001", "7002"}));
    EXPECT_EQ(w->flxPatList->horizontalHeaderItem(2)->text(), "Patient Name");
    EXPECT_TRUE(w->cmdSearch[0]->isEnabled());
    EXPECT_TRUE(w->lblIDNum->text().isEmpty());

    // Print with no patient loaded asks for one.
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{"Double-click a patient in the list first."});
    EXPECT_TRUE(printed.isEmpty());

    doubleClick(w->flxPatList, 0, 2);
    EXPECT_EQ(w->lblIDNum->text(), "7001");
    EXPECT_EQ(w->lblName->text(), "LOPEZ, LIA");
    const QStringList lines = w->txtLogs->toPlainText().split('\n');
    // One line per log row and no empty line at the end, which would make a fourth.
    ASSERT_EQ(lines.size(), 3);
    for (const QString &line : lines)
        EXPECT_TRUE(line.contains("CLERK01  ")) << line.toStdString();
    EXPECT_TRUE(w->txtLogs->toPlainText().contains("CLERK01  Open PhilHealth Data Entry"));
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(printed, QStringList{"7001"});

    // A patient without log rows shows nothing of the previous one.
    doubleClick(w->flxPatList, 1, 1);
    EXPECT_EQ(w->lblIDNum->text(), "7002");
    // 7002 has no log rows, so a text box that was only added to would still show those of 7001.
    EXPECT_TRUE(w->txtLogs->toPlainText().isEmpty());
    // A claim the log procedure does not know clears the panel, and Print asks again.
    w->LoadPatientLogs("NOPE");
    EXPECT_TRUE(w->lblIDNum->text().isEmpty());
    prompt.clear();
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    // The claim number was cleared with the panel, so Print has nothing to work on: it asks for a
    // patient and printed keeps its single entry.
    EXPECT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(printed.size(), 1);
}

TEST_P(PatientLogsTest, SearchFollowsTheTextAndTheMode)
{
    auto w = window();
    // The blanks around the text are ignored and the case does not matter: " lu " finds LUNA and
    // not LOPEZ.
    QTest::keyClicks(w->txtSearch, " lu ");
    EXPECT_EQ(column(w->flxPatList, 1), QStringList{"7002"});
    // Ticking "By Code" alone searches nothing.
    w->txtSearch->clear();
    QTest::mouseClick(w->chkByCode, Qt::LeftButton);
    // Clearing the box brought both patients back, and ticking the mode left them there.
    EXPECT_EQ(column(w->flxPatList, 1), (QStringList{"7001", "7002"}));
    // By code, the hospital number H71 finds claim 7002.
    QTest::keyClicks(w->txtSearch, "H71");
    EXPECT_EQ(column(w->flxPatList, 1), QStringList{"7002"});
    QTest::keyClicks(w->txtSearch, "%");
    // A search without a match leaves one row with an empty key rather than no row at all, which
    // is why a double click has to check the key.
    EXPECT_EQ(column(w->flxPatList, 1), QStringList{""});
    // A row without a key does nothing.
    doubleClick(w->flxPatList, 0, 1);
    EXPECT_TRUE(w->lblIDNum->text().isEmpty());
    // The close box closes the window.
    w->close();
    EXPECT_FALSE(w->isVisible());
}

TEST_P(PatientLogsTest, APurgedClaimsLogIsListedByItsAdmissionNumber)
{
    // Claim 7001 tagged and purged: its rows go, its log stays and is found by code.
    conn().execute("UPDATE Medicare..tbMedPatient SET ForPurging = 1 WHERE IDNum = '7001'");
    // The purge procedure is called directly with the claim and the user who purges. The tag set
    // just before is needed: a claim that is not tagged is kept.
    conn().call("Medicare.dbo.Medic_PurgeMarkedPermanently", {"7001", "SUP01"});
    // Were the claim still there, it would be listed as an ordinary patient and the rest would
    // prove nothing.
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = '7001'").toInt(), 0);
    auto w = window();
    EXPECT_EQ(column(w->flxPatList, 1), QStringList{"7002"}) << "a name search finds no name of a purged claim";
    QTest::mouseClick(w->chkByCode, Qt::LeftButton);
    // "700" fits both claim numbers, so a claim on file and a purged one appear in the same
    // result.
    QTest::keyClicks(w->txtSearch, "700");
    // The purged claim comes after the one on file, although its number is lower.
    EXPECT_EQ(column(w->flxPatList, 1), (QStringList{"7002", "7001"}));
    // The name went with the patient row, so a fixed text takes its place in the list and, after
    // the double click, in the panel.
    EXPECT_EQ(column(w->flxPatList, 2), (QStringList{"LUNA, LEO", "(claim no longer on file)"}));
    doubleClick(w->flxPatList, 1, 1);
    EXPECT_EQ(w->lblIDNum->text(), "7001");
    EXPECT_EQ(w->lblName->text(), "(claim no longer on file)");
    const QStringList lines = w->txtLogs->toPlainText().split('\n');
    // The three rows written in SetUp and one for the purge itself, under the user passed to the
    // procedure.
    EXPECT_EQ(lines.size(), 4);
    EXPECT_TRUE(w->txtLogs->toPlainText().contains("CLERK01  Open PhilHealth Data Entry"));
    EXPECT_TRUE(w->txtLogs->toPlainText().contains("SUP01  Purged claim permanently"));
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    // Print works for a purged claim as well, as it needs only the claim number.
    EXPECT_EQ(printed, QStringList{"7001"});
}

INSTANTIATE_DB_TEST(PatientLogsTest);

} // namespace
