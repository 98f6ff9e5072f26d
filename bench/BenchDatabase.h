// The database the benchmarks run on: a hospital of 100,000 admissions and claims, on SQLite or
// PostgreSQL, and the helpers that measure a statement read bare through the backend's own client
// library and the memory a step takes.
//
//   bench_x                               a new SQLite database in a temporary folder
//   bench_x --db=sqlite:/tmp/hospital     that folder (filled on the first run, reused after)
//   bench_x --db=postgresql://user@/dbname?host=/socket/dir
//                                         that PostgreSQL database (filled when empty, reused after)
//   bench_x --admissions=1000000          a hospital of that many admissions (patients and visits
//                                         in the same proportion; give it a folder of its own)
#pragma once
#include "platform/db/Connection.h"
#include "platform/db/LocalTimeZone.h"
#include "platform/db/SqlDialect.h"
#include "server/Database.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <malloc.h>
#include <cstring>
#include <functional>
#include <random>
#include <memory>
#include <stdexcept>

namespace bench {

// The sample hospital's settings and users come with the rows; its users sign in with this.
inline const QString kSamplePassword = QStringLiteral("bench-sample-pass");

constexpr int kAdmissions = 100000;

// The hospital's size: its admissions, and patients and out-patient visits in proportion (40,000
// and 20,000 to 100,000 admissions).
struct Size {
    int admissions = kAdmissions;
    int patients() const { return admissions / 5 * 2; }
    int outPatients() const { return admissions / 5; }
};

inline const char *lastName(int p)
{
    static const char *names[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "TOMAS", "ANDRADA",
                                  "CASTILLO", "FLORES", "VILLANUEVA", "RAMOS", "CASTRO", "RIVERA", "AQUINO", "NAVARRO", "SALAZAR", "MERCADO"};
    return names[p % 20];
}

// Inserts rows many to a statement ("INSERT ... VALUES (?, ?), (?, ?) ...").
class BulkInsert {
public:
    // Rows a statement (Qt binds a statement of many more values in a time that grows faster than them).
    static constexpr int kRowsAtOnce = 200;
    BulkInsert(db::Connection &c, QString head, int columns) : c_(c), head_(std::move(head)), columns_(columns) {}
    ~BulkInsert() { flush(); }
    void add(const QVariantList &row)
    {
        params_ += row;
        if (++rows_ == kRowsAtOnce)
            flush();
    }
    void flush()
    {
        if (rows_ == 0)
            return;
        QStringList marks(columns_, QStringLiteral("?"));
        const QString one = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        QStringList all(rows_, one);
        c_.execute(head_ + QStringLiteral(" VALUES ") + all.join(QStringLiteral(", ")), params_);
        params_.clear();
        rows_ = 0;
    }

private:
    db::Connection &c_;
    QString head_;
    int columns_;
    int rows_ = 0;
    QVariantList params_;
};

// The sample hospital (settings, users, a few patients), then (at 100,000 admissions) 40,000
// patients, 100,000 admissions (one in ten still confined), a claim for every discharged admission
// (three in four computed, one in five transmitted, one in three filed), claim form 1 for every
// second admission, 20,000 out-patient visits (a few of them today). Admissions and visits go to
// patients drawn at random (with a fixed seed), so that every list's rows spread over the whole
// alphabet as they do in a hospital.
inline void fill(db::Connection &c, Size size = {})
{
    const QDate today = c.serverToday();
    std::mt19937 random(20240601);
    auto chance = [&](int percent) { return int(random() % 100) < percent; };
    const int patients = size.patients();
    auto patientOf = [&] { return QStringLiteral("BN%1").arg(int(random() % patients), 6, 10, QLatin1Char('0')); };
    server::loadSampleData(c, {kSamplePassword});
    c.transaction([&] {
        {
            BulkInsert master(c, QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate)"), 6);
            for (int p = 0; p < patients; ++p)
                master.add({QStringLiteral("BN%1").arg(p, 6, 10, QLatin1Char('0')), QString::fromLatin1(lastName(p)) + QString::number(p % 97),
                            QStringLiteral("FIRST%1").arg(p), QStringLiteral("M"), p % 2 ? QStringLiteral("M") : QStringLiteral("F"),
                            QDate(1950 + p % 60, 1 + p % 12, 1 + p % 28)});
        }
        BulkInsert patient(c, QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum)"), 5);
        BulkInsert form1(c, QStringLiteral("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber)"), 2);
        BulkInsert claim(c, QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, AdmDate, dcrdate, isFiled, TransDate, MemberType, "
                                           "TransmittalNum, isForm2Printed)"),
                         9);
        BulkInsert actual(c, QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, UserID, ComputedDate)"), 3);
        BulkInsert payment(c, QStringLiteral("INSERT INTO Medicare..tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax)"), 5);
        // Claim numbers from 2,000,000 (from 3,000,000 in a hospital of more admissions, whose
        // numbers would reach the sample's 24xxxxx).
        const int firstId = size.admissions <= kAdmissions ? 2000000 : 3000000;
        for (int a = 0; a < size.admissions; ++a) {
            const QString id = QString::number(firstId + a);
            const QString hosp = patientOf();
            const bool confined = chance(10);
            // The confined were admitted lately; the others over two years.
            const QDateTime adm(today.addDays(confined ? -int(random() % 20) : -int(random() % 700) - 4), QTime(8, 0));
            patient.add({id, hosp, adm, confined ? QVariant() : QVariant(adm.addDays(3)), QStringLiteral("ACC%1").arg(a)});
            if (chance(50))
                form1.add({id, QStringLiteral("M%1").arg(a)});
            if (confined)
                continue;
            const bool transmitted = chance(20);
            claim.add({id, hosp, adm, adm.addDays(3), chance(33) ? 1 : 0, transmitted ? QVariant(adm.addDays(10)) : QVariant(),
                       QString::number(1 + random() % 6), transmitted ? QStringLiteral("T%1").arg(a / 100) : QString(), chance(14) ? 1 : 0});
            if (chance(75))
                actual.add({id, QStringLiteral("BENCH"), QDateTime(chance(1) ? today : adm.date().addDays(4), QTime(15, 0))});
            if (chance(11))
                payment.add({id, QStringLiteral("OR%1").arg(a), QStringLiteral("1"), 5000, 100});
        }
        BulkInsert visit(c, QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum)"), 5);
        for (int v = 0; v < size.outPatients(); ++v) {
            const QDate day = today.addDays(-int(random() % 300));
            const bool open = day == today && chance(50);
            visit.add({QStringLiteral("%1B").arg(5000000 + v), patientOf(), QDateTime(day, QTime(9, 0)),
                       open ? QVariant() : QVariant(QDateTime(day, QTime(15, 0))), QStringLiteral("OPA%1").arg(v)});
        }
    });
    // A PostgreSQL server gathers its statistics by itself after a load like this one; SQLite
    // keeps none unless the program asks, and the program does not.
    if (c.backend() == db::Backend::PostgreSQL)
        c.execute(QStringLiteral("ANALYZE"));
}

// The value of --name=..., removed from the arguments; empty when not given.
inline QString takeArgument(int &argc, char **argv, const char *name)
{
    const std::string prefix = std::string("--") + name + "=";
    QString value;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            value = QString::fromLocal8Bit(argv[i] + prefix.size());
        else
            argv[out++] = argv[i];
    }
    argc = out;
    return value;
}
// The connection string of --db=...; empty when not given.
inline QString takeDatabaseArgument(int &argc, char **argv) { return takeArgument(argc, argv, "db"); }
// The hospital's size of --admissions=... (100,000 when not given).
inline Size takeSizeArgument(int &argc, char **argv)
{
    const QString n = takeArgument(argc, argv, "admissions");
    return n.isEmpty() ? Size{} : Size{n.toInt()};
}

// Opens the benchmark database, creating the schema and the rows when it has none.
class Hospital {
public:
    explicit Hospital(QString connectionString, Size size = {})
    {
        if (connectionString.isEmpty()) {
            dir_ = std::make_unique<QTemporaryDir>();
            connectionString = QStringLiteral("sqlite:") + dir_->path();
        }
        connectionString_ = connectionString;
        conn_ = db::Connection::connect(connectionString);
        const bool isNew = server::isNewDatabase(*conn_); // asked before the schema makes the settings row
        server::createSchema(*conn_);
        const int patients = conn_->scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbMaster WHERE HospNum LIKE 'BN%'")).toInt();
        if (patients == 0 && isNew) {
            std::fprintf(stderr, "Filling %s with %d admissions...\n", qPrintable(conn_->ConnectionString()), size.admissions);
            fill(*conn_, size);
        } else if (patients != size.patients()) {
            throw std::runtime_error("the benchmark database holds other rows (or a hospital of another size): give an empty database");
        }
    }
    db::Connection &conn() { return *conn_; }
    const QString &connectionString() const { return connectionString_; }
    void reset() { conn_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString connectionString_;
    std::unique_ptr<db::Connection> conn_;
};

// Runs a statement through the backend's own client library (sqlite3 / libpq) and reads every
// cell as text: the time the database itself needs to hand the rows over. Returns the rows read.
inline int readBare(db::Connection &c, const QString &sql, const QVariantList &params)
{
    const QByteArray text = db::translateSql(sql, c.backend()).toUtf8();
    QList<QByteArray> values;
    QVector<bool> nulls;
    for (const QVariant &p : params) {
        const QVariant b = db::bindable(p);
        nulls << b.isNull();
        values << db::valueText(b).toUtf8();
    }
    int rows = 0;
    const QVariant handle = c.database().driver()->handle();
    if (c.backend() == db::Backend::SQLite) {
        sqlite3 *h = *static_cast<sqlite3 *const *>(handle.data());
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(h, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(h));
        for (int i = 0; i < values.size(); ++i) {
            if (nulls[i])
                sqlite3_bind_null(st, i + 1);
            else
                sqlite3_bind_text(st, i + 1, values[i].constData(), int(values[i].size()), SQLITE_STATIC);
        }
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int k = 0; k < columns; ++k)
                benchmark::DoNotOptimize(sqlite3_column_text(st, k));
            ++rows;
        }
        sqlite3_finalize(st);
        return rows;
    }
    PGconn *h = *static_cast<PGconn *const *>(handle.data());
    // libpq numbers parameters $1, $2...
    QByteArray numbered;
    int n = 0;
    bool quoted = false;
    for (char ch : text) {
        if (ch == '\'')
            quoted = !quoted;
        if (ch == '?' && !quoted)
            numbered += '$' + QByteArray::number(++n);
        else
            numbered += ch;
    }
    std::vector<const char *> ptrs;
    for (int i = 0; i < values.size(); ++i)
        ptrs.push_back(nulls[i] ? nullptr : values[i].constData());
    PGresult *r = PQexecParams(h, numbered.constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string msg = PQerrorMessage(h);
        PQclear(r);
        throw std::runtime_error(msg);
    }
    rows = PQntuples(r);
    const int columns = PQnfields(r);
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < columns; ++k)
            benchmark::DoNotOptimize(PQgetvalue(r, i, k));
    PQclear(r);
    return rows;
}

// Memory of a step: the growth of the resident set's high-water mark while it runs, and the heap
// that is still in use after it (what the step's result holds), both in MB.
inline long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}
struct Memory {
    double peakMb = 0;
    double heldMb = 0;
};
inline Memory measureMemory(const std::function<void()> &step)
{
    malloc_trim(0); // what earlier steps freed goes back to the system first
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5"); // restarts the high-water mark
    reset.close();
    const long rss = statusKb("VmRSS:");
    const size_t heap = mallinfo2().uordblks;
    step();
    return {double(statusKb("VmHWM:") - rss) / 1024.0, (double(mallinfo2().uordblks) - double(heap)) / (1024.0 * 1024.0)};
}

// Runs the benchmarks registered in this program (Google Benchmark flags taken from the
// arguments); the caller's Qt application is alive around it.
inline int runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The offscreen platform for the widget benchmarks, unless the caller's environment names one.
inline void useOffscreenUnlessSet()
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace bench
