/*
 * Fills a read-only table from one stored procedure and moves the current row to the first entry
 * that begins with the typed text. exec loads the table before each modal run. From then on,
 * typing and the Search button both end in search, which works on the loaded cells and does not
 * query the database again.
 */
#include "claims/computation/slashing/frmVwCompenseMed.h"

#include "platform/db/Connection.h"
#include "platform/suite/SetupNotes.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace claims::slashing {

frmVwCompenseMed::frmVwCompenseMed(db::Connection &connection, QWidget *parent)
    : QDialog(parent)
    , c_(connection)
{
    setObjectName(QStringLiteral("frmVwCompenseMed"));
    setWindowTitle(QStringLiteral("View Compensable Medicine"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Search:"), this);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    label->setBuddy(txtSearch);
    cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    top->addWidget(label);
    top->addWidget(txtSearch, 1);
    top->addWidget(cmdSearch);
    layout->addLayout(top);
    grdCompenseMed = new QTableWidget(this);
    grdCompenseMed->setObjectName(QStringLiteral("grdCompenseMed"));
    grdCompenseMed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCompenseMed->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCompenseMed->verticalHeader()->hide();
    layout->addWidget(grdCompenseMed, 1);
    lblMissing = new QLabel(this);
    lblMissing->setObjectName(QStringLiteral("lblMissing"));
    lblMissing->setWordWrap(true);
    lblMissing->hide();
    layout->addWidget(lblMissing);
    cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdExit);
    layout->addLayout(bottom);

    // Typed letters go in upper case.
    ui::connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        // setText emits textChanged but not textEdited, so this handler does not call itself,
        // while the search below still gets the upper-case text. setText also puts the cursor at
        // the end, so its position is saved and set back for letters typed in the middle.
        if (t != t.toUpper()) {
            const int pos = txtSearch->cursorPosition();
            txtSearch->setText(t.toUpper());
            txtSearch->setCursorPosition(pos);
        }
    });
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString &t) { search(t); });
    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] { search(txtSearch->text()); });
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] { accept(); });
}

void frmVwCompenseMed::open(QWidget *parent)
{
    frmVwCompenseMed w(*db::defaultConnection(), parent);
    w.exec();
}

// The list is read afresh for each run, so a dialog shown by other means stays empty until load is
// called.
int frmVwCompenseMed::exec()
{
    load();
    return QDialog::exec();
}

void frmVwCompenseMed::load()
{
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_ViewCompensableMed"));
    // clear drops the headings along with the cells, so they are set again on each load. The
    // column count has to come before them, because labels beyond the existing columns are
    // dropped.
    grdCompenseMed->clear();
    grdCompenseMed->setColumnCount(5);
    grdCompenseMed->setHorizontalHeaderLabels(
        {QStringLiteral("#"), QStringLiteral("Item ID"), QStringLiteral(" Description"), QStringLiteral("Med Type"), QStringLiteral("Generic Name")});
    grdCompenseMed->setRowCount(rs.RecordCount());
    grdCompenseMed->setEnabled(rs.RecordCount() > 0);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        grdCompenseMed->setItem(r, 0, new QTableWidgetItem(QStringLiteral(" %1").arg(r + 1)));
        // Field c goes to grid column c + 1, as column 0 holds the running number: field 0, the
        // item ID, lands in column 1. A result with fewer than four fields leaves the remaining
        // cells without an item.
        for (int c = 0; c < 4 && c < rs.fieldCount(); ++c) {
            auto *item = new QTableWidgetItem(db::valueText(rs.valueAt(r, c)));
            if (c == 2)
                item->setTextAlignment(Qt::AlignCenter);
            grdCompenseMed->setItem(r, c + 1, item);
        }
    }
    grdCompenseMed->resizeColumnsToContents();
    // The setup note is asked for only when the list came back empty. Otherwise the text is empty
    // and the label stays hidden.
    const QString missing = rs.RecordCount() == 0 ? suite::noteWhenMissing(c_, suite::Setup::CompensableMedicines) : QString();
    lblMissing->setText(missing);
    lblMissing->setVisible(!missing.isEmpty());
}

// Text that parses as a number, such as "105", is compared with the item IDs in column 1, anything
// else with the descriptions in column 2. Empty text is not a number and every description begins
// with it, so clearing the box goes back to the first row that has one.
void frmVwCompenseMed::search(const QString &text)
{
    bool numeric = false;
    text.toDouble(&numeric);
    const int column = numeric ? 1 : 2;
    for (int r = 0; r < grdCompenseMed->rowCount(); ++r) {
        const QTableWidgetItem *item = grdCompenseMed->item(r, column);
        // A cell may have no item, so the pointer is tested before its text is read.
        if (item && item->text().startsWith(text, Qt::CaseSensitive)) {
            grdCompenseMed->setCurrentCell(r, column);
            grdCompenseMed->scrollToItem(grdCompenseMed->item(r, column), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

} // namespace claims::slashing
