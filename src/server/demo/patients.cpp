// Sample patients, admissions (confined and discharged), out-patient visits, direct filers,
// claims in every state and billing charges, so that every list of the main window shows rows
// in each of its colours. All names and numbers are made up.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/patients.h"

#include <QDateTime>

namespace {

struct Person {
    const char *hosp;
    const char *last;
    const char *first;
    const char *middle;
    const char *sex;
    int birthYear;
};

const Person kPeople[] = {
    {"S-000101", "SAMPLE-DELA CRUZ", "JUAN", "PEREZ", "M", 1968},  {"S-000102", "SAMPLE-SANTOS", "MARIA", "LUNA", "F", 1975},
    {"S-000103", "SAMPLE-REYES", "JOSE", "BAUTISTA", "M", 1959},   {"S-000104", "SAMPLE-GARCIA", "ANA", "MENDOZA", "F", 1990},
    {"S-000105", "SAMPLE-RAMOS", "PEDRO", "CASTRO", "M", 1982},    {"S-000106", "SAMPLE-MENDOZA", "LIZA", "TORRES", "F", 2001},
    {"S-000107", "SAMPLE-FLORES", "RAMON", "AQUINO", "M", 1947},   {"S-000108", "SAMPLE-VILLANUEVA", "ROSA", "DIAZ", "F", 1963},
    {"S-000109", "SAMPLE-AQUINO", "MARK", "SORIANO", "M", 1995},   {"S-000110", "SAMPLE-CASTILLO", "GRACE", "NAVARRO", "F", 1988},
    {"S-000111", "SAMPLE-TORRES", "ELMER", "SALAZAR", "M", 1972},  {"S-000112", "SAMPLE-NAVARRO", "JOY", "RIVERA", "F", 1999},
    {"S-000113", "SAMPLE-RIVERA", "ANTON", "CRUZ", "M", 1956},     {"S-000114", "SAMPLE-SALAZAR", "DINA", "GOMEZ", "F", 1979},
    {"S-000115", "SAMPLE-GOMEZ", "NOEL", "PASCUAL", "M", 1985},    {"S-000116", "SAMPLE-PASCUAL", "IRENE", "LOPEZ", "F", 1993},
};

QDateTime dayAt(const QDate &d, int hour) { return QDateTime(d, QTime(hour, 0)); }

void seedPatients(db::Connection &c, const server::SampleOptions &)
{
    const QDate today = c.serverToday();
    for (const Person &p : kPeople)
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) VALUES (?, ?, ?, ?, ?, ?)"),
                  {p.hosp, p.last, p.first, p.middle, p.sex, QDate(p.birthYear, 3, 15)});
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbRoom (RoomID, RoomClass) VALUES ('W101', 'WARD'), ('P201', 'PRIVATE')"));
    c.execute(QStringLiteral("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, Member) VALUES ('MEM', 1), ('DEP', 1), ('NON', 0)"));
    const char *types[] = {"SSS", "GSIS", "OWWA", "INDIGENT", "INDIVIDUALLY PAYING", "NON-PAYING"};
    for (int i = 0; i < 6; ++i)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbmedtype (code, Name) VALUES (?, ?)"), {i + 1, QString::fromLatin1(types[i])});

    auto admit = [&](const QString &id, const char *hosp, int admittedDaysAgo, int stayDays, const char *account, const char *type) {
        const QVariant dcr = stayDays < 0 ? QVariant() : QVariant(dayAt(today.addDays(-admittedDaysAgo + stayDays), 11));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, MedicareType, RoomID) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 'W101')"),
                  {id, hosp, dayAt(today.addDays(-admittedDaysAgo), 9), dcr, account, type});
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis) VALUES (?, ?)"),
                  {id, QStringLiteral("SAMPLE DIAGNOSIS")});
    };
    auto visit = [&](const QString &id, const char *hosp, int daysAgo, bool closed, const char *type) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, MedicareType) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  {id, hosp, dayAt(today.addDays(-daysAgo), 8), closed ? QVariant(dayAt(today.addDays(-daysAgo), 15)) : QVariant(),
                   QStringLiteral("OPA-") + id, type});
    };
    auto form1 = [&](const QString &id, const QString &member) {
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES (?, ?)"), {id, member});
    };

    // Confined in-patients: the first three have their claim form 1 (light blue).
    admit("2400101", "S-000101", 3, -1, "ACC-0101", "MEM");
    admit("2400102", "S-000102", 2, -1, "ACC-0102", "MEM");
    admit("2400103", "S-000103", 1, -1, "ACC-0103", "DEP");
    admit("2400104", "S-000104", 1, -1, "ACC-0104", "NON");
    admit("2400105", "S-000105", 0, -1, "ACC-0105", "MEM");
    form1("2400101", "SAMPLE-19-000000101");
    form1("2400102", "SAMPLE-19-000000102");
    form1("2400103", "SAMPLE-19-000000103");

    // Out-patient visits: today's (current) and earlier ones (past); two with claim form 1.
    visit("1100201B", "S-000106", 0, false, "MEM");
    visit("1100202B", "S-000107", 0, true, "MEM");
    visit("1100203B", "S-000108", 0, false, "NON");
    visit("1100204B", "S-000109", 20, true, "MEM");
    visit("1100205B", "S-000110", 40, true, "DEP");
    form1("1100201B", "SAMPLE-19-000000106");
    form1("1100204B", "SAMPLE-19-000000109");
    c.execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET IsHemodialysis = 1, HemoNum = 'HD-0001' WHERE IDNum = '1100204B'"));

    // Discharged patients, several with more than one confinement.
    admit("2300301", "S-000111", 200, 4, "ACC-0301", "MEM");
    admit("2400302", "S-000111", 30, 5, "ACC-0302", "MEM");
    admit("2300303", "S-000112", 120, 3, "ACC-0303", "DEP");
    admit("2400304", "S-000112", 25, 2, "ACC-0304", "DEP");
    admit("2400305", "S-000113", 50, 4, "ACC-0305", "MEM"); // nearly elapsed, not transmitted
    admit("2400306", "S-000114", 15, 6, "ACC-0306", "MEM");
    admit("2400307", "S-000115", 10, 3, "ACC-0307", "MEM");
    admit("2400308", "S-000116", 8, 1, "ACC-0308", "DEP");
    admit("2400309", "S-000101", 60, 5, "ACC-0309", "MEM");
    admit("2400310", "S-000102", 45, 2, "ACC-0310", "MEM");
    for (const char *id : {"2400302", "2400304", "2400305", "2400306", "2400307", "2400308", "2400309", "2400310"})
        form1(QString::fromLatin1(id), QStringLiteral("SAMPLE-19-") + QString::fromLatin1(id));
}
const server::SeedRegistrar kPatients(200, "sample patients, admissions and visits", &seedPatients);

void seedClaims(db::Connection &c, const server::SampleOptions &)
{
    const QDate today = c.serverToday();
    struct Claim {
        const char *id;
        const char *hosp;
        int memberType;
        bool computedToday;
        bool form2Printed; // pale blue on the computed list
        int transmittedDaysAgo; // -1 not transmitted (pink when transmitted)
        bool filed;             // light yellow when filed and not transmitted
        bool creditMemo;
        bool rth;
        const char *transmittal;
    };
    const Claim claims[] = {
        {"2400302", "S-000111", 1, true, true, -1, false, true, false, ""},
        {"2400304", "S-000112", 2, true, false, 5, true, false, false, "SAMPLE-T-0001"},
        {"2400305", "S-000113", 1, false, false, -1, false, false, false, ""},
        {"2400306", "S-000114", 3, true, true, 3, false, false, true, "SAMPLE-T-0002"},
        {"2400307", "S-000115", 1, true, false, -1, true, false, false, ""},
        {"2400308", "S-000116", 5, false, false, -1, true, true, false, ""},
        {"2400309", "S-000101", 1, false, true, -1, false, false, false, ""},
        {"2400310", "S-000102", 4, true, false, -1, false, false, false, ""},
        {"1100204B", "S-000109", 1, true, false, 2, false, false, false, "SAMPLE-T-0003"},
        {"1100205B", "S-000110", 2, true, false, -1, true, false, false, ""},
    };
    for (const Claim &k : claims) {
        const QString id = QString::fromLatin1(k.id);
        const QString table = id.endsWith(QLatin1Char('B')) ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
        const db::Recordset adm = c.open(QStringLiteral("SELECT AdmDate, DcrDate FROM %1 WHERE IDNum = ?").arg(table), {id});
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, AdmDate, dcrdate, isFiled, TransDate, MemberType, TransmittalNum, "
                                 "isForm2Printed, isCreditMemo, isTagRTH, PatientDays, TrackingNumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {id, k.hosp, adm.value(QStringLiteral("AdmDate")), adm.value(QStringLiteral("DcrDate")), k.filed,
                   k.transmittedDaysAgo < 0 ? QVariant() : QVariant(QDateTime(today.addDays(-k.transmittedDaysAgo), QTime(10, 0))), k.memberType,
                   QString::fromLatin1(k.transmittal), k.form2Printed, k.creditMemo, k.rth, 3, QStringLiteral("SAMPLE-TRK-") + id});
        if (id == QLatin1String("2400305"))
            continue; // discharged but not computed yet
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, isPTB, PackageID, PackageIDSecondary, FirstMultiplier, SecondMultiplier, "
                                 "firstICDRVS, UserID, ComputedDate) VALUES (?, 'N', '2', '1', 1, 1, 'J18.9', 'SAMPLE-USER', ?)"),
                  {id, QDateTime(k.computedToday ? today : today.addDays(-7), QTime(14, 30))});
    }
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (PackageID, Package, isAllowSecondCR, Hours) VALUES "
                             "('1', 'NO CASE RATE', 0, 0), ('2', 'SAMPLE PNEUMONIA PACKAGE', 1, 24)"));
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES ('2400302', 'SAMPLE-19-2400302', 'P')"));

    // Direct filers (claims filed by the members themselves).
    const char *direct[][3] = {{"2400501D", "SAMPLE-BAUTISTA, CARLO M", "1"}, {"2400502D", "SAMPLE-DOMINGO, LUZ R", "2"}};
    for (const auto &d : direct) {
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, PatientName, AdmDate, dcrdate, MemberType, isFiled) VALUES (?, ?, ?, ?, ?, 0)"),
                  {d[0], d[1], QDateTime(today.addDays(-40), QTime(9, 0)), QDateTime(today.addDays(-36), QTime(12, 0)), QString::fromLatin1(d[2]).toInt()});
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES (?, ?)"), {d[0], QStringLiteral("SAMPLE-DF-") + QString::fromLatin1(d[0])});
    }
}
const server::SeedRegistrar kClaims(210, "sample claims in every state", &seedClaims);

void seedBilling(db::Connection &c, const server::SampleOptions &)
{
    const QDate today = c.serverToday();
    c.execute(QStringLiteral("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, LocationID, PHICCategory) VALUES "
                             "('RB', 'L-ROOM', '1'), ('PH', 'L-PHAR', '2'), ('LB', 'L-LAB', '3'), ('XR', 'L-XRAY', '3'), ('OR', 'L-OR', '4'), ('KS', 'L-DIAL', '3')"));
    c.execute(QStringLiteral("INSERT INTO Build_File..tbCoLabExam (LabExamID, MedicareType) VALUES ('1938', '2'), ('LAB-CBC', '1')"));
    struct Charge {
        const char *id;
        const char *item;
        const char *revenue;
        const char *amount;
        int quantity;
    };
    const Charge charges[] = {
        {"2400302", "ROOM-W", "RB", "4500", 5}, {"2400302", "MED-001", "PH", "3250.75", 12}, {"2400302", "LAB-CBC", "LB", "850", 2},
        {"2400302", "1938", "LB", "1800", 2},   {"2400304", "ROOM-W", "RB", "1800", 2},      {"2400304", "XR-CHEST", "XR", "650", 1},
        {"2400306", "ROOM-P", "RB", "12000", 6}, {"2400306", "OR-FEE", "OR", "15000", 1},    {"2400307", "MED-002", "PH", "980.50", 7},
        {"2400101", "ROOM-W", "RB", "2700", 3},  {"2400102", "MED-003", "PH", "1200", 4},
    };
    for (const Charge &k : charges)
        c.execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, ?)"),
                  {k.id, k.item, k.revenue, shared::Money::readOrZero(QString::fromLatin1(k.amount)).toVariant(), k.quantity});
    c.execute(QStringLiteral("INSERT INTO Billing..tbBillOPDailyOut (IDNum, ItemID, RevenueID, Amount, Quantity, RefNum) VALUES "
                             "('1100204B', 'DIAL-01', 'KS', 2600, 1, 'CH-0001'), ('1100205B', 'LAB-CBC', 'LB', 450, 1, 'CH-0002')"));
    // Insurer payments and the hospital's official receipts.
    c.execute(QStringLiteral("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES "
                             "('OR-SAMPLE-1001', 'PH', 'PHIC', 15000, 15000), ('OR-SAMPLE-1002', 'PH', 'PHIC', 8200.5, 8200.5)"));
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, PaymentDate, UserID) VALUES "
                             "('2400304', 'OR-SAMPLE-1001', '1', 9800, 200, ?, 'SAMPLE-USER'), "
                             "('1100204B', 'OR-SAMPLE-1002', '1', 2550, 50, ?, 'SAMPLE-USER')"),
              {QDateTime(today.addDays(-1), QTime(10, 0)), QDateTime(today.addDays(-1), QTime(11, 0))});
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, MedicarePF, actualPF, Payment, ornumber) VALUES "
                             "('2400304', 'SAMPLE-DR-01', 'P', 2500, 3000, 2500, 'OR-SAMPLE-1001'), ('2400302', 'SAMPLE-DR-02', 'S', 6000, 8000, 0, NULL)"));
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID) VALUES ('2400302', 'J18.9'), ('2400304', 'A09'), ('2400306', 'K35.8')"));
}
const server::SeedRegistrar kBilling(220, "sample billing charges and payments", &seedBilling);

} // namespace

namespace server::demo {

void seedSamplePatientLists(db::Connection &c)
{
    const SampleOptions none;
    seedPatients(c, none);
    seedClaims(c, none);
    seedBilling(c, none);
}

} // namespace server::demo
