// A hospital's first day, on a database made as the program makes it without the sample: every
// window of Options > Build File and Options > Checklist that meets an empty list names what is
// missing and where it is entered, and every window a note names is a command of the main menu.
#include "SampleFixture.h"
#include "platform/suite/SetupNotes.h"
#include "platform/suite/SignInDialog.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "startup/MainMenuTree.h"
#include "startup/Startup.h"
#include "startup/frmMedicare.h"
#include "support/ProgramState.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

using Need = suite::Setup;

// The menu paths of the main menu's commands, longest first.
QStringList menuPaths()
{
    QStringList paths;
    for (const startup::MainMenuItem &m : startup::mainMenuTree())
        if (!m.isSeparator() && !m.hidden)
            paths << startup::mainMenuPath(QString::fromLatin1(m.name));
    std::sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return paths;
}

// What is left of a text's menu paths ("A > B > C") once those of the main menu are taken out.
QString unknownMenuPath(QString text)
{
    for (const QString &path : menuPaths())
        if (path.contains(QLatin1String(" > ")))
            text.replace(path, QStringLiteral("[menu]"));
    const int at = text.indexOf(QLatin1String(" > "));
    return at < 0 ? QString() : text.mid(std::max(0, at - 30), 60);
}

TEST(EmptyListNotes, EveryWindowANoteNamesIsACommandOfTheMainMenu)
{
    const Need every[] = {Need::Doctors,        Need::ZipCodes,      Need::RvsCodes,   Need::IcdCodes,
                           Need::Employers,      Need::Members,       Need::CaseRates,  Need::ChargeItems,
                           Need::CompanyAccounts, Need::AdmittingTypes, Need::NewbornCounts, Need::CashierReceipts,
                           Need::EClaimsAccount, Need::CompensableMedicines};
    for (Need s : every) {
        const QString note = suite::missingNote(s);
        SCOPED_TRACE(note.toStdString());
        EXPECT_EQ(unknownMenuPath(note), QString());
    }
    // Where the employers are entered: on claim form 1, never under Build File.
    EXPECT_TRUE(suite::missingNote(Need::Employers).contains(startup::mainMenuPath(QStringLiteral("mnuForm1"))));
    EXPECT_FALSE(suite::missingNote(Need::Employers).contains(QLatin1String("Build File")));
    EXPECT_TRUE(suite::missingNote(Need::CaseRates).contains(startup::mainMenuPath(QStringLiteral("mnuBuildCaseRates"))));
    EXPECT_TRUE(suite::missingNote(Need::Doctors).contains(startup::mainMenuPath(QStringLiteral("mnuBF_PHICAccreOfDr"))));
}

class EmptyListNotesTest : public testing_support::ProgramStateTest {
protected:
    void TearDown() override
    {
        testing_support::endProgram(window_);
        if (db_)
            db::setDefaultConnection(&conn());
        ProgramStateTest::TearDown();
    }
    // The program's start on the new database, as its first user.
    bool start()
    {
        suite::UserAccount::setSignIn({});
        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<suite::SignInDialog *>(QApplication::activeModalWidget());
            if (!dlg || !dlg->firstUserMode())
                return;
            QTest::keyClicks(dlg->txtUserID, QStringLiteral("HEAD"));
            QTest::keyClicks(dlg->txtLastName, QStringLiteral("Garcia"));
            QTest::keyClicks(dlg->txtPassword, QStringLiteral("head-of-billing"));
            QTest::keyClicks(dlg->txtConfirm, QStringLiteral("head-of-billing"));
            dlg->cmdOK->click();
        });
        window_ = testing_support::startMainWindow(conn());
        return window_;
    }
    // The note the window of a menu command shows as it opens; "(no window)" when none opened.
    QString noteOf(const char *item)
    {
        QString note = QStringLiteral("(no window)");
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!w)
                return;
            const auto *label = w->findChild<QLabel *>(QStringLiteral("lblMissing"));
            note = !label ? QStringLiteral("(no note label)") : label->isVisible() ? label->text() : QString();
            w->reject();
        });
        QAction *action = window_->menuItem(QLatin1String(item));
        EXPECT_TRUE(action && action->isEnabled()) << item;
        if (action)
            action->trigger();
        return note;
    }

    QPointer<startup::frmMedicare> window_;
};

TEST_P(EmptyListNotesTest, AWindowThatMeetsAnEmptyListNamesWhatIsMissingAndWhereItIsEntered)
{
    // A database made without the sample: nobody has entered the hospital yet.
    ASSERT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedHospitalProfile")).toInt(), 0);
    ui::ScriptedPrompt prompts;
    ASSERT_TRUE(start()) << prompts.texts().join('|').toStdString();
    struct Case {
        const char *item; // the main menu's command
        Need missing;
    } cases[] = {
        {"mnuBF_PHICAccreOfDr", Need::Doctors},
        {"mnuBuildFilesClassification", Need::ChargeItems},
        {"mnuPHICCaseRates", Need::CaseRates},
        {"mnuCompenseMed", Need::CompensableMedicines},
        {"mnu_RUVPoints", Need::RvsCodes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(noteOf(c.item), suite::missingNote(c.missing)) << prompts.texts().join('|').toStdString();
    }

    // Build File > Employers opens no list: it tells where employers are entered and removed.
    prompts.clear();
    window_->menuItem(QStringLiteral("mnu_Employer"))->trigger();
    ASSERT_EQ(prompts.texts().size(), 1);
    const QString employers = prompts.texts().first();
    EXPECT_TRUE(employers.contains(startup::mainMenuPath(QStringLiteral("mnuDeleteEmployer")))) << employers.toStdString();
    EXPECT_TRUE(employers.contains(QLatin1String("PhilHealth Form 1 Entry"))) << employers.toStdString();
    EXPECT_EQ(unknownMenuPath(employers), QString());
}

INSTANTIATE_DB_TEST(EmptyListNotesTest);

} // namespace
