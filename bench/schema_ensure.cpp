// The schema check that every start-up runs, on a database that already has the schema: on an
// SQLite folder, and on PostgreSQL when CLAIMS_BENCH_PG names a database to use (its tables are
// created there and kept).
//
//   cmake -S . -B build -DCLAIMS_BUILD_BENCHMARKS=ON && cmake --build build --target bench_schema_ensure
//   build/bench/bench_schema_ensure
//   CLAIMS_BENCH_PG=postgresql://user@/claims_bench?host=/tmp build/bench/bench_schema_ensure
#include "BenchDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "server/Database.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_dir;

// Each iteration opens the connection as the program does, then checks the schema. With
// `walk`, the database first looks as if another build had recorded it, so every table is
// checked (the first start after an upgrade of the program).
void ensureOn(benchmark::State &state, const QString &connectionString, bool walk)
{
    {
        auto c = db::Connection::connect(connectionString);
        server::createSchema(*c);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto c = db::Connection::connect(connectionString);
        if (walk)
            c->execute(QStringLiteral("UPDATE Medicare..tbSchemaVersion SET Fingerprint = 'another build'"));
        state.ResumeTiming();
        server::createSchema(*c);
    }
}

QString sqliteFolder() { return QStringLiteral("sqlite:") + g_dir->path() + QStringLiteral("/db"); }

void onPostgres(benchmark::State &state, bool walk)
{
    const QString pg = qEnvironmentVariable("CLAIMS_BENCH_PG");
    if (pg.isEmpty()) {
        state.SkipWithError("CLAIMS_BENCH_PG is not set");
        return;
    }
    ensureOn(state, pg, walk);
}

void BM_EnsureExistingSqlite(benchmark::State &state) { ensureOn(state, sqliteFolder(), false); }
void BM_EnsureExistingPostgres(benchmark::State &state) { onPostgres(state, false); }
void BM_EnsureWalkSqlite(benchmark::State &state) { ensureOn(state, sqliteFolder(), true); }
void BM_EnsureWalkPostgres(benchmark::State &state) { onPostgres(state, true); }
BENCHMARK(BM_EnsureExistingSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsureExistingPostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsureWalkSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsureWalkPostgres)->Unit(benchmark::kMillisecond);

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
