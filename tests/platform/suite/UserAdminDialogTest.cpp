/*
 * Drives the user administration dialog through its own boxes, grid and buttons on a test
 * database, and checks it from two sides: the messages a scripted prompt caught, and what
 * UserStore or a direct query reads back. The fixture leaves one stored user, ADMIN, whom the
 * tests also name as the signed-in user, so counts of one and two mean ADMIN alone and ADMIN plus
 * one added user. Prompt answers are queued before the click that uses them.
 */
#include "platform/db/Connection.h"
#include "platform/suite/UserAdminDialog.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using suite::UserAdminDialog;
using suite::UserStore;
using testing_support::DbTest;

namespace {

class UserAdminDialogTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so it is tested again here
        // before the connection is used.
        if (IsSkipped())
            return;
        // The rounds are a static setting, so this reaches the store the dialog works with too;
        // 2000 in place of 120000 makes each hash about sixty times cheaper.
        UserStore::setDefaultRounds(2000);
        suite::NewUser admin;
        admin.EmployeeID = "ADMIN";
        admin.LastName = "Reyes";
        admin.Rights = "A";
        admin.UserSettings = true;
        UserStore(conn()).createUser(admin, "admin-pass");
    }
    void TearDown() override
    {
        // The static setting outlives the fixture. TearDown also runs after a skipped SetUp, so
        // later tests start from 120000 either way.
        UserStore::setDefaultRounds(120000);
        DbTest::TearDown();
    }
    ui::ScriptedPrompt prompt;
};

TEST_P(UserAdminDialogTest, AddEditPasswordAndDeactivate)
{
    UserStore store(conn());
    UserAdminDialog dlg(store, "ADMIN");
    ASSERT_EQ(dlg.grdUsers->rowCount(), 1);

    dlg.txtUserID->setText("CLERK");
    dlg.txtLastName->setText("Santos");
    dlg.txtInitial->setText("cs");
    dlg.txtPassword->setText("clerk-pass");
    dlg.txtConfirm->setText("clerk-pass");
    dlg.cmdSave->click();
    EXPECT_TRUE(prompt.asked("User saved."));
    ASSERT_EQ(dlg.grdUsers->rowCount(), 2);
    // No department was entered, and the sign-in for department 8 succeeds. The result is tested
    // before it is read because a refused sign-in gives an empty one.
    auto clerk = store.verifyUser("CLERK", "clerk-pass", "8");
    ASSERT_TRUE(clerk);
    EXPECT_EQ(clerk->Initial, "CS");
    EXPECT_FALSE(clerk->UserSettings);

    // The same ID again is refused.
    dlg.cmdNew->click();
    dlg.txtUserID->setText("CLERK");
    dlg.txtLastName->setText("Other");
    dlg.txtPassword->setText("other-pass");
    dlg.txtConfirm->setText("other-pass");
    prompt.clear();
    dlg.cmdSave->click();
    EXPECT_TRUE(prompt.asked("The user ID CLERK is already in use."));

    // Editing keeps the password and changes the rights.
    dlg.grdUsers->setCurrentCell(1, 0);
    // Selecting a row turns the form from adding to editing: the ID is fixed and the password box
    // is closed, leaving the password to its own button.
    EXPECT_TRUE(dlg.txtUserID->isReadOnly());
    EXPECT_FALSE(dlg.txtPassword->isEnabled());
    dlg.txtRights->setText("x");
    dlg.chkUserSettings->setChecked(true);
    dlg.cmdSave->click();
    // The old password still passing shows that saving the edit left the stored hash alone.
    clerk = store.verifyUser("CLERK", "clerk-pass", "8");
    ASSERT_TRUE(clerk);
    EXPECT_TRUE(clerk->hasRight("X"));
    EXPECT_TRUE(clerk->UserSettings);

    // A new password, typed twice into hidden boxes.
    prompt.clear();
    // Both answers wait in the queue, since the click does not return until the dialog has asked
    // for them.
    prompt.answerText("new-clerk-pass");
    prompt.answerText("new-clerk-pass");
    dlg.cmdPassword->click();
    ASSERT_GE(prompt.requests().size(), 2);
    EXPECT_TRUE(prompt.requests()[0].password);
    EXPECT_TRUE(prompt.requests()[1].password);
    EXPECT_FALSE(store.verifyUser("CLERK", "clerk-pass"));
    EXPECT_TRUE(store.verifyUser("CLERK", "new-clerk-pass"));
    for (const ui::Prompt::Request &r : prompt.requests())
        EXPECT_FALSE(r.text.contains("new-clerk-pass"));

    // Deactivating: never oneself; another user after a yes.
    dlg.grdUsers->setCurrentCell(0, 0);
    prompt.clear();
    dlg.cmdActive->click();
    EXPECT_TRUE(prompt.asked("You cannot deactivate the user you are signed in as."));
    dlg.grdUsers->setCurrentCell(1, 0);
    prompt.answer(ui::Prompt::Answer::Yes);
    dlg.cmdActive->click();
    // This password passed a moment ago, so the refusal comes from the user being inactive.
    EXPECT_FALSE(store.verifyUser("CLERK", "new-clerk-pass"));
    EXPECT_EQ(dlg.grdUsers->item(1, 5)->text(), "Inactive");
}

// A user ID is one whatever the case of its letters: a new one is stored in upper case, a look-alike
// of a stored one is refused naming it, and the user signs in typing either case.
TEST_P(UserAdminDialogTest, UserIdsAreUniqueWhateverTheCaseOfTheirLetters)
{
    UserStore store(conn());
    UserAdminDialog dlg(store, "ADMIN");
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // Enters one new user and saves it. The prompt is cleared just before the save, so the first
    // text left in it is the save's own verdict.
    auto add = [&](const char *id) {
        dlg.cmdNew->click();
        QTest::keyClicks(dlg.txtUserID, id);
        QTest::keyClicks(dlg.txtLastName, "Santos");
        QTest::keyClicks(dlg.txtPassword, "clerk-pass");
        dlg.txtConfirm->setFocus(); // the clerk types the password last
        QTest::keyClicks(dlg.txtConfirm, "clerk-pass");
        prompt.clear();
        dlg.cmdSave->click();
    };
    add("clerk01");
    EXPECT_TRUE(prompt.asked("User saved.")) << prompt.texts().join('|').toStdString();
    EXPECT_EQ(dlg.txtUserID->text(), "CLERK01");
    EXPECT_EQ(conn().scalar("SELECT EmployeeId FROM Password..tbpasswordmain WHERE LastName = 'Santos'").toString(), "CLERK01");
    // The exact ID gets the short message, the others the long one. For " clerk01 " the blanks are
    // trimmed first, so the message says that clerk01 is already in use as CLERK01.
    for (const char *typed : {"CLERK01", "Clerk01", " clerk01 "}) {
        add(typed);
        EXPECT_EQ(prompt.texts().value(0), typed == QLatin1String("CLERK01")
                                               ? QStringLiteral("The user ID CLERK01 is already in use.")
                                               : QStringLiteral("The user ID %1 is already in use as CLERK01: user IDs are the same whatever the "
                                                                "case of their letters.")
                                                     .arg(QString::fromLatin1(typed).trimmed()));
        EXPECT_EQ(dlg.focusWidget(), dlg.txtUserID);
    }
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Password..tbpasswordmain").toInt(), 2);
    for (const char *typed : {"CLERK01", "clerk01"})
        EXPECT_TRUE(store.verifyUser(typed, "clerk-pass")) << typed;

    // An ID an older version stored as typed keeps working and keeps out its look-alikes, compared
    // in the program's case folding (SQLite's own folds ASCII letters only).
    const struct {
        const char *stored, *typed, *signIn;
    } older[] = {{"nurse02", "NURSE02", "Nurse02"}, {"peña01", "PEÑA01", "PEÑA01"}};
    // One user is renamed in turn, CLERK01 to nurse02 to peña01; the hash stays with the row, so
    // clerk-pass signs in under each name.
    QString previous = QStringLiteral("CLERK01");
    for (const auto &o : older) {
        const QString stored = QString::fromUtf8(o.stored), typed = QString::fromUtf8(o.typed);
        SCOPED_TRACE(o.stored);
        // Written straight to the tables because the dialog stores a new ID in upper case. Both
        // tables carry the ID, so they are changed together.
        conn().execute("UPDATE Password..tbpasswordmain SET EmployeeId = ? WHERE EmployeeId = ?", {stored, previous});
        conn().execute("UPDATE Password..tbPasswordMaster SET EmployeeID = ? WHERE EmployeeID = ?", {stored, previous});
        previous = stored;
        dlg.cmdNew->click();
        dlg.txtUserID->setText(typed);
        QTest::keyClicks(dlg.txtLastName, "Santos");
        QTest::keyClicks(dlg.txtPassword, "clerk-pass");
        dlg.txtConfirm->setFocus();
        QTest::keyClicks(dlg.txtConfirm, "clerk-pass");
        prompt.clear();
        dlg.cmdSave->click();
        EXPECT_EQ(prompt.texts().value(0),
                  QStringLiteral("The user ID %1 is already in use as %2: user IDs are the same whatever the case of their letters.").arg(typed, stored));
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Password..tbpasswordmain").toInt(), 2);
        const auto user = store.verifyUser(QString::fromUtf8(o.signIn), "clerk-pass");
        ASSERT_TRUE(user);
        // Signing in as Nurse02 gives back nurse02: the result carries the stored spelling, not
        // the typed one.
        EXPECT_EQ(user->EmployeeID, stored);
    }
}

// A text longer than its box keeps is refused naming the box, typed or pasted, with nothing saved
// and the box taking the focus; a user saved with texts as long as their boxes keep them whole.
TEST_P(UserAdminDialogTest, AnOverLongTextIsRefusedNamingItsBox)
{
    UserStore store(conn());
    UserAdminDialog dlg(store, "ADMIN");
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    const struct {
        QLineEdit *box;
        QString longest;
        const char *refusal;
    } boxes[] = {
        {dlg.txtUserID, "CLERK0123456789ABCDE", "User ID takes at most 20 characters: \"CLERK0123456789ABCDEF\" has 21."},
        {dlg.txtLastName, QString(50, QLatin1Char('S')), "Last Name takes at most 50 characters"},
        {dlg.txtInitial, "ABCDE", "Initials takes at most 5 characters: \"ABCDEF\" has 6."},
        {dlg.txtDepartment, "DEPARTMENT", "Department takes at most 10 characters"},
        {dlg.txtRights, QString(20, QLatin1Char('A')), "Rights takes at most 20 characters"},
    };
    // An entry that would save as it stands, with the ID already at its limit of 20, so the box
    // made too long afterwards is the one cause of a refusal.
    const auto fill = [&] {
        dlg.cmdNew->click();
        dlg.txtUserID->setText("CLERK0123456789ABCDE");
        dlg.txtLastName->setText("Santos");
        dlg.txtPassword->setText("clerk-pass");
        dlg.txtConfirm->setText("clerk-pass");
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        fill();
        b.box->setText(b.longest); // pasted
        b.box->setFocus();
        // With the caret at the end and nothing selected, the F is added to the text: 20
        // characters become 21 in the User ID box.
        b.box->end(false);
        QTest::keyClicks(b.box, "F"); // and one more typed
        prompt.clear();
        dlg.cmdSave->click();
        EXPECT_TRUE(prompt.texts().value(0).startsWith(QString::fromLatin1(b.refusal))) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(dlg.focusWidget(), b.box);
        EXPECT_EQ(b.box->text(), b.longest + "F") << "nothing cut";
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Password..tbpasswordmain").toInt(), 1);
    }
    // Exactly at the limit both boxes are accepted: 20 characters of ID and 5 of initials.
    fill();
    dlg.txtInitial->setText("ABCDE");
    prompt.clear();
    dlg.cmdSave->click();
    EXPECT_TRUE(prompt.asked("User saved.")) << prompt.texts().join('|').toStdString();
    const auto clerk = store.find("CLERK0123456789ABCDE");
    ASSERT_TRUE(clerk);
    EXPECT_EQ(clerk->Initial, "ABCDE");
}

INSTANTIATE_DB_TEST(UserAdminDialogTest);

} // namespace
