/*
 * Walks the source tree's report files and recreates each at its relative path under REPORTS.
 */
#include "support/ReportFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

void copyReportFiles(const QString &folder)
{
    const QDir src(QStringLiteral(CLAIMS_SOURCE_DIR "/reports"));
    const QDir to(folder);
    QDirIterator it(src.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString target = to.filePath(QStringLiteral("REPORTS/") + src.relativeFilePath(f));
        // QFile::copy makes no folders, so this comes first; copy also leaves an existing target
        // unchanged.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(f, target);
    }
}

} // namespace testing_support
