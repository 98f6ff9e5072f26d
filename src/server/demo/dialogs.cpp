// Sample data of the supervisor dialogs and the shared pickers. Every row is sample data: the
// names are made up and the codes are examples. Rows already present are left alone.
#include "server/demo/dialogs.h"

#include "platform/db/Connection.h"
#include "platform/suite/UserStore.h"
#include "server/Database.h"

#include <QDate>

namespace server::demo {

namespace {

// A sample amount written as text, bound as the program binds every amount.
QVariant amount(const char *text) { return shared::Money::readOrZero(QString::fromLatin1(text)).toVariant(); }

// Asks for a constant per matching row, so an empty result means the key is free. Identifiers
// can't be bound as parameters, which is why table and column are put into the SQL text, while the
// key goes through the placeholder.
bool exists(db::Connection &c, const QString &table, const QString &keyColumn, const QVariant &key)
{
    // Table and column names come from this file only.
    return !c.open(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, keyColumn), {key}).isEmpty();
}

// Writes one row without looking for an existing one, so callers test first. The placeholders are
// counted from the columns, not the values: three columns give "VALUES (?, ?, ?)". Both lists must
// therefore have the same length and the same order.
void insert(db::Connection &c, const QString &table, const QStringList &columns, const QVariantList &values)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
}

// Treats the first column as the key, so each caller has to list the key column and its value
// first, and neither list may be empty. A row found under that key stays as it is, even when its
// other columns differ from the sample.
void insertIfMissing(db::Connection &c, const QString &table, const QStringList &columns, const QVariantList &values)
{
    if (!exists(c, table, columns.first(), values.first()))
        insert(c, table, columns, values);
}

QDateTime at(const QDate &d, int hour) { return QDateTime(d, QTime(hour, 0)); }

} // namespace

// Adds the account through the user store and returns early when SUP46 is found, so a later run
// with another password leaves the existing account's password alone. An empty password is not
// tested here; the registration at the end of the file does that.
void seedPasswordSupervisor(db::Connection &c, const QString &password)
{
    suite::UserStore store(c);
    if (store.find(QStringLiteral("SUP46")))
        return;
    suite::NewUser sup;
    sup.EmployeeID = QStringLiteral("SUP46");
    sup.LastName = QStringLiteral("Supervisor Forty-Six");
    sup.FirstName = QStringLiteral("Sample");
    sup.Initial = QStringLiteral("SF");
    sup.DepartmentID = QStringLiteral("46");
    // The two codes appear again, joined, in Rights below, so a change to one of them has to be
    // made in both places.
    sup.RightCode1 = QStringLiteral("A");
    sup.RightCode2 = QStringLiteral("S");
    sup.Rights = QStringLiteral("AS");
    store.createUser(sup, password);
}

// Fills the tables in the order patients, admissions with their claim rows, one out-patient visit,
// members. Dates are counted back from `today`, so the length of each stay is fixed while its
// place in the calendar moves with the day of seeding.
void seedPickerPatients(db::Connection &c, const QDate &today)
{
    struct Patient {
        const char *hospNum, *last, *first, *middle;
    };
    // The admissions and the out-patient visit below refer to these hospital numbers, so a number
    // changed here has to be changed there too.
    const Patient patients[] = {
        {"900001", "SAMPLE-DELA CRUZ", "JUAN", "REYES"},
        {"900002", "SAMPLE-SANTOS", "MARIA", "LOPEZ"},
        {"900003", "SAMPLE-SANTIAGO", "PEDRO", "GARCIA"},
        {"900004", "SAMPLE-BAUTISTA", "ANA", "CRUZ"},
    };
    for (const Patient &p : patients)
        insertIfMissing(c, QStringLiteral("Patient_Data..tbMaster"),
                        {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")},
                        {p.hospNum, p.last, p.first, p.middle});

    // Amounts are kept as text and go through amount() when bound. An empty diagnosis marks an
    // admission that gets no claim rows, so its member and amounts are not stored.
    struct Admission {
        const char *idNum, *hospNum;
        QDate admitted, discharged;
        const char *account, *diagnosis, *member;
        const char *roomBoard, *drugs, *others, *orFee, *outside; // amounts
        bool paid;
    };
    // The rows cover different cases: 900001 has two stays under one member number, 9000012 and
    // 9000031 are paid, 9000031 alone has an operating room amount, and 9000011 alone has an
    // outside purchase. 9000041 was admitted yesterday and carries a discharge day in 1900, before
    // its admission, instead of a null.
    const Admission admissions[] = {
        {"9000011", "900001", today.addDays(-5), today, "ACC-1001", "PNEUMONIA", "SAMPLE-0100-0001", "3200", "5400.50", "1200", "0", "350", false},
        // the same patient's month-long stay before the last thirty days, paid: past, and before his
        // latest stay, whatever the day
        {"9000012", "900001", today.addDays(-70), today.addDays(-40), "ACC-1002", "TYPHOID FEVER", "SAMPLE-0100-0001", "9000", "8000", "2500", "0", "0", true},
        {"9000021", "900002", today.addDays(-3), today, "ACC-2001", "DENGUE FEVER", "SAMPLE-0200-0002", "2400", "3100", "800", "0", "0", false},
        {"9000031", "900003", today.addDays(-12), today.addDays(-2), "ACC-3001", "APPENDICITIS", "SAMPLE-0300-0003", "4000", "6000", "1500", "12000", "0", true},
        {"9000041", "900004", today.addDays(-1), QDate(1900, 1, 1), "ACC-4001", "", "", "0", "0", "0", "0", "0", false},
    };
    for (const Admission &a : admissions) {
        // The tbPatient row stands for the whole admission. When it is there, the history, form 1,
        // amounts, claim and payment are skipped with it, so a detail row deleted on its own does
        // not come back.
        if (exists(c, QStringLiteral("Patient_Data..tbPatient"), QStringLiteral("IDNum"), a.idNum))
            continue;
        // A stay runs from 08:00 on its first day to 14:00 on its last. 9000011 is discharged
        // today at 14:00, which can still lie ahead when the seeding runs in the morning.
        insert(c, QStringLiteral("Patient_Data..tbPatient"),
               {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate"), QStringLiteral("AccountNum")},
               {a.idNum, a.hospNum, at(a.admitted, 8), at(a.discharged, 14), a.account});
        // 9000041 stops here with only its tbPatient row; the inserts below are for admissions
        // with a final diagnosis.
        if (QString::fromLatin1(a.diagnosis).isEmpty())
            continue;
        insert(c, QStringLiteral("Patient_Data..tbPatientHistory"), {QStringLiteral("IDNum"), QStringLiteral("FinalDiagnosis")},
               {a.idNum, a.diagnosis});
        // Links the admission to a member by number. The member rows are written only after this
        // loop, so each number used here needs its entry in the members list below.
        insert(c, QStringLiteral("Medicare..tbMedForm1"), {QStringLiteral("IDNum"), QStringLiteral("MemberNumber")}, {a.idNum, a.member});
        insert(c, QStringLiteral("Medicare..tbMedActual"),
               {QStringLiteral("IDNum"), QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"), QStringLiteral("MedOthers"),
                QStringLiteral("MedOR"), QStringLiteral("DrugsOutside")},
               {a.idNum, amount(a.roomBoard), amount(a.drugs), amount(a.others), amount(a.orFee), amount(a.outside)});
        // What was bought outside is claim form 2's row e (the patient's), which the
        // computation's column follows.
        if (QString::fromLatin1(a.outside) != QLatin1String("0"))
            insert(c, QStringLiteral("Medicare..tbMedClaim"), {QStringLiteral("IDNum"), QStringLiteral("ActualOutside"), QStringLiteral("PatientOutside")},
                   {a.idNum, amount(a.outside), amount(a.outside)});
        // A payment as the payment windows store one: its categories make it (no tax withheld).
        if (a.paid)
            insert(c, QStringLiteral("Medicare..tbMedPayment"), {QStringLiteral("IDNum"), QStringLiteral("Amount"), QStringLiteral("RoomBoardAmt")},
                   {a.idNum, shared::Money::fromPesos(5000).toVariant(), shared::Money::fromPesos(5000).toVariant()});
    }
    // The visit lives in another table than the admissions and so has its own test. Its number
    // ends in B, the ending by which saveFeeLines tells an out-patient from an in-patient.
    if (!exists(c, QStringLiteral("Patient_Data..tbOutPatient"), QStringLiteral("IDNum"), "9000022B"))
        insert(c, QStringLiteral("Patient_Data..tbOutPatient"),
               {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate"), QStringLiteral("HemoNum"),
                QStringLiteral("IsHemodialysis")},
               {"9000022B", "900002", at(today.addDays(-1), 9), at(today.addDays(-1), 13), "H-0001", true});

    struct Member {
        const char *number, *last, *first, *middle;
    };
    // Member and patient need not be the same person: SAMPLE-0200-0002 is Jose, while the patient
    // of 9000021, filed under that number, is Maria.
    const Member members[] = {
        {"SAMPLE-0100-0001", "SAMPLE-DELA CRUZ", "JUAN", "REYES"},
        {"SAMPLE-0200-0002", "SAMPLE-SANTOS", "JOSE", "LOPEZ"},
        {"SAMPLE-0300-0003", "SAMPLE-SANTIAGO", "PEDRO", "GARCIA"},
    };
    for (const Member &m : members)
        insertIfMissing(c, QStringLiteral("Medicare..tbMedMember"),
                        {QStringLiteral("MemberNumber"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")},
                        {m.number, m.last, m.first, m.middle});
}

// Tests each row by its own key, so a second run adds just the rows that are missing, and a
// description edited in the database is kept.
void seedRvsAndPackages(db::Connection &c)
{
    struct Section {
        const char *key, *parent, *description;
        int order;
    };
    // The parent keys form a tree. "_0" is the top and has no row of its own, and "_41" is the one
    // section placed under another. The order number runs through the whole tree, not within a
    // parent: Appendix has 5, between its parent's 4 and the next section's 6.
    const Section sections[] = {
        {"_1", "_0", "INTEGUMENTARY SYSTEM", 1},
        {"_2", "_0", "MUSCULOSKELETAL SYSTEM", 2},
        {"_3", "_0", "RESPIRATORY AND CARDIOVASCULAR SYSTEMS", 3},
        {"_4", "_0", "DIGESTIVE SYSTEM", 4},
        {"_41", "_4", "Appendix", 5},
        {"_5", "_0", "URINARY AND GENITAL SYSTEMS, MATERNITY CARE", 6},
        {"_6", "_0", "NERVOUS SYSTEM, EYE AND EAR", 7},
        {"_7", "_0", "RADIOLOGY", 8},
        {"_8", "_0", "PATHOLOGY AND LABORATORY", 9},
        {"_9", "_0", "MEDICINE", 10},
    };
    for (const Section &s : sections)
        insertIfMissing(c, QStringLiteral("Medicare..tbMedRVSSection"),
                        {QStringLiteral("Node_Key"), QStringLiteral("Parent_Key"), QStringLiteral("Description"), QStringLiteral("SortOrder")},
                        {s.key, s.parent, s.description, s.order});
    // The units are QVariant so that a code can go without a new unit: 10060 has 10.0 and an empty
    // new unit, while 10080 has 12.0 and 12.6.
    struct Code {
        const char *code, *parent, *description;
        QVariant unit, newUnit;
    };
    // Each parent must be the key of a section above. The appendectomies hang under "_41", not
    // directly under "_4".
    const Code codes[] = {
        {"10060", "_1", "Incision and drainage of abscess; simple or single", 10.0, QVariant()},
        {"10080", "_1", "Incision and drainage of pilonidal cyst; simple", 12.0, 12.6},
        {"11000", "_1", "Debridement of extensive eczematous or infected skin", 15.0, QVariant()},
        {"20005", "_2", "Incision of soft tissue abscess, deep", 20.0, 22.0},
        {"44950", "_41", "Appendectomy", 80.0, QVariant()},
        {"44960", "_41", "Appendectomy for ruptured appendix with abscess", 100.0, 105.0},
    };
    for (const Code &r : codes)
        insertIfMissing(c, QStringLiteral("Medicare..tbMedRVS"),
                        {QStringLiteral("Node_Key"), QStringLiteral("Parent_Key"), QStringLiteral("Description"), QStringLiteral("Unit"),
                         QStringLiteral("NewUnit")},
                        {r.code, r.parent, r.description, r.unit, r.newUnit});
    struct Package {
        const char *code, *description;
    };
    const Package packages[] = {
        {"NB1", "SAMPLE NEWBORN CARE PACKAGE"},
        {"NB2", "SAMPLE NEWBORN CARE PACKAGE (HEARING TEST)"},
        {"MCP", "SAMPLE MATERNITY CARE PACKAGE"},
        {"TBD", "SAMPLE TB-DOTS PACKAGE"},
    };
    // The code comes first because insertIfMissing looks the row up by it.
    for (const Package &p : packages)
        insertIfMissing(c, QStringLiteral("Patient_Data..tbAdmPackage"), {QStringLiteral("code"), QStringLiteral("Description")},
                        {p.code, p.description});
}

namespace {
// With no user password in the options the account is left out, rather than created with an empty
// password.
const SeedRegistrar kSupervisor(150, "sample supervisor of department 46", [](db::Connection &c, const SampleOptions &o) {
    if (!o.userPassword.isEmpty())
        seedPasswordSupervisor(c, o.userPassword);
});
// The pickers work on the program's sample patients; these few come in only when no other step
// brought any.
const SeedRegistrar kPatients(250, "sample patients for the pickers", [](db::Connection &c, const SampleOptions &) {
    // A single row in tbPatient, from whatever source, keeps the whole function from running. A
    // patient or member added to the lists above therefore does not reach a database that already
    // has admissions.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient")).toInt() == 0)
        seedPickerPatients(c, c.serverToday());
});
// Needs no count beforehand, unlike the patients, since every row is tested by key.
const SeedRegistrar kRvs(350, "sample relative value scale and packages",
                         [](db::Connection &c, const SampleOptions &) { seedRvsAndPackages(c); });
} // namespace

} // namespace server::demo
