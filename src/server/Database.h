#pragma once
#include "platform/db/Connection.h"

#include <functional>

namespace server {

struct SampleOptions {
    // The password of the sample sign-in users; the caller chooses it or makes one up.
    QString userPassword;
    // The sample hospital's settings, one of sampleSettingsNames().
    QString settings = QStringLiteral("current");
};

// The settings a sample database can be made with:
//   current    the current claim forms, every screen usable, no extra checks (the default);
//   eclaims    the electronic-claims phase: claim form 1 checks the member online, claim form 2
//              prints after its tracking number is checked, the benefit eligibility form is
//              asked for, and saves need a supervisor's access code;
//   case-rate  the case-rate era: the all-case-rate forms start a year from now, so the sample
//              claims open in the case-rate-era screens;
//   legacy     the forms before the case-rate era: both implementation dates a year from now.
QStringList sampleSettingsNames();

// Creates or upgrades every database and table of the program and installs the program's own
// rows (installProgramRows); existing rows are kept.
void createSchema(db::Connection &connection);

// The rows the program relies on that are neither the hospital's nor another module's: the
// membership types with their transmittal addressees, the transmittal counter, package 1 ("no
// case rate"), the case types, the reports' descriptions, the underpayment letter's formats and
// the hospital settings (installHospitalSettings). Adds what is missing, in one transaction; rows
// already there are kept as they are.
void installProgramRows(db::Connection &connection);

// The hospital settings row of the current claim forms (Medicare..tbMedHospital, without the
// hospital's own figures), with the build-file setting and the keyed switches it goes with;
// written only into a database that has no settings row, never over stored settings.
void installHospitalSettings(db::Connection &connection);

// True when the database holds no hospital settings row yet: a database not made yet (every
// database the program makes gets the row at once; ask before createSchema).
bool isNewDatabase(db::Connection &connection);

// Fills a newly created database with clearly marked sample data for trying the program.
void loadSampleData(db::Connection &connection, const SampleOptions &options);

// Sample data comes in steps that run in order (hospital settings first, then patients, claims...).
using Seeder = std::function<void(db::Connection &, const SampleOptions &)>;
struct SeedRegistrar {
    SeedRegistrar(int order, const char *name, Seeder seeder);
};

} // namespace server
