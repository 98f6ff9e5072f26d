#pragma once
#include "platform/db/Connection.h"
#include "server/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// A fresh database with the program's schema, on one backend:
//  - SQLite: every database in memory;
//  - PostgreSQL: a new database on the server named by CLAIMS_TEST_PG (a connection string to
//    a maintenance database such as postgresql://user@/postgres?host=/tmp/sock), dropped at the end.
// The connection becomes the program's default connection for the test.
class TestDatabase {
public:
    // With `shared`, the SQLite databases are a folder of files, so that a second connection
    // (another workstation) reaches them too.
    static std::unique_ptr<TestDatabase> create(db::Backend backend, bool withSchema = true, bool shared = false);
    ~TestDatabase();

    // Puts the sample database of `options` into this one, which holds the schema alone: what
    // server::loadSampleData(conn(), options) writes, copied from that sample as this test program
    // made it once (per backend, options and day, since the sample counts its dates from the day
    // it is made), so that each test gets a sample of its own for a copy's cost. On PostgreSQL the
    // database is made again from the sample's (conn() is then a new connection, the default one);
    // on SQLite the sample's pages are copied into the open connection. A connection whose clock
    // is pinned to another day gets the sample written on it.
    void loadSample(const server::SampleOptions &options);

    db::Connection &conn() { return *connection_; }
    // A second workstation on the same database (a shared one; PostgreSQL always is).
    std::unique_ptr<db::Connection> otherWorkstation() const;
    db::Connection *operator->() { return connection_.get(); }

    static bool postgresAvailable();

private:
    TestDatabase() = default;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<db::Connection> connection_;
    QString pgName_;
};

// The backends a database test runs on. PostgreSQL cases skip with a message when no server
// was given.
std::vector<db::Backend> allBackends();
std::string backendName(const ::testing::TestParamInfo<db::Backend> &info);

// A test fixture over both backends: TEST_P(MyTest, ...) with `class MyTest : public DbTest {}`
// and INSTANTIATE_DB_TEST(MyTest). The process-wide state (settings, session, hooks, libraries) is
// put back before the fixture is made and after it is gone (support/ProcessState.h), so a test
// sets what it needs and restores nothing.
class DbTest : public ::testing::TestWithParam<db::Backend> {
protected:
    void SetUp() override;
    void TearDown() override;
    // The backend of the test: its parameter (a test registered otherwise names its own).
    virtual db::Backend backend() const { return GetParam(); }
    db::Connection &conn() { return db_->conn(); }
    // A fixture whose tests work with two workstations answers true: its SQLite database is a
    // folder that otherWorkstation() opens again.
    virtual bool sharedDatabase() const { return false; }
    std::unique_ptr<db::Connection> otherWorkstation() const { return db_->otherWorkstation(); }
    std::unique_ptr<TestDatabase> db_;
};

} // namespace testing_support

#define INSTANTIATE_DB_TEST(Suite) \
    INSTANTIATE_TEST_SUITE_P(Db, Suite, ::testing::ValuesIn(::testing_support::allBackends()), ::testing_support::backendName)
