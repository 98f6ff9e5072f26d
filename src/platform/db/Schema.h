#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

class Connection;

namespace schema {

// Portable column types; each backend gets its own spelling.
enum class Type {
    Text,   // TEXT / text
    Int,    // INTEGER / integer
    BigInt, // INTEGER / bigint
    Money,  // REAL / double precision (also any other floating amount)
    Date,   // TEXT "yyyy-MM-dd HH:mm:ss" / timestamp(0)
    Bool,   // INTEGER 0/1 / smallint 0/1
    Serial  // an automatic number that is the table's key
};

struct Column {
    QString name;
    Type type = Type::Text;
    QVariant defaultValue = {}; // a default the server fills in when an insert leaves the column out
};

struct Table {
    QString database; // "Medicare", "Patient_Data", ...
    QString name;
    QVector<Column> columns;
    QStringList primaryKey;      // optional
    QVector<QStringList> indexes; // optional, non-unique; each part a column or an expression of columns
};

// The databases of the hospital suite, in attach order (the first is the default database).
const QStringList &databases();

// Adds a table, or the columns and indexes a table does not have yet when another part of the
// program registered it already. Names compare without regard to case.
void registerTable(const Table &table);

// Registers at static initialisation: `static const db::schema::Registrar reg{{...}};`
struct Registrar {
    Registrar(std::initializer_list<Table> tables);
};

const QVector<Table> &tables();
// Columns that two parts of the program registered with different types (the first one holds).
QStringList columnTypeConflicts();
const Table *findTable(const QString &database, const QString &name);

// Creates every database, table, column and index that is missing; keeps every existing row.
// Records the program's schema version in Medicare..tbSchemaVersion.
void ensure(Connection &connection);

// The schema version this build writes; raise it when a release changes the schema.
constexpr int kSchemaVersion = 1;

} // namespace schema
} // namespace db
