// The slashing of a 2,000-item claim on an SQLite folder.
//
//   BM_Activate2000          ACTIVATE of the base screen: one work row per item, in one transaction
//                            (target: 2 s).
//   BM_DepartmentToggle2000  one toggle of the department screen: the flag and allowed values of
//                            the item, the compensable rows and the dump-charge rows rebuilt
//                            (target: 0.3 s).
//
//   cmake -S . -B build -DCLAIMS_BUILD_BENCHMARKS=ON && cmake --build build --target bench_slashing
//   build/bench/bench_slashing
#include "BenchDatabase.h"
#include "claims/computation/slashing/WorkRows.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "server/Database.h"
#include "platform/db/Money.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using claims::slashing::Item;
using claims::slashing::WorkRows;

constexpr int kItems = 2000;
const QString kClaim = QStringLiteral("2500001");

// The folder must outlive the connection, whose database files lie in it; main resets the two in
// that order.
std::unique_ptr<QTemporaryDir> g_dir;
std::unique_ptr<db::Connection> g_db;

// Opens and fills the database on the first call and hands the same connection to later ones, so
// both benchmarks share one claim. g_dir must be set by then. The benchmarks call it ahead of
// their loops, which keeps the filling out of the timings.
db::Connection &database()
{
    if (g_db)
        return *g_db;
    g_db = db::Connection::connect(QStringLiteral("sqlite:") + g_dir->path() + QStringLiteral("/db"));
    db::Connection &c = *g_db;
    server::createSchema(c);
    c.transaction([&] {
        for (const auto &[rev, cat] : {std::pair{"PH", "2"}, std::pair{"LB", "3"}})
            c.execute(QStringLiteral("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(rev), QString::fromLatin1(rev), QString::fromLatin1(cat)});
        // Item 0 is IT0, revenue code LB, 10.00, reference R0; item 1 is IT1, PH, 10.01, R1. The
        // 400 item codes come round five times each, and as 400 is even a code keeps the same
        // revenue code every time. The reference number is what differs on every line.
        for (int i = 0; i < kItems; ++i)
            c.execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity, RefNum, LocationID) "
                                     "VALUES (?, ?, ?, ?, 1, ?, ?)"),
                      {kClaim, QStringLiteral("IT%1").arg(i % 400), i % 2 ? QStringLiteral("PH") : QStringLiteral("LB"),
                       shared::Money::fromCentavos(1000 + i).toVariant(), QStringLiteral("R%1").arg(i), i % 2 ? QStringLiteral("20") : QStringLiteral("LB")});
    });
    return c;
}

void BM_Activate2000(benchmark::State &state)
{
    db::Connection &c = database();
    WorkRows w(c);
    // Read once before the loop, so only the insertion of the work rows is timed.
    const QVector<Item> items = Item::fromRecordset(w.items(kClaim, QStringLiteral("U1")));
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass has to start without the rows of the pass before; the timer is paused so that
        // clearing them is not counted.
        c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable"));
        state.ResumeTiming();
        w.insertItems(kClaim, QStringLiteral("U1"), items, QStringLiteral("O"), QStringLiteral("1"), false);
    }
}

void BM_DepartmentToggle2000(benchmark::State &state)
{
    db::Connection &c = database();
    WorkRows w(c);
    // Clears what BM_Activate2000 or an earlier call of this function left, so the toggles work on
    // the department's rows alone.
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable"));
    const QVector<Item> items = Item::fromRecordset(w.departmentItems(kClaim, claims::slashing::Department::Billing, false));
    w.insertItems(kClaim, QStringLiteral("B1"), items, {}, {}, true);
    bool slash = true;
    for (auto _ : state) {
        // The same item is toggled each time, and the flag alternates from true, so each pass asks
        // for the opposite of the one before instead of repeating it. items[1] needs at least two
        // items in the list.
        w.setDepartmentFlag(kClaim, items[1], slash);
        slash = !slash;
    }
}

BENCHMARK(BM_Activate2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DepartmentToggle2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    // Made before the benchmarks run, because database() builds its path from it.
    g_dir = std::make_unique<QTemporaryDir>();
    bench::runBenchmarks(argc, argv);
    // The connection is closed first, so that the SQLite files are no longer open when the
    // temporary folder is deleted.
    g_db.reset();
    g_dir.reset();
    return 0;
}
