// The database files as a hospital backs them up, checks and restores them with the ordinary
// tools, which have none of the program's functions: on SQLite the sqlite3 tool checks
// (integrity_check), compacts (VACUUM, VACUUM INTO), re-indexes, dumps and restores (.dump,
// .read) every file of a database the program wrote, and inserts, changes and deletes claims and
// members; the program started on the restored files makes any index missing there again and
// gives each row the tool wrote its member number's digits key, by which every screen finds it.
// On PostgreSQL a statement of another program (the administrator's) gets the key from the
// database itself, and a missing index is made again at start.
#include "platform/db/Digits.h"
#include "platform/db/Schema.h"
#include "platform/suite/MemberNumber.h"
#include "server/Database.h"
#include "support/Sqlite3Tool.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using testing_support::DbTest;
using testing_support::sqlite3Tool;
using testing_support::ToolRun;

namespace {

class OrdinaryToolTest : public DbTest {
protected:
    bool sharedDatabase() const override { return true; }
};

// What a plain SQLite connection (Qt's driver, none of the program's functions) reads of a file:
// each table's rows in order, and its index names.
struct FileContents {
    QHash<QString, QStringList> rows;
    QSet<QString> indexes;
};
FileContents contents(const QString &file)
{
    FileContents out;
    const QString name = QStringLiteral("plain-") + file;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            ADD_FAILURE() << file.toStdString();
            return out;
        }
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT name, type FROM sqlite_master WHERE type IN ('table', 'index') AND name NOT LIKE 'sqlite_%'"));
        QStringList tables;
        while (q.next())
            (q.value(1).toString() == QLatin1String("index") ? (void)out.indexes.insert(q.value(0).toString()) : (void)(tables << q.value(0).toString()));
        for (const QString &t : tables) {
            QSqlQuery rows(db);
            // The names are the file's own, read above.
            rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
            QStringList &lines = out.rows[t];
            while (rows.next()) {
                QStringList cells;
                for (int i = 0; i < rows.record().count(); ++i)
                    cells << (rows.value(i).isNull() ? QStringLiteral("NULL") : rows.value(i).toString());
                lines << cells.join(QLatin1Char('|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// The declared index names of every database, as the program makes them ("medicare.ix_...").
QSet<QString> indexesOf(db::Connection &c)
{
    QSet<QString> out;
    for (const QString &d : db::schema::databases()) {
        const db::Recordset rs = c.backend() == db::Backend::SQLite
                                     ? c.open(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%'").arg(d))
                                     : c.open(QStringLiteral("SELECT indexname FROM pg_catalog.pg_indexes WHERE schemaname = ? AND indexname NOT LIKE '%pkey'"),
                                              {d.toLower()});
        for (const QVariantList &r : rs.rows())
            out.insert(d.toLower() + QLatin1Char('.') + r[0].toString());
    }
    return out;
}

// Each row of the member master and the claims holds its number's digits key.
void expectEveryKeyKept(db::Connection &c)
{
    for (const char *table : {"tbMedMember", "tbMedPatient", "tbMedForm1"}) {
        const db::Recordset rs = c.open(QStringLiteral("SELECT MemberNumber, MemberDigits FROM Medicare..%1").arg(QLatin1String(table)));
        for (const QVariantList &r : rs.rows()) {
            if (r[0].isNull())
                continue;
            EXPECT_EQ(db::valueText(r[1]), shared::numberDigits(db::valueText(r[0]))) << table << ": " << db::valueText(r[0]).toStdString();
        }
    }
}

TEST_P(OrdinaryToolTest, TheSqlite3ToolChecksCompactsDumpsAndRestoresADatabaseTheProgramWrote)
{
    if (GetParam() != db::Backend::SQLite)
        GTEST_SKIP() << "the sqlite3 tool works on SQLite files";
    db_->loadSample({QStringLiteral("sample-pass-1")});
    db::Connection &program = conn();
    // A member claim form 1's writer stores (upserted by the member's number).
    program.call("Medicare..Medic_SaveMemberInfo", {QStringLiteral("190765498765"), QStringLiteral("1"), QStringLiteral("TAB"), QStringLiteral("TINA"),
                                                   QString(), QString(), QString(), QString(), QString(), QVariant(), QString(), QString(),
                                                   QString(), QStringLiteral("F")});
    expectEveryKeyKept(program);
    const QSet<QString> declared = indexesOf(program);
    ASSERT_TRUE(declared.contains(QStringLiteral("medicare.ix_tbmedpatient_memberdigits"))) << QStringList(declared.values()).join(' ').toStdString();
    ASSERT_TRUE(declared.contains(QStringLiteral("medicare.ix_tbmedmember_memberdigits")));
    const QString folder = program.ConnectionString().mid(QStringLiteral("sqlite:").size());

    QTemporaryDir work;
    const QDir copies(work.path());
    QDir().mkpath(work.filePath(QStringLiteral("vacuumed")));
    QDir().mkpath(work.filePath(QStringLiteral("restored")));
    for (const QString &name : db::schema::databases()) {
        SCOPED_TRACE(name.toStdString());
        const QString file = copies.filePath(name + QStringLiteral(".db"));
        ASSERT_TRUE(QFile::copy(QDir(folder).filePath(name + QStringLiteral(".db")), file));
        const FileContents written = contents(file);
        // Checked, re-indexed, compacted in place and into a copy.
        for (const char *statement : {"PRAGMA integrity_check;", "REINDEX;", "VACUUM;", "PRAGMA integrity_check;"}) {
            const ToolRun r = sqlite3Tool(file, QString::fromLatin1(statement));
            EXPECT_EQ(r.exitCode, 0) << statement << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.isEmpty()) << statement << ": " << r.err.toStdString();
            if (QByteArray(statement).startsWith("PRAGMA"))
                EXPECT_EQ(r.out, "ok") << statement;
        }
        const QString vacuumed = work.filePath(QStringLiteral("vacuumed/") + name + QStringLiteral(".db"));
        const ToolRun into = sqlite3Tool(file, QStringLiteral("VACUUM INTO '%1';").arg(vacuumed));
        EXPECT_EQ(into.exitCode, 0) << into.err.toStdString();
        EXPECT_EQ(sqlite3Tool(vacuumed, QStringLiteral("PRAGMA integrity_check;")).out, "ok");
        // Dumped and read into a new file: every row and every index.
        const ToolRun dump = sqlite3Tool(file, QStringLiteral(".dump\n"));
        ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
        const QString dumpFile = copies.filePath(name + QStringLiteral(".sql"));
        QFile out(dumpFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(dump.out.toUtf8());
        out.close();
        const QString restored = work.filePath(QStringLiteral("restored/") + name + QStringLiteral(".db"));
        const ToolRun read = sqlite3Tool(restored, QStringLiteral(".read '%1'\n").arg(dumpFile));
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        EXPECT_TRUE(read.err.isEmpty()) << read.err.toStdString();
        EXPECT_EQ(sqlite3Tool(restored, QStringLiteral("PRAGMA integrity_check;")).out, "ok");
        const FileContents back = contents(restored);
        EXPECT_EQ(back.indexes, written.indexes);
        EXPECT_EQ(back.rows.keys().size(), written.rows.keys().size());
        for (auto it = written.rows.cbegin(); it != written.rows.cend(); ++it)
            EXPECT_EQ(back.rows.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(contents(vacuumed).rows, written.rows);
    }

    // The tool writes the claims and the members of the restored files: a claim inserted, changed
    // and deleted, a member inserted, and one of the member-number indexes dropped.
    const QString medicare = work.filePath(QStringLiteral("restored/Medicare.db"));
    const QString member = QStringLiteral("19") + QChar(0x00A0) + QStringLiteral("076549999") + QChar(0x00A0) + QStringLiteral("1");
    const ToolRun writes = sqlite3Tool(
        medicare, QStringLiteral("INSERT INTO tbMedPatient (IDNum, HospNum, MemberNumber) VALUES ('T0001', 'S-0001', '19-076549999-1');\n"
                                 "INSERT INTO tbMedPatient (IDNum, HospNum, MemberNumber) VALUES ('T0002', 'S-0001', '19-076549999-1');\n"
                                 "UPDATE tbMedPatient SET MemberNumber = '%1' WHERE IDNum = 'T0001';\n"
                                 "DELETE FROM tbMedPatient WHERE IDNum = 'T0002';\n"
                                 "INSERT INTO tbMedMember (MemberNumber, LastName, FirstName) VALUES ('%1', 'SPACE', 'NORA');\n"
                                 "DROP INDEX ix_tbmedpatient_memberdigits;\n")
                      .arg(member));
    EXPECT_EQ(writes.exitCode, 0) << writes.err.toStdString();
    EXPECT_TRUE(writes.err.isEmpty()) << writes.err.toStdString();

    // The program started on the restored files: every index there again, every key kept, and the
    // claim the tool wrote found by its member's digits.
    auto started = db::Connection::connect(QStringLiteral("sqlite:") + work.filePath(QStringLiteral("restored")));
    server::createSchema(*started);
    EXPECT_EQ(indexesOf(*started), declared);
    expectEveryKeyKept(*started);
    EXPECT_EQ(suite::memberForms(*started, QStringLiteral("190765499991")), QStringList{member});
    EXPECT_EQ(suite::rowsNamingMember(*started, QStringLiteral("tbMedPatient"), QStringLiteral("IDNum"), member), QStringList{QStringLiteral("T0001")});
    started.reset();
    for (const QString &name : db::schema::databases())
        EXPECT_EQ(sqlite3Tool(work.filePath(QStringLiteral("restored/") + name + QStringLiteral(".db")), QStringLiteral("PRAGMA integrity_check;")).out, "ok")
            << name.toStdString();
}

// On PostgreSQL the database keeps the key for every writer, the administrator's SQL included, and
// the program makes a missing index again at start.
TEST_P(OrdinaryToolTest, AnotherProgramsStatementsGetTheKeyAndAMissingIndexIsMadeAgainAtStart)
{
    db::Connection &program = conn();
    const QSet<QString> declared = indexesOf(program);
    const QString tabbed = QStringLiteral("\t19-076541111-2\t");
    {
        // A plain connection of the driver, with none of the program's statements or functions:
        // on SQLite the Medicare file alone, on PostgreSQL the server's session of another
        // workstation, through the driver's own query.
        const bool lite = GetParam() == db::Backend::SQLite;
        std::unique_ptr<db::Connection> other;
        QSqlDatabase plain;
        if (lite) {
            plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain-medicare"));
            plain.setDatabaseName(QDir(program.ConnectionString().mid(QStringLiteral("sqlite:").size())).filePath(QStringLiteral("Medicare.db")));
            ASSERT_TRUE(plain.open());
        } else {
            other = otherWorkstation();
            plain = other->database();
        }
        QSqlQuery q(plain);
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO %1 (MemberNumber, LastName) VALUES ('%2', 'TAB')")
                               .arg(lite ? QStringLiteral("tbMedMember") : QStringLiteral("medicare.tbmedmember"), tabbed)))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec(lite ? QStringLiteral("DROP INDEX ix_tbmedmember_memberdigits") : QStringLiteral("DROP INDEX medicare.ix_tbmedmember_memberdigits")))
            << q.lastError().text().toStdString();
        q.finish();
        if (lite) {
            plain.close();
            plain = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("plain-medicare"));
        }
    }
    // The program's next start.
    server::createSchema(program);
    EXPECT_EQ(indexesOf(program), declared);
    expectEveryKeyKept(program);
    EXPECT_EQ(suite::memberForms(program, QStringLiteral("19 076541111 2")), QStringList{tabbed});
}

INSTANTIATE_DB_TEST(OrdinaryToolTest);

} // namespace
