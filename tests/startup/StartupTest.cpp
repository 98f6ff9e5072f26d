/*
 * Tests the path from sign-in to the main window, and the lock screen that later lets another user
 * take over. StartupTest replaces the sign-in and the library connections with scripted ones, so
 * each test picks who signs in and which library fails, while users, settings and rights still
 * come from the test database. The signed-in user, session, hospital settings and menu model are
 * global state shared by the tests, so the fixture resets them around each test. A second fixture
 * runs the real library connectors against the same kind of database.
 */
#include "admin/MenuModel.h"
#include "admin/UserSetting.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/SuiteServices.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "startup/frmMedicare.h"
#include "startup/Startup.h"
#include "startup/frmSplash.h"
#include "support/TestDatabase.h"

#include "platform/suite/SignInDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <stdexcept>

using startup::Startup;
using testing_support::DbTest;

namespace {

// loadSample receives this password, and the tests then sign in with it as CLERK01, CLERK02 and
// SUP01.
const QString kPassword = QStringLiteral("sample-pass-1");

// Signs in whoever the test names next (nobody: the dialog was cancelled).
class ScriptedSignIn {
public:
    // The callback captures this, so the object has to stay where it was built until its
    // destructor removes the hook. Each call uses up one entry of next. With an empty queue it
    // returns nullopt, the same answer as a cancelled dialog. Otherwise the result of verifyUser
    // is passed on unchanged, so a wrong password is refused by the real check and not by the
    // script.
    ScriptedSignIn()
    {
        suite::UserAccount::setSignIn([this](suite::UserStore &store, const QString &dept) -> std::optional<suite::UserInfo> {
            ++shown;
            departments << dept;
            if (next.isEmpty())
                return std::nullopt;
            const auto [id, password] = next.takeFirst();
            return store.verifyUser(id, password, dept);
        });
    }
    // An empty function removes the script. Two tests do the same at their start to get the real
    // SignInDialog.
    ~ScriptedSignIn() { suite::UserAccount::setSignIn({}); }
    QVector<QPair<QString, QString>> next;
    QStringList departments;
    int shown = 0;
};

// Fixture for start-up and unlocking. signIn and prompt are members, so both are in place before
// SetUp runs and last until after TearDown. A test that queues nobody gets a cancelled sign-in.
class StartupTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp does not leave this function by itself. Without the return, the
        // lines below would go on to use a database that may not have been opened.
        if (IsSkipped())
            return;
        db_->loadSample({kPassword});
        // These objects are global to the process, so rights or settings left by an earlier test
        // would otherwise show up in this one.
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
        admin::mainMenuModel().reset();
        calls.clear();
    }
    void TearDown() override
    {
        // The active user and the libraries are dropped first, while the test database still
        // exists, and the base class tears down last.
        suite::setActiveUser(nullptr);
        suite::resetLibraries();
        // db_ can be null after a skipped SetUp, and TearDown runs even then.
        if (db_)
            db::setDefaultConnection(&conn());
        DbTest::TearDown();
    }
    // Eleven libraries that answer true, recording their calls.
    QVector<startup::LibraryConnector> libraries()
    {
        QVector<startup::LibraryConnector> list;
        // Names and order are taken from the real connector list and only the connect function is
        // replaced, so the order recorded in calls is the program's own. The name is copied into
        // the lambda because the loop reference ends with each pass. The captured this ties the
        // list to the life of the fixture.
        for (const startup::LibraryConnector &real : startup::defaultConnectors())
            list.append({real.name, [this, name = real.name](const QString &cs) {
                             calls << name;
                             EXPECT_EQ(cs, conn().ConnectionString());
                             return true;
                         }});
        return list;
    }
    QStringList calls;
    ScriptedSignIn signIn;
    ui::ScriptedPrompt prompt;
};

// Sign-in comes before everything else in Main: when it yields nobody, no splash exists, no
// library has been called and nothing has been prompted.
TEST_P(StartupTest, CancelledSignInEndsWithoutAWindow)
{
    Startup start(&conn(), libraries());
    EXPECT_EQ(start.Main(), Startup::Outcome::Cancelled);
    EXPECT_EQ(signIn.shown, 1);
    EXPECT_EQ(signIn.departments, QStringList{"8"});
    EXPECT_EQ(start.splash(), nullptr);
    EXPECT_EQ(start.mainWindow(), nullptr);
    EXPECT_EQ(suite::ActiveUser(), nullptr);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(prompt.requests().isEmpty());
    // A wrong password signs nobody in either.
    signIn.next = {{"CLERK01", "wrong-password"}};
    // verifyUser finds no user for this password, and Main reports that with the same outcome as a
    // cancelled dialog.
    EXPECT_EQ(Startup(&conn(), libraries()).Main(), Startup::Outcome::Cancelled);
}

TEST_P(StartupTest, SuccessfulStartupConnectsLoadsAppliesAndShowsTheMainWindow)
{
    signIn.next = {{"CLERK02", kPassword}};
    Startup start(&conn(), libraries());
    ASSERT_EQ(start.Main(), Startup::Outcome::Running);
    // The steps are recorded in the order they ran. Rights need both the signed-in user and the
    // connected database, so they come near the end.
    EXPECT_EQ(start.steps(), (QStringList{"sign-in", "connect", "settings", "rights", "running"}));
    EXPECT_EQ(calls, (QStringList{"ClaimLibrary", "DoctorLibrary", "DoctorListLibrary", "PostalCodeLibrary", "PostalCodeListLibrary",
                                  "MembershipTypeLibrary", "PatientRegistry", "MemberListLibrary", "EmployerListLibrary",
                                  "ReferenceFileLibrary", "RvsLibrary"}));
    ASSERT_NE(suite::ActiveUser(), nullptr);
    EXPECT_EQ(suite::ActiveUser()->EmployeeCode(), "CLERK02");
    EXPECT_EQ(suite::SuiteClasses().ZorvicUser, suite::ActiveUser());
    EXPECT_TRUE(suite::ActiveUser()->ZORVICClasses().initialized);
    EXPECT_EQ(conn().CommandTimeout(), 120);
    EXPECT_EQ(conn().DefaultDatabase(), "Medicare");

    ASSERT_NE(start.splash(), nullptr);
    // The bar stands one past the eleven libraries. The failure test below shows it at the number
    // of the library being connected, for example 11 for the last one.
    EXPECT_EQ(start.splash()->pb->value(), 12);
    EXPECT_FALSE(start.splash()->isVisible());
    ASSERT_NE(start.mainWindow(), nullptr);
    EXPECT_TRUE(start.mainWindow()->isVisible());

    EXPECT_EQ(shared::hospital().ClientName, "SAMPLE");
    EXPECT_EQ(shared::hospital().ACRFormsImplementationDate.date(), QDate(2011, 9, 1));
    // 4000 centavos are 40.00.
    EXPECT_EQ(shared::hospital().PCF, shared::Money::fromCentavos(4000));
    EXPECT_TRUE(shared::session().UserValidated);
    EXPECT_EQ(QDir::cleanPath(shared::hospital().SiteReportPath), QDir::cleanPath(startup::programFolder() + "/REPORTS/SAMPLE"));

    // The sample encoder's rights: data entry and form 1, no payments.
    EXPECT_TRUE(shared::session().RightDataEntry);
    EXPECT_TRUE(shared::session().RightForm1Entry);
    EXPECT_FALSE(shared::session().RightPaymentEntry);
    // The model holds what the user's rights allow. The window's own items are checked further
    // down and can be stricter, because the tab rule is applied on top: this command is enabled
    // here but disabled in the window.
    EXPECT_TRUE(admin::mainMenuModel().isEnabled("mnuMedicareDataEntry"));
    EXPECT_FALSE(admin::mainMenuModel().isEnabled("mnuPaymentEntry"));
    EXPECT_FALSE(admin::mainMenuModel().isVisible("mnuViewResults"));
    auto *window = qobject_cast<startup::frmMedicare *>(start.mainWindow());
    ASSERT_NE(window, nullptr);
    // The tab rule of tab 0 follows the rights: data entry only at site QJ, no payments.
    EXPECT_TRUE(window->menuItem("mnuForm1")->isEnabled());
    EXPECT_FALSE(window->menuItem("mnuMedicareDataEntry")->isEnabled());
    EXPECT_FALSE(window->menuItem("mnuPaymentEntry")->isEnabled());
    EXPECT_FALSE(window->menuItem("mnuBatchPayment")->isEnabled());
    EXPECT_FALSE(window->menuItem("mnuPaymentEntry")->isEnabled());
    EXPECT_EQ(window->sbPanel[2]->text(), "SE");
    // The encoder may not manage users.
    window->OpenUsers();
    EXPECT_TRUE(prompt.asked("Access Denied!"));
    // The test deletes the window itself; the other tests that reach Running do so too.
    delete start.mainWindow();
}

TEST_P(StartupTest, TheRealSignInDialogStartsTheProgram)
{
    suite::UserAccount::setSignIn({});
    bool filled = false;
    // The sign-in dialog is modal and blocks Main, so the input has to be queued beforehand. The
    // timer fires inside the dialog's own event loop, when activeModalWidget returns the dialog.
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<suite::SignInDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->txtUserID->setText("SUP01");
        dlg->txtPassword->setText(kPassword);
        dlg->cmdOK->click();
        filled = true;
    });
    Startup start(&conn(), libraries());
    ASSERT_EQ(start.Main(), Startup::Outcome::Running);
    // A failed ASSERT inside the lambda leaves only the lambda. This flag shows that it ran to its
    // end.
    EXPECT_TRUE(filled);
    EXPECT_EQ(suite::ActiveUser()->EmployeeCode(), "SUP01");
    EXPECT_TRUE(suite::ActiveUser()->CheckUserSettings());
    EXPECT_TRUE(suite::ActiveUser()->Have_Rights("A"));
    EXPECT_TRUE(shared::session().RightPaymentEntry);
    delete start.mainWindow();
}

TEST_P(StartupTest, ANewDatabaseLetsThePersonCreateTheFirstUser)
{
    for (const char *table : {"Password..tbpasswordmain", "Password..tbPasswordMaster", "Medicare..tbMedMenu", "Medicare..tbMedUserSetting"})
        conn().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    suite::UserAccount::setSignIn({});
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<suite::SignInDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // The name, initials and confirmation fields filled in below belong to this mode. The
        // dialog enters it here because the user tables were emptied above.
        ASSERT_TRUE(dlg->firstUserMode());
        dlg->txtUserID->setText("HEAD");
        dlg->txtLastName->setText("Garcia");
        dlg->txtInitial->setText("HG");
        dlg->txtPassword->setText("head-of-billing");
        dlg->txtConfirm->setText("head-of-billing");
        dlg->cmdOK->click();
    });
    Startup start(&conn(), libraries());
    ASSERT_EQ(start.Main(), Startup::Outcome::Running);
    EXPECT_EQ(suite::ActiveUser()->EmployeeCode(), "HEAD");
    // The menu and user setting tables were emptied too, so the rights and menu states checked
    // from here on cannot come from the sample rows.
    EXPECT_TRUE(suite::ActiveUser()->CheckUserSettings());
    EXPECT_TRUE(suite::ActiveUser()->Have_Rights("A"));
    EXPECT_TRUE(shared::session().RightDataEntry);
    EXPECT_TRUE(admin::mainMenuModel().isVisible("mnuDataEntry"));
    EXPECT_TRUE(admin::mainMenuModel().isEnabled("mnuMedicareDataEntry"));
    // Checks through a fresh store that the new user was written to the database with this
    // password, and is not just the active user in memory.
    EXPECT_TRUE(suite::UserStore(conn()).verifyUser("HEAD", "head-of-billing", "8"));
    delete start.mainWindow();
}

// Runs the chain with one library replaced by a failing one, at the start, in the middle and at
// the end. An answer of false leaves the loading text and the bar on the splash. An exception puts
// the library's name in the text and hides the bar. Both end in Failed with the EXIT button
// showing.
TEST_P(StartupTest, AFailingLibraryStopsTheChainAtItsStep)
{
    struct Case {
        int step;   // 1-based
        bool raise; // throws instead of answering false
        QString text;
    } cases[] = {
        {1, false, startup::frmSplash::loadingText()},
        {6, false, startup::frmSplash::loadingText()},
        {11, false, startup::frmSplash::loadingText()},
        {1, true, "ClaimLibrary.dll was not able to connect to server."},
        {7, true, "PatientRegistry.dll was not able to connect to server."},
        {11, true, "RvsLibrary.dll was not able to connect to server."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        SCOPED_TRACE(c.raise);
        // All cases share one fixture, so the recorded calls are cleared and the sign-in, used up
        // by the previous case, is queued again.
        calls.clear();
        shared::hospital() = shared::HospitalSettings{};
        signIn.next = {{"CLERK01", kPassword}};
        QVector<startup::LibraryConnector> list = libraries();
        // step counts from 1 and the list from 0, so step 6 replaces list[5].
        list[c.step - 1].connect = [&, raise = c.raise](const QString &) -> bool {
            calls << "failing";
            if (raise)
                throw std::runtime_error("server unreachable");
            return false;
        };
        Startup start(&conn(), list);
        ASSERT_EQ(start.Main(), Startup::Outcome::Failed);
        // For step 6, five stubs record their names and the failing one makes six entries. A
        // seventh would mean that the chain went on after the failure.
        EXPECT_EQ(calls.size(), c.step);
        EXPECT_EQ(calls.last(), "failing");
        startup::frmSplash *splash = start.splash();
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_TRUE(splash->cmdExit->isVisible());
        EXPECT_EQ(splash->cmdExit->text(), "EXIT");
        EXPECT_EQ(splash->lblLoad->text(), c.text);
        EXPECT_EQ(splash->pb->isVisible(), !c.raise);
        EXPECT_EQ(splash->pb->value(), c.step);
        EXPECT_EQ(start.mainWindow(), nullptr);
        // Settings were never read: the report folder is REPORTS alone.
        EXPECT_EQ(shared::hospital().ClientName, "");
        EXPECT_EQ(QDir::cleanPath(shared::hospital().SiteReportPath), QDir::cleanPath(startup::programFolder() + "/REPORTS"));
        splash->cmdExit->click();
        EXPECT_EQ(splash->result(), QDialog::Rejected);
        EXPECT_FALSE(splash->isVisible());
        // The splash stays after a failure so that the user can read it. The test deletes it
        // before the next case creates another.
        delete splash;
    }
}

TEST_P(StartupTest, UnlockingAsAnotherUserAppliesThatUsersRightsAndInitials)
{
    signIn.next = {{"CLERK02", kPassword}};
    Startup start(&conn(), libraries());
    ASSERT_EQ(start.Main(), Startup::Outcome::Running);
    auto *window = qobject_cast<startup::frmMedicare *>(start.mainWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(shared::session().RightPaymentEntry);
    // The tab is chosen before locking, so that the check after the unlock can tell whether the
    // commands of the current tab were worked out again.
    window->ssTabMed->setCurrentIndex(4); // the posted list, where payments are entered
    EXPECT_FALSE(window->menuItem("mnuPaymentEntry")->isEnabled());

    startup::frmSplash lock;
    lock.setFormType("StandBy");
    lock.unlock = [window] { return startup::Unlock(window); };
    // The lock screen has not been shown yet, and isVisible is false for every child of a hidden
    // window. isVisibleTo tells whether the child would appear once its parent does.
    EXPECT_FALSE(lock.pb->isVisibleTo(&lock));
    EXPECT_FALSE(lock.lblLoad->isVisibleTo(&lock));
    EXPECT_EQ(lock.cmdExit->text(), "UNLOCK");
    EXPECT_TRUE(lock.cmdExit->isVisibleTo(&lock));

    // A refused sign-in keeps the lock screen and the previous user.
    signIn.next = {{"SUP01", "not-the-password"}};
    lock.cmdExit->click();
    EXPECT_NE(lock.result(), QDialog::Accepted);
    EXPECT_EQ(suite::ActiveUser()->EmployeeCode(), "CLERK02");
    // Escape does not leave the lock screen.
    lock.show();
    // QDialog calls reject when Escape is pressed, so calling it directly stands for the key.
    lock.reject();
    EXPECT_TRUE(lock.isVisible());
    EXPECT_NE(lock.result(), QDialog::Accepted);

    signIn.next = {{"SUP01", kPassword}};
    lock.cmdExit->click();
    EXPECT_EQ(lock.result(), QDialog::Accepted);
    EXPECT_EQ(suite::ActiveUser()->EmployeeCode(), "SUP01");
    EXPECT_EQ(suite::SuiteClasses().ZorvicUser, suite::ActiveUser());
    // Start-up leaves this name as "Medicare", as the test of a successful start checks. The
    // capitals show that unlocking set the default database again.
    EXPECT_EQ(conn().DefaultDatabase(), "MEDICARE");
    EXPECT_TRUE(shared::session().RightPaymentEntry);
    EXPECT_TRUE(window->menuItem("mnuBatchPayment")->isEnabled());
    // The commands of the tab showing follow the new user at once, without a tab change.
    EXPECT_EQ(window->ssTabMed->currentIndex(), 4);
    EXPECT_TRUE(window->menuItem("mnuPaymentEntry")->isEnabled());
    EXPECT_EQ(window->sbPanel[2]->text(), "SS");

    // And back to the encoder: the supervisor's rights go with him.
    startup::frmSplash again;
    // A new screen is used because the first one has already finished as Accepted, which would
    // make the result check below pass without any unlock.
    again.setFormType("StandBy");
    again.unlock = [window] { return startup::Unlock(window); };
    signIn.next = {{"CLERK02", kPassword}};
    again.cmdExit->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_FALSE(shared::session().RightPaymentEntry);
    EXPECT_FALSE(window->menuItem("mnuBatchPayment")->isEnabled());
    EXPECT_EQ(window->sbPanel[2]->text(), "SE");
    delete window;
}

// A database error while signing in, at start-up or at the lock screen, is shown with the
// command that failed; the sign-in dialog and the lock screen stay, and nobody is signed in.
TEST_P(StartupTest, ADatabaseErrorAtSignInOrUnlockIsShownAndTheScreenStays)
{
    signIn.next = {{"CLERK02", kPassword}};
    Startup start(&conn(), libraries());
    ASSERT_EQ(start.Main(), Startup::Outcome::Running);
    auto *window = qobject_cast<startup::frmMedicare *>(start.mainWindow());
    ASSERT_NE(window, nullptr);
    // Dropped only after start-up has succeeded, so the next password check is the first to meet
    // the missing table.
    conn().execute("DROP TABLE Password..tbPasswordMaster");

    startup::frmSplash lock;
    lock.setFormType("StandBy");
    lock.unlock = [window] { return startup::Unlock(window); };
    lock.show();
    signIn.next = {{"SUP01", kPassword}};
    lock.cmdExit->click();
    ASSERT_EQ(prompt.requests().size(), 1);
    // The message starts with the button's caption, then the form and control, then a blank line
    // before the rest of the text.
    EXPECT_TRUE(prompt.requests()[0].text.startsWith("\"UNLOCK\" (frmSplash.cmdExit) could not be completed.\n\n"))
        << prompt.requests()[0].text.toStdString();
    EXPECT_TRUE(lock.isVisible());
    EXPECT_NE(lock.result(), QDialog::Accepted);
    EXPECT_EQ(suite::ActiveUser()->EmployeeCode(), "CLERK02");

    suite::UserStore store(conn());
    // This builds the real dialog directly, so the scripted sign-in takes no part and the error
    // comes up in the dialog's own OK button.
    suite::SignInDialog dialog(store, "8");
    dialog.show();
    dialog.txtUserID->setText("SUP01");
    dialog.txtPassword->setText(kPassword);
    dialog.cmdOK->click();
    // The prompt keeps its earlier requests, so the unlock error is still entry 0 and the dialog's
    // error is entry 1.
    ASSERT_EQ(prompt.requests().size(), 2);
    EXPECT_TRUE(prompt.requests()[1].text.startsWith("\"OK\" (SignInDialog.cmdOK) could not be completed.\n\n"))
        << prompt.requests()[1].text.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.user());
    delete window;
}

// The lock hides every window of the program, the main window with its patient lists and a
// modeless window alike, until somebody signs in; it is there for a user whose rights take the
// Options menu away.
TEST_P(StartupTest, TheLockScreenCoversTheWholeProgramUntilSomebodySignsIn)
{
    signIn.next = {{"CLERK02", kPassword}};
    Startup start(&conn(), libraries());
    ASSERT_EQ(start.Main(), Startup::Outcome::Running);
    auto *window = qobject_cast<startup::frmMedicare *>(start.mainWindow());
    ASSERT_NE(window, nullptr);
    window->LoadLists(0);
    QDialog modeless; // as claim form 1 or a report window
    modeless.show();

    // Hiding and disabling the Options menu in the model must leave actLock usable, because it
    // does not follow that menu's rights.
    admin::mainMenuModel().setVisible("mnuOptions", false);
    admin::mainMenuModel().setEnabled("mnuOptions", false);
    ASSERT_NE(window->actLock, nullptr);
    EXPECT_TRUE(window->actLock->isEnabled());
    EXPECT_TRUE(window->actLock->isVisible());
    EXPECT_EQ(window->actLock->shortcut(), QKeySequence("Ctrl+L"));
    // With this context the shortcut works from whichever window of the program is active,
    // including modeless ones.
    EXPECT_EQ(window->actLock->shortcutContext(), Qt::ApplicationShortcut);

    // The toolbar button (and Ctrl+L) runs the lock command.
    int locks = 0;
    // A counter takes the place of the real command, whose modal lock screen would block the test.
    window->setCommand("mnuLock", [&] { ++locks; });
    window->actLock->trigger();
    EXPECT_EQ(locks, 1);

    {
        // The screen belongs to the lock, so the reference is valid only inside this block.
        startup::ProgramLock lock(window);
        startup::frmSplash &screen = lock.screen();
        screen.show(); // as the lock command's modal show does
        EXPECT_EQ(screen.FormType(), "StandBy");
        EXPECT_TRUE(screen.windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(screen.lblLocked->isVisible());
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(modeless.isVisible());

        signIn.next = {{"SUP01", "not-the-password"}};
        screen.cmdExit->click();
        EXPECT_TRUE(screen.isVisible());
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(modeless.isVisible());

        signIn.next = {{"SUP01", kPassword}};
        screen.cmdExit->click();
        EXPECT_EQ(screen.result(), QDialog::Accepted);
        EXPECT_FALSE(screen.isVisible());
        // Both windows are back as soon as the sign-in is accepted, while the lock object still
        // exists.
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(modeless.isVisible());
    }
    EXPECT_EQ(suite::ActiveUser()->EmployeeCode(), "SUP01");
    window->onUnload = [] {};
    delete window;
}

// The stub libraries do not touch the database, so they all connect and the missing table is first
// met when the settings are read. Unlike a failing library, this failure is also reported through
// a prompt, and the splash stays with its EXIT button.
TEST_P(StartupTest, ASettingsFailureAfterConnectingShowsExit)
{
    conn().execute("DROP TABLE Patient_Data..tbHospitalInfo");
    signIn.next = {{"CLERK01", kPassword}};
    Startup start(&conn(), libraries());
    EXPECT_EQ(start.Main(), Startup::Outcome::Failed);
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.requests()[0].text.startsWith("The program could not load its settings:"));
    EXPECT_TRUE(start.splash()->cmdExit->isVisible());
    EXPECT_EQ(start.mainWindow(), nullptr);
    delete start.splash();
}

// TEST_P only defines the test bodies; they run once the suite is instantiated with its
// parameters.
INSTANTIATE_DB_TEST(StartupTest);

} // namespace

namespace {

// Uses the plain database fixture without scripted sign-in or stub libraries, so the connect
// functions here are the program's own.
class DefaultConnectorsTest : public DbTest {};

TEST_P(DefaultConnectorsTest, LibrariesConnectToTheProgramsDatabaseOnly)
{
    const QVector<startup::LibraryConnector> list = startup::defaultConnectors();
    // StartupTest relies on this count too: its last failing step is 11 and its full progress
    // value is 12.
    ASSERT_EQ(list.size(), 11);
    for (const startup::LibraryConnector &library : list)
        EXPECT_TRUE(library.connect(conn().ConnectionString())) << library.name.toStdString();
    EXPECT_NE(suite::PatientInfo().ActiveConnection(), nullptr);
    // A library whose tables are missing answers false.
    conn().execute("DROP TABLE Medicare..tbMedPatient");
    // The first entry is ClaimLibrary, as the order checked in StartupTest shows. It was able to
    // connect in the loop above, so the dropped table is what turns its answer to false.
    EXPECT_FALSE(list[0].connect(conn().ConnectionString()));
    // This fixture has no TearDown of its own, so the libraries are reset here, before the
    // database they were connected to goes away.
    suite::resetLibraries();
}

INSTANTIATE_DB_TEST(DefaultConnectorsTest);

} // namespace
