#include "platform/db/Connection.h"
#include "shared/OutputFolder.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exports and written files go to the setting's folder when there is one, else to "output"
// beside the SQLite database folder; the folder is made when missing.
TEST(OutputFolderTest, TheSettingElseBesideTheDatabase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings().remove("Output/Folder");
    db::Connection *before = db::defaultConnection();
    {
        auto sqlite = db::Connection::connect(QStringLiteral("sqlite:") + dir.filePath("database"));
        db::setDefaultConnection(sqlite.get());
        EXPECT_EQ(shared::outputFolder(), QDir::cleanPath(dir.filePath("output")));
        EXPECT_TRUE(QDir(dir.filePath("output")).exists());

        QSettings().setValue("Output/Folder", dir.filePath("exports/today"));
        EXPECT_EQ(shared::outputFolder(), QDir::cleanPath(dir.filePath("exports/today")));
        EXPECT_TRUE(QDir(dir.filePath("exports/today")).exists());
        QSettings().remove("Output/Folder");
    }
    db::setDefaultConnection(before);
}

} // namespace
