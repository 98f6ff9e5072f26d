#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>

namespace db {
class Connection;
}

namespace suite {

// The slashing of a claim that a window shows or saves. The claim's slashing (its compensable
// rows: the items slashed, the shares distributed) and each clerk's slashing work rows are rows
// of the claim that only the computation's windows show (the computation, its slashing screens,
// their allowance and distribution dialogs): claim form 2, claim form 1 and the payment windows
// show and save none of it, so no slashing is a change to them. A clerk's work rows are shown by
// his own screens, the department's screens show every clerk's.
struct SlashingShown {
    bool claimsSlashing = false; // the claim's compensable rows
    bool everyClerk = false;     // every clerk's work rows
    QStringList clerks;          // these clerks' work rows
    bool operator==(const SlashingShown &) const = default;
};

// A claim's stored rows as the claim's check compares them: the claim row first (its key empty),
// then every row that the claim windows save, each under a key that names it to the clerk
// ("diagnosis 2", "the computation", "payment 1") and its values under the captions the clerk
// knows them by ("the last name", "the ICD code"). Who saved a row and when (the save counter,
// the user and date stamps) are left out: a save that changed nothing leaves the same rows.
// A NULL reads as empty; a blank text as empty; an unset date as empty; an amount as "1,234.50".
// Of the claim's slashing, only what `slashing` names.
db::ShownRows claimRows(db::Connection &c, const QString &idNum, const SlashingShown &slashing = {});

// A column the claim's check compares and the caption it goes by in the refusal (its plain name
// from claimColumnName, or the column's own name where two would read alike).
struct ComparedColumn {
    QString database, table, column, caption;
};
// Every column of every table the check compares, table by table.
QVector<ComparedColumn> comparedClaimColumns();

// The changes between two readings of a claim's rows in the clerk's words ("the last name is now
// "REYES"", "diagnosis 2 was added", "it was stored as a new claim"); empty when the two hold
// the same rows. A clerk's work rows and the claim's compensable rows that hold no decision (the
// items as the slashing screen gathered them: nothing slashed, allowed whole, no share given) are
// no change, whether they are there or not: gathering, or throwing away what was only gathered,
// changes nothing a window shows.
QStringList describeClaimChanges(const db::ShownRows &before, const db::ShownRows &now);

} // namespace suite
