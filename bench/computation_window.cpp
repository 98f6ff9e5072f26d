// The current-era computation of one in-patient claim among 100,000: open the claim in the
// computation logic (header, case rates, charges, case type), pick a case rate and spread it,
// and save the computation with its doctors' fee lines in its transaction. Target: under 100 ms
// on SQLite.
//
//   build/bench/bench_computation_window [--db=<connection string>] [Google Benchmark flags]
#include "BenchDatabase.h"

#include "claims/computation/ComputationLogic.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<bench::Hospital> g_hospital;
const QString kClaim = QStringLiteral("2000077");

// The claim's bill in the four categories, once.
void prepareClaim(db::Connection &c)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IDNum = ?"), {kClaim}).toInt() > 0)
        return;
    const char *rev[][2] = {{"BRB", "1"}, {"BPH", "2"}, {"BLB", "3"}, {"BOR", "4"}};
    for (auto &r : rev)
        c.execute(QStringLiteral("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, PHICCategory) VALUES (?, ?)"), {r[0], r[1]});
    const int amounts[] = {4500, 12850, 7325, 9000};
    for (int i = 0; i < 4; ++i)
        c.execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount) VALUES (?, ?, ?)"), {kClaim, rev[i][0], amounts[i]});
}

void BM_OpenSpreadSave(benchmark::State &state)
{
    db::Connection &c = g_hospital->conn();
    db::setDefaultConnection(&c);
    prepareClaim(c);
    shared::session().UserValidated = true;
    ui::ScriptedPrompt prompt;
    using namespace claims::computation;
    const ComputationSiteRules site = computationSiteRules(shared::hospital());
    for (auto _ : state) {
        ComputationLogic logic(PatientKind::InPatient, c, QStringLiteral("BENCH"), site);
        logic.open(kClaim);
        logic.setCaseRatePicker([](int i, CaseRateHost &host) -> std::optional<QString> {
            host.setFirstProcMultiplier(1);
            host.setCaseRateDescription(i, QStringLiteral("PNEUMONIA"));
            QString less = QStringLiteral("100");
            host.ComputePackage(i, less);
            host.setCaseRateCode(i, QStringLiteral("J18.9"));
            return QStringLiteral("J18.9");
        });
        logic.cmdLookPackage_Click(0);
        // Three doctors' fee lines, replaced by the save.
        ui::GridModel doctors;
        fees::DoctorsFees grid(doctors, logic.feeHost());
        grid.InitGridDoctor(7000);
        logic.setDoctorFees(&grid);
        logic.LoadDoctors();
        doctors.setRows(4);
        const char *lines[][4] = {{"D1", "3000.00", "1350.00", "P"}, {"D2", "2500.00", "1800.00", "S"}, {"D3", "1500.00", "1350.00", "A"}};
        for (int r = 0; r < 3; ++r) {
            doctors.setTextMatrix(r + 1, fees::ColCode, QString::fromLatin1(lines[r][0]));
            doctors.setTextMatrix(r + 1, fees::ColActual, QString::fromLatin1(lines[r][1]));
            doctors.setTextMatrix(r + 1, fees::ColPhilHealth, QString::fromLatin1(lines[r][2]));
            doctors.setTextMatrix(r + 1, fees::ColSpec, QString::fromLatin1(lines[r][3]));
        }
        if (!logic.save())
            state.SkipWithError(qPrintable(QStringLiteral("the save did not store: ") + prompt.texts().join(QLatin1Char('|'))));
        benchmark::DoNotOptimize(logic.totalPhilHealth());
    }
}
BENCHMARK(BM_OpenSpreadSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString cs = bench::takeDatabaseArgument(argc, argv);
    QApplication app(argc, argv);
    g_hospital = std::make_unique<bench::Hospital>(cs);
    // A numeric package for the picker's "ID less one" call.
    db::Connection &c = g_hospital->conn();
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID = '101'")).toInt() == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage) "
                                 "VALUES ('101', 'PNEUMONIA', 1, 1, 15000, 4500, 10500, 100, 100)"));
    bench::runBenchmarks(argc, argv);
    g_hospital.reset();
    return 0;
}
