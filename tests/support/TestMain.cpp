#include "platform/db/LocalTimeZone.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a headless application object, so widgets can be built.
int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZORVIC-TEST"));
    QApplication::setApplicationName(QStringLiteral("MEDICARE-TEST"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
