/*
 * Exercises the database layer through live connections: name rewriting, bound values, dates,
 * nulls, procedures, transactions, schema upgrades and upserts. Two tables and one procedure are
 * registered at namespace scope, so they are already declared when the first test runs. The TEST_P
 * cases work on the fixture's connection and count rows without clearing the tables first, so each
 * relies on starting with them empty. The plain TEST cases need no fixture: one opens its own
 * SQLite folder, the others check pure text and value functions.
 */
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <type_traits>
#include <utility>

using namespace db;
using testing_support::DbTest;

namespace {

// Constructed before main, which puts both tables among the declared ones that schema::ensure
// creates. The tests lean on the details: HospNum is the key upsert looks for, Balance and Active
// have the defaults 0 and 1, and the Serial LogID supplies the numbers insertReturningId gives
// back.
const schema::Registrar kTestTables{
    {QStringLiteral("Patient_Data"), QStringLiteral("tbTestPerson"),
     {{QStringLiteral("HospNum"), schema::Type::Text},
      {QStringLiteral("LastName"), schema::Type::Text},
      {QStringLiteral("BirthDate"), schema::Type::Date},
      {QStringLiteral("Balance"), schema::Type::Money, 0},
      {QStringLiteral("Active"), schema::Type::Bool, 1}},
     {QStringLiteral("HospNum")},
     {}},
    {QStringLiteral("Medicare"), QStringLiteral("tbTestLog"),
     {{QStringLiteral("LogID"), schema::Type::Serial}, {QStringLiteral("Remarks"), schema::Type::Text}},
     {},
     {}},
};

// Has the signature the registry expects: the connection and the caller's arguments by position. A
// number that matches nobody gives an empty recordset, not an error.
Recordset testProcedure(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT LastName, Balance FROM Patient_Data..tbTestPerson WHERE HospNum = ?"), {argText(args, 0)});
}
// Registered under the full name with its database; ProceduresAreFoundByNameWithoutPrefixOrCase
// calls it by other spellings.
const ProcedureRegistrar kProc("Medicare..Medic_TestFindPerson", &testProcedure);

class ConnectionTest : public DbTest {};

// A report's statement over thousands of claims costs the server more to compile to machine code
// than to run: the program's sessions (each workstation's) run without just-in-time compilation,
// whatever the server's default.
TEST_P(ConnectionTest, APostgreSQLSessionCompilesNoStatementJustInTime)
{
    // SQLite has no such setting and no current_setting function, so the query below would fail
    // there.
    if (conn().backend() != Backend::PostgreSQL)
        GTEST_SKIP() << "a PostgreSQL setting";
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT current_setting('jit')")).toString(), QStringLiteral("off"));
    // The setting belongs to a session, so a second connection has to be checked as well; the
    // first being off says nothing about it.
    const auto other = otherWorkstation();
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT current_setting('jit')")).toString(), QStringLiteral("off"));
}

TEST_P(ConnectionTest, QualifiedAndUnqualifiedNamesReachTheirDatabases)
{
    // One row is written under the two-dot name and read back under the dbo form and then under
    // bracketed, upper-case names. All three spellings must reach the same table on either
    // backend.
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum, LastName) VALUES (?, ?)"), {"H1", "Cruz"});
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT LastName FROM Patient_Data.dbo.tbTestPerson")).toString(), "Cruz");
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT [LastName] AS [Name] FROM PATIENT_DATA..TBTESTPERSON")).toString(), "Cruz");
    // Without a database name the table must resolve to Medicare, which the qualified read on the
    // next line confirms.
    conn().execute(QStringLiteral("INSERT INTO tbTestLog (Remarks) VALUES (?)"), {"unqualified"});
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Remarks FROM Medicare..tbTestLog")).toString(), "unqualified");
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT IsNull(NULL, 'x')")).toString(), "x");
}

TEST_P(ConnectionTest, BoundValuesNeverChangeTheStatement)
{
    // Each text holds something that would matter inside a statement: a closing quote, a second
    // command, the name forms the dialect rewrites, or a placeholder mark. As bound values they
    // must be stored and compared unchanged.
    const QStringList odd{"O'Brien", "x'); DROP TABLE tbTestLog; --", "\"quoted\"", "a..b [c] dbo.d", "ñandú ✓", "?"};
    int n = 0;
    for (const QString &s : odd) {
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum, LastName) VALUES (?, ?)"), {QString::number(n++), s});
    }
    // Had the second text been run as SQL, this table would be gone.
    EXPECT_TRUE(conn().tableExists("Medicare", "tbTestLog"));
    for (int i = 0; i < odd.size(); ++i) {
        // Searching by the value tests the binding in a WHERE clause too; exactly one row must
        // match each text.
        const Recordset rs = conn().open(QStringLiteral("SELECT LastName FROM Patient_Data..tbTestPerson WHERE LastName = ?"), {odd[i]});
        ASSERT_EQ(rs.RecordCount(), 1) << odd[i].toStdString();
        EXPECT_EQ(rs.text("lastname"), odd[i]);
    }
    // Literal text in a statement is left exactly as written.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT 'Medicare..x [y] isnull(' AS t")).toString(), "Medicare..x [y] isnull(");
}

TEST_P(ConnectionTest, DatesRoundTripAndCompare)
{
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 7));
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum, BirthDate) VALUES (?, ?)"), {"A", when});
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum, BirthDate) VALUES (?, ?)"), {"B", QDate(2023, 12, 31)});
    // A plain date compares as the start of its day, so A on 29 February 2024 is found and B on 31
    // December 2023 is not.
    Recordset rs = conn().open(QStringLiteral("SELECT HospNum, BirthDate FROM Patient_Data..tbTestPerson WHERE BirthDate >= ? ORDER BY BirthDate"),
                               {QDate(2024, 1, 1)});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.toDateTime("BirthDate"), when);
    EXPECT_EQ(rs.text("BirthDate"), "2024-02-29 13:45:07");
    rs = conn().open(QStringLiteral("SELECT YearOf(BirthDate) AS y, MonthOf(BirthDate) AS m, DayOf(BirthDate) AS d, "
                                    "DaysBetween(BirthDate, ?) AS n FROM Patient_Data..tbTestPerson WHERE HospNum = 'B'"),
                     {QDate(2024, 3, 1)});
    EXPECT_EQ(rs.toInt("y"), 2023);
    EXPECT_EQ(rs.toInt("m"), 12);
    EXPECT_EQ(rs.toInt("d"), 31);
    // From 31 December 2023 it is 31 days to 31 January, 60 to 29 February and 61 to 1 March; the
    // leap day counts.
    EXPECT_EQ(rs.toInt("n"), 61);

    // An empty or invalid date is stored as no date (on PostgreSQL " 00:00:00" was refused with
    // the server's raw message; on SQLite it was stored as a blank date) and matches no row.
    for (const QVariant &none : {QVariant(QDate()), QVariant(QDateTime()), QVariant(QDate(2025, 2, 30))}) {
        // HospNum is the key, so the row of the previous round has to go before C is inserted
        // again.
        conn().execute(QStringLiteral("DELETE FROM Patient_Data..tbTestPerson WHERE HospNum = 'C'"));
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum, BirthDate) VALUES (?, ?)"), {"C", none});
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbTestPerson WHERE HospNum = 'C' AND BirthDate IS NULL")).toInt(), 1);
        // A comparison with NULL is never true in SQL, so A and B stay out as well, although both
        // hold real dates.
        EXPECT_EQ(conn().open(QStringLiteral("SELECT HospNum FROM Patient_Data..tbTestPerson WHERE BirthDate >= ?"), {none}).RecordCount(), 0);
    }
}

TEST_P(ConnectionTest, NullsReadAsNeutralValuesAndDefaultsApply)
{
    // Only the key is given: LastName and BirthDate stay NULL, while Balance and Active take their
    // declared defaults.
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum) VALUES (?)"), {"N"});
    Recordset rs = conn().open(QStringLiteral("SELECT * FROM Patient_Data..tbTestPerson"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(rs.isNull("LastName"));
    EXPECT_EQ(rs.text("LastName"), "");
    // A missing date reads as 1 January 1900, so callers that must tell the two apart need isNull.
    EXPECT_EQ(rs.toDate("BirthDate"), QDate(1900, 1, 1));
    EXPECT_EQ(rs.toDouble("Balance"), 0.0);
    EXPECT_TRUE(rs.toBool("Active"));
    // An unknown column reads as empty text and raises nothing, so a misspelt name in calling code
    // goes unnoticed.
    EXPECT_EQ(rs.text("NoSuchColumn"), "");
    rs.MoveNext();
    EXPECT_TRUE(rs.eof());
    // Past the last row a read gives empty text, even for a column that held a value.
    EXPECT_EQ(rs.text("HospNum"), "");
}

TEST_P(ConnectionTest, ProceduresAreFoundByNameWithoutPrefixOrCase)
{
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum, LastName, Balance) VALUES (?, ?, ?)"), {"P", "Reyes", 1234.5});
    Recordset rs = conn().call(QStringLiteral("medic_testfindperson"), {"P"});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("LastName"), "Reyes");
    EXPECT_DOUBLE_EQ(rs.toDouble("Balance"), 1234.5);
    EXPECT_EQ(conn().call(QStringLiteral("Medicare.dbo.Medic_TestFindPerson"), {"nobody"}).RecordCount(), 0);
    // EXPECT_THROW could not look at the message, which has to name the procedure asked for. FAIL
    // is reached only if the call returns.
    try {
        conn().call(QStringLiteral("Medicare..Medic_NoSuchThing"));
        FAIL() << "an unknown procedure must raise";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains("Medic_NoSuchThing"));
    }
}

TEST_P(ConnectionTest, FailedTransactionLeavesNothing)
{
    // Two inserts into different databases succeed before the third names a table that does not
    // exist. Both must be undone, on SQLite across two separate files.
    EXPECT_THROW(conn().transaction([&] {
        conn().execute(QStringLiteral("INSERT INTO tbTestLog (Remarks) VALUES (?)"), {"first"});
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum) VALUES (?)"), {"T"});
        conn().execute(QStringLiteral("INSERT INTO Medicare..tbNoSuchTable (x) VALUES (?)"), {1});
    }),
                 Error);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM tbTestLog")).toInt(), 0);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbTestPerson")).toInt(), 0);

    // A failed inner save rolls back only its own statements.
    conn().transaction([&] {
        // The inner error is caught inside the outer function, so the outer transaction ends
        // normally and commits this row. Were the error to escape, both rows would be lost.
        conn().execute(QStringLiteral("INSERT INTO tbTestLog (Remarks) VALUES (?)"), {"kept"});
        EXPECT_THROW(conn().transaction([&] {
            conn().execute(QStringLiteral("INSERT INTO tbTestLog (Remarks) VALUES (?)"), {"dropped"});
            throw Error("stop");
        }),
                     Error);
    });
    const Recordset rs = conn().open(QStringLiteral("SELECT Remarks FROM tbTestLog"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("Remarks"), "kept");
}

TEST_P(ConnectionTest, ServerErrorsCarryTheMessageAndAutoNumbersReturn)
{
    try {
        conn().open(QStringLiteral("SELECT somecolumn FROM Medicare..tbNoSuchTable"));
        FAIL();
    } catch (const Error &e) {
        EXPECT_FALSE(e.message().isEmpty());
        // PostgreSQL folds unquoted names to lower case, so the table name in its message may
        // differ in case.
        EXPECT_TRUE(e.message().contains("tbNoSuchTable", Qt::CaseInsensitive)) << e.message().toStdString();
    }
    const qint64 a = conn().insertReturningId(QStringLiteral("INSERT INTO tbTestLog (Remarks) VALUES (?)"), {"a"}, "LogID");
    const qint64 b = conn().insertReturningId(QStringLiteral("INSERT INTO tbTestLog (Remarks) VALUES (?)"), {"b"}, "LogID");
    // Only the order is checked: numbers must grow, but they need not be consecutive.
    EXPECT_GT(b, a);
    EXPECT_TRUE(conn().serverNow().isValid());
    // Server time comes in whole seconds, the same precision in which dates are written as text.
    EXPECT_EQ(conn().serverNow().time().msec(), 0);
}

TEST_P(ConnectionTest, SchemaUpgradeAddsColumnsAndKeepsRows)
{
    // An older release's table without the columns of this one.
    conn().execute(QStringLiteral("DROP TABLE Patient_Data..tbTestPerson"));
    // The table is rebuilt with two of its five declared columns, so ensure has to add BirthDate,
    // Balance and Active around an existing row.
    conn().execute(QStringLiteral("CREATE TABLE Patient_Data.tbTestPerson (HospNum TEXT, LastName TEXT)"));
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum, LastName) VALUES (?, ?)"), {"OLD", "Santos"});
    // ...recorded by a build whose declarations differed.
    conn().execute(QStringLiteral("UPDATE Medicare..tbSchemaVersion SET Fingerprint = 'an older build'"));
    schema::ensure(conn());
    const QStringList cols = conn().tableColumns("Patient_Data", "tbTestPerson");
    EXPECT_TRUE(cols.contains("Balance", Qt::CaseInsensitive));
    EXPECT_TRUE(cols.contains("Active", Qt::CaseInsensitive));
    const Recordset rs = conn().open(QStringLiteral("SELECT * FROM Patient_Data..tbTestPerson"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("LastName"), "Santos");
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Version FROM Medicare..tbSchemaVersion")).toInt(), schema::kSchemaVersion);
    // Running it again changes nothing.
    schema::ensure(conn());
    // The old row is still the only one: a second ensure neither adds rows nor empties the table.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbTestPerson")).toInt(), 1);
}

TEST_P(ConnectionTest, UpsertStoresOneRowPerDeclaredKey)
{
    // The first call adds the row, the second finds it under names in another case and changes
    // LastName alone, and the third, with nothing to set, leaves it as it was.
    schema::upsert(conn(), "Patient_Data", "tbTestPerson", {{"HospNum", "H9"}}, {{"LastName", "Cruz"}, {"Balance", 12.5}});
    schema::upsert(conn(), "patient_data", "TBTESTPERSON", {{"hospnum", "H9"}}, {{"LastName", "O'Reyes"}});
    schema::upsert(conn(), "Patient_Data", "tbTestPerson", {{"HospNum", "H9"}}, {});
    const Recordset rs = conn().open(QStringLiteral("SELECT LastName, Balance, Active FROM Patient_Data..tbTestPerson WHERE HospNum = 'H9'"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("LastName"), "O'Reyes");
    EXPECT_DOUBLE_EQ(rs.toDouble("Balance"), 12.5); // a column not given keeps its value
    EXPECT_TRUE(rs.toBool("Active"));               // the default applied when the row was added
    // Only declared names, and only a key that finds one row.
    EXPECT_THROW(schema::upsert(conn(), "Patient_Data", "tbTestPerson", {{"LastName", "Cruz"}}, {{"Balance", 1}}), Error);
    // Names become part of the statement's text, since SQL cannot bind them, so one that is not
    // declared has to be refused before anything runs.
    EXPECT_THROW(schema::upsert(conn(), "Patient_Data", "tbTestPerson", {{"HospNum", "H9"}}, {{"Balance; --", 1}}), Error);
    EXPECT_THROW(schema::upsert(conn(), "Patient_Data", "tbNoSuchTable", {{"HospNum", "H9"}}, {}), Error);
}

// GoogleTest pairs tests with their parameters when the program starts, so
// RowsOfARecordsetNeverNamedOutliveIt, defined further down, runs on the same backends.
INSTANTIATE_DB_TEST(ConnectionTest);

TEST(SqliteFolder, SchemaIsCreatedInAnEmptyFolderAndKeptOnReopen)
{
    QTemporaryDir dir;
    // The db folder does not exist yet: QTemporaryDir makes only its own directory, and connect
    // has to create the rest.
    const QString cs = QStringLiteral("sqlite:") + dir.path() + QStringLiteral("/db");
    {
        // The inner scope destroys this connection before the folder is opened again, so the later
        // read comes from what was stored on disk.
        auto c = Connection::connect(cs);
        schema::ensure(*c);
        c->execute(QStringLiteral("INSERT INTO tbTestLog (Remarks) VALUES (?)"), {"stored"});
    }
    EXPECT_TRUE(QFile::exists(dir.path() + "/db/Medicare.db"));
    EXPECT_TRUE(QFile::exists(dir.path() + "/db/Patient_Data.db"));
    // No schema::ensure this time; the tables must already be there from the first connection.
    auto c = Connection::connect(cs);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Remarks FROM tbTestLog")).toString(), "stored");
    c->Close();
    EXPECT_EQ(c->State(), 0);
    // A closed connection refuses work with an Error and does not reopen itself.
    EXPECT_THROW(c->open(QStringLiteral("SELECT 1")), Error);
}

TEST(SqlDialect, RewritesNamesOutsideQuotedText)
{
    // Each input is paired with its text for both backends. They differ only for getDate(), which
    // each backend spells its own way; the last row shows that quoted text, doubled quotes
    // included, is left alone.
    struct Case {
        const char *in;
        const char *sqlite;
        const char *pg;
    } cases[] = {
        {"select * from Medicare..tbMedPatient", "select * from Medicare.tbMedPatient", "select * from Medicare.tbMedPatient"},
        {"select Medicare.dbo.funcGetFullName(IdNum)", "select Medicare.funcGetFullName(IdNum)", "select Medicare.funcGetFullName(IdNum)"},
        {"select dbo.Fn_GetAge(a, b)", "select Fn_GetAge(a, b)", "select Fn_GetAge(a, b)"},
        {"select IsNull(PCF,0) [PCF] from tbMedHospital", "select COALESCE(PCF,0) PCF from tbMedHospital", "select COALESCE(PCF,0) PCF from tbMedHospital"},
        {"values (getDate())", "values (datetime('now','localtime'))", "values (LOCALTIMESTAMP(0))"},
        {"where x = 'a..b [c] ''dbo.d'''", "where x = 'a..b [c] ''dbo.d'''", "where x = 'a..b [c] ''dbo.d'''"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(translateSql(c.in, Backend::SQLite).toStdString(), c.sqlite);
        EXPECT_EQ(translateSql(c.in, Backend::PostgreSQL).toStdString(), c.pg);
    }
    EXPECT_EQ(bareName("Medicare..Medic_X"), "Medic_X");
    EXPECT_EQ(bareName("[dbo].[Medic_X]"), "Medic_X");
    EXPECT_EQ(databaseOf("Patient_Data..tbPatient"), "Patient_Data");
    // dbo is an owner and not a database, so a name qualified by it alone has no database part.
    EXPECT_EQ(databaseOf("dbo.x"), "");
}

// A loop over the rows of a recordset that is never named (`for (row : c.open(...).rows())`)
// reads rows that live as long as the loop, not rows freed with the temporary recordset.
static_assert(std::is_same_v<decltype(std::declval<Recordset>().rows()), QVector<QVariantList>>,
              "the rows of a temporary recordset are a copy");
static_assert(std::is_same_v<decltype(std::declval<Recordset>().columns()), QStringList>, "the columns of a temporary recordset are a copy");
// The reference spares a copy, but it is valid only while the named recordset lives and is not
// reassigned.
static_assert(std::is_same_v<decltype(std::declval<Recordset &>().rows()), const QVector<QVariantList> &>,
              "a named recordset's rows are not copied");

TEST_P(ConnectionTest, RowsOfARecordsetNeverNamedOutliveIt)
{
    for (const char *n : {"H1", "H2", "H3"})
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestPerson (HospNum, LastName) VALUES (?, ?)"),
                       {QLatin1String(n), QStringLiteral("PERSON ") + QLatin1String(n)});
    QStringList seen;
    for (const QVariantList &r : conn().open(QStringLiteral("SELECT HospNum, LastName FROM Patient_Data..tbTestPerson ORDER BY HospNum")).rows()) {
        // Work between the rows allocates again what a freed recordset would have given back.
        const Recordset other = conn().open(QStringLiteral("SELECT LastName FROM Patient_Data..tbTestPerson"));
        // Each entry joins both columns with the row count of the inner query, so the first reads
        // H1 PERSON H1 3.
        seen << valueText(r[0]) + QLatin1Char(' ') + valueText(r[1]) + QLatin1Char(' ') + QString::number(other.RecordCount());
    }
    EXPECT_EQ(seen, (QStringList{"H1 PERSON H1 3", "H2 PERSON H2 3", "H3 PERSON H3 3"}));
    QStringList names;
    for (const QString &column : conn().open(QStringLiteral("SELECT HospNum, LastName FROM Patient_Data..tbTestPerson")).columns())
        names << column.toUpper(); // PostgreSQL answers them in lower case
    EXPECT_EQ(names, (QStringList{"HOSPNUM", "LASTNAME"}));
}

TEST(RecordsetValues, AmountTextsWithGroupingReadAsTheirValue)
{
    // Grouping commas are skipped and leading blanks ignored, and reading stops at the first
    // character that is no part of a number: 12abc gives 12, and abc gives 0 without an error.
    EXPECT_DOUBLE_EQ(valueDouble(QStringLiteral("1,234.50")), 1234.5);
    EXPECT_DOUBLE_EQ(valueDouble(QStringLiteral("  12abc")), 12.0);
    EXPECT_DOUBLE_EQ(valueDouble(QStringLiteral("abc")), 0.0);
    EXPECT_TRUE(valueBool(QStringLiteral("True")));
    EXPECT_FALSE(valueBool(QStringLiteral("0")));
}

} // namespace
