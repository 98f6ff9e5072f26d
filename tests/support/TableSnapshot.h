#pragma once
// Every row of every table of the program's databases, read at one moment, and the differences
// between two such readings named by table, row key and column: for tests that check that an
// action leaves stored rows as they were (a window saved without an edit, a refused save).
#include "platform/db/Connection.h"

#include <QMap>
#include <QStringList>
#include <QVector>

namespace testing_support {

// The rows of one table, each value as text (NULL told apart from empty text).
struct TableRows {
    QStringList columns; // as declared
    QStringList key;     // the columns that name a row (its primary or first unique key); may be empty
    QVector<QStringList> rows;
};

struct TableSnapshot {
    QMap<QString, TableRows> tables; // "Medicare..tbMedPatient"
};

// What a comparison leaves out: whole tables ("Medicare..tbMedLogs") and columns, as
// "Database..table.Column" or "*.Column" for that column of every table. Names compare without
// regard to case. A stamp (named as a column) may take another value, but a NULL stamp that
// becomes set, or a set one that becomes NULL, is a difference.
struct SnapshotIgnore {
    QStringList tables;
    QStringList columns;
    QStringList stamps = {};
    bool ignoresTable(const QString &table) const;
    bool ignoresColumn(const QString &table, const QString &column) const;
    bool isStamp(const QString &table, const QString &column) const;
};

// Reads every declared table of every database.
TableSnapshot snapshotTables(db::Connection &connection);

// The differences from `before` to `after` (NULL and empty text differ), one line each: "Medicare..tbMedEmployer [E-0001]
// ContactNum: '(049) 545-0101' -> '(049) 5450101'", a row added or removed with its values.
// Rows of a table without a key are matched by their values; a row changed there shows as the
// columns that differ between the removed and the added row.
QStringList diffTables(const TableSnapshot &before, const TableSnapshot &after, const SnapshotIgnore &ignore = {});

} // namespace testing_support
