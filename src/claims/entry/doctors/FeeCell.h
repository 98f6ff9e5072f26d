#pragma once
#include "platform/db/Error.h"
#include "platform/ui/GridModel.h"

namespace claims::doctors {

// A doctor's fee as a save stores it from a grid cell: a text that is no amount, or a negative
// fee, stops the save (db::Error) named by its cell, never stored as 0.00 or less.
inline shared::Money storedFee(const ui::GridModel &grid, int row, int col)
{
    const auto fee = grid.amountAt(row, col, false);
    if (!fee)
        throw db::Error(fee.refusal);
    return *fee;
}

} // namespace claims::doctors
