// Start-up to the main window over the benchmark hospital (100,000 claims and the sample
// hospital's settings and users): opening the database as the program does (connection and schema
// check), then the start-up procedure from the sign-in (answered by a script, with the password
// check) to the main window on the screen. The parts of the start-up procedure are timed apart as
// well, to show where the time goes. Each part costs the same at 100,000 admissions (the default)
// and at 1,000,000 (--admissions=1000000, a database of its own).
//
//   build/bench/bench_startup [--db=<connection string>] [--admissions=N] [Google Benchmark flags]
#include "BenchDatabase.h"

#include "admin/UserSetting.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/suite/UserStore.h"
#include "shared/HospitalSettings.h"
#include "startup/PatientLists.h"
#include "startup/Startup.h"
#include "startup/frmMedicare.h"
#include "startup/frmSplash.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<bench::Hospital> g_hospital;

// The sign-in dialog answered by the sample clerk.
void scriptSignIn()
{
    suite::UserAccount::setSignIn([](suite::UserStore &store, const QString &dept) -> std::optional<suite::UserInfo> {
        return store.verifyUser(QStringLiteral("CLERK01"), bench::kSamplePassword, dept);
    });
}

std::unique_ptr<db::Connection> openDatabase()
{
    auto c = db::Connection::connect(g_hospital->connectionString());
    server::isNewDatabase(*c);
    server::createSchema(*c);
    return c;
}

void closeWindow(QWidget *w)
{
    if (auto *m = qobject_cast<startup::frmMedicare *>(w))
        m->onUnload = [] {};
    delete w;
    QCoreApplication::processEvents();
}

// What the program does from main() to the main window on the screen.
void BM_StartupToMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<db::Connection> c = openDatabase();
        db::setDefaultConnection(c.get());
        {
            startup::Startup start(c.get());
            if (start.Main() != startup::Startup::Outcome::Running)
                state.SkipWithError("the start-up did not reach the main window");
            QCoreApplication::processEvents();
            state.PauseTiming();
            closeWindow(start.mainWindow());
            state.ResumeTiming();
        }
        state.PauseTiming();
        suite::setActiveUser(nullptr);
        suite::resetLibraries();
        db::setDefaultConnection(nullptr);
        c.reset();
        state.ResumeTiming();
    }
}

// Its parts.
void BM_OpenDatabase(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(openDatabase());
}

void BM_SignIn(benchmark::State &state)
{
    std::unique_ptr<db::Connection> c = openDatabase();
    for (auto _ : state) {
        suite::UserAccount user(c.get());
        user.PasswordDeptCode = QStringLiteral("8");
        user.ShowMain();
        if (!user.Connected())
            state.SkipWithError("the sample clerk could not sign in");
    }
}

// The parts after the sign-in, on a signed-in session.
struct Session {
    Session() : connection(openDatabase())
    {
        db::setDefaultConnection(connection.get());
        suite::setActiveUser(std::make_unique<suite::UserAccount>(connection.get()));
        suite::ActiveUser()->PasswordDeptCode = QStringLiteral("8");
        suite::ActiveUser()->ShowMain();
    }
    ~Session()
    {
        suite::setActiveUser(nullptr);
        suite::resetLibraries();
        db::setDefaultConnection(nullptr);
    }
    std::unique_ptr<db::Connection> connection;
};

void BM_ConnectLibraries(benchmark::State &state)
{
    Session s;
    for (auto _ : state) {
        state.PauseTiming();
        suite::resetLibraries();
        startup::frmSplash splash;
        state.ResumeTiming();
        if (!startup::ConnectClasses(splash, startup::defaultConnectors()))
            state.SkipWithError("a library did not connect");
    }
}

void BM_LoadSettings(benchmark::State &state)
{
    Session s;
    for (auto _ : state)
        shared::LoadStartupValues(*s.connection);
}

void BM_MainWindow(benchmark::State &state)
{
    Session s;
    startup::frmSplash splash;
    startup::ConnectClasses(splash, startup::defaultConnectors());
    shared::LoadStartupValues(*s.connection);
    for (auto _ : state) {
        QWidget *w = startup::mainWindowHooks().create();
        admin::UserRights().ApplyAll();
        startup::mainWindowHooks().enableDisableOptions(w, 0);
        w->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
}

// The main window's load asks whether any claim's filing period nearly elapsed (a setting of the
// sample hospital): the first row of the nearly elapsed claims. Beside it, their whole list, as
// their window reads it (every type): it grows with the claims discharged in the fortnight.
void BM_NearlyElapsedCheck(benchmark::State &state)
{
    Session s;
    bool any = false;
    for (auto _ : state)
        any = startup::anyNearlyElapsedClaim(*s.connection);
    state.counters["found"] = any ? 1 : 0;
}

void BM_NearlyElapsedList(benchmark::State &state)
{
    Session s;
    int rows = 0;
    for (auto _ : state)
        rows = s.connection->call(QStringLiteral("Medicare..Medic_CheckNearlyElapsedClaims"), {QStringLiteral("0")}).RecordCount();
    state.counters["claims"] = rows;
}

BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConnectLibraries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearlyElapsedCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearlyElapsedList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    db::pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString cs = bench::takeDatabaseArgument(argc, argv);
    const bench::Size size = bench::takeSizeArgument(argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZORVIC-BENCH"));
    QApplication::setApplicationName(QStringLiteral("MEDICARE-BENCH"));
    g_hospital = std::make_unique<bench::Hospital>(cs, size);
    g_hospital->reset(); // each run opens its own connection, as the program does
    scriptSignIn();
    bench::runBenchmarks(argc, argv);
    suite::UserAccount::setSignIn({});
    g_hospital.reset();
    return 0;
}
