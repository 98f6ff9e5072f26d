#include "platform/db/LocalTimeZone.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

// Every test program runs with the program's application object, headless, so widgets can be
// built and an error that escapes a handler is reported as in the program.
int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ui::Application app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZORVIC-TEST"));
    QApplication::setApplicationName(QStringLiteral("MEDICARE-TEST"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
