/*
 * Turns the command line into options, and the options into an open database. Mistakes in the
 * arguments come back as values in action and error, while openDatabase() reports its own by
 * throwing db::Error. parse() relies on QSettings and the user's data folder, so the organization
 * and application names must be set before it is called; parseArguments() needs neither and can
 * run before the application object exists.
 */
#include "app/ProgramOptions.h"

#include "platform/suite/UserStore.h"
#include "server/Database.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

namespace app {

ProgramOptions ProgramOptions::parseArguments(const QStringList &arguments)
{
    ProgramOptions o;
    // Returns a copy of the options, so that "return fail(...)" stops at the first bad argument.
    auto fail = [&o](const QString &why) {
        o.action = Action::Error;
        o.error = why;
        return o;
    };
    // Index 0 is the program's name. A repeated --database replaces the earlier one.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        // Help and version end the parsing at once: "--help --bogus" prints the help, while
        // "--bogus --help" is an error.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.action = Action::Help;
            return o;
        }
        if (a == QLatin1String("--version") || a == QLatin1String("-v")) {
            o.action = Action::Version;
            return o;
        }
        if (a == QLatin1String("--database")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return fail(QStringLiteral("--database needs a connection string."));
            // The increment steps over the value, which the loop would otherwise read as an
            // argument of its own.
            o.connectionString = arguments[++i];
        } else if (a.startsWith(QLatin1String("--database="))) {
            // "--database=" has 11 characters, so "--database=sqlite:data" leaves "sqlite:data".
            o.connectionString = a.mid(11);
            if (o.connectionString.isEmpty())
                return fail(QStringLiteral("--database needs a connection string."));
        } else if (a == QLatin1String("--sample")) {
            o.sample = true;
        } else if (a.startsWith(QLatin1String("--sample="))) {
            o.sample = true;
            // "--sample=" has 9 characters. The name is not checked until openDatabase(), so an
            // unknown one still parses as Action::Run.
            o.sampleSettings = a.mid(9);
        } else {
            return fail(QStringLiteral("Unknown argument \"%1\".").arg(a));
        }
    }
    return o;
}

QString ProgramOptions::usage()
{
    // The names in place of %1 come from the server's own list, the same one openDatabase() checks
    // against.
    return QStringLiteral(
        "Usage: medicare [--database <connection>] [--sample[=<settings>]]\n"
        "\n"
        "  --database <connection>  sqlite:<folder> or postgresql://user@host:port/dbname\n"
        "                           (default: the setting Database/ConnectionString, else an\n"
        "                           embedded database under the user's data folder)\n"
        "  --sample[=<settings>]    fill a newly created database with sample data; settings:\n"
        "                           %1\n"
        "  --help, -h               print this text and end\n"
        "  --version, -v            print the program's version and end\n")
        .arg(server::sampleSettingsNames().join(QStringLiteral(", ")));
}

ProgramOptions ProgramOptions::parse(const QStringList &arguments)
{
    ProgramOptions o = parseArguments(arguments);
    if (o.action != Action::Run)
        return o;
    // A setting that is present but empty counts as none and falls through to the default.
    if (o.connectionString.isEmpty())
        o.connectionString = QSettings().value(QStringLiteral("Database/ConnectionString")).toString();
    if (o.connectionString.isEmpty())
        o.connectionString = defaultConnectionString();
    return o;
}

QString ProgramOptions::defaultConnectionString()
{
    return QStringLiteral("sqlite:") + QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/database");
}

namespace {
QString makePassword()
{
    // Characters easily mistaken for one another (l, I, 1, o, O, 0) are absent, which matters for
    // a password read off a terminal.
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString p;
    // The array holds 56 characters and a closing zero, hence the - 1; bounded(56) gives 0 to 55,
    // so the zero is never picked.
    for (int i = 0; i < 12; ++i)
        p += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]);
    return p;
}
} // namespace

std::unique_ptr<db::Connection> openDatabase(const ProgramOptions &options)
{
    // Checked before connecting, so that a mistyped name does not leave a new database behind
    // without its sample.
    if (options.sample && !server::sampleSettingsNames().contains(options.sampleSettings))
        throw db::Error(QStringLiteral("Unknown sample settings \"%1\"; choose one of: %2.")
                            .arg(options.sampleSettings, server::sampleSettingsNames().join(QStringLiteral(", "))));
    auto connection = db::Connection::connect(options.connectionString);
    // Has to be asked before createSchema() makes the tables, after which a new database would no
    // longer look new.
    const bool isNew = server::isNewDatabase(*connection);
    // An upgrade keeps what it tells in the database, for the administrator to read once he signs
    // in (startup::tellUpgradeNotices): nothing is shown before anyone signs in.
    server::createSchema(*connection);
    // On an existing database the sample request is passed over without a message.
    if (isNew && options.sample) {
        server::SampleOptions sample;
        sample.settings = options.sampleSettings;
        sample.userPassword = qEnvironmentVariable("CLAIMS_SAMPLE_PASSWORD");
        // Remembered because only an invented password is printed below; one taken from the
        // environment is not.
        const bool madeUp = sample.userPassword.isEmpty();
        if (madeUp)
            sample.userPassword = makePassword();
        // A refused password becomes a db::Error, the type main() catches around this call.
        try {
            server::loadSampleData(*connection, sample);
        } catch (const suite::UserStoreError &e) {
            // Nothing of the sample was kept (it is made in one transaction).
            throw db::Error(QStringLiteral("The sample users could not be made (CLAIMS_SAMPLE_PASSWORD): %1").arg(e.message()));
        }
        if (madeUp)
            QTextStream(stdout) << "Sample database created. The sample users' password is: " << sample.userPassword << Qt::endl;
    }
    return connection;
}

} // namespace app
