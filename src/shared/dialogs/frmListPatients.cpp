/*
 * Lets the user find a patient among discharges and leaves the text of the chosen row's first
 * column in MemberNumber. Callers may set Search and TypeName before showing: the first is the
 * starting search text, the second changes the headings and drops the third column. Changes to the
 * text, the dates or the payment box go through LoadList, which lays out an empty grid, queries
 * and binds the rows. OK is enabled only after a load that found some.
 */
#include "shared/dialogs/frmListPatients.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/PickerQueries.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace shared::dialogs;

frmListPatients::frmListPatients(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListPatients"));
    setWindowTitle(QStringLiteral("List of Patients"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *fraSearch = new QGroupBox(QStringLiteral("&1. Type first few letters of name or Member Number"), this);
    txtSearch = new QLineEdit(fraSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    (new QVBoxLayout(fraSearch))->addWidget(txtSearch);

    chkRange = new QCheckBox(QStringLiteral("Discharges Range"), this);
    chkRange->setObjectName(QStringLiteral("chkRange"));
    fraRange = new QGroupBox(this);
    fraRange->setObjectName(QStringLiteral("fraRange"));
    dtStart = new QDateEdit(fraRange);
    dtStart->setObjectName(QStringLiteral("dtStart"));
    dtEnd = new QDateEdit(fraRange);
    dtEnd->setObjectName(QStringLiteral("dtEnd"));
    // Named by the tick box that turns the range on.
    dtStart->setAccessibleName(QStringLiteral("Discharges Range, from"));
    dtEnd->setAccessibleName(QStringLiteral("Discharges Range, to"));
    for (QDateEdit *d : {dtStart, dtEnd}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    auto *rangeLayout = new QHBoxLayout(fraRange);
    rangeLayout->addWidget(dtStart);
    rangeLayout->addWidget(new QLabel(QStringLiteral("TO"), fraRange));
    rangeLayout->addWidget(dtEnd);
    chkWithOutPayment = new QCheckBox(QStringLiteral("Without Payment"), this);
    chkWithOutPayment->setObjectName(QStringLiteral("chkWithOutPayment"));

    auto *fraList = new QGroupBox(QStringLiteral("2. Select patient then click OK."), this);
    flexMSHList = makeGrid(fraList, QStringLiteral("flexMSHList"));
    (new QVBoxLayout(fraList))->addWidget(flexMSHList);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Neither button may react to Enter pressed in the search box or the list; the list handles
    // Enter itself.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto *options = new QHBoxLayout;
    options->addWidget(chkRange);
    options->addWidget(fraRange, 1);
    options->addWidget(chkWithOutPayment);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraSearch);
    layout->addLayout(options);
    layout->addWidget(fraList, 1);
    layout->addLayout(buttons);
    resize(640, 420);

    // A letter changed to upper case is put in with insert, which emits textChanged, so the list
    // reloads for it just as for ordinary typing.
    upperCaseTyping(txtSearch);
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this] { LoadList(); });
    ui::connect(chkWithOutPayment, &QCheckBox::clicked, this, [this] { LoadList(); });
    ui::connect(dtStart, &QDateEdit::dateChanged, this, [this] { LoadList(); });
    ui::connect(dtEnd, &QDateEdit::dateChanged, this, [this] { LoadList(); });
    // Ticking only enables or disables the date boxes and does not reload the list.
    ui::connect(chkRange, &QCheckBox::clicked, this, [this](bool on) { fraRange->setEnabled(on); });
    // Installed after the upper-case filter, so Qt asks this one first; every key but Down is
    // passed on to the other.
    onKey(txtSearch, [this](int key, const QString &) {
        if (key != Qt::Key_Down)
            return false;
        // The blank row of an empty list has no text in these cells, so focus stays in the search
        // box. Down is consumed either way.
        if (!cellText(flexMSHList, 0, 0).isEmpty() && !cellText(flexMSHList, 0, 1).isEmpty())
            flexMSHList->setFocus();
        return true;
    });
    onEnter(flexMSHList, [this] { choose(); });
    ui::connect(flexMSHList, &QTableWidget::cellDoubleClicked, this, [this] { choose(); });
    ui::connect(cmdOK, &QPushButton::clicked, this, [this] { choose(); });
    ui::connect(cmdCancel, &QPushButton::clicked, this, [this] {
        MemberNumber.clear();
        reject();
    });
}

void frmListPatients::showEvent(QShowEvent *event)
{
    // Every showing starts afresh: today's dates, both boxes ticked, no result.
    {
        // Without the blockers, each new date and the clearing of the text would run LoadList,
        // querying before the other fields are set.
        const QSignalBlocker b1(dtStart), b2(dtEnd), b3(txtSearch);
        // The server's date is preferred, so a wrong clock on the workstation does not shift the
        // range.
        const QDate today = db::defaultConnection() ? db::defaultConnection()->serverToday() : QDate::currentDate();
        dtStart->setDate(today);
        dtEnd->setDate(today);
        txtSearch->clear();
    }
    chkRange->setChecked(true);
    fraRange->setEnabled(true);
    // setChecked emits no clicked signal, so no load starts here. It must come before the search
    // text is set, because LoadList reads this box.
    chkWithOutPayment->setChecked(true);
    MemberNumber.clear();
    layoutList();
    cmdOK->setEnabled(false);
    // A search text loads the list at once (the text changes).
    txtSearch->setText(Search);
    QDialog::showEvent(event);
    txtSearch->setFocus();
    txtSearch->selectAll();
}

void frmListPatients::LoadList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on every way out, exceptions included; override cursors
    // stack, so each set needs its own restore.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    // The old rows go first, so a failed or empty query leaves a blank list and not the previous
    // patients.
    layoutList();
    const int columns = flexMSHList->columnCount();
    db::Recordset rs;
    // The answer is not needed: if reading fails, rs keeps its initial empty state and the branch
    // below disables OK.
    readList(this, [&] {
        rs = listPatientsByDischarges(*db::defaultConnection(), txtSearch->text(), dtStart->date(), dtEnd->date(), chkWithOutPayment->isChecked());
    });
    if (rs.RecordCount() > 0) {
        // The laid-out column count is passed as the minimum, so a result with fewer fields does
        // not narrow the grid.
        bindRows(flexMSHList, rs, 0, columns);
        cmdOK->setEnabled(true);
    } else {
        cmdOK->setEnabled(false);
    }
}

void frmListPatients::layoutList()
{
    flexMSHList->clear();
    const int columns = TypeName.isEmpty() ? 3 : 2;
    flexMSHList->setColumnCount(columns);
    setHeadings(flexMSHList, TypeName.isEmpty() ? QStringLiteral("Member # |<Name of Member |<Confinement")
                                                : QStringLiteral("<") + TypeName.trimmed() + QStringLiteral(" # |<Name of Member"));
    // The width is turned into twips and shared out 1 : 3 : 2. At 600 pixels the unit is 600 * 15
    // / 6 = 1500 twips, giving columns of 100, 300 and 200 pixels unless a heading needs more.
    const int unit = (flexMSHList->width() * 15) / 6;
    setTwipWidths(flexMSHList, {unit, unit * 3, unit * 2});
    // Three widths were given, so a two-column grid has just grown to three and is cut back here.
    flexMSHList->setColumnCount(columns);
    setEmptyRow(flexMSHList);
}

void frmListPatients::choose()
{
    // When no row is current, currentRow falls back to row 0, so OK then takes the first patient.
    MemberNumber = cellText(flexMSHList, currentRow(flexMSHList), 0);
    accept();
}
