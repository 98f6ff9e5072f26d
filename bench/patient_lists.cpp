// Loading the main window's five patient lists (with their row colours) and one search over a
// SQLite database of 100,000 admissions and claims.
//
//   cmake -S . -B build -DCLAIMS_BUILD_BENCHMARKS=ON && cmake --build build --target bench_patient_lists
//   build/bench/bench_patient_lists
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "startup/PatientLists.h"
#include "startup/frmMedicare.h"
#include "platform/ui/RecordsetModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace startup;

namespace {

constexpr int kAdmissions = 100000;
constexpr int kPatients = 40000;
constexpr int kOutPatients = 20000;

std::unique_ptr<QTemporaryDir> g_dir;
std::unique_ptr<db::Connection> g_db;

const char *kLastNames[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "TOMAS", "ANDRADA",
                            "CASTILLO", "FLORES", "VILLANUEVA", "RAMOS", "CASTRO", "RIVERA", "AQUINO", "NAVARRO", "SALAZAR", "MERCADO"};

void fill(db::Connection &c)
{
    const QDate today = c.serverToday();
    c.transaction([&] {
        for (int p = 0; p < kPatients; ++p)
            c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) VALUES (?, ?, ?, ?, ?, ?)"),
                      {QStringLiteral("H%1").arg(p, 6, 10, QLatin1Char('0')), QString::fromLatin1(kLastNames[p % 20]) + QString::number(p % 97),
                       QStringLiteral("FIRST%1").arg(p), QStringLiteral("M"), p % 2 ? QStringLiteral("M") : QStringLiteral("F"),
                       QDate(1950 + p % 60, 1 + p % 12, 1 + p % 28)});
        for (int a = 0; a < kAdmissions; ++a) {
            const QString id = QString::number(2000000 + a);
            const QString hosp = QStringLiteral("H%1").arg(a % kPatients, 6, 10, QLatin1Char('0'));
            const QDateTime adm(today.addDays(-(a % 700) - 1), QTime(8, 0));
            const bool confined = a % 10 == 0;
            c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES (?, ?, ?, ?, ?)"),
                      {id, hosp, adm, confined ? QVariant() : QVariant(adm.addDays(3)), QStringLiteral("ACC%1").arg(a)});
            if (a % 2 == 0)
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES (?, ?)"), {id, QStringLiteral("M%1").arg(a)});
            if (confined)
                continue;
            // A claim for every discharged admission; most of them computed.
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, AdmDate, dcrdate, isFiled, TransDate, MemberType, "
                                     "TransmittalNum, isForm2Printed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {id, hosp, adm, adm.addDays(3), a % 3 == 0, a % 5 == 0 ? QVariant(adm.addDays(10)) : QVariant(), QString::number(1 + a % 6),
                       a % 5 == 0 ? QStringLiteral("T%1").arg(a / 100) : QString(), a % 7 == 0});
            if (a % 4 != 1)
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, UserID, ComputedDate) VALUES (?, 'BENCH', ?)"),
                          {id, QDateTime(a % 50 == 0 ? today : adm.date().addDays(4), QTime(15, 0))});
            if (a % 9 == 0)
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax) VALUES (?, ?, '1', 5000, 100)"),
                          {id, QStringLiteral("OR%1").arg(a)});
        }
        for (int v = 0; v < kOutPatients; ++v)
            c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES (?, ?, ?, ?, ?)"),
                      {QStringLiteral("%1B").arg(5000000 + v), QStringLiteral("H%1").arg(v % kPatients, 6, 10, QLatin1Char('0')),
                       QDateTime(today.addDays(-(v % 300)), QTime(9, 0)), QDateTime(today.addDays(-(v % 300)), QTime(15, 0)), QStringLiteral("OPA%1").arg(v)});
    });
}

db::Connection &database()
{
    if (!g_db) {
        g_dir = std::make_unique<QTemporaryDir>();
        g_db = db::Connection::connect(QStringLiteral("sqlite:") + g_dir->path());
        db::setDefaultConnection(g_db.get());
        server::createSchema(*g_db);
        fill(*g_db);
    }
    return *g_db;
}

void loadList(benchmark::State &state, int tab, ListFilters filters)
{
    db::Connection &c = database();
    const PatientListSource source = claimLibraryListSource();
    int rows = 0;
    for (auto _ : state) {
        const db::Recordset rs = fetchList(tab, filters, source, c);
        QVector<QColor> colours;
        if (tab == TabInPatient || tab == TabOutPatient)
            colours = papersCompleteColours(rs, claimColumn(tab), c);
        else if (tab == TabComputed || tab == TabPosted)
            colours = claimStatusColours(rs, tab, c);
        else if (rs.RecordCount() > 0)
            benchmark::DoNotOptimize(source.confinements(db::valueText(rs.valueAt(0, kDischargedHospNumColumn))));
        rows = rs.RecordCount();
        benchmark::DoNotOptimize(colours);
    }
    state.counters["rows"] = rows;
}

ListFilters allRows()
{
    ListFilters f;
    f.registration = 0;
    f.computedToday = false;
    return f;
}

void BM_ConfinedList(benchmark::State &s) { loadList(s, TabInPatient, allRows()); }
void BM_OutPatientList(benchmark::State &s) { loadList(s, TabOutPatient, allRows()); }
void BM_DischargedList(benchmark::State &s) { loadList(s, TabDischarge, allRows()); }
void BM_ComputedList(benchmark::State &s) { loadList(s, TabComputed, allRows()); }
void BM_ComputedListToday(benchmark::State &s) { loadList(s, TabComputed, ListFilters{}); }
void BM_PostedList(benchmark::State &s) { loadList(s, TabPosted, allRows()); }
void BM_SearchComputedByName(benchmark::State &s)
{
    ListFilters f = allRows();
    f.search[3] = QStringLiteral("CRUZ1");
    loadList(s, TabComputed, f);
}
void BM_SearchPostedById(benchmark::State &s)
{
    ListFilters f = allRows();
    f.search[4] = QStringLiteral("20123");
    loadList(s, TabPosted, f);
}

// The whole window path: query, model, column set-up and colours of the computed list.
void BM_WindowLoadsComputedList(benchmark::State &state)
{
    database();
    frmMedicare window;
    window.ssTabMed->setCurrentIndex(TabComputed);
    window.chkRecent->setChecked(false);
    for (auto _ : state)
        window.LoadLists(TabComputed);
    state.counters["rows"] = window.listModel(TabComputed)->rowCount();
}

BENCHMARK(BM_ConfinedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutPatientList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DischargedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputedListToday)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchComputedByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPostedById)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLoadsComputedList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shared::hospital().ClientName = QStringLiteral("BENCH");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    suite::resetLibraries();
    db::setDefaultConnection(nullptr);
    g_db.reset();
    return 0;
}
