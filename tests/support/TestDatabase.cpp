#include "support/TestDatabase.h"

#include "platform/db/Schema.h"
#include "server/Database.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QUrl>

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
    if (GetParam() == db::Backend::PostgreSQL && !TestDatabase::postgresAvailable()) {
        // The test body is skipped; a fixture's own set-up after this one still runs, so it gets
        // a throwaway SQLite database to work on instead of no connection at all.
        db_ = TestDatabase::create(db::Backend::SQLite);
        GTEST_SKIP() << "No PostgreSQL server: set CLAIMS_TEST_PG (scripts/test starts one).";
    }
    db_ = TestDatabase::create(GetParam(), true, sharedDatabase());
}

void DbTest::TearDown() { db_.reset(); }

} // namespace testing_support
