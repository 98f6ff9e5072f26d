#pragma once
#include <QString>

// Reading a statement's text as the database reads it, for the rewrites made before it runs
// (translateSql, inlineClaimFunctions).
namespace db {

// The position after a run of a statement that is copied as it stands, starting at `i`: a quoted
// text or identifier (a doubled quote stays inside it) or a comment ("--" to the line's end,
// "/* */"); `i` when none starts there. A name, quote or parenthesis inside one is no code.
int afterVerbatimRun(const QString &sql, int i);
// Whether a comment starts at `i`.
bool commentAt(const QString &sql, int i);

} // namespace db
