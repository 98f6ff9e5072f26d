// The program's command line, run as the clerk's shell runs it: help, version and a wrong
// argument answer on the terminal and end without opening or creating a database.
#include "TestPaths.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};

// The program's environment with `home` as the user's folders.
QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

ProgramRun runProgram(const QStringList &arguments, const QString &home)
{
    QProcess p;
    p.setProcessEnvironment(programEnvironment(home));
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

// The program started with --sample on a new database fills it with the sample before the
// sign-in dialog asks for a user (the sample's writers work on the program's connection), instead
// of telling "The database could not be opened".
TEST(CommandLineTest, ANewSampleDatabaseIsFilledBeforeTheSignIn)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.filePath(QStringLiteral("database"));
    QProcess p;
    QProcessEnvironment env = programEnvironment(home.path());
    env.insert(QStringLiteral("CLAIMS_SAMPLE_PASSWORD"), QStringLiteral("sample-pass-1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CLAIMS_MEDICARE), {QStringLiteral("--database"), QStringLiteral("sqlite:") + folder, QStringLiteral("--sample")});
    ASSERT_TRUE(p.waitForStarted());
    // The sample is written in one transaction: its claims are there once it is whole. The
    // program then waits at the sign-in dialog (or, failing, at its message) and is ended here.
    int claims = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sampleCheck"));
        db.setDatabaseName(folder + QStringLiteral("/Medicare.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        for (int waited = 0; waited < 240 && claims == 0 && p.state() == QProcess::Running; ++waited) {
            QThread::msleep(500);
            if (!QFile::exists(db.databaseName()) || !db.open())
                continue;
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM tbMedPatient")) && q.next())
                claims = q.value(0).toInt();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sampleCheck"));
    p.kill();
    p.waitForFinished();
    EXPECT_GT(claims, 0) << QString::fromLocal8Bit(p.readAllStandardError()).toStdString();
}

} // namespace
