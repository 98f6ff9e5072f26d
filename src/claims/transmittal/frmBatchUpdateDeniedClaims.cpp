/*
 * Lets the user pick a kind of underpaid or unpaid claim, list the matches, tick rows and update
 * them as one batch. The dialog holds no claim data itself: search() hands a list code to logic_,
 * and showGrid() redraws the rows, marks and totals from logic_ after each change. A list must be
 * fetched through search() before there is something to tick. When a batch update finds rows
 * changed elsewhere, the grid is redrawn first and the message follows.
 */
#include "claims/transmittal/frmBatchUpdateDeniedClaims.h"

#include "claims/transmittal/FollowUpGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/RowsChanged.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

using namespace claims::transmittal;

namespace {
// One width per column, matched by position with the fourteen headings in showGrid(). The zeros at
// positions 3 and 13 hide the two columns there that have blank headings.
const QVector<int> kWidths{250, 3400, 1550, 0, 900, 950, 1100, 1100, 800, 800, 800, 800, 1000, 0};

QLabel *amountLabel(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(110);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
} // namespace

frmBatchUpdateDeniedClaims::frmBatchUpdateDeniedClaims(db::Connection &c, const QString &employeeCode, const QDate &today, QWidget *parent)
    : QDialog(parent), logic_(c, employeeCode), cutOff_(BatchUpdateDeniedClaimsLogic::cutOffCaption(today))
{
    setObjectName(QStringLiteral("frmBatchUpdateDeniedClaims"));
    setWindowTitle(QStringLiteral("Batch Update Claims for Denial"));
    // The caption the user sees is the same cutOff_ text that batchUpdate() later hands to the
    // logic, so both come from the one date given to the constructor.
    fraCommands = new QGroupBox(cutOff_, this);
    fraCommands->setObjectName(QStringLiteral("fraCommands"));
    // Both buttons share fraCommands as parent, which is what makes Qt treat them as an exclusive
    // pair.
    optUnderPaid[0] = new QRadioButton(QStringLiteral("Underpaid Claims"), fraCommands);
    optUnderPaid[1] = new QRadioButton(QStringLiteral("Unpaid Claims"), fraCommands);
    optUnderPaid[0]->setObjectName(QStringLiteral("optUnderPaid0"));
    optUnderPaid[1]->setObjectName(QStringLiteral("optUnderPaid1"));
    cmbType = new QComboBox(fraCommands);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems({QStringLiteral("W/ Break Down"), QStringLiteral("W/O Break Down")});
    // No breakdown type is preselected, so Search can stay disabled until the user picks one.
    cmbType->setCurrentIndex(-1);
    cmdSearch = new QPushButton(QStringLiteral("Search"), fraCommands);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), fraCommands);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    cmdBatchUpdate = new QPushButton(QStringLiteral("Batch Update"), fraCommands);
    cmdBatchUpdate->setObjectName(QStringLiteral("cmdBatchUpdate"));
    Command1 = new QPushButton(QStringLiteral("Exit"), fraCommands);
    Command1->setObjectName(QStringLiteral("Command1"));
    grdClaims = newListGrid(QStringLiteral("grdClaims"), fraCommands);
    auto *row = new QHBoxLayout;
    row->addWidget(optUnderPaid[0]);
    row->addWidget(cmbType);
    row->addWidget(optUnderPaid[1]);
    row->addWidget(cmdSearch);
    row->addStretch();
    row->addWidget(chkSelectAll);
    row->addWidget(cmdBatchUpdate);
    row->addWidget(Command1);
    auto *fv = new QVBoxLayout(fraCommands);
    fv->addLayout(row);
    fv->addWidget(grdClaims, 1);

    frmTotal = new QGroupBox(QStringLiteral("To be converted as SELF-PAY:"), this);
    frmTotal->setObjectName(QStringLiteral("frmTotal"));
    lblClaim = amountLabel("lblClaim", frmTotal);
    lblPayment = amountLabel("lblPayment", frmTotal);
    lblBalance = amountLabel("lblBalance", frmTotal);
    lblRemaining = amountLabel("lblRemaining", frmTotal);
    auto *totals = new QFormLayout(frmTotal);
    // The label and the "P" belong to frmTotal, and the returned layout is taken over by the form
    // row it is added to.
    auto peso = [&](QLabel *l) {
        auto *h = new QHBoxLayout;
        h->addWidget(new QLabel(QStringLiteral("P"), frmTotal));
        h->addWidget(l);
        return h;
    };
    totals->addRow(QStringLiteral("Total Hospital Claim:"), peso(lblClaim));
    totals->addRow(QStringLiteral("Total Payments:"), peso(lblPayment));
    totals->addRow(QStringLiteral("Total Balance:"), peso(lblBalance));
    totals->addRow(QStringLiteral("Claims remaining:"), lblRemaining);
    // The totals stay hidden until the first search(), as there is nothing to add up before it.
    frmTotal->hide();
    auto *v = new QVBoxLayout(this);
    v->addWidget(fraCommands, 1);
    v->addWidget(frmTotal);
    resize(1000, 420);

    // setChecked() does not emit clicked(), and the handlers below listen to that signal, so the
    // starting states of the combo box and Search are set by hand.
    optUnderPaid[0]->setChecked(true);
    cmbType->setEnabled(true);
    cmdSearch->setEnabled(false);
    showGrid();

    // Returning to underpaid claims turns Search off even if a type is still displayed. Picking
    // the same type again turns it back on, because activated() fires for an unchanged choice as
    // well.
    ui::connect(optUnderPaid[0], &QRadioButton::clicked, this, [this] {
        cmbType->setEnabled(true);
        cmdSearch->setEnabled(false);
    });
    // Unpaid claims take no breakdown type, so Search is available at once.
    ui::connect(optUnderPaid[1], &QRadioButton::clicked, this, [this] {
        cmbType->setEnabled(false);
        cmdSearch->setEnabled(true);
    });
    ui::connect(cmbType, &QComboBox::activated, this, [this](int) { cmdSearch->setEnabled(true); });
    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] { search(); });
    ui::connect(cmdBatchUpdate, &QPushButton::clicked, this, [this] { batchUpdate(); });
    ui::connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
    ui::connect(grdClaims, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { toggleRow(r); });
    // The caption names what the next click will do. The marks live in logic_, so the grid has to
    // be redrawn to show them.
    ui::connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool on) {
        chkSelectAll->setText(on ? QStringLiteral("Unselect All") : QStringLiteral("Select All"));
        logic_.selectAll(on);
        showGrid();
    });
}

void frmBatchUpdateDeniedClaims::search()
{
    frmTotal->show();
    // With unpaid claims chosen the combo index may still be -1, so listCode() is given the radio
    // state along with it. The code must be set before GetList() fetches.
    logic_.setStrtype(BatchUpdateDeniedClaimsLogic::listCode(optUnderPaid[0]->isChecked(), cmbType->currentIndex()));
    GetList();
}

void frmBatchUpdateDeniedClaims::GetList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back even when the fetch throws; without it the wait cursor
    // would stay on for the whole application.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    logic_.GetList();
    showGrid();
}

void frmBatchUpdateDeniedClaims::showGrid()
{
    const auto &rows = logic_.rows();
    // Stays empty when there are no rows, so an empty list is drawn from an empty heading string.
    QString format;
    // The list's own column names are the headings.
    if (!rows.isEmpty())
        format = QStringLiteral(" |<Patient Name |<Member # | |<Adm. # |^Discharged |>Claim |>Payments |>R&B |>Drugs |>X-Ray/Lab |>O.R. |>Balance | ");
    showRows(grdClaims, rows, format, kWidths, BatchUpdateDeniedClaimsLogic::Picture, [this](int r) { return logic_.marked(r); });
    // The totals arrive as finished texts and are copied on each redraw, so the labels show what
    // logic_ holds at that moment.
    const auto &t = logic_.totals();
    lblClaim->setText(t.claim);
    lblPayment->setText(t.payments);
    lblBalance->setText(t.balance);
    lblRemaining->setText(t.remaining);
}

void frmBatchUpdateDeniedClaims::toggleRow(int row)
{
    // The grid row number is used directly as the index into the logic's rows, so both must keep
    // the same order.
    logic_.toggle(row);
    showGrid();
}

void frmBatchUpdateDeniedClaims::batchUpdate()
{
    // Holds the error beyond the inner block, so that the message opens after the wait cursor is
    // gone and the grid is up to date.
    std::optional<db::RowsChangedError> changed;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        try {
            logic_.batchUpdate(cutOff_);
        } catch (const db::RowsChangedError &e) {
            // Only changed rows are handled here. Another exception leaves the method at once,
            // with the cursor restored but the grid not redrawn.
            changed = e;
        }
        showGrid();
    }
    // Denied or paid at another workstation meanwhile: the list shows them as stored now.
    if (changed)
        ui::showRowsChanged(*changed, this);
}
