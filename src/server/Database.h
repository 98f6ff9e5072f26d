#pragma once
#include "platform/db/Connection.h"

#include <functional>

namespace server {

struct SampleOptions {
    // The password of the sample sign-in users; the caller chooses it or makes one up.
    QString userPassword;
};

// Creates or upgrades every database and table of the program; existing rows are kept.
void createSchema(db::Connection &connection);

// True when the database holds no hospital settings row yet (a newly created database).
bool isNewDatabase(db::Connection &connection);

// Fills a newly created database with clearly marked sample data for trying the program.
void loadSampleData(db::Connection &connection, const SampleOptions &options);

// Sample data comes in steps that run in order (hospital settings first, then patients, claims...).
using Seeder = std::function<void(db::Connection &, const SampleOptions &)>;
struct SeedRegistrar {
    SeedRegistrar(int order, const char *name, Seeder seeder);
};

} // namespace server
