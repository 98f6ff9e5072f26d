#include "app/ProgramOptions.h"

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTextStream>

int main(int argc, char *argv[])
{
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

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("PhilHealth Claims"));
    window.setCentralWidget(new QLabel(QStringLiteral("Database: %1").arg(connection->ConnectionString())));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
