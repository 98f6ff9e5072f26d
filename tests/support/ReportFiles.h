#pragma once
// The program's report files copied where a test's report windows look for them.
#include "TestPaths.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

// Copies the source tree's report files, with their site folders, into `folder`/REPORTS.
inline void copyReportFiles(const QString &folder)
{
    const QDir src(QStringLiteral(CLAIMS_SOURCE_DIR "/reports"));
    QDirIterator it(src.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString to = QDir(folder).filePath("REPORTS/" + src.relativeFilePath(f));
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(f, to);
    }
}

} // namespace testing_support
