/*
 * Lists the relative value codes found for a text and returns the one picked. The caller sets
 * SearchString before showing the window, because the query runs in showEvent, and reads RVS and
 * RVSDesc afterwards. The grid keeps the description in its visible column and the code in a
 * hidden one, and choose() copies both from the current row.
 */
#include "shared/dialogs/frmRVSSearch.h"

#include "platform/db/Connection.h"
#include "platform/suite/SetupNotes.h"
#include "platform/ui/Guard.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/PickerQueries.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace shared::dialogs;

frmRVSSearch::frmRVSSearch(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRVSSearch"));
    setWindowTitle(QStringLiteral("Search RVS"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    flexMSH = makeGrid(this, QStringLiteral("flexMSH"));
    flexMSH->horizontalHeader()->setStretchLastSection(false);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdOK->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    lblMissing = new QLabel(this);
    lblMissing->setObjectName(QStringLiteral("lblMissing"));
    lblMissing->setWordWrap(true);
    lblMissing->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(flexMSH, 1);
    layout->addWidget(lblMissing);
    layout->addLayout(buttons);
    resize(560, 380);

    ui::connect(cmdOK, &QPushButton::clicked, this, [this] { choose(); });
    ui::connect(flexMSH, &QTableWidget::cellDoubleClicked, this, [this] { choose(); });
    onEnter(flexMSH, [this] { choose(); });
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] {
        // showEvent has already emptied both, so closing by the title bar leaves the same empty
        // result as this button.
        RVS.clear();
        RVSDesc.clear();
        reject();
    });
}

void frmRVSSearch::showEvent(QShowEvent *event)
{
    // A showing returns a choice only when one is made in it.
    RVS.clear();
    RVSDesc.clear();
    flexMSH->clear();
    flexMSH->setColumnCount(2);
    setHeadings(flexMSH, QStringLiteral("<RVS Description|"));
    setEmptyRow(flexMSH);
    db::Recordset rs;
    QString missing;
    readList(this, [&] {
        rs = listRvs(*db::defaultConnection(), SearchString);
        // The note is looked up only after a search without results, and the label appears only if
        // the note has text.
        if (rs.RecordCount() == 0)
            missing = suite::noteWhenMissing(*db::defaultConnection(), suite::Setup::RvsCodes);
    });
    lblMissing->setText(missing);
    lblMissing->setVisible(!missing.isEmpty());
    if (rs.RecordCount() > 0)
        bindRows(flexMSH, rs, 0, 2);
    flexMSH->setColumnCount(2);
    // Column 1 holds the code. It is hidden and not removed because choose() reads it from the
    // grid.
    flexMSH->setColumnHidden(1, true);
    flexMSH->horizontalHeader()->setStretchLastSection(true);
    QDialog::showEvent(event);
    flexMSH->setFocus();
}

// The button, a double-click and Enter all end here. The window is accepted even if the row has no
// code; RVS is then empty, which frmRVS::search treats as no choice.
void frmRVSSearch::choose()
{
    const int row = currentRow(flexMSH);
    RVS = cellText(flexMSH, row, 1);
    RVSDesc = cellText(flexMSH, row, 0);
    accept();
}
