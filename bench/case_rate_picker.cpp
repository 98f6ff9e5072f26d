// One keystroke in the case-rate picker's search box over 10,000 case rates (5,000 ICD and 5,000
// RVS case rates of 2,500 active packages) on SQLite: the description search that every typed
// character runs, and the ICD-code search. Expected well under 100 ms each.
//
//   build/bench/bench_case_rate_picker [Google Benchmark flags]
#include "BenchDatabase.h"
#include "claims/computation/dialogs/CaseRatePicker.h"
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "server/Database.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using claims::computation::dialogs::CaseRatePicker;
using claims::computation::dialogs::SearchType;

// The folder holds the connection's database files and must outlive it.
std::unique_ptr<QTemporaryDir> g_dir;
std::unique_ptr<db::Connection> g_conn;

// Inserts without looking for earlier rows, which fits a database that main() creates anew in each
// run; a second call would add everything again.
void fill(db::Connection &c)
{
    static const char *words[] = {"ACUTE", "CHRONIC", "CHOLERA", "DENGUE", "FRACTURE", "HERNIA", "MALARIA", "PNEUMONIA", "SEPSIS", "TYPHOID"};
    // One transaction around all 12,500 inserts; committed one by one, SQLite would have to sync
    // its file for each and the preparation would take far longer.
    c.transaction([&] {
        for (int p = 1; p <= 2500; ++p)
            c.execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, canMultiple, isAllowSecondCR, "
                      "HCIPercentage, PFPercentage, MedRoomBoard) VALUES (?, ?, 1, 1, ?, ?, 0, 1, 50, 50, 0)",
                      {QString::number(p), QStringLiteral("PACKAGE %1").arg(p), 1000 + p, 300 + p % 700});
        // The two digits and the part after the point together determine i, so no ICD code
        // repeats: i = 1234 gives M34.12, "FRACTURE CASE 1234", package 1235. The packages start
        // over at i = 2500, so each one gets two ICD and two RVS rows.
        for (int i = 0; i < 5000; ++i) {
            const QString word = QString::fromLatin1(words[i % 10]);
            c.execute("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, PackageID, Status) VALUES (?, ?, ?, 1)",
                      {QStringLiteral("%1%2.%3").arg(QChar('A' + i % 26)).arg(i % 100, 2, 10, QChar('0')).arg(i / 100),
                       QStringLiteral("%1 CASE %2").arg(word).arg(i), QString::number(1 + i % 2500)});
            // RVS codes run from 10000 to 14999, with the same word and package as the ICD row of
            // the same i.
            c.execute("INSERT INTO Medicare..tbMed_procedures (rvscode, Description, PackageID, Status) VALUES (?, ?, ?, 1)",
                      {QString::number(10000 + i), QStringLiteral("%1 PROCEDURE %2").arg(word).arg(i), QString::number(1 + i % 2500)});
        }
    });
}

void BM_PickerDescriptionKeystroke(benchmark::State &state)
{
    // Built outside the loop so that only the search is timed. It is handed no connection, which
    // is why main() sets the default one before the benchmarks run.
    CaseRatePicker picker;
    picker.strCase = QStringLiteral("1");
    // Texts of different reach: of the ten words, two begin with C and with CH, one with CHO and
    // one with P, that is a fifth or a tenth of the descriptions.
    const QString texts[] = {QStringLiteral("C"), QStringLiteral("CH"), QStringLiteral("CHO"), QStringLiteral("P")};
    int n = 0;
    for (auto _ : state) {
        picker.SearchCaseRates(texts[n++ % 4], SearchType::Desc);
        benchmark::DoNotOptimize(picker.rows().size());
    }
}
BENCHMARK(BM_PickerDescriptionKeystroke)->Unit(benchmark::kMillisecond);

void BM_PickerICDKeystroke(benchmark::State &state)
{
    CaseRatePicker picker;
    picker.strCase = QStringLiteral("2");
    for (auto _ : state) {
        // A narrow search: 19 of the 5,000 generated ICD codes begin with B1, for example B13.3
        // from i = 313.
        picker.SearchCaseRates(QStringLiteral("B1"), SearchType::ICD);
        benchmark::DoNotOptimize(picker.rows().size());
    }
}
BENCHMARK(BM_PickerICDKeystroke)->Unit(benchmark::kMillisecond);

// Loads the list with no search text, a yardstick for the two searches above.
void BM_PickerFullList(benchmark::State &state)
{
    CaseRatePicker picker;
    picker.strCase = QStringLiteral("1");
    for (auto _ : state) {
        picker.LoadCaseRateList();
        benchmark::DoNotOptimize(picker.rows().size());
    }
}
BENCHMARK(BM_PickerFullList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    // Must exist before the connection opens, because Qt loads its SQL drivers as plugins through
    // the application object.
    QCoreApplication app(argc, argv);
    g_dir = std::make_unique<QTemporaryDir>();
    g_conn = db::Connection::connect(QStringLiteral("sqlite:") + g_dir->path());
    server::createSchema(*g_conn);
    db::setDefaultConnection(g_conn.get());
    fill(*g_conn);
    bench::runBenchmarks(argc, argv);
    // The default pointer is cleared before its connection is destroyed, and the connection closes
    // its files before the folder is removed.
    db::setDefaultConnection(nullptr);
    g_conn.reset();
    g_dir.reset();
    return 0;
}
