// A 10,000-row payment register to PDF, grouped by month and membership type with group totals,
// and the month x membership-type cross-tab of the same payments: opening the report file,
// reading its table, laying out the pages and writing the PDF. Each counter "exact" is 1 when the
// report's grand total equals the database's sum to the centavo.
#include "BenchDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "platform/db/Schema.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "server/Database.h"
#include "platform/db/Money.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The fixture's loop and the "rows" counters follow this number, but the names of both benchmarks
// spell out 10000 and have to be changed with it.
constexpr int kRows = 10000;

// Registered during static initialization, so the table is known before Fixture calls
// server::createSchema. The fixture's INSERT names no columns and binds nine values by position,
// so the order here must stay the order of those values.
const db::schema::Registrar kBenchTable{
    {QStringLiteral("Medicare"), QStringLiteral("tbBenchPaymentRegister"),
     {{QStringLiteral("PaymentNo"), db::schema::Type::Int},
      {QStringLiteral("IDNum"), db::schema::Type::Text},
      {QStringLiteral("PatientName"), db::schema::Type::Text},
      {QStringLiteral("MemberType"), db::schema::Type::Text},
      {QStringLiteral("ORNumber"), db::schema::Type::Text},
      {QStringLiteral("DatePaid"), db::schema::Type::Date},
      {QStringLiteral("PaidMonth"), db::schema::Type::Int},
      {QStringLiteral("Amount"), db::schema::Type::Money},
      {QStringLiteral("Tax"), db::schema::Type::Money}},
     {},
     {}},
};

// Written once for both reports: Fixture::write puts it where each has %TABLE%. The rows come
// sorted by PaidMonth, then MemberType, the order in which kRegister nests its groups; PaymentNo
// fixes the order within a group.
const char *kTable = R"RPT(
table Pay
  location Medicare.dbo.tbBenchPaymentRegister
  sql <<
    SELECT PaymentNo, IDNum, PatientName, MemberType, ORNumber, DatePaid, PaidMonth, Amount, Tax
    FROM Medicare..tbBenchPaymentRegister ORDER BY PaidMonth, MemberType, PaymentNo
  >>
end
)RPT";

// The grand total is printed with "0.00", without thousands separators, unlike the group totals.
// The benchmark looks for exactly that text, built by plain(), among the texts of the last page,
// so another format here would turn "exact" to 0.
const char *kRegister = R"RPT(report "Payment Register"
page Legal landscape margins 0.4in 0.4in 0.4in 0.4in
font "Helvetica" 8
%TABLE%
group PaidMonth by {Pay.PaidMonth} repeat
group MemberType by {Pay.MemberType}
running Line {Pay.PaymentNo} count
section pageheader height 34
  field 0 0 950 14 {HospitalName} bold size 11 align center
  text 0 20 40 12 "LINE" bold
  text 40 20 80 12 "OR NO." bold
  text 120 20 80 12 "CLAIM" bold
  text 200 20 260 12 "PATIENT" bold
  text 460 20 80 12 "DATE PAID" bold
  text 650 20 100 12 "TAX" bold align right
  text 750 20 100 12 "AMOUNT" bold align right
  line 0 33 950 33
end
section groupheader PaidMonth height 16
  field 0 2 300 12 {"MONTH " & ToText(Pay.PaidMonth, "0")} bold
end
section groupheader MemberType height 14
  field 20 1 300 12 {"MEMBERSHIP: " & Pay.MemberType} bold
end
section detail height 12
  field 0 0 40 12 {Line} format "0"
  field 40 0 80 12 {Pay.ORNumber}
  field 120 0 80 12 {Pay.IDNum}
  field 200 0 260 12 {Pay.PatientName}
  field 460 0 80 12 {Pay.DatePaid} format "MM/dd/yyyy"
  field 650 0 100 12 {Pay.Tax} format "#,##0.00" align right
  field 750 0 100 12 {Pay.Amount} format "#,##0.00" align right
end
section groupfooter MemberType height 14
  field 460 1 190 12 {"Total, " & Pay.MemberType} italic
  field 650 1 100 12 {Sum(Pay.Tax)} format "#,##0.00" align right
  field 750 1 100 12 {Sum(Pay.Amount)} format "#,##0.00" align right bold
end
section groupfooter PaidMonth height 16
  field 460 2 190 12 {"Total, month " & ToText(Pay.PaidMonth, "0")} bold
  field 750 2 100 12 {Sum(Pay.Amount)} format "#,##0.00" align right bold
end
section pagefooter height 14
  pagenumber 750 2 200 10 align right size 7
end
section reportfooter height 20
  text 460 4 190 12 "GRAND TOTAL" bold
  field 750 4 100 12 {Sum(Pay.Amount)} format "0.00" align right bold
end
)RPT";

// The totals take the value format "#,##0.00", so this benchmark compares with a text that has
// thousands separators, not with plain().
const char *kCrossTab = R"RPT(report "Payments by Month and Membership"
page Letter landscape margins 0.5in 0.5in 0.5in 0.5in
font "Helvetica" 8
%TABLE%
section reportheader height 20
  field 0 0 720 16 {HospitalName} bold size 11 align center
end
section reportfooter height 20
  crosstab 0 0 720 20 rows {Pay.PaidMonth} columns {Pay.MemberType} value {Pay.Amount} format "#,##0.00" rowtitle "MONTH" totaltitle "TOTAL" border
end
)RPT";

struct Fixture {
    Fixture()
    {
        // The database lives in memory and goes with its connection, so each process fills a new
        // one and needs no check for rows left by an earlier run.
        connection = db::Connection::connect(QStringLiteral("sqlite::memory:"));
        server::createSchema(*connection);
        // runToPdf gives the report no connection, so the default one has to be set before the
        // first report runs.
        db::setDefaultConnection(connection.get());
        const char *types[] = {"EMPLOYED", "SELF-EMPLOYED", "INDIGENT", "OFW", "LIFETIME", "SPONSORED"};
        // One transaction for all the rows; otherwise SQLite would commit each of the 10,000
        // inserts by itself.
        connection->transaction([&] {
            for (int i = 1; i <= kRows; ++i) {
                // amounts with centavos, among them many 0.10
                const shared::Money amount = shared::Money::fromCentavos(i % 5 == 0 ? 10 : 150000 + (i * 37) % 100000);
                // Two percent in whole centavos, the fraction dropped: row 1 has 150037 centavos
                // and a tax of 3000, row 5 has 10 centavos and a tax of 0.
                const shared::Money tax = shared::Money::fromCentavos(amount.centavos() / 50);
                // Remainders 0 to 364 give January 1 to December 30 of 2024, a leap year, so all
                // twelve months have rows.
                const QDate paid = QDate(2024, 1, 1).addDays(i % 365);
                // Seven consecutive rows share a receipt number, except at the ends: rows 1 to 6
                // have OR300000, rows 7 to 13 OR300001. PaidMonth is year and month in one number,
                // 202401 for January, so it sorts by time.
                connection->execute(QStringLiteral("INSERT INTO Medicare..tbBenchPaymentRegister VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                    {i, QString::number(2400000 + i), QStringLiteral("SAMPLE PATIENT %1, MARIA").arg(i), types[i % 6],
                                     QStringLiteral("OR%1").arg(300000 + i / 7), paid, paid.year() * 100 + paid.month(), amount.toVariant(),
                                     tax.toVariant()});
            }
        });
        // Summed by the database from the stored rows, not in the loop above, so "exact" compares
        // the report with what the table holds.
        databaseTotal = shared::Money::fromVariant(connection->scalar(QStringLiteral("SELECT SUM(Amount) FROM Medicare..tbBenchPaymentRegister")));
        write("Register.rpt", kRegister);
        write("CrossTab.rpt", kCrossTab);
    }
    void write(const char *name, const char *text)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(QString::fromLatin1(text).replace(QStringLiteral("%TABLE%"), QString::fromLatin1(kTable)).toUtf8());
    }
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> connection;
    shared::Money databaseTotal;
};

// Built at the first call and kept, as Google Benchmark may call a benchmark function several
// times while it settles the number of iterations.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Runs a report file to PDF; the texts of its last page.
QStringList runToPdf(const QString &file, int *pages)
{
    // The file is opened anew in each run, so reading the report definition is part of the
    // measured time.
    auto report = report::Report::open(fixture().dir.filePath(file));
    report->setHospitalNameText(QStringLiteral("SAMPLE GENERAL HOSPITAL"));
    // The document is a reference obtained from the report, which must therefore outlive its use;
    // the texts returned are copies.
    const report::Document &doc = report->document();
    report::writePdf(doc, fixture().dir.filePath(file + QStringLiteral(".pdf")));
    *pages = doc.pageCount();
    QStringList texts;
    for (const report::DrawOp &op : doc.pages.last())
        if (op.kind == report::DrawOp::Kind::Text)
            texts << op.text;
    return texts;
}

// Works in whole centavos, so no rounding enters: 123405 gives "1234.05", the padding keeping the
// zero of "05". Meant for amounts of zero or more.
QString plain(const shared::Money &m)
{
    return QString::number(m.centavos() / 100) + QLatin1Char('.') + QString::number(m.centavos() % 100).rightJustified(2, QLatin1Char('0'));
}

void BM_PaymentRegister10000RowsWithGroupTotalsToPdf(benchmark::State &state)
{
    // Called before the loop so that filling the table is not timed.
    fixture();
    int pages = 0;
    QStringList last;
    for (auto _ : state)
        last = runToPdf(QStringLiteral("Register.rpt"), &pages);
    state.counters["pages"] = pages;
    state.counters["rows"] = kRows;
    // QStringList::contains compares whole texts, so a longer figure that merely includes the
    // total does not count.
    state.counters["exact"] = last.contains(plain(fixture().databaseTotal)) ? 1 : 0;
    state.counters["pdf_kB"] = double(QFileInfo(fixture().dir.filePath("Register.rpt.pdf")).size()) / 1024.0;
}
BENCHMARK(BM_PaymentRegister10000RowsWithGroupTotalsToPdf)->Unit(benchmark::kMillisecond);

void BM_MonthByMembershipCrossTab10000RowsToPdf(benchmark::State &state)
{
    fixture();
    int pages = 0;
    QStringList last;
    for (auto _ : state)
        last = runToPdf(QStringLiteral("CrossTab.rpt"), &pages);
    const shared::Money total = fixture().databaseTotal;
    // The double holds only whole pesos and the centavos are appended as an integer, so nothing is
    // rounded: 123456705 gives "1,234,567.05". The fixed English locale keeps the separators the
    // same on every machine.
    const QString grouped = QLocale(QLocale::English).toString(double(total.centavos() / 100), 'f', 0) + QLatin1Char('.') +
                            QString::number(total.centavos() % 100).rightJustified(2, QLatin1Char('0'));
    state.counters["pages"] = pages;
    state.counters["rows"] = kRows;
    state.counters["exact"] = last.contains(grouped) ? 1 : 0;
}
BENCHMARK(BM_MonthByMembershipCrossTab10000RowsToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    // Has to come before QApplication, which chooses its platform plugin when it is constructed.
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
