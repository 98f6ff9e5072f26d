// The electronic claim file of a transmittal of 500 claims, each with three rows per section.
//
//   BM_ClaimFileSqlite       the whole run on an SQLite folder: the claim feeder, 7 section calls
//                            per claim and the file. The tables hold three ICD codes, three RVS
//                            codes, three doctors, three drugs and three examinations per claim;
//                            section 4 gives the claim's one case-rate row (one row per claim in
//                            our tables) and section 5 none (no prenatal visits are recorded).
//   BM_ClaimFileWriterOnly   the writer alone on rows in memory, three in every section.
//
//   cmake -S . -B build -DCLAIMS_BUILD_BENCHMARKS=ON && cmake --build build --target bench_claim_file
//   build/bench/bench_claim_file
#include "BenchDatabase.h"
#include "claims/transmittal/ClaimFile.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "server/Database.h"
#include "platform/db/Money.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kClaims = 500;
// Stored in every claim and passed to every run of the writer; the claims are found through this
// number, so both uses must share it.
const QString kTransmittal = QStringLiteral("2026-0500");

// main() creates the folder before any benchmark runs, since both the database and the written
// files go below it.
std::unique_ptr<QTemporaryDir> g_dir;
std::unique_ptr<db::Connection> g_db;

// Amounts are given in centavos: 300000 is 3,000.00.
QVariant money(qint64 centavos) { return shared::Money::fromCentavos(centavos).toVariant(); }

// Takes the column names in one string separated by spaces, with one value for each in the same
// order: "UserName UserPassword" becomes (UserName, UserPassword) VALUES (?, ?). The names go into
// the statement's text as they are, so they have to be constants; only the values are bound.
void insert(db::Connection &c, const QString &table, const QString &columns, const QVariantList &values)
{
    const QStringList cols = columns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList marks(cols.size(), QStringLiteral("?"));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))), values);
}

db::Connection &database()
{
    // Built on the first call and kept after that. Google Benchmark may call a benchmark function
    // several times while it settles the number of iterations, and both functions ask for the
    // database before their loops, so the fill is neither repeated nor timed.
    if (g_db)
        return *g_db;
    // A subfolder of its own keeps the database apart from the claim files, which go to "out" and
    // "out-memory" beside it.
    g_db = db::Connection::connect(QStringLiteral("sqlite:") + g_dir->path() + QStringLiteral("/db"));
    db::Connection &c = *g_db;
    server::createSchema(c);
    // Each claim brings 18 rows, so about 9,000 inserts share this one transaction instead of
    // being committed singly.
    c.transaction([&] {
        insert(c, "Medicare..tbMedHospital", "HospitalCode", {"H92012345"});
        insert(c, "Medicare..tbMedEClaimsAccount", "UserName UserPassword HospitalEmail", {"bench-user", "bench-not-a-secret", "bench@hospital.example"});
        // The ampersand has to be escaped in XML, so the employer's name makes the writer do that
        // work; the apostrophes and the Ñ in the names further down add quoting and non-ASCII
        // text.
        insert(c, "Medicare..tbMedEmployer", "EmployerNum EmployerName", {"E1", "SANTOS & SONS"});
        // The bill lines of every claim refer to these two codes, PH for the drugs and LB for the
        // examinations.
        for (const auto &r : {QVariantList{"PH", "PHARMACY", "2"}, QVariantList{"LB", "LABORATORY", "3"}})
            insert(c, "Build_File..tbcoRevenueCode", "RevenueID ItemName PHICCategory", r);
        // Three doctors shared by all claims; the fee lines below name them as D1 to D3.
        for (int d = 1; d <= 3; ++d)
            insert(c, "Build_File..tbcoDoctor", "DoctorID LastName FirstName MiddleName PhilHealthNum",
                   {QStringLiteral("D%1").arg(d), QStringLiteral("DOCTOR %1").arg(d), d == 1 ? "JUAN JR" : "MARIA", "M", QStringLiteral("1100-%1").arg(d)});
        for (int i = 0; i < kClaims; ++i) {
            // Seven digits from 2500000 to 2500499; the writer-only benchmark relies on the first
            // of them being there.
            const QString id = QStringLiteral("25%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString member = QStringLiteral("19-%1-1").arg(i, 9, 10, QLatin1Char('0'));
            // Fixed dates rather than today's keep the data the same in every run. They cover 300
            // days, from January 1 to October 27, and claim 300 starts again at January 1.
            const QDateTime admitted(QDate(2026, 1, 1).addDays(i % 300), QTime(8, 30));
            insert(c, "Medicare..tbMedMember", "MemberNumber MemberType LastName FirstName MiddleName Street Barangay ZipCode BirthDate MemberSex EmployerNum",
                   {member, "1", i % 2 ? "O'BRIEN" : "PEÑA", "KEVIN", "MUÑOZ", "5 RIZAL ST.", "PARIAN", "4027", QDateTime(QDate(1980, 3, 14), QTime()), "M", "E1"});
            insert(c, "Patient_Data..tbMaster", "HospNum LastName FirstName BirthDate", {QStringLiteral("H") + id, "PEÑA", "ANA", QDateTime(QDate(2010, 1, 1), QTime())});
            // Joins the rows around it: HospNum leads to the patient in tbMaster, MemberNumber to
            // the member and EmployerNum to employer E1, so these values must match the ones
            // inserted above.
            insert(c, "Medicare..tbMedPatient", "IDNum HospNum LastName FirstName MiddleName Sex Relationship AdmDate dcrdate MemberNumber EmployerNum AdmDiagnosis "
                   "TrackingNumber TransmittalNum FirstICDRVS",
                   {id, QStringLiteral("H") + id, "PEÑA", "ANA", "MUÑOZ", "F", "C", admitted, admitted.addDays(3), member, "E1", "FEVER", "TRK" + id, kTransmittal, "J18.9"});
            // d numbers the lines within the claim and also varies the codes: J18.1 to J18.3,
            // 44951 to 44953, D1 to D3. Each fee of 3,000.00 is split into 1,500.00 and 1,500.00.
            for (int d = 1; d <= 3; ++d) {
                insert(c, "Medicare..tbMedDiagnosis", "IDNum DiagID Diagnosis ICDCode RVSCode RelatedOperation DateOfOperation",
                       {id, QString::number(d), "DIAGNOSIS", QStringLiteral("J18.%1").arg(d), QStringLiteral("4495%1").arg(d), "OPERATION", "01/06/2026"});
                insert(c, "Medicare..tbMedDoctors", "IDNum DocCode DocType actualPF MedicarePF PatientPF AttributeA OrderNum",
                       {id, QStringLiteral("D%1").arg(d), QStringLiteral("P%1").arg(d), money(300000), money(150000), money(150000), "", d});
                insert(c, "Billing..tbBillDailyBill", "IDNum RevenueID ItemID Quantity Amount", {id, "PH", QStringLiteral("PH-%1").arg(d), 2.0, money(10000)});
                insert(c, "Billing..tbBillDailyBill", "IDNum RevenueID ItemID Quantity Amount", {id, "LB", QStringLiteral("LB-%1").arg(d), 1.0, money(50000)});
            }
            insert(c, "Medicare..tbMedConfinementInfo", "IDNum isPatientReferred PatientDisposition AccomodationType", {id, 0, "I", "N"});
            insert(c, "Medicare..tbMedClaim", "IDNum ActualRoomBoard ActualDrugs ActualOthers MedRoomBoard MedDrugs MedOthers",
                   {id, money(400000), money(600000), money(300000), money(400000), money(300000), money(300000)});
            insert(c, "Medicare..tbMedActual", "IDNum PackageID PackageIDSecondary FirstCaseRate", {id, "ACR-J189", "1", money(1500000)});
        }
    });
    return c;
}

void BM_ClaimFileSqlite(benchmark::State &state)
{
    db::Connection &c = database();
    int claims = 0;
    for (auto _ : state) {
        // Writer and source are made anew in each round, so their construction is part of the
        // measured run. The connection is handed over here, so main() sets no default one.
        const claims::transmittal::ClaimFileOutcome out =
            claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(c)).InitializeXML(kTransmittal, g_dir->path() + "/out");
        if (!out.ok) {
            // A failed run is reported as an error instead of being counted as a fast one; the
            // benchmark has to leave the loop itself after SkipWithError.
            state.SkipWithError(out.error.toStdString().c_str());
            return;
        }
        claims = out.claims;
    }
    // The count of the last round. Anything but 500 means that the run did not cover the whole
    // transmittal and its time can't be compared.
    state.counters["claims"] = claims;
}

// Every column of a section filled, three rows.
db::Recordset threeRows(const QStringList &columns)
{
    // A cell holds its column's name, characters that need escaping or encoding, and the row's
    // number: column X in row 2 gives "X Ñ'&<2". Every value is text, whatever type the real
    // column has.
    db::Recordset rs(columns);
    for (int r = 0; r < 3; ++r) {
        QVariantList v;
        for (const QString &col : columns)
            v << col + QStringLiteral(" Ñ'&<") + QString::number(r);
        rs.addRow(v);
    }
    return rs;
}

void BM_ClaimFileWriterOnly(benchmark::State &state)
{
    // The database serves only to prepare the rows here; the timed loop reads from memory.
    db::Connection &c = database();
    // The claim rows as the feeder gives them, the sections three rows each.
    const db::Recordset claimRows = c.call(QStringLiteral("MEDICARE..MedicRep_PatientXML"), {kTransmittal});
    // Eight entries, so that sections 1 to 7 can be used as indexes directly; entry 0 stays empty.
    QVector<db::Recordset> sections(8);
    // Only the column names of the answer are used, so a section that returns no rows, such as 5,
    // still gets its three.
    for (int s = 1; s <= 7; ++s)
        sections[s] = threeRows(c.call(QStringLiteral("MEDICARE..MedicRep_PatientXML_Multiple"), {QStringLiteral("2500000"), QString::number(s)}).fieldNames());
    claims::transmittal::ClaimFileSource source;
    // Both functions ignore which transmittal or claim is asked for: each of the 500 claims gets
    // the same section rows, 21 over the seven sections or 10,500 in all. They capture local
    // variables by reference, so the source must not be used after this function returns.
    source.claims = [&](const QString &) { return claimRows; };
    source.section = [&](const QString &, int s) { return sections[s]; };
    for (auto _ : state) {
        const auto out = claims::transmittal::ClaimFileWriter(source).InitializeXML(kTransmittal, g_dir->path() + "/out-memory");
        if (!out.ok) {
            state.SkipWithError(out.error.toStdString().c_str());
            return;
        }
    }
}

// Registration happens before main() starts, while g_dir is still empty; nothing touches the
// database until the benchmarks run.
BENCHMARK(BM_ClaimFileSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClaimFileWriterOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    g_dir = std::make_unique<QTemporaryDir>();
    bench::runBenchmarks(argc, argv);
    // Closes the database before its folder is deleted along with the written claim files. If a
    // filter left no benchmark to run, g_db was never set and this does nothing.
    g_db.reset();
    g_dir.reset();
    return 0;
}
