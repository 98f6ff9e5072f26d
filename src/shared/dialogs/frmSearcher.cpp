/*
 * Runs a statement supplied by the caller and returns the description and code of the row picked
 * from its result. Query, criteria and caption must be set before the window is shown, because
 * showEvent resets the result and loads the list. The text box follows the current row and also
 * passes Down and Enter on to the grid. Select is enabled only when there are records, and
 * select() alone marks the result as valid.
 */
#include "shared/dialogs/frmSearcher.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "shared/HospitalSettings.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/PickerQueries.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace shared::dialogs;

frmSearcher::frmSearcher(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearcher"));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lblTitle->setFont(big);
    lblSTitle = new QLabel(this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblHospital = new QLabel(this);
    lblHospital->setObjectName(QStringLiteral("lblHospital"));

    auto *frame = new QGroupBox(QStringLiteral("Records List"), this);
    grdDispWindow = makeGrid(frame, QStringLiteral("grdDispWindow"));
    (new QVBoxLayout(frame))->addWidget(grdDispWindow);
    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *b : {cmdSelect, cmdCancel}) {
        b->setFlat(true);
        b->setAutoDefault(false);
    }

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(txtSearchStr, 1);
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblSTitle);
    layout->addWidget(lblHospital);
    layout->addWidget(frame, 1);
    layout->addLayout(bottom);
    resize(460, 420);

    // The description of the current row follows the current cell.
    ui::connect(grdDispWindow, &QTableWidget::currentCellChanged, this,
            [this](int row) { txtSearchStr->setText(cellText(grdDispWindow, std::max(0, row), 1)); });
    ui::connect(grdDispWindow, &QTableWidget::cellDoubleClicked, this, [this] {
        // The button is disabled for an empty list, so a double-click on it returns nothing.
        if (cmdSelect->isEnabled())
            select();
    });
    onEnter(grdDispWindow, [this] {
        if (cmdSelect->isEnabled())
            select();
    });
    ui::connect(cmdSelect, &QPushButton::clicked, this, [this] { select(); });
    ui::connect(cmdCancel, &QPushButton::clicked, this, [this] {
        valid_ = false;
        reject();
    });
    upperCaseTyping(txtSearchStr, Apostrophe::Discard);
    onKey(txtSearchStr, [this](int key, const QString &) {
        // rowAt(0) is the row at the top edge of the visible part: 12 when the list is scrolled to
        // row 12. It is -1 when no row is there, and that becomes 0.
        const int top = std::max(0, grdDispWindow->rowAt(0));
        if (key == Qt::Key_Down) {
            grdDispWindow->setCurrentCell(top, 1);
            grdDispWindow->setFocus();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (cmdSelect->isEnabled()) {
                // Enter in the text box takes the top visible row, whichever row was current
                // before.
                grdDispWindow->setCurrentCell(top, 1);
                select();
            } else {
                // With no records there is nothing to select, so Enter just moves to the next
                // control.
                focusNextChild();
            }
            return true;
        }
        return false;
    });
}

void frmSearcher::showEvent(QShowEvent *event)
{
    // A showing returns a choice only when one is made in it.
    valid_ = false;
    code_.clear();
    description_.clear();
    load();
    QDialog::showEvent(event);
    txtSearchStr->setFocus();
    // With the whole text selected, the first key typed replaces the description that load() put
    // there.
    txtSearchStr->selectAll();
}

void frmSearcher::load()
{
    // This drops the headings as well, so they are set again below from the field names of the new
    // result.
    grdDispWindow->clear();
    grdDispWindow->setColumnCount(3);
    db::Recordset rs;
    readList(this, [&] { rs = runCriteriaQuery(*db::defaultConnection(), query_, criteria_); });
    bindRows(grdDispWindow, rs, 1, 3);
    QStringList headings{QString()};
    // Column 0 has no heading. A statement with a single field puts its name over column 1 and
    // leaves column 2 blank.
    for (int i = 0; i < 2; ++i)
        headings << (i < rs.fieldCount() ? rs.fieldName(i) : QString());
    grdDispWindow->setHorizontalHeaderLabels(headings);
    QFont bold = grdDispWindow->horizontalHeader()->font();
    bold.setBold(true);
    grdDispWindow->horizontalHeader()->setFont(bold);
    cmdSelect->setEnabled(rs.RecordCount() > 0);
    lblHospital->setText(shared::hospital().HospitalName);
    setWindowTitle(caption_);
    lblSTitle->setText(caption_);
    lblTitle->setText(caption_);
    if (rs.RecordCount() > 0) {
        grdDispWindow->setCurrentCell(0, 1);
        // Setting the current cell raises no signal if that cell was already current, so the text
        // is also filled in directly.
        txtSearchStr->setText(cellText(grdDispWindow, 0, 1));
    }
    setTwipWidths(grdDispWindow, {200, 4150, 2000});
}

// The statement must give the description as its first field and the code as its second, since
// these are read from columns 1 and 2. Callers test Valid() and not the code, which may be empty
// in a chosen row.
void frmSearcher::select()
{
    const int row = currentRow(grdDispWindow);
    code_ = cellText(grdDispWindow, row, 2);
    description_ = cellText(grdDispWindow, row, 1);
    valid_ = true;
    accept();
}
