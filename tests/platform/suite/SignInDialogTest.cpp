#include "platform/db/Connection.h"
#include "platform/suite/SignInDialog.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>

using suite::SignInDialog;
using suite::UserStore;
using testing_support::DbTest;

namespace {

class SignInDialogTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        UserStore::setDefaultRounds(2000);
    }
    void TearDown() override
    {
        UserStore::setDefaultRounds(120000);
        DbTest::TearDown();
    }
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
    ASSERT_TRUE(id && last && password && confirm);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    id->setText("ADMIN");
    last->setText("Reyes");
    dlg.findChild<QLineEdit *>("txtInitial")->setText("ar");
    password->setText("first-user-pass");
    confirm->setText("first-user-pas");
    dlg.findChild<QPushButton *>("cmdOK")->click();
    EXPECT_TRUE(prompt.asked("The two passwords are not the same."));
    EXPECT_FALSE(store.hasUsers());

    confirm->setText("first-user-pass");
    dlg.findChild<QPushButton *>("cmdOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_TRUE(dlg.user());
    EXPECT_TRUE(dlg.createdFirstUser());
    EXPECT_EQ(dlg.user()->Initial, "AR");
    EXPECT_TRUE(dlg.user()->UserSettings);
    EXPECT_TRUE(dlg.user()->hasRight("A"));
    EXPECT_TRUE(password->text().isEmpty());

    // The first user is a supervisor of the department; the next dialog asks for a sign-in.
    EXPECT_TRUE(store.verifySupervisor("ADMIN", "first-user-pass", {"8", "00", "PHC"}));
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
    EXPECT_FALSE(prompt.requests()[0].text.contains("wrong-pass"));
    EXPECT_TRUE(dlg.txtPassword->text().isEmpty());

    dlg.txtPassword->setText("clerk-pass");
    dlg.cmdOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.user()->EmployeeID, "CLERK");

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
    EXPECT_FALSE(account.CheckUserSettings());
    EXPECT_FALSE(account.Have_Rights("A"));
    EXPECT_TRUE(account.ServerPassword().isEmpty());
}

INSTANTIATE_DB_TEST(SignInDialogTest);

} // namespace
