/*
 * Chooses the folder for written files from the setting, the database's location or the user's
 * data folder, in that order, and creates it on each call.
 */
#include "shared/OutputFolder.h"

#include "platform/db/Connection.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace shared {

QString outputFolder()
{
    QString folder = QSettings().value(QStringLiteral("Output/Folder")).toString().trimmed();
    if (folder.isEmpty()) {
        const db::Connection *c = db::defaultConnection();
        const QString cs = c ? c->ConnectionString() : QString();
        const QString sqlite = QStringLiteral("sqlite:");
        // "sqlite:/data/db" gives "/data/db/output". An in-memory database, an empty path or no
        // connection leaves no folder to use, so the user's data folder is taken.
        if (cs.startsWith(sqlite) && cs != QLatin1String("sqlite::memory:") && !cs.mid(sqlite.size()).trimmed().isEmpty())
            folder = QDir(cs.mid(sqlite.size()).trimmed()).absoluteFilePath(QStringLiteral("output"));
        else
            folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("output"));
    }
    folder = QDir::cleanPath(folder);
    QDir().mkpath(folder);
    return folder;
}

} // namespace shared
