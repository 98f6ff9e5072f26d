/*
 * Tests signing in through the dialog, from an empty user table to two workstations racing to fill
 * it. The dialog looks at its UserStore when it is built: with no users it asks for the first one,
 * otherwise for a user ID and password. OK passes the boxes to the store, and user() holds
 * somebody only after that succeeds. Messages go to the fixture's scripted prompt, where the tests
 * read them. The last part of the second test replaces the dialog with a function and checks what
 * UserAccount takes over from the signed-in user.
 */
#include "platform/db/Connection.h"
#include "platform/suite/SignInDialog.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using suite::SignInDialog;
using suite::UserStore;
using testing_support::DbTest;

namespace {

class SignInDialogTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The rounds are a setting of the whole process and not of one store, which is why
        // TearDown has to put it back.
        UserStore::setDefaultRounds(2000);
    }
    void TearDown() override
    {
        // Without this, tests that run later in the same process would go on with 2000 rounds.
        UserStore::setDefaultRounds(120000);
        DbTest::TearDown();
    }
    // Two workstations meet on one database.
    bool sharedDatabase() const override { return true; }
    // The first user's boxes as the person types them, then Create.
    static void typeFirstUser(SignInDialog &dlg, const QString &id, const QString &lastName, const QString &password)
    {
        QTest::keyClicks(dlg.txtUserID, id);
        QTest::keyClicks(dlg.txtLastName, lastName);
        QTest::keyClicks(dlg.txtPassword, password);
        QTest::keyClicks(dlg.txtConfirm, password);
        dlg.cmdOK->click();
    }
    // A member, so it is in place before a test builds its first dialog and outlives them all.
    ui::ScriptedPrompt prompt;
};

TEST_P(SignInDialogTest, NewDatabaseCreatesTheFirstUserWhoManagesUsers)
{
    UserStore store(conn());
    SignInDialog dlg(store, "8");
    ASSERT_TRUE(dlg.firstUserMode());
    auto *id = dlg.findChild<QLineEdit *>("txtUserID");
    auto *last = dlg.findChild<QLineEdit *>("txtLastName");
    auto *password = dlg.findChild<QLineEdit *>("txtPassword");
    auto *confirm = dlg.findChild<QLineEdit *>("txtConfirm");
    // The pointers are used directly below, so a missing box has to end the test here.
    ASSERT_TRUE(id && last && password && confirm);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    id->setText("ADMIN");
    last->setText("Reyes");
    dlg.findChild<QLineEdit *>("txtInitial")->setText("ar");
    password->setText("first-user-pass");
    // One letter short of the password. The dialog must refuse it before anything is stored, hence
    // the check that there are still no users.
    confirm->setText("first-user-pas");
    dlg.findChild<QPushButton *>("cmdOK")->click();
    EXPECT_TRUE(prompt.asked("The two passwords are not the same."));
    EXPECT_FALSE(store.hasUsers());

    confirm->setText("first-user-pass");
    dlg.findChild<QPushButton *>("cmdOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_TRUE(dlg.user());
    EXPECT_TRUE(dlg.createdFirstUser());
    // Typed as "ar": the initials are stored in capitals.
    EXPECT_EQ(dlg.user()->Initial, "AR");
    EXPECT_TRUE(dlg.user()->UserSettings);
    EXPECT_TRUE(dlg.user()->hasRight("A"));
    // The password does not stay in its box once the dialog has accepted it.
    EXPECT_TRUE(password->text().isEmpty());

    // The first user is a supervisor of the department; the next dialog asks for a sign-in.
    EXPECT_TRUE(store.verifySupervisor("ADMIN", "first-user-pass", {"8", "00", "PHC"}));
    // The same store now has a user, so a new dialog opens as a plain sign-in without the confirm
    // box.
    SignInDialog next(store, "8");
    EXPECT_FALSE(next.firstUserMode());
    EXPECT_EQ(next.findChild<QLineEdit *>("txtConfirm"), nullptr);
}

TEST_P(SignInDialogTest, SignInRefusesWrongPasswordAndCancelSignsNobodyIn)
{
    UserStore store(conn());
    suite::NewUser u;
    u.EmployeeID = "CLERK";
    u.LastName = "Santos";
    u.Initial = "CS";
    store.createUser(u, "clerk-pass");

    SignInDialog dlg(store, "8");
    dlg.txtUserID->setText("CLERK");
    dlg.txtPassword->setText("wrong-pass");
    dlg.cmdOK->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(prompt.requests().size(), 1);
    // The refusal must not repeat the password that was typed.
    EXPECT_FALSE(prompt.requests()[0].text.contains("wrong-pass"));
    EXPECT_TRUE(dlg.txtPassword->text().isEmpty());

    // Only the password is entered again: a refused attempt empties that box but keeps the user
    // ID.
    dlg.txtPassword->setText("clerk-pass");
    dlg.cmdOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.user()->EmployeeID, "CLERK");

    // The boxes hold a correct user and password, so the missing user comes from Cancel alone;
    // filling them in signs nobody in.
    SignInDialog cancelled(store, "8");
    cancelled.txtUserID->setText("CLERK");
    cancelled.txtPassword->setText("clerk-pass");
    cancelled.cmdCancel->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_FALSE(cancelled.user());

    // The account: the seam signs in; rights and names come from the store.
    suite::UserAccount::setSignIn([](UserStore &s, const QString &dept) { return s.verifyUser("CLERK", "clerk-pass", dept); });
    suite::UserAccount account(&conn());
    account.PasswordDeptCode = "8";
    account.ShowMain();
    suite::UserAccount::setSignIn({});
    EXPECT_TRUE(account.Connected());
    EXPECT_EQ(account.sqlconnection(), &conn());
    EXPECT_EQ(account.EmployeeName(), "Santos");
    EXPECT_EQ(account.Initial(), "CS");
    // CLERK was created without rights or user settings, unlike the first user, who gets both.
    EXPECT_FALSE(account.CheckUserSettings());
    EXPECT_FALSE(account.Have_Rights("A"));
    EXPECT_TRUE(account.ServerPassword().isEmpty());
}

// Two workstations started on one new database both ask for the first user. Once one made it,
// the other's dialog, still open, makes no second one: it says so and asks for a sign-in, which
// the first user passes.
TEST_P(SignInDialogTest, TwoWorkstationsOnANewDatabaseMakeOneFirstUser)
{
    // U2 is a free ID and u1 differs from the first user's U1 only in case. Both must be turned
    // away, so the refusal cannot rest on the two IDs being equal.
    struct Case {
        const char *secondId; // what the other person types as his user ID
    } cases[] = {{"U2"}, {"u1"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.secondId);
        // Both user tables are emptied, which makes the database new again for the second round.
        conn().execute("DELETE FROM Password..tbPasswordMaster");
        conn().execute("DELETE FROM Password..tbpasswordmain");
        prompt.clear();
        std::unique_ptr<db::Connection> other = otherWorkstation();
        UserStore here(conn()), there(*other);
        // Both dialogs are built while there is no user, so both start in first-user mode; built
        // after the first user was made, the second would already be a sign-in.
        SignInDialog first(here, "8"), second(there, "8");
        first.show();
        second.show();
        ASSERT_TRUE(first.firstUserMode());
        ASSERT_TRUE(second.firstUserMode());

        typeFirstUser(first, "U1", "Reyes", "first-user-pass");
        ASSERT_EQ(first.result(), QDialog::Accepted) << prompt.texts().join('|').toStdString();
        EXPECT_TRUE(first.createdFirstUser());

        // This dialog still shows the first-user boxes although the first user now exists. The
        // table has to be looked at again on Create, not just when the dialog opened.
        typeFirstUser(second, QString::fromLatin1(c.secondId), "Santos", "second-user-pass");
        EXPECT_NE(second.result(), QDialog::Accepted);
        EXPECT_FALSE(second.user());
        EXPECT_FALSE(second.createdFirstUser());
        EXPECT_TRUE(prompt.asked("The first user was created at another workstation meanwhile, so no further user is created here. "
                                 "Sign in with your user ID and password; the first user adds further users under Options > User Setting."))
            << prompt.texts().join('|').toStdString();
        // A user has a row in each of the two tables, so both are counted: a refused creation may
        // not leave half a user behind.
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Password..tbpasswordmain").toInt(), 1);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Password..tbPasswordMaster").toInt(), 1);
        EXPECT_FALSE(here.find("U2"));

        // The dialog is the sign-in now, and the first user signs in there.
        EXPECT_TRUE(second.isVisible());
        EXPECT_FALSE(second.firstUserMode());
        EXPECT_EQ(second.windowTitle(), "PhilHealth Claims - Sign In");
        EXPECT_EQ(second.cmdOK->text(), "&OK");
        EXPECT_EQ(second.findChild<QLineEdit *>("txtConfirm"), nullptr);
        EXPECT_EQ(second.findChild<QLineEdit *>("txtLastName"), nullptr);
        // The box still holds the ID typed before, and new keys would be added to it. The password
        // box is not cleared here, so the sign-in below passes only if the dialog emptied it
        // itself.
        second.txtUserID->clear();
        QTest::keyClicks(second.txtUserID, "U1");
        QTest::keyClicks(second.txtPassword, "first-user-pass");
        second.cmdOK->click();
        ASSERT_EQ(second.result(), QDialog::Accepted) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(second.user()->EmployeeID, "U1");
        // Signing in from a dialog that began in first-user mode must not be reported as having
        // created that user.
        EXPECT_FALSE(second.createdFirstUser());
    }
}

INSTANTIATE_DB_TEST(SignInDialogTest);

} // namespace
