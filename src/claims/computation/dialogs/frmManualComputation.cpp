/*
 * Lets a clerk allocate amounts by hand, row by row, within one revenue centre at a time. The
 * amounts live twice: in the grid on screen, where they are typed, and in logic.grid(), where they
 * are worked on. Handlers that act on typed amounts copy the cells to logic, call it, and bring
 * the result back through showGrid or showCells. A text snapshot of the rows as last stored,
 * storedRows_, lets unstored() tell whether leaving would lose work. The request has to be set
 * before the dialog is shown, since the first show opens the claim.
 */
#include "claims/computation/dialogs/frmManualComputation.h"

#include "claims/computation/ComputationLogic.h"
#include "claims/entry/ClaimLookups.h"
#include "platform/db/Connection.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedWork.h"
#include "shared/ActivityLog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace claims::computation::dialogs {

namespace {
// Names the widget and hands it back with its own type, so that one expression can create it, name
// it, keep it in a member and add it to a layout.
template <typename T>
T *named(T *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}
// The legend's two markers.
const QString kSeniorMarker = QStringLiteral("\u25C6");
const QString kEmptyMarker = QStringLiteral("\u25C7");
} // namespace

frmManualComputation::frmManualComputation(db::Connection &connection, const QString &employeeCode, QWidget *parent)
    : QDialog(parent), logic(connection, employeeCode)
{
    setObjectName(QStringLiteral("frmManualComputation"));
    setWindowTitle(QStringLiteral("Manual Computation"));
    setModal(true);
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *package = new QVBoxLayout;
    package->addWidget(lblPackageName = named(new QLabel(this), QStringLiteral("lblPackageName")));
    package->addWidget(lblPackageAmount = named(new QLabel(this), QStringLiteral("lblPackageAmount")));
    lblPackageName->setWordWrap(true);
    top->addLayout(package, 2);
    top->addWidget(lblSenior = named(new QLabel(QStringLiteral("w/ Senior Citizen Discount"), this), QStringLiteral("lblSenior")), 1);
    // Stays hidden until Form_Load has opened the claim and logic can say whether it applies.
    lblSenior->setVisible(false);
    top->addWidget(new QLabel(QStringLiteral("Allocatable Amount:"), this));
    top->addWidget(lblAllocatableAmount = named(new QLabel(QStringLiteral("0"), this), QStringLiteral("lblAllocatableAmount")));
    root->addLayout(top);

    auto *middle = new QHBoxLayout;
    grdRevenueCenters = named(new QTableWidget(0, 2, this), QStringLiteral("grdRevenueCenters"));
    grdRevenueCenters->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Revenue Center")});
    grdRevenueCenters->verticalHeader()->hide();
    grdRevenueCenters->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRevenueCenters->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRevenueCenters->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRevenueCenters->horizontalHeader()->setStretchLastSection(true);
    grdRevenueCenters->resizeColumnsToContents();
    middle->addWidget(grdRevenueCenters, 1);
    grdManualAllocation = named(new ui::EntryGrid(this), QStringLiteral("grdManualAllocation"));
    // The amount box is a child of the grid's viewport, so its position is measured in the same
    // coordinates as the cells it floats over.
    txtPHICAmount = named(new QLineEdit(grdManualAllocation->viewport()), QStringLiteral("txtPHICAmount"));
    txtPHICAmount->hide();
    grdManualAllocation->setFloatingEditor(txtPHICAmount, ManualAllocation::ColPhic);
    middle->addWidget(grdManualAllocation, 3);
    root->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("LEGEND:"), this));
    bottom->addWidget(named(new QLabel(kSeniorMarker, this), QStringLiteral("ImgSenior")));
    bottom->addWidget(new QLabel(QStringLiteral("W/ SENIOR CITIZEN DISCOUNT"), this));
    bottom->addWidget(named(new QLabel(kEmptyMarker, this), QStringLiteral("imgEmpty")));
    bottom->addWidget(new QLabel(QStringLiteral("W/O SENIOR CITIZEN DISCOUNT"), this));
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Total:"), this));
    bottom->addWidget(lblTotalAmount = named(new QLabel(this), QStringLiteral("lblTotalAmount")));
    bottom->addWidget(cmdRecompute = named(new QPushButton(QStringLiteral("&Recompute"), this), QStringLiteral("cmdRecompute")));
    bottom->addWidget(cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSave")));
    bottom->addWidget(cmdAutoAllocate = named(new QPushButton(QStringLiteral("&Auto Allocate"), this), QStringLiteral("cmdAutoAllocate")));
    bottom->addWidget(cmdExit = named(new QPushButton(this), QStringLiteral("cmdExit")));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdExit->setToolTip(QStringLiteral("Exit"));
    root->addLayout(bottom);

    ui::connect(grdRevenueCenters, &QTableWidget::cellClicked, this, [this](int row, int) { grdRevenueCenters_Click(row); });
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    ui::connect(cmdAutoAllocate, &QPushButton::clicked, this, [this] { cmdAutoAllocate_Click(); });
    ui::connect(cmdRecompute, &QPushButton::clicked, this, [this] { cmdRecompute_Click(); });
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    // Digits, one point, Backspace and Enter reach the amount; every other key is dropped. Enter
    // stores the row (once, changed or not) and keeps the cursor on it.
    ui::connect(grdManualAllocation, &ui::EntryGrid::CellKeyPress, this, [this](int &key) {
        // Key 13 is Enter. The key arrives by reference, and setting it to 0 is how this handler
        // drops it, so Enter itself is not passed on after the row has been stored.
        if (key == 13) {
            amountEntered();
            key = 0;
        } else if (!ManualAllocation::acceptsKey(txtPHICAmount->text(), QChar(key))
                   || (QChar(key).isDigit() && txtPHICAmount->isVisible() && !ui::amountKeyFits(txtPHICAmount, QString(QChar(key))))) {
            key = 0; // no third decimal either, as in every amount box
        }
    });
    // Leaving a cell refreshes the row left and the total; the clerk's move goes on to the cell
    // clicked or stepped to (the PHIC cell's box opens there).
    ui::connect(grdManualAllocation, &ui::EntryGrid::LeaveCell, this, [this] {
        // leaveRow works on the cells logic holds, so what was typed has to be copied there first.
        // The result comes back through showCells, not showGrid, because showGrid would hide the
        // amount box and replace the grid's model in the middle of the move.
        logic.grid().copyCellsFrom(*grdManualAllocation);
        logic.leaveRow(grdManualAllocation->Row());
        showCells();
    });
    // Typed cells are copied before the toggle; otherwise showGrid would overwrite them with the
    // older values in logic.
    ui::connect(grdManualAllocation, &QAbstractItemView::doubleClicked, this, [this] {
        logic.grid().copyCellsFrom(*grdManualAllocation);
        logic.toggleSenior(grdManualAllocation->Row());
        showGrid();
    });
    logic.validateUser = [](const QString &remarks) { return claims::lookups::validateUser(remarks); };
    typed_ = new ui::TypedWork(this, QStringLiteral("the amounts allocated"), [this] { return unstored(); });
}

// Joins a row's cells into one text for comparison. The separator is a control character that is
// not typed into amounts, so the cells "1", "23" and "12", "3" give different texts. The marker
// column is left out, so a change of marker alone does not count as unstored work.
QString frmManualComputation::rowText(int row) const
{
    QStringList cells;
    for (int col = 0; col < grdManualAllocation->Cols(); ++col)
        if (col != ManualAllocation::ColMarker)
            cells << grdManualAllocation->TextMatrix(row, col);
    return cells.join(QChar(0x1f));
}

// Takes the grid's present texts as the stored state: the whole grid for a negative row, otherwise
// that one row. The heading row is included in the snapshot so that its indexes equal the grid's
// row numbers. It reads the grid on screen, so call it after showGrid.
void frmManualComputation::noteStored(int row)
{
    if (row < 0) {
        storedRows_.clear();
        for (int r = 0; r < grdManualAllocation->Rows(); ++r)
            storedRows_ << rowText(r);
    } else if (row < storedRows_.size()) {
        storedRows_[row] = rowText(row);
    }
}

// Answers whether any row but the excepted one differs from the snapshot. With row 3 excepted, a
// change in row 3 gives false, while a change in row 2 gives true.
bool frmManualComputation::unstored(int except) const
{
    const int current = grdManualAllocation->Row();
    // Text in the open amount box may not have reached its cell yet, so it is compared separately.
    if (current != except && txtPHICAmount->isVisible() && txtPHICAmount->text() != grdManualAllocation->TextMatrix(current, ManualAllocation::ColPhic))
        return true;
    // Rows cannot be paired with a snapshot of another size. Any row below the heading then counts
    // as unstored, while a grid with the heading alone does not.
    if (storedRows_.size() != grdManualAllocation->Rows())
        return grdManualAllocation->Rows() > 1;
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        if (r != except && rowText(r) != storedRows_[r])
            return true;
    return false;
}

// Has to run before the dialog is shown, because Form_Load opens logic with these values. A
// missing secondary package becomes an empty text.
void frmManualComputation::setRequest(const ManualRequest &r)
{
    logic.PackageID = r.PackageID;
    logic.PackageIDSecondary = r.PackageIDSecondary.value_or(QString());
    logic.PackageAmount = r.PackageAmount;
    logic.Package = r.Package;
    logic.PatientType = r.PatientType;
    logic.IdNum = r.IdNum;
    logic.shareOpenedClaim(r.openedClaim);
}

// Loads once, at the first show; showing the dialog again keeps its state.
void frmManualComputation::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!loaded_)
        Form_Load();
}

// The order matters: logic is opened before its centres and rows are read, and the snapshot is
// taken last, when the grid already holds the rows as loaded.
void frmManualComputation::Form_Load()
{
    loaded_ = true;
    logic.open();
    const auto &centres = logic.revenueCentres();
    grdRevenueCenters->setRowCount(int(centres.size()));
    for (int r = 0; r < centres.size(); ++r) {
        grdRevenueCenters->setItem(r, 0, new QTableWidgetItem(centres[r].code));
        grdRevenueCenters->setItem(r, 1, new QTableWidgetItem(centres[r].name));
    }
    // Selecting a row from code emits no cellClicked, so this only highlights the first centre.
    // The rows shown are those that opening logic left in its grid.
    if (!centres.isEmpty())
        grdRevenueCenters->selectRow(0);
    showGrid();
    lblSenior->setVisible(logic.seniorLabelVisible());
    noteStored();
}

// Replaces the grid's contents with those of logic. The amount box is hidden first, since its text
// belongs to a cell of the contents being replaced. Callers that want the cursor to stay where it
// was note the row, and the column if needed, beforehand and set them again afterwards.
void frmManualComputation::showGrid()
{
    txtPHICAmount->hide();
    // The cast limits the assignment to the GridModel part of the widget; the widget itself cannot
    // be copied. The markers are written afterwards because this overwrites the cells.
    static_cast<ui::GridModel &>(*grdManualAllocation) = logic.grid();
    for (int row = 1; row < grdManualAllocation->Rows(); ++row)
        grdManualAllocation->setTextMatrix(row, ManualAllocation::ColMarker, logic.hasSeniorMarker(row) ? kSeniorMarker : kEmptyMarker);
    grdManualAllocation->resizeColumnsToContents();
    showLabels();
}

// The lighter counterpart of showGrid, for use while the cursor is moving: it copies the cells
// back and renews the markers and labels, but leaves the amount box and the column widths alone.
void frmManualComputation::showCells()
{
    grdManualAllocation->copyCellsFrom(logic.grid());
    for (int row = 1; row < grdManualAllocation->Rows(); ++row)
        grdManualAllocation->setTextMatrix(row, ManualAllocation::ColMarker, logic.hasSeniorMarker(row) ? kSeniorMarker : kEmptyMarker);
    showLabels();
}

void frmManualComputation::showLabels()
{
    lblPackageName->setText(logic.packageName());
    lblPackageAmount->setText(logic.packageAmountText());
    lblAllocatableAmount->setText(logic.allocatableText());
    lblTotalAmount->setText(logic.totalText());
}

// The new centre's rows become the snapshot, so unstored() no longer compares with those of the
// centre left behind.
void frmManualComputation::grdRevenueCenters_Click(int row)
{
    logic.selectCentre(row);
    showGrid();
    noteStored();
}

// Stores the amount of the current row when Enter is pressed in its PHIC cell; in another column
// or on the heading row it does nothing. Only this row's snapshot is renewed, so with the cursor
// on row 3 an unstored change in row 2 is still noticed later.
void frmManualComputation::amountEntered()
{
    const int row = grdManualAllocation->Row();
    if (grdManualAllocation->Col() != ManualAllocation::ColPhic || row < 1)
        return;
    logic.grid().copyCellsFrom(*grdManualAllocation);
    const bool stored = logic.enter(row);
    // Read before showGrid replaces the model, so that the cursor can be put back on the same
    // cell.
    const int col = grdManualAllocation->Col();
    showGrid();
    // Waits for showGrid because the snapshot is taken from the grid on screen, which by then
    // shows the row as logic left it.
    if (stored)
        noteStored(row);
    grdManualAllocation->setRow(row);
    grdManualAllocation->setCol(col);
}

// Saves all rows from the cells as they stand. The snapshot is renewed only when logic reports
// success, so after a refused save the changed amounts still count as unstored.
void frmManualComputation::cmdSave_Click()
{
    logic.grid().copyCellsFrom(*grdManualAllocation);
    const bool stored = logic.Save();
    const int row = grdManualAllocation->Row();
    showGrid();
    if (stored)
        noteStored();
    grdManualAllocation->setRow(row);
}

// The cells are copied first so that logic starts from what is on screen. No snapshot follows, so
// amounts changed by the allocation count as unstored until they are saved.
void frmManualComputation::cmdAutoAllocate_Click()
{
    logic.grid().copyCellsFrom(*grdManualAllocation);
    logic.autoAllocate();
    showGrid();
}

// The dialog closes only when logic reports that the recomputation went through.
void frmManualComputation::cmdRecompute_Click()
{
    if (logic.Recompute())
        accept();
    else
        showGrid(); // a refused Recompute shows the rows as stored now
}

// The question comes before anything is stored, so declining it leaves the dialog open and
// unchanged. After that the cells are copied to logic, which needs the current row's typed amount
// to store it.
void frmManualComputation::cmdExit_Click()
{
    // Exit stores the current row: only the other rows' amounts would be dropped.
    if (unstored(grdManualAllocation->Row()) && !ui::askToDropTypedWork(this, QStringLiteral("the amounts allocated")))
        return;
    logic.grid().copyCellsFrom(*grdManualAllocation);
    logic.Exit(grdManualAllocation->Row());
    accept();
}

// Runs the dialog modally and returns when it closes; without a default connection it returns at
// once and shows nothing. The request is set before exec(), whose show event loads the claim.
void showManualComputation(const ManualRequest &request, QWidget *parent)
{
    db::Connection *c = db::defaultConnection();
    if (!c)
        return;
    frmManualComputation dialog(*c, shared::signedInEmployeeCode(), parent);
    dialog.setRequest(request);
    dialog.exec();
}

} // namespace claims::computation::dialogs
