// The main window's five patient lists over a hospital of 100,000 admissions and claims: for each
// list the time to its first screenful (what the clerk waits for after Search), the time to read
// the whole list as the view scrolls to its end, the same statement read bare through the
// database's own client library, and the memory the whole list takes.
//
//   cmake -S . -B build -DCLAIMS_BUILD_BENCHMARKS=ON && cmake --build build --target bench_patient_lists
//   build/bench/bench_patient_lists [--db=<connection string>] [Google Benchmark flags]
#include "BenchDatabase.h"

#include "platform/suite/Suite.h"
#include "platform/ui/RecordsetModel.h"
#include "shared/HospitalSettings.h"
#include "startup/PatientLists.h"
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
struct Statement {
    QString sql;
    QVariantList params;
};
Statement bareStatement(int tab)
{
    db::Connection &c = g_hospital->conn();
    const QDateTime unset(QDate(1900, 1, 1), QTime(0, 0));
    switch (tab) {
    case TabInPatient:
        return {QStringLiteral("SELECT p.IDNum, p.AdmDate, p.DcrDate, p.AccountNum, m.LastName, m.FirstName, m.MiddleName "
                               "FROM Patient_Data..tbPatient p LEFT OUTER JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                               "WHERE (p.DcrDate IS NULL OR p.DcrDate <= ?) ORDER BY m.LastName, m.FirstName, p.IDNum"),
                {unset}};
    case TabOutPatient:
        return {QStringLiteral("SELECT p.IDNum, p.AdmDate, p.DcrDate, p.AccountNum, m.LastName, m.FirstName, m.MiddleName, m.BirthDate "
                               "FROM Patient_Data..tbOutPatient p LEFT OUTER JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                               "WHERE p.DcrDate > ? AND p.AdmDate < ? ORDER BY m.LastName, m.FirstName, p.AdmDate DESC"),
                {unset, QDateTime(c.serverToday(), QTime(0, 0))}};
    case TabDischarge:
        return {QStringLiteral("SELECT p.HospNum, p.IDNum, p.AdmDate, m.LastName, m.FirstName, m.MiddleName, m.BirthDate "
                               "FROM Patient_Data..tbPatient p LEFT OUTER JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                               "WHERE p.DcrDate > ? ORDER BY m.LastName, m.FirstName, p.HospNum, p.AdmDate DESC"),
                {unset}};
    case TabComputed:
        return {QStringLiteral("SELECT COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '') AS \"Patient Name\", "
                               "a.IDNum AS \"Admission #\", COALESCE(p.AccountNum, '') AS \"Account #\", "
                               "p.DcrDate AS \"Discharged\", COALESCE(a.UserID, '') AS \"Computed by\", p.HospNum AS \"Hospital #\", "
                               "CASE WHEN COALESCE(t.isForm2Printed, 0) = 1 THEN 'True' ELSE 'False' END AS \"Printed\", "
                               "a.ComputedDate AS \"Date Computed\", "
                               "CASE WHEN COALESCE(t.isCreditMemo, 0) = 1 THEN 'True' ELSE 'False' END AS \"Credit Memo\" "
                               "FROM Medicare..tbMedActual a JOIN Patient_Data..tbPatient p ON p.IDNum = a.IDNum "
                               "JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                               "LEFT JOIN Medicare..tbMedPatient t ON t.IDNum = a.IDNum WHERE 1 = 1 ORDER BY m.LastName, m.FirstName, a.IDNum"),
                {}};
    case TabPosted:
        return {QStringLiteral("SELECT COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '') AS \"Patient Name\", "
                               "COALESCE(f.MemberNumber, '') AS \"Member Number\", "
                               "p.AdmDate AS \"Admitted\", p.DcrDate AS \"Discharged\", t.IDNum AS \"Admission #\", "
                               "COALESCE(t.TransmittalNum, '') AS \"Transmittal\", COALESCE(t.RefiledNum, '') AS \"Refiled\" "
                               "FROM Medicare..tbMedPatient t JOIN Medicare..tbMedActual a ON a.IDNum = t.IDNum "
                               "JOIN Patient_Data..tbPatient p ON p.IDNum = t.IDNum JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                               "LEFT JOIN Medicare..tbMedForm1 f ON f.IDNum = t.IDNum WHERE 1 = 1 ORDER BY 1, t.IDNum"),
                {}};
    }
    return {};
}

void bareQuery(benchmark::State &state, int tab)
{
    const Statement s = bareStatement(tab);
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
