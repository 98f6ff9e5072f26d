/*
 * Lets a clerk set the quantity and amount allowed for a claim's compensable items in a grid, and
 * writes them back to the claim's stored rows. Loading fills the grid, then sets up its columns,
 * then notes the rows of the other department. An entry is normalised and the row's allowed amount
 * recomputed before the cursor moves on. The allowed values are noted after each load and
 * completed save, so an update can be limited to changed rows. A claim changed elsewhere in the
 * meantime is reloaded instead of overwritten.
 */
#include "claims/computation/slashing/OverMedication.h"

#include "claims/computation/dialogs/PatientHeader.h"
#include "claims/computation/slashing/WorkRows.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"

#include <cmath>

namespace claims::slashing {

using shared::Money;

namespace {

const QString kPharmacy = QStringLiteral("20");

// Fifteen significant digits hide binary noise and drop trailing zeros: 0.1 + 0.2 reads 0.3, and
// 2.0 reads 2.
QString quantityText(double q) { return QString::number(q, 'g', 15); }
// Quantities in millionths, for an exact ratio of two quantities.
std::int64_t millionths(double q) { return std::llround(q * 1e6); }

} // namespace

// Without a grid from the caller the rows live in own_, and the methods work the same on either. A
// grid passed in must stay alive as long as this object uses it.
OverMedication::OverMedication(db::Connection &connection, AllowanceProfile profile, ui::GridModel *grid)
    : c_(connection), profile_(profile), grid_(grid ? grid : &own_)
{
    Grid_Init();
}

// The order matters: the setup numbers the rows just loaded, and the hiding reads their location
// cells.
void OverMedication::load()
{
    LoadInfo();
    Load_Grid();
    Grid_Init();
    HideOtherDepartmentRows();
}

void OverMedication::LoadInfo()
{
    const computation::dialogs::PatientHeader h = computation::dialogs::LoadPatientHeader(IdNum);
    header_ = Header{h.name, h.idNum, h.admissionDate, h.dischargeDate};
}

void OverMedication::Load_Grid()
{
    if (!shared_) // the rows below are what an update may write over
        ownClaim_.open(c_, IdNum, WorkRows(c_).shownTo(IdNum, UserID, byDepartment()));
    // By department the claim number alone selects the rows; otherwise the user and the chosen
    // category narrow them.
    const db::Recordset rs = byDepartment()
                                 ? c_.call(QStringLiteral("Medicare..Medic_LoadCompensable"), {IdNum})
                                 : c_.call(QStringLiteral("Medicare..Medic_LoadCompensable"), {IdNum, UserID, QString::number(category_)});
    grid_->setCols(columnCount());
    grid_->setRows(1 + rs.RecordCount());
    // Field 0 goes to column 1, because column 0 holds the row number that Grid_Init writes.
    // Fields beyond the last column are dropped.
    for (int r = 0; r < rs.RecordCount(); ++r)
        for (int f = 0; f < rs.fieldCount() && f + 1 < columnCount(); ++f)
            grid_->setTextMatrix(r + 1, f + 1, db::valueText(rs.valueAt(r, f)));
    loaded_.clear();
    for (int row = 1; row <= itemCount(); ++row)
        loaded_ << rowValues(row);
}

void OverMedication::Grid_Init()
{
    grid_->setCols(columnCount());
    if (grid_->Rows() < 1)
        grid_->setRows(1);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    if (byDepartment()) {
        grid_->setFormatString(QStringLiteral("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |<Med. Type |<Med. Qty |<Med. Amount ||<HM|"));
        // One width for each caption above. The columns without a caption get width 0: they are
        // loaded like the others but take no room on screen.
        static const int widths[12] = {300, 800, 800, 2700, 800, 1000, 1000, 1000, 1200, 0, 300, 0};
        for (int c = 0; c < 12; ++c)
            grid_->setColWidth(c, widths[c]);
    } else {
        grid_->setFormatString(QStringLiteral("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |<Med. Type |<Med. Qty |<Med. Amount ||"));
        static const int widths[11] = {300, 800, 800, 3000, 800, 1000, 1000, 1000, 1200, 0, 0};
        for (int c = 0; c < 11; ++c)
            grid_->setColWidth(c, widths[c]);
    }
    for (int c = 0; c < columnCount(); ++c)
        grid_->SetColumnLocked(c, c != ColQtyAllowed && c != ColAmountAllowed);
    // What the clerk allows is read whole when the cell is stored: a quantity or an amount that is
    // not one, or is negative, is refused naming the cell and never stored.
    grid_->SetColumnType(ColQtyAllowed, ui::GridModel::Quantity);
    grid_->SetColumnType(ColAmountAllowed, ui::GridModel::Amount);
    grid_->SetColumnNonNegative(ColAmountAllowed, true);
    for (int row = 1; row <= itemCount(); ++row)
        grid_->setTextMatrix(row, ColNumber, QString::number(row));
    // The cursor is placed only while it stands above the first item, so a later setup keeps the
    // clerk's row.
    if (itemCount() > 0 && grid_->Row() < 1) {
        grid_->setRow(1);
        grid_->setCol(ColQtyAllowed);
    }
}

// PHARMA keeps the rows of location 20 and BILLING keeps the others; another department hides
// nothing. Hidden rows are only noted by number and stay in the grid, so an update of all rows
// writes them too.
void OverMedication::HideOtherDepartmentRows()
{
    hidden_.clear();
    if (!byDepartment())
        return;
    for (int row = 1; row <= itemCount(); ++row) {
        const bool pharmacy = grid_->TextMatrix(row, ColLocation).trimmed() == kPharmacy;
        if ((Department == QLatin1String("PHARMA") && !pharmacy) || (Department == QLatin1String("BILLING") && pharmacy))
            hidden_.insert(row);
    }
}

// The rows are read again for the new category, so entries not yet saved are replaced by the
// stored values.
void OverMedication::selectCategory(int index)
{
    category_ = index;
    Load_Grid();
    Grid_Init();
}

void OverMedication::enterText(const QString &text)
{
    const int row = grid_->Row();
    const int col = grid_->Col();
    if (row >= 1 && (col == ColQtyAllowed || col == ColAmountAllowed)) {
        if (!grid_->commitClerkText(row, col, text))
            return; // refused, naming the cell: the cell keeps what it held
        allowedCellWritten(row, col);
    }
    // Reached from a locked cell too: the text is then ignored and only the cursor moves.
    MoveToNextEntryCell();
}

void OverMedication::allowedCellWritten(int row, int col)
{
    if (row < 1 || row > itemCount())
        return;
    const QString text = grid_->TextMatrix(row, col);
    if (col == ColQtyAllowed)
        grid_->setTextMatrix(row, col, quantityText(shared::leadingNumber(text)));
    else if (col == ColAmountAllowed)
        grid_->setTextMatrix(row, col, Money::readOrZero(text).plainText());
    else
        return;
    ComputeAllowedAmount(row);
}

void OverMedication::ComputeAllowedAmount(int row)
{
    const double billedQty = shared::leadingNumber(grid_->TextMatrix(row, ColQuantity));
    const Money billed = Money::readOrZero(grid_->TextMatrix(row, ColAmount));
    const double allowedQty = shared::leadingNumber(grid_->TextMatrix(row, ColQtyAllowed));
    if (allowedQty > 0 && allowedQty < billedQty) {
        const Money allowed = billed.times(millionths(allowedQty), millionths(billedQty), shared::Rounding::HalfAway);
        grid_->setTextMatrix(row, ColAmountAllowed, allowed.format(u"#######0.00"));
    } else {
        grid_->setTextMatrix(row, ColQtyAllowed, quantityText(billedQty));
        grid_->setTextMatrix(row, ColAmountAllowed, Money::readOrZero(grid_->TextMatrix(row, ColAmountAllowed)).format(u"#######0.00"));
    }
}

// Goes to the next unlocked column on the right, else to the quantity allowed in the row below. By
// department the cursor stays put when that row is hidden; on the last row it returns to that
// row's own quantity.
void OverMedication::MoveToNextEntryCell()
{
    int target = -1;
    for (int c = grid_->Col() + 1; c < grid_->Cols(); ++c)
        if (!grid_->isColumnLocked(c)) {
            target = c;
            break;
        }
    int row = grid_->Row();
    if (target < 0) {
        target = ColQtyAllowed;
        if (byDepartment() && row + 1 <= itemCount() && isRowHidden(row + 1))
            return;
        if (row < grid_->Rows() - 1)
            ++row;
    }
    grid_->setRow(row);
    grid_->setCol(target);
}

void OverMedication::toggleHMO(int row)
{
    if (!byDepartment() || row < 1 || row > itemCount())
        return;
    // Whatever is not Y, an empty cell included, turns to Y on the first toggle.
    grid_->setTextMatrix(row, ColHMO, grid_->TextMatrix(row, ColHMO) == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y"));
}

QString OverMedication::rowValues(int row) const
{
    // The separator keeps neighbouring values apart: without it, 1 and 23 would compare equal to
    // 12 and 3.
    QString v = grid_->TextMatrix(row, ColQtyAllowed) + QChar(0x1f) + grid_->TextMatrix(row, ColAmountAllowed);
    if (byDepartment())
        v += QChar(0x1f) + grid_->TextMatrix(row, ColHMO);
    return v;
}

QVector<int> OverMedication::changedRows() const
{
    QVector<int> rows;
    // The comparison is by text, so a quantity loaded as 4.00 and normalised to 4 counts as
    // changed. A row beyond the noted ones counts as changed as well.
    for (int row = 1; row <= itemCount(); ++row)
        if (row - 1 >= loaded_.size() || loaded_[row - 1] != rowValues(row))
            rows << row;
    return rows;
}

bool OverMedication::Update(bool changedOnly)
{
    const QString remarks = byDepartment() ? QStringLiteral("Update Over Medication") : QStringLiteral("Updated Over Medication");
    // Without a validateUser callback the update goes ahead unasked; a refusal leaves the entries
    // in the grid.
    if (validateUser && !validateUser(remarks))
        return false;
    QVector<int> rows;
    if (changedOnly) {
        rows = changedRows();
    } else {
        for (int row = 1; row <= itemCount(); ++row)
            rows << row;
    }
    try {
        opened().save(c_, [&] {
            for (int row : rows) {
                const QVariant qty = shared::leadingNumber(grid_->TextMatrix(row, ColQtyAllowed));
                const QVariant amount = Money::readOrZero(grid_->TextMatrix(row, ColAmountAllowed)).toVariant();
                const QString code = grid_->TextMatrix(row, ColItem).trimmed();
                const QString revenue = grid_->TextMatrix(row, ColRevenue).trimmed();
                const QString refNum = grid_->TextMatrix(row, refNumColumn()).trimmed();
                if (byDepartment()) {
                    // COALESCE lets a stored null location or reference match the empty text of
                    // its cell, where a plain comparison with null would never match.
                    c_.execute(QStringLiteral("UPDATE Medicare..Medic_DumpCompensable SET QtyAllowed = ?, AmountAllowed = ?, isHMO = ? "
                                              "WHERE Code = ? AND RevenueID = ? AND IDNum = ? AND COALESCE(LocationID, '') = ? AND COALESCE(RefNum, '') = ?"),
                               {qty, amount, grid_->TextMatrix(row, ColHMO) == QLatin1String("Y") ? 1 : 0, code, revenue, IdNum,
                                grid_->TextMatrix(row, ColLocation).trimmed(), refNum});
                } else {
                    c_.execute(QStringLiteral("UPDATE Medicare..Medic_DumpCompensable SET QtyAllowed = ?, AmountAllowed = ? "
                                              "WHERE Code = ? AND RevenueID = ? AND UserID = ? AND IDNum = ? AND COALESCE(RefNum, '') = ?"),
                               {qty, amount, code, revenue, UserID, IdNum, refNum});
                }
            }
        });
    } catch (const suite::ClaimChangedError &e) {
        suite::showClaimChanged(e);
        // The dialog goes on with the claim as stored now, noted on its own (a retry goes
        // through); the screen sharing the claim shows it again.
        if (shared_) {
            shared_->noteRefused();
            // Cleared before the reload, since Load_Grid opens the claim on its own only when none
            // is shared.
            shared_ = nullptr;
        }
        load(); // the rows as they are stored now
        return false;
    }
    // The saved values become the new baseline, so a following update of changed rows finds none
    // until the clerk edits again.
    loaded_.clear();
    for (int row = 1; row <= itemCount(); ++row)
        loaded_ << rowValues(row);
    return true;
}

} // namespace claims::slashing
