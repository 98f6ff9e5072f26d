/*
 * Lists claims that can be cancelled with a reason, and finds them by last name, admission number
 * or member number. A double click or Space on a row goes to logic_, which may answer that a
 * reason is needed; the reason panel then opens, and ok() confirms or escapeRemarks() abandons.
 * These steps act on the grid's current row, so showGrid() has to keep it across redraws. typed_
 * guards the reason text and is told it is saved whenever the panel is filled or closed.
 */
#include "claims/transmittal/frmCancellation.h"

#include "claims/transmittal/FollowUpGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/TypedWork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace claims::transmittal;

namespace {
// The eight headings here and the eight widths below match by position, and the last column is
// hidden by its zero width.
const QString kFormat = QStringLiteral(" |<Member Number |^Adm. # |<Patient Name |<Member Name |<Submitted Date |^Remarks| ");
const QVector<int> kWidths{300, 1200, 1200, 3000, 3000, 1200, 4000, 0};
// Background of the rows that are not the hit while a last name search has one.
const QColor kSearchColour(204, 208, 215);
} // namespace

frmCancellation::frmCancellation(db::Connection &c, const claims::transmittal::TransmittalSiteRules &site, const QString &employeeCode, QWidget *parent)
    : QDialog(parent), logic_(c, site, employeeCode)
{
    setObjectName(QStringLiteral("frmCancellation"));
    setWindowTitle(QStringLiteral("CANCELLATION OF PHILHEALTH"));
    ChkHideShow = new QCheckBox(QStringLiteral("Show Cancelled Form 1"), this);
    ChkHideShow->setObjectName(QStringLiteral("ChkHideShow"));
    cmdClose = new QPushButton(QStringLiteral("&CLOSE"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    txtSearch = new QLineEdit(this);
    // This object name is given to TypedWork below, as are those of the other search controls and
    // the grid, so a rename must be made in both places.
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdSearch = new QPushButton(QStringLiteral("..."), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    grdCancel = newListGrid(QStringLiteral("grdCancel"), this);
    grdCancel->installEventFilter(this);
    pc1 = new QWidget(this);
    pc1->setObjectName(QStringLiteral("pc1"));
    txtRemarks = new QLineEdit(pc1);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    // Lets eventFilter() take Enter and Escape before QDialog does, which would otherwise close
    // the window on Escape.
    txtRemarks->installEventFilter(this);
    cmdOk = new QPushButton(QStringLiteral("OK"), pc1);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    auto *panel = new QHBoxLayout(pc1);
    panel->addWidget(new QLabel(QStringLiteral("Reason to Cancel"), pc1));
    panel->addWidget(txtRemarks, 1);
    panel->addWidget(cmdOk);
    pc1->hide();

    auto *search = new QHBoxLayout;
    auto *by = new QLabel(QStringLiteral("SEARCH BY:"), this);
    by->setBuddy(cmbSearch);
    search->addWidget(by);
    search->addWidget(cmbSearch);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdSearch);
    search->addWidget(ChkHideShow);
    auto *legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("\u2716 CANCELLED"), this));
    legend->addWidget(new QLabel(QStringLiteral("\u2714 ACCEPT"), this));
    legend->addWidget(new QLabel(QStringLiteral("Double Click to Cancel Patient PhilHealth "), this));
    legend->addStretch();
    legend->addWidget(cmdClose);
    auto *v = new QVBoxLayout(this);
    v->addLayout(search);
    v->addWidget(grdCancel, 1);
    v->addWidget(pc1);
    v->addLayout(legend);
    resize(1000, 520);

    // searchList() compares the chosen text with "LastName", so that wording must stay the same in
    // both places.
    cmbSearch->addItems({QStringLiteral("LastName"), QStringLiteral("Adm. #"), QStringLiteral("Member #")});
    cmbSearch->setCurrentIndex(0);
    // The reason is the window's only typed work: the search and the list hold none.
    typed_ = new ui::TypedWork(this, QStringLiteral("the reason to cancel"),
                               {QStringLiteral("txtSearch"), QStringLiteral("cmbSearch"), QStringLiteral("ChkHideShow"), QStringLiteral("grdCancel")});
    typed_->closeBy(cmdClose);
    ui::connect(ChkHideShow, &QCheckBox::toggled, this, [this](bool on) {
        logic_.setShowCancelled(on);
        showGrid();
    });
    ui::connect(grdCancel, &QTableWidget::cellDoubleClicked, this, [this](int, int) { doubleClick(); });
    ui::connect(cmdOk, &QPushButton::clicked, this, [this] { ok(); });
    // textEdited() is not emitted by setText(), so writing the capitals back does not call this
    // handler again.
    ui::connect(txtRemarks, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            txtRemarks->setText(t.toUpper());
    });
    ui::connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        // An apostrophe becomes a blank and letters enter as capitals.
        QString clean = t.toUpper();
        // For example, "o'neil" becomes "O NEIL". The box is corrected before searchList(), which
        // reads its text from there.
        clean.replace(QLatin1Char('\''), QLatin1Char(' '));
        if (clean != t)
            txtSearch->setText(clean);
        searchList();
    });
    ui::loadOnShow(this, QStringLiteral("CANCELLATION OF PHILHEALTH"), [this] { return loaded_; }, [this] { load(); });
}

void frmCancellation::load()
{
    // Set before the reading, so it stays true even if logic_.load() throws.
    loaded_ = true;
    logic_.setShowCancelled(ChkHideShow->isChecked());
    logic_.load();
    // An empty list is disabled, so there is no row to double click.
    grdCancel->setEnabled(!logic_.rows().isEmpty());
    showGrid();
    typed_->markSaved();
}

void frmCancellation::showGrid()
{
    // Remembered because ok() and escapeRemarks() ask the grid for its current row after this
    // redraw.
    const int current = grdCancel->currentRow();
    showRows(grdCancel, logic_.rows(), kFormat, kWidths);
    for (int r = 0; r < grdCancel->rowCount(); ++r) {
        // item() is used without a check here, so showRows() must have put an item into each cell.
        grdCancel->item(r, CancellationLogic::Picture)->setText(logic_.cancelled(r) ? QStringLiteral("\u2716") : QStringLiteral("\u2714"));
        if (found_ >= 0)
            for (int col = 0; col < grdCancel->columnCount(); ++col)
                grdCancel->item(r, col)->setBackground(r == found_ ? markedColour() : kSearchColour);
    }
    // The list may have become shorter, for instance when cancelled rows are hidden, so the old
    // row is selected only if it still exists.
    if (current >= 0 && current < grdCancel->rowCount())
        grdCancel->setCurrentCell(current, 2);
}

void frmCancellation::doubleClick()
{
    // The current row is read here rather than passed in, so the mouse and the Space key share
    // this path.
    const int row = grdCancel->currentRow();
    if (logic_.doubleClick(row) == CancellationLogic::Step::AskReason) {
        showGrid();
        txtRemarks->setText(logic_.rows()[row].cell(CancellationLogic::Remarks));
        pc1->show();
        txtRemarks->setFocus();
        // The remarks just filled in are the starting point; only what is typed after this counts
        // as unsaved work.
        typed_->markSaved();
        return;
    }
    showGrid();
}

void frmCancellation::ok()
{
    // The row and the reason are read before the panel is hidden and the grid redrawn.
    logic_.confirm(grdCancel->currentRow(), txtRemarks->text());
    pc1->hide();
    showGrid();
    typed_->markSaved();
}

void frmCancellation::escapeRemarks()
{
    // Leaving the reason box puts the row back as it stood; nothing is written. A reason typed
    // there is asked about first, as closing the window would drop it.
    if (!typed_->mayLeave())
        return;
    // Focus moves to the grid first, since hiding the box that holds it would make Qt choose
    // another widget.
    grdCancel->setFocus();
    pc1->hide();
    logic_.abandon(grdCancel->currentRow());
    showGrid();
    typed_->markSaved();
}

void frmCancellation::searchList()
{
    const QString entry = cmbSearch->currentText();
    const int row = logic_.search(entry, txtSearch->text());
    // A last name match on row 5 sets found_ to 5 and colours the list; the same match by
    // admission number leaves found_ at -1 and just selects the row.
    found_ = entry == QLatin1String("LastName") ? row : -1;
    if (entry == QLatin1String("LastName"))
        showGrid();
    // Comes after the redraw, which restores the earlier selection. A negative row means no match,
    // and the selection then stays where it was.
    if (row >= 0) {
        grdCancel->setCurrentCell(row, 2);
        grdCancel->scrollToItem(grdCancel->item(row, 2), QAbstractItemView::PositionAtTop);
    }
}

bool frmCancellation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == txtRemarks && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            ui::guard(QStringLiteral("OK"), [this] { ok(); }, this);
            // Returning true stops the key here, so Enter confirms the reason without also
            // pressing a default button of the dialog.
            return true;
        }
        if (watched == txtRemarks && key == Qt::Key_Escape) {
            ui::guard(QStringLiteral("Cancel"), [this] { escapeRemarks(); }, this);
            return true;
        }
        if (watched == grdCancel && key == Qt::Key_Space) {
            ui::guard(QStringLiteral("Cancel"), [this] { doubleClick(); }, this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
