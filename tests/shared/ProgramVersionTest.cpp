#include "TestPaths.h"
#include "shared/ProgramVersion.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The version is the one the build declares: project(... VERSION x.y[.z]) in CMakeLists.txt,
// written as major.minor.revision with a missing part as 0.
TEST(ProgramVersion, IsTheProjectVersionOfTheBuild)
{
    QFile file(QStringLiteral(CLAIMS_SOURCE_DIR "/CMakeLists.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(project\s*\([^)]*\bVERSION\s+(\d+)(?:\.(\d+))?(?:\.(\d+))?)")).match(text);
    ASSERT_TRUE(m.hasMatch());
    const auto part = [&](int i) { return m.captured(i).isEmpty() ? 0 : m.captured(i).toInt(); };
    const shared::ProgramVersionNumbers v = shared::programVersionNumbers();
    EXPECT_EQ(v.major, part(1));
    EXPECT_EQ(v.minor, part(2));
    EXPECT_EQ(v.revision, part(3));
    EXPECT_EQ(shared::programVersion(), QStringLiteral("%1.%2.%3").arg(part(1)).arg(part(2)).arg(part(3)));
}
