// Sample data of the claim form 2 entry screen: admitting PhilHealth types, all-case-rate
// packages, the admitting type of the sample admissions, coded medical-records diagnoses and one
// confinement record. Every row here is sample data.
#include "platform/db/Connection.h"
#include "server/Database.h"

namespace {

// Takes a whole query and asks only whether it returns a row, so the selected column doesn't
// matter.
bool has(db::Connection &c, const QString &sql, const QVariantList &params)
{
    return !c.open(sql, params).isEmpty();
}

void seedPhicTypes(db::Connection &c, const server::SampleOptions &)
{
    // member is 1 for the types of members themselves and 0 for the dependent and the
    // non-PhilHealth type.
    struct Type {
        const char *code, *description;
        int member;
        int sequence;
    };
    // The sequence jumps from 4 to 9, which keeps "NN" last and leaves 5 to 8 free for further
    // types.
    const Type types[] = {{"SSS-E", "SAMPLE SSS EMPLOYED MEMBER", 1, 1}, {"SSS-D", "SAMPLE SSS DEPENDENT", 0, 2},
                          {"GSIS-E", "SAMPLE GSIS EMPLOYED MEMBER", 1, 3}, {"IND", "SAMPLE INDIGENT", 1, 4},
                          {"NN", "SAMPLE NON-PHIC", 0, 9}};
    for (const Type &t : types) {
        // Tested type by type, so an existing code keeps its description and sequence while the
        // missing ones are added.
        if (has(c, QStringLiteral("SELECT PHICCode FROM Medicare..tbAdmPHICTable WHERE PHICCode = ?"), {QString::fromLatin1(t.code)}))
            continue;
        c.execute(QStringLiteral("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES (?, ?, ?, '1', ?)"),
                  {QString::fromLatin1(t.code), QString::fromLatin1(t.description), t.member, t.sequence});
    }
}

void seedPackages(db::Connection &c, const server::SampleOptions &)
{
    // Both figures are whole pesos, not centavos. In each priced package pf is 30 percent of the
    // amount, as in 4500 of 15000.
    struct Package {
        const char *id, *name;
        int amount, pf; // pesos
    };
    // Package "1" stands for no package and has zero amounts, yet it is stored with the same
    // status and isacr flag as the others.
    const Package packages[] = {{"1", "NONE", 0, 0},
                                {"ACR-J189", "SAMPLE PNEUMONIA, MODERATE RISK", 15000, 4500},
                                {"ACR-A90", "SAMPLE DENGUE FEVER", 10000, 3000},
                                {"ACR-44950", "SAMPLE APPENDECTOMY", 24000, 7200}};
    for (const Package &p : packages) {
        if (has(c, QStringLiteral("SELECT PackageID FROM Medicare..tbMedPackage WHERE PackageID = ?"), {QString::fromLatin1(p.id)}))
            continue;
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF) VALUES (?, ?, 1, 1, ?, ?)"),
                  {QString::fromLatin1(p.id), QString::fromLatin1(p.name), shared::Money::fromPesos(p.amount).toVariant(),
                   shared::Money::fromPesos(p.pf).toVariant()});
    }
}

// Adds to admissions that other steps brought and creates none itself, so it has to run after them
// to have an effect.
void seedMedicalRecords(db::Connection &c, const server::SampleOptions &)
{
    // Reaches every admission without a type, not just the sample ones below. Types already set
    // are kept, and a later run touches only rows that are still null.
    c.execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET MedicareType = 'SSS-E' WHERE MedicareType IS NULL"));
    c.execute(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET MedicareType = 'SSS-E' WHERE MedicareType IS NULL"));
    struct Coded {
        const char *idNum, *code, *description;
        int seq;
    };
    const Coded coded[] = {{"9000011", "J18.9", "PNEUMONIA, UNSPECIFIED", 1},
                           {"9000021", "A90", "DENGUE FEVER [CLASSICAL DENGUE]", 1},
                           {"9000031", "K35.8", "ACUTE APPENDICITIS, OTHER AND UNSPECIFIED", 1}};
    for (const Coded &d : coded) {
        // The sample admissions may be absent, since they are added only to a database without
        // patients; a diagnosis for a missing one is left out.
        if (!has(c, QStringLiteral("SELECT IDNum FROM Patient_Data..tbPatient WHERE IDNum = ?"), {QString::fromLatin1(d.idNum)}))
            continue;
        // Tests the admission, not the line number. A second diagnosis listed for the same
        // admission would be skipped, because the first has just been inserted.
        if (has(c, QStringLiteral("SELECT IDNum FROM Patient_Data..tbMRDiagnosis WHERE IDNum = ?"), {QString::fromLatin1(d.idNum)}))
            continue;
        // The same text fills both ICDDiagnosis and ICDDescription.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMRDiagnosis (IDNum, LineNum, ICDCode, ICDDiagnosis, ICDDescription) VALUES (?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(d.idNum), d.seq, QString::fromLatin1(d.code), QString::fromLatin1(d.description), QString::fromLatin1(d.description)});
    }
    // The confinement record needs its admission and must not exist yet. The number is written
    // into the SQL, so the parameter lists are empty.
    if (has(c, QStringLiteral("SELECT IDNum FROM Patient_Data..tbPatient WHERE IDNum = '9000031'"), {}) &&
        !has(c, QStringLiteral("SELECT IDNum FROM Medicare..tbMedConfinementInfo WHERE IDNum = '9000031'"), {}))
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedConfinementInfo (IDNum, isPatientReferred, PatientDisposition, AccomodationType, "
                                 "NewbornCarePackge) VALUES ('9000031', 0, 'I', 'N', 'ABC')"));
}

const server::SeedRegistrar kPhic(400, "sample admitting PhilHealth types", &seedPhicTypes);
const server::SeedRegistrar kPackages(410, "sample all-case-rate packages", &seedPackages);
// Stands apart from the two steps above: it uses neither the types table nor the packages table,
// only the admissions.
const server::SeedRegistrar kRecords(420, "sample medical-records diagnoses and confinement details", &seedMedicalRecords);

} // namespace
