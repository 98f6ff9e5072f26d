#include "platform/db/Schema.h"
#include "platform/db/UpgradeLog.h"

#include "platform/db/ClaimFunctions.h"
#include "platform/db/Connection.h"
#include "platform/db/Digits.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <climits>

namespace db::schema {

namespace {

QVector<Table> &registry()
{
    static QVector<Table> r;
    return r;
}

QStringList &duplicates()
{
    static QStringList d;
    return d;
}

QVector<UpgradeStep> &ladder()
{
    static QVector<UpgradeStep> l;
    return l;
}

QVector<UpgradeWatch::End (*)(Connection &, int)> &upgradeWatches()
{
    static QVector<UpgradeWatch::End (*)(Connection &, int)> w;
    return w;
}

QString lower(const QString &s) { return s.toLower(); }
QString keyOf(const QString &database, const QString &name) { return lower(database) + QLatin1Char('.') + lower(name); }
QString qualified(const Table &t) { return t.database + QLatin1Char('.') + t.name; }

// The version and fingerprint of the schema, kept in the default database.
const Table &versionTable()
{
    static const Table t{QStringLiteral("Medicare"),
                         QStringLiteral("tbSchemaVersion"),
                         {{QStringLiteral("Version"), Type::Int},
                          {QStringLiteral("UpdatedOn"), Type::Date},
                          {QStringLiteral("Fingerprint"), Type::Text, {}, 3}},
                         {},
                         {},
                         {}};
    return t;
}

QVector<Table> allTables()
{
    QVector<Table> all = registry();
    all.prepend(versionTable());
    return all;
}

const char *const kPostgresFunctions[] = {
    // The portable functions the SQLite connection registers in C++.
    "CREATE OR REPLACE FUNCTION medicare.YearOf(timestamp) RETURNS integer AS 'SELECT EXTRACT(YEAR FROM $1)::integer' LANGUAGE sql IMMUTABLE",
    "CREATE OR REPLACE FUNCTION medicare.MonthOf(timestamp) RETURNS integer AS 'SELECT EXTRACT(MONTH FROM $1)::integer' LANGUAGE sql IMMUTABLE",
    "CREATE OR REPLACE FUNCTION medicare.DayOf(timestamp) RETURNS integer AS 'SELECT EXTRACT(DAY FROM $1)::integer' LANGUAGE sql IMMUTABLE",
    "CREATE OR REPLACE FUNCTION medicare.DateOf(timestamp) RETURNS timestamp(0) AS 'SELECT date_trunc(''day'', $1)::timestamp(0)' LANGUAGE sql IMMUTABLE",
    "CREATE OR REPLACE FUNCTION medicare.DaysBetween(timestamp, timestamp) RETURNS integer AS 'SELECT ($2::date - $1::date)' LANGUAGE sql IMMUTABLE",
    // The doctors' file code a doctor's code names (suite::DoctorLibrary::fileCode); plpgsql reads
    // the table when called, so the function can be made before the table.
    "CREATE OR REPLACE FUNCTION medicare.DoctorFileCode(text) RETURNS text AS 'BEGIN RETURN COALESCE("
    "(SELECT d.DoctorID FROM build_file.tbcoDoctor d WHERE d.DoctorID = btrim($1) LIMIT 1), "
    "(SELECT d.DoctorID FROM build_file.tbcoDoctor d WHERE length(btrim($1)) > 0 AND upper(btrim(d.DoctorID)) = upper(btrim($1)) "
    "ORDER BY d.DoctorID LIMIT 1)); END' LANGUAGE plpgsql STABLE",
    // A doctor's fee as forms read it (shared::doctorFee): an actual fee of 0.00 or below is none
    // entered, and the actual fee is then the PhilHealth fee and the patient's share not below 0.00;
    // of an entered actual fee the patient pays the rest, not below 0.00.
    "CREATE OR REPLACE FUNCTION medicare.DoctorActualPF(numeric, numeric, numeric) RETURNS numeric AS 'SELECT CASE WHEN COALESCE($1, 0) > 0 "
    "THEN $1 ELSE COALESCE($2, 0) + GREATEST(COALESCE($3, 0), 0) END' LANGUAGE sql IMMUTABLE",
    "CREATE OR REPLACE FUNCTION medicare.DoctorPatientPF(numeric, numeric, numeric) RETURNS numeric AS 'SELECT CASE WHEN COALESCE($1, 0) > 0 "
    "THEN GREATEST($1 - COALESCE($2, 0), 0) ELSE GREATEST(COALESCE($3, 0), 0) END' LANGUAGE sql IMMUTABLE",
};

// NumberDigits(text), the key of a number's written forms (shared::numberDigits): the ASCII
// dashes, slashes and blanks dropped (the tab and the line breaks among them, written with chr),
// then the other separators dropped (translate drops what has no counterpart in its last text) and
// a digit of another script made ASCII (a text of ASCII alone, nearly every one, skips the fold).
QString postgresNumberDigits()
{
    QStringList ascii;
    QString printable;
    for (const QChar ch : shared::asciiSeparators()) {
        if (ch.unicode() < 0x20)
            ascii << QStringLiteral("chr(%1)").arg(ch.unicode());
        else
            printable += ch;
    }
    ascii.prepend(QStringLiteral("''%1''").arg(printable));
    const QString dropped = QStringLiteral("translate($1, %1, '''')").arg(ascii.join(QStringLiteral(" || ")));
    return QStringLiteral("CREATE OR REPLACE FUNCTION medicare.NumberDigits(text) RETURNS text AS 'SELECT CASE WHEN octet_length($1) = char_length($1) "
                          "THEN %1 ELSE translate(%1, ''%2'', ''%3'') END' LANGUAGE sql IMMUTABLE PARALLEL SAFE")
        .arg(dropped, shared::otherScriptDigits() + shared::otherSeparators(), shared::theirAsciiDigits());
}

// Every function PostgreSQL is given: the portable ones and the claim functions.
QStringList postgresFunctions()
{
    QStringList out;
    for (const char *f : kPostgresFunctions)
        out << QString::fromLatin1(f);
    out << postgresNumberDigits();
    return out + postgresClaimFunctions();
}

// How PostgreSQL's format_type() shows a declared type.
QString postgresShownType(Type t)
{
    switch (t) {
    case Type::Text: return QStringLiteral("text");
    case Type::Int:
    case Type::Serial: return QStringLiteral("integer");
    case Type::BigInt: return QStringLiteral("bigint");
    case Type::Money: return QStringLiteral("numeric(18,2)");
    case Type::Real: return QStringLiteral("double precision");
    case Type::Date: return QStringLiteral("timestamp(0) without time zone");
    case Type::Bool: return QStringLiteral("smallint");
    }
    return QStringLiteral("text");
}

QString columnDefinition(const Column &c, Backend b)
{
    const QString lit = defaultLiteral(c);
    return c.name + QLatin1Char(' ') + columnTypeName(c.type, b) + (lit.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + lit);
}

const Column *findColumn(const Table &t, const QString &name)
{
    for (const Column &c : t.columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// What the database holds: its tables with their columns, and its index names.
struct Catalog {
    QHash<QString, QSet<QString>> columns; // "db.table" -> column names, all lower-case
    QSet<QString> indexes;                 // "db.index"
};

// The program's schemas on PostgreSQL, as a list for IN (names of the program's own list).
QString postgresSchemas()
{
    QStringList schemas;
    for (const QString &d : databases())
        schemas << QLatin1Char('\'') + lower(d) + QLatin1Char('\'');
    return schemas.join(QStringLiteral(", "));
}

// The index names the database holds ("db.index").
QSet<QString> readIndexes(Connection &conn)
{
    QSet<QString> out;
    if (conn.backend() == Backend::SQLite) {
        for (const QString &d : databases()) {
            const Recordset ix = conn.open(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'index'").arg(d));
            for (const QVariantList &r : ix.rows())
                out.insert(keyOf(d, r[0].toString()));
        }
        return out;
    }
    const Recordset ix = conn.open(QStringLiteral("SELECT schemaname, indexname FROM pg_catalog.pg_indexes WHERE schemaname IN (%1)").arg(postgresSchemas()));
    for (const QVariantList &r : ix.rows())
        out.insert(keyOf(r[0].toString(), r[1].toString()));
    return out;
}

Catalog readCatalog(Connection &conn)
{
    Catalog cat;
    if (conn.backend() == Backend::SQLite) {
        for (const QString &d : databases()) {
            // Names of databases come from the program's own list, never from input.
            const Recordset cols = conn.open(QStringLiteral("SELECT m.name, p.name FROM %1.sqlite_master m JOIN pragma_table_info(m.name, '%1') p "
                                                            "WHERE m.type IN ('table', 'view')")
                                                 .arg(d));
            for (const QVariantList &r : cols.rows())
                cat.columns[keyOf(d, r[0].toString())].insert(lower(r[1].toString()));
        }
        cat.indexes = readIndexes(conn);
        return cat;
    }
    const Recordset cols = conn.open(QStringLiteral("SELECT n.nspname, c.relname, a.attname FROM pg_catalog.pg_attribute a "
                                                    "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                                                    "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                                    "WHERE n.nspname IN (%1) AND c.relkind IN ('r', 'v', 'p', 'f') AND a.attnum > 0 "
                                                    "AND NOT a.attisdropped")
                                         .arg(postgresSchemas()));
    for (const QVariantList &r : cols.rows())
        cat.columns[keyOf(r[0].toString(), r[1].toString())].insert(lower(r[2].toString()));
    cat.indexes = readIndexes(conn);
    return cat;
}

// Creates the missing tables and columns among those declared before version `below`.
void addMissing(Connection &conn, Catalog &cat, int below)
{
    for (const Table &t : allTables()) {
        QVector<Column> cols;
        for (const Column &c : t.columns)
            if (c.since < below)
                cols << c;
        if (cols.isEmpty())
            continue;
        const QString key = keyOf(t.database, t.name);
        auto known = cat.columns.find(key);
        if (known == cat.columns.end()) {
            QStringList defs;
            QSet<QString> names;
            bool hasSerial = false;
            for (const Column &c : cols) {
                defs << columnDefinition(c, conn.backend());
                names.insert(lower(c.name));
                hasSerial = hasSerial || c.type == Type::Serial;
            }
            const bool keyPresent = std::all_of(t.primaryKey.cbegin(), t.primaryKey.cend(), [&](const QString &k) { return names.contains(lower(k)); });
            if (!t.primaryKey.isEmpty() && keyPresent && !hasSerial)
                defs << QStringLiteral("PRIMARY KEY (%1)").arg(t.primaryKey.join(QStringLiteral(", ")));
            conn.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(qualified(t), defs.join(QStringLiteral(", "))));
            cat.columns.insert(key, names);
            continue;
        }
        for (const Column &c : cols) {
            if (known->contains(lower(c.name)))
                continue;
            Column added = c;
            if (added.type == Type::Serial)
                added.type = Type::BigInt; // a key cannot be added to a table that has rows
            conn.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(qualified(t), columnDefinition(added, conn.backend())));
            known->insert(lower(c.name));
        }
    }
}

// An index on expressions ("UPPER(LastName)") keeps their letters and digits in its name; a name
// longer than PostgreSQL keeps (63 characters) ends in a hash of the whole.
QString indexName(const Table &t, const QStringList &cols, bool unique)
{
    const QString whole = QStringLiteral("%1_%2_%3").arg(unique ? QStringLiteral("ux") : QStringLiteral("ix"), t.name, cols.join(QLatin1Char('_'))).toLower();
    // Every run of characters other than a-z and 0-9 becomes one "_".
    QString name;
    name.reserve(whole.size());
    for (const QChar ch : whole) {
        if ((ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9'))
            name += ch;
        else if (!name.endsWith(QLatin1Char('_')))
            name += QLatin1Char('_');
    }
    while (name.endsWith(QLatin1Char('_')))
        name.chop(1);
    if (name.size() > 63)
        name = name.left(54) + QLatin1Char('_') + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return name;
}

void createIndex(Connection &conn, const Catalog &cat, const Table &t, const QStringList &cols, bool unique)
{
    const QString name = indexName(t, cols, unique);
    if (cat.indexes.contains(keyOf(t.database, name)))
        return;
    const QString kind = unique ? QStringLiteral("UNIQUE INDEX") : QStringLiteral("INDEX");
    if (conn.backend() == Backend::SQLite)
        conn.execute(QStringLiteral("CREATE %1 IF NOT EXISTS %2.%3 ON %4 (%5)").arg(kind, t.database, name, t.name, cols.join(QStringLiteral(", "))));
    else
        conn.execute(QStringLiteral("CREATE %1 IF NOT EXISTS %2 ON %3 (%4)").arg(kind, name, qualified(t), cols.join(QStringLiteral(", "))));
}

void createIndexes(Connection &conn, const Catalog &cat)
{
    for (const Table &t : allTables()) {
        for (const QStringList &cols : t.indexes)
            createIndex(conn, cat, t, cols, false);
        for (const QStringList &cols : t.uniqueIndexes)
            createIndex(conn, cat, t, cols, true);
    }
}

// Whether a declared index is missing from `cat`.
bool indexMissing(const Catalog &cat)
{
    for (const Table &t : allTables()) {
        for (const QStringList &cols : t.indexes)
            if (!cat.indexes.contains(keyOf(t.database, indexName(t, cols, false))))
                return true;
        for (const QStringList &cols : t.uniqueIndexes)
            if (!cat.indexes.contains(keyOf(t.database, indexName(t, cols, true))))
                return true;
    }
    return false;
}

struct Recorded {
    int version = 0; // 0: nothing recorded
    QString fingerprint;
};

Recorded readRecorded(Connection &conn)
{
    Recorded r;
    // information_schema is slow on PostgreSQL; to_regclass asks the catalog directly.
    const bool exists = conn.backend() == Backend::PostgreSQL
                            ? !conn.scalar(QStringLiteral("SELECT to_regclass('medicare.tbschemaversion')")).isNull()
                            : conn.tableExists(versionTable().database, versionTable().name);
    if (!exists)
        return r;
    const Recordset rs = conn.open(QStringLiteral("SELECT * FROM Medicare..tbSchemaVersion"));
    if (rs.isEmpty())
        return r;
    r.version = rs.toInt(QStringLiteral("Version"));
    if (rs.fieldIndex(QStringLiteral("Fingerprint")) >= 0)
        r.fingerprint = rs.text(QStringLiteral("Fingerprint"));
    return r;
}

void refuseNewer(const Recorded &r)
{
    if (r.version > kSchemaVersion)
        throw Error(QStringLiteral("This database was upgraded by a newer version of the program (schema version %1; this program knows "
                                   "versions up to %2). Install the newer version on this workstation.")
                        .arg(r.version)
                        .arg(kSchemaVersion));
}

bool matches(const Recorded &r, const QString &fp) { return r.version == kSchemaVersion && r.fingerprint == fp; }

// Any key taken by this program; PostgreSQL holds it until the transaction ends, so that two
// workstations starting together upgrade one after the other.
constexpr qint64 kUpgradeLock = 0x436c61696d73; // "Claims"

} // namespace

QString defaultLiteral(const Column &c)
{
    const QVariant &v = c.defaultValue;
    if (!v.isValid())
        return {};
    switch (c.type) {
    case Type::Int:
    case Type::BigInt:
    case Type::Bool: return QString::number(v.toLongLong());
    case Type::Money:
    case Type::Real: return QString::number(v.toDouble(), 'g', 15);
    default: {
        QString s = valueText(bindable(v));
        s.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    }
}

const QStringList &databases()
{
    static const QStringList names{QStringLiteral("Medicare"), QStringLiteral("Patient_Data"), QStringLiteral("Billing"),
                                   QStringLiteral("Build_File"), QStringLiteral("Station"), QStringLiteral("Password"),
                                   QStringLiteral("Inventory")};
    return names;
}

QString columnTypeName(Type t, Backend b)
{
    const bool lite = b == Backend::SQLite;
    switch (t) {
    case Type::Text: return QStringLiteral("TEXT");
    case Type::Int: return QStringLiteral("INTEGER");
    case Type::BigInt: return lite ? QStringLiteral("INTEGER") : QStringLiteral("BIGINT");
    case Type::Money: return lite ? QStringLiteral("REAL") : QStringLiteral("NUMERIC(18,2)");
    case Type::Real: return lite ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
    case Type::Date: return lite ? QStringLiteral("TEXT") : QStringLiteral("TIMESTAMP(0)");
    case Type::Bool: return lite ? QStringLiteral("INTEGER") : QStringLiteral("SMALLINT");
    case Type::Serial: return lite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT") : QStringLiteral("SERIAL PRIMARY KEY");
    }
    return QStringLiteral("TEXT");
}

void registerTable(const Table &table)
{
    if (findTable(table.database, table.name)) {
        duplicates().append(table.database + QStringLiteral("..") + table.name);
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

const Table *findTable(const QString &database, const QString &name)
{
    for (const Table &t : registry())
        if (t.database.compare(database, Qt::CaseInsensitive) == 0 && t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList duplicateTables() { return duplicates(); }

QStringList columnTypeConflicts()
{
    QStringList out;
    for (const Table &t : registry()) {
        QHash<QString, Type> seen;
        for (const Column &c : t.columns) {
            const auto it = seen.constFind(lower(c.name));
            if (it != seen.cend() && *it != c.type)
                out << QStringLiteral("%1..%2.%3").arg(t.database, t.name, c.name);
            seen.insert(lower(c.name), c.type);
        }
    }
    return out;
}

namespace {

// The columns a part of an index names: the part itself, or the names in an expression
// ("UPPER(COALESCE(LastName, ''))") that are neither functions nor quoted text.
QStringList columnsOf(const QString &part)
{
    // Nearly every part is a column's bare name.
    if (!part.isEmpty() && !part.front().isDigit() &&
        std::all_of(part.cbegin(), part.cend(), [](QChar ch) { return (ch.isLetterOrNumber() && ch.unicode() < 0x80) || ch == u'_'; }))
        return {part};
    static const QRegularExpression quoted(QStringLiteral("'(?:[^']|'')*'"));
    static const QRegularExpression word(QStringLiteral("([A-Za-z_][A-Za-z0-9_]*)\\s*(\\()?"));
    QString code = part;
    code.replace(quoted, QStringLiteral("''"));
    QStringList names;
    for (auto it = word.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2).isEmpty())
            names << m.captured(1);
    }
    return names;
}

// `expression` with each column it names read from the trigger's row: "NumberDigits(MemberNumber)"
// gives "NumberDigits(NEW.MemberNumber)". The expressions are the program's own (Column::keptAs).
QString fromNewRow(const QString &expression)
{
    static const QRegularExpression token(QStringLiteral("'(?:[^']|'')*'|([A-Za-z_][A-Za-z0-9_]*)(\\s*\\()?"));
    QString out;
    qsizetype at = 0;
    for (auto it = token.globalMatch(expression); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += expression.mid(at, m.capturedStart() - at);
        const bool column = m.capturedLength(1) > 0 && m.capturedLength(2) == 0;
        out += (column ? QStringLiteral("NEW.") : QString()) + m.captured(0);
        at = m.capturedEnd();
    }
    return out + expression.mid(at);
}

// A kept column with its table.
struct Kept {
    const Table *table;
    const Column *column;
    QString trigger; // the name of its keeper (the connection's trigger; on PostgreSQL the database's trigger and function)
    // SQLite: the file's own triggers that empty the key where another program writes the row
    // ("_insert", "_update"), and the index of the rows whose key is empty.
    QString emptier, unkeptIndex;
};

QVector<Kept> keptColumns()
{
    QVector<Kept> out;
    for (const Table &t : registry())
        for (const Column &c : t.columns)
            if (!c.keptAs.isEmpty()) {
                const QString name = QStringLiteral("%1_%2").arg(t.name, c.name).toLower();
                out.append({&t, &c, QStringLiteral("keep_") + name, QStringLiteral("empty_") + name, QStringLiteral("ix_%1_unkept").arg(name)});
            }
    return out;
}

bool columnExists(Connection &conn, const Table &t, const QString &column)
{
    if (conn.backend() == Backend::SQLite)
        return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master m JOIN pragma_table_info(m.name, '%1') p "
                                          "WHERE m.type = 'table' AND lower(m.name) = lower(?) AND lower(p.name) = lower(?)")
                               .arg(t.database),
                           {t.name, column})
                   .toInt() > 0;
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                                      "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relname = ? "
                                      "AND a.attname = ? AND a.attnum > 0 AND NOT a.attisdropped"),
                       {lower(t.database), lower(t.name), lower(column)})
               .toInt() > 0;
}

// The columns a kept column is made from, and the condition (on the row, or with `row` "NEW." on
// a trigger's row) that it has them all: a kept expression gives NULL where one of them is NULL.
QStringList sourcesOf(const Kept &k) { return columnsOf(k.column->keptAs); }
QString hasSources(const Kept &k, const QString &row = {})
{
    QStringList parts;
    for (const QString &s : sourcesOf(k))
        parts << row + s + QStringLiteral(" IS NOT NULL");
    return parts.join(QStringLiteral(" AND "));
}
// A row whose kept column is empty while its expression gives a value: the SQLite file's own
// triggers left it so (see installKeepers), or its column was added empty.
QString unkept(const Kept &k) { return QStringLiteral("%1 IS NULL AND %2").arg(k.column->name, hasSources(k)); }

// The index and trigger names the database holds ("db.name"): on SQLite the files' own (the
// connection's TEMP triggers not among them), on PostgreSQL those of the program's schemas.
struct Names {
    QSet<QString> indexes, triggers;
};
Names readNames(Connection &conn)
{
    Names out;
    if (conn.backend() == Backend::SQLite) {
        for (const QString &d : databases()) {
            const Recordset rs = conn.open(QStringLiteral("SELECT type, name FROM %1.sqlite_master WHERE type IN ('index', 'trigger')").arg(d));
            for (const QVariantList &r : rs.rows())
                (r[0].toString() == QLatin1String("index") ? out.indexes : out.triggers).insert(keyOf(d, r[1].toString()));
        }
        return out;
    }
    out.indexes = readIndexes(conn);
    const Recordset rs = conn.open(QStringLiteral("SELECT n.nspname, t.tgname FROM pg_catalog.pg_trigger t JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid "
                                                  "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE NOT t.tgisinternal AND n.nspname IN (%1)")
                                       .arg(postgresSchemas()));
    for (const QVariantList &r : rs.rows())
        out.triggers.insert(keyOf(r[0].toString(), r[1].toString()));
    return out;
}

// SQLite: the connection's own trigger that fills the key of `k` the files' triggers emptied; its
// body names the table unqualified, which finds it among the attached files.
void createFiller(Connection &conn, const Kept &k)
{
    conn.execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %2 ON %3.%4 WHEN NEW.%2 IS NULL AND %5 "
                                "BEGIN UPDATE %4 SET %2 = %6 WHERE rowid = NEW.rowid; END")
                     .arg(k.trigger, k.column->name, k.table->database, k.table->name, hasSources(k, QStringLiteral("NEW.")),
                          fromNewRow(k.column->keptAs)));
}

// Whether the database holds what keeps `k` (the connection's own trigger aside).
bool keeperPresent(Connection &conn, const Kept &k, const QSet<QString> &triggers, const QSet<QString> &indexes)
{
    const QString d = k.table->database;
    if (conn.backend() == Backend::PostgreSQL)
        return triggers.contains(keyOf(d, k.trigger));
    return triggers.contains(keyOf(d, k.emptier + QStringLiteral("_insert"))) && triggers.contains(keyOf(d, k.emptier + QStringLiteral("_update"))) &&
           indexes.contains(keyOf(d, k.unkeptIndex));
}

// What keeps each kept column (Column::keptAs) whoever writes its row; `replace` makes it again
// where it is (the expression may have changed), else only what is missing is made. Tables whose
// column is not there yet are left alone.
//
// SQLite: the program's function is the connection's own, which the ordinary sqlite3 tool has not,
// so the files hold only plain SQL that the tool runs: triggers that empty the key (NULL) of every
// row inserted and of every row whose number an update sets, and an index of the rows left so.
// The program's connection has a TEMP trigger of its own (never written into the files) that
// fills a key so emptied at once, in the same statement; a row the tool wrote keeps its empty key,
// and the next start fills exactly those rows through the index (keepUp). (A key the tool sets by
// hand, without the number, is taken as set.)
//
// PostgreSQL: a trigger of the database sets the key before every row is stored, for every program.
//
// A start finds a keeper by its name alone: a change to these statements comes with a new schema
// version, whose upgrade makes every keeper again (ensure, `replace`).
void installKeepers(Connection &conn, bool replace, const QSet<QString> &triggers = {}, const QSet<QString> &indexes = {})
{
    for (const Kept &k : keptColumns()) {
        const Table &t = *k.table;
        const QString &col = k.column->name;
        const bool lite = conn.backend() == Backend::SQLite;
        if ((!replace && keeperPresent(conn, k, triggers, indexes)) || !columnExists(conn, t, col))
            continue;
        const QString sources = sourcesOf(k).join(QStringLiteral(", "));
        if (lite) {
            const QString db = t.database;
            const QString emptyIt = QStringLiteral("WHEN NEW.%1 IS NOT NULL OR (%2) BEGIN UPDATE %3 SET %1 = NULL WHERE rowid = NEW.rowid; END")
                                        .arg(col, hasSources(k, QStringLiteral("NEW.")), t.name);
            // The update trigger watches the columns the key is made from, never the key itself,
            // so that the connection's filler (which writes the key) never wakes it: each write
            // wakes one trigger, whatever order SQLite runs a table's triggers in.
            const std::pair<QString, QString> events[] = {{QStringLiteral("_insert"), QStringLiteral("INSERT")},
                                                          {QStringLiteral("_update"), QStringLiteral("UPDATE OF %1").arg(sources)}};
            for (const auto &[suffix, event] : events) {
                if (replace)
                    conn.execute(QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(db, k.emptier + suffix));
                // A trigger of the file names its table unqualified: its own file's.
                conn.execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1.%2 AFTER %3 ON %4 %5").arg(db, k.emptier + suffix, event, t.name, emptyIt));
            }
            if (replace)
                conn.execute(QStringLiteral("DROP INDEX IF EXISTS %1.%2").arg(db, k.unkeptIndex));
            // Over the key and its columns, so that a look-up of the empty keys prefers it to the
            // key's own index, which holds every row without a number among them.
            conn.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1.%2 ON %3 (%4, %5) WHERE %6").arg(db, k.unkeptIndex, t.name, col, sources, unkept(k)));
            if (replace)
                conn.execute(QStringLiteral("DROP TRIGGER IF EXISTS temp.%1").arg(k.trigger));
            createFiller(conn, k);
            continue;
        }
        QString value = fromNewRow(k.column->keptAs);
        value.replace(QLatin1Char('\''), QStringLiteral("''"));
        const QString function = lower(t.database) + QLatin1Char('.') + k.trigger;
        conn.execute(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger AS 'BEGIN NEW.%2 := %3; RETURN NEW; END' LANGUAGE plpgsql "
                                    "SET search_path = medicare")
                         .arg(function, col, value));
        conn.execute(QStringLiteral("CREATE OR REPLACE TRIGGER %1 BEFORE INSERT OR UPDATE OF %2, %3 ON %4 FOR EACH ROW EXECUTE FUNCTION %5()")
                         .arg(k.trigger, sources, col, qualified(t), function));
    }
}

// The condition of a row whose kept column does not hold what its expression gives.
QString keptStale(Connection &conn, const Column &c)
{
    return QStringLiteral("%1 %2 %3").arg(c.name, conn.backend() == Backend::SQLite ? QStringLiteral("IS NOT") : QStringLiteral("IS DISTINCT FROM"), c.keptAs);
}

// Sets the kept column of every row of `k` that is not in line (`all`), or of the rows whose key
// is empty (read through their index). Returns how many.
int refreshKept(Connection &conn, const Kept &k, bool all)
{
    return conn.execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4")
                            .arg(qualified(*k.table), k.column->name, k.column->keptAs, all ? keptStale(conn, *k.column) : unkept(k)));
}

// What every start does on a database in this build's shape, reading what changed and never every
// row: the declared indexes that are missing made again; a kept column's keeper that is missing
// (a file restored without it, one dropped by hand) made again, and its rows, which any program may
// have written meanwhile, brought in line; on SQLite the rows whose key the files' triggers emptied
// (rows the sqlite3 tool wrote) filled. On PostgreSQL every writer goes through the database's
// trigger, so a start with every trigger in place reads no row.
void keepUp(Connection &conn)
{
    const bool lite = conn.backend() == Backend::SQLite;
    const Names names = readNames(conn);
    QVector<Kept> missing, toFill;
    for (const Kept &k : keptColumns()) {
        if (!keeperPresent(conn, k, names.triggers, names.indexes))
            missing << k;
        else if (lite && conn.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(qualified(*k.table), unkept(k))).isValid())
            toFill << k;
    }
    if (missing.isEmpty() && toFill.isEmpty() && !indexMissing(Catalog{{}, names.indexes}))
        return;
    conn.transaction([&] {
        if (!lite)
            conn.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kUpgradeLock});
        const Names now = readNames(conn); // another workstation may have made them meanwhile
        createIndexes(conn, Catalog{{}, now.indexes});
        installKeepers(conn, false, now.triggers, now.indexes);
        for (const Kept &k : missing)
            if (columnExists(conn, *k.table, k.column->name))
                refreshKept(conn, k, true);
        for (const Kept &k : toFill)
            refreshKept(conn, k, false);
    });
}

} // namespace

QStringList declarationErrors()
{
    QStringList out;
    for (const QString &d : duplicates())
        out << QStringLiteral("%1 is declared more than once").arg(d);
    for (const Table &t : registry()) {
        const QString name = t.database + QStringLiteral("..") + t.name;
        if (!databases().contains(t.database, Qt::CaseInsensitive))
            out << QStringLiteral("%1: unknown database").arg(name);
        QSet<QString> seen;
        for (const Column &c : t.columns) {
            if (seen.contains(lower(c.name)))
                out << QStringLiteral("%1.%2 is declared twice").arg(name, c.name);
            seen.insert(lower(c.name));
            if (c.since < 1 || c.since > kSchemaVersion)
                out << QStringLiteral("%1.%2: version %3 is not one of 1 to %4").arg(name, c.name).arg(c.since).arg(kSchemaVersion);
        }
        auto checkColumns = [&](const QStringList &cols, const char *what) {
            if (cols.isEmpty())
                out << QStringLiteral("%1: an empty %2").arg(name, QLatin1String(what));
            for (const QString &part : cols)
                for (const QString &k : columnsOf(part))
                    if (!seen.contains(lower(k)))
                        out << QStringLiteral("%1: the %2 names %3, which is not a column").arg(name, QLatin1String(what), k);
        };
        for (const Column &c : t.columns)
            if (!c.keptAs.isEmpty())
                checkColumns(columnsOf(c.keptAs), "kept column's expression");
        if (!t.primaryKey.isEmpty())
            checkColumns(t.primaryKey, "primary key");
        for (const QStringList &ix : t.indexes)
            checkColumns(ix, "index");
        for (const QStringList &ix : t.uniqueIndexes)
            checkColumns(ix, "unique key");
    }
    int expected = 2;
    for (const UpgradeStep &s : ladder()) {
        if (s.version != expected)
            out << QStringLiteral("the upgrade step to version %1 stands where the step to version %2 belongs").arg(s.version).arg(expected);
        expected = s.version + 1;
    }
    if (expected != kSchemaVersion + 1)
        out << QStringLiteral("the upgrade steps end at version %1, not at the program's version %2").arg(expected - 1).arg(kSchemaVersion);
    return out;
}

UpgradeLadder::UpgradeLadder(std::initializer_list<UpgradeStep> steps)
{
    for (const UpgradeStep &s : steps)
        ladder().append(s);
}

const QVector<UpgradeStep> &upgradeSteps() { return ladder(); }

UpgradeWatch::UpgradeWatch(End (*begin)(Connection &, int)) { upgradeWatches().append(begin); }

QString fingerprint(Backend backend)
{
    // The tables in the order of their names (each name made once).
    QVector<std::pair<QString, const Table *>> all;
    all.append({keyOf(versionTable().database, versionTable().name), &versionTable()});
    for (const Table &t : registry())
        all.append({keyOf(t.database, t.name), &t});
    std::sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList lines;
    lines << QStringLiteral("version %1").arg(kSchemaVersion);
    for (const UpgradeStep &s : ladder())
        lines << QStringLiteral("step %1 %2").arg(s.version).arg(QLatin1String(s.what));
    for (const auto &[key, table] : all) {
        const Table &t = *table;
        lines << QStringLiteral("table %1 key %2").arg(key, lower(t.primaryKey.join(QLatin1Char(','))));
        // " name TYPE default since[ kept as expression]" (built without arg(): a start makes it
        // for every column of every table).
        for (const Column &c : t.columns)
            lines << QLatin1Char(' ') + lower(c.name) + QLatin1Char(' ') + columnTypeName(c.type, backend) + QLatin1Char(' ') + defaultLiteral(c) +
                         QLatin1Char(' ') + QString::number(c.since) + (c.keptAs.isEmpty() ? QString() : QStringLiteral(" kept as ") + c.keptAs);
        for (const QStringList &ix : t.indexes)
            lines << QStringLiteral(" index %1").arg(lower(ix.join(QLatin1Char(','))));
        for (const QStringList &ix : t.uniqueIndexes)
            lines << QStringLiteral(" unique %1").arg(lower(ix.join(QLatin1Char(','))));
    }
    if (backend == Backend::PostgreSQL)
        lines << postgresFunctions();
    return QString::fromLatin1(QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1).toHex());
}

int recordedVersion(Connection &connection) { return readRecorded(connection).version; }

void ensure(Connection &conn)
{
    const QStringList errors = declarationErrors();
    if (!errors.isEmpty())
        throw Error(QStringLiteral("The program's table declarations are faulty: %1.").arg(errors.join(QStringLiteral("; "))));
    const QString fp = fingerprint(conn.backend());
    Recorded recorded = readRecorded(conn);
    if (matches(recorded, fp)) {
        keepUp(conn);
        return;
    }
    refuseNewer(recorded);
    conn.transaction([&] {
        if (conn.backend() == Backend::PostgreSQL) {
            conn.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kUpgradeLock});
            // Another workstation may have upgraded while this one waited.
            recorded = readRecorded(conn);
            if (matches(recorded, fp))
                return;
            refuseNewer(recorded);
            for (const QString &d : databases())
                conn.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(lower(d)));
            for (const QString &f : postgresFunctions())
                conn.execute(f);
        }
        Catalog cat = readCatalog(conn);
        const UpgradeLogBook logBook(conn); // the lines the steps log, read once
        // A database without a recorded version is new (made in the latest shape, no step to run)
        // unless it already holds tables of the program.
        int from = recorded.version;
        if (from == 0) {
            const bool hasTables = std::any_of(registry().cbegin(), registry().cend(),
                                               [&](const Table &t) { return cat.columns.contains(keyOf(t.database, t.name)); });
            from = hasTables ? 1 : kSchemaVersion;
        }
        QVector<UpgradeWatch::End> ends;
        if (from < kSchemaVersion)
            for (const auto begin : upgradeWatches())
                ends << begin(conn, from);
        for (const UpgradeStep &step : ladder()) {
            if (step.version <= from)
                continue;
            addMissing(conn, cat, step.version);
            try {
                step.run(conn);
            } catch (const Error &e) {
                throw Error(QStringLiteral("Upgrading the database to version %1 (%2) failed: %3").arg(step.version).arg(QLatin1String(step.what), e.message()),
                            e.statement());
            }
            cat = readCatalog(conn);
        }
        addMissing(conn, cat, INT_MAX);
        createIndexes(conn, cat);
        installKeepers(conn, true);
        refreshDerivedColumns(conn);
        for (const UpgradeWatch::End &end : std::as_const(ends))
            if (end)
                end(conn);
        conn.execute(QStringLiteral("DELETE FROM Medicare..tbSchemaVersion"));
        conn.execute(QStringLiteral("INSERT INTO Medicare..tbSchemaVersion (Version, UpdatedOn, Fingerprint) VALUES (?, ?, ?)"),
                     {kSchemaVersion, conn.serverNow(), fp});
    });
}

void keepDerivedColumns(Connection &conn)
{
    // The connection's own filler on SQLite (what the files keep is the start's to check); nothing
    // of the connection's own on PostgreSQL.
    if (conn.backend() != Backend::SQLite)
        return;
    const QVector<Kept> kept = keptColumns();
    // The kept columns the files have: one read of each database's tables that declare one.
    QHash<QString, QStringList> tablesOf;
    for (const Kept &k : kept)
        tablesOf[k.table->database] << QLatin1Char('\'') + lower(k.table->name) + QLatin1Char('\'');
    QSet<QString> present;
    for (auto it = tablesOf.cbegin(); it != tablesOf.cend(); ++it) {
        // Names of databases and tables are the program's own declarations.
        const Recordset rs = conn.open(QStringLiteral("SELECT m.name, p.name FROM %1.sqlite_master m JOIN pragma_table_info(m.name, '%1') p "
                                                      "WHERE m.type = 'table' AND lower(m.name) IN (%2)")
                                           .arg(it.key(), it.value().join(QStringLiteral(", "))));
        for (const QVariantList &r : rs.rows())
            present.insert(lower(r[0].toString()) + QLatin1Char('.') + lower(r[1].toString()));
    }
    for (const Kept &k : kept)
        if (present.contains(lower(k.table->name) + QLatin1Char('.') + lower(k.column->name)))
            createFiller(conn, k);
}

int refreshDerivedColumns(Connection &conn)
{
    int n = 0;
    for (const Kept &k : keptColumns())
        if (columnExists(conn, *k.table, k.column->name))
            n += refreshKept(conn, k, true);
    return n;
}

void upsert(Connection &conn, const QString &database, const QString &table, const QVector<Value> &key, const QVector<Value> &values)
{
    const Table *t = findTable(database, table);
    if (!t)
        throw Error(QStringLiteral("%1..%2 is not a declared table.").arg(database, table));
    QStringList keyCols, cols, marks, sets;
    QVariantList params;
    auto take = [&](const Value &v) {
        const Column *c = findColumn(*t, v.column);
        if (!c)
            throw Error(QStringLiteral("%1..%2 declares no column %3.").arg(database, table, v.column));
        cols << c->name;
        marks << QStringLiteral("?");
        params << v.value;
        return c->name;
    };
    for (const Value &v : key)
        keyCols << take(v);
    for (const Value &v : values)
        sets << QStringLiteral("%1 = excluded.%1").arg(take(v));
    auto sameColumns = [&](const QStringList &declaredKey) {
        if (declaredKey.size() != keyCols.size())
            return false;
        return std::all_of(declaredKey.cbegin(), declaredKey.cend(), [&](const QString &k) { return keyCols.contains(k, Qt::CaseInsensitive); });
    };
    bool unique = !t->primaryKey.isEmpty() && sameColumns(t->primaryKey);
    for (const QStringList &u : t->uniqueIndexes)
        unique = unique || sameColumns(u);
    if (!unique)
        throw Error(QStringLiteral("%1 is not a key of %2..%3.").arg(keyCols.join(QStringLiteral(", ")), database, table));
    const QString action = sets.isEmpty() ? QStringLiteral("NOTHING") : QStringLiteral("UPDATE SET ") + sets.join(QStringLiteral(", "));
    conn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO %5")
                     .arg(qualified(*t), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")), keyCols.join(QStringLiteral(", ")), action),
                 params);
}

QHash<QString, QString> storedColumnTypes(Connection &conn, const QString &database, const QString &table)
{
    QHash<QString, QString> out;
    const Recordset rs =
        conn.backend() == Backend::SQLite
            // Names of databases and tables come from the program's own declarations, never from input.
            ? conn.open(QStringLiteral("SELECT name, type FROM pragma_table_info('%1', '%2')").arg(table, database))
            : conn.open(QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_catalog.pg_attribute a "
                                       "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                                       "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                       "WHERE n.nspname = lower(?) AND c.relname = lower(?) AND a.attnum > 0 AND NOT a.attisdropped"),
                        {database, table});
    for (const QVariantList &r : rs.rows())
        out.insert(lower(r[0].toString()), lower(r[1].toString()));
    return out;
}

QString storedColumnType(Connection &conn, const QString &database, const QString &table, const QString &column)
{
    return storedColumnTypes(conn, database, table).value(lower(column));
}

namespace {

struct StoredColumn {
    QString name;
    QString type;
};

QVector<StoredColumn> storedColumns(Connection &conn, const QString &database, const QString &table)
{
    QVector<StoredColumn> out;
    const Recordset rs = conn.open(QStringLiteral("SELECT name, type FROM pragma_table_info('%1', '%2') ORDER BY cid").arg(table, database));
    for (const QVariantList &r : rs.rows())
        out.append({r[0].toString(), r[1].toString()});
    return out;
}

// SQLite cannot change a column's type in place: the table is copied into a new one of the
// declared shape (columns no longer declared keep their stored type), then takes its name.
// Its indexes go with the old table; ensure() makes them again after the steps.
void rebuildSqliteTable(Connection &conn, const Table &t)
{
    const QVector<StoredColumn> stored = storedColumns(conn, t.database, t.name);
    QStringList defs, names;
    QSet<QString> present;
    bool hasSerial = false;
    for (const StoredColumn &s : stored) {
        const Column *declared = findColumn(t, s.name);
        defs << (declared ? columnDefinition(*declared, Backend::SQLite) : s.name + QLatin1Char(' ') + s.type);
        hasSerial = hasSerial || (declared && declared->type == Type::Serial);
        names << s.name;
        present.insert(lower(s.name));
    }
    const bool keyPresent = std::all_of(t.primaryKey.cbegin(), t.primaryKey.cend(), [&](const QString &k) { return present.contains(lower(k)); });
    if (!t.primaryKey.isEmpty() && keyPresent && !hasSerial)
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(t.primaryKey.join(QStringLiteral(", ")));
    const QString work = t.name + QStringLiteral("_upgrade");
    const QString cols = names.join(QStringLiteral(", "));
    conn.execute(QStringLiteral("CREATE TABLE %1.%2 (%3)").arg(t.database, work, defs.join(QStringLiteral(", "))));
    conn.execute(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %1.%4").arg(t.database, work, cols, t.name));
    conn.execute(QStringLiteral("DROP TABLE %1.%2").arg(t.database, t.name));
    conn.execute(QStringLiteral("ALTER TABLE %1.%2 RENAME TO %3").arg(t.database, work, t.name));
}

const Table &declared(const QString &database, const QString &table)
{
    const Table *t = findTable(database, table);
    if (!t)
        throw Error(QStringLiteral("%1..%2 is not a declared table.").arg(database, table));
    return *t;
}

} // namespace

void changeColumnTypes(Connection &conn, const QString &database, const QString &table, const QStringList &columns, const QString &usingTemplate)
{
    const Table &t = declared(database, table);
    const QHash<QString, QString> stored = storedColumnTypes(conn, database, table);
    QVector<const Column *> changing;
    for (const QString &name : columns) {
        const Column *c = findColumn(t, name);
        if (!c)
            throw Error(QStringLiteral("%1..%2 declares no column %3.").arg(database, table, name));
        const QString now = stored.value(lower(name));
        const QString wanted = conn.backend() == Backend::SQLite ? lower(columnTypeName(c->type, Backend::SQLite)) : postgresShownType(c->type);
        if (!now.isEmpty() && now != wanted)
            changing << c;
    }
    if (changing.isEmpty())
        return;
    if (conn.backend() == Backend::SQLite) {
        rebuildSqliteTable(conn, t);
        return;
    }
    QStringList clauses;
    for (const Column *c : changing) {
        const QString type = columnTypeName(c->type, Backend::PostgreSQL);
        const QString expr = usingTemplate.isEmpty() ? QStringLiteral("%1::%2").arg(c->name, type) : QString(usingTemplate).arg(c->name);
        clauses << QStringLiteral("ALTER COLUMN %1 DROP DEFAULT").arg(c->name) << QStringLiteral("ALTER COLUMN %1 TYPE %2 USING %3").arg(c->name, type, expr);
        const QString lit = defaultLiteral(*c);
        if (!lit.isEmpty())
            clauses << QStringLiteral("ALTER COLUMN %1 SET DEFAULT %2").arg(c->name, lit);
    }
    conn.execute(QStringLiteral("ALTER TABLE %1 %2").arg(qualified(t), clauses.join(QStringLiteral(", "))));
}

void changeColumnType(Connection &conn, const QString &database, const QString &table, const QString &column, const QString &usingTemplate)
{
    changeColumnTypes(conn, database, table, {column}, usingTemplate);
}

void dropPrimaryKey(Connection &conn, const QString &database, const QString &table)
{
    const Table &t = declared(database, table);
    if (conn.backend() == Backend::SQLite) {
        // Names of databases and tables come from the program's own declarations, never from input.
        const bool keyed = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1', '%2') WHERE pk > 0").arg(table, database)).toInt() > 0;
        if (keyed)
            rebuildSqliteTable(conn, t);
        return;
    }
    const QVariant name = conn.scalar(QStringLiteral("SELECT con.conname FROM pg_catalog.pg_constraint con "
                                                     "JOIN pg_catalog.pg_class c ON c.oid = con.conrelid "
                                                     "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                                     "WHERE n.nspname = lower(?) AND c.relname = lower(?) AND con.contype = 'p'"),
                                      {database, table});
    if (!name.isNull())
        conn.execute(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT \"%2\"").arg(qualified(t), name.toString()));
}

void renameColumn(Connection &conn, const QString &database, const QString &table, const QString &from, const QString &to)
{
    const Table &t = declared(database, table);
    if (storedColumnType(conn, database, table, from).isEmpty())
        return;
    const QString target = qualified(t);
    if (storedColumnType(conn, database, table, to).isEmpty()) {
        conn.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(target, from, to));
        return;
    }
    // Both are there (the new one added empty): keep the old values, then drop the old column.
    conn.execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(target, to, from));
    conn.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(target, from));
}

int removeDuplicates(Connection &conn, const QString &database, const QString &table, const QStringList &key)
{
    const Table &t = declared(database, table);
    const QString target = qualified(t);
    QStringList notNull, same;
    for (const QString &k : key) {
        notNull << k + QStringLiteral(" IS NOT NULL");
        same << QStringLiteral("a.%1 = b.%1").arg(k);
    }
    if (conn.backend() == Backend::SQLite)
        return conn.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND rowid NOT IN (SELECT MAX(rowid) FROM %1 WHERE %2 GROUP BY %3)")
                                .arg(target, notNull.join(QStringLiteral(" AND ")), key.join(QStringLiteral(", "))));
    return conn.execute(QStringLiteral("DELETE FROM %1 a USING %1 b WHERE %2 AND a.ctid < b.ctid").arg(target, same.join(QStringLiteral(" AND "))));
}

int renumberDuplicates(Connection &conn, const QString &database, const QString &table, const QStringList &group, const QString &number)
{
    const Table &t = declared(database, table);
    const QString target = qualified(t);
    // The row's own address: SQLite's rowid, PostgreSQL's ctid (as text).
    const bool lite = conn.backend() == Backend::SQLite;
    const QString rowId = lite ? QStringLiteral("rowid") : QStringLiteral("ctid::text");
    QStringList notNull;
    for (const QString &k : group + QStringList{number})
        notNull << k + QStringLiteral(" IS NOT NULL");
    const QString cols = group.join(QStringLiteral(", "));
    const Recordset rows = conn.open(QStringLiteral("SELECT %1 AS row_id, %2, %3 FROM %4 WHERE %5 ORDER BY %2, %3, %6")
                                         .arg(rowId, cols, number, target, notNull.join(QStringLiteral(" AND ")),
                                              lite ? QStringLiteral("rowid") : QStringLiteral("ctid")));
    QHash<QString, qint64> highest; // group -> its highest number
    QSet<QString> seen;             // group + number
    for (const QVariantList &r : rows.rows()) {
        QStringList parts;
        for (int i = 0; i < group.size(); ++i)
            parts << valueText(r[1 + i]);
        const QString g = parts.join(QChar(0x1f));
        const qint64 n = qint64(valueDouble(r[1 + group.size()]));
        highest[g] = std::max(highest.value(g, n), n);
    }
    int moved = 0;
    for (const QVariantList &r : rows.rows()) {
        QStringList parts;
        for (int i = 0; i < group.size(); ++i)
            parts << valueText(r[1 + i]);
        const QString g = parts.join(QChar(0x1f));
        const qint64 n = qint64(valueDouble(r[1 + group.size()]));
        const QString line = g + QChar(0x1f) + QString::number(n);
        if (!seen.contains(line)) {
            seen.insert(line);
            continue;
        }
        const qint64 next = ++highest[g];
        conn.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(target, number, lite ? QStringLiteral("rowid") : QStringLiteral("ctid")),
                     {next, lite ? r[0] : QVariant(r[0].toString())});
        ++moved;
    }
    return moved;
}

} // namespace db::schema
