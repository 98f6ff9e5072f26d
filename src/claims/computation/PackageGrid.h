#pragma once
// The package grid of the case-rate windows (geCompute_Package) without a widget: each charge
// category's hospital bill, its shares under the first and the second case rate and the
// patient's rest. The logic keeps one; the in-patient window shows it.
#include "platform/db/Money.h"
#include "platform/ui/GridModel.h"

#include <QStringList>

namespace claims::computation {

// Its columns; row 0 is the header, the category rows follow, the TOTAL row is the last.
enum PackageColumn { kPackageActualHB = 1, kPackageFirst = 2, kPackageSecond = 3, kPackagePatient = 4 };

// The design width the grid's columns are laid out in, in twips.
constexpr int kPackageGridWidth = 9000;

// Lays the grid out: eight columns, the header "Category | Actual HB | 1st Case | 2nd Case |
// Patient", the category labels of the window (room and board first in-patient, none
// out-patient) and the TOTAL row; Actual HB and Patient locked, the in-patient TOTAL row locked
// too; amount columns; at most 12 characters in the case columns.
void InitPackageGrid(ui::GridModel &grid, bool inPatient, int widthTwips = kPackageGridWidth);

inline int packageTotalRow(const ui::GridModel &grid) { return grid.Rows() - 1; }
// A cell read by its leading number (blank or text: 0.00), and an amount written with two decimals.
shared::Money packageCell(const ui::GridModel &grid, int row, int col);
void setPackageCell(ui::GridModel &grid, int row, int col, shared::Money amount);

// The TOTAL row of the 1st Case, 2nd Case and Patient columns: the category rows' sums.
void sumPackageTotals(ui::GridModel &grid);
// The grid's change pass: with a first case rate the current row's Patient cell takes its 1st
// Case; under the patient-share setting each row's 2nd Case becomes its bill less its 1st Case;
// then the totals.
void packageCellChanged(ui::GridModel &grid, int currentRow, bool firstCaseRate, bool patientShares);

} // namespace claims::computation
