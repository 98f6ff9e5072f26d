#include "support/TestDatabase.h"

#include "platform/db/Schema.h"
#include "server/Database.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QUrl>

#include <map>
#include <sqlite3.h>

namespace testing_support {

namespace {
QAtomicInt g_serial;

QString pgServer() { return qEnvironmentVariable("CLAIMS_TEST_PG"); }

QString withDatabase(const QString &server, const QString &name)
{
    QUrl u(server);
    u.setPath(QLatin1Char('/') + name);
    return u.toString();
}

void dropDatabase(const QString &name)
{
    try {
        auto admin = db::Connection::connect(pgServer());
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
    } catch (const db::Error &) {
    }
}

// Building the schema costs about a second on PostgreSQL; copying a database that already has
// it costs a few milliseconds. So each test process builds it once, in a template database of
// its own, and every test database is a copy. The template is dropped when the process ends.
class SchemaTemplate {
public:
    ~SchemaTemplate()
    {
        if (!name_.isEmpty())
            dropDatabase(name_);
    }

    QString name(db::Connection &admin)
    {
        if (name_.isEmpty()) {
            const QString name = QStringLiteral("claims_template_%1").arg(QCoreApplication::applicationPid());
            admin.execute(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
            admin.execute(QStringLiteral("CREATE DATABASE ") + name);
            {
                auto c = db::Connection::connect(withDatabase(pgServer(), name));
                server::createSchema(*c);
            } // a template takes no copies while a session is connected to it
            name_ = name;
        }
        return name_;
    }

private:
    QString name_;
};

SchemaTemplate &schemaTemplate()
{
    static SchemaTemplate t;
    return t;
}

// The samples this test program made, one per backend and options, each with the day it was
// made: an SQLite sample in memory on a connection of its own, a PostgreSQL sample in a database
// of its own that no session stays connected to (a template takes no copies while one is). A
// sample of another day is made again. The databases are dropped when the program ends.
struct Sample {
    QDate day;
    std::unique_ptr<TestDatabase> lite;
    QString pgName;
};

class SampleTemplates {
public:
    ~SampleTemplates()
    {
        for (auto &[key, sample] : samples_)
            if (!sample.pgName.isEmpty())
                dropDatabase(sample.pgName);
    }
    // The sample for `options` on `backend` as of `day`, made when there is none.
    Sample &sample(db::Backend backend, const server::SampleOptions &options, const QDate &day, const std::function<void(Sample &)> &make)
    {
        const QString key = QStringLiteral("%1\n%2\n%3").arg(int(backend)).arg(options.settings, options.userPassword);
        Sample &s = samples_[key];
        if (s.day != day) {
            if (!s.pgName.isEmpty())
                dropDatabase(s.pgName);
            s = Sample{};
            make(s);
            s.day = day;
        }
        return s;
    }

private:
    std::map<QString, Sample> samples_;
};

SampleTemplates &sampleTemplates()
{
    static SampleTemplates t;
    return t;
}

sqlite3 *sqliteHandle(db::Connection &c)
{
    const QVariant handle = c.database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw db::Error(QStringLiteral("The connection has no SQLite handle."));
    return *static_cast<sqlite3 *const *>(handle.data());
}

// Copies every database of the suite from `from` into `to`, page by page (SQLite's backup).
void copySqlite(db::Connection &from, db::Connection &to)
{
    sqlite3 *source = sqliteHandle(from), *target = sqliteHandle(to);
    for (const QString &name : db::schema::databases()) {
        const QByteArray n = name.toUtf8();
        sqlite3_backup *b = sqlite3_backup_init(target, n.constData(), source, n.constData());
        if (!b)
            throw db::Error(QStringLiteral("Copying the sample's %1 failed: %2").arg(name, QString::fromUtf8(sqlite3_errmsg(target))));
        const int stepped = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (stepped != SQLITE_DONE)
            throw db::Error(QStringLiteral("Copying the sample's %1 failed: %2").arg(name, QString::fromUtf8(sqlite3_errstr(stepped))));
    }
}
} // namespace

bool TestDatabase::postgresAvailable() { return !pgServer().isEmpty(); }

std::unique_ptr<TestDatabase> TestDatabase::create(db::Backend backend, bool withSchema, bool shared)
{
    std::unique_ptr<TestDatabase> t(new TestDatabase);
    if (backend == db::Backend::SQLite && shared) {
        t->folder_ = std::make_unique<QTemporaryDir>();
        t->connection_ = db::Connection::connect(QStringLiteral("sqlite:") + t->folder_->path());
    } else if (backend == db::Backend::SQLite) {
        t->connection_ = db::Connection::connect(QStringLiteral("sqlite::memory:"));
    } else {
        const QString server = pgServer();
        auto admin = db::Connection::connect(server);
        t->pgName_ = QStringLiteral("claims_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(g_serial.fetchAndAddRelaxed(1));
        // The name is made here from numbers, never from input.
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + t->pgName_);
        QString create = QStringLiteral("CREATE DATABASE ") + t->pgName_;
        if (withSchema)
            create += QStringLiteral(" TEMPLATE ") + schemaTemplate().name(*admin);
        // Copying the files is several times faster than the WAL-logged copy for small databases.
        if (admin->scalar(QStringLiteral("SELECT current_setting('server_version_num')")).toInt() >= 150000)
            create += QStringLiteral(" STRATEGY FILE_COPY");
        admin->execute(create);
        t->connection_ = db::Connection::connect(withDatabase(server, t->pgName_));
    }
    if (withSchema && backend == db::Backend::SQLite)
        server::createSchema(*t->connection_);
    db::setDefaultConnection(t->connection_.get());
    return t;
}

void TestDatabase::loadSample(const server::SampleOptions &options)
{
    const db::Backend backend = connection_->backend();
    const QDate today = backend == db::Backend::SQLite ? QDate::currentDate() : db::Connection::connect(pgServer())->serverToday();
    // A test whose clock is pinned to another day gets the sample written on its own connection.
    if (connection_->serverToday() != today) {
        server::loadSampleData(*connection_, options);
        return;
    }
    Sample &sample = sampleTemplates().sample(backend, options, today, [&](Sample &s) {
        db::Connection *before = db::defaultConnection();
        if (backend == db::Backend::SQLite) {
            s.lite = create(backend);
            server::loadSampleData(s.lite->conn(), options);
        } else {
            auto admin = db::Connection::connect(pgServer());
            s.pgName = QStringLiteral("claims_sample_%1_%2").arg(QCoreApplication::applicationPid()).arg(g_serial.fetchAndAddRelaxed(1));
            admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + s.pgName);
            admin->execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(s.pgName, schemaTemplate().name(*admin)));
            auto c = db::Connection::connect(withDatabase(pgServer(), s.pgName));
            server::loadSampleData(*c, options);
        }
        db::setDefaultConnection(before);
    });
    if (backend == db::Backend::SQLite) {
        copySqlite(sample.lite->conn(), *connection_);
        return;
    }
    const bool wasDefault = db::defaultConnection() == connection_.get();
    connection_.reset();
    auto admin = db::Connection::connect(pgServer());
    admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + pgName_);
    QString create = QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(pgName_, sample.pgName);
    if (admin->scalar(QStringLiteral("SELECT current_setting('server_version_num')")).toInt() >= 150000)
        create += QStringLiteral(" STRATEGY FILE_COPY");
    admin->execute(create);
    connection_ = db::Connection::connect(withDatabase(pgServer(), pgName_));
    if (wasDefault || !db::defaultConnection())
        db::setDefaultConnection(connection_.get());
}

std::unique_ptr<db::Connection> TestDatabase::otherWorkstation() const
{
    return db::Connection::connect(connection_->ConnectionString());
}

TestDatabase::~TestDatabase()
{
    connection_.reset();
    if (!pgName_.isEmpty())
        dropDatabase(pgName_);
}

std::vector<db::Backend> allBackends() { return {db::Backend::SQLite, db::Backend::PostgreSQL}; }

std::string backendName(const ::testing::TestParamInfo<db::Backend> &info)
{
    return info.param == db::Backend::SQLite ? "SQLite" : "PostgreSQL";
}

void DbTest::SetUp()
{
    if (backend() == db::Backend::PostgreSQL && !TestDatabase::postgresAvailable()) {
        // The test body is skipped; a fixture's own set-up after this one still runs, so it gets
        // a throwaway SQLite database to work on instead of no connection at all.
        db_ = TestDatabase::create(db::Backend::SQLite);
        GTEST_SKIP() << "No PostgreSQL server: set CLAIMS_TEST_PG (scripts/test starts one).";
    }
    db_ = TestDatabase::create(backend(), true, sharedDatabase());
}

void DbTest::TearDown() { db_.reset(); }

} // namespace testing_support
