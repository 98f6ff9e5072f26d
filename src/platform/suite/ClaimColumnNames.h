#pragma once
#include <QString>

namespace suite {

// The plain name the claim's check (claimRows) gives a column of a table it compares, in the
// words the clerk knows the value by on the claim windows ("the room and board", "the TB-DOTS
// patient mark", "the transmittal number"); a mark (yes or no) is named "the ... mark". Names
// are found by the table and column, whatever their case; empty for a column that has none.
QString claimColumnName(const QString &table, const QString &column);

} // namespace suite
