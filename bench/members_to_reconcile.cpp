// The members to reconcile (suite::membersKeptApart), as Delete Member's window and the start that
// upgraded list them, over 20,000 pairs: each number kept under its 2-9-1 form and, for another
// record, under its twelve plain digits, each member with a claim, among 100,000 other claims;
// and the look-up of one member kept apart (suite::memberNumberAsKept) that every screen runs.
// On an SQLite folder, and on PostgreSQL when CLAIMS_BENCH_PG names a database to use (its rows
// are made there once and kept).
//
//   cmake -S . -B build -DCLAIMS_BUILD_BENCHMARKS=ON && cmake --build build --target bench_members_to_reconcile
//   build/bench/bench_members_to_reconcile
//   CLAIMS_BENCH_PG=postgresql://user@/claims_bench?host=/tmp build/bench/bench_members_to_reconcile
#include "BenchDatabase.h"
#include "platform/suite/MemberNumber.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPairs = 20000;
constexpr int kOtherClaims = 100000;

std::unique_ptr<QTemporaryDir> g_dir;

QString digitsOf(int i) { return QStringLiteral("19%1").arg(i, 10, 10, QLatin1Char('0')); }

// The pairs, their claims and the other claims, once per database.
std::unique_ptr<db::Connection> hospital(const QString &connectionString)
{
    auto c = db::Connection::connect(connectionString);
    server::createSchema(*c);
    if (c->scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedMember")).toInt() >= 2 * kPairs)
        return c;
    c->transaction([&] {
        bench::BulkInsert members(*c, QStringLiteral("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName, FirstName)"), 3);
        bench::BulkInsert claims(*c, QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, MemberNumber)"), 2);
        for (int i = 0; i < kPairs; ++i) {
            const QString d = digitsOf(i);
            const QString stored = suite::memberNumberAsStored(d);
            members.add({stored, QString::fromLatin1(bench::lastName(i)), QStringLiteral("ELMER")});
            members.add({d, QString::fromLatin1(bench::lastName(i)), QStringLiteral("ELMO")});
            claims.add({QString::number(1000000 + 2 * i), stored});
            claims.add({QString::number(1000001 + 2 * i), d});
        }
        for (int i = 0; i < kOtherClaims; ++i) {
            const QString stored = suite::memberNumberAsStored(QStringLiteral("29%1").arg(i % 60000, 10, 10, QLatin1Char('0')));
            if (i < 60000)
                members.add({stored, QString::fromLatin1(bench::lastName(i)), QStringLiteral("ANA")});
            claims.add({QString::number(2000000 + i), stored});
        }
    });
    return c;
}

void listOn(benchmark::State &state, const QString &connectionString)
{
    auto c = hospital(connectionString);
    for (auto _ : state) {
        const QVector<suite::MemberKeptApart> pairs = suite::membersKeptApart(*c);
        if (pairs.size() != kPairs || pairs.first().keptClaims.size() != 1 || pairs.first().storedClaims.size() != 1) {
            state.SkipWithError("the list does not hold every pair with its claims");
            return;
        }
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["pairs"] = kPairs;
}

void lookUpOn(benchmark::State &state, const QString &connectionString)
{
    auto c = hospital(connectionString);
    int i = 0;
    for (auto _ : state) {
        const QString d = digitsOf(i++ % kPairs);
        if (suite::memberNumberAsKept(*c, d) != d) {
            state.SkipWithError("a member kept apart is not found under his number");
            return;
        }
    }
}

QString sqliteFolder() { return QStringLiteral("sqlite:") + g_dir->path() + QStringLiteral("/db"); }

QString postgres(benchmark::State &state)
{
    const QString pg = qEnvironmentVariable("CLAIMS_BENCH_PG");
    if (pg.isEmpty())
        state.SkipWithError("CLAIMS_BENCH_PG is not set");
    return pg;
}

void BM_MembersToReconcileSqlite(benchmark::State &state) { listOn(state, sqliteFolder()); }
void BM_MembersToReconcilePostgres(benchmark::State &state)
{
    if (const QString pg = postgres(state); !pg.isEmpty())
        listOn(state, pg);
}
void BM_MemberKeptApartLookUpSqlite(benchmark::State &state) { lookUpOn(state, sqliteFolder()); }
void BM_MemberKeptApartLookUpPostgres(benchmark::State &state)
{
    if (const QString pg = postgres(state); !pg.isEmpty())
        lookUpOn(state, pg);
}
BENCHMARK(BM_MembersToReconcileSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MembersToReconcilePostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemberKeptApartLookUpSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemberKeptApartLookUpPostgres)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    g_dir = std::make_unique<QTemporaryDir>();
    bench::runBenchmarks(argc, argv);
    g_dir.reset();
    return 0;
}
