// Auto Search of the charge-item classification over a section of 20,000 items: each keystroke in
// the search box reloads the tab's list (its first page of rows, the grid). Target: one
// keystroke's reload under 16 ms (a frame) on SQLite.
//
//   BM_AutoSearchKeystroke   a word typed letter by letter ("S" ... "SERUM"): from most of the
//                            section to a few hundred items
//   BM_AutoSearchWholeList   the box emptied: the whole section
//
//   build/bench/bench_build_files [--db=postgresql://...] [Google Benchmark flags]
#include "BenchDatabase.h"
#include "admin/buildfiles/frmBuildFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "platform/suite/ReferenceFileLibrary.h"
#include "server/Database.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Doubles as the mark of a finished fill: fill() compares the stored count with it, so a changed
// value makes a kept database rebuild its section.
constexpr int kItems = 20000;
// One index for the search box, the tab and the logic's rows; all three must point at the same
// list, or the benchmark would type in one tab and count another's rows.
constexpr int kLab = 3;

// Each of these uses the ones above it, so main() releases them by hand from the bottom up, while
// the QApplication still exists.
std::unique_ptr<QTemporaryDir> g_dir;
std::unique_ptr<db::Connection> g_conn;
std::unique_ptr<suite::ReferenceFileLibrary> g_library;
std::unique_ptr<frmBuildFilesNew> g_window;

void fill(db::Connection &c)
{
    // Only the exact count passes as already filled. Any other number leads to deleting the
    // section's items and writing them again in one transaction.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoReferenceItem WHERE Section = 'LB'")).toInt() == kItems)
        return;
    static const char *words[] = {"SERUM", "URINE", "BLOOD", "CULTURE", "PANEL", "SCREEN", "ASSAY", "TITER", "SMEAR", "STAIN"};
    c.transaction([&] {
        c.execute(QStringLiteral("DELETE FROM Build_File..tbCoReferenceItem WHERE Section = 'LB'"));
        bench::BulkInsert items(c, QStringLiteral("INSERT INTO Build_File..tbCoReferenceItem (Section, ItemID, Description)"), 3);
        // The last digit picks the first word and the tens digit the second: i = 123 gives
        // LB00123, "CULTURE BLOOD 123".
        for (int i = 0; i < kItems; ++i)
            items.add({QStringLiteral("LB"), QStringLiteral("LB%1").arg(i, 5, 10, QChar('0')),
                       QStringLiteral("%1 %2 %3").arg(QLatin1String(words[i % 10]), QLatin1String(words[(i / 10) % 10])).arg(i)});
        // Writes what is left of the last batch before the marks go in. At 20,000 items in batches
        // of 200 nothing is left, but another count would otherwise reach the table only when the
        // lambda ends, after the marks.
        items.flush();
        // A tenth of them classified.
        bench::BulkInsert marks(c, QStringLiteral("INSERT INTO Medicare..tbMedItemClass (Section, ItemID, Coverage, TypeCode, CategoryCode)"), 5);
        // Every tenth item, 2,000 in all, alternating between N (0, 20, ...) and M (10, 30, ...).
        for (int i = 0; i < kItems; i += 10)
            marks.add({QStringLiteral("LB"), QStringLiteral("LB%1").arg(i, 5, 10, QChar('0')), i % 20 ? QStringLiteral("M") : QStringLiteral("N"),
                       QStringLiteral("3"), QStringLiteral("A")});
    });
    if (c.backend() == db::Backend::PostgreSQL)
        c.execute(QStringLiteral("ANALYZE"));
}

void BM_AutoSearchKeystroke(benchmark::State &state)
{
    QLineEdit *box = g_window->txtSearch[kLab];
    const QString word = QStringLiteral("SERUM");
    int n = 0;
    for (auto _ : state) {
        // Takes 1, 2, 3, 4, 5 and then again 1 letter, so the text differs on every round;
        // QLineEdit signals a change only when the text really changes.
        box->setText(word.left(1 + n++ % word.size()));
        benchmark::DoNotOptimize(g_window->logic().rows(kLab).size());
    }
}
BENCHMARK(BM_AutoSearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_AutoSearchWholeList(benchmark::State &state)
{
    QLineEdit *box = g_window->txtSearch[kLab];
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, the box gets a text that no generated description contains. Without it clear()
        // would find the box already empty and signal nothing.
        box->setText(QStringLiteral("ZZZ"));
        state.ResumeTiming();
        box->clear();
        benchmark::DoNotOptimize(g_window->logic().rows(kLab).size());
    }
}
BENCHMARK(BM_AutoSearchWholeList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    // Qt reads the platform name when the QApplication is constructed, so this has to come first.
    bench::useOffscreenUnlessSet();
    QString cs = bench::takeDatabaseArgument(argc, argv);
    QApplication app(argc, argv);
    if (cs.isEmpty()) {
        g_dir = std::make_unique<QTemporaryDir>();
        cs = QStringLiteral("sqlite:") + g_dir->path();
    }
    g_conn = db::Connection::connect(cs);
    server::createSchema(*g_conn);
    db::setDefaultConnection(g_conn.get());
    fill(*g_conn);
    g_library = std::make_unique<suite::ReferenceFileLibrary>();
    g_library->setConnection(g_conn.get());
    g_window = std::make_unique<frmBuildFilesNew>(*g_library, QStringLiteral("SAMPLE"), QStringLiteral("BENCH"));
    g_window->show();
    // Switched before the benchmarks start, so that the cost of bringing up the tab stays out of
    // the timings.
    g_window->sstabBF->setCurrentIndex(kLab);
    bench::runBenchmarks(argc, argv);
    // The window refers to the library and the library to the connection, so they go in that
    // order. The default pointer is cleared before its connection dies, and the folder goes last,
    // once SQLite has closed its files; with --db there is no folder and its reset does nothing.
    g_window.reset();
    g_library.reset();
    db::setDefaultConnection(nullptr);
    g_conn.reset();
    g_dir.reset();
    return 0;
}
