// Opening the database as every start does (the connection, and the schema check that makes any
// missing index again and fills the member-number keys of the rows another program wrote) on a
// hospital of 100,000 and of 1,000,000 admissions: the cost stays the same however many claims
// the hospital keeps. Each hospital is built once and kept (the larger takes some minutes):
//
//   build/bench/bench_open_database [--db=sqlite:<folder>]
//        SQLite hospitals in <folder>/admissions-N (by default under ~/.cache/claims-bench)
//   build/bench/bench_open_database --db=postgresql://user@/postgres?host=/socket/dir
//        PostgreSQL databases claims_bench_N on that server, made when missing
//
// BM_OpenDatabase/N: a start with nothing written since the last one. BM_OpenAfterOtherWrites/N:
// a start after another program changed 100 claims' member numbers (on SQLite the plain SQL of a
// connection without the program's functions, as the sqlite3 tool writes; on PostgreSQL another
// session): the start reads those rows alone.
#include "BenchDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "server/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <map>

namespace {

QString g_base; // --db: the SQLite folder of the hospitals, or the PostgreSQL server's maintenance database

bool onPostgres() { return g_base.startsWith(QLatin1String("postgres"), Qt::CaseInsensitive); }

// The connection string of the hospital of `admissions`, built the first time it is asked for.
QString hospital(int admissions)
{
    static std::map<int, QString> built;
    if (const auto it = built.find(admissions); it != built.end())
        return it->second;
    QString cs;
    if (onPostgres()) {
        const QString name = QStringLiteral("claims_bench_%1").arg(admissions);
        {
            auto admin = db::Connection::connect(g_base);
            if (admin->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_database WHERE datname = ?"), {name}).toInt() == 0)
                admin->execute(QStringLiteral("CREATE DATABASE ") + name); // a name of the program's own
        }
        QUrl url(g_base);
        url.setPath(QLatin1Char('/') + name);
        cs = url.toString();
    } else {
        const QString folder = QDir(g_base).filePath(QStringLiteral("admissions-%1").arg(admissions));
        QDir().mkpath(folder);
        cs = QStringLiteral("sqlite:") + folder;
    }
    bench::Hospital(cs, bench::Size{admissions}); // filled when empty, checked otherwise
    return built[admissions] = cs;
}

void open(const QString &cs)
{
    auto c = db::Connection::connect(cs);
    server::isNewDatabase(*c);
    server::createSchema(*c);
    benchmark::DoNotOptimize(c);
}

void BM_OpenDatabase(benchmark::State &state)
{
    const QString cs = hospital(int(state.range(0)));
    for (auto _ : state)
        open(cs);
}

// Another program changes 100 claims' member numbers (a new number each time), then the program starts.
void BM_OpenAfterOtherWrites(benchmark::State &state)
{
    const QString cs = hospital(int(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString number = QStringLiteral("19-%1-1").arg(round++ % 1000000000, 9, 10, QLatin1Char('0'));
        const QString update = QStringLiteral("UPDATE %1 SET MemberNumber = ? WHERE IDNum IN (SELECT IDNum FROM %1 ORDER BY IDNum LIMIT 100)");
        if (onPostgres()) {
            auto other = db::Connection::connect(cs);
            other->execute(update.arg(QStringLiteral("Medicare..tbMedPatient")), {number});
        } else {
            const QString name = QStringLiteral("other-program");
            {
                QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                plain.setDatabaseName(QDir(cs.mid(7)).filePath(QStringLiteral("Medicare.db")));
                if (!plain.open())
                    state.SkipWithError("the Medicare file did not open");
                QSqlQuery q(plain);
                q.prepare(update.arg(QStringLiteral("tbMedPatient")));
                q.addBindValue(number);
                if (!q.exec())
                    state.SkipWithError(qPrintable(q.lastError().text()));
                q.finish();
                plain.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        state.ResumeTiming();
        open(cs);
    }
}

BENCHMARK(BM_OpenDatabase)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAfterOtherWrites)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    g_base = bench::takeDatabaseArgument(argc, argv);
    QCoreApplication app(argc, argv);
    if (g_base.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive))
        g_base = g_base.mid(7);
    if (g_base.isEmpty())
        g_base = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).filePath(QStringLiteral("claims-bench"));
    return bench::runBenchmarks(argc, argv);
}
