// The monthly statistic report (report code 52) over the benchmark hospital's last 95 days of
// discharges (some 12,000 claims): the report laid out as the report window loads it, and its
// statement alone twice, once as the report file writes it (each claim's benefit and charges
// through the claim functions HospitalPart and ActualCharges), once with the functions' sums
// written into it by hand. The two must take about the same time: the one reader of a claim's
// benefit costs no more than the sum it stands for. "claims" counts the report's claims. Beside
// it the untagged claims (report code 47) of the same days, a page of rows per claim: laid out,
// and its statement alone.
//
// Each claim carries its claim form 2 (Medicare..tbMedClaim) and each computed claim its
// computation's charges, so that the claims' amounts are read as a hospital's are: one claim in
// four with purchases made outside (row e), some of them examinations.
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
#include <QSet>
#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<bench::Hospital> g_hospital;
constexpr int kDays = 95;

QDate firstDay(db::Connection &c) { return c.serverToday().addDays(-kDays); }

// Claim form 2's charges of every claim of the benchmark hospital and its computation's charges
// (a claim computed), added once to a hospital that has none: the same amounts on every run, made
// from the claim's number. Amounts are pesos and centavos, each part its PhilHealth and patient
// parts; row e (one claim in four) is the patient's alone.
void addClaimCharges(db::Connection &c)
{
    const QString bench = QStringLiteral("SELECT p.IDNum FROM Medicare..tbMedPatient AS p WHERE p.HospNum LIKE 'BN%'");
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedClaim AS f WHERE f.IDNum IN (%1)").arg(bench)).toInt() > 0)
        return;
    const db::Recordset claims = c.open(bench + QStringLiteral(" ORDER BY p.IDNum"));
    const QSet<QString> computed = [&] {
        QSet<QString> ids;
        const db::Recordset rs = c.open(QStringLiteral("SELECT a.IDNum FROM Medicare..tbMedActual AS a"));
        for (int r = 0; r < rs.RecordCount(); ++r)
            ids.insert(rs.valueAt(r, 0).toString());
        return ids;
    }();
    using shared::Money;
    c.transaction([&] {
        bench::BulkInsert form(c, QStringLiteral("INSERT INTO Medicare..tbMedClaim (IDNum, ActualRoomBoard, ActualDrugs, ActualOthers, ActualOR, ActualOutside, "
                                                 "MedRoomBoard, MedDrugs, MedOthers, MedOR, MedOutside, PatientRoomBoard, PatientDrugs, PatientOthers, "
                                                 "PatientOR, PatientOutside, LabOutside)"),
                               17);
        for (int r = 0; r < claims.RecordCount(); ++r) {
            const QString id = claims.valueAt(r, 0).toString();
            const qint64 n = id.toLongLong();
            const Money actual[4] = {Money::fromCentavos(200000 + n % 5 * 25000), Money::fromCentavos(500000 + n % 7 * 31025),
                                     Money::fromCentavos(150000 + n % 3 * 1050), Money::fromCentavos(n % 3 == 0 ? 400000 : 0)};
            Money med[4], patient[4];
            for (int k = 0; k < 4; ++k) {
                med[k] = actual[k].percent(60, 1, shared::Rounding::HalfAway);
                patient[k] = actual[k] - med[k];
            }
            const Money outside = n % 4 == 0 ? Money::fromCentavos(80000 + n % 9 * 1075) : Money();
            const Money examinations = n % 8 == 0 ? Money::fromCentavos(25000) : Money();
            QVariantList row{id};
            const Money *parts[] = {actual, med, patient};
            for (const Money *part : parts) {
                for (int k = 0; k < 4; ++k)
                    row << part[k].toVariant();
                row << (part == med ? Money() : outside + examinations).toVariant();
            }
            row << examinations.toVariant();
            form.add(row);
            if (computed.contains(id))
                c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET ActualRoomBoard = ?, ActualDrug = ?, ActualOthers = ?, ActualOR = ?, MedRoomBoard = ?, "
                                         "MedDrug = ?, MedOthers = ?, MedOR = ?, PatientRoomBoard = ?, PatientDrug = ?, PatientOthers = ?, PatientOR = ? "
                                         "WHERE IDNum = ?"),
                          {actual[0].toVariant(), actual[1].toVariant(), actual[2].toVariant(), actual[3].toVariant(), med[0].toVariant(), med[1].toVariant(),
                           med[2].toVariant(), med[3].toVariant(), patient[0].toVariant(), patient[1].toVariant(), patient[2].toVariant(),
                           patient[3].toVariant(), id});
        }
    });
    if (c.backend() == db::Backend::PostgreSQL)
        c.execute(QStringLiteral("ANALYZE"));
}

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
    addClaimCharges(g_hospital->conn());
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
