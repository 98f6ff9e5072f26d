#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>

namespace db {
class Connection;
}

namespace suite {

// A claim's stored rows as the claim's check compares them: the claim row first (its key empty),
// then every row that the claim windows save, each under a key that names it to the clerk
// ("diagnosis 2", "the computation", "payment 1") and its values under the captions the clerk
// knows them by ("the last name", "the ICD code"). Who saved a row and when (the save counter,
// the user and date stamps) are left out: a save that changed nothing leaves the same rows.
// A NULL reads as empty; a blank text as empty; an unset date as empty; an amount as "1,234.50".
db::ShownRows claimRows(db::Connection &c, const QString &idNum);

// A column the claim's check compares and the caption it goes by in the refusal (its plain name
// from claimColumnName, or the column's own name where two would read alike).
struct ComparedColumn {
    QString database, table, column, caption;
};
// Every column of every table the check compares, table by table.
QVector<ComparedColumn> comparedClaimColumns();

// The changes between two readings of a claim's rows in the clerk's words ("the last name is now
// "REYES"", "diagnosis 2 was added", "it was stored as a new claim"); empty when the two hold
// the same rows.
QStringList describeClaimChanges(const db::ShownRows &before, const db::ShownRows &now);

} // namespace suite
