// A 1,000-row logbook to PDF: opening the report file, reading its table, laying out the pages
// and writing the PDF, as the report window does for a logbook printed to a file.
#include "BenchDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "platform/db/Schema.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "server/Database.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Registered during static initialisation, before main runs, so that the fixture's
// server::createSchema call finds the table among the registered ones. The order of the columns
// matters: the fixture's INSERT names no columns and binds its nine values by position.
const db::schema::Registrar kBenchTable{
    {QStringLiteral("Medicare"), QStringLiteral("tbBenchLogbook"),
     {{QStringLiteral("EntryNo"), db::schema::Type::Int},
      {QStringLiteral("IDNum"), db::schema::Type::Text},
      {QStringLiteral("PatientName"), db::schema::Type::Text},
      {QStringLiteral("MemberType"), db::schema::Type::Text},
      {QStringLiteral("AdmDate"), db::schema::Type::Date},
      {QStringLiteral("DcrDate"), db::schema::Type::Date},
      {QStringLiteral("Diagnosis"), db::schema::Type::Text},
      {QStringLiteral("HospitalClaim"), db::schema::Type::Money},
      {QStringLiteral("ProfessionalFee"), db::schema::Type::Money}},
     {},
     {}},
};

// A raw string, so the quotes and the << of the report language need no escaping. The two ? of the
// statement are filled by the arg lines in their order, start date first. ORDER BY puts MemberType
// before EntryNo because the group on MemberType needs its rows next to each other. The column
// widths add up to the 950 of the header line (40 + 70 + 220 + 70 + 70 + 280 + 100 + 100), so a
// change to one column must be made in the page header and the detail section alike.
const char *kLogbook = R"RPT(report "PhilHealth Logbook"
page Legal landscape margins 0.4in 0.4in 0.4in 0.4in
font "Helvetica" 8
parameter @STARTDATE date
parameter @ENDDATE date
table Logbook
  location Medicare.dbo.tbBenchLogbook
  sql <<
    SELECT EntryNo, IDNum, PatientName, MemberType, AdmDate, DcrDate, Diagnosis, HospitalClaim, ProfessionalFee
    FROM Medicare..tbBenchLogbook WHERE AdmDate >= ? AND AdmDate <= ? ORDER BY MemberType, EntryNo
  >>
  arg {?@STARTDATE}
  arg {?@ENDDATE}
end
group MemberType by {Logbook.MemberType}
section reportheader height 40
  field 0 0 950 16 {HospitalName} bold size 12 align center
  field 0 18 950 14 {"PHILHEALTH LOGBOOK " & ToText(?@STARTDATE, "MM/dd/yyyy") & " TO " & ToText(?@ENDDATE, "MM/dd/yyyy")} align center
end
section pageheader height 18
  text 0 2 40 12 "NO." bold
  text 40 2 70 12 "CLAIM" bold
  text 110 2 220 12 "PATIENT" bold
  text 330 2 70 12 "ADMITTED" bold
  text 400 2 70 12 "DISCHARGED" bold
  text 470 2 280 12 "DIAGNOSIS" bold
  text 750 2 100 12 "HOSPITAL" bold align right
  text 850 2 100 12 "PROF. FEE" bold align right
  line 0 16 950 16
end
section groupheader MemberType height 16
  field 0 2 400 12 {"MEMBER TYPE: " & Logbook.MemberType} bold
end
section detail height 12
  field 0 0 40 12 {Logbook.EntryNo} format "0000"
  field 40 0 70 12 {Logbook.IDNum}
  field 110 0 220 12 {Logbook.PatientName}
  field 330 0 70 12 {Logbook.AdmDate} format "MM/dd/yyyy"
  field 400 0 70 12 {Logbook.DcrDate} format "MM/dd/yyyy"
  field 470 0 280 12 {Logbook.Diagnosis}
  field 750 0 100 12 {Logbook.HospitalClaim} format "#,##0.00" align right
  field 850 0 100 12 {Logbook.ProfessionalFee} format "#,##0.00" align right
end
section groupfooter MemberType height 16
  field 470 2 280 12 {"Total, " & Logbook.MemberType & " (" & ToText(Count(Logbook.EntryNo), "0") & ")"} italic
  field 750 2 100 12 {Sum(Logbook.HospitalClaim)} format "#,##0.00" align right bold
  field 850 2 100 12 {Sum(Logbook.ProfessionalFee)} format "#,##0.00" align right bold
end
section pagefooter height 14
  printdate 0 2 200 10 size 7
  field 300 2 350 10 {"Page total " & ToText(Sum(Logbook.HospitalClaim), "#,##0.00")} size 7 align center
  pagenumber 750 2 200 10 align right size 7
end
section reportfooter height 20
  field 750 4 100 12 {Sum(Logbook.HospitalClaim)} format "#,##0.00" align right bold
  field 850 4 100 12 {Sum(Logbook.ProfessionalFee)} format "#,##0.00" align right bold
end
)RPT";

struct Fixture {
    Fixture()
    {
        // The in-memory database lasts only as long as this connection, so the fixture keeps it
        // open for the whole run.
        connection = db::Connection::connect(QStringLiteral("sqlite::memory:"));
        server::createSchema(*connection);
        // Report::open is given only a path, so the report reaches this database through the
        // default connection.
        db::setDefaultConnection(connection.get());
        const char *types[] = {"EMPLOYED", "SELF-EMPLOYED", "INDIGENT", "OFW"};
        // One transaction for all the rows; otherwise SQLite would commit each INSERT by itself.
        connection->transaction([&] {
            // Row 1 is SELF-EMPLOYED (1 % 4), admitted 2024-01-02, discharged 2024-01-05, with
            // 1001.25 and 500.50. Each member type gets 250 rows, and the grand totals come to
            // 1,625,625.00 and 750,250.00.
            for (int i = 1; i <= 1000; ++i)
                connection->execute(QStringLiteral("INSERT INTO Medicare..tbBenchLogbook VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                    {i, QString::number(9000000 + i), QStringLiteral("SAMPLE PATIENT %1, JUAN").arg(i), types[i % 4],
                                     QDate(2024, 1, 1).addDays(i % 360), QDate(2024, 1, 4).addDays(i % 360), QStringLiteral("COMMUNITY ACQUIRED PNEUMONIA"),
                                     1000.0 + i * 1.25, 500.0 + i * 0.5});
        });
        // The report goes to disk because the benchmark times opening it from a file. The QFile
        // closes, and so flushes, when the constructor ends, before the first open.
        QFile f(dir.filePath("Logbook.rpt"));
        f.open(QIODevice::WriteOnly);
        f.write(kLogbook);
    }
    // Declared before the connection, so it is destroyed after it.
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> connection;
};

void BM_Logbook1000RowsToPdf(benchmark::State &state)
{
    // Static because Google Benchmark may call this function several times while it settles the
    // number of iterations; the database is filled once, outside the timed loop.
    static Fixture fixture;
    int pages = 0;
    for (auto _ : state) {
        // Opened afresh on each pass, so that reading the file, running the query and laying out
        // the pages are all timed.
        auto report = report::Report::open(fixture.dir.filePath("Logbook.rpt"));
        report->setHospitalNameText(QStringLiteral("SAMPLE GENERAL HOSPITAL"));
        // The admission dates run from 2024-01-01 to 2024-12-25 (i % 360 is at most 359), so this
        // period takes in all 1,000 rows.
        report->parameter("@STARTDATE")->SetCurrentValue(QDate(2024, 1, 1));
        report->parameter("@ENDDATE")->SetCurrentValue(QDate(2024, 12, 31));
        // A reference into the report, used only while this pass's report is alive.
        const report::Document &doc = report->document();
        report::writePdf(doc, fixture.dir.filePath("Logbook.pdf"));
        pages = doc.pageCount();
        benchmark::DoNotOptimize(doc.recordCount);
    }
    state.counters["pages"] = pages;
    state.counters["rows"] = 1000;
    // Read after the loop, from the PDF the last pass left at the shared path.
    state.counters["pdf_kB"] = double(QFileInfo(fixture.dir.filePath("Logbook.pdf")).size()) / 1024.0;
}
BENCHMARK(BM_Logbook1000RowsToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    // Has to come before the QApplication, which chooses its platform plugin as it is constructed.
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
