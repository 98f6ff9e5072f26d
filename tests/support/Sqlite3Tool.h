#pragma once
// The ordinary sqlite3 tool (Debian's package sqlite3), which has none of the program's functions,
// run on one file of a database folder as an administrator runs it.
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace testing_support {

struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

// The tool on `file`, given `input` (statements and dot-commands) on its standard input; stops at
// the first error.
inline ToolRun sqlite3Tool(const QString &file, const QString &input)
{
    ToolRun r;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty()) {
        r.err = QStringLiteral("the sqlite3 tool is not installed (scripts/install-deps --test installs it)");
        return r;
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-bail"), file});
    p.write(input.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("the sqlite3 tool did not finish");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    r.err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
}

} // namespace testing_support
