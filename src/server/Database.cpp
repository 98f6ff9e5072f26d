#include "server/Database.h"

#include "platform/suite/FiledMoney.h"

#include "platform/db/Schema.h"

#include <map>

namespace server {

namespace {
std::multimap<int, std::pair<QString, Seeder>> &seeders()
{
    static std::multimap<int, std::pair<QString, Seeder>> s;
    return s;
}
} // namespace

SeedRegistrar::SeedRegistrar(int order, const char *name, Seeder seeder)
{
    seeders().emplace(order, std::make_pair(QString::fromLatin1(name), std::move(seeder)));
}

QStringList sampleSettingsNames()
{
    return {QStringLiteral("current"), QStringLiteral("eclaims"), QStringLiteral("case-rate"), QStringLiteral("legacy")};
}

void createSchema(db::Connection &connection)
{
    db::schema::ensure(connection);
    installProgramRows(connection);
}

bool isNewDatabase(db::Connection &connection)
{
    if (!connection.tableExists(QStringLiteral("Medicare"), QStringLiteral("tbMedHospital")))
        return true;
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedHospital")).toInt() == 0;
}

void loadSampleData(db::Connection &connection, const SampleOptions &options)
{
    // The sample's computations are worked out by the windows' own rules, which read the rates
    // through the program's connection: while the sample is written that is this one (the
    // program makes its sample before it has a connection of its own).
    struct Default {
        db::Connection *before = db::defaultConnection();
        ~Default() { db::setDefaultConnection(before); }
    } restore;
    db::setDefaultConnection(&connection);
    // The sample writes its claims' money, filings and payments in its own order, as one save.
    suite::filed_money::agreeForEveryClaim(connection);
    connection.transaction([&] {
        // The sample stands on the rows every database has; it never writes them a second time.
        installProgramRows(connection);
        for (const auto &[order, step] : seeders()) {
            Q_UNUSED(order);
            try {
                step.second(connection, options);
            } catch (const db::Error &e) {
                throw db::Error(QStringLiteral("Sample data step '%1' failed: %2").arg(step.first, e.message()), e.statement());
            }
        }
    });
}

} // namespace server
