#include "app/ProgramOptions.h"

#include "claims/printing/ClaimFormWindows.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/SOAFooter.h"
#include "server/Database.h"
#include "shared/ProgramVersion.h"
#include "startup/Startup.h"

#include <QApplication>
#include <QTextStream>

namespace {

// The report window asks the statement footer dialog for code 21's footer.
class SOAFooterDialog : public reports::SOAFooterPrompt {
public:
    QString askFooter(const QString &idNum) override { return claims::printing::askSOAFooter(idNum); }
};

} // namespace

int main(int argc, char *argv[])
{
    // Help, version and a wrong argument are answered on the terminal before any window or
    // database is made.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        const app::ProgramOptions given = app::ProgramOptions::parseArguments(arguments);
        switch (given.action) {
        case app::ProgramOptions::Action::Help:
            QTextStream(stdout) << app::ProgramOptions::usage();
            return 0;
        case app::ProgramOptions::Action::Version:
            QTextStream(stdout) << "medicare " << shared::programVersion() << Qt::endl;
            return 0;
        case app::ProgramOptions::Action::Error:
            QTextStream(stderr) << "medicare: " << given.error << Qt::endl << Qt::endl << app::ProgramOptions::usage();
            return 2;
        case app::ProgramOptions::Action::Run:
            break;
        }
    }
    db::pinLocalTimeZone();
    ui::Application app(argc, argv);
    SOAFooterDialog footerDialog;
    reports::setSOAFooterPrompt(&footerDialog);
    QApplication::setOrganizationName(QStringLiteral("ZORVIC"));
    QApplication::setApplicationName(QStringLiteral("MEDICARE"));
    QApplication::setApplicationVersion(shared::programVersion());

    app::ProgramOptions options = app::ProgramOptions::parse(QApplication::arguments());
    std::unique_ptr<db::Connection> connection;
    try {
        connection = app::openDatabase(options);
    } catch (const db::Error &e) {
        // Nobody has signed in yet: the server's lines that quote the rows it refused (a claim's or a
        // member's) are shown nowhere before sign-in, the terminal included.
        QTextStream(stderr) << "medicare: the database could not be opened: " << e.withoutRows() << Qt::endl;
        ui::Prompt::critical(QStringLiteral("The database could not be opened:\n%1").arg(e.withoutRows()), QStringLiteral("Error"));
        return 1;
    }
    db::setDefaultConnection(connection.get());

    int result = 0;
    {
        startup::Startup start(connection.get());
        // A cancelled sign-in ends the program without a window or a message; a start-up that
        // stopped on an error says why before the program ends.
        auto outcome = startup::Startup::Outcome::Cancelled;
        if (!ui::guard(QStringLiteral("The start-up"), [&] { outcome = start.Main(); }))
            result = 1;
        else if (outcome != startup::Startup::Outcome::Cancelled)
            result = QApplication::exec();
    }
    suite::setActiveUser(nullptr);
    db::setDefaultConnection(nullptr);
    if (connection->State() == 1)
        connection->Close();
    return result;
}
