#pragma once
#include "claims/computation/dialogs/ManualAllocation.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace claims::computation {
struct ManualRequest;
}

namespace ui {
class EntryGrid;
class TypedWork;
}

namespace claims::computation::dialogs {

// "Manual Computation": the computation windows set the properties and show it modally; it
// leaves the claim's allocation rows behind and hands nothing back. Amounts typed (or allocated
// automatically) and not stored are asked about before Exit, Escape or the close box drop them;
// Exit stores the current row itself, so it asks only over the other rows.
class frmManualComputation : public QDialog {
    Q_OBJECT
public:
    frmManualComputation(db::Connection &connection, const QString &employeeCode, QWidget *parent = nullptr);

    ManualAllocation logic;
    // Takes the opener's values (what the window sets before the show).
    void setRequest(const ManualRequest &request);

    // Opening (what the show does).
    void Form_Load();
    void grdRevenueCenters_Click(int row);
    void cmdSave_Click();
    void cmdAutoAllocate_Click();
    void cmdRecompute_Click();
    void cmdExit_Click();

    QLabel *lblPackageName = nullptr, *lblPackageAmount = nullptr, *lblSenior = nullptr, *lblAllocatableAmount = nullptr;
    QLabel *lblTotalAmount = nullptr;
    QTableWidget *grdRevenueCenters = nullptr;
    ui::EntryGrid *grdManualAllocation = nullptr;
    QLineEdit *txtPHICAmount = nullptr;
    QPushButton *cmdRecompute = nullptr, *cmdSave = nullptr, *cmdAutoAllocate = nullptr, *cmdExit = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showGrid();
    // The logic's cells on screen with the grid's cursor where the clerk put it (a cell left).
    void showCells();
    void showLabels();
    void amountEntered();
    // The rows as loaded or last stored: the work is a row that shows otherwise (`except` left out),
    // or an amount still in the cell's box.
    QString rowText(int row) const;
    void noteStored(int row = -1); // -1: every row
    bool unstored(int except = -1) const;
    QStringList storedRows_;
    ui::TypedWork *typed_ = nullptr;
    bool loaded_ = false;
};

// Shows the dialog modally for a computation window's request, on the program's connection.
void showManualComputation(const ManualRequest &request, QWidget *parent);

} // namespace claims::computation::dialogs
