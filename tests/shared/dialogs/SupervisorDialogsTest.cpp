/*
 * Drives the supervisor dialogs against a test database by typing into their fields and pressing
 * keys, then checks what they leave behind. The access-code dialog reports through
 * shared::session().UserValidated and a log row, while the password dialogs report through their
 * own OKCharge and VerifyID. A ScriptedPrompt records messages, so a test can count them. The
 * session, the hospital settings and the user store's rounds are shared by the whole process, so a
 * test must set what it depends on before it opens a dialog.
 */
#include "platform/suite/UserStore.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/dialogs/SupervisorPasswordDialog.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"
#include "support/TestDatabase.h"
#include "QtPrinters.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using testing_support::DbTest;

namespace {

const QString kPassword = QStringLiteral("right-pass");

class SupervisorDialogsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp does not leave this function, so without the return the
        // lines below would go on to use the connection.
        if (IsSkipped())
            return;
        // Must come before the first addUser, so that the accounts are created with this setting.
        // It is static and would outlast the test, which is why TearDown sets it again.
        suite::UserStore::setDefaultRounds(1000);
        suite::UserStore store(conn());
        // The accounts differ in one trait at a time. SUP08, SUPPHC and SUP46 share the rights A
        // and S but not the department; CLERK08 shares department 8 with SUP08 but has no second
        // right. A refusal can therefore be traced to either the department or the right.
        addUser(store, "SUP08", "8", "A", "S");
        addUser(store, "SUPPHC", "PHC", "A", "S");
        addUser(store, "SUP46", "46", "A", "S");
        addUser(store, "CLERK08", "8", "A", "");
        shared::session().UserValidated = true; // as after start-up
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skipped SetUp, so the rounds are set again on
        // that path too.
        suite::UserStore::setDefaultRounds(120000);
        DbTest::TearDown();
    }
    static void addUser(suite::UserStore &store, const char *id, const char *dept, const char *r1, const char *r2)
    {
        suite::NewUser u;
        u.EmployeeID = QString::fromLatin1(id);
        u.LastName = QStringLiteral("Sample");
        u.DepartmentID = QString::fromLatin1(dept);
        u.RightCode1 = QString::fromLatin1(r1);
        u.RightCode2 = QString::fromLatin1(r2);
        store.createUser(u, kPassword);
    }
    // Counts only rows with a blank IDNum, so a log entry written under a patient's number would
    // not be found and the expected count would fail.
    int logRows(const QString &remarks)
    {
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE remarks = ? AND IDNum = ''", {remarks}).toInt();
    }
    // Shows the access-code dialog, types the pair and presses Enter in the access-code box.
    void signIn(frmTransaction_UserValidation &w, const QString &user, const QString &code)
    {
        // Shown first because the keys go to the visible widgets, and each showing also starts a
        // new validation.
        w.show();
        QTest::keyClicks(w.txtUserID, user);
        QTest::keyClick(w.txtUserID, Qt::Key_Return); // moves on to the access-code box
        QTest::keyClicks(w.txtAccessCode, code);
        QTest::keyClick(w.txtAccessCode, Qt::Key_Return);
    }
};

TEST_P(SupervisorDialogsTest, AccessCodeAcceptsSupervisorsAndLogsTheReason)
{
    ui::ScriptedPrompt prompt;
    // One supervisor from each department that the dialog accepts, each with a fresh dialog.
    for (const char *user : {"SUP08", "SUPPHC"}) {
        frmTransaction_UserValidation w;
        // A title bar by which the clerk can move it off the fields it covers.
        EXPECT_FALSE(w.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(w.windowFlags() & Qt::WindowTitleHint);
        EXPECT_EQ(w.windowTitle(), "Access Code Entry");
        w.setRemarks("Delete Payment");
        signIn(w, user, kPassword);
        EXPECT_TRUE(shared::session().UserValidated) << user;
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(prompt.requests().isEmpty());
    // SetUp already left UserValidated true, so the two log rows and the Accepted result are what
    // show that both sign-ins went through.
    EXPECT_EQ(logRows("Delete Payment"), 2);
    // scalar reads a single value, and the ordering makes it the SUP08 row, since a digit sorts
    // before the P of SUPPHC.
    EXPECT_EQ(conn().scalar("SELECT userid FROM Medicare..tbMedLogs WHERE remarks = 'Delete Payment' ORDER BY userid").toString(), "SUP08");
}

TEST_P(SupervisorDialogsTest, AccessCodeRefusesEveryOtherPair)
{
    // Read in step with codes by index: a right user with a wrong password, a supervisor of
    // another department, a clerk without the second right, an unknown user, an id with quotes in
    // it, and a blank id.
    const QStringList users{"SUP08", "SUP46", "CLERK08", "NOBODY", "SUP08' OR '1'='1", ""};
    const QStringList codes{"wrong-pass", kPassword, kPassword, kPassword, kPassword, kPassword};
    for (int i = 0; i < users.size(); ++i) {
        // Created inside the loop so that each pair must produce exactly one message of its own.
        ui::ScriptedPrompt prompt;
        // Set to true before each try, so the false expected below can only come from the dialog's
        // refusal.
        shared::session().UserValidated = true;
        frmTransaction_UserValidation w;
        w.setRemarks("Save CF2");
        signIn(w, users[i], codes[i]);
        EXPECT_FALSE(shared::session().UserValidated) << users[i].toStdString();
        // One refusal closes this dialog, unlike frmPassword, which stays open for further tries.
        EXPECT_FALSE(w.isVisible());
        // ASSERT rather than EXPECT, because the next lines index the first request and would read
        // past an empty list.
        ASSERT_EQ(prompt.requests().size(), 1);
        EXPECT_EQ(prompt.requests()[0].text, "Unauthorized User on this department");
        EXPECT_EQ(prompt.requests()[0].title, "Message");
        EXPECT_EQ(prompt.requests()[0].icon, ui::Prompt::Icon::Information);
    }
    EXPECT_EQ(logRows("Save CF2"), 0);
}

TEST_P(SupervisorDialogsTest, EscapeNeverLeavesAnEarlierValidation)
{
    ui::ScriptedPrompt prompt;
    frmTransaction_UserValidation w;
    w.setRemarks("Print CF2");
    signIn(w, "SUP08", kPassword);
    ASSERT_TRUE(shared::session().UserValidated);
    // The next guarded action: Escape closes the dialog without validating it.
    w.show();
    QTest::keyClicks(w.txtUserID, "SUP08");
    QTest::keyClick(w.txtUserID, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(shared::session().UserValidated);
    // Still one row, from the sign-in before: cancelling writes nothing to the log.
    EXPECT_EQ(logRows("Print CF2"), 1);
    EXPECT_TRUE(prompt.requests().isEmpty());
    // Apostrophes typed anywhere are discarded; Remarks stays between showings.
    w.show();
    QTest::keyClicks(w.txtUserID, "SU'P08");
    EXPECT_EQ(w.txtUserID->text(), "SUP08");
    EXPECT_EQ(w.Remarks(), "Print CF2");
    QTest::keyClick(w.txtAccessCode, Qt::Key_Escape);
}

TEST_P(SupervisorDialogsTest, GuardFollowsTheVerificationSwitch)
{
    ui::ScriptedPrompt prompt;
    // With the switch off, Validate shows no dialog and simply answers the current session flag,
    // so both values of the flag are tried.
    shared::hospital().isAllowUserVerification = false;
    shared::session().UserValidated = true;
    EXPECT_TRUE(frmTransaction_UserValidation::Validate("Delete Member"));
    shared::session().UserValidated = false;
    EXPECT_FALSE(frmTransaction_UserValidation::Validate("Delete Member"));
    EXPECT_TRUE(prompt.requests().isEmpty());

    // Switched on, the guard asks for the access code with the reason.
    shared::hospital().isAllowUserVerification = true;
    // Queued before the call because Validate does not return until its dialog closes. The timer
    // fires inside the dialog's own event loop, where instance() is the dialog being shown.
    QTimer::singleShot(0, [] {
        auto &w = frmTransaction_UserValidation::instance();
        w.txtUserID->setText("SUP08");
        w.txtAccessCode->setText(kPassword);
        w.cmdOK->click();
    });
    EXPECT_TRUE(frmTransaction_UserValidation::Validate("Delete Member"));
    EXPECT_EQ(logRows("Delete Member"), 1);
    // The flag is still true from the accepted call above, so this also shows that an earlier
    // success does not carry over to the next guarded action.
    QTimer::singleShot(0, [] { QTest::keyClick(frmTransaction_UserValidation::instance().txtUserID, Qt::Key_Escape); });
    EXPECT_FALSE(frmTransaction_UserValidation::Validate("Delete Member"));
    // The setting is shared by the process, and a later test that calls Validate would otherwise
    // wait for a dialog nobody answers.
    shared::hospital().isAllowUserVerification = false;
}

TEST_P(SupervisorDialogsTest, PasswordDialogAllowsFourTries)
{
    ui::ScriptedPrompt prompt;
    frmPassword w;
    w.OKCharge = true; // left from an earlier showing
    w.show();
    EXPECT_FALSE(w.OKCharge);
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // Both fields are filled on each pass, so the loop does not depend on what the dialog
        // keeps after a failure.
        w.txtUserID->setText("SUP46");
        w.txtPassword->setText("wrong");
        QTest::keyClick(w.txtPassword, Qt::Key_Return);
        EXPECT_EQ(prompt.requests().size(), attempt);
        // Open after tries 1 to 3, closed by the fourth, which still shows its message.
        EXPECT_EQ(w.isVisible(), attempt < 4) << "attempt " << attempt;
    }
    EXPECT_EQ(prompt.requests().last().text, "Password not valid!");
    EXPECT_EQ(prompt.requests().last().icon, ui::Prompt::Icon::Information);
    EXPECT_FALSE(w.OKCharge);
    EXPECT_TRUE(w.VerifyID.isEmpty());

    // A new showing starts counting again; blanks around the pair are ignored.
    w.show();
    EXPECT_EQ(w.failures(), 0);
    w.txtUserID->setText("  SUP46 ");
    w.txtPassword->setText("x");
    w.cmdEnter->click();
    EXPECT_TRUE(w.isVisible());
    // Only the password is typed again: the user id has to survive the failed try, and VerifyID
    // then holds it without its blanks.
    w.txtPassword->setText(" " + kPassword + " ");
    w.cmdEnter->click();
    EXPECT_TRUE(w.OKCharge);
    EXPECT_EQ(w.VerifyID, "SUP46");
    EXPECT_FALSE(w.isVisible());
}

TEST_P(SupervisorDialogsTest, EachPasswordDialogHasItsDepartments)
{
    ui::ScriptedPrompt prompt;
    frmPassword password;
    frmDeletePassword deletion;
    password.show();
    deletion.show();
    // GetPassword is called directly to check the pair alone. The two dialogs split the
    // departments: 46 for frmPassword, 8 and PHC for frmDeletePassword, so each one refuses the
    // other's supervisor.
    EXPECT_TRUE(password.GetPassword("SUP46", kPassword));
    EXPECT_FALSE(password.GetPassword("SUP08", kPassword));
    EXPECT_TRUE(deletion.GetPassword("SUP08", kPassword));
    EXPECT_TRUE(deletion.GetPassword("SUPPHC", kPassword));
    EXPECT_FALSE(deletion.GetPassword("SUP46", kPassword));
    EXPECT_FALSE(deletion.GetPassword("CLERK08", kPassword));
    EXPECT_FALSE(deletion.GetPassword("SUP08' --", kPassword));
    // Escape closes with nothing accepted.
    QTest::keyClick(deletion.txtUserID, Qt::Key_Escape);
    EXPECT_FALSE(deletion.isVisible());
    EXPECT_FALSE(deletion.OKCharge);
    // Found by object name, so renaming the button object breaks this line. The ampersand makes E
    // its shortcut key.
    EXPECT_EQ(deletion.findChild<QPushButton *>("cmdEnter")->text(), "&Enter");
}

// TEST_P bodies do not run until they are instantiated, so the suite needs this line.
INSTANTIATE_DB_TEST(SupervisorDialogsTest);

} // namespace
