// The test programs' own harness: a window that no script answers fails the running test within
// seconds, naming it, rather than hanging the program; and what one test leaves in the process's
// state does not reach the next.
#include "platform/db/Procedures.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"
#include "shared/lookups/LookupValues.h"
#include "support/UnansweredWindows.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The supervisor's access-code window of a guarded save, asked while the hospital wants it and no
// script answers: the test fails within seconds, naming the window, and the save is not let go on.
TEST(UnansweredWindow, FailsTheTestWithinSecondsNamingIt)
{
    shared::hospital().isAllowUserVerification = true;
    shared::session().UserValidated = true;
    QElapsedTimer clock;
    clock.start();
    bool validated = true;
    EXPECT_NONFATAL_FAILURE(validated = frmTransaction_UserValidation::Validate(QStringLiteral("Save a claim")),
                            "frmTransaction_UserValidation \"Access Code Entry\"");
    EXPECT_FALSE(validated);
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_FALSE(frmTransaction_UserValidation::instance().isVisible());
}

// A window that refuses Escape is ended as a rejected dialog; one failure names it.
class RefusesEscape : public QDialog {
public:
    RefusesEscape()
    {
        setObjectName(QStringLiteral("RefusesEscape"));
        setWindowTitle(QStringLiteral("Stays"));
    }
    void reject() override {}
};

TEST(UnansweredWindow, OneThatRefusesEscapeIsEndedAsRejected)
{
    testing_support::UnansweredWindows watch(300);
    RefusesEscape dialog;
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = dialog.exec(), "\"Stays\" (object name \"RefusesEscape\")");
    EXPECT_EQ(result, QDialog::Rejected);
}

// A script that answers the window, however late, and the program's own work while the window is
// up (the event loop busy, never waiting for input) leave it to them.
TEST(UnansweredWindow, AnsweredOrBusyWindowsAreLeftAlone)
{
    testing_support::UnansweredWindows watch(300);
    QDialog answered;
    QTimer::singleShot(100, &answered, [&] { answered.accept(); });
    EXPECT_EQ(answered.exec(), QDialog::Accepted);

    QDialog working;
    QTimer::singleShot(0, &working, [&] {
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        working.accept();
    });
    EXPECT_EQ(working.exec(), QDialog::Accepted);
}

// A loaded machine: the program's work in one handler (a password check that takes a second) is
// no wait for the clerk, and one dialog shown again for each save waits afresh each time. Each
// answer below comes within the limit; the waits of all the showings together pass it.
TEST(UnansweredWindow, WorkInOneHandlerAndEachShowingAgainAreNoLongerWait)
{
    testing_support::UnansweredWindows watch(600);
    const auto work = [](int ms) {
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < ms) {
        }
    };
    QDialog checking;
    QTimer::singleShot(300, &checking, [&] {
        work(800);
        QTimer::singleShot(100, &checking, [&] { checking.accept(); });
    });
    EXPECT_EQ(checking.exec(), QDialog::Accepted);

    QDialog again;
    for (int i = 0; i < 4; ++i) {
        QTimer::singleShot(300, &again, [&] { again.accept(); });
        EXPECT_EQ(again.exec(), QDialog::Accepted) << "showing " << i + 1;
    }
}

// Run only as a child of the next test, in this order: the first leaves the process's state
// changed, the second finds it as the program started.
TEST(LeftState, DISABLED_1_ChangesEverything)
{
    shared::hospital().isAllowUserVerification = true;
    shared::hospital().ClientName = QStringLiteral("LEFT");
    shared::session().UserValidated = true;
    shared::session().CurrentIdNum = QStringLiteral("1001");
    shared::lookupContext().clientName = [] { return QStringLiteral("LEFT"); };
    shared::ORAmount = QStringLiteral("12.50");
    suite::libraries();
    ui::Prompt::setResponder([](const ui::Prompt::Request &) { return ui::Prompt::Reply{ui::Prompt::Answer::Yes, {}}; });
    QSettings().setValue(QStringLiteral("Output/Folder"), QStringLiteral("/left"));
    qputenv("CLAIMS_LEFT_BEHIND", "1");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto fake = [](db::Connection &, const QVariantList &) -> db::Recordset { throw std::runtime_error("left behind"); };
    db::registerProcedure(QStringLiteral("Medicare..Medic_LeftBehind"), fake);
    db::registerProcedure(QStringLiteral("Medicare..Medic_LeftBehind"), fake);
    SUCCEED();
}

TEST(LeftState, DISABLED_2_FindsItAsTheProgramStarted)
{
    EXPECT_FALSE(shared::hospital().isAllowUserVerification);
    EXPECT_TRUE(shared::hospital().ClientName.isEmpty());
    EXPECT_FALSE(shared::session().UserValidated);
    EXPECT_TRUE(shared::session().CurrentIdNum.isEmpty());
    EXPECT_FALSE(shared::lookupContext().clientName);
    EXPECT_EQ(shared::ORAmount, QStringLiteral("0"));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Output/Folder")));
    EXPECT_FALSE(qEnvironmentVariableIsSet("CLAIMS_LEFT_BEHIND"));
    EXPECT_NE(QLocale().language(), QLocale::German);
    EXPECT_EQ(db::findProcedure(QStringLiteral("Medicare..Medic_LeftBehind")), nullptr);
    EXPECT_FALSE(db::duplicateProcedureNames().contains(QStringLiteral("Medic_LeftBehind"), Qt::CaseInsensitive));
    // Not the first test's script: the question fails this test, naming it, with its default answer.
    ui::Prompt::Answer answer = ui::Prompt::Answer::Yes;
    EXPECT_NONFATAL_FAILURE(answer = ui::Prompt::message(QStringLiteral("Left?"), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Question,
                                                         ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No),
                            "\"MESSAGE\" Left?");
    EXPECT_EQ(answer, ui::Prompt::Answer::No);
}

TEST(LeftState, DoesNotReachTheNextTest)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LeftState.DISABLED_*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 2 tests."))) << output.toStdString();
}

} // namespace
