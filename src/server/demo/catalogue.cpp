// Sample data of the report catalogue: the hospital's operating-room sections, and in-patients
// without PhilHealth claims in the sample month (admitted, discharged and still confined) for the
// monthly summary of activities.
// Every name and number is made up.
#include "platform/db/Connection.h"
#include "server/Database.h"

namespace server::demo {

namespace {

bool missing(db::Connection &c, const QString &sql, const QString &key) { return c.scalar(sql, {key}).toInt() == 0; }

void seedCatalogue(db::Connection &c, const SampleOptions &)
{
    // The sections of the operating room (and one of the laboratory, which the report leaves out).
    const char *sections[][3] = {{"01", "MAJOR OPERATING ROOM", "OR"}, {"02", "MINOR OPERATING ROOM", "OR"}, {"03", "DELIVERY ROOM", "OR"}, {"L1", "CLINICAL LABORATORY", "LB"}};
    for (const auto &s : sections)
        if (missing(c, QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoSection WHERE SectionID = ?"), QString::fromLatin1(s[0])))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbCoSection (SectionID, SectionName, RevenueID) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(s[0]), QString::fromLatin1(s[1]), QString::fromLatin1(s[2])});

    // In-patients of the sample month without a PhilHealth claim: five discharged in the month,
    // two admitted in it and still confined, one carried over from the month before.
    const QDate today = c.serverToday();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    const struct {
        const char *id, *hospNum, *last, *first;
        int admittedDay, stay; // day of the sample month (0: the last day of the month before); stay < 0: still confined
    } stays[] = {{"8001", "HR-8001", "AQUINO", "ROSA", 2, 3},   {"8002", "HR-8002", "BELTRAN", "MARIO", 5, 2}, {"8003", "HR-8003", "CRUZ", "LINDA", 9, 4},
                 {"8004", "HR-8004", "DIZON", "PEDRO", 14, 1}, {"8005", "HR-8005", "ENRIQUEZ", "NORA", 20, 3}, {"8006", "HR-8006", "FERRER", "OSCAR", 24, -1},
                 {"8007", "HR-8007", "GOMEZ", "TERESA", 26, -1}, {"8008", "HR-8008", "HALILI", "VICTOR", 0, -1}};
    for (const auto &s : stays) {
        if (!missing(c, QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient WHERE IDNum = ?"), QString::fromLatin1(s.id)))
            continue;
        const QDateTime admitted(first.addDays(s.admittedDay - 1), QTime(10, 0));
        const QVariant discharged = s.stay < 0 ? QVariant() : QVariant(QDateTime(admitted.date().addDays(s.stay), QTime(14, 0)));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES (?, ?, ?, 'SAMPLE', 'F')"),
                  {QString::fromLatin1(s.hospNum), QString::fromLatin1(s.last), QString::fromLatin1(s.first)});
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID) VALUES (?, ?, ?, ?, 'W-210')"),
                  {QString::fromLatin1(s.id), QString::fromLatin1(s.hospNum), admitted, discharged});
    }
}

} // namespace

const SeedRegistrar kCatalogue(460, "sample operating-room sections and the month's patients without claims", &seedCatalogue);

} // namespace server::demo
