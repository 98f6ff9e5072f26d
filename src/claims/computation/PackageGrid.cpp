/*
 * Fills and recalculates a package grid held as a plain grid model, with row 0 as header and the
 * last row as TOTAL. Layout comes first, because the later passes find the TOTAL row from the row
 * count that it sets. An edit then runs through the change pass, which rewrites the dependent
 * cells and ends by summing the category rows. Amounts are kept as cell text and converted on each
 * read and write.
 */
#include "claims/computation/PackageGrid.h"

namespace claims::computation {

using shared::Money;

void InitPackageGrid(ui::GridModel &grid, bool inPatient, int widthTwips)
{
    static const char *const inLabels[] = {"Room and Board", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
    static const char *const outLabels[] = {"Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
    const int labels = inPatient ? 5 : 4;
    grid.setCols(8);
    grid.setRows(labels + 1);
    grid.setFormatString(QStringLiteral("<Category |>Actual HB |>1st Case |>2nd Case |>Patient "));
    for (int r = 0; r < labels; ++r)
        grid.setTextMatrix(r + 1, 0, QString::fromLatin1(inPatient ? inLabels[r] : outLabels[r]));
    // Adding 3 before dividing by 6 rounds to the nearest twip. The category column takes two
    // shares and the four amount columns one each: 9000 gives 1500, so 3000 + 4 * 1500 fills the
    // width.
    const int col = (widthTwips + 3) / 6;
    grid.setColWidth(1, col);
    grid.setColWidth(0, 2 * grid.ColWidth(1));
    for (int c = 2; c <= 4; ++c)
        grid.setColWidth(c, grid.ColWidth(1));
    // The clerk may correct the case columns; Actual HB and Patient stay locked.
    grid.SetColumnLocked(kPackageActualHB, true);
    grid.SetColumnLocked(kPackagePatient, true);
    if (inPatient)
        grid.SetRowLocked(labels, true);
    for (int c = 1; c <= 4; ++c) {
        grid.SetColumnType(c, ui::GridModel::Amount);
        grid.SetColumnNonNegative(c, true); // no case-rate amount is negative
    }
    for (int c = 2; c <= 5; ++c)
        grid.SetColumnMaxLength(c, 12);
}

Money packageCell(const ui::GridModel &grid, int row, int col) { return Money::readOrZero(grid.TextMatrix(row, col)); }

void setPackageCell(ui::GridModel &grid, int row, int col, Money amount) { grid.setTextMatrix(row, col, amount.text()); }

void sumPackageTotals(ui::GridModel &grid)
{
    const int total = packageTotalRow(grid);
    // Actual HB is left out of this pass, so its TOTAL cell must be filled by the caller.
    for (int c = kPackageFirst; c <= kPackagePatient; ++c) {
        Money sum;
        for (int r = 1; r < total; ++r)
            sum += packageCell(grid, r, c);
        setPackageCell(grid, total, c, sum);
    }
}

void packageCellChanged(ui::GridModel &grid, int currentRow, bool firstCaseRate, bool patientShares)
{
    const int total = packageTotalRow(grid);
    // The header and the TOTAL row are excluded, so a current row there copies nothing.
    if (firstCaseRate && currentRow >= 1 && currentRow < total)
        grid.setTextMatrix(currentRow, kPackagePatient, grid.TextMatrix(currentRow, kPackageFirst));
    if (patientShares)
        for (int r = 1; r < total; ++r)
            setPackageCell(grid, r, kPackageSecond, packageCell(grid, r, kPackageActualHB) - packageCell(grid, r, kPackageFirst));
    // Totalled last, so that the TOTAL row shows the 2nd Case cells just written.
    sumPackageTotals(grid);
}

} // namespace claims::computation
