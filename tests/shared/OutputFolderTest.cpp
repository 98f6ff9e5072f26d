#include "platform/db/Connection.h"
#include "shared/OutputFolder.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exports and written files go to the setting's folder when there is one, else to "output"
// inside the SQLite database folder, so two databases in one parent folder keep theirs apart;
// the folder is made when missing.
TEST(OutputFolderTest, TheSettingElseBesideTheDatabase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings().remove("Output/Folder");
    db::Connection *before = db::defaultConnection();
    {
        auto sqlite = db::Connection::connect(QStringLiteral("sqlite:") + dir.filePath("database"));
        db::setDefaultConnection(sqlite.get());
        EXPECT_EQ(shared::outputFolder(), QDir::cleanPath(dir.filePath("database/output")));
        EXPECT_TRUE(QDir(dir.filePath("database/output")).exists());
        {
            auto other = db::Connection::connect(QStringLiteral("sqlite:") + dir.filePath("other"));
            db::setDefaultConnection(other.get());
            EXPECT_EQ(shared::outputFolder(), QDir::cleanPath(dir.filePath("other/output")));
            db::setDefaultConnection(sqlite.get());
        }

        QSettings().setValue("Output/Folder", dir.filePath("exports/today"));
        EXPECT_EQ(shared::outputFolder(), QDir::cleanPath(dir.filePath("exports/today")));
        EXPECT_TRUE(QDir(dir.filePath("exports/today")).exists());
        QSettings().remove("Output/Folder");
    }
    db::setDefaultConnection(before);
}

} // namespace
