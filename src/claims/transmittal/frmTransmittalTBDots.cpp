/*
 * Builds the TB-DOTS transmittal dialog and carries the clerk's actions to TransmittalTBDots,
 * which holds the state and does the work. An action that changes claims goes through act(): the
 * number and date on screen are copied into the logic, one step runs, and refresh() writes the
 * logic's text, captions, enabled flags and grid back to the controls. The window hands itself to
 * the logic, which can call back to lay out the letter, show it and return the focus to the number
 * box. layOutLetter() has to come before showLetter(), since the letter lives only between the
 * two.
 */
#include "claims/transmittal/frmTransmittalTBDots.h"

#include "claims/transmittal/frmTransmittalByBatch.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/frmView2.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace claims::transmittal {

// The order matters: controls are created, the logic is opened, its state is shown, and only then
// are the signals connected. Setting the first date therefore does not run LoadList through the
// dateChanged handler.
frmTransmittalTBDots::frmTransmittalTBDots(QWidget *parent) : QDialog(parent), LetterWindows(this)
{
    setObjectName(QStringLiteral("frmTransmittalTBDots"));
    setWindowTitle(QStringLiteral("Transmittal Report for TB-Dots Patient"));
    // The default connection is dereferenced here, so it must exist before this window is
    // constructed.
    logic_ = std::make_unique<TransmittalTBDots>(*db::defaultConnection(), suite::ClaimLib(), *this);
    if (suite::UserAccount *u = suite::ActiveUser())
        logic_->employeeCode = u->EmployeeCode();
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *fraEntry = new QGroupBox(QStringLiteral("&1. Admission No. Entry"), this);
    auto *el = new QHBoxLayout(fraEntry);
    txtAdmNum = new QLineEdit(fraEntry);
    txtAdmNum->setObjectName(QStringLiteral("txtAdmNum"));
    txtAdmNum->setAccessibleName(QStringLiteral("Admission No.")); // its frame's caption
    cmdAdd = new QPushButton(QStringLiteral("&Add"), fraEntry);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    el->addWidget(txtAdmNum, 1);
    el->addWidget(cmdAdd);
    auto *fraDate = new QGroupBox(QStringLiteral("&3. Transmittal Date"), this);
    auto *dl = new QHBoxLayout(fraDate);
    dpTransDate = new QDateEdit(fraDate);
    dpTransDate->setObjectName(QStringLiteral("dpTransDate"));
    dpTransDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dpTransDate->setCalendarPopup(true);
    dpTransDate->setAccessibleName(QStringLiteral("Transmittal Date")); // its frame's caption
    dl->addWidget(dpTransDate);
    top->addWidget(fraEntry, 2);
    top->addWidget(fraDate, 1);
    outer->addLayout(top);
    auto *fraClaims = new QGroupBox(QStringLiteral("&2. Claims for Transmittal"), this);
    auto *cl = new QVBoxLayout(fraClaims);
    flexMSHEntry = new QTableWidget(fraClaims);
    flexMSHEntry->setObjectName(QStringLiteral("flexMSHEntry"));
    flexMSHEntry->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexMSHEntry->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexMSHEntry->verticalHeader()->hide();
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), fraClaims);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cl->addWidget(flexMSHEntry, 1);
    cl->addWidget(cmdDelete, 0, Qt::AlignLeft);
    outer->addWidget(fraClaims, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    cmdGenerate = new QPushButton(QStringLiteral("&Generate Transmittal Report"), this);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdClose);
    outer->addLayout(bottom);

    logic_->open();
    // The limit is set before the date, so the picker would bring a transDate later than today
    // back to today.
    dpTransDate->setMaximumDate(QDate::currentDate());
    dpTransDate->setDate(logic_->transDate);
    refresh();

    // L refers to the object logic_ owns, not to a local copy. logic_ is set once, above, so the
    // reference stays good in the handlers below for as long as the window lives.
    TransmittalTBDots &L = *logic_;
    ui::connect(cmdAdd, &QPushButton::clicked, this, [this, &L] { act([&] { L.add(); }); });
    ui::connect(txtAdmNum, &QLineEdit::returnPressed, this, [this, &L] { act([&] { L.add(); }); });
    ui::connect(txtAdmNum, &QLineEdit::textChanged, this, [this, &L](const QString &t) {
        if (t != t.toUpper()) {
            // Without the blocker setText would raise textChanged again and enter this handler a
            // second time. The logic gets its text from the box afterwards, so typing "ab1" stores
            // "AB1".
            QSignalBlocker b(txtAdmNum);
            txtAdmNum->setText(t.toUpper());
        }
        L.txtAdmNum = txtAdmNum->text();
        // Typing governs the button only while it reads "&Add". Under another caption the logic's
        // addEnabled, set when a row is entered, is left alone.
        if (L.addCaption == QLatin1String("&Add"))
            cmdAdd->setEnabled(!L.txtAdmNum.isEmpty());
    });
    ui::connect(dpTransDate, &QDateEdit::dateChanged, this, [this, &L](const QDate &d) { act([&] { L.LoadList(d); }); });
    ui::connect(cmdDelete, &QPushButton::clicked, this, [this, &L] { act([&] { L.deleteClaim(); }); });
    ui::connect(cmdGenerate, &QPushButton::clicked, this, [this, &L] { act([&] { L.generate(); }); });
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    ui::connect(flexMSHEntry, &QTableWidget::currentCellChanged, this, [this, &L](int row, int, int, int) {
        // The row is negative when the table has no current cell, and there is then no claim to
        // enter.
        if (row < 0)
            return;
        // The logic's grid counts one row more than the table: table row 0 is its row 1.
        L.grid.setCurrentRow(row + 1);
        L.rowEntered();
        // Only the buttons are updated here. A full refresh() would refill the table from inside
        // the table's own signal.
        cmdAdd->setText(L.addCaption);
        cmdAdd->setEnabled(L.addEnabled);
        cmdDelete->setEnabled(L.deleteEnabled);
    });
}

// Defined here, where frmView2 is a complete type; the header only forward-declares it, and the
// unique_ptr needs the full type to delete the letter.
frmTransmittalTBDots::~frmTransmittalTBDots() = default;

// Runs one step of the logic between reading the controls and showing the result. If the step
// throws, the window is still refreshed, so it shows what the logic holds by then, and the error
// goes on to the caller.
void frmTransmittalTBDots::act(const std::function<void()> &step)
{
    logic_->txtAdmNum = txtAdmNum->text();
    logic_->transDate = dpTransDate->date();
    try {
        step();
    } catch (...) {
        refresh();
        throw;
    }
    refresh();
}

void frmTransmittalTBDots::refresh()
{
    const TransmittalTBDots &L = *logic_;
    // Signals are blocked so that writing the number does not run the typing handler and refilling
    // the table does not call rowEntered() on the logic.
    QSignalBlocker b(txtAdmNum), t(flexMSHEntry);
    // Setting equal text would still move the cursor to the end, so the box is left alone when
    // nothing differs.
    if (txtAdmNum->text() != L.txtAdmNum)
        txtAdmNum->setText(L.txtAdmNum);
    cmdAdd->setText(L.addCaption);
    // With the caption "&Add" and "123" in the box the button is enabled even if addEnabled is
    // false; with any other caption addEnabled alone decides.
    cmdAdd->setEnabled(L.addEnabled || (L.addCaption == QLatin1String("&Add") && !L.txtAdmNum.isEmpty()));
    cmdDelete->setEnabled(L.deleteEnabled);
    showGrid(flexMSHEntry, L.grid);
}

bool frmTransmittalTBDots::layOutLetter(const reports::ReportRequest &request)
{
    // Replacing the pointer destroys a letter laid out earlier. Only the ReportRequest part of the
    // new window is assigned, and it must be filled before load().
    letter_ = std::make_unique<reports::frmView2>(this);
    static_cast<reports::ReportRequest &>(*letter_) = request;
    return letter_->load();
}

void frmTransmittalTBDots::showLetter()
{
    // exec() returns when the clerk closes the letter, which is then destroyed. With no letter
    // laid out the call does nothing.
    if (letter_)
        letter_->exec();
    letter_.reset();
}

void frmTransmittalTBDots::focusAdmNum() { txtAdmNum->setFocus(); }

void frmTransmittalTBDots::keyPressEvent(QKeyEvent *event)
{
    // QDialog answers Escape with reject(); going through close() brings up the question in
    // closeEvent() instead.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTransmittalTBDots::closeEvent(QCloseEvent *event)
{
    // No is the default answer, and anything but Yes ignores the event, which keeps the window
    // open.
    if (ui::Prompt::message(QStringLiteral("Are sure to close Transmittal Report windows?"), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Question,
                            ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No)
        != ui::Prompt::Answer::Yes) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace claims::transmittal
