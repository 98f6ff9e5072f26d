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
//   --help, -h                        print the usage and end
//   --version, -v                     print the program's version and end
// Without --database the setting "Database/ConnectionString" applies, then the embedded
// database under the user's data folder. Any other argument is an error: the program ends
// without opening (or creating) a database.
struct ProgramOptions {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString error; // with Action::Error: what was wrong
    QString connectionString;
    bool sample = false;
    QString sampleSettings = QStringLiteral("current");

    // Reads the arguments (the program's name first) without touching settings or files.
    static ProgramOptions parseArguments(const QStringList &arguments);
    // parseArguments, then the connection string from the setting or the default when none was given.
    static ProgramOptions parse(const QStringList &arguments);
    static QString defaultConnectionString();
    static QString usage();
};

// Opens the database, creating or upgrading its tables, and loads the sample data into a new
// one when asked. The sample users' password comes from CLAIMS_SAMPLE_PASSWORD or is made up
// and printed once. Throws db::Error when the database cannot be opened or the sample cannot be
// made (unknown sample settings, a password the user store refuses).
std::unique_ptr<db::Connection> openDatabase(const ProgramOptions &options);

} // namespace app
