// Sample hospital settings and sign-in users (clearly sample data).
#include "platform/db/Connection.h"
#include "platform/suite/UserStore.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include <QHash>

namespace {

// The hospital settings row: the program's own (every database has it), with the sample
// hospital's figures. Every profile is a hospital of today filing claims of the current forms
// (all case rates), with the checks a new clerk can pass at once; the other profiles change only
// what their name says (see server::sampleSettingsNames).
void seedHospital(db::Connection &c, const server::SampleOptions &options)
{
    const QString profile = options.settings.isEmpty() ? QStringLiteral("current") : options.settings;
    if (!server::sampleSettingsNames().contains(profile))
        throw db::Error(QStringLiteral("Unknown sample settings \"%1\"; choose one of: %2.")
                            .arg(profile, server::sampleSettingsNames().join(QStringLiteral(", "))));
    const bool eclaims = profile == QLatin1String("eclaims");
    c.execute(QStringLiteral("UPDATE Medicare..tbMedHospital SET PCF = ?, region = ?, AccountNum = ?, Administrator = ?, AdminTitle = ?, MSSD = ?, "
                             "AuthorizedBeds = ?"),
              {server::demo::amountValue(server::demo::php(40)), QStringLiteral("REGION IV-A"), QStringLiteral("SAMPLE-ACCT-001"),
               QStringLiteral("DR. JUANA SAMPLE DELA CRUZ"), QStringLiteral("Medical Director (sample)"), QStringLiteral("MARIA SAMPLE SANTOS"),
               // The beds the hospital's profile gives as accredited (report_rows.cpp).
               100});
    // The older eras: the newer forms take effect a year after the day the sample is made, so every
    // sample claim falls before them.
    const QDate nextYear = c.serverToday().addYears(1);
    if (profile == QLatin1String("legacy"))
        c.execute(QStringLiteral("UPDATE Medicare..tbMedHospital SET FormsImplementationDate = ?, ACRFormsImplementationDate = ?"), {nextYear, nextYear});
    if (profile == QLatin1String("case-rate"))
        c.execute(QStringLiteral("UPDATE Medicare..tbMedHospital SET ACRFormsImplementationDate = ?"), {nextYear});
    // The electronic-claims phase: the member check of claim form 1, the tracking number before
    // claim form 2 prints, the benefit eligibility form, and the supervisor's access code before
    // saves and prints.
    if (eclaims) {
        c.execute(QStringLiteral("UPDATE Medicare..tbMedHospital SET ActivatePhase1 = 1, ActivatePhase1_2 = 1, EnablePBEF = 1, EnablePFPHICValidCF1 = 1"));
        c.execute(QStringLiteral("UPDATE Build_File..tbcoBuildFileSetting SET isAllowUserVerification = 1"));
    }
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbHospitalInfo (Company, Address1, ClientName) VALUES (?, ?, ?)"),
              {QStringLiteral("SAMPLE GENERAL HOSPITAL"), QStringLiteral("National Highway, Barangay Parian, Calamba City, Laguna 4027"),
               QStringLiteral("SAMPLE")});
    // The hospital's profile as the claim forms print it: the address in its parts.
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedHospitalProfile (HospitalName, Address, AccreditationNumber, Street, Barangay, Municipality, "
                             "Province, ZipCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("SAMPLE GENERAL HOSPITAL"), QStringLiteral("National Highway, Barangay Parian, Calamba City, Laguna 4027"),
               QStringLiteral("H92000999"), QStringLiteral("National Highway"), QStringLiteral("Barangay Parian"), QStringLiteral("Calamba City"),
               QStringLiteral("Laguna"), QStringLiteral("4027")});
}
const server::SeedRegistrar kHospital(100, "sample hospital settings", &seedHospital);

// Every menu ID of the main window's menu catalogue.
const int kMenuIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,
                        23, 24, 25, 26, 27, 28, 29, 30, 31, 32,  33,  34,  35,  36,  37,  110, 116, 123, 124, 125, 126, 127,
                        128, 144, 145, 146, 147, 167, 177, 187, 196, 208, 209, 210, 211, 221, 222};

void seedMenus(db::Connection &c, const server::SampleOptions &)
{
    // The hospital offers every item except the two the main window keeps hidden.
    for (int id : kMenuIds) {
        const bool shown = id != 24 && id != 210;
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMenu (MenuID, Status) VALUES (?, ?)"), {QString::number(id), shown});
    }
}
const server::SeedRegistrar kMenus(110, "sample menu settings", &seedMenus);

void grant(db::Connection &c, const QString &user, const QList<int> &granted)
{
    for (int id : kMenuIds)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES (?, ?, ?)"),
                  {user, QString::number(id), granted.isEmpty() || granted.contains(id)});
}

// The sample users' hashes, made once per run: the key derivation is slow on purpose, and tests
// build many sample databases.
void addUser(suite::UserStore &store, const suite::NewUser &user, const QString &password)
{
    static QHash<QString, std::pair<QString, suite::PasswordHash>> made;
    auto it = made.find(user.EmployeeID);
    if (it == made.end() || it->first != password)
        it = made.insert(user.EmployeeID, {password, suite::PasswordHash::make(password)});
    store.createUser(user, it->second);
}

void seedUsers(db::Connection &c, const server::SampleOptions &options)
{
    // Without a chosen password there are no sample users (never a password built into the program).
    if (options.userPassword.isEmpty())
        return;
    suite::UserStore store(c);
    suite::NewUser sup;
    sup.EmployeeID = QStringLiteral("SUP01");
    sup.LastName = QStringLiteral("Supervisor");
    sup.FirstName = QStringLiteral("Sample");
    sup.Initial = QStringLiteral("SS");
    sup.DepartmentID = QStringLiteral("8");
    sup.RightCode1 = QStringLiteral("A");
    sup.RightCode2 = QStringLiteral("S");
    sup.Rights = QStringLiteral("AS");
    sup.UserSettings = true;
    addUser(store, sup, options.userPassword);
    grant(c, sup.EmployeeID, {});

    suite::NewUser clerk;
    clerk.EmployeeID = QStringLiteral("CLERK01");
    clerk.LastName = QStringLiteral("Clerk");
    clerk.FirstName = QStringLiteral("Sample");
    clerk.MiddleName = QStringLiteral("One");
    clerk.Initial = QStringLiteral("SC1");
    clerk.DepartmentID = QStringLiteral("8");
    addUser(store, clerk, options.userPassword);
    grant(c, clerk.EmployeeID, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29,
                                30, 31, 32, 33, 34, 35, 36, 37, 110, 116, 144, 145, 146, 147, 177, 187, 196, 208, 209, 221, 222});

    suite::NewUser encoder;
    encoder.EmployeeID = QStringLiteral("CLERK02");
    encoder.LastName = QStringLiteral("Encoder");
    encoder.FirstName = QStringLiteral("Sample");
    encoder.Initial = QStringLiteral("SE");
    encoder.DepartmentID = QStringLiteral("8");
    addUser(store, encoder, options.userPassword);
    grant(c, encoder.EmployeeID, {1, 3, 6, 20, 21, 22, 23, 28, 29, 30, 116});
}
const server::SeedRegistrar kUsers(120, "sample sign-in users", &seedUsers);

} // namespace
