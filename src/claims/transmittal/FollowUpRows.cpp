/*
 * Turns query results into list rows and offers the searches and ticks the follow-up lists share.
 * Rows are plain texts, so ticks and matches work on cell contents.
 */
#include "claims/transmittal/FollowUpRows.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace claims::transmittal {

QVector<ListRow> rowsOf(const db::Recordset &rs)
{
    QVector<ListRow> rows;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        ListRow row;
        for (int col = 0; col < rs.fieldCount(); ++col)
            row.cells << db::valueText(rs.valueAt(r, col));
        rows << row;
    }
    return rows;
}

int findPrefix(const QVector<ListRow> &rows, int col, const QString &text)
{
    // A cell shorter than the text cannot match, and a missing column reads as empty.
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].cell(col).left(text.size()) == text)
            return r;
    return -1;
}

void tickUnchanged(QVector<ListRow> &rows, int claimColumn, int markColumn, const db::ShownRows &ticked, const QHash<QString, db::ShownRecord> &now)
{
    for (ListRow &row : rows) {
        const auto it = now.constFind(claimKey(row.cell(claimColumn)));
        if (row.hidden || it == now.constEnd())
            continue;
        // The whole record must be equal to one that was ticked, so a single changed field leaves
        // the claim unticked.
        if (std::find(ticked.cbegin(), ticked.cend(), *it) != ticked.cend())
            row.set(markColumn, QStringLiteral("1"));
    }
}

QStringList medTypeNames(db::Connection &c)
{
    QStringList names;
    // The order matters: typePosition turns a place in this list into the code sent to the server.
    const db::Recordset rs = c.open(QStringLiteral("SELECT Name FROM Medicare..tbmedtype ORDER BY code"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        names << db::valueText(rs.valueAt(r, 0));
    return names;
}

} // namespace claims::transmittal
