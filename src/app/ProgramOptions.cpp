#include "app/ProgramOptions.h"

#include "platform/suite/UserStore.h"
#include "server/Database.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

namespace app {

ProgramOptions ProgramOptions::parse(const QStringList &arguments)
{
    ProgramOptions o;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--database") && i + 1 < arguments.size())
            o.connectionString = arguments[++i];
        else if (a.startsWith(QLatin1String("--database=")))
            o.connectionString = a.mid(11);
        else if (a == QLatin1String("--sample"))
            o.sample = true;
        else if (a.startsWith(QLatin1String("--sample="))) {
            o.sample = true;
            o.sampleSettings = a.mid(9);
        }
    }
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
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString p;
    for (int i = 0; i < 12; ++i)
        p += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]);
    return p;
}
} // namespace

std::unique_ptr<db::Connection> openDatabase(const ProgramOptions &options)
{
    if (options.sample && !server::sampleSettingsNames().contains(options.sampleSettings))
        throw db::Error(QStringLiteral("Unknown sample settings \"%1\"; choose one of: %2.")
                            .arg(options.sampleSettings, server::sampleSettingsNames().join(QStringLiteral(", "))));
    auto connection = db::Connection::connect(options.connectionString);
    const bool isNew = server::isNewDatabase(*connection);
    server::createSchema(*connection);
    if (isNew && options.sample) {
        server::SampleOptions sample;
        sample.settings = options.sampleSettings;
        sample.userPassword = qEnvironmentVariable("CLAIMS_SAMPLE_PASSWORD");
        const bool madeUp = sample.userPassword.isEmpty();
        if (madeUp)
            sample.userPassword = makePassword();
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
