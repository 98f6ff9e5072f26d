// The main window's five patient lists over a hospital of 100,000 admissions and claims: for each
// list the time to its first screenful (what the clerk waits for after Search) and the memory it
// then holds, the time to read the whole list as the view scrolls to its end (with the time of a
// page and of the slowest page) and the memory that takes, and the list's statement for the whole
// list and for its first page read bare through the database's own client library. Searches, and
// the two lists whose filters as the window opens narrow them, are timed too.
//
//   cmake -S . -B build -DCLAIMS_BUILD_BENCHMARKS=ON && cmake --build build --target bench_patient_lists
//   build/bench/bench_patient_lists [--db=<connection string>] [Google Benchmark flags]
#include "BenchDatabase.h"

#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/RecordsetModel.h"
#include "shared/HospitalSettings.h"
#include "startup/PatientLists.h"
#include "server/procedures/ListQueries.h"
#include "startup/frmMedicare.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <benchmark/benchmark.h>

using namespace startup;

namespace {

std::unique_ptr<bench::Hospital> g_hospital;
std::unique_ptr<frmMedicare> g_window;

frmMedicare &window()
{
    if (!g_window) {
        g_window = std::make_unique<frmMedicare>();
        g_window->onUnload = [] {};
    }
    return *g_window;
}

// The long lists (past out-patient visits, claims computed on any day), or the filters as the
// window opens (today's and open out-patient visits, claims computed today).
void showAll(frmMedicare &w, const QString &search = {}, int tab = -1, bool asOpened = false)
{
    (asOpened ? w.optCurrent : w.optPast)->setChecked(true);
    w.chkRecent->setChecked(asOpened);
    for (int i = 0; i < 5; ++i)
        w.txtSearch[i]->setText(i == tab ? search : QString());
}

// Reads the rest of a list the way the view does when it is scrolled to the end; the time of the
// slowest page and of all the pages after the first.
struct Scroll {
    int rows = 0;
    int pages = 0;
    double slowestMs = 0;
    double totalMs = 0;
};
Scroll readToEnd(ui::RecordsetModel *m)
{
    Scroll s;
    QElapsedTimer t;
    while (m->canFetchMore({})) {
        t.start();
        m->fetchMore({});
        const double ms = double(t.nsecsElapsed()) / 1e6;
        s.slowestMs = std::max(s.slowestMs, ms);
        s.totalMs += ms;
        ++s.pages;
    }
    s.rows = m->rowCount();
    return s;
}

// The first screenful after Search, and the memory the list then holds.
void firstPage(benchmark::State &state, int tab, const QString &search = {}, bool asOpened = false)
{
    frmMedicare &w = window();
    w.ssTabMed->setCurrentIndex(tab);
    showAll(w, search, tab, asOpened);
    for (auto _ : state)
        w.LoadLists(tab);
    state.counters["rows shown"] = w.listModel(tab)->rowCount();
    w.listModel(tab)->setEmpty(listFormatString(tab));
    w.PatientListRecordset = db::Recordset();
    state.counters["held MB"] = bench::measureMemory([&] { w.LoadLists(tab); }).heldMb;
}

void fullList(benchmark::State &state, int tab)
{
    frmMedicare &w = window();
    w.ssTabMed->setCurrentIndex(tab);
    showAll(w);
    Scroll scroll;
    bench::Memory memory;
    for (auto _ : state) {
        // The list starts empty, so the step's memory is the whole list's.
        state.PauseTiming();
        w.listModel(tab)->setEmpty(listFormatString(tab));
        w.PatientListRecordset = db::Recordset();
        state.ResumeTiming();
        const bench::Memory m = bench::measureMemory([&] {
            w.LoadLists(tab);
            scroll = readToEnd(w.listModel(tab));
        });
        memory.peakMb = std::max(memory.peakMb, m.peakMb);
        memory.heldMb = std::max(memory.heldMb, m.heldMb);
    }
    state.counters["rows"] = scroll.rows;
    state.counters["page ms"] = scroll.pages ? scroll.totalMs / scroll.pages : 0;
    state.counters["slowest page ms"] = scroll.slowestMs;
    state.counters["peak MB"] = memory.peakMb;
    state.counters["held MB"] = memory.heldMb;
}

// The statement behind each list, as the list code runs it.
db::ListQuery listQuery(int tab)
{
    db::Connection &c = g_hospital->conn();
    frmMedicare &w = window();
    showAll(w);
    const ListFilters f = w.currentFilters();
    switch (tab) {
    case TabInPatient: return suite::confinedPatientsQuery(f.search[0]);
    case TabOutPatient: return suite::outPatientsQuery(c, outPatientSearchKey(f.search[1]), f.registration, f.sex[0]);
    case TabDischarge: return suite::dischargedPatientsQuery(f.search[2], f.sex[1]);
    case TabComputed: {
        const ProcedureCall call = computedListCall(f.search[3], f.sex[2], f.computedType, f.computedToday);
        return server::computedListQuery(c, call.args, searchesById(f.search[3]));
    }
    case TabPosted: {
        const ProcedureCall call = postedListCall(f.search[4], f.typeText, f.typeIndex, f.postedType, f.withPayments);
        return server::postedListQuery(call.args, searchesById(f.search[4]));
    }
    }
    return {};
}

// The whole list's statement, or its first page's, read bare.
void bareQuery(benchmark::State &state, int tab, bool firstPageOnly)
{
    const db::ListQuery q = listQuery(tab);
    const db::ListQuery::Statement s = firstPageOnly ? q.pageStatement({}, ui::RecordsetModel::kPageSize, g_hospital->conn().backend()) : q.allStatement();
    int rows = 0;
    for (auto _ : state)
        rows = bench::readBare(g_hospital->conn(), s.sql, s.params);
    state.counters["rows"] = rows;
}

void registerAll()
{
    const char *names[] = {"Confined", "OutPatients", "Discharged", "Computed", "Posted"};
    for (int tab = 0; tab < 5; ++tab) {
        const std::string n = names[tab];
        benchmark::RegisterBenchmark((n + "/FirstPage").c_str(), [tab](benchmark::State &s) { firstPage(s, tab); })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((n + "/FullList").c_str(), [tab](benchmark::State &s) { fullList(s, tab); })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((n + "/BareQuery").c_str(), [tab](benchmark::State &s) { bareQuery(s, tab, false); })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((n + "/BareFirstPage").c_str(), [tab](benchmark::State &s) { bareQuery(s, tab, true); })
            ->Unit(benchmark::kMillisecond);
    }
    // The two lists whose filters as the window opens narrow them (the others open as above).
    benchmark::RegisterBenchmark("OutPatients/FirstPageAsOpened", [](benchmark::State &s) { firstPage(s, TabOutPatient, {}, true); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Computed/FirstPageAsOpened", [](benchmark::State &s) { firstPage(s, TabComputed, {}, true); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Search/ComputedByName", [](benchmark::State &s) { firstPage(s, TabComputed, QStringLiteral("CRUZ1")); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Search/PostedById", [](benchmark::State &s) { firstPage(s, TabPosted, QStringLiteral("20123")); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Search/ConfinedByName", [](benchmark::State &s) { firstPage(s, TabInPatient, QStringLiteral("TOMAS")); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString cs = bench::takeDatabaseArgument(argc, argv);
    QApplication app(argc, argv);
    g_hospital = std::make_unique<bench::Hospital>(cs);
    db::setDefaultConnection(&g_hospital->conn());
    shared::hospital().ClientName = QStringLiteral("BENCH");
    registerAll();
    bench::runBenchmarks(argc, argv);
    g_window.reset();
    suite::resetLibraries();
    db::setDefaultConnection(nullptr);
    g_hospital.reset();
    return 0;
}
