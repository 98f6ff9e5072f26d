#include "app/ProgramOptions.h"

#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "startup/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    db::pinLocalTimeZone();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZORVIC"));
    QApplication::setApplicationName(QStringLiteral("MEDICARE"));

    app::ProgramOptions options = app::ProgramOptions::parse(QApplication::arguments());
    std::unique_ptr<db::Connection> connection;
    try {
        connection = app::openDatabase(options);
    } catch (const db::Error &e) {
        ui::Prompt::critical(QStringLiteral("The database could not be opened:\n%1").arg(e.message()), QStringLiteral("Error"));
        return 1;
    }
    db::setDefaultConnection(connection.get());

    int result = 0;
    {
        startup::Startup start(connection.get());
        // A cancelled sign-in ends the program without a window or a message.
        if (start.Main() != startup::Startup::Outcome::Cancelled)
            result = QApplication::exec();
    }
    suite::setActiveUser(nullptr);
    db::setDefaultConnection(nullptr);
    if (connection->State() == 1)
        connection->Close();
    return result;
}
