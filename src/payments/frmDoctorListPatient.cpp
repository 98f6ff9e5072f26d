/*
 * Lets the clerk enter what each doctor of a claim was paid under one receipt. The window draws
 * and collects text, while the logic object holds the rows, judges each typed cell and stores
 * them. On the first show the rows are loaded into a locked grid; Add Payment unlocks it, each
 * edited cell goes through the logic and its row is drawn again, and Save hands over the date and
 * receipt number. A flag marks the grid's own filling, so that it is not taken for typing.
 */
#include "payments/frmDoctorListPatient.h"

#include "payments/PaymentRecord.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/SelectOnEntry.h"
#include "shared/ActivityLog.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Logic = payments::DoctorPaymentLogic;

// The logic object is declared first among the members, so it takes its copy of the user before
// the name is moved into this window's own field.
frmDoctorListPatient::frmDoctorListPatient(db::Connection &c, const payments::PaymentSiteRules &site, QString user, QWidget *parent)
    : QDialog(parent), logic_(c, site, user), c_(c), site_(site), user_(std::move(user))
{
    setObjectName(QStringLiteral("frmDoctorListPatient"));
    setWindowTitle(QStringLiteral("Doctors List"));
    lblHospPayment = new QLabel(QStringLiteral("Hospital Payment:"), this);
    lblHospPayment->setObjectName(QStringLiteral("lblHospPayment"));
    txtORNumber = new QLineEdit(this);
    txtORNumber->setObjectName(QStringLiteral("txtORNumber"));
    txtORNumber->setReadOnly(true);
    auto *top = new QHBoxLayout;
    top->addWidget(lblHospPayment);
    top->addStretch();
    auto *orLabel = new QLabel(QStringLiteral("OR Number:"), this);
    orLabel->setBuddy(txtORNumber);
    top->addWidget(orLabel);
    top->addWidget(txtORNumber);

    fraDoctors = new QGroupBox(QStringLiteral("&List of Doctors"), this);
    fraDoctors->setObjectName(QStringLiteral("fraDoctors"));
    gridDoctors = new QTableWidget(0, 9, fraDoctors);
    gridDoctors->setObjectName(QStringLiteral("gridDoctors"));
    gridDoctors->setHorizontalHeaderLabels({QStringLiteral("DoctorID"), QStringLiteral("Doctor"), QStringLiteral("Amount"), QStringLiteral("Payment"),
                                            QStringLiteral("VAT"), QStringLiteral("Taxable PF"), QStringLiteral("Tax Rate"), QStringLiteral("W/Tax"),
                                            QStringLiteral("NET")});
    gridDoctors->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gridDoctors->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // A cell entered for typing opens with its amount selected, as the amount boxes do.
    ui::selectOnEntry(gridDoctors);
    dtdate = new QDateEdit(fraDoctors);
    dtdate->setObjectName(QStringLiteral("dtdate"));
    dtdate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtdate->setCalendarPopup(true);
    // Today is only the first upper limit; loading replaces it with the latest day allowed for the
    // payment.
    dtdate->setDateRange(QDate(2000, 1, 1), QDate::currentDate());
    auto *fg = new QVBoxLayout(fraDoctors);
    fg->addWidget(gridDoctors);
    auto *dateRow = new QHBoxLayout;
    auto *dateLabel = new QLabel(QStringLiteral("Date Paid:"), fraDoctors);
    dateLabel->setBuddy(dtdate);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(dtdate);
    dateRow->addStretch();
    fg->addLayout(dateRow);
    // The grid and the date stay locked until Add Payment, so opening the window to look at the
    // payments cannot change them.
    fraDoctors->setEnabled(false);

    cmdAddPayment = new QPushButton(QStringLiteral("Add Payment"), this);
    cmdAddPayment->setObjectName(QStringLiteral("cmdAddPayment"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddPayment);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraDoctors, 1);
    layout->addLayout(buttons);
    resize(900, 420);

    ui::connect(cmdAddPayment, &QPushButton::clicked, this, &frmDoctorListPatient::addPayment);
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmDoctorListPatient::save);
    // The doctors' payments typed and not saved: Close, Escape and the close box ask.
    typed_ = new ui::TypedWork(this, QStringLiteral("the doctors' payments"));
    // The exit is logged only once the clerk has agreed to leave, so a Close that is called off
    // leaves no log entry.
    ui::connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (!typed_->mayLeave())
            return;
        shared::SaveLog(c_, user_, QStringLiteral("Exit Doctor Payment Entry"), logic_.IDNumber.trimmed());
        accept();
    });
    // The signal also fires when the program puts an item into the grid. Without the flag, drawing
    // a row would be handled as typing and would call the cell rule again from within itself.
    ui::connect(gridDoctors, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!filling_)
            confirmCell(item->row(), item->column(), item->text());
    });
    // The loaded flag lets a caller run the load itself before the window is shown.
    ui::loadOnShow(this, QStringLiteral("Doctors List"), [this] { return loaded_; }, [this] { LoadDoctors(); });
}

// Fills the window from the logic object, which must already have its claim, date and receipt
// number. It also runs after a save that found the claim changed, so it must be fit to run again
// on a filled grid.
void frmDoctorListPatient::LoadDoctors()
{
    loaded_ = true;
    // The payment window's date as it shows it, whatever the two clocks say.
    dtdate->setMaximumDate(payments::latestPaymentDay(c_, logic_.DatePaid));
    // The upper limit is set before the date, since the box pulls a date beyond its limit back to
    // that limit. Without a valid payment date today is used.
    dtdate->setDate(logic_.DatePaid.isValid() ? logic_.DatePaid : QDate::currentDate());
    logic_.load(); // the receipt's number as the cashier's look-up spells it
    txtORNumber->setText(logic_.ORNumber);
    cmdAddPayment->setEnabled(!logic_.ORNumber.isEmpty());
    // Held over the whole loop; the row drawing puts the flag back as it found it, so it stays set
    // from row to row.
    filling_ = true;
    gridDoctors->setRowCount(int(logic_.rows.size()));
    for (int r = 0; r < logic_.rows.size(); ++r)
        showRow(r);
    filling_ = false;
    lblHospPayment->setText(logic_.hospitalPaymentCaption());
    // Comes last, so that the rows just loaded count as the saved state and Close does not ask
    // about them.
    typed_->markSaved();
}

// Draws one row from the logic object by putting new items in all nine cells. The grid deletes the
// items it held there, so no item pointer of the row may be kept across this call.
void frmDoctorListPatient::showRow(int r)
{
    // The earlier value is put back at the end, because the call may come from the loading loop,
    // where the flag must stay set, or from a confirmed cell, where it was clear.
    const bool was = filling_;
    filling_ = true;
    for (int col = 0; col < 9; ++col) {
        auto *item = new QTableWidgetItem(Logic::cellText(logic_.rows[r], col));
        // The cells left of the payment column identify the doctor's line and are closed to
        // typing; the payment column and those after it stay open.
        if (col < Logic::ColPayment)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        gridDoctors->setItem(r, col, item);
    }
    filling_ = was;
}

void frmDoctorListPatient::addPayment()
{
    fraDoctors->setEnabled(true);
    cmdAddPayment->setEnabled(false);
    cmdSave->setEnabled(true);
    // A claim without doctors has no cell to open, and the item look-up would give null.
    if (gridDoctors->rowCount() > 0) {
        gridDoctors->setCurrentCell(0, Logic::ColPayment);
        gridDoctors->editItem(gridDoctors->item(0, Logic::ColPayment));
    }
}

// Hands the typed text to the logic and draws the row again whether or not it was taken, since one
// amount can change others in its row and a refused text must give way to the stored value.
void frmDoctorListPatient::confirmCell(int row, int column, const QString &text)
{
    const bool taken = logic_.confirmCell(row, column, text);
    if (row >= 0 && row < logic_.rows.size())
        showRow(row);
    // Going back into the cell waits for the event loop, because the grid is still finishing the
    // edit that sent this signal. The item is looked up again then, as the drawing above replaced
    // it.
    if (!taken) {
        // Refused: the cell shows its value again and the clerk is back in it.
        QTimer::singleShot(0, this, [this, row, column] {
            if (QTableWidgetItem *item = gridDoctors->item(row, column)) {
                gridDoctors->setCurrentCell(row, column);
                gridDoctors->editItem(item);
            }
        });
        return;
    }
    // Moves down the same column for quick entry. With three rows, a payment confirmed in row 0
    // leads to row 1, while one in row 2 stays there, since 2 + 1 is not below 3.
    if ((column == Logic::ColPayment || column == Logic::ColVat || column == Logic::ColTaxRate) && row + 1 < gridDoctors->rowCount())
        gridDoctors->setCurrentCell(row + 1, column);
}

// Passes the date and receipt number to the logic, then stores. A save that fails without a
// changed claim leaves the grid open and the typing still marked unsaved, so the clerk can try
// again.
void frmDoctorListPatient::save()
{
    logic_.DatePaid = dtdate->date();
    logic_.ORNumber = txtORNumber->text();
    const bool saved = logic_.save();
    // Asked before the result is used: when the claim was changed, the typed rows are replaced by
    // the stored ones and the window stays open.
    if (logic_.claimChanged()) {
        LoadDoctors(); // the rows as they are stored now
        return;
    }
    if (saved) {
        // Returns the window to its locked state; further typing needs Add Payment again. It comes
        // before the close, so nothing is left marked as unsaved.
        typed_->markSaved();
        fraDoctors->setEnabled(false);
        cmdAddPayment->setEnabled(true);
        cmdSave->setEnabled(false);
        if (site_.doctorListClosesAfterSave)
            accept();
    }
}
