#include "platform/db/LocalTimeZone.h"
#include "platform/ui/Application.h"
#include "support/ProcessState.h"
#include "support/UnansweredWindows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Around every test: the process-wide state put back as the program started (before the test's
// fixture is made and after it is gone), and the watch over unanswered windows started afresh.
// After each test one short application loop runs as well: a test that ends the program's event
// loop (the splash's EXIT, closing the main window) leaves Qt's quit request standing, and every
// later modal dialog of the same process would then return at once; the loop clears that request
// and deletes what the test left for deferred deletion, so the next test starts as a fresh program
// would.
class ProgramStateListener : public ::testing::EmptyTestEventListener {
public:
    explicit ProgramStateListener(testing_support::UnansweredWindows &watch) : watch_(watch) {}

private:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        testing_support::resetProcessState();
        watch_.restart();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // First, so that nothing deleted in the loop calls a hook into the test's fixture.
        testing_support::resetProcessState();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        testing_support::resetProcessState();
    }
    testing_support::UnansweredWindows &watch_;
};

// How long a window may wait for an answer that no script gives, the event loop otherwise idle.
constexpr int kUnansweredWindowMs = 5000;

} // namespace

// Every test program runs with the program's application object, headless, so widgets can be
// built and an error that escapes a handler is reported as in the program.
int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The headless screen is the smallest the program is made for, 1366x768 (the offscreen
    // platform's own is 800x800), so that windows size themselves in the tests as on that screen.
    QTemporaryFile screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        screens.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    // Settings and application data of one test program are its own: test programs run side by
    // side, and a setting one of them writes or removes (the output folder, say) must not reach
    // another's test while it runs, nor stay behind in the user's home.
    QTemporaryDir home;
    if (home.isValid()) {
        for (const char *kind : {"config", "data", "cache", "state"}) {
            const QString dir = QDir(home.path()).filePath(QString::fromLatin1(kind));
            QDir().mkpath(dir);
            qputenv((QByteArray("XDG_") + QByteArray(kind).toUpper() + "_HOME").constData(), QFile::encodeName(dir));
        }
    }
    ui::Application app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZORVIC-TEST"));
    QApplication::setApplicationName(QStringLiteral("MEDICARE-TEST"));
    ::testing::InitGoogleTest(&argc, argv);
    // The state the tests are put back to is the state here; it also answers a prompt asked
    // outside any test's script.
    testing_support::resetProcessState();
    testing_support::UnansweredWindows watch(kUnansweredWindowMs);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramStateListener(watch));
    return RUN_ALL_TESTS();
}
