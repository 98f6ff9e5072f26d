#pragma once
#include "platform/db/LoadedRows.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace db {
class Connection;
class Recordset;
} // namespace db

namespace claims::transmittal {

// One row of a follow-up list as its window shows it: the cells from column 0, and whether the
// row is hidden (the lists hide already-received or cancelled claims).
struct ListRow {
    QStringList cells;
    bool hidden = false;
    QString cell(int col) const { return cells.value(col); }
    void set(int col, const QString &text)
    {
        while (cells.size() <= col)
            cells << QString();
        cells[col] = text;
    }
};

// The rows of a procedure's result, each value as text, columns in the result's order.
QVector<ListRow> rowsOf(const db::Recordset &rs);

// The first row whose cell in `col` begins with `text` (exactly, case counting); -1 when none.
// An empty text matches the first row.
int findPrefix(const QVector<ListRow> &rows, int col, const QString &text);

// The key of a claim's record in a list's check (db::LoadedRows): "Claim <id>".
inline QString claimKey(const QString &idNum) { return QStringLiteral("Claim %1").arg(idNum.trimmed()); }
// A list read again after a refused save over its ticked claims: the tick goes back on each shown
// row whose claim reads now (`now`, by claimKey) as it did when ticked (`ticked`), so that the
// clerk ticks again only the claims that changed.
void tickUnchanged(QVector<ListRow> &rows, int claimColumn, int markColumn, const db::ShownRows &ticked, const QHash<QString, db::ShownRecord> &now);

// The workstation's date, replaceable so that tests pin it.
using Today = std::function<QDate()>;
inline QDate workstationToday() { return QDate::currentDate(); }

// The names of Medicare..tbmedtype in the table's order (the membership-type lists); the code
// sent to the server is the 1-based position as text, empty with no selection.
QStringList medTypeNames(db::Connection &c);
inline QString typePosition(int index) { return index < 0 ? QString() : QString::number(index + 1); }

} // namespace claims::transmittal
