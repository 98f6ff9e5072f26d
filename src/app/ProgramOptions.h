#pragma once
#include "platform/db/Connection.h"

#include <QStringList>
#include <memory>

namespace app {

// The command line and settings that choose the database.
//   --database <connection string>   sqlite:<folder> or postgresql://user@host:port/dbname
//   --sample[=<settings>]             fill a newly created database with sample data, made with
//                                     the named sample settings (server::sampleSettingsNames();
//                                     "current" when none is named)
// Without --database the setting "Database/ConnectionString" applies, then the embedded
// database under the user's data folder.
struct ProgramOptions {
    QString connectionString;
    bool sample = false;
    QString sampleSettings = QStringLiteral("current");

    static ProgramOptions parse(const QStringList &arguments);
    static QString defaultConnectionString();
};

// Opens the database, creating or upgrading its tables, and loads the sample data into a new
// one when asked. The sample users' password comes from CLAIMS_SAMPLE_PASSWORD or is made up
// and printed once. Throws db::Error when the database cannot be opened or the sample cannot be
// made (unknown sample settings, a password the user store refuses).
std::unique_ptr<db::Connection> openDatabase(const ProgramOptions &options);

} // namespace app
