#pragma once
#include "platform/db/SqlDialect.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace db {

class Connection;

namespace schema {

// Portable column types; each backend gets its own spelling (SQLite / PostgreSQL).
enum class Type {
    Text,   // TEXT / text
    Int,    // INTEGER / integer
    BigInt, // INTEGER / bigint
    Money,  // REAL / numeric(18,2): an amount in pesos, exact to the centavo on PostgreSQL
    Real,   // REAL / double precision: a quantity, a unit count or a rate that is not an amount
    Date,   // TEXT "yyyy-MM-dd HH:mm:ss" / timestamp(0)
    Bool,   // INTEGER 0/1 / smallint 0/1
    Serial  // an automatic number that is the table's key
};

struct Column {
    QString name;
    Type type = Type::Text;
    QVariant defaultValue = {}; // a default the server fills in when an insert leaves the column out
    int since = 1;              // the schema version that added the column
    // A key the database keeps from the row's other columns by a function of the program (an
    // expression such as "NumberDigits(MemberNumber)", which gives NULL where a column it reads is
    // NULL): a plain column, indexed as any other, which the program's connection sets on every
    // insert and on every change of the columns it reads, whatever statement writes them; a row
    // another program writes gets it at the next start (keepDerivedColumns). An index over the
    // function itself would leave the file unreadable to a tool that has no such function.
    QString keptAs = {};
};

struct Table {
    QString database; // "Medicare", "Patient_Data", ...
    QString name;
    QVector<Column> columns;
    QStringList primaryKey = {};             // optional
    QVector<QStringList> indexes = {};       // optional, non-unique; each part a column or an expression of columns
    QVector<QStringList> uniqueIndexes = {}; // optional: a key such as (claim, line) that no two rows share
};

// The databases of the hospital suite, in attach order (the first is the default database).
const QStringList &databases();

// The schema version this build writes: the version of the last upgrade step.
//
// How the schema changes:
//  - A new column, table or index: add it to its table's one declaration in src/server/schema,
//    a column with `since` = the version of the release that adds it (kSchemaVersion, or the
//    next number when that release also adds a step). Adding needs no step: the check at
//    start-up sees that the declarations changed and creates what is missing.
//  - What adding cannot do (a type change, a rename, a data conversion, a unique key over rows
//    that may repeat it): raise kSchemaVersion to N, change the declaration to the new shape,
//    and append `{N, "what it does", &toVersionN}` to the ladder in src/server/schema/upgrades.cpp.
//    The step gets the connection inside the upgrade's transaction and the database in the
//    shape of version N-1 (every column declared `since` < N is there); changeColumnTypes,
//    renameColumn, removeDuplicates and renumberDuplicates below do the usual work on both
//    backends. A step must be harmless where its work is already done, and loses no stored value:
//    what it cannot carry into the new shape stays where it was, and what it keeps apart, merges,
//    moves or replaces is named with logUpgrade (platform/db/UpgradeLog.h). Example, a claim column
//    going from a number to text:
//        void toVersion4(db::Connection &c) { db::schema::changeColumnType(c, "Medicare", "tbMedPatient", "Form2Printed"); }
//  - Test the step on a database made by the previous version (tests/server/SchemaUpgradeTest,
//    UpgradeStepsTest) and from the database the last release wrote (tests/startup/KeptReleaseTest).
constexpr int kSchemaVersion = 20;

// Adds a table. A table is declared once: a second declaration of the same table is kept out
// and reported by declarationErrors(). Names compare without regard to case.
void registerTable(const Table &table);

// Registers at static initialisation: `static const db::schema::Registrar reg{{...}};`
struct Registrar {
    Registrar(std::initializer_list<Table> tables);
};

const QVector<Table> &tables();
const Table *findTable(const QString &database, const QString &name);

// Tables declared more than once ("Medicare..tbMedPatient").
QStringList duplicateTables();
// Columns declared twice in one table with different types.
QStringList columnTypeConflicts();
// Every fault of the declarations and the upgrade ladder: the two lists above, a column
// declared twice, a key or index over an undeclared column, a column `since` a version this
// build does not know, steps that do not run 2, 3, ... kSchemaVersion. ensure() refuses to
// run while any is present.
QStringList declarationErrors();

// One numbered upgrade step: brings a database of version `version` - 1 to `version`.
struct UpgradeStep {
    int version;
    const char *what;
    void (*run)(Connection &);
};
// Sets the ladder (once, from src/server/schema/upgrades.cpp).
struct UpgradeLadder {
    UpgradeLadder(std::initializer_list<UpgradeStep> steps);
};
const QVector<UpgradeStep> &upgradeSteps();

// What the program notes of a database when its upgrade begins and does once the steps have run,
// inside the upgrade's transaction, for a database that holds its tables (not a new one): `begin`
// runs before the steps, on the database in the shape of the version it was at (`fromVersion`; a
// table or column of a later version may be missing), and answers what to do at the end, after
// the steps and before the new version is recorded: what the start that upgrades keeps for the
// administrator (src/server/schema/upgrade_notice.cpp). Registered once, beside the ladder; a start
// killed before the upgrade commits keeps none of it, as none of the steps' work.
struct UpgradeWatch {
    using End = std::function<void(Connection &)>;
    explicit UpgradeWatch(End (*begin)(Connection &, int fromVersion));
};

// Creates every database, table, column and index that is missing and runs the upgrade steps
// past the database's recorded version, in one transaction; keeps every existing row. Records
// the version and a fingerprint of the declarations in Medicare..tbSchemaVersion; when both
// match this build, it does not walk the tables: it reads the index and trigger names, makes any
// declared index that is missing (a database restored from a dump made without it) and any kept
// column's keeper, and fills the kept columns of the rows another program wrote since, reading
// those rows alone (keepDerivedColumns), so that a start costs the same however many claims the
// hospital keeps. Throws db::Error when the declarations
// are faulty, a step fails (nothing of the upgrade is kept), or the database was made by a
// newer version of the program.
void ensure(Connection &connection);

// The columns kept by the database (Column::keptAs). On PostgreSQL a trigger of the database sets
// the column before every row is stored, for every writer. On SQLite the files hold only plain SQL
// the ordinary sqlite3 tool runs (it has none of the program's functions): triggers that empty the
// column of every row inserted and of every row whose columns it reads are set, and an index of
// the rows so emptied; this connection gets a trigger of its own (TEMP, never written into the
// files) that fills an emptied column at once. So a row the program writes has its key in the
// same statement; a row the tool writes has none (NULL) until the next start fills it (ensure),
// and a reader that must see such rows at once looks for the empty ones too (suite::memberForms).
// Tables not made yet are left alone (ensure makes the rest). Called by Connection::connect.
void keepDerivedColumns(Connection &connection);

// Every row whose kept columns do not hold what their expression gives (rows written by an
// earlier version, or before a keeper was made), set as it gives; reads every row. Returns how many.
int refreshDerivedColumns(Connection &connection);

// The fingerprint of the declarations (and the ladder) as ensure() records it for a backend.
QString fingerprint(Backend backend);
// The version recorded in the database (0 when none).
int recordedVersion(Connection &connection);

// One column's value in an upsert.
struct Value {
    QString column;
    QVariant value;
};
// Stores a row by its key in one statement: adds it, or, when a row with that key is there,
// sets the given columns of that row (two workstations storing one key at once end with one
// row). The table and every column must be declared (their names are the program's, never
// input), and the key columns must be the table's primary key or one of its unique keys.
// Throws db::Error otherwise, or when the statement fails.
void upsert(Connection &connection, const QString &database, const QString &table, const QVector<Value> &key, const QVector<Value> &values);

// Helpers for upgrade steps.
// Changes columns to their declared types, in one pass over the table. PostgreSQL converts in
// place (`usingTemplate` may say how, with %1 for the column's name; the default is a plain
// cast); SQLite copies the table into a new one of the declared shape. Columns that already have
// their type, or are not there yet (adding them gives them the declared type), are left alone.
void changeColumnTypes(Connection &connection, const QString &database, const QString &table, const QStringList &columns,
                       const QString &usingTemplate = {});
void changeColumnType(Connection &connection, const QString &database, const QString &table, const QString &column,
                      const QString &usingTemplate = {});
// Renames a column (the declaration names the new one); does nothing when the old one is gone.
void renameColumn(Connection &connection, const QString &database, const QString &table, const QString &from, const QString &to);
// Drops a table's primary key when the database still has one (the declaration no longer names
// it): PostgreSQL drops the constraint, SQLite copies the table into one of the declared shape.
void dropPrimaryKey(Connection &connection, const QString &database, const QString &table);
// Removes the rows that repeat another row's key, keeping one of them (on SQLite the one added
// last, on PostgreSQL the one stored last), so that a unique key can be put on it. Rows with an empty (NULL) part of the key are kept.
int removeDuplicates(Connection &connection, const QString &database, const QString &table, const QStringList &key);
// Gives each row that repeats another row's (group, number) the next free number of its group,
// so that distinct rows sharing a line number are all kept under a unique key on (group, number).
// `number` is a whole-number column. Returns the number of rows renumbered.
int renumberDuplicates(Connection &connection, const QString &database, const QString &table, const QStringList &group,
                       const QString &number);
// The backend's spelling of a declared column's type.
QString columnTypeName(Type type, Backend backend);

// A column's default as an SQL literal (the program's own constants), or empty where it has none.
QString defaultLiteral(const Column &c);
// The types of a table's columns as the database stores them, by lower-case column name and
// lower-case ("numeric(18,2)", "double precision", "real", "text"); empty when there is no table.
QHash<QString, QString> storedColumnTypes(Connection &connection, const QString &database, const QString &table);
// One column's stored type; empty when the column does not exist.
QString storedColumnType(Connection &connection, const QString &database, const QString &table, const QString &column);

} // namespace schema
} // namespace db
