// The storage guarantees of the connection: texts the database cannot store, the SQLite folder's
// files committed together, waiting for another program's save, and reads that see one state.
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace db;
using testing_support::DbTest;

namespace {

// Two tables of the same shape in two databases, so that one save can touch both. In a SQLite
// folder the databases are separate files, which makes this pair the test of a commit across
// files.
const schema::Registrar kStorageTables{
    {QStringLiteral("Medicare"), QStringLiteral("tbTestNote"),
     {{QStringLiteral("NoteID"), schema::Type::Int}, {QStringLiteral("Remarks"), schema::Type::Text}},
     {QStringLiteral("NoteID")},
     {}},
    {QStringLiteral("Patient_Data"), QStringLiteral("tbTestNoteCopy"),
     {{QStringLiteral("NoteID"), schema::Type::Int}, {QStringLiteral("Remarks"), schema::Type::Text}},
     {QStringLiteral("NoteID")},
     {}},
};

int count(Connection &c, const char *table)
{
    // The table name is pasted into the statement because a bound parameter cannot stand for a
    // name. Pass only names written in the tests.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
}

class StorageTest : public DbTest {};

TEST_P(StorageTest, TextWithANulCharacterIsRefusedWithAClearMessageAndNothingStored)
{
    // The NUL sits in the middle, so a text cut short at it would be stored as a plausible "ABC"
    // with the rest lost.
    const QString nul = QStringLiteral("ABC") + QChar(0) + QStringLiteral("DEF");
    struct Case {
        const char *sql;
        QVariantList params;
        // Parameters are counted from 1. The column is named where the statement ties the
        // parameter to one, as in the INSERT and the UPDATE; inside UPPER(?) the message gives the
        // number alone.
        const char *message;
    };
    const Case cases[] = {
        {"INSERT INTO Medicare..tbTestNote (NoteID, Remarks) VALUES (?, ?)", {1, nul},
         "The text of parameter 2 (Remarks) contains a NUL character, which the database cannot store."},
        {"UPDATE Medicare..tbTestNote SET Remarks = ? WHERE NoteID = ?", {nul, 1},
         "The text of parameter 1 (Remarks) contains a NUL character, which the database cannot store."},
        {"SELECT COUNT(*) FROM Medicare..tbTestNote WHERE UPPER(Remarks) LIKE UPPER(?)", {nul},
         "The text of parameter 1 contains a NUL character, which the database cannot store."},
    };
    for (const Case &c : cases) {
        // Caught by hand rather than with EXPECT_THROW, because the wording of the message is part
        // of what is checked.
        try {
            conn().execute(QString::fromLatin1(c.sql), c.params);
            ADD_FAILURE() << c.sql;
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(c.message)) << c.sql;
        }
    }
    EXPECT_EQ(count(conn(), "Medicare..tbTestNote"), 0);
    // The connection goes on working, inside a save too: the refused statement rolls it back whole.
    EXPECT_THROW(conn().transaction([&] {
        // This row is valid and goes in first, so only a rollback can explain its absence
        // afterwards.
        conn().execute(QStringLiteral("INSERT INTO Medicare..tbTestNote (NoteID, Remarks) VALUES (?, ?)"), {2, QStringLiteral("FINE")});
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestNoteCopy (NoteID, Remarks) VALUES (?, ?)"), {2, nul});
    }),
                 Error);
    EXPECT_EQ(count(conn(), "Medicare..tbTestNote"), 0);
    conn().execute(QStringLiteral("INSERT INTO Medicare..tbTestNote (NoteID, Remarks) VALUES (?, ?)"), {3, QStringLiteral("FINE")});
    // Exactly one row: the connection still stores, and row 2 of the refused save has not come
    // back with it.
    EXPECT_EQ(count(conn(), "Medicare..tbTestNote"), 1);
}

INSTANTIATE_DB_TEST(StorageTest);

// Two connections to one in-memory SQLite database do not exist: the SQLite folder case is below.
class PostgresReadTest : public DbTest {};

TEST_P(PostgresReadTest, AReadSeesOneStateWhileAnotherConnectionSaves)
{
    // The same connection string leads to the same database, so the two sessions see each other's
    // committed rows.
    auto other = Connection::connect(conn().ConnectionString());
    conn().execute(QStringLiteral("INSERT INTO Medicare..tbTestNote (NoteID, Remarks) VALUES (1, 'OLD')"));
    QString first, second;
    conn().readTransaction([&] {
        // This read has to come before the other save, because it sets the state that the second
        // read must match.
        first = conn().scalar(QStringLiteral("SELECT Remarks FROM Medicare..tbTestNote WHERE NoteID = 1")).toString();
        other->transaction([&] {
            other->execute(QStringLiteral("UPDATE Medicare..tbTestNote SET Remarks = 'NEW' WHERE NoteID = 1"));
            other->execute(QStringLiteral("INSERT INTO Patient_Data..tbTestNoteCopy (NoteID, Remarks) VALUES (1, 'NEW')"));
        });
        // In the state of the first read the copy table is still empty, so MAX gives NULL and
        // COALESCE turns it into 'OLD'. A row leaking in from the other save would give 'NEW'.
        second = conn().scalar(QStringLiteral("SELECT COALESCE(MAX(Remarks), 'OLD') FROM Patient_Data..tbTestNoteCopy")).toString();
        // A save inside a read is refused.
        EXPECT_THROW(conn().transaction([] {}), Error);
    });
    EXPECT_EQ(first, "OLD");
    EXPECT_EQ(second, "OLD");
    // Once the read has ended, the same query sees the other connection's save, so the old value
    // above came from the read and not from a save that failed.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Remarks FROM Medicare..tbTestNote WHERE NoteID = 1")).toString(), "NEW");
}

INSTANTIATE_TEST_SUITE_P(Db, PostgresReadTest, ::testing::Values(Backend::PostgreSQL), testing_support::backendName);

// ---------------------------------------------------------------------------------------------
// SQLite folders

class SqliteFolderStorage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // folder.
        ASSERT_TRUE(dir_.isValid());
        cs_ = QStringLiteral("sqlite:") + dir_.path();
        auto c = Connection::connect(cs_);
        schema::ensure(*c);
    }
    // The folder is deleted with the fixture, and gtest makes a new fixture for each test, so no
    // rows pass from one test to the next.
    QTemporaryDir dir_;
    QString cs_;
};

TEST_F(SqliteFolderStorage, EveryFileCommitsWithTheOthersThroughARealMainFile)
{
    auto c = Connection::connect(cs_);
    // A real main file: SQLite then writes the super-journal that commits all files together.
    const Recordset files = c->open(QStringLiteral("PRAGMA database_list"));
    for (const auto &row : files.rows()) {
        const QString name = row.value(1).toString();
        if (name == QLatin1String("temp"))
            continue;
        // An empty path would mean a database held in memory. With such a main database SQLite
        // commits each file on its own, and a crash could leave some files saved and others not.
        EXPECT_FALSE(row.value(2).toString().isEmpty()) << name.toStdString();
        // In WAL mode a commit is atomic for each file but not across the set, so the rollback
        // journal has to stay on.
        EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA %1.journal_mode").arg(name)).toString(), "delete") << name.toStdString();
        // 2 is FULL: SQLite syncs to disk at the critical moments, so that a power cut does not
        // leave a half-written file.
        EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA %1.synchronous").arg(name)).toInt(), 2) << name.toStdString();
    }
    EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("Suite.db"))));
    // The main file holds no tables; it is there for the sake of the common commit.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master")).toInt(), 0);
}

TEST_F(SqliteFolderStorage, AFolderMadeByTheEarlierLayoutOpensWithItsRows)
{
    // The earlier program kept no main file: only the database files, written on their own.
    QTemporaryDir old;
    {
        // Named, so that it does not replace Qt's default connection.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier-layout"));
        raw.setDatabaseName(old.filePath(QStringLiteral("Medicare.db")));
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE tbTestNote (NoteID INTEGER PRIMARY KEY, Remarks TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO tbTestNote VALUES (7, 'KEPT')")));
        q.finish();
        // Qt wants the query finished and the handles gone before removeDatabase, hence the inner
        // block around them.
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("earlier-layout"));
    auto c = Connection::connect(QStringLiteral("sqlite:") + old.path());
    // Has to accept the table it finds and leave its rows alone; row 7 below is the proof.
    schema::ensure(*c);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Remarks FROM Medicare..tbTestNote WHERE NoteID = 7")).toString(), "KEPT");
}

TEST_F(SqliteFolderStorage, ASecondProgramWaitsForASaveInsteadOfFailing)
{
    std::atomic<bool> holding{false};
    std::thread first([&] {
        auto a = Connection::connect(cs_);
        a->transaction([&] {
            a->execute(QStringLiteral("INSERT INTO Medicare..tbTestNote (NoteID, Remarks) VALUES (1, 'FIRST')"));
            // Set only after the INSERT has run, so when the other thread sees it the write lock
            // is already held.
            holding = true;
            // Keeps the save open long enough for the second one to start against it.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        });
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The first save holds the folder: this one waits for it (it sees its row) instead of failing
    // with "database is locked".
    auto b = Connection::connect(cs_);
    b->transaction([&] {
        // Seeing the row proves the wait: the first save had committed before this one read.
        EXPECT_EQ(count(*b, "Medicare..tbTestNote"), 1);
        b->execute(QStringLiteral("INSERT INTO Patient_Data..tbTestNoteCopy (NoteID, Remarks) VALUES (1, 'SECOND')"));
    });
    // Destroying a thread that is still joinable ends the program, and this one uses locals of the
    // test.
    first.join();
    EXPECT_EQ(count(*b, "Patient_Data..tbTestNoteCopy"), 1);
}

TEST_F(SqliteFolderStorage, ASaveCannotLandBetweenTheReadsOfAnOpenAndABusyWaitEndsInAClearMessage)
{
    auto reader = Connection::connect(cs_);
    auto writer = Connection::connect(cs_);
    // Fail at once instead of waiting. Reader and writer share this thread, so the read could not
    // end during a wait and a longer timeout would only slow the test.
    writer->setCommandTimeout(0);
    reader->readTransaction([&] {
        // This first read takes SQLite's shared lock, which holds off a commit until the read
        // transaction ends.
        EXPECT_EQ(count(*reader, "Medicare..tbTestNote"), 0);
        try {
            writer->transaction([&] {
                writer->execute(QStringLiteral("INSERT INTO Medicare..tbTestNote (NoteID, Remarks) VALUES (1, 'LATE')"));
                writer->execute(QStringLiteral("INSERT INTO Patient_Data..tbTestNoteCopy (NoteID, Remarks) VALUES (1, 'LATE')"));
            });
            ADD_FAILURE() << "the save went through in the middle of a read";
        } catch (const Error &e) {
            EXPECT_TRUE(e.message().startsWith("The database is busy: another program or workstation did not finish its save within 0 seconds."))
                << e.message().toStdString();
        }
        // The second table still shows the state of the first read, so no part of the save slipped
        // in between them.
        EXPECT_EQ(count(*reader, "Patient_Data..tbTestNoteCopy"), 0);
    });
    // Nothing of the refused save stayed; the writer saves once the read is over.
    EXPECT_EQ(count(*reader, "Medicare..tbTestNote"), 0);
    writer->transaction([&] { writer->execute(QStringLiteral("INSERT INTO Medicare..tbTestNote (NoteID, Remarks) VALUES (1, 'NOW')")); });
    EXPECT_EQ(count(*reader, "Medicare..tbTestNote"), 1);
}

} // namespace
