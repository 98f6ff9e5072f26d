// "Patient XML File" in the signed-in main window's "&Reports" menu: shown after "Patient Ledger"
// and its separator, and wired to the claim file command.
#include "admin/MenuModel.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "startup/Startup.h"
#include "startup/frmMedicare.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QMenu>

using testing_support::DbTest;

namespace {

// Shared by loadSample and the sign-in hook, so that the account the hook verifies has the
// password the sample was loaded with.
const QString kPassword = QStringLiteral("sample-pass-xml");

class PatientXmlMenuTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base class only returns from DbTest::SetUp, so this body has to stop by
        // itself before it uses db_.
        if (IsSkipped())
            return;
        db_->loadSample({kPassword});
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
        admin::mainMenuModel().reset();
        suite::UserAccount::setSignIn(
            [](suite::UserStore &store, const QString &dept) -> std::optional<suite::UserInfo> { return store.verifyUser("CLERK02", kPassword, dept); });
    }
    void TearDown() override
    {
        suite::UserAccount::setSignIn({});
        suite::setActiveUser(nullptr);
        suite::resetLibraries();
        // TearDown also runs after a skipped SetUp, when db_ may be null and there is no
        // connection to put back as the default.
        if (db_)
            db::setDefaultConnection(&conn());
        DbTest::TearDown();
    }
};

TEST_P(PatientXmlMenuTest, TheItemShowsAfterPatientLedgerAndAsksForTheTransmittal)
{
    ui::ScriptedPrompt prompt;
    QVector<startup::LibraryConnector> libraries;
    // Keeps the name of each default connector but replaces its work with a function that reports
    // success, so Main can reach Running without connecting a real library.
    for (const startup::LibraryConnector &real : startup::defaultConnectors())
        libraries.append({real.name, [](const QString &) { return true; }});
    startup::Startup start(&conn(), libraries);
    ASSERT_EQ(start.Main(), startup::Startup::Outcome::Running);
    auto *window = qobject_cast<startup::frmMedicare *>(start.mainWindow());
    ASSERT_NE(window, nullptr);

    QAction *item = window->menuItem("mnuPatientXML");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Patient XML File");
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    auto *reports = window->findChild<QMenu *>("mnuReports");
    ASSERT_NE(reports, nullptr);
    const QList<QAction *> actions = reports->actions();
    const qsizetype ledger = actions.indexOf(window->menuItem("mnuPatientLedger"));
    ASSERT_GE(ledger, 0);
    // Guards the two index accesses below: with the ledger at 5, the list needs at least 8
    // actions.
    ASSERT_LT(ledger + 2, actions.size());
    EXPECT_TRUE(actions[ledger + 1]->isSeparator());
    EXPECT_EQ(actions[ledger + 2], item);

    // The cancel is queued before the trigger because the command asks for its input while trigger
    // runs. Cancelling ends the command there, which leaves exactly one request to inspect.
    prompt.cancelInput();
    item->trigger();
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.requests()[0].input);
    EXPECT_EQ(prompt.requests()[0].title, "Patient XML File");
    delete window;
}

INSTANTIATE_DB_TEST(PatientXmlMenuTest);

} // namespace
