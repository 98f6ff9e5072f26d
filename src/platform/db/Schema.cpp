#include "platform/db/Schema.h"

#include "platform/db/Connection.h"

#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace db::schema {

namespace {

QVector<Table> &registry()
{
    static QVector<Table> r;
    return r;
}

QStringList &typeConflicts()
{
    static QStringList c;
    return c;
}

QString typeName(Type t, Backend b)
{
    const bool lite = b == Backend::SQLite;
    switch (t) {
    case Type::Text: return QStringLiteral("TEXT");
    case Type::Int: return QStringLiteral("INTEGER");
    case Type::BigInt: return lite ? QStringLiteral("INTEGER") : QStringLiteral("BIGINT");
    case Type::Money: return lite ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
    case Type::Date: return lite ? QStringLiteral("TEXT") : QStringLiteral("TIMESTAMP(0)");
    case Type::Bool: return lite ? QStringLiteral("INTEGER") : QStringLiteral("SMALLINT");
    case Type::Serial: return lite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT") : QStringLiteral("SERIAL PRIMARY KEY");
    }
    return QStringLiteral("TEXT");
}

// Defaults are the program's own constants, written as SQL literals.
QString defaultLiteral(const Column &c)
{
    const QVariant &v = c.defaultValue;
    if (!v.isValid())
        return {};
    QString lit;
    switch (c.type) {
    case Type::Int:
    case Type::BigInt:
    case Type::Bool: lit = QString::number(v.toLongLong()); break;
    case Type::Money: lit = QString::number(v.toDouble(), 'g', 15); break;
    default: {
        QString s = valueText(bindable(v));
        s.replace(QLatin1Char('\''), QStringLiteral("''"));
        lit = QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    }
    return QStringLiteral(" DEFAULT ") + lit;
}

QString columnDefinition(const Column &c, Backend b) { return c.name + QLatin1Char(' ') + typeName(c.type, b) + defaultLiteral(c); }

QString qualified(const Table &t) { return t.database + QLatin1Char('.') + t.name; }

void createTable(Connection &conn, const Table &t)
{
    QStringList defs;
    bool hasSerial = false;
    for (const Column &c : t.columns) {
        defs << columnDefinition(c, conn.backend());
        hasSerial = hasSerial || c.type == Type::Serial;
    }
    if (!t.primaryKey.isEmpty() && !hasSerial)
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(t.primaryKey.join(QStringLiteral(", ")));
    conn.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(qualified(t), defs.join(QStringLiteral(", "))));
}

// An index may be on expressions ("UPPER(LastName)"): its name keeps their letters and digits.
QString indexName(const Table &t, const QStringList &cols)
{
    static const QRegularExpression other(QStringLiteral("[^a-z0-9]+"));
    QString name = QStringLiteral("ix_%1_%2").arg(t.name, cols.join(QLatin1Char('_'))).toLower();
    name.replace(other, QStringLiteral("_"));
    while (name.endsWith(QLatin1Char('_')))
        name.chop(1);
    return name;
}

void createIndexes(Connection &conn, const Table &t)
{
    for (const QStringList &cols : t.indexes) {
        const QString name = indexName(t, cols);
        if (conn.backend() == Backend::SQLite)
            conn.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1.%2 ON %3 (%4)")
                             .arg(t.database, name, t.name, cols.join(QStringLiteral(", "))));
        else
            conn.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                             .arg(name, qualified(t), cols.join(QStringLiteral(", "))));
    }
}

void createPostgresFunctions(Connection &conn)
{
    // The portable functions the SQLite connection registers in C++.
    const char *defs[] = {
        "CREATE OR REPLACE FUNCTION medicare.YearOf(timestamp) RETURNS integer AS 'SELECT EXTRACT(YEAR FROM $1)::integer' LANGUAGE sql IMMUTABLE",
        "CREATE OR REPLACE FUNCTION medicare.MonthOf(timestamp) RETURNS integer AS 'SELECT EXTRACT(MONTH FROM $1)::integer' LANGUAGE sql IMMUTABLE",
        "CREATE OR REPLACE FUNCTION medicare.DayOf(timestamp) RETURNS integer AS 'SELECT EXTRACT(DAY FROM $1)::integer' LANGUAGE sql IMMUTABLE",
        "CREATE OR REPLACE FUNCTION medicare.DateOf(timestamp) RETURNS timestamp(0) AS 'SELECT date_trunc(''day'', $1)::timestamp(0)' LANGUAGE sql IMMUTABLE",
        "CREATE OR REPLACE FUNCTION medicare.DaysBetween(timestamp, timestamp) RETURNS integer AS 'SELECT ($2::date - $1::date)' LANGUAGE sql IMMUTABLE",
    };
    for (const char *d : defs)
        conn.execute(QString::fromLatin1(d));
}

} // namespace

const QStringList &databases()
{
    static const QStringList names{QStringLiteral("Medicare"), QStringLiteral("Patient_Data"), QStringLiteral("Billing"),
                                   QStringLiteral("Build_File"), QStringLiteral("Station"), QStringLiteral("Password"),
                                   QStringLiteral("Inventory")};
    return names;
}

void registerTable(const Table &table)
{
    for (Table &t : registry()) {
        if (t.database.compare(table.database, Qt::CaseInsensitive) != 0 || t.name.compare(table.name, Qt::CaseInsensitive) != 0)
            continue;
        for (const Column &c : table.columns) {
            const auto known = std::find_if(t.columns.cbegin(), t.columns.cend(), [&](const Column &k) {
                return k.name.compare(c.name, Qt::CaseInsensitive) == 0;
            });
            if (known == t.columns.cend())
                t.columns.append(c);
            else if (known->type != c.type)
                typeConflicts().append(QStringLiteral("%1..%2.%3").arg(t.database, t.name, c.name));
        }
        if (t.primaryKey.isEmpty())
            t.primaryKey = table.primaryKey;
        for (const QStringList &ix : table.indexes)
            if (!t.indexes.contains(ix))
                t.indexes.append(ix);
        return;
    }
    registry().append(table);
}

Registrar::Registrar(std::initializer_list<Table> tables)
{
    for (const Table &t : tables)
        registerTable(t);
}

const QVector<Table> &tables() { return registry(); }

QStringList columnTypeConflicts() { return typeConflicts(); }

const Table *findTable(const QString &database, const QString &name)
{
    for (const Table &t : registry())
        if (t.database.compare(database, Qt::CaseInsensitive) == 0 && t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

void ensure(Connection &conn)
{
    conn.transaction([&] {
        if (conn.backend() == Backend::PostgreSQL) {
            for (const QString &d : databases())
                conn.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(d.toLower()));
            createPostgresFunctions(conn);
        }
        static const Table version{QStringLiteral("Medicare"), QStringLiteral("tbSchemaVersion"),
                                   {{QStringLiteral("Version"), Type::Int}, {QStringLiteral("UpdatedOn"), Type::Date}}, {}, {}};
        QVector<Table> all = registry();
        all.prepend(version);
        for (const Table &t : all) {
            if (!conn.tableExists(t.database, t.name)) {
                createTable(conn, t);
            } else {
                const QStringList existing = conn.tableColumns(t.database, t.name);
                for (const Column &c : t.columns) {
                    if (existing.contains(c.name, Qt::CaseInsensitive))
                        continue;
                    Column added = c;
                    if (added.type == Type::Serial)
                        added.type = Type::BigInt; // a key cannot be added to a table that has rows
                    conn.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(qualified(t), columnDefinition(added, conn.backend())));
                }
            }
            createIndexes(conn, t);
        }
        conn.execute(QStringLiteral("DELETE FROM Medicare..tbSchemaVersion"));
        conn.execute(QStringLiteral("INSERT INTO Medicare..tbSchemaVersion (Version, UpdatedOn) VALUES (?, ?)"),
                     {kSchemaVersion, conn.serverNow()});
    });
}

} // namespace db::schema
