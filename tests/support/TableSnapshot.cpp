/*
 * Reads the declared tables into text rows and compares two readings as unordered sets with
 * duplicates. snapshotTables settles each table's column order and key, and diffTables relies on
 * both. Equal rows cancel first; the leftovers are then paired by key, or by shared values where
 * there is no key, and what finds no partner is reported as a removed or added row. Columns are
 * addressed by their position in the earlier reading, so both snapshots must come from the same
 * declared schema.
 */
#include "support/TableSnapshot.h"

#include "platform/db/Schema.h"

#include <QMultiMap>

namespace testing_support {

namespace {

// NULL, apart from every text a column may hold (none holds a NUL character).
const QString kNull = QString(QChar(0)) + QStringLiteral("NULL");

// This text serves both as the table in the query and as the snapshot's map key, so ignore lists
// have to name tables in this form.
QString qualified(const db::schema::Table &t) { return t.database + QStringLiteral("..") + t.name; }

bool matches(const QString &pattern, const QString &name) { return pattern.compare(name, Qt::CaseInsensitive) == 0; }

// NULL is shown without quotes, so a column that holds the text NULL still reads differently, as
// 'NULL'.
QString quoted(const QString &value) { return value == kNull ? QStringLiteral("NULL") : QLatin1Char('\'') + value + QLatin1Char('\''); }

// A row shown by its non-empty values.
QString rowText(const QStringList &columns, const QStringList &row, const QVector<int> &kept)
{
    QStringList parts;
    // A row of A=1, B=NULL and an empty C shows as {A='1'}; one with no values at all shows as {}.
    for (int c : kept)
        if (row[c] != kNull && !row[c].isEmpty())
            parts << columns[c] + QLatin1Char('=') + quoted(row[c]);
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString keyText(const TableRows &t, const QStringList &row)
{
    QStringList parts;
    for (const QString &k : t.key)
        parts << k + QLatin1Char('=') + quoted(row[t.columns.indexOf(k)]);
    return parts.join(QStringLiteral(", "));
}

// The columns compared, and a row reduced to them.
QStringList projected(const QStringList &row, const QVector<int> &kept)
{
    QStringList out;
    out.reserve(kept.size());
    for (int c : kept)
        out << row[c];
    return out;
}

void diffRow(const QString &table, const QString &label, const TableRows &t, const QStringList &before, const QStringList &after,
             const QVector<int> &kept, QStringList &out)
{
    // All the texts go into one arg call, which fills the places in a single pass, so a stored
    // value containing %1 is not taken for a place itself.
    for (int c : kept)
        if (before[c] != after[c])
            out << QStringLiteral("%1 [%2] %3: %4 -> %5").arg(table, label, t.columns[c], quoted(before[c]), quoted(after[c]));
}

// How many compared values two rows share.
int shared(const QStringList &a, const QStringList &b, const QVector<int> &kept)
{
    int n = 0;
    // Two NULLs count as a shared value, and so do two empty texts.
    for (int c : kept)
        n += a[c] == b[c];
    return n;
}

} // namespace

bool SnapshotIgnore::ignoresTable(const QString &table) const
{
    for (const QString &t : tables)
        if (matches(t, table))
            return true;
    return false;
}

namespace {
bool named(const QStringList &names, const QString &table, const QString &column)
{
    // The split is at the last dot because the table part has dots of its own:
    // "Medicare..tbMedEmployer.ContactNum" gives the table "Medicare..tbMedEmployer" and the
    // column "ContactNum".
    for (const QString &c : names) {
        const int dot = c.lastIndexOf(QLatin1Char('.'));
        if (!matches(c.mid(dot + 1), column))
            continue;
        const QString of = c.left(dot);
        if (of == QLatin1String("*") || matches(of, table))
            return true;
    }
    return false;
}
} // namespace

bool SnapshotIgnore::ignoresColumn(const QString &table, const QString &column) const { return named(columns, table, column); }
bool SnapshotIgnore::isStamp(const QString &table, const QString &column) const { return named(stamps, table, column); }

TableSnapshot snapshotTables(db::Connection &connection)
{
    TableSnapshot snapshot;
    for (const db::schema::Table &t : db::schema::tables()) {
        TableRows rows;
        for (const db::schema::Column &c : t.columns)
            rows.columns << c.name;
        rows.key = t.primaryKey;
        // Without a primary key the first unique index names the rows; with neither, the key stays
        // empty and diffTables pairs rows by their values.
        if (rows.key.isEmpty() && !t.uniqueIndexes.isEmpty()) {
            rows.key = t.uniqueIndexes.first();
            for (const QString &k : rows.key)
                if (!rows.columns.contains(k, Qt::CaseInsensitive))
                    rows.key.clear(); // an expression, not a column
        }
        // keyText looks key names up with regard to case, so a key that differs from its column
        // only in case would not be found there.
        for (QString &k : rows.key) // the declared spelling
            for (const QString &c : rows.columns)
                if (matches(c, k))
                    k = c;
        // The declared names are the program's own, never input.
        const db::Recordset rs = connection.open(QStringLiteral("SELECT %1 FROM %2").arg(rows.columns.join(QStringLiteral(", ")), qualified(t)));
        // Values come in the order of the select list, so row[i] belongs to columns[i]. The query
        // asks for no row order, since rows are matched by content.
        for (const QVariantList &values : rs.rows()) {
            QStringList row;
            row.reserve(values.size());
            for (const QVariant &v : values)
                row << (v.isNull() ? kNull : db::valueText(v));
            rows.rows << row;
        }
        snapshot.tables.insert(qualified(t), rows);
    }
    return snapshot;
}

QStringList diffTables(const TableSnapshot &before, const TableSnapshot &after, const SnapshotIgnore &ignore)
{
    QStringList out;
    for (auto it = before.tables.cbegin(); it != before.tables.cend(); ++it) {
        const QString &table = it.key();
        if (ignore.ignoresTable(table) || !after.tables.contains(table))
            continue;
        // These are working copies, because the stamp step below overwrites values and the
        // snapshots must stay as read.
        TableRows b = it.value(), a = after.tables[table];
        QVector<int> kept;
        for (int c = 0; c < b.columns.size(); ++c)
            if (!ignore.ignoresColumn(table, b.columns[c]))
                kept << c;
        // A stamp is compared as set or NULL.
        for (int c = 0; c < b.columns.size(); ++c)
            if (ignore.isStamp(table, b.columns[c]))
                for (TableRows *t : {&b, &a})
                    for (QStringList &row : t->rows)
                        if (row[c] != kNull)
                            row[c] = QStringLiteral("(set)");
        // Rows equal in every compared column cancel out; what is left was removed or added.
        QMultiMap<QStringList, int> left;
        // Each duplicate has its own entry: three equal rows before and two after leave one
        // removed row.
        for (int r = 0; r < b.rows.size(); ++r)
            left.insert(projected(b.rows[r], kept), r);
        QVector<int> added;
        for (int r = 0; r < a.rows.size(); ++r) {
            auto same = left.find(projected(a.rows[r], kept));
            if (same != left.end())
                left.erase(same);
            else
                added << r;
        }
        // The map yields row numbers in the order of the row texts; sorting puts the report back
        // in reading order.
        QVector<int> removed(left.cbegin(), left.cend());
        std::sort(removed.begin(), removed.end());
        // A removed and an added row with the same key (or, without a key, the most values in
        // common) are one row changed.
        const bool keyed = !b.key.isEmpty();
        for (int r : removed) {
            const QStringList &old = b.rows[r];
            // best is a position in added, not a row number, and -1 means no partner was found.
            int best = -1, bestShared = 0;
            for (int i = 0; i < added.size(); ++i) {
                const QStringList &now = a.rows[added[i]];
                if (keyed) {
                    // The key is taken from the whole row, so rows still pair when a key column is
                    // among the ignored ones.
                    if (keyText(b, old) == keyText(a, now)) {
                        best = i;
                        break;
                    }
                    continue;
                }
                const int n = shared(old, now, kept);
                // At least half of the compared values must agree: of 5 columns, 3 shared are
                // enough and 2 are not. On a tie the earlier added row stays.
                if (n > bestShared && n * 2 >= kept.size()) {
                    best = i;
                    bestShared = n;
                }
            }
            if (best < 0) {
                out << QStringLiteral("%1 - row %2").arg(table, rowText(b.columns, old, kept));
                continue;
            }
            // A keyless row is labelled by its first three compared columns, less the empty ones.
            const QString label = keyed ? keyText(b, old) : rowText(b.columns, old, kept.mid(0, 3));
            diffRow(table, label, b, old, a.rows[added[best]], kept, out);
            // A partner is used once; what remains in added after the loop is reported as new
            // rows.
            added.remove(best);
        }
        for (int r : added)
            out << QStringLiteral("%1 + row %2").arg(table, rowText(a.columns, a.rows[r], kept));
    }
    return out;
}

} // namespace testing_support
