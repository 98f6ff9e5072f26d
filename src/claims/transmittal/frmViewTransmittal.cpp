/*
 * Shows transmitted and untransmitted claims on two tabs, or the list for recording receipt by
 * PhilHealth on a third, depending on the view type. Construction only builds and connects the
 * controls; load() reads the data on first show, so the view type has to be set before that. The
 * two range lists are kept in this window and replaced by each search. The receipt rows and their
 * ticks live in the logic, so a click, a checkbox or a save changes the logic first and the table
 * is then redrawn from it.
 */
#include "claims/transmittal/frmViewTransmittal.h"

#include "claims/transmittal/FollowUpGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/StatusText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace claims::transmittal;

namespace {
// Headings are parted by a bar, and each has its entry in kListWidths: six headings, six widths.
// Patient Name is column 1, counting from 0, which is the column the two range searches pass to
// nameSearch().
const QString kListFormat = QStringLiteral("<Adm. # |<Patient Name |< Member Name |< Member Number |<Date Transmitted |< Member Type");
const QVector<int> kListWidths{800, 2500, 2500, 1500, 1500, 1500};
// Ten headings for ten widths; the last two columns have width 0. The extra column in front moves
// Patient Name from column 1 to 2, so the receipt search passes 2. Adding or moving a column means
// changing the widths and that number too.
const QString kReceiptFormat =
    QStringLiteral(" |<Adm. # |<Patient Name |< Member Name |< Member Number |<Date Transmitted |< Member Type |< PHIC Received| | ");
const QVector<int> kReceiptWidths{300, 800, 2500, 2500, 1500, 1500, 1500, 1500, 0, 0};

QDateEdit *datePicker(const char *name, QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return d;
}
QPushButton *button(const char *name, const char *text, QWidget *parent)
{
    auto *b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

// The connection is held by reference here and passed to the logic, so it must outlive the dialog.
frmViewTransmittal::frmViewTransmittal(db::Connection &c, QWidget *parent) : QDialog(parent), c_(c), logic_(c)
{
    setObjectName(QStringLiteral("frmViewTransmittal"));
    setWindowTitle(QStringLiteral("Un/Transmitted Claims"));
    tabTransmittal = new QTabWidget(this);
    tabTransmittal->setObjectName(QStringLiteral("tabTransmittal"));

    // Builds one range page and stores its widgets through the references to the member pointers,
    // so both range tabs share one layout. The page has no parent until addTab() takes it over.
    auto rangeTab = [&](QComboBox *&type, const char *typeName, QDateEdit *&first, const char *firstName, QDateEdit *&last,
                        const char *lastName, QPushButton *&find, const char *findName, QTableWidget *&grid, const char *gridName,
                        QLineEdit *&box, const char *boxName, QPushButton *&exit, const char *exitName) {
        auto *page = new QWidget;
        type = new QComboBox(page);
        type->setObjectName(QString::fromLatin1(typeName));
        first = datePicker(firstName, page);
        last = datePicker(lastName, page);
        find = button(findName, "Search", page);
        grid = newListGrid(QString::fromLatin1(gridName), page);
        box = new QLineEdit(page);
        box->setObjectName(QString::fromLatin1(boxName));
        exit = button(exitName, "Exit", page);
        auto *top = new QHBoxLayout;
        top->addWidget(type);
        top->addWidget(first);
        top->addWidget(last);
        top->addWidget(find);
        top->addStretch();
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(new QLabel(QStringLiteral("Search:"), page));
        bottom->addWidget(box);
        bottom->addStretch();
        bottom->addWidget(exit);
        auto *v = new QVBoxLayout(page);
        v->addLayout(top);
        v->addWidget(grid);
        v->addLayout(bottom);
        return page;
    };
    // The second picker, the end of the range, is dtpDate5 on this tab and dtpDate4 on the next,
    // so the numbers do not pair up in order. search() and search2() read the same pairs.
    tabTransmittal->addTab(rangeTab(cmbMedType, "cmbMedType", dtpDate1, "dtpDate1", dtpDate5, "dtpDate5", cmdSearch, "cmdSearch", grdTransmit,
                                    "grdTransmit", txtSearch, "txtSearch", cmdExit, "cmdExit"),
                           QStringLiteral("Transmitted Claims"));
    tabTransmittal->addTab(rangeTab(cmbMedType2, "cmbMedType2", dtpDate2, "dtpDate2", dtpDate4, "dtpDate4", cmdSearch2, "cmdSearch2",
                                    grdUntransmit, "grdUntransmit", txtSearch2, "txtSearch2", cmdExit2, "cmdExit2"),
                           QStringLiteral("Untransmitted Claims"));

    auto *page = new QWidget;
    dtpDate3 = datePicker("dtpDate3", page);
    dtpDate3->setAccessibleName(QStringLiteral("Transmittal Date")); // the day whose transmittals are listed
    cmbMedType3 = new QComboBox(page);
    cmbMedType3->setObjectName(QStringLiteral("cmbMedType3"));
    cmdSearch3 = button("cmdSearch3", "...", page);
    txtSearch3 = new QLineEdit(page);
    txtSearch3->setObjectName(QStringLiteral("txtSearch3"));
    grdPHICReceived = newListGrid(QStringLiteral("grdPHICReceived"), page);
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), page);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    chkShow = new QCheckBox(QStringLiteral("Show Already Received"), page);
    chkShow->setObjectName(QStringLiteral("chkShow"));
    dtpReceived = new QDateTimeEdit(page);
    dtpReceived->setObjectName(QStringLiteral("dtpReceived"));
    dtpReceived->setCalendarPopup(true);
    dtpReceived->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    cmdSave = button("cmdSave", "Save", page);
    cmdExit3 = button("cmdExit3", "Exit", page);
    auto *top = new QHBoxLayout;
    top->addWidget(dtpDate3);
    top->addWidget(cmbMedType3);
    top->addWidget(cmdSearch3);
    top->addWidget(new QLabel(QStringLiteral("Search:"), page));
    top->addWidget(txtSearch3);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chkSelectAll);
    bottom->addWidget(chkShow);
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("Date Received:"), page));
    bottom->addWidget(dtpReceived);
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdExit3);
    auto *v = new QVBoxLayout(page);
    v->addLayout(top);
    v->addWidget(grdPHICReceived);
    v->addLayout(bottom);
    tabTransmittal->addTab(page, QStringLiteral("PHIC Received"));
    (new QVBoxLayout(this))->addWidget(tabTransmittal);
    resize(900, 520);

    for (QPushButton *b : {cmdExit, cmdExit2, cmdExit3})
        ui::connect(b, &QPushButton::clicked, this, [this] { reject(); });
    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] { search(); });
    ui::connect(cmdSearch2, &QPushButton::clicked, this, [this] { search2(); });
    ui::connect(cmdSearch3, &QPushButton::clicked, this, [this] { search3(); });
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    // The column is ignored: a click anywhere in a row changes its tick.
    ui::connect(grdPHICReceived, &QTableWidget::cellClicked, this, [this](int row, int) { clickReceipt(row); });
    // clicked, unlike toggled, is raised by the clerk and not by setChecked(), so the resets in
    // load() do not reach the logic through these two boxes.
    ui::connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool on) {
        logic_.selectAll(on);
        showReceipt();
    });
    ui::connect(chkShow, &QCheckBox::clicked, this, [this](bool on) {
        logic_.setShowReceived(on);
        showReceipt();
    });
    // textEdited is not raised by setText(), so writing the capitals back does not call this
    // handler again. nameSearch() reads the box rather than t and so compares the capitals.
    ui::connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        // Typed letters enter as capitals in the two range lists.
        if (t != t.toUpper())
            txtSearch->setText(t.toUpper());
        nameSearch(grdTransmit, txtSearch, 1);
    });
    ui::connect(txtSearch2, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            txtSearch2->setText(t.toUpper());
        nameSearch(grdUntransmit, txtSearch2, 1);
    });
    // The text is left as typed here and the comparison is case-sensitive, so "abc" does not find
    // a row that reads "ABC".
    ui::connect(txtSearch3, &QLineEdit::textEdited, this, [this](const QString &) { nameSearch(grdPHICReceived, txtSearch3, 2); });
    ui::loadOnShow(this, QStringLiteral("Un/Transmitted Claims"), [this] { return loaded_; }, [this] { load(); });
}

void frmViewTransmittal::load()
{
    // Set before the reads, so it stays true even when one of them throws.
    loaded_ = true;
    const QStringList names = medTypeNames(c_);
    for (QComboBox *box : {cmbMedType, cmbMedType2, cmbMedType3}) {
        // Clearing first keeps the names from being doubled when load() is called again.
        box->clear();
        box->addItems(names);
    }
    // The member is called through this because the local has the same name. One reading serves
    // the pickers and the first lists, so they agree on the day even around midnight.
    const QDate today = this->today();
    for (QDateEdit *d : {dtpDate1, dtpDate5, dtpDate2, dtpDate4, dtpDate3})
        d->setDate(today);
    // The day comes from the replaceable today, the time from the system clock.
    dtpReceived->setDateTime(QDateTime(today, QTime::currentTime()));
    chkSelectAll->setChecked(false);
    chkShow->setChecked(false);
    const bool view = ViewTransmittalLogic::isView(viewType_);
    // Hiding a tab does not renumber the others, so index 2 stays the receipt page in both views.
    // A hidden tab is disabled as well.
    tabTransmittal->setTabVisible(0, view);
    tabTransmittal->setTabVisible(1, view);
    tabTransmittal->setTabVisible(2, !view);
    tabTransmittal->setTabEnabled(0, view);
    tabTransmittal->setTabEnabled(1, view);
    tabTransmittal->setTabEnabled(2, !view);
    if (view) {
        tabTransmittal->setCurrentIndex(0);
        // With no type names the index is -1, which leaves nothing selected.
        cmbMedType->setCurrentIndex(names.isEmpty() ? -1 : 0);
        cmbMedType2->setCurrentIndex(names.isEmpty() ? -1 : 0);
        // The opening lists cover today alone and pass no type position. search() and search2()
        // pass "3" and "4" instead, together with the position of the type chosen.
        transmitted_ = logic_.read(today, today, QStringLiteral("1"), QString());
        untransmitted_ = logic_.read(today, today, QStringLiteral("2"), QString());
        showList(grdTransmit, transmitted_);
        showList(grdUntransmit, untransmitted_);
        txtSearch->setFocus();
    } else {
        tabTransmittal->setCurrentIndex(2);
        // The choice has to be made before loadReceipt() below, which reads this index.
        cmbMedType3->setCurrentIndex(names.isEmpty() ? -1 : 0);
        // The receipt list opens on the type its own list shows.
        logic_.loadReceipt(today, typePosition(cmbMedType3->currentIndex()));
        showReceipt();
        txtSearch3->setFocus();
    }
}

void frmViewTransmittal::showList(QTableWidget *grid, const QVector<ListRow> &rows) { showRows(grid, rows, kListFormat, kListWidths); }

void frmViewTransmittal::showReceipt()
{
    // The ticks are not kept in the table: the function passed last asks the logic whether row r
    // is marked, and Picture names the column for the mark. Code that changes a mark must call
    // this afterwards to make it visible.
    showRows(grdPHICReceived, logic_.receiptRows(), kReceiptFormat, kReceiptWidths, ViewTransmittalLogic::Picture,
             [this](int r) { return logic_.marked(r); });
}

void frmViewTransmittal::search()
{
    // The rows are kept in transmitted_ and then shown, replacing the earlier result. If the read
    // throws, both the kept rows and the table stay as they were.
    transmitted_ = logic_.read(dtpDate1->date(), dtpDate5->date(), QStringLiteral("3"), typePosition(cmbMedType->currentIndex()));
    showList(grdTransmit, transmitted_);
}

void frmViewTransmittal::search2()
{
    untransmitted_ = logic_.read(dtpDate2->date(), dtpDate4->date(), QStringLiteral("4"), typePosition(cmbMedType2->currentIndex()));
    showList(grdUntransmit, untransmitted_);
}

void frmViewTransmittal::search3()
{
    // Unlike the range searches this takes a single day, and the rows stay in the logic rather
    // than in this window.
    logic_.loadReceipt(dtpDate3->date(), typePosition(cmbMedType3->currentIndex()));
    showReceipt();
}

void frmViewTransmittal::clickReceipt(int row)
{
    // The table's row number goes to the logic unchanged, so the table must show receiptRows() in
    // the same order and must not be sorted on its own.
    logic_.toggle(row);
    showReceipt();
    // Redrawing refills the table, so the clicked row is made current again. This does not raise
    // cellClicked and so does not toggle the row back.
    grdPHICReceived->setCurrentCell(row, 1);
}

void frmViewTransmittal::save()
{
    int written = 0;
    // Only the rows-changed error is handled here; any other leaves save() without a redraw or a
    // saved message.
    try {
        written = logic_.save(dtpReceived->dateTime());
    } catch (const db::RowsChangedError &e) {
        // Saved at another workstation meanwhile: the list as stored now.
        showReceipt();
        ui::showRowsChanged(e, this);
        return;
    }
    // Redrawn before the message, so the clerk reads it over the list as it stands after saving.
    // The count picks the wording: 0 reports that nothing was ticked, 1 gives "1 claim", 3 gives
    // "3 claims".
    showReceipt();
    ui::reportSaved(written == 0 ? QStringLiteral("No claim was ticked: no receipt saved.")
                                 : QStringLiteral("Receipt by PhilHealth saved for %1 %2.").arg(written).arg(written == 1 ? QStringLiteral("claim") : QStringLiteral("claims")));
}

// Moves to the first row from the top whose text in this column begins with the text in the box.
// Without a match the current row stays where it was.
void frmViewTransmittal::nameSearch(QTableWidget *grid, QLineEdit *box, int col)
{
    const QString text = box->text();
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem *item = grid->item(r, col);
        // Both sides are cut to the same length: for "AB" the cell "ABLE" gives "AB" and matches.
        // An empty box matches row 0, so clearing the search returns to the top. A cell without an
        // item counts as empty text.
        if ((item ? item->text() : QString()).left(text.size()) == text) {
            grid->setCurrentCell(r, col);
            grid->scrollToItem(grid->item(r, col), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}
