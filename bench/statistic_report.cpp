// The monthly statistic report (report code 52) over the benchmark hospital's last 95 days of
// discharges (some 12,000 claims): the report laid out as the report window loads it, and its
// statement alone twice, once as the report file writes it (each claim's benefit and charges
// through the claim functions HospitalPart and ActualCharges), once with the functions' sums
// written into it by hand. The two must take about the same time: the one reader of a claim's
// benefit costs no more than the sum it stands for. "claims" counts the report's claims. Beside
// it the untagged claims (report code 47) of the same days, a page of rows per claim: laid out,
// and its statement alone.
//
//   bench_statistic_report [--db=<connection string>] [Google Benchmark flags]
#include "BenchDatabase.h"

#include "platform/db/ClaimFunctions.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "platform/report/Report.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ReportRequest.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/HospitalSettings.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<bench::Hospital> g_hospital;
constexpr int kDays = 95;

QDate firstDay(db::Connection &c) { return c.serverToday().addDays(-kDays); }

// The report file's statement: the functions as written, or each replaced by its own sum.
QString statement(bool inlineSums)
{
    QString sql = QStringLiteral("SELECT COALESCE(y.Name, p.MemberType, '') AS MemberType, COUNT(*) AS Claims, SUM(ActualCharges(p.IDNum)) AS Actual, "
                                 "SUM(HospitalPart(p.IDNum)) AS Benefit FROM Medicare..tbMedPatient AS p "
                                 "LEFT JOIN Medicare..tbmedtype AS y ON CAST(y.code AS TEXT) = TRIM(p.MemberType) "
                                 "WHERE p.dcrdate >= ? AND p.dcrdate < ? GROUP BY COALESCE(y.Name, p.MemberType, '') ORDER BY 1");
    if (inlineSums)
        for (const db::ClaimFunction &f : db::claimFunctions())
            sql.replace(QLatin1String(f.name) + QStringLiteral("(p.IDNum)"), QLatin1Char('(') + f.select(QStringLiteral("p.IDNum")) + QLatin1Char(')'));
    return sql;
}

void runStatement(benchmark::State &state, bool inlineSums)
{
    db::Connection &c = g_hospital->conn();
    const QString sql = statement(inlineSums);
    const QVariantList period{QDateTime(firstDay(c), QTime(0, 0)), QDateTime(c.serverToday().addDays(1), QTime(0, 0))};
    int claims = 0;
    for (auto _ : state) {
        const db::Recordset rs = c.open(sql, period);
        claims = 0;
        for (int r = 0; r < rs.RecordCount(); ++r)
            claims += rs.valueAt(r, 1).toInt();
    }
    state.counters["claims"] = claims;
}

void BM_StatementThroughTheClaimFunctions(benchmark::State &state) { runStatement(state, false); }
void BM_StatementWithTheSumsInline(benchmark::State &state) { runStatement(state, true); }

void laidOut(benchmark::State &state, int code);
void BM_Report52LaidOut(benchmark::State &state) { laidOut(state, 52); }

// Report 47's statement as its file writes it: each untagged claim's charges and benefit.
void BM_Report47Statement(benchmark::State &state)
{
    db::Connection &c = g_hospital->conn();
    const QString sql = QStringLiteral(
        "SELECT p.IDNum, p.HospNum, p.MemberNumber, p.AdmDate, p.dcrdate AS DcrDate, ActualCharges(p.IDNum) AS Actual, HospitalPart(p.IDNum) AS Benefit "
        "FROM Medicare..tbMedPatient AS p WHERE p.dcrdate >= ? AND p.dcrdate < ? AND p.TransmittalNum IS NULL "
        "ORDER BY COALESCE(p.LastName, ''), COALESCE(p.FirstName, ''), p.IDNum");
    const QVariantList period{QDateTime(firstDay(c), QTime(0, 0)), QDateTime(c.serverToday().addDays(1), QTime(0, 0))};
    int claims = 0;
    for (auto _ : state)
        claims = c.open(sql, period).RecordCount();
    state.counters["claims"] = claims;
}

void laidOut(benchmark::State &state, int code)
{
    db::Connection &c = g_hospital->conn();
    reports::ReportRequest r;
    r.WhatReport = code;
    r.StartDate = firstDay(c).toString(QStringLiteral("MM/dd/yyyy"));
    r.EndDate = c.serverToday().toString(QStringLiteral("MM/dd/yyyy"));
    int pages = 0;
    for (auto _ : state) {
        reports::LoadedReport loaded = reports::openRequestedReport(r, c);
        reports::pointTablesAtDatabase(loaded);
        pages = loaded.report->document().pageCount();
    }
    state.counters["pages"] = pages;
}

void BM_Report47LaidOut(benchmark::State &state) { laidOut(state, 47); }

BENCHMARK(BM_StatementThroughTheClaimFunctions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementWithTheSumsInline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report52LaidOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report47Statement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report47LaidOut)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    g_hospital = std::make_unique<bench::Hospital>(bench::takeDatabaseArgument(argc, argv));
    db::setDefaultConnection(&g_hospital->conn());
    // the report window's folders: the program's REPORTS beside the benchmark's folder
    const QString programFolder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    reports::viewerServices().programFolder = [programFolder] { return programFolder; };
    shared::hospital().ClientName = QStringLiteral("SAMPLE");
    bench::runBenchmarks(argc, argv);
    db::setDefaultConnection(nullptr);
    g_hospital.reset();
    return 0;
}
