/*
 * Turns a SQLite database into UTF-8 text, one fact to a line, and builds the same tables again on
 * SQLite or PostgreSQL. The first word of a line says what it holds, and the line belongs to the
 * last "table" line above it. A dump gathers the tables' shapes first and then writes each with
 * its rows; a load parses the whole text before it creates, fills and indexes the tables in one
 * transaction. What the writing half puts down the reading half must understand, so escaped and
 * unescaped, encoded and decoded, and dumpTable and parse change in pairs.
 */
#include "support/KeptDatabase.h"

#include "platform/db/Schema.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace testing_support {

namespace {

using db::schema::Type;

// Read in both directions, by typeName and typeOf. The names are part of the file format: with one
// renamed, typeOf would throw on the files that hold the old name.
const std::pair<Type, const char *> kTypes[] = {{Type::Text, "Text"}, {Type::Int, "Int"},   {Type::BigInt, "BigInt"}, {Type::Money, "Money"},
                                                {Type::Real, "Real"}, {Type::Date, "Date"}, {Type::Bool, "Bool"},     {Type::Serial, "Serial"}};

QString typeName(Type t)
{
    for (const auto &[type, name] : kTypes)
        if (type == t)
            return QString::fromLatin1(name);
    return QStringLiteral("Text");
}

Type typeOf(const QString &name)
{
    for (const auto &[type, n] : kTypes)
        if (name == QLatin1String(n))
            return type;
    throw db::Error(QStringLiteral("A kept database names an unknown column type \"%1\".").arg(name));
}

// Tabs separate cells and newlines separate lines, so neither may stand raw in a text. The
// backslash is doubled to keep a typed backslash and "t" (written \\t) apart from a real tab
// (written \t).
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += ch;
        }
    }
    return out;
}

// Goes once from left to right, so that \\t gives a backslash and a "t"; replacing one escape
// after another over the whole text could read its second half as a tab. A lone backslash at the
// end stays as it is, and an unknown escape gives the character after the backslash.
QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        out += next == QLatin1Char('t') ? QChar('\t') : next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('r') ? QChar('\r') : next;
    }
    return out;
}

// A stored value with its kind: NULL, a whole number, a real, a text or bytes.
QString encoded(const QVariant &v)
{
    // The null mark has no kind letter in front, so no text can be taken for it: a text that reads
    // \N is written t\\N.
    if (v.isNull())
        return QStringLiteral("\\N");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool: return QLatin1Char('i') + QString::number(v.toLongLong());
    case QMetaType::Double:
    // Seventeen significant digits bring a double back exactly: 0.1 is written
    // r0.10000000000000001.
    case QMetaType::Float: return QLatin1Char('r') + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QByteArray: return QLatin1Char('b') + QString::fromLatin1(v.toByteArray().toHex());
    default: return QLatin1Char('t') + escaped(db::valueText(v));
    }
}

struct KeptColumn {
    QString name;
    Type type = Type::Text;
    QString defaultLiteral; // as the declaration gives it, empty: none
};

struct KeptIndex {
    QString name;
    bool unique = false;
    QString parts; // the text between the parentheses of its CREATE INDEX
};

// Each row holds one cell per column, in the order of `columns`; insertRows pairs them by
// position.
struct KeptTable {
    QString database, name;
    QVector<KeptColumn> columns;
    QStringList key;
    QVector<KeptIndex> indexes;
    QVector<QStringList> rows; // encoded values
};

// The indexes SQLite holds for a table, with the text of their parts (the dump is made on SQLite).
QVector<KeptIndex> sqliteIndexes(db::Connection &c, const QString &database, const QString &table)
{
    // The indexes SQLite makes by itself, such as one for a primary key, have no sql text and are
    // passed over; the table's key brings those back.
    QVector<KeptIndex> out;
    // Names of databases and tables come from the program's declarations.
    const db::Recordset rs = c.open(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'index' AND lower(tbl_name) = lower(?) "
                                                   "AND sql IS NOT NULL ORDER BY name")
                                        .arg(database),
                                    {table});
    // The last group runs to the closing parenthesis at the end of the statement, so parentheses
    // inside survive: "CREATE UNIQUE INDEX ixA ON tbA (lower(Name), No)" gives unique and the
    // parts "lower(Name), No".
    static const QRegularExpression shape(QStringLiteral("^CREATE\\s+(UNIQUE\\s+)?INDEX\\s.*?\\sON\\s+\\S+\\s*\\((.*)\\)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    for (const QVariantList &r : rs.rows()) {
        const QRegularExpressionMatch m = shape.match(db::valueText(r[1]).trimmed());
        if (m.hasMatch())
            out.append({db::valueText(r[0]), !m.captured(1).isEmpty(), m.captured(2).trimmed()});
    }
    return out;
}

// Column lines must come before row lines, because parse checks the cells of a row against the
// columns read so far.
void dumpTable(db::Connection &c, const KeptTable &t, QTextStream &out)
{
    out << "table " << t.database << ' ' << t.name << '\n';
    for (const KeptColumn &col : t.columns)
        out << "column " << col.name << ' ' << typeName(col.type) << (col.defaultLiteral.isEmpty() ? QString() : QLatin1Char(' ') + col.defaultLiteral) << '\n';
    if (!t.key.isEmpty())
        out << "key " << t.key.join(QLatin1Char(',')) << '\n';
    for (const KeptIndex &ix : t.indexes)
        out << "index " << ix.name << ' ' << (ix.unique ? "unique" : "plain") << ' ' << ix.parts << '\n';
    QStringList names;
    for (const KeptColumn &col : t.columns)
        names << col.name;
    // The columns are selected by name in the order of the column lines, which ties each cell to
    // its column, and the rowid gives the rows a fixed order.
    const db::Recordset rs = c.open(QStringLiteral("SELECT %1 FROM %2.%3 ORDER BY rowid").arg(names.join(QStringLiteral(", ")), t.database, t.name));
    for (const QVariantList &r : rs.rows()) {
        QStringList cells;
        for (const QVariant &v : r)
            cells << encoded(v);
        out << "row " << cells.join(QLatin1Char('\t')) << '\n';
    }
    out << "end\n";
}

QVector<KeptTable> parse(const QByteArray &dump)
{
    QVector<KeptTable> out;
    const QString text = QString::fromUtf8(dump);
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Skips the version line at the top and the empty piece after the last newline.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // A line without a blank, such as "end", is a word as a whole: left() with -1 returns the
        // entire view.
        const QStringView word = line.left(space), rest = space < 0 ? QStringView() : line.mid(space + 1);
        if (word == QLatin1String("table")) {
            const QStringList parts = rest.toString().split(QLatin1Char(' '));
            out.append({parts.value(0), parts.value(1), {}, {}, {}, {}});
            continue;
        }
        if (out.isEmpty())
            throw db::Error(QStringLiteral("A kept database has a line before its first table: %1").arg(line.toString()));
        KeptTable &t = out.last();
        if (word == QLatin1String("column")) {
            const QStringList parts = rest.toString().split(QLatin1Char(' '));
            // A default may hold blanks, so all from the third part on is joined again: "Name Text
            // 'a b'" gives the default 'a b'. The index parts below are put together in the same
            // way.
            t.columns.append({parts.value(0), typeOf(parts.value(1)), parts.mid(2).join(QLatin1Char(' '))});
        } else if (word == QLatin1String("key")) {
            t.key = rest.toString().split(QLatin1Char(','));
        } else if (word == QLatin1String("index")) {
            const QStringList parts = rest.toString().split(QLatin1Char(' '));
            t.indexes.append({parts.value(0), parts.value(1) == QLatin1String("unique"), parts.mid(2).join(QLatin1Char(' '))});
        } else if (word == QLatin1String("row")) {
            QStringList cells;
            for (const QStringView cell : rest.split(QLatin1Char('\t')))
                cells << cell.toString();
            // insertRows reads a cell for every column, so a short row has to stop here. A row
            // line gives at least one cell, so a table without columns can have no rows either.
            if (cells.size() != t.columns.size())
                throw db::Error(QStringLiteral("A kept row of %1..%2 holds %3 values for %4 columns.").arg(t.database, t.name).arg(cells.size()).arg(t.columns.size()));
            t.rows.append(cells);
        } else if (word != QLatin1String("end")) {
            throw db::Error(QStringLiteral("A kept database has a line it cannot read: %1").arg(line.toString()));
        }
    }
    return out;
}

// A kept value as the backend takes it into a column of `type`.
QVariant decoded(const QString &cell, Type type, db::Backend backend)
{
    if (cell == QLatin1String("\\N"))
        return QVariant(QMetaType(QMetaType::QString));
    // A cell that encoded wrote has its kind letter even for an empty text, which is a lone "t".
    const QChar kind = cell.at(0);
    const QString value = cell.mid(1);
    if (kind == QLatin1Char('b'))
        return QByteArray::fromHex(value.toLatin1());
    const QString text = kind == QLatin1Char('t') ? unescaped(value) : value;
    // PostgreSQL is given numbers as text too, i42 as "42". SQLite keeps a kind with each value,
    // so there the same cell goes back as a number.
    if (backend == db::Backend::PostgreSQL) {
        // A date column there holds no empty text: what a release wrote so is no date.
        if (type == Type::Date && text.trimmed().isEmpty())
            return QVariant(QMetaType(QMetaType::QString));
        return text;
    }
    if (kind == QLatin1Char('i'))
        return value.toLongLong();
    if (kind == QLatin1Char('r'))
        return value.toDouble();
    return text;
}

void createTable(db::Connection &c, const KeptTable &t)
{
    QStringList defs;
    bool serial = false;
    for (const KeptColumn &col : t.columns) {
        defs << col.name + QLatin1Char(' ') + db::schema::columnTypeName(col.type, c.backend())
                    + (col.defaultLiteral.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + col.defaultLiteral);
        serial = serial || col.type == Type::Serial;
    }
    // A table with a Serial column gets no key clause here, even when the dump has a key line for
    // it.
    if (!t.key.isEmpty() && !serial)
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(t.key.join(QStringLiteral(", ")));
    c.execute(QStringLiteral("CREATE TABLE %1.%2 (%3)").arg(t.database, t.name, defs.join(QStringLiteral(", "))));
}

void insertRows(db::Connection &c, const KeptTable &t)
{
    // Also keeps the setval below from an empty table, whose MAX would be NULL.
    if (t.rows.isEmpty())
        return;
    QStringList names, marks;
    for (const KeptColumn &col : t.columns) {
        names << col.name;
        marks << QStringLiteral("?");
    }
    const QString one = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Bounds the values bound in one statement to 900, as SQLite limits their number. Seven
    // columns give 128 rows, 896 values, so 300 rows go in as 128, 128 and 44. Beyond 900 columns
    // the division gives 0, and one row is still sent.
    const int perStatement = std::max(1, 900 / int(t.columns.size()));
    for (int first = 0; first < t.rows.size(); first += perStatement) {
        const int count = std::min(perStatement, int(t.rows.size()) - first);
        QVariantList values;
        for (int r = first; r < first + count; ++r)
            for (int i = 0; i < t.columns.size(); ++i)
                values << decoded(t.rows[r][i], t.columns[i].type, c.backend());
        c.execute(QStringLiteral("INSERT INTO %1.%2 (%3) VALUES %4")
                      .arg(t.database, t.name, names.join(QStringLiteral(", ")), QStringList(count, one).join(QStringLiteral(", "))),
                  values);
    }
    // PostgreSQL's automatic numbers go on after the kept ones.
    if (c.backend() == db::Backend::PostgreSQL)
        for (const KeptColumn &col : t.columns)
            if (col.type == Type::Serial)
                c.scalar(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), (SELECT MAX(%3) FROM %4.%5))")
                             .arg((t.database + QLatin1Char('.') + t.name).toLower(), col.name.toLower(), col.name, t.database, t.name));
}

void createIndexes(db::Connection &c, const KeptTable &t)
{
    for (const KeptIndex &ix : t.indexes) {
        // SQLite wants the database before the index name and a bare table name; PostgreSQL puts
        // an index into its table's schema and wants the schema before the table.
        const QString kind = ix.unique ? QStringLiteral("UNIQUE INDEX") : QStringLiteral("INDEX");
        if (c.backend() == db::Backend::SQLite)
            c.execute(QStringLiteral("CREATE %1 %2.%3 ON %4 (%5)").arg(kind, t.database, ix.name, t.name, ix.parts));
        else
            c.execute(QStringLiteral("CREATE %1 %2 ON %3.%4 (%5)").arg(kind, ix.name, t.database, t.name, ix.parts));
    }
}

} // namespace

QByteArray dumpDatabase(db::Connection &c)
{
    if (c.backend() != db::Backend::SQLite)
        throw db::Error(QStringLiteral("A database is kept from SQLite, where each value keeps its kind."));
    QByteArray bytes;
    QTextStream out(&bytes);
    out.setEncoding(QStringConverter::Utf8);
    // Only for a reader of the file, as parse skips it; a load takes the version from the rows of
    // tbSchemaVersion.
    out << "# schema version " << db::schema::recordedVersion(c) << '\n';
    QVector<KeptTable> tables;
    // Described by hand and written first, without a look at whether the table exists, unlike the
    // declared tables below.
    KeptTable version{QStringLiteral("Medicare"), QStringLiteral("tbSchemaVersion"),
                      {{QStringLiteral("Version"), Type::Int, {}}, {QStringLiteral("UpdatedOn"), Type::Date, {}}, {QStringLiteral("Fingerprint"), Type::Text, {}}},
                      {}, {}, {}};
    tables << version;
    for (const db::schema::Table &t : db::schema::tables()) {
        if (!c.tableExists(t.database, t.name))
            continue;
        KeptTable k{t.database, t.name, {}, t.primaryKey, sqliteIndexes(c, t.database, t.name), {}};
        // A declared column the database lacks is left out, since the SELECT in dumpTable would
        // fail on it. Names are compared without case, and the declared spelling is written.
        const QStringList stored = c.tableColumns(t.database, t.name);
        for (const db::schema::Column &col : t.columns)
            if (stored.contains(col.name, Qt::CaseInsensitive))
                k.columns.append({col.name, col.type, db::schema::defaultLiteral(col)});
        tables << k;
    }
    for (const KeptTable &t : std::as_const(tables))
        dumpTable(c, t, out);
    // The stream buffers its text; without the flush the end of the dump could be missing from the
    // returned bytes.
    out.flush();
    return bytes;
}

void loadDump(db::Connection &c, const QByteArray &dump)
{
    // Parsed outside the transaction, so an unreadable dump throws before any statement runs.
    const QVector<KeptTable> tables = parse(dump);
    c.transaction([&] {
        if (c.backend() == db::Backend::PostgreSQL)
            for (const QString &d : db::schema::databases())
                c.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(d.toLower()));
        // Indexes come after the rows, so a unique index is checked against all the kept rows as
        // it is made.
        for (const KeptTable &t : tables) {
            createTable(c, t);
            insertRows(c, t);
            createIndexes(c, t);
        }
    });
}

QByteArray readKeptFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("The kept file %1 cannot be read: %2").arg(path, f.errorString()));
    const QByteArray bytes = f.readAll();
    // The ending is compared with case: a name in ".QZ" is read as plain text, and writeKeptFile
    // decides in the same way.
    return path.endsWith(QLatin1String(".qz")) ? qUncompress(bytes) : bytes;
}

void writeKeptFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw db::Error(QStringLiteral("The kept file %1 cannot be written: %2").arg(path, f.errorString()));
    f.write(path.endsWith(QLatin1String(".qz")) ? qCompress(text, 9) : text);
}

} // namespace testing_support
