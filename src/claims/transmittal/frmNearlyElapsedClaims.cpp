/*
 * Lists the claims of the membership type picked and runs commands on the current row. The first
 * show calls load(), which fills the type combo and then calls LoadGrid(); later choices and edits
 * in the combo reach LoadGrid() again. The rows fetched stay in logic_, and currentClaim() reads
 * the claim id from there, not from the grid's cells. Data entry and the Part 3 and 4 print need
 * that id, while the transmittal window and the list report take none.
 */
#include "claims/transmittal/frmNearlyElapsedClaims.h"

#include "claims/transmittal/FollowUpGrid.h"
#include "platform/db/Connection.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "shared/lookups/PatientLookups.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace claims::transmittal;

namespace {
// The parent must not be null, since its style supplies the icon.
QToolButton *tool(const char *name, const char *tip, QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(28, 28));
    return b;
}
} // namespace

frmNearlyElapsedClaims::frmNearlyElapsedClaims(db::Connection &c, QWidget *parent) : QDialog(parent), c_(c), logic_(c)
{
    setObjectName(QStringLiteral("frmNearlyElapsedClaims"));
    setWindowTitle(QStringLiteral("Nearly Elapsed Patient"));
    cmbType = new QComboBox(this);
    ui::keepItemsWhole(cmbType); // the longest membership type whole ("INDIVIDUALLY PAYING")
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    grdElapsed = newListGrid(QStringLiteral("grdElapsed"), this);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    grdElapsed->setFont(fixed);
    cmdDataEntry = tool("cmdDataEntry", "Data Entry", QStyle::SP_FileDialogDetailedView, this);
    cmdPart34 = tool("cmdPart34", "Print Part 3 and 4", QStyle::SP_FileIcon, this);
    cmdTransmittal = tool("cmdTransmittal", "Transmittal Report", QStyle::SP_DirOpenIcon, this);
    cmdPrint = tool("cmdPrint", "Transmittal Report", QStyle::SP_DialogSaveButton, this);
    cmdExit = tool("cmdExit", "Exit", QStyle::SP_DialogCloseButton, this);
    auto *top = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Search byPhilhealth Type"), this);
    label->setBuddy(cmbType);
    top->addWidget(label);
    top->addWidget(cmbType, 1);
    auto *buttons = new QHBoxLayout;
    for (QToolButton *b : {cmdDataEntry, cmdPart34, cmdTransmittal, cmdPrint})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(grdElapsed, 1);
    v->addLayout(buttons);
    resize(760, 420);

    windows.transmittalReport = [this] {
        ui::Prompt::info(QStringLiteral("The transmittal report window is not available yet."), QStringLiteral("Nearly Elapsed Patient"), this);
    };
    // activated also fires when the item already shown is picked again, so the user can reload the
    // list that way; typed text arrives through editTextChanged instead.
    ui::connect(cmbType, &QComboBox::activated, this, [this](int) { LoadGrid(); });
    ui::connect(cmbType, &QComboBox::editTextChanged, this, [this](const QString &) {
        // Text changes must not query before load() has put the types into the combo.
        if (loaded_)
            LoadGrid();
    });
    ui::connect(cmdDataEntry, &QToolButton::clicked, this, [this] { dataEntry(); });
    ui::connect(cmdPart34, &QToolButton::clicked, this, [this] { printPart34(); });
    ui::connect(cmdTransmittal, &QToolButton::clicked, this, [this] { transmittalReport(); });
    ui::connect(cmdPrint, &QToolButton::clicked, this, [this] { printList(); });
    ui::connect(cmdExit, &QToolButton::clicked, this, [this] { reject(); });
    ui::loadOnShow(this, QStringLiteral("Nearly Elapsed Patient"), [this] { return loaded_; }, [this] { load(); });
}

void frmNearlyElapsedClaims::load()
{
    {
        // Clearing and filling an editable combo changes its text. Unblocked, a repeated load()
        // would query once for each such change; blocked, the single LoadGrid() below does the
        // work.
        const QSignalBlocker block(cmbType);
        cmbType->clear();
        const auto &types = suite::MembershipTypeLib().Types();
        // The type library counts from 1 and the combo from 0, so type 1 becomes item 0.
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).TypeName);
        cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
    }
    // Set before the query, so the flag stays true when LoadGrid() throws and a new choice or edit
    // can still reload the list.
    loaded_ = true;
    LoadGrid();
}

// Finds the type by the combo's text, not by currentIndex(), which can still point at the last
// item picked while the user types something else.
void frmNearlyElapsedClaims::LoadGrid()
{
    // A text typed that names no item sends an empty code.
    const int index = cmbType->findText(cmbType->currentText(), Qt::MatchExactly);
    logic_.LoadGrid(typePosition(index));
    grdElapsed->setEnabled(!logic_.rows().isEmpty());
    showRows(grdElapsed, logic_.rows(), ClaimNoticeGrid::format(), ClaimNoticeGrid::widths());
    // The commands act on the current row, so a filled grid without one gets its first row. A row
    // that is already current is kept.
    if (!logic_.rows().isEmpty() && grdElapsed->currentRow() < 0)
        grdElapsed->setCurrentCell(0, 1);
}

// Grid row n stands for logic_.rows()[n], so both must keep the same order. With no current row
// the id is empty; an index past the end yields a default ListRow instead of reading outside the
// list.
QString frmNearlyElapsedClaims::currentClaim() const
{
    const int row = grdElapsed->currentRow();
    return row < 0 ? QString() : logic_.rows().value(row).cell(1);
}

void frmNearlyElapsedClaims::dataEntry()
{
    const QString id = currentClaim();
    // The dataEntry callback starts out unset, and calling an empty std::function would throw.
    if (id.isEmpty() || !windows.dataEntry)
        return;
    windows.dataEntry(id);
}

// Prepares the claim, opens its report and then marks it printed, in that order. An id that is
// blank after trimming ends it before anything is prepared.
void frmNearlyElapsedClaims::printPart34()
{
    const QString id = currentClaim();
    if (id.trimmed().isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString user;
    // The wait cursor covers the preparation only. It is taken off on both paths, and a failure
    // goes on to the caller, so no report opens and nothing is marked.
    try {
        user = logic_.preparePart34(id);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    reports::ReportRequest r;
    // The name lookup gets the trimmed id, while the report and logic_ get the id exactly as the
    // row holds it.
    r.PatientName = shared::GetFullName(id.trimmed());
    r.UserID = user;
    r.IdNum = id;
    r.WhatReport = 2;
    // The claim counts as printed only once its report has opened.
    if (windows.report(r, this))
        logic_.markPrinted(id);
}

void frmNearlyElapsedClaims::transmittalReport()
{
    if (windows.transmittalReport)
        windows.transmittalReport();
}

void frmNearlyElapsedClaims::printList()
{
    // The request carries the code alone, neither the type picked nor the current claim.
    reports::ReportRequest r;
    r.WhatReport = 62;
    windows.report(r, this);
}
