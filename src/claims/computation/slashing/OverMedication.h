#pragma once
// The window-free logic of the over-medication allowance dialogs: frmOverMedication (the
// department slashing screen's, rows of the claim, a department deciding which are visible, an
// HMO column) and frmOverMedicationNew (the base and late-charges screens', rows of one user with
// a category filter). The clerk edits the allowed quantity and amount of each slashing work row;
// the changed rows are written back in one transaction.
#include "platform/suite/OpenedClaim.h"
#include "platform/ui/GridModel.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace db {
class Connection;
}

namespace claims::slashing {

enum class AllowanceProfile {
    Department, // frmOverMedication
    User        // frmOverMedicationNew
};

class OverMedication {
public:
    // Grid columns (row 0 is the header, column 0 the row number).
    enum Column {
        ColNumber = 0,
        ColRevenue = 1,
        ColItem = 2,
        ColDescription = 3,
        ColQuantity = 4,
        ColAmount = 5,
        ColType = 6,
        ColQtyAllowed = 7,
        ColAmountAllowed = 8,
        ColLocation = 9,
        ColHMO = 10 // department profile only
    };

    // The grid the dialog shows (an EntryGrid is one); the logic's own when none is given.
    OverMedication(db::Connection &connection, AllowanceProfile profile, ui::GridModel *grid = nullptr);

    AllowanceProfile profile() const { return profile_; }
    bool byDepartment() const { return profile_ == AllowanceProfile::Department; }

    // Set by the opener.
    QString IdNum;
    QString Department; // "PHARMA", "BILLING" (department profile)
    QString UserID;     // user profile
    // The access-code dialog; answers whether the user was validated. Unset: always validated.
    std::function<bool(const QString &remarks)> validateUser;

    // The patient header (" "-led texts as the labels show them).
    struct Header {
        QString name, idNum, admissionDate, dischargeDate;
    };
    const Header &header() const { return header_; }

    // Load of the form: LoadInfo, Load_Grid, Grid_Init and the department rule.
    void load();
    void LoadInfo();
    // The claim's rows; no rows empties the grid (no earlier rows stay to be written).
    void Load_Grid();
    void Grid_Init();
    void HideOtherDepartmentRows();
    bool isRowHidden(int row) const { return hidden_.contains(row); }

    // User profile: the category option (0 All, 1 Room and Board, 2 Drugs, 3 Xray/Lab/Others,
    // 4 OR); reloads, dropping unwritten edits.
    int category() const { return category_; }
    void selectCategory(int index);

    ui::GridModel &grid() { return *grid_; }
    const ui::GridModel &grid() const { return *grid_; }
    int itemCount() const { return grid_->Rows() - 1; }
    int columnCount() const { return byDepartment() ? 12 : 11; }
    // The hidden last column: the work row's reference number.
    int refNumColumn() const { return columnCount() - 1; }

    // Enter in the entry box over the current cell: an allowed quantity or amount is stored as
    // its number, the row's allowed amount recomputed, and the cursor moves to the next entry cell.
    // A text that is no quantity or amount, or a negative one, is refused naming the cell (the
    // clerk is told) and the cell keeps what it held.
    void enterText(const QString &text);
    // The allowed cell just written by the grid (the clerk's Enter): its number and the row's
    // allowed amount.
    void allowedCellWritten(int row, int col);
    void ComputeAllowedAmount(int row);
    void MoveToNextEntryCell();
    // Double-click or Space on the HM column.
    void toggleHMO(int row);

    // Department profile's Update; user profile's "&Update" (changedOnly) and "Update/&Exit".
    // The access code, then the rows in one transaction under the claim's check: false when
    // refused (nothing written). A claim saved elsewhere since the rows were loaded is refused
    // with the one "claim changed" message and the rows are loaded again.
    bool Update(bool changedOnly = true);

    // The claim as the opener showed it (the slashing screen): the update goes through it, so the
    // screen's next write still does. Without one, the claim counts as opened when the rows are
    // loaded.
    void shareOpenedClaim(suite::OpenedClaim *claim) { shared_ = claim; }
    // Rows that differ from what was loaded.
    QVector<int> changedRows() const;

private:
    QString rowValues(int row) const;

    db::Connection &c_;
    AllowanceProfile profile_;
    ui::GridModel own_;
    ui::GridModel *grid_;
    Header header_;
    QSet<int> hidden_;
    int category_ = 0;
    QStringList loaded_; // each row's allowed values as loaded, by row - 1
    suite::OpenedClaim ownClaim_;
    suite::OpenedClaim *shared_ = nullptr; // the opener's, when it shared one
    suite::OpenedClaim &opened() { return shared_ ? *shared_ : ownClaim_; }
};

} // namespace claims::slashing
