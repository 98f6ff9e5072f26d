// The sample hospital's patients: their master records, the PhilHealth members and employers
// behind them, the admissions (confined and discharged), the out-patient visits, the histories
// the medical records keep and the claim forms 1 already taken. All names and numbers are made
// up; member numbers follow the PhilHealth layout of twelve digits written 2-9-1.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"
#include "server/demo/patients.h"

namespace server::demo {

namespace {

// Table and column names are pasted into the SQL text, so they must be literals from this code,
// while the values travel separately as bound parameters. `values` has to follow the order of
// `columns` and match its length, because nothing here checks that the two agree.
void insert(db::Connection &c, const QString &table, const QStringList &columns, const QVariantList &values)
{
    // One placeholder for each column: three columns give "?, ?, ?" after the join below.
    const QStringList marks(columns.size(), QStringLiteral("?"));
    // The three-argument form of arg() fills all the places in one pass, so a percent sign inside
    // one argument would not be taken for another place marker.
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
}

// The tables below hold UTF-8 literals such as "LOS BAÑOS" and "BIÑAN CITY". Reading them as
// Latin-1 would split the Ñ into two wrong characters.
QString text(const char *t) { return QString::fromUtf8(t); }

// Employers of the employed members.
struct Employer {
    // `number` is the key that the `employer` field of kMembers refers to, so a renumbered
    // employer has to be changed in both tables.
    const char *number, *name, *address, *contact;
};
const Employer kEmployers[] = {
    {"EMP-0001", "MABUHAY ELECTRONICS ASSEMBLY CORP.", "LOT 5 BLK 2, LIGHT INDUSTRY PARK, CALAMBA CITY, LAGUNA", "(049) 545-0101"},
    {"EMP-0002", "BAYANIHAN FOODS MANUFACTURING INC.", "KM 54 NATIONAL HIGHWAY, CABUYAO CITY, LAGUNA", "(049) 531-2202"},
    {"EMP-0003", "DIVISION OF CITY SCHOOLS, CALAMBA", "PROVINCIAL ROAD, BARANGAY REAL, CALAMBA CITY, LAGUNA", "(049) 545-3303"},
    {"EMP-0004", "LAGUNA LAKESHORE WATER DISTRICT", "RIZAL STREET, LOS BAÑOS, LAGUNA", "(049) 536-4404"},
    {"EMP-0005", "SILANGAN LOGISTICS AND TRUCKING CO.", "PUROK 3, BARANGAY MAMATID, CABUYAO CITY, LAGUNA", "(049) 531-5505"},
};

// PhilHealth members: the patients who are members themselves, and the members whose
// dependents are patients. Type is the position in the membership-type list (1 SSS, 2 GSIS,
// 3 OWWA, 4 INDIGENT, 5 INDIVIDUALLY PAYING, 6 NON-PAYING).
struct Member {
    // Rows are filled by position and these fields all have the same type, so two swapped strings
    // still compile. `employer` is empty for members without one, and `hospNum` is empty when the
    // member is not a patient, as with ANGELICA REYES, whose number is used by patient S-000103.
    const char *number, *type, *last, *first, *middle, *street, *barangay, *zip, *sex, *employer, *hospNum;
    // Written as year, month, day. It comes last here, while Person has it right after the sex, so
    // rows cannot be copied from one table to the other unchanged.
    QDate birth;
};
// A member who is also a patient appears here and in kPeople or kMorePeople, with name, address
// and birth date repeated. Change both rows together, or the member record and the master record
// will disagree.
const Member kMembers[] = {
    {"19-051234567-3", "1", "DELA CRUZ", "JUAN", "PEREZ", "BLK 4 LOT 12 MABINI ST.", "PARIAN", "4027", "M", "EMP-0001", "S-000101", {1968, 7, 22}},
    {"12-345098761-2", "4", "SANTOS", "MARIA", "LUNA", "PUROK 2", "LECHERIA", "4027", "F", "", "S-000102", {1975, 11, 3}},
    {"03-250874431-9", "1", "REYES", "ANGELICA", "MARIANO", "88 RIZAL AVE.", "POBLACION", "4026", "F", "EMP-0002", "", {1986, 6, 1}},
    {"19-089912345-0", "1", "RAMOS", "PEDRO", "CASTRO", "21 BONIFACIO ST.", "SAN ANTONIO", "4024", "M", "EMP-0005", "S-000105", {1982, 9, 9}},
    {"01-202334455-6", "5", "MENDOZA", "LIZA", "TORRES", "7 LUNA ST.", "BUCAL", "4027", "F", "", "S-000106", {2001, 1, 18}},
    {"02-000475128-1", "6", "FLORES", "RAMON", "AQUINO", "3 DEL PILAR ST.", "BAGONG KALSADA", "4027", "M", "", "S-000107", {1947, 4, 4}},
    {"19-110223344-5", "1", "AQUINO", "MARK", "SORIANO", "PHASE 2 BLK 9 LOT 3, VILLA ROSA", "MAMATID", "4025", "M", "EMP-0005", "S-000109", {1995, 6, 25}},
    {"15-004567812-3", "2", "CASTILLO", "DANIEL", "REYES", "45 JACINTO ST.", "REAL", "4027", "M", "EMP-0003", "", {1984, 2, 2}},
    {"19-076543210-8", "1", "TORRES", "ELMER", "SALAZAR", "12 QUEZON ST.", "HALANG", "4027", "M", "EMP-0002", "S-000111", {1972, 3, 27}},
    {"15-000123789-4", "2", "NAVARRO", "ROBERTO", "CRUZ", "6 MAHOGANY ST.", "BATONG MALAKE", "4030", "M", "EMP-0004", "", {1970, 12, 20}},
    {"01-050607080-9", "1", "RIVERA", "ANTON", "CRUZ", "PUROK 5", "SAN CRISTOBAL", "4000", "M", "EMP-0001", "S-000113", {1956, 1, 15}},
    {"11-200345678-0", "3", "SALAZAR", "DINA", "GOMEZ", "19 BURGOS ST.", "PULO", "4025", "F", "", "S-000114", {1979, 7, 7}},
    {"19-123450987-6", "1", "GOMEZ", "NOEL", "PASCUAL", "2 SAMPAGUITA ST.", "CANLUBANG", "4027", "M", "EMP-0001", "S-000115", {1985, 2, 28}},
    {"07-030112233-2", "5", "PASCUAL", "MIGUEL", "SANTOS", "30 ACACIA ST.", "DILA", "4026", "M", "", "", {1990, 4, 11}},
    // Members of the stays that only the whole sample database holds.
    {"02-000112233-4", "6", "VILLANUEVA", "ERNESTO", "DIAZ", "14 AGUINALDO ST.", "PARIAN", "4027", "M", "", "S-000117", {1958, 10, 30}},
    {"01-150998877-1", "1", "DOMINGO", "ARTURO", "CRUZ", "9 NARRA ST.", "SAN JOSE", "4024", "M", "EMP-0002", "", {1972, 5, 5}},
    {"08-250901234-5", "5", "LIM", "KRISTINE", "ANGELES", "UNIT 3B, PALM RESIDENCES", "BANLIC", "4027", "F", "", "S-000119", {1997, 8, 14}},
};

// Patients. `member` is the PhilHealth number the patient's claims use (the patient's own or a
// relative's), `own` the patient's own number.
struct Person {
    // `hosp` is the key that the admission and visit specs use to name their patient.
    const char *hosp, *last, *first, *middle, *sex;
    QDate birth;
    // `member` and `own` are written alike here, with hyphens, but are stored differently:
    // addPerson keeps the hyphens of `member` and strips those of `own`. Both equal means the
    // patient is the member. A filled `member` with an empty `own` means a dependent, as S-000110.
    // Both empty means no PhilHealth number at all, as S-000104 and S-000108.
    const char *street, *barangay, *zip, *place, *member, *own;
};
// Each non-empty `member` must match a MemberNumber in kMembers character for character, hyphens
// included, since takeForm1 finds the employer by comparing the two.
const Person kPeople[] = {
    {"S-000101", "DELA CRUZ", "JUAN", "PEREZ", "M", {1968, 7, 22}, "BLK 4 LOT 12 MABINI ST.", "PARIAN", "4027", "CALAMBA CITY", "19-051234567-3", "19-051234567-3"},
    {"S-000102", "SANTOS", "MARIA", "LUNA", "F", {1975, 11, 3}, "PUROK 2", "LECHERIA", "4027", "CALAMBA CITY", "12-345098761-2", "12-345098761-2"},
    {"S-000103", "REYES", "JOSE", "BAUTISTA", "M", {1959, 2, 14}, "88 RIZAL AVE.", "POBLACION", "4026", "SANTA ROSA CITY", "03-250874431-9", ""},
    {"S-000104", "GARCIA", "ANA", "MENDOZA", "F", {1990, 5, 30}, "11 MAGSAYSAY ST.", "CANLUBANG", "4027", "CALAMBA CITY", "", ""},
    {"S-000105", "RAMOS", "PEDRO", "CASTRO", "M", {1982, 9, 9}, "21 BONIFACIO ST.", "SAN ANTONIO", "4024", "BIÑAN CITY", "19-089912345-0", "19-089912345-0"},
    {"S-000106", "MENDOZA", "LIZA", "TORRES", "F", {2001, 1, 18}, "7 LUNA ST.", "BUCAL", "4027", "CALAMBA CITY", "01-202334455-6", "01-202334455-6"},
    {"S-000107", "FLORES", "RAMON", "AQUINO", "M", {1947, 4, 4}, "3 DEL PILAR ST.", "BAGONG KALSADA", "4027", "CALAMBA CITY", "02-000475128-1", "02-000475128-1"},
    {"S-000108", "VILLANUEVA", "ROSA", "DIAZ", "F", {1963, 12, 12}, "14 AGUINALDO ST.", "PARIAN", "4027", "CALAMBA CITY", "", ""},
    {"S-000109", "AQUINO", "MARK", "SORIANO", "M", {1995, 6, 25}, "PHASE 2 BLK 9 LOT 3, VILLA ROSA", "MAMATID", "4025", "CABUYAO CITY", "19-110223344-5", "19-110223344-5"},
    {"S-000110", "CASTILLO", "GRACE", "NAVARRO", "F", {1988, 8, 8}, "45 JACINTO ST.", "REAL", "4027", "CALAMBA CITY", "15-004567812-3", ""},
    {"S-000111", "TORRES", "ELMER", "SALAZAR", "M", {1972, 3, 27}, "12 QUEZON ST.", "HALANG", "4027", "CALAMBA CITY", "19-076543210-8", "19-076543210-8"},
    {"S-000112", "NAVARRO", "JOY", "RIVERA", "F", {1999, 10, 5}, "6 MAHOGANY ST.", "BATONG MALAKE", "4030", "LOS BAÑOS", "15-000123789-4", ""},
    {"S-000113", "RIVERA", "ANTON", "CRUZ", "M", {1956, 1, 15}, "PUROK 5", "SAN CRISTOBAL", "4000", "SAN PABLO CITY", "01-050607080-9", "01-050607080-9"},
    {"S-000114", "SALAZAR", "DINA", "GOMEZ", "F", {1979, 7, 7}, "19 BURGOS ST.", "PULO", "4025", "CABUYAO CITY", "11-200345678-0", "11-200345678-0"},
    {"S-000115", "GOMEZ", "NOEL", "PASCUAL", "M", {1985, 2, 28}, "2 SAMPAGUITA ST.", "CANLUBANG", "4027", "CALAMBA CITY", "19-123450987-6", "19-123450987-6"},
    {"S-000116", "PASCUAL", "IRENE", "LOPEZ", "F", {1993, 9, 19}, "30 ACACIA ST.", "DILA", "4026", "SANTA ROSA CITY", "07-030112233-2", ""},
};
// Kept apart from kPeople because only seedMorePeople adds these patients. Their members are
// already in kMembers and so are loaded earlier, by addMembers.
const Person kMorePeople[] = {
    {"S-000117", "VILLANUEVA", "ERNESTO", "DIAZ", "M", {1958, 10, 30}, "14 AGUINALDO ST.", "PARIAN", "4027", "CALAMBA CITY", "02-000112233-4", "02-000112233-4"},
    {"S-000118", "DOMINGO", "LOURDES", "CRUZ", "F", {1946, 3, 8}, "9 NARRA ST.", "SAN JOSE", "4024", "BIÑAN CITY", "01-150998877-1", ""},
    {"S-000119", "LIM", "KRISTINE", "ANGELES", "F", {1997, 8, 14}, "UNIT 3B, PALM RESIDENCES", "BANLIC", "4027", "CALAMBA CITY", "08-250901234-5", "08-250901234-5"},
};

// Turns the hyphenated layout into bare digits: "19-051234567-3" becomes "190512345673". An empty
// number stays empty.
QString digits(const char *pin)
{
    QString t = text(pin);
    t.remove(QLatin1Char('-'));
    return t;
}

// There is no check for an existing row here, unlike in addMembers, so a second run issues the
// same inserts again.
void addPerson(db::Connection &c, const Person &p)
{
    // SSSGSIS takes the claim number with its hyphens, and memberOf and takeForm1 read it back in
    // that form. Own_PHICMemberNumber takes digits only.
    insert(c, QStringLiteral("Patient_Data..tbMaster"),
           {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("Sex"),
            QStringLiteral("BirthDate"), QStringLiteral("HouseStreet"), QStringLiteral("Barangay"), QStringLiteral("ZipCode"), QStringLiteral("Province"),
            QStringLiteral("SSSGSIS"), QStringLiteral("Own_PHICMemberNumber")},
           {text(p.hosp), text(p.last), text(p.first), text(p.middle), text(p.sex), p.birth, text(p.street), text(p.barangay), text(p.zip),
            text(p.place), text(p.member), digits(p.own)});
}

// Loads the whole of kEmployers and kMembers, including the members behind patients that
// seedMorePeople adds later. A number already in the database is skipped, so its row keeps its
// present contents, and editing the tables above does not update it.
void addMembers(db::Connection &c)
{
    // Employers go in before the members whose EmployerNum refers to them.
    for (const Employer &e : kEmployers)
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedEmployer WHERE EmployerNum = ?"), {text(e.number)}).toInt() == 0)
            insert(c, QStringLiteral("Medicare..tbMedEmployer"),
                   {QStringLiteral("EmployerNum"), QStringLiteral("EmployerName"), QStringLiteral("EmployerAddress"), QStringLiteral("ContactNum")},
                   {text(e.number), text(e.name), text(e.address), text(e.contact)});
    // HospNum may name a patient who has no master record yet: S-000117 and S-000119 get theirs
    // only from seedMorePeople.
    for (const Member &m : kMembers)
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {text(m.number)}).toInt() == 0)
            insert(c, QStringLiteral("Medicare..tbMedMember"),
                   {QStringLiteral("MemberNumber"), QStringLiteral("MemberType"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                    QStringLiteral("MiddleName"), QStringLiteral("Street"), QStringLiteral("Barangay"), QStringLiteral("ZipCode"),
                    QStringLiteral("BirthDate"), QStringLiteral("MemberSex"), QStringLiteral("EmployerNum"), QStringLiteral("HospNum")},
                   {text(m.number), text(m.type), text(m.last), text(m.first), text(m.middle), text(m.street), text(m.barangay), text(m.zip),
                    m.birth, text(m.sex), text(m.employer), text(m.hospNum)});
}

// The admitting PhilHealth types of the admission desk ("NN" is non-PhilHealth).
void addAdmittingTypes(db::Connection &c)
{
    // `code` is the value that the specs' admittingType carries into the MedicareType column, so a
    // type used in a stay or visit should have its row here.
    struct Type {
        const char *code, *description;
        int member, sequence;
    };
    // "NN" is the one row with member 0, and its sequence of 9 leaves 5 to 8 free for further
    // types ahead of it.
    const Type types[] = {{"MEM", "PHILHEALTH MEMBER", 1, 1},
                          {"DEP", "PHILHEALTH DEPENDENT", 1, 2},
                          {"SPN", "SPONSORED / INDIGENT MEMBER", 1, 3},
                          {"OFW", "OVERSEAS FILIPINO WORKER", 1, 4},
                          {"NN", "NON-PHIC", 0, 9}};
    for (const Type &t : types)
        insert(c, QStringLiteral("Medicare..tbAdmPHICTable"),
               {QStringLiteral("PHICCode"), QStringLiteral("PHICDescription"), QStringLiteral("Member"), QStringLiteral("status"), QStringLiteral("Sequence")},
               {text(t.code), text(t.description), t.member, QStringLiteral("1"), t.sequence});
}

// Gives the number the patient's claims use, which for a dependent is a relative's, still
// hyphenated. The master record must have been added before this is called.
QString memberOf(db::Connection &c, const QString &hospNum)
{
    return c.scalar(QStringLiteral("SELECT SSSGSIS FROM Patient_Data..tbMaster WHERE HospNum = ?"), {hospNum}).toString();
}

} // namespace

// Writes one row per line, each with a quantity of 1, so an item charged twice needs two lines. An
// empty list writes nothing.
void billItems(db::Connection &c, bool visit, const char *id, std::initializer_list<BillLine> lines)
{
    // The caller states whether `id` is a visit. The ID itself is not examined here, unlike in
    // takeForm1, so the flag and the ID have to agree.
    const QString sql = visit ? QStringLiteral("INSERT INTO Billing..tbBillOPDailyOut (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, 1)")
                              : QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, 1)");
    for (const BillLine &l : lines)
        c.execute(sql, {QString::fromUtf8(id), QString::fromUtf8(l.item), QString::fromUtf8(l.revenue), amountValue(l.amount)});
}

// An admission: admitted `admittedDaysAgo` days before `today` at 09:00, discharged `stayDays`
// later at 11:00 (a negative stay: still confined).
void admitPatient(db::Connection &c, const QDate &today, const AdmissionSpec &a)
{
    // Every date is counted back from `today`, so the sample stays look recent whenever they are
    // loaded.
    const QDateTime admitted = daysAgo(today, a.admittedDaysAgo, 9, 15);
    // The discharge lies admittedDaysAgo - stayDays days back: stay 2400302, admitted 30 days ago
    // for 5 days, was discharged 25 days ago. A stay longer than admittedDaysAgo would put the
    // discharge in the future. Zero counts as discharged on the day of admission, since only a
    // negative stay leaves the value null.
    const QVariant discharged = a.stayDays < 0 ? QVariant() : QVariant(daysAgo(today, a.admittedDaysAgo - a.stayDays, 11, 30));
    const QString hosp = text(a.hospNum);
    // Read from the master record, so the patient must be added before the first stay.
    const QString member = memberOf(c, hosp);
    QString used = member;
    used.remove(QLatin1Char('-'));
    // The account number takes the last four characters of the ID, so 2400302 gets ACC-0302. Those
    // four must differ between stays: 2300302 would get the same account. The discharge moment
    // also serves as BillingDate, so both columns are null while the patient is confined. An "NN"
    // stay stores no member number, even if the master record has one.
    insert(c, QStringLiteral("Patient_Data..tbPatient"),
           {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate"), QStringLiteral("AccountNum"),
            QStringLiteral("MedicareType"), QStringLiteral("RoomID"), QStringLiteral("Condition"), QStringLiteral("AttendingDoctor1"),
            QStringLiteral("Used_PHICMemberNumber"), QStringLiteral("BillingDate")},
           {text(a.id), hosp, admitted, discharged, QStringLiteral("ACC-") + text(a.id).right(4), text(a.admittingType), text(a.room),
            text(a.expired ? "4" : "1"), text(a.doctor), a.admittingType == QLatin1String("NN") ? QString() : used, discharged});
    // Every stay gets its history row at once. For the confined patients the final diagnosis in it
    // is still an empty string.
    insert(c, QStringLiteral("Patient_Data..tbPatientHistory"),
           {QStringLiteral("IDNum"), QStringLiteral("AdmDiagnosis"), QStringLiteral("FinalDiagnosis"), QStringLiteral("Procedures")},
           {text(a.id), text(a.admDiagnosis), text(a.finalDiagnosis), text(a.procedure)});
}

void visitPatient(db::Connection &c, const QDate &today, const VisitSpec &v)
{
    // The visit counterpart of admitPatient: it reads the member number from the master record in
    // the same way, so the patient must exist first.
    const QString hosp = text(v.hospNum);
    QString used = memberOf(c, hosp);
    used.remove(QLatin1Char('-'));
    // A closed visit ends on the day it began, and an open one has a null DcrDate. The account
    // number keeps the first seven characters of the ID and so drops the final B: 1100201B gets
    // OPA-1100201.
    insert(c, QStringLiteral("Patient_Data..tbOutPatient"),
           {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate"), QStringLiteral("AccountNum"),
            QStringLiteral("MedicareType"), QStringLiteral("AttendingDoctor1"), QStringLiteral("Used_PHICMemberNumber")},
           {text(v.id), hosp, daysAgo(today, v.daysAgo, 8, 10), v.closed ? QVariant(daysAgo(today, v.daysAgo, 14, 45)) : QVariant(),
            QStringLiteral("OPA-") + text(v.id).left(7), text(v.admittingType), text(v.doctor),
            v.admittingType == QLatin1String("NN") ? QString() : used});
    // This history also takes the ICD code, in DiagnosisID1, which the in-patient history row does
    // not get. The complaint goes to AdmDiagnosis and the diagnosis text to Findings.
    insert(c, QStringLiteral("Patient_Data..tbOutPatientHistory"),
           {QStringLiteral("IDNum"), QStringLiteral("Findings"), QStringLiteral("DiagnosisID1"), QStringLiteral("AdmDiagnosis"), QStringLiteral("Procedures")},
           {text(v.id), text(v.findings), text(v.icd), text(v.complaint), text(v.procedure)});
}

// Claim form 1 of a stay: the member, the employer, the patient's relationship to the member and
// the attending doctor, taken by the billing clerk.
void takeForm1(db::Connection &c, const QDate &today, const QString &idNum, const QString &relationship, int takenDaysAgo)
{
    // The final B of the ID alone decides which table is searched. A visit ID without it would be
    // looked for among the in-patients, so new sample IDs must keep the convention.
    const QString table = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
    // The stay or visit and its patient's master record must both be in place, because the form
    // copies the doctor from one and the member number from the other.
    const db::Recordset stay = c.open(QStringLiteral("SELECT p.AttendingDoctor1, m.SSSGSIS FROM %1 p JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                                                     "WHERE p.IDNum = ?")
                                          .arg(table),
                                      {idNum});
    const QString member = stay.text("SSSGSIS");
    // Found by the hyphenated number, so addMembers must have run. A member without an employer,
    // such as MARIA SANTOS, leaves this empty.
    const QString employer = c.scalar(QStringLiteral("SELECT EmployerNum FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {member}).toString();
    // MemberNumber keeps its hyphens here, while Used_PHICMemberNumber of the same stay holds
    // digits only. Strip them before comparing the two.
    insert(c, QStringLiteral("Medicare..tbMedForm1"),
           {QStringLiteral("IDNum"), QStringLiteral("MemberNumber"), QStringLiteral("employernum"), QStringLiteral("Form1User"), QStringLiteral("Form1Date"),
            QStringLiteral("doctorid")},
           {idNum, member, employer, QStringLiteral("CLERK01"), daysAgo(today, takenDaysAgo, 10, 20), stay.text("AttendingDoctor1")});
    // The row is written even when `relationship` is empty. In the sample calls it is empty where
    // the patient is the member and holds a code on the "DEP" stays.
    insert(c, QStringLiteral("Medicare..tbMedRelationship"), {QStringLiteral("IDNum"), QStringLiteral("MemberNumber"), QStringLiteral("Relationship")},
           {idNum, member, relationship});
}

// The order matters: master records before stays and visits, which read the member number from
// them, and members and stays before the claim forms, which read both. `today` is the base of all
// the dates, so one call gives a consistent set.
void seedSamplePeople(db::Connection &c, const QDate &today)
{
    for (const Person &p : kPeople)
        addPerson(c, p);
    addMembers(c);
    addAdmittingTypes(c);
    // Covers every room that the stays here and in seedMorePeople name. A stay in a new room needs
    // its row added to this list.
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbRoom (RoomID, RoomClass) VALUES ('W-101', 'WARD'), ('W-102', 'WARD'), "
                             "('SP-201', 'SEMI-PRIVATE'), ('P-301', 'PRIVATE'), ('P-302', 'PRIVATE')"));

    // Confined in-patients; the first three have their claim form 1 (light blue on the list).
    const AdmissionSpec confined[] = {
        {"2400101", "S-000101", 3, -1, "MEM", "W-101", "D001", "FEVER AND PRODUCTIVE COUGH FOR 5 DAYS", "", "", false},
        {"2400102", "S-000102", 2, -1, "SPN", "W-102", "D001", "EPIGASTRIC PAIN, VOMITING", "", "", false},
        {"2400103", "S-000103", 1, -1, "DEP", "SP-201", "D006", "CHEST PAIN, T/C ACUTE CORONARY SYNDROME", "", "", false},
        {"2400104", "S-000104", 1, -1, "NN", "W-101", "D004", "G2P1 PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR", "", "", false},
        {"2400105", "S-000105", 0, -1, "MEM", "W-102", "D002", "RIGHT LOWER QUADRANT PAIN, T/C ACUTE APPENDICITIS", "", "", false},
    };
    // Must precede the takeForm1 calls below, which look these stays up.
    for (const AdmissionSpec &a : confined)
        admitPatient(c, today, a);
    // Each of the three forms is dated the day after admission: this stay began 3 days ago and its
    // form was taken 2 days ago. 2400104 could not supply a member number, as its patient has
    // none.
    takeForm1(c, today, QStringLiteral("2400101"), QString(), 2);
    takeForm1(c, today, QStringLiteral("2400102"), QString(), 1);
    takeForm1(c, today, QStringLiteral("2400103"), QStringLiteral("P"), 0);

    // Out-patient visits: today's (current) and earlier ones (past); two with claim form 1.
    const VisitSpec visits[] = {
        {"1100201B", "S-000106", 0, false, "MEM", "D001", "COUGH AND COLDS FOR 3 DAYS", "ACUTE UPPER RESPIRATORY INFECTION", "J06.9", ""},
        {"1100202B", "S-000107", 0, true, "MEM", "D010", "BLURRING OF VISION, BOTH EYES", "SENILE CATARACT, BOTH EYES", "H25.9", ""},
        {"1100203B", "S-000108", 0, false, "NN", "D001", "HEADACHE, ELEVATED BLOOD PRESSURE", "ESSENTIAL (PRIMARY) HYPERTENSION", "I10", ""},
        {"1100204B", "S-000109", 20, true, "MEM", "D009", "FOR MAINTENANCE HEMODIALYSIS", "END-STAGE RENAL DISEASE ON MAINTENANCE HEMODIALYSIS",
         "N18.5", "HEMODIALYSIS"},
        {"1100205B", "S-000110", 40, true, "DEP", "D010", "BLURRING OF VISION, LEFT EYE", "SENILE NUCLEAR CATARACT, LEFT EYE", "H25.1",
         "PHACOEMULSIFICATION WITH INTRAOCULAR LENS, LEFT EYE"},
    };
    // The hemodialysis update further down also depends on these rows: run earlier, it would match
    // nothing and change nothing.
    for (const VisitSpec &v : visits)
        visitPatient(c, today, v);
    // Both visit forms carry the day of the visit itself, 0 and 20 days ago, so a change to a
    // visit's daysAgo has to be repeated here.
    takeForm1(c, today, QStringLiteral("1100201B"), QString(), 0);
    takeForm1(c, today, QStringLiteral("1100204B"), QString(), 20);
    // visitPatient does not fill these two columns, so the one dialysis visit is marked
    // afterwards.
    c.execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET IsHemodialysis = 1, HemoNum = 'HD-0001' WHERE IDNum = '1100204B'"));

    // Discharged patients, several with more than one confinement.
    const AdmissionSpec discharged[] = {
        {"2300301", "S-000111", 200, 4, "MEM", "W-101", "D001", "LOOSE WATERY STOOLS, VOMITING", "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION", "", false},
        {"2400302", "S-000111", 30, 5, "MEM", "W-102", "D001", "FEVER, COUGH AND DIFFICULTY OF BREATHING",
         "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK", "", false},
        {"2300303", "S-000112", 120, 3, "DEP", "W-101", "D001", "FEVER FOR 4 DAYS, BODY MALAISE", "DENGUE FEVER WITHOUT WARNING SIGNS", "", false},
        {"2400304", "S-000112", 25, 2, "DEP", "W-102", "D001", "LOOSE WATERY STOOLS, VOMITING", "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION", "",
         false},
        {"2400305", "S-000113", 50, 4, "MEM", "SP-201", "D006", "SEVERE HEADACHE, BP 200/110", "HYPERTENSIVE URGENCY", "", false},
        {"2400306", "S-000114", 15, 6, "OFW", "P-301", "D002", "RIGHT LOWER QUADRANT PAIN", "ACUTE APPENDICITIS", "APPENDECTOMY", false},
        {"2400307", "S-000115", 10, 3, "MEM", "W-101", "D001", "FEVER FOR 3 DAYS, PETECHIAE", "DENGUE FEVER WITHOUT WARNING SIGNS", "", false},
        {"2400308", "S-000116", 8, 1, "DEP", "W-102", "D004", "DYSURIA, FLANK PAIN", "URINARY TRACT INFECTION", "", false},
        {"2400309", "S-000101", 60, 5, "MEM", "SP-201", "D006", "CHEST HEAVINESS, BP 190/100", "HYPERTENSIVE URGENCY", "", false},
        {"2400310", "S-000102", 45, 2, "SPN", "W-101", "D001", "FEVER FOR 7 DAYS, ABDOMINAL PAIN", "TYPHOID FEVER", "", false},
    };
    // Some of these patients also have a current stay: S-000101 left 55 days ago (60 - 5) and is
    // confined again under 2400101.
    for (const AdmissionSpec &a : discharged)
        admitPatient(c, today, a);
    // Pairs of stay ID and relationship. 2300301 and 2300303 are left out, so they stay without a
    // form until seedMorePeople takes one for each.
    const std::pair<const char *, const char *> forms[] = {{"2400302", ""}, {"2400304", "C"}, {"2400305", ""}, {"2400306", ""},
                                                           {"2400307", ""}, {"2400308", "S"}, {"2400309", ""}, {"2400310", ""}};
    // One date serves all eight, 3 days ago. It falls after every discharge in the list, the
    // latest of which were 7 days ago (10 - 3 and 8 - 1). A stay discharged more recently would
    // need its own date.
    for (const auto &[id, rel] : forms)
        takeForm1(c, today, text(id), text(rel), 3);
}

// Builds on seedSamplePeople, which must have run on the same database: the members, the rooms and
// the two earlier stays claimed at the end all come from there.
void seedMorePeople(db::Connection &c, const QDate &today)
{
    for (const Person &p : kMorePeople)
        addPerson(c, p);
    // 2400312 is the one stay with `expired` set, so admitPatient stores Condition "4" for it
    // instead of "1".
    const AdmissionSpec stays[] = {
        {"2400311", "S-000117", 4, 3, "MEM", "W-101", "D001", "FEVER, COUGH, DIFFICULTY OF BREATHING", "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK", "",
         false},
        {"2400312", "S-000118", 9, 3, "DEP", "SP-201", "D006", "CRUSHING CHEST PAIN, DIAPHORESIS", "ACUTE MYOCARDIAL INFARCTION", "", true},
        {"2400313", "S-000119", 3, 2, "MEM", "W-102", "D004", "G1P0 PREGNANCY UTERINE 39 WEEKS AOG, IN ACTIVE LABOR",
         "SINGLE SPONTANEOUS DELIVERY, LIVE BIRTH", "NORMAL SPONTANEOUS DELIVERY", false},
    };
    for (const AdmissionSpec &a : stays)
        admitPatient(c, today, a);
    // These forms are dated on the day of discharge, worked out by hand from the specs: 4 - 3 = 1,
    // 9 - 3 = 6 and 3 - 2 = 1 days ago. Changing a stay above means changing its number here.
    takeForm1(c, today, QStringLiteral("2400311"), QString(), 1);
    takeForm1(c, today, QStringLiteral("2400312"), QStringLiteral("S"), 6);
    takeForm1(c, today, QStringLiteral("2400313"), QString(), 1);
    // The earlier confinements became claims too.
    takeForm1(c, today, QStringLiteral("2300301"), QString(), 196);
    // Dated at discharge as well: 2300303 was admitted 120 days ago for 3 days, which gives 117,
    // just as 200 - 4 gives 196 for 2300301.
    takeForm1(c, today, QStringLiteral("2300303"), QStringLiteral("C"), 117);
}

namespace {
// The step ignores the sample options and takes its date from the database connection, so the
// stays are dated by the server's calendar. It registers seedSamplePeople only, and seedMorePeople
// has to be called separately. Standing below the tables in the same source, the object is also
// initialised after them.
const SeedRegistrar kPatients(200, "sample patients, members, admissions and visits",
                              [](db::Connection &c, const SampleOptions &) { seedSamplePeople(c, c.serverToday()); });
} // namespace

void seedSamplePatientLists(db::Connection &c)
{
    // Read once and passed to both steps, so that a run crossing midnight cannot date the people
    // and the claims from different days.
    const QDate today = c.serverToday();
    // Comes first so that the patients and stays are already stored when the claims step starts.
    seedSamplePeople(c, today);
    seedSampleListClaims(c, today);
}

} // namespace server::demo
