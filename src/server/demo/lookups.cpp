// Sample look-up data of the suite's libraries, for trying the program: membership types with
// their transmittal addressees and benefit ceilings, zip codes, employers, members, doctors with
// their accreditation, ICD-10 and RVS codes, company accounts and reference-file items. All of it
// is made up; none of it describes real people, employers or rates.
#include "platform/db/Connection.h"
#include "server/Database.h"

namespace {

using db::Connection;

// True when the table has no row with that key (the steps may meet rows another step made).
bool missing(Connection &c, const char *table, const char *keyColumn, const QVariant &key)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QString::fromLatin1(table), QString::fromLatin1(keyColumn)), {key})
               .toInt() == 0;
}

void seedMembershipTypes(Connection &c, const server::SampleOptions &)
{
    struct T {
        int code;
        const char *name;
        const char *addr1;
        const char *addr2;
    };
    const T types[] = {
        {1, "SSS", "The Regional Vice-President", "PhilHealth Regional Office (Sample Address)"},
        {2, "GSIS", "The Regional Vice-President", "PhilHealth Regional Office (Sample Address)"},
        {3, "OWWA", "The Head, Overseas Workers Program", "PhilHealth Regional Office (Sample Address)"},
        {4, "INDIGENT", "The Head, Sponsored Program", "PhilHealth Regional Office (Sample Address)"},
        {5, "INDIVIDUALLY PAYING", "The Head, Individually Paying Program", "PhilHealth Regional Office (Sample Address)"},
        {6, "NON-PAYING", "The Head, Lifetime Members Program", "PhilHealth Regional Office (Sample Address)"},
    };
    for (const T &t : types) {
        if (!missing(c, "Medicare..tbMedMembershipType", "TypeCode", t.code))
            continue;
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName, TransmittalAddress1, TransmittalAddress2) "
                                 "VALUES (?, ?, ?, ?)"),
                  {t.code, QString::fromLatin1(t.name), QString::fromLatin1(t.addr1), QString::fromLatin1(t.addr2)});
        // Sample ceilings per case: room and board per day, drugs, x-ray/lab/others, operating room.
        const struct {
            const char *cs;
            int rb, drugs, xray, orAmount; // pesos
        } rates[] = {{"A", 300, 2700, 1600, 1200}, {"B", 400, 4000, 2400, 3000}, {"C", 500, 14000, 9000, 8000}, {"D", 0, 0, 0, 20000}};
        for (const auto &r : rates)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMembershipRates (TypeCode, CaseCode, RoomBoardPerDay, DrugsCeiling, "
                                     "XrayLabOthersCeiling, OperatingRoom) VALUES (?, ?, ?, ?, ?, ?)"),
                      {t.code, QString::fromLatin1(r.cs), shared::Money::fromPesos(r.rb).toVariant(), shared::Money::fromPesos(r.drugs).toVariant(),
                       shared::Money::fromPesos(r.xray).toVariant(), shared::Money::fromPesos(r.orAmount).toVariant()});
    }
}

void seedZipCodes(Connection &c, const server::SampleOptions &)
{
    const char *zips[][3] = {
        {"1000", "ERMITA, MANILA", "METRO MANILA"},         {"1100", "QUEZON CITY", "METRO MANILA"},
        {"1200", "MAKATI CITY", "METRO MANILA"},            {"1600", "PASIG CITY", "METRO MANILA"},
        {"4000", "CALAMBA CITY", "LAGUNA"},                 {"4100", "CAVITE CITY", "CAVITE"},
        {"6000", "CEBU CITY", "CEBU"},                      {"8000", "DAVAO CITY", "DAVAO DEL SUR"},
        {"2000", "SAN FERNANDO CITY", "PAMPANGA"},          {"5000", "ILOILO CITY", "ILOILO"},
        {"3000", "MALOLOS CITY", "BULACAN"},                {"2600", "BAGUIO CITY", "BENGUET"},
    };
    for (const auto &z : zips)
        if (missing(c, "Medicare..tbMedZipCode", "ZipCode", QString::fromLatin1(z[0])))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedZipCode (ZipCode, Place, Province) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(z[0]), QString::fromLatin1(z[1]), QString::fromLatin1(z[2])});
}

void seedMembersAndEmployers(Connection &c, const server::SampleOptions &)
{
    const char *employers[][3] = {
        {"EMP-0001", "SAMPLE TRADING CORPORATION", "123 SAMPLE ST., MAKATI CITY"},
        {"EMP-0002", "SAMPLE MANUFACTURING INC.", "45 EXAMPLE AVE., PASIG CITY"},
        {"EMP-0003", "SAMPLE CITY GOVERNMENT", "CITY HALL, QUEZON CITY"},
        {"EMP-0004", "SAMPLE SCHOOL FOUNDATION", "8 DEMO RD., CEBU CITY"},
    };
    for (const auto &e : employers)
        if (missing(c, "Medicare..tbMedEmployer", "EmployerNum", QString::fromLatin1(e[0])))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedEmployer (EmployerNum, EmployerName, EmployerAddress, ContactNum) VALUES (?, ?, ?, '')"),
                  {QString::fromLatin1(e[0]), QString::fromLatin1(e[1]), QString::fromLatin1(e[2])});
    struct M {
        const char *number, *type, *last, *first, *middle, *street, *barangay, *zip, *sex, *employer;
        QDate birth;
    };
    const M members[] = {
        {"01-000000001-1", "1", "SANTOS", "JUAN", "REYES", "12 MABINI ST.", "POBLACION", "1200", "M", "EMP-0001", QDate(1975, 3, 14)},
        {"01-000000002-2", "1", "GARCIA", "MARIA", "LOPEZ", "7 RIZAL AVE.", "SAN ANTONIO", "1600", "F", "EMP-0002", QDate(1982, 7, 2)},
        {"02-000000003-3", "2", "REYES", "PEDRO", "CRUZ", "3 BONIFACIO ST.", "BAGONG SILANG", "1100", "M", "EMP-0003", QDate(1968, 11, 23)},
        {"03-000000004-4", "3", "BAUTISTA", "ANA", "DIAZ", "21 LUNA ST.", "SAN JOSE", "4000", "F", "", QDate(1990, 1, 30)},
        {"04-000000005-5", "4", "MENDOZA", "JOSE", "TAN", "PUROK 5", "MALIGAYA", "6000", "M", "", QDate(1959, 5, 9)},
        {"05-000000006-6", "5", "VILLANUEVA", "ROSA", "LIM", "88 QUEZON BLVD.", "STO. NIÑO", "8000", "F", "", QDate(1987, 9, 17)},
        {"06-000000007-7", "6", "AQUINO", "RAMON", "SY", "2 DEL PILAR ST.", "CONCEPCION", "3000", "M", "", QDate(1950, 12, 1)},
        {"01-000000008-8", "1", "TORRES", "ELENA", "GO", "15 JACINTO ST.", "SAN ROQUE", "1000", "F", "EMP-0004", QDate(1979, 4, 25)},
    };
    for (const M &m : members)
        if (missing(c, "Medicare..tbMedMember", "MemberNumber", QString::fromLatin1(m.number)))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, "
                                 "ZipCode, BirthDate, MemberSex, EmployerNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(m.number), QString::fromLatin1(m.type), QString::fromLatin1(m.last), QString::fromLatin1(m.first),
                   QString::fromLatin1(m.middle), QString::fromLatin1(m.street), QString::fromUtf8(m.barangay), QString::fromLatin1(m.zip),
                   m.birth, QString::fromLatin1(m.sex), QString::fromLatin1(m.employer)});
}

void seedDoctors(Connection &c, const server::SampleOptions &)
{
    struct D {
        const char *id, *last, *first, *middle, *spec, *phic;
        QDate from, until;
    };
    const D doctors[] = {
        {"D001", "DELA CRUZ", "ANTONIO", "M.", "INTERNAL MEDICINE", "1100-0000001-1", QDate(2020, 1, 1), QDate(2030, 12, 31)},
        {"D002", "RAMOS", "CARMEN", "T.", "GENERAL SURGERY", "1100-0000002-2", QDate(2020, 1, 1), QDate(2030, 12, 31)},
        {"D003", "FERNANDEZ", "MIGUEL", "A.", "ANESTHESIOLOGY", "1100-0000003-3", QDate(2020, 1, 1), QDate(2030, 12, 31)},
        {"D004", "NAVARRO", "LUISA", "B.", "OBSTETRICS AND GYNECOLOGY", "1100-0000004-4", QDate(2020, 1, 1), QDate(2030, 12, 31)},
        {"D005", "CASTILLO", "RAFAEL", "C.", "PEDIATRICS", "1100-0000005-5", QDate(2020, 1, 1), QDate(2030, 12, 31)},
        {"D006", "MORALES", "TERESA", "D.", "CARDIOLOGY", "1100-0000006-6", QDate(2020, 1, 1), QDate(2030, 12, 31)},
        {"D007", "PASCUAL", "ERNESTO", "E.", "FAMILY MEDICINE", "", QDate(), QDate()},
        {"D008", "SALAZAR", "GLORIA", "F.", "GENERAL SURGERY", "1100-0000008-8", QDate(2015, 1, 1), QDate(2019, 12, 31)},
    };
    for (const D &d : doctors)
        if (missing(c, "Build_File..tbcoDoctor", "DoctorID", QString::fromLatin1(d.id)))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, PhilHealthNum, "
                                 "PHICValidFrom, PHICExpireDate, PMCC, PHICClaimGroup, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '1', 'A')"),
                  {QString::fromLatin1(d.id), QString::fromLatin1(d.last), QString::fromLatin1(d.first), QString::fromLatin1(d.middle),
                   QString::fromLatin1(d.spec), QString::fromLatin1(d.phic),
                   d.from.isValid() ? QVariant(QDateTime(d.from, QTime(0, 0))) : QVariant(QDateTime(QDate(1900, 1, 1), QTime(0, 0))),
                   d.until.isValid() ? QVariant(QDateTime(d.until, QTime(0, 0))) : QVariant(QDateTime(QDate(1900, 1, 1), QTime(0, 0))),
                   QString::fromLatin1(d.phic).left(9)});
}

void seedCodes(Connection &c, const server::SampleOptions &)
{
    const char *icd[][2] = {
        {"A09", "Diarrhoea and gastroenteritis of presumed infectious origin"},
        {"A90", "Dengue fever [classical dengue]"},
        {"A91", "Dengue haemorrhagic fever"},
        {"J18.9", "Pneumonia, unspecified"},
        {"J45.9", "Asthma, unspecified"},
        {"I10", "Essential (primary) hypertension"},
        {"I21.9", "Acute myocardial infarction, unspecified"},
        {"E11.9", "Type 2 diabetes mellitus without complications"},
        {"K35.8", "Acute appendicitis, other and unspecified"},
        {"K80.2", "Calculus of gallbladder without cholecystitis"},
        {"N39.0", "Urinary tract infection, site not specified"},
        {"O80", "Single spontaneous delivery"},
        {"O82", "Single delivery by caesarean section"},
        {"A15.0", "Tuberculosis of lung, confirmed by sputum microscopy"},
        {"S72.0", "Fracture of neck of femur"},
    };
    for (const auto &i : icd)
        if (missing(c, "Build_File..tbIcdDiagMain", "Code", QString::fromLatin1(i[0])))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbIcdDiagMain (Code, Description, AllowasPrimary, AllowCauseOfDeath, Status) VALUES (?, ?, 1, 1, 'A')"),
                  {QString::fromLatin1(i[0]), QString::fromLatin1(i[1])});
    const struct {
        const char *code, *desc;
        double unit;
    } rvs[] = {
        {"44950", "Appendectomy", 60}, {"47562", "Laparoscopic cholecystectomy", 100}, {"59400", "Routine obstetric care, vaginal delivery", 45},
        {"59510", "Routine obstetric care, caesarean delivery", 60}, {"27236", "Open treatment of femoral neck fracture", 110},
        {"66984", "Cataract extraction with intraocular lens", 70}, {"90935", "Hemodialysis, one evaluation", 8},
        {"49505", "Repair of inguinal hernia", 50},
    };
    for (const auto &r : rvs)
        if (missing(c, "Medicare..tbMedRVS", "Node_Key", QString::fromLatin1(r.code)))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRVS (Node_Key, Description, Unit, NewUnit) VALUES (?, ?, ?, ?)"),
                  {QString::fromLatin1(r.code), QString::fromLatin1(r.desc), r.unit, r.unit});
    const char *companies[][2] = {{"C0001", "SAMPLE HMO CORPORATION"}, {"C0002", "SAMPLE INSURANCE CO."}, {"C0003", "SAMPLE EMPLOYEES ACCOUNT"}};
    for (const auto &co : companies)
        if (missing(c, "Billing..tbCompany", "AccountNumber", QString::fromLatin1(co[0])))
            c.execute(QStringLiteral("INSERT INTO Billing..tbCompany (AccountNumber, CompanyName) VALUES (?, ?)"),
                  {QString::fromLatin1(co[0]), QString::fromLatin1(co[1])});
    const char *revenues[][3] = {
        {"RB", "ROOM AND BOARD", "1"}, {"PH", "PHARMACY", "2"}, {"CS", "CENTRAL SUPPLY", "3"}, {"LB", "LABORATORY", "3"},
        {"XR", "X-RAY", "3"},          {"US", "ULTRASOUND", "3"}, {"CT", "CT-SCAN", "3"},       {"HS", "HEART STATION", "3"},
        {"OR", "OPERATING ROOM", "4"}, {"DL", "DELIVERY ROOM", "4"}, {"MD", "PROFESSIONAL FEES", "0"},
    };
    for (const auto &r : revenues)
        if (missing(c, "Build_File..tbcoRevenueCode", "RevenueID", QString::fromLatin1(r[0])))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2])});
    const char *items[][3] = {
        {"LB", "LB001", "COMPLETE BLOOD COUNT"}, {"LB", "LB002", "URINALYSIS"},       {"LB", "LB003", "FASTING BLOOD SUGAR"},
        {"XR", "XR001", "CHEST X-RAY PA"},       {"XR", "XR002", "SKULL X-RAY"},      {"US", "US001", "WHOLE ABDOMEN ULTRASOUND"},
        {"CT", "CT001", "CT SCAN, HEAD PLAIN"},  {"INV", "INV001", "PARACETAMOL 500MG TAB"}, {"INV", "INV002", "IV FLUID D5LR 1L"},
        {"HS", "HS001", "ELECTROCARDIOGRAM"},    {"PT", "PT001", "PHYSICAL THERAPY SESSION"}, {"PA", "PA001", "NEBULIZATION"},
    };
    for (const auto &i : items)
        if (missing(c, "Build_File..tbCoReferenceItem", "ItemID", QString::fromLatin1(i[1])))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbCoReferenceItem (Section, ItemID, Description) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(i[0]), QString::fromLatin1(i[1]), QString::fromLatin1(i[2])});
}

const server::SeedRegistrar kTypes(300, "membership types", &seedMembershipTypes);
const server::SeedRegistrar kZips(310, "zip codes", &seedZipCodes);
const server::SeedRegistrar kMembers(320, "members and employers", &seedMembersAndEmployers);
const server::SeedRegistrar kDoctors(330, "doctors", &seedDoctors);
const server::SeedRegistrar kCodes(340, "ICD-10, RVS, company and reference codes", &seedCodes);

} // namespace
