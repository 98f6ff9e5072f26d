#include "platform/db/LocalTimeZone.h"
#include "platform/ui/Application.h"
#include "platform/ui/Prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// A test that ends the program's event loop (the splash's EXIT, closing the main window) leaves
// Qt's quit request standing, and every later modal dialog of the same process would then return
// at once. After each test one short application loop runs: it clears that request and deletes
// what the test left for deferred deletion, so the next test starts as a fresh program would.
class ClearQuitRequest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearQuitRequest);
    // A dialog asked outside a test's script (a window closed by a fixture's tear-down, say) takes
    // its default answer instead of waiting for a click that never comes.
    ui::Prompt::setUnattendedResponder([](const ui::Prompt::Request &r) {
        std::fprintf(stderr, "Unscripted prompt answered with its default: %s\n", qPrintable(r.text));
        return ui::Prompt::Reply{r.input ? ui::Prompt::Answer::Cancel : r.defaultAnswer, {}};
    });
    return RUN_ALL_TESTS();
}
