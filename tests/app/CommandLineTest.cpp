// The program's command line, run as the clerk's shell runs it: help, version and a wrong
// argument answer on the terminal and end without opening or creating a database.
#include "TestPaths.h"
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};

ProgramRun runProgram(const QStringList &arguments, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CLAIMS_MEDICARE), arguments);
    ProgramRun r;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(CommandLineTest, HelpVersionAndWrongArgumentsEndWithoutADatabase)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        QString inOut, inErr;
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("Usage: medicare"), {}},
        {{QStringLiteral("-h")}, 0, QStringLiteral("--sample[=<settings>]"), {}},
        {{QStringLiteral("--version")}, 0, QStringLiteral("medicare "), {}},
        {{QStringLiteral("--sample"), QStringLiteral("--bogus")}, 2, {}, QStringLiteral("Unknown argument \"--bogus\"")},
        {{QStringLiteral("--database")}, 2, {}, QStringLiteral("--database needs a connection string")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const ProgramRun r = runProgram(c.arguments, home.path());
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        if (!c.inOut.isEmpty()) {
            EXPECT_TRUE(r.out.contains(c.inOut)) << r.out.toStdString();
        }
        if (!c.inErr.isEmpty()) {
            EXPECT_TRUE(r.err.contains(c.inErr)) << r.err.toStdString();
        }
        // Nothing was made in the user's folders: no database, no settings.
        EXPECT_TRUE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
}

} // namespace
