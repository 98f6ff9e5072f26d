// Sample reference data of the build-file windows: numbered packages and one kept from an older
// numbering, codes with active and inactive rows, case-rate terms, the other-revenue items with an
// equipment item, classified items on every tab with their change log, and an accreditation log
// row. Every name, number and amount here is made up.
#include "platform/db/Connection.h"
#include "platform/suite/ReferenceFileLibrary.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include <QHash>

namespace {

using server::demo::amountValue;
using server::demo::php;

// Expects a COUNT(*) query: a count of zero, or a result that does not convert to a number, reads
// as false. The inserts below are guarded with it, so a second run adds no duplicates.
bool has(db::Connection &c, const QString &sql, const QVariantList &params) { return c.scalar(sql, params).toInt() > 0; }

// The inserts come first and the updates after them, because the updates derive case types from
// the code and procedure rows then present. The updates are not limited to the sample's own rows:
// they fill the gaps in whatever the tables hold, and their conditions leave values already set
// alone.
void seedPackagesAndCodes(db::Connection &c)
{
    // Packages the case-rate windows numbered, and one of an older numbering ("5_A") that the
    // numbering skips.
    const struct {
        const char *id, *name;
        int status;
        // The whole case rate and the professional fee within it; the hospital's part is not
        // listed but worked out as the difference when the row is inserted.
        server::demo::Centavos amount, fee;
        // An empty code means the package gets no medical code row from this table.
        const char *code, *description;
    } packages[] = {
        {server::demo::packages::KidneyDisease, "CHRONIC KIDNEY DISEASE, STAGE 5 (N18.5)", 1, php(12000), php(2400), "N18.5", "CHRONIC KIDNEY DISEASE, STAGE 5"},
        {server::demo::packages::Asthma, "BRONCHIAL ASTHMA IN ACUTE EXACERBATION (J45.9)", 1, php(9000), php(2700), "J45.9", "ASTHMA, UNSPECIFIED"},
        {"5_A", "PNEUMONIA, OLDER CASE RATE (SUPERSEDED)", 0, php(11000), php(3300), "", ""},
    };
    for (const auto &p : packages) {
        const QString id = QString::fromLatin1(p.id);
        // A package already present keeps its amounts and status. For a new one the rate is split:
        // the kidney package stores Amount 12000, PF 2400 and MedRoomBoard 12000 - 2400 = 9600.
        if (!has(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID = ?"), {id}))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, IsAllowSlashing, "
                                     "isAllowSecondCR, CaseType, CaseRatePercentage, HCIPercentage, PFPercentage, canMultiple, isZBenefit) "
                                     "VALUES (?, ?, ?, 1, ?, ?, ?, 0, 1, 1, 100, 100, 100, 0, 0)"),
                      {id, QString::fromLatin1(p.name), p.status, amountValue(p.amount), amountValue(p.fee), amountValue(p.amount - p.fee)});
        // Checked apart from the package, so an existing package still gets a missing code row.
        // The test is on the ICD code alone: a code already bound to any package, active or not,
        // is not added again. The first character is tested because "5_A" carries an empty string,
        // not a null pointer.
        if (*p.code && !has(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = ?"), {QString::fromLatin1(p.code)}))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, CaseType, PackageID, Status) VALUES (?, ?, ?, ?, 1)"),
                      {QString::fromLatin1(p.code), QString::fromLatin1(p.description), QString::fromLatin1(p.name), id});
    }
    // Codes that were bound to the older package before their current one: inactive rows.
    if (!has(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates WHERE PackageID = '5_A'"), {}))
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, CaseType, PackageID, Status) "
                                 "VALUES ('J18.9', 'PNEUMONIA, UNSPECIFIED ORGANISM', 'PNEUMONIA, OLDER CASE RATE (SUPERSEDED)', '5_A', 0)"));
    // Tested by package rather than by procedure code, so this inactive row can stand beside
    // another 44950 row that belongs to a current package.
    if (!has(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMed_procedures WHERE PackageID = '5_A'"), {}))
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMed_procedures (rvscode, Description, PackageID, Status) VALUES ('44950', 'APPENDECTOMY', '5_A', 0)"));

    // The case type of every code row is its package's name; procedure packages are of case type 2.
    c.execute(QStringLiteral("UPDATE Medicare..tbMed_MedicalCaseRates SET CaseType = (SELECT p.Package FROM Medicare..tbMedPackage p "
                             "WHERE p.PackageID = Medicare..tbMed_MedicalCaseRates.PackageID) WHERE CaseType IS NULL"));
    // Null and 0 both count as unset. This must run before the next update: a package with both
    // active procedures and medical codes gets 2 here, and the next statement then passes over it.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET CaseType = 2 WHERE COALESCE(CaseType, 0) = 0 AND PackageID IN "
                             "(SELECT PackageID FROM Medicare..tbMed_procedures WHERE Status = 1)"));
    // Unlike the procedure test above, this has no status condition, so a package known only from
    // inactive code rows also becomes case type 1.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET CaseType = 1 WHERE COALESCE(CaseType, 0) = 0 AND PackageID IN "
                             "(SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates)"));
    // Only case-rate packages (isacr = 1) with a null or zero percentage are touched; any other
    // percentage stays.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET CaseRatePercentage = 100 WHERE isacr = 1 AND COALESCE(CaseRatePercentage, 0) = 0"));
}

void seedTerms(db::Connection &c)
{
    // All or nothing: a single existing term, whoever entered it, keeps the whole sample set out.
    if (has(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbmed_CaseRateTerms"), {}))
        return;
    const struct {
        const char *code;
        // Counts the terms within one code, so J18.9 has numbers 1 and 2.
        int number;
        // A QVariant rather than an int so that "any age" can be stored as a typed null instead of
        // as age 0.
        QVariant age;
        // The terms value says how the age is compared: 1 above it, 2 below it, 4 without regard
        // to it.
        int terms, hours, status;
    } terms[] = {
        {"J18.9", 1, 59, 1, 24, 1},                                 // above 59
        {"J18.9", 2, QVariant(QMetaType(QMetaType::Int)), 4, 24, 1}, // any age
        {"A09", 1, 5, 2, 24, 1},                                    // below 5
        {"N39.0", 1, 1, 2, 72, 0},                                  // below 1, not in force
    };
    for (const auto &t : terms)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbmed_CaseRateTerms (CRCode, TermNum, Age, Terms, Hours, Status) VALUES (?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(t.code), t.number, t.age, t.terms, t.hours, t.status});
}

// Works in two halves with different guards. The reference items are checked one by one on each
// run, while the classification and its log are written together only when the log is empty. The
// items come first because the marks below name two of them, OR-ANES and EQ-MON01.
void seedClassification(db::Connection &c)
{
    // Other-revenue items: rooms, the operating and delivery rooms, dialysis, and two pieces of
    // equipment ("EQ"), one compensable when not covered.
    const char *others[][5] = {
        {"RB-WARD", "ROOM AND BOARD, WARD", "RB", "RM", ""},
        {"RB-SEMI", "ROOM AND BOARD, SEMI-PRIVATE", "RB", "RM", ""},
        {"RB-PRIV", "ROOM AND BOARD, PRIVATE", "RB", "RM", ""},
        {"OR-MAJ", "OPERATING ROOM FEE, MAJOR", "OR", "OR", ""},
        {"OR-MIN", "OPERATING ROOM FEE, MINOR", "OR", "OR", ""},
        {"OR-ANES", "ANESTHESIA MACHINE", "OR", "EQ", "N"},
        {"DR-NSD", "DELIVERY ROOM FEE, NORMAL DELIVERY", "DL", "DR", ""},
        {"DIAL-01", "HEMODIALYSIS SESSION", "KS", "DI", ""},
        {"EQ-MON01", "CARDIAC MONITOR, PER DAY", "RB", "EQ", "Y"},
    };
    for (const auto &o : others)
        if (!has(c, QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoOtherRevenue WHERE OtherRevenueID = ?"), {QString::fromLatin1(o[0])}))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbCoOtherRevenue (OtherRevenueID, Description, SectionID, OtherSectionID, NM_Compensable) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {QString::fromLatin1(o[0]), QString::fromLatin1(o[1]), QString::fromLatin1(o[2]), QString::fromLatin1(o[3]),
                       QString::fromLatin1(o[4])});
    // The nuclear medicine tab has an item too.
    if (!has(c, QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoReferenceItem WHERE ItemID = 'NU001'"), {}))
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoReferenceItem (Section, ItemID, Description) VALUES ('NU', 'NU001', 'THYROID SCAN')"));
    // The log stands as the marker for the whole second half: any row in it, not just a sample
    // one, skips every mark below, so that items classified since are not set back.
    if (has(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedLogs_BuildFile"), {}))
        return;

    // Items classified by the clerk, each change with its log row (the section code as the
    // classification windows log it).
    const struct {
        // The type is a digit and the category a letter, or empty when the item has none. The log
        // section differs from the file for the "OTH" items, which are logged under their own
        // section: OR-ANES under OR, EQ-MON01 under RB.
        const char *file, *item, *coverage, *type, *category, *logSection;
    } marks[] = {
        {"LB", "LB001", "M", "3", "A", "LB"},  {"LB", "LB002", "M", "3", "A", "LB"}, {"XR", "XR001", "M", "3", "A", "XR"},
        {"INV", "INV001", "M", "2", "", "INV"}, {"INV", "INV003", "M", "2", "", "INV"}, {"INV", "CS001", "N", "3", "B", "INV"},
        {"CT", "CT001", "M", "3", "A", "CT"},   {"OTH", "OR-ANES", "N", "4", "", "OR"}, {"OTH", "EQ-MON01", "N", "3", "C", "RB"},
        {"REV", "LB", "M", "3", "A", "LB"},
    };
    const QString user = QStringLiteral("CLERK01");
    auto log = [&](const char *item, const char *section, const QString &remarks) {
        c.call(QStringLiteral("Medicare..Medic_InsertBuildFileLog"), {QString::fromLatin1(item), QString::fromLatin1(section), user, remarks});
    };
    // Types and categories share one table, since digits and letters cannot collide. A code
    // missing here would leave the log remark without its last word, so a new mark may need a new
    // entry.
    const QHash<QString, QString> names{{QStringLiteral("1"), QStringLiteral("Room and Board")}, {QStringLiteral("2"), QStringLiteral("Drugs")},
                                        {QStringLiteral("3"), QStringLiteral("Others")},         {QStringLiteral("4"), QStringLiteral("OR")},
                                        {QStringLiteral("A"), QStringLiteral("Xray/Lab")},       {QStringLiteral("B"), QStringLiteral("Supplies")},
                                        {QStringLiteral("C"), QStringLiteral("Miscellaneous")}};
    // Each mark gives one change and one log row, or two of each when it has a category. LB001
    // logs "Medicare Type was changed under Others" and then "Medicare Category was changed under
    // Xray/Lab"; INV001 logs only "Medicare Type was changed under Drugs".
    for (const auto &m : marks) {
        const QString coverage = QString::fromLatin1(m.coverage);
        const QString who = coverage == QLatin1String("M") ? QStringLiteral("Medicare ") : QStringLiteral("Non-Medicare ");
        suite::classifyItem(c, QString::fromLatin1(m.file), QString::fromLatin1(m.item), coverage, QString::fromLatin1(m.type));
        log(m.item, m.logSection, who + QStringLiteral("Type was changed under ") + names.value(QString::fromLatin1(m.type)));
        if (*m.category) {
            suite::classifyItem(c, QString::fromLatin1(m.file), QString::fromLatin1(m.item), coverage, QString::fromLatin1(m.category));
            log(m.item, m.logSection, who + QStringLiteral("Category was changed under ") + names.value(QString::fromLatin1(m.category)));
        }
    }
}

// Takes the validity dates from the doctor's own row instead of repeating them, so the logged text
// agrees with the doctor file at the time of seeding.
void seedAccreditationLog(db::Connection &c)
{
    if (has(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbmedLogs_BuildfileDoctors"), {}))
        return;
    const db::Recordset d = c.open(QStringLiteral("SELECT PHICValidFrom, PHICExpireDate FROM Build_File..tbcoDoctor WHERE DoctorID = 'D001'"));
    // Without doctor D001 nothing is written, and the log stays empty, so a later run can still
    // add the row.
    if (d.isEmpty())
        return;
    const QDate from = d.toDateTime(QStringLiteral("PHICValidFrom")).date(), to = d.toDateTime(QStringLiteral("PHICExpireDate")).date();
    c.execute(QStringLiteral("INSERT INTO Medicare..tbmedLogs_BuildfileDoctors (UserID, Remarks, TransDate) VALUES (?, ?, ?)"),
              {QStringLiteral("CLERK01"),
               QStringLiteral("Dr. D001; Validation Date %1 - %2; AccrNo. 1100-0451236-8")
                   .arg(from.toString(QStringLiteral("MM/dd/yyyy")), to.toString(QStringLiteral("MM/dd/yyyy"))),
               c.serverNow()});
}

// Each step has its own guards and returns on its own, so one that finds its data already present
// does not hold back the others.
void seedBuildFiles(db::Connection &c, const server::SampleOptions &)
{
    seedPackagesAndCodes(c);
    seedTerms(c);
    seedClassification(c);
    seedAccreditationLog(c);
}

const server::SeedRegistrar kBuildFiles(366, "sample build files: packages, codes, case-rate terms, item classification and its log", &seedBuildFiles);

} // namespace
