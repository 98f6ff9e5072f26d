// The transmittal screen's two long lists over a hospital of 100,000 admissions and claims:
//
//   BM_PickerOpens            the claim picker (frmForTransmittal) as it opens for one membership
//                             type: the ready claims (computed, not transmitted, not staged) read
//                             and put into its grid, then marked against the screen's list
//   BM_PickerByPeriod         the picker's list narrowed to one month of discharges
//   BM_TransmittedListOfADate the screen's list of a date's transmitted claims of one membership
//                             type (MedicTransmittal_List), on a busy date of 1,200 claims
//   BM_*Bare                  the same statements read bare through the database's own client
//                             library: what the database itself needs
//
// Expected under 100 ms each on both backends.
//
//   cmake -S . -B build -DCLAIMS_BUILD_BENCHMARKS=ON && cmake --build build --target bench_transmittal
//   build/bench/bench_transmittal [--db=<connection string>] [Google Benchmark flags]
#include "BenchDatabase.h"

#include "claims/transmittal/TransmittalReport.h"
#include "claims/transmittal/frmForTransmittal.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/suite/Suite.h"
#include "shared/HospitalSettings.h"

#include <QApplication>
#include <QDateEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>

using namespace claims::transmittal;

namespace {

std::unique_ptr<bench::Hospital> g_hospital;
QDate g_busyDay;
constexpr int kBusyClaims = 1200;

class NoWindows : public TransmittalWindows {
public:
    bool validateUser(const QString &) override { return true; }
    bool layOutLetter(const reports::ReportRequest &) override { return true; }
    void showLetter() override {}
    void showBatchWindow(const BatchRequest &) override {}
    QString askTransmittalNumber() override { return {}; }
    void showPicker(const PickerRequest &, PickerHost &) override {}
};

// The benchmark hospital's transmitted claims as the transmittal screen records them (tagged, in
// the first batch of the ordinary letter), and one busy date: the first 1,200 transmitted claims
// moved to it. Each statement writes the same values on every run, so a reused database stays as
// the first run left it.
void prepare(db::Connection &c)
{
    g_busyDay = c.serverToday().addDays(-30);
    c.transaction([&] {
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TagTransmittal = 1, TransBatch = 1, BatchType = 'O' "
                                 "WHERE TransDate IS NOT NULL AND HospNum LIKE 'BN%' AND TagTransmittal = 0"));
        const db::Recordset first = c.open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedPatient WHERE TagTransmittal = 1 AND HospNum LIKE 'BN%' "
                                                          "ORDER BY IDNum LIMIT ?"),
                                           {kBusyClaims});
        for (const QVariantList &r : first.rows())
            c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransDate = ? WHERE IDNum = ?"), {QDateTime(g_busyDay, QTime(0, 0)), r.at(0)});
    });
    if (c.backend() == db::Backend::PostgreSQL)
        c.execute(QStringLiteral("ANALYZE Medicare.tbMedPatient"));
}

// The transmittal screen (the picker's host), with its list empty.
struct Screen {
    Screen()
        : claims(&g_hospital->conn()), windows(),
          report(g_hospital->conn(), shared::hospital(), claims, suite::MembershipTypeLib(), windows)
    {
        report.employeeCode = QStringLiteral("BENCH");
    }
    suite::ClaimLibrary claims;
    NoWindows windows;
    TransmittalReport report;
};

void BM_PickerOpens(benchmark::State &state)
{
    Screen screen;
    PickerRequest request;
    request.MemberType = QString::number(state.range(0));
    request.PatientType = 1;
    int rows = 0;
    for (auto _ : state) {
        frmForTransmittal picker(request, screen.report);
        rows = picker.grdForTransmittal->rowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PickerOpens)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PickerByPeriod(benchmark::State &state)
{
    Screen screen;
    PickerRequest request;
    request.MemberType = QStringLiteral("1");
    request.PatientType = 1;
    frmForTransmittal picker(request, screen.report);
    const QDate today = g_hospital->conn().serverToday();
    picker.dtpStartDate->setDate(today.addDays(-60));
    picker.dtpEndDate->setDate(today.addDays(-30));
    for (auto _ : state)
        picker.LoadGridByPeriod();
    state.counters["rows"] = picker.grdForTransmittal->rowCount();
}
BENCHMARK(BM_PickerByPeriod)->Unit(benchmark::kMillisecond);

void BM_TransmittedListOfADate(benchmark::State &state)
{
    Screen screen;
    for (auto _ : state)
        screen.report.LoadList(g_busyDay, QStringLiteral("1"), false);
    state.counters["rows"] = screen.report.grid.rows() - 2; // without the header and the empty row
}
BENCHMARK(BM_TransmittedListOfADate)->Unit(benchmark::kMillisecond);

// The statements bare: the picker's ready claims and the date's list, as the procedures run them.
void BM_PickerBare(benchmark::State &state)
{
    db::Connection &c = g_hospital->conn();
    int rows = 0;
    for (auto _ : state)
        rows = c.call(QStringLiteral("Medicare..Medic_GetForTransmittal"), {QStringLiteral("1"), QStringLiteral("1")}).RecordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PickerBare)->Unit(benchmark::kMillisecond);

void BM_TransmittedListBare(benchmark::State &state)
{
    db::Connection &c = g_hospital->conn();
    int rows = 0;
    const QString day = g_busyDay.toString(QStringLiteral("MM/dd/yyyy"));
    for (auto _ : state)
        rows = c.call(QStringLiteral("MedicTransmittal_List"), {day, QStringLiteral("1"), QStringLiteral("1"), 1, QStringLiteral("O")}).RecordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_TransmittedListBare)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString cs = bench::takeDatabaseArgument(argc, argv);
    QApplication app(argc, argv);
    g_hospital = std::make_unique<bench::Hospital>(cs);
    db::setDefaultConnection(&g_hospital->conn());
    suite::libraries().useConnection(&g_hospital->conn());
    shared::hospital().ClientName = QStringLiteral("BENCH");
    prepare(g_hospital->conn());
    bench::runBenchmarks(argc, argv);
    suite::resetLibraries();
    db::setDefaultConnection(nullptr);
    g_hospital.reset();
    return 0;
}
