// The main window's five patient lists over a hospital of 100,000 admissions and claims: for each
// list the time to its first screenful (what the clerk waits for after Search), the time to read
// the whole list as the view scrolls to its end, the same statement read bare through the
// database's own client library, and the memory the whole list takes.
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

// The long lists: past out-patient visits, claims computed on any day.
void showAll(frmMedicare &w, const QString &search = {}, int tab = -1)
{
    w.optPast->setChecked(true);
    w.chkRecent->setChecked(false);
    for (int i = 0; i < 5; ++i)
        w.txtSearch[i]->setText(i == tab ? search : QString());
}

// Reads the rest of a list the way the view does when it is scrolled to the end.
int readToEnd(ui::RecordsetModel *m)
{
    while (m->canFetchMore({}))
        m->fetchMore({});
    return m->rowCount();
}

void firstPage(benchmark::State &state, int tab, const QString &search = {})
{
    frmMedicare &w = window();
    w.ssTabMed->setCurrentIndex(tab);
    showAll(w, search, tab);
    for (auto _ : state)
        w.LoadLists(tab);
    state.counters["rows shown"] = w.listModel(tab)->rowCount();
}

void fullList(benchmark::State &state, int tab)
{
    frmMedicare &w = window();
    w.ssTabMed->setCurrentIndex(tab);
    showAll(w);
    int rows = 0;
    bench::Memory memory;
    for (auto _ : state) {
        // The list starts empty, so the step's memory is the whole list's.
        state.PauseTiming();
        w.listModel(tab)->setEmpty(listFormatString(tab));
        w.PatientListRecordset = db::Recordset();
        state.ResumeTiming();
        const bench::Memory m = bench::measureMemory([&] {
            w.LoadLists(tab);
            rows = readToEnd(w.listModel(tab));
        });
        memory.peakMb = std::max(memory.peakMb, m.peakMb);
        memory.heldMb = std::max(memory.heldMb, m.heldMb);
    }
    state.counters["rows"] = rows;
    state.counters["peak MB"] = memory.peakMb;
    state.counters["held MB"] = memory.heldMb;
}

// The statement behind each list, as the list code runs it for the whole list.
db::ListQuery::Statement bareStatement(int tab)
{
    db::Connection &c = g_hospital->conn();
    frmMedicare &w = window();
    showAll(w);
    const ListFilters f = w.currentFilters();
    switch (tab) {
    case TabInPatient: return suite::confinedPatientsQuery(f.search[0]).allStatement();
    case TabOutPatient: return suite::outPatientsQuery(c, outPatientSearchKey(f.search[1]), f.registration, f.sex[0]).allStatement();
    case TabDischarge: return suite::dischargedPatientsQuery(f.search[2], f.sex[1]).allStatement();
    case TabComputed: {
        const ProcedureCall call = computedListCall(f.search[3], f.sex[2], f.computedType, f.computedToday);
        return server::computedListQuery(c, call.args, searchesById(f.search[3])).allStatement();
    }
    case TabPosted: {
        const ProcedureCall call = postedListCall(f.search[4], f.typeText, f.typeIndex, f.postedType, f.withPayments);
        return server::postedListQuery(call.args, searchesById(f.search[4])).allStatement();
    }
    }
    return {};
}

void bareQuery(benchmark::State &state, int tab)
{
    const db::ListQuery::Statement s = bareStatement(tab);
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
        benchmark::RegisterBenchmark((n + "/BareQuery").c_str(), [tab](benchmark::State &s) { bareQuery(s, tab); })->Unit(benchmark::kMillisecond);
    }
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    suite::resetLibraries();
    db::setDefaultConnection(nullptr);
    g_hospital.reset();
    return 0;
}
