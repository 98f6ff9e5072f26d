/*
 * Runs the window that searches for members or employers and deletes the chosen one, with the
 * rules left to DeleteMemberLogic. setDeleteType switches the logic first and then takes the
 * captions and headings from it. A change of the search text calls search, which refills the grid
 * and sets whether Delete can be used; cmdDelete_Click passes the current row's two cells to the
 * logic and searches again when the list is out of date. The reconcile window borrows the logic's
 * connection.
 */
#include "admin/records/frmDeleteMember.h"

#include "admin/WindowParts.h"
#include "admin/records/MembersToReconcile.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace admin {

namespace {
using namespace shared::dialogs;
} // namespace

frmDeleteMember::frmDeleteMember(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c, false)
{
    setObjectName(QStringLiteral("frmDeleteMember"));
    fraSearch = new QGroupBox(this);
    txtSearch = new QLineEdit(fraSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    auto *searchLayout = new QVBoxLayout(fraSearch);
    searchLayout->addWidget(txtSearch);
    fraList = new QGroupBox(this);
    flexMSHList = makeGrid(fraList, QStringLiteral("flexMSHList"));
    setEmptyRow(flexMSHList);
    flexMSHList->setColumnCount(2);
    auto *listLayout = new QVBoxLayout(fraList);
    listLayout->addWidget(flexMSHList);
    cmdDelete = commandButton(QStringLiteral("&Delete"), "cmdDelete", this);
    cmdClose = commandButton(QStringLiteral("&Close"), "cmdClose", this);
    cmdReconcile = commandButton(QStringLiteral("Members to &Reconcile..."), "cmdReconcile", this);
    auto *root = new QVBoxLayout(this);
    root->addWidget(fraSearch);
    root->addWidget(fraList, 1);
    root->addLayout(commandRow({cmdReconcile}, {cmdDelete, cmdClose}));
    ui::resizeWithinScreen(this, QSize(560, 420));
    // Called once the group boxes, grid and buttons exist, because it writes to them. The window
    // starts as the employer variant until the caller chooses members.
    setDeleteType(false);

    // Replaces the logic's check with one that has this window as parent.
    logic_.validate = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    upperCaseTyping(txtSearch);
    ui::connect(txtSearch, &QLineEdit::textChanged, this, &frmDeleteMember::search);
    onKey(txtSearch, [this](int key, const QString &) {
        if (key != Qt::Key_Down)
            return false;
        // Down moves to the list when the first row has both a number and a name; a blank
        // placeholder row does not take the focus.
        if (!cellText(flexMSHList, 0, 0).isEmpty() && !cellText(flexMSHList, 0, 1).isEmpty())
            flexMSHList->setFocus();
        return true;
    });
    ui::connect(cmdDelete, &QPushButton::clicked, this, &frmDeleteMember::cmdDelete_Click);
    ui::connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    ui::connect(cmdReconcile, &QPushButton::clicked, this, &frmDeleteMember::cmdReconcile_Click);
}

void frmDeleteMember::setDeleteType(bool members)
{
    // The logic must switch first, since the captions and headings below are asked of it.
    logic_.setMembers(members);
    setWindowTitle(logic_.caption());
    fraSearch->setTitle(logic_.searchCaption());
    fraList->setTitle(logic_.listCaption());
    setHeadings(flexMSHList, logic_.headings());
    cmdReconcile->setVisible(members);
    sizeColumns();
}

void frmDeleteMember::search()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = txtSearch->text();
    flexMSHList->clearContents();
    setHeadings(flexMSHList, logic_.headings());
    const db::Recordset rs = logic_.search(text);
    if (rs.RecordCount() > 0) {
        bindRows(flexMSHList, rs);
        cmdDelete->setEnabled(true);
    } else {
        setEmptyRow(flexMSHList);
        // With nothing found there is no row to delete, so the button stays off until a search
        // finds one.
        cmdDelete->setEnabled(false);
    }
    // The widths depend on the new cells, so they are set after the fill.
    sizeColumns();
    QApplication::restoreOverrideCursor();
}

void frmDeleteMember::sizeColumns()
{
    // In a viewport 540 wide the columns start at 180 and 360. If the longest number needs 220,
    // the first column becomes 220 and the second stays at least 360, so the grid may be wider
    // than its viewport.
    const int width = flexMSHList->viewport()->width();
    flexMSHList->setColumnWidth(0, width / 3);
    flexMSHList->setColumnWidth(1, int(width / 1.5));
    for (int c = 0; c < flexMSHList->columnCount(); ++c) {
        // The share is remembered here because fitting to the contents overwrites it; the wider of
        // the two is then kept.
        const int shown = flexMSHList->columnWidth(c);
        flexMSHList->resizeColumnToContents(c);
        flexMSHList->setColumnWidth(c, std::max(shown, flexMSHList->columnWidth(c)));
    }
}

void frmDeleteMember::cmdDelete_Click()
{
    // The texts shown in the row are what identifies the record to the logic, so columns 0 and 1
    // must stay number and name.
    const int row = currentRow(flexMSHList);
    // Deleted, or refused because the list was out of date: the list is read again.
    if (logic_.remove(cellText(flexMSHList, row, 0), cellText(flexMSHList, row, 1)) || logic_.listChanged)
        search();
}

void frmDeleteMember::cmdReconcile_Click()
{
    // exec holds this window until the list is closed. A new window is built for each click, so
    // the pairs are read afresh.
    frmMembersToReconcile w(logic_.connection(), this);
    w.exec();
}

} // namespace admin
