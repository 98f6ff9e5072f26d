// The program's own payment register of a period (report code 92, variant 2, the sample site's
// "PaymentRegisterAll_ALL_OR_WDaterange.rpt") over 10,000 payments, to PDF, as the report window
// loads it: the request through the catalogue, the file's query, the layout of its pages and the
// PDF. The counters give the time of each step of the last run (ms): "query" the file's table read
// through the program's connection, "layout" the pages laid out (the query included), "pdf" the
// file written, and "layout_cpu" and "pdf_cpu" the processor time of those two steps, which a
// machine busy with other work changes less; "exact" is 1 when the grand total equals the
// database's sum; "findings" counts what the layout check finds on the pages and "below_8pt" the
// figures and names printed smaller than the register's 8 pt (both 0), checked once after the runs.
//
//   bench_register_report                                a new SQLite database in a temporary folder
//   bench_register_report --db=postgresql://user@/db?host=/socket/dir
//                                                        that PostgreSQL database (filled when empty)
//   BENCH_PDF=/tmp/register.pdf bench_register_report   keeps the register's PDF there
//
// The register must reach its PDF in under a second on SQLite: the program ends with a failure
// when its best run (of the iterations and repetitions it made) took longer. PostgreSQL runs
// are timed and shown, not held to it.
#include "BenchDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "platform/db/Money.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ViewerServices.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr int kPayments = 10000;
const QDate kFirstDay(2024, 1, 1);
constexpr double kLimitMs = 1000;

QString g_connectionString;

// The processor time this thread has used (ms).
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
double g_bestMs = -1; // the fastest run from the request to the written PDF

struct Fixture {
    Fixture()
    {
        QString cs = g_connectionString;
        if (cs.isEmpty())
            cs = QStringLiteral("sqlite:") + dir.path();
        connection = db::Connection::connect(cs);
        server::createSchema(*connection);
        db::setDefaultConnection(connection.get());
        if (connection->scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPayment")).toInt() == 0)
            fill();
        else if (connection->scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE ORNumber LIKE 'BR%'")).toInt() != kPayments)
            throw std::runtime_error("the benchmark database holds other payments: give an empty database");
        total = shared::Money::fromVariant(connection->scalar(QStringLiteral("SELECT SUM(Amount) FROM Medicare..tbMedPayment")));
        // the report window's folders: the program's REPORTS beside the benchmark's folder
        programFolder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
        reports::viewerServices().programFolder = [this] { return programFolder; };
        shared::hospital().ClientName = QStringLiteral("SAMPLE");
        shared::hospital().SiteReportPath = reports::siteReportFolder();
    }

    // 2,500 claims of a year, each paid in four payments under receipts of 25 payments each.
    void fill()
    {
        const char *types[] = {"1", "2", "3", "4", "5", "6"};
        connection->transaction([&] {
            bench::BulkInsert patients(*connection, QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, MemberType)"), 5);
            for (int claim = 1; claim <= kPayments / 4; ++claim)
                patients.add({QString::number(2400000 + claim), QStringLiteral("BR-%1").arg(claim), QString::fromLatin1(bench::lastName(claim)),
                              QStringLiteral("PATIENT %1").arg(claim), QString::fromLatin1(types[claim % 6])});
            patients.flush();
            bench::BulkInsert payments(*connection,
                                       QStringLiteral("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, "
                                                      "DrugAmt, OthersAmt, ORAmt, APVNum)"),
                                       11);
            for (int i = 0; i < kPayments; ++i) {
                const int claim = i / 4 + 1;
                const shared::Money room = shared::Money::fromCentavos(120000 + (i * 37) % 90000), drugs = shared::Money::fromCentavos(45010 + (i * 53) % 60000),
                                    others = shared::Money::fromCentavos(i % 3 ? 21050 : 0), operating = shared::Money::fromCentavos(i % 7 ? 0 : 350000);
                const shared::Money gross = room + drugs + others + operating;
                const shared::Money tax = gross.percent(2, 1, shared::Rounding::HalfAway);
                payments.add({QString::number(2400000 + claim), i % 4 + 1, QStringLiteral("BR%1").arg(100000 + i / 25),
                              QDateTime(kFirstDay.addDays((i / 25) % 365), QTime(9, 0)), (gross - tax).toVariant(), tax.toVariant(), room.toVariant(),
                              drugs.toVariant(), others.toVariant(), operating.toVariant(), QStringLiteral("APV-%1").arg(i / 100)});
            }
        });
    }

    QTemporaryDir dir;
    std::unique_ptr<db::Connection> connection;
    shared::Money total;
    QString programFolder;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

reports::ReportRequest registerRequest()
{
    reports::ReportRequest r;
    r.WhatReport = 92;
    r.ReportType = 2;
    r.Agency = QStringLiteral("ALL - ");
    r.StartDate = kFirstDay.toString(QStringLiteral("MM/dd/yyyy"));
    r.EndDate = kFirstDay.addYears(1).addDays(-1).toString(QStringLiteral("MM/dd/yyyy"));
    return r;
}

void BM_PaymentRegisterFileOf10000PaymentsToPdf(benchmark::State &state)
{
    Fixture &f = fixture();
    // BENCH_PDF keeps the file where it says, to look at its pages
    const QString pdf = qEnvironmentVariableIsEmpty("BENCH_PDF") ? f.dir.filePath(QStringLiteral("register.pdf")) : qEnvironmentVariable("BENCH_PDF");
    double query = 0, layout = 0, write = 0, layoutCpu = 0, writeCpu = 0;
    int pages = 0;
    bool exact = false;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        double cpu = threadCpuMs();
        reports::LoadedReport loaded = reports::openRequestedReport(registerRequest(), *f.connection);
        reports::pointTablesAtDatabase(loaded);
        const report::Document &doc = loaded.report->document();
        layout = double(t.nsecsElapsed()) / 1e6;
        layoutCpu = threadCpuMs() - cpu;
        t.restart();
        cpu = threadCpuMs();
        report::writePdf(doc, pdf);
        write = double(t.nsecsElapsed()) / 1e6;
        writeCpu = threadCpuMs() - cpu;
        if (g_bestMs < 0 || layout + write < g_bestMs)
            g_bestMs = layout + write;
        pages = doc.pageCount();
        exact = false;
        const QString total = f.total.format(u"#,##0.00");
        for (const report::DrawOp &op : doc.pages.last())
            exact = exact || op.text == total;
        // the file's query alone, as the layout ran it
        state.PauseTiming();
        const report::TableDef &table = loaded.report->definition().tables.first();
        t.restart();
        const db::Recordset rows = f.connection->open(table.sql, {QDateTime(kFirstDay, QTime(0, 0)), QDateTime(kFirstDay.addYears(1), QTime(0, 0))});
        query = double(t.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(rows.RecordCount());
        state.ResumeTiming();
    }
    // the pages as a clerk reads them: nothing the layout check finds, every value at 8 pt
    {
        reports::LoadedReport loaded = reports::openRequestedReport(registerRequest(), *f.connection);
        reports::pointTablesAtDatabase(loaded);
        const report::Document &doc = loaded.report->document();
        int small = 0;
        for (const QVector<report::DrawOp> &page : doc.pages)
            for (const report::DrawOp &op : page)
                small += op.kind == report::DrawOp::Kind::Text && op.fromData && !op.text.isEmpty() && op.font.size < 8 ? 1 : 0;
        state.counters["findings"] = double(report::checkLayout(doc).size());
        state.counters["below_8pt"] = small;
    }
    state.counters["query"] = query;
    state.counters["layout"] = layout;
    state.counters["pdf"] = write;
    state.counters["layout_cpu"] = layoutCpu;
    state.counters["pdf_cpu"] = writeCpu;
    state.counters["pages"] = pages;
    state.counters["rows"] = kPayments;
    state.counters["exact"] = exact ? 1 : 0;
    state.counters["pdf_kB"] = double(QFileInfo(pdf).size()) / 1024.0;
}
// several runs, the best of which counts: the machine may be busy with other work for one of them
BENCHMARK(BM_PaymentRegisterFileOf10000PaymentsToPdf)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    g_connectionString = bench::takeDatabaseArgument(argc, argv);
    bench::runBenchmarks(argc, argv);
    if (g_bestMs < 0)
        return 0; // filtered out
    const bool sqlite = fixture().connection->backend() == db::Backend::SQLite;
    std::printf("Best run to PDF: %.0f ms on %s%s\n", g_bestMs, sqlite ? "SQLite" : "PostgreSQL",
                sqlite ? qPrintable(QStringLiteral(" (limit %1 ms)").arg(kLimitMs)) : "");
    if (sqlite && g_bestMs >= kLimitMs) {
        std::printf("FAILED: the register took %.0f ms at best, not under %.0f ms\n", g_bestMs, kLimitMs);
        return 1;
    }
    return 0;
}
