/*
 * Runs the purge window: it collects a category, a period and a last name, and lets the logic
 * object search, tag and delete. The constructor builds the controls, gives the logic its
 * supervisor check and employee code as callbacks, draws the empty grid and then connects the
 * buttons. Each handler for searching, tagging or deleting makes one logic call and then has
 * showRows rebuild the grid from the logic's rows. The grid holds no data of its own, and its row
 * number is passed back as the index of the claim, so it must be redrawn whenever the logic's list
 * may have changed.
 */
#include "admin/hospital/frmPurging.h"

#include "admin/WindowParts.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "reports/viewer/ReportRequest.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace admin {

namespace {
using namespace shared::dialogs;

// Five bars separate six headings, the first one blank. They must stay in step with the column
// count, the cells and the widths in showRows.
const QString kGridFormat =
    QStringLiteral(" |Marked|ADM #    |Hosp #   |Full Name                             |Confinement                  ");

// Both pickers start on today, so an untouched window covers a single day. The maximum stops a
// later date from being chosen.
QDateEdit *picker(const char *name, const QDate &today, QWidget *parent)
{
    QDateEdit *d = datePicker(name, parent);
    d->setMaximumDate(today);
    d->setDate(today);
    return d;
}
} // namespace

frmPurging::frmPurging(db::Connection &c, const QString &employeeCode, const QDate &today, QWidget *parent)
    : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmPurging"));
    setWindowTitle(QStringLiteral("Purging"));
    cmbPurging = new QComboBox(this);
    cmbPurging->setObjectName(QStringLiteral("cmbPurging"));
    // The search receives the index of the chosen entry, not its text, so the order of this list
    // carries meaning for the logic.
    cmbPurging->addItems(PurgingLogic::categories());
    cmbPurging->setCurrentIndex(0);
    DTend = picker("DTend", today, this);
    DTstart = picker("DTstart", today, this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    cmdSearch = commandButton(QStringLiteral("&Start Search"), "cmdSearch", this);
    auto *startLabel = new QLabel(QStringLiteral("Start Date"), this);
    startLabel->setBuddy(DTstart);
    auto *endLabel = new QLabel(QStringLiteral("End Date"), this);
    endLabel->setBuddy(DTend);
    auto *nameLabel = new QLabel(QStringLiteral("LastName"), this);
    nameLabel->setBuddy(txtName);
    auto *filters = new QGridLayout;
    filters->addWidget(cmbPurging, 0, 0, 1, 4);
    filters->addWidget(startLabel, 1, 0);
    filters->addWidget(DTstart, 1, 1);
    filters->addWidget(endLabel, 1, 2);
    filters->addWidget(DTend, 1, 3);
    filters->addWidget(nameLabel, 2, 0);
    filters->addWidget(txtName, 2, 1, 1, 2);
    filters->addWidget(cmdSearch, 2, 3);

    auto *frame = new QGroupBox(QStringLiteral("Repords to Purge"), this);
    gridPurging = makeGrid(frame, QStringLiteral("gridPurging"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(gridPurging);
    cmdTag = commandButton(QStringLiteral("&Tag Selected"), "cmdTag", this);
    cmdDelete = commandButton(QStringLiteral("&Delete"), "cmdDelete", this);
    cmdDeleteAll = commandButton(QStringLiteral("Delete &All"), "cmdDeleteAll", this);
    cmdReport = commandButton(QStringLiteral("&Deleted Rep."), "cmdReport", this);
    cmdClose = commandButton(QStringLiteral("&Close"), "cmdClose", this);
    auto *root = new QVBoxLayout(this);
    root->addLayout(filters);
    root->addWidget(frame, 1);
    root->addLayout(commandRow({cmdTag, cmdDelete, cmdDeleteAll, cmdReport}, {cmdClose}));
    ui::resizeWithinScreen(this, QSize(760, 520));

    // The report is one employee's.
    cmdReport->setVisible(employeeCode == QLatin1String("0397"));
    // The parent passed on is this window, so the check opens over it. The callback lives in
    // logic_, a member of the window, and so does not outlive the pointer it captures.
    logic_.validate = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    logic_.employee = [employeeCode] { return employeeCode; };
    // A replaceable member, so a caller can put something else in place of the viewer without
    // touching cmdReport_Click.
    showReport = [this](const QString &startDate, const QString &endDate) {
        reports::ReportRequest request;
        request.WhatReport = 26;
        request.StartDate = startDate;
        request.EndDate = endDate;
        // The qualifier is needed: inside the class, plain showReport would mean the member being
        // assigned here, not the free function.
        admin::showReport(request, this);
    };
    // Drawn once before any search, so that the headings and column widths are already in place.
    showRows();

    ui::connect(cmdSearch, &QPushButton::clicked, this, &frmPurging::cmdSearch_Click);
    ui::connect(cmdTag, &QPushButton::clicked, this, &frmPurging::cmdTag_Click);
    ui::connect(gridPurging, &QTableWidget::cellDoubleClicked, this, &frmPurging::cmdTag_Click);
    onEnter(gridPurging, [this] { cmdTag_Click(); });
    ui::connect(cmdDelete, &QPushButton::clicked, this, &frmPurging::cmdDelete_Click);
    ui::connect(cmdDeleteAll, &QPushButton::clicked, this, &frmPurging::cmdDeleteAll_Click);
    ui::connect(cmdReport, &QPushButton::clicked, this, &frmPurging::cmdReport_Click);
    ui::connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives -1 when no cell is current. The handlers pass that on unchecked, so the logic has to cope
// with it.
int frmPurging::row() const { return gridPurging->currentRow(); }

void frmPurging::showRows()
{
    const QVector<PurgeRow> &rows = logic_.rows();
    // Read before the grid is cleared and resized, because shrinking the grid can move the current
    // cell.
    const int current = gridPurging->currentRow();
    gridPurging->clearContents();
    gridPurging->setColumnCount(6);
    gridPurging->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // The order here is the column order of kGridFormat. The grid takes ownership of the items
        // made from it.
        const QString cells[] = {QString(), rows[r].marked, rows[r].idNum, rows[r].hospNum, rows[r].fullName, rows[r].confinement};
        for (int col = 0; col < 6; ++col)
            gridPurging->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    setHeadings(gridPurging, kGridFormat);
    setTwipWidths(gridPurging, {200, 700, 1100, 1000, 3600, 2400});
    // Keeps the clerk's place: with row 4 current and the list cut from five rows to four, the
    // clamp gives 3, and with no current row -1 becomes 0. An empty list is skipped because the
    // upper bound would be -1, below the lower one, which std::clamp does not allow.
    if (!rows.isEmpty())
        gridPurging->setCurrentCell(std::clamp(current, 0, int(rows.size()) - 1), 2);
}

void frmPurging::cmdSearch_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    logic_.search(cmbPurging->currentIndex(), DTstart->date(), DTend->date(), txtName->text());
    QApplication::restoreOverrideCursor();
    showRows();
}

void frmPurging::cmdTag_Click()
{
    // Tagged, or refused and listed again: the list shows the marks as they are.
    logic_.tag(row());
    showRows();
}

// Only the current row is offered to the logic, and nothing is asked or checked here beforehand.
// The redraw follows whether or not the logic removed the claim.
void frmPurging::cmdDelete_Click()
{
    logic_.deleteRow(row());
    showRows();
}

void frmPurging::cmdDeleteAll_Click()
{
    logic_.deleteAll();
    showRows();
}

// Takes the dates as the pickers stand now, not those of the last search, so the report can cover
// another period than the list on screen.
void frmPurging::cmdReport_Click()
{
    showReport(DTstart->date().toString(QStringLiteral("MM/dd/yyyy")), DTend->date().toString(QStringLiteral("MM/dd/yyyy")));
}

} // namespace admin
