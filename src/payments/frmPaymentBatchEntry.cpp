/*
 * Runs a dialog in which one receipt is confirmed and then shared out over several claims. The
 * state lives in logic_: an action copies the boxes into it with readBoxes(), calls one of its
 * methods, then redraws through showList(), showClaim(), showEntry() or showTotals(). The claim
 * frame starts disabled, and confirmReceipt() opens it once logic_ allows, so a receipt normally
 * comes before search(), autoCompute() and save(). typed_ tracks unsaved typing and is reset with
 * markSaved() only after the boxes have been redrawn, so that figures written by the window do not
 * count as the clerk's work. Password, access-code and report dialogs are reached through
 * callbacks.
 */
#include "payments/frmPaymentBatchEntry.h"

#include "payments/frmDoctorListPatient.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/SelectOnEntry.h"
#include "platform/ui/TypedInput.h"
#include "platform/ui/TypedWork.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"
#include "shared/dialogs/ListPatients.h"
#include "shared/dialogs/SupervisorPasswordDialog.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using payments::BatchPaymentLogic;
using shared::Money;

namespace {
// The parent owns the box. The defaults suit figures, ten characters aligned right; text boxes
// pass false and state their own length.
QLineEdit *box(QWidget *parent, const char *name, int maxLength = 10, bool right = true)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    if (right)
        e->setAlignment(Qt::AlignRight);
    return e;
}
QPushButton *button(QWidget *parent, const QString &text, const char *name)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
// A listed payment's net is named as the box a correction of it shows it in ("&Payment"), its
// tax beside it.
const QStringList kHeader = {QString(), QStringLiteral("Adm #"), QStringLiteral("Patient Name"), QStringLiteral("Confinement"),
                             QStringLiteral("Date Paid"), QStringLiteral("Payment"), QStringLiteral("Claim"), QStringLiteral("Status"),
                             QStringLiteral("Tax"), QStringLiteral("PF")};
// Qt reports the main Enter key and the keypad one as different keys, so both have to be tested.
bool isEnter(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
// An amount box: typed key by key, formatted when the clerk leaves it; entered, it selects its
// amount so that what the clerk types replaces it.
QLineEdit *amountBox(QWidget *parent, const char *name, bool negativeShown = false)
{
    auto *e = box(parent, name);
    ui::AmountBox::Options o;
    o.negativeShown = negativeShown;
    ui::AmountBox::attach(e, o);
    ui::selectOnEntry(e);
    return e;
}
// With blankZero a zero amount leaves the box empty, otherwise it is shown as a figure. Going
// through the attached AmountBox rather than setText() means the box must have been made by
// amountBox() first.
void showAmount(QLineEdit *box, Money amount, bool blankZero)
{
    if (blankZero && amount.isZero())
        ui::AmountBox::of(box)->clear();
    else
        ui::AmountBox::of(box)->show(amount);
}
} // namespace

// Builds the widgets and fills them before connecting signals, so the opening values set off no
// handler. The connection is kept by reference and must outlive the dialog. user is passed on to
// logic_ before it is moved into user_, which relies on logic_ being declared ahead of user_ in
// the class.
frmPaymentBatchEntry::frmPaymentBatchEntry(db::Connection &c, const payments::PaymentSiteRules &site, QString user, QWidget *parent)
    : QDialog(parent), logic_(c, site, user), c_(c), site_(site), user_(std::move(user))
{
    setObjectName(QStringLiteral("frmPaymentBatchEntry"));
    setWindowTitle(QStringLiteral("Philhealth Payment Entry"));

    // Receipt area.
    auto *top = new QHBoxLayout;
    txtPayment = box(this, "txtPayment", 15, false);
    auto *orLabel = new QLabel(QStringLiteral("&OR Number"), this);
    orLabel->setBuddy(txtPayment);
    dtPayment = new QDateTimeEdit(this);
    dtPayment->setObjectName(QStringLiteral("dtPayment"));
    dtPayment->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtPayment->setCalendarPopup(true);
    auto *dateLabel = new QLabel(QStringLiteral("&Date"), this);
    dateLabel->setBuddy(dtPayment);
    cmdOK = button(this, QStringLiteral("&Ok"), "cmdOK");
    top->addWidget(orLabel);
    top->addWidget(txtPayment);
    top->addWidget(dateLabel);
    top->addWidget(dtPayment);
    top->addWidget(cmdOK);
    top->addStretch();

    // Claim frame.
    Frame1 = new QGroupBox(QStringLiteral(" Patient Information"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Disabling the group disables its children too, so the search, the amounts and Save stay out
    // of reach until confirmReceipt() enables the frame.
    Frame1->setEnabled(false);
    auto *g = new QGridLayout(Frame1);
    txtSearch = box(Frame1, "txtSearch", 10, false);
    cmdSearch = button(Frame1, QStringLiteral("..."), "cmdSearch");
    cmdSearch->setToolTip(QStringLiteral("Click here to search patient"));
    chkRefunded = new QCheckBox(QStringLiteral("No Deductions"), Frame1);
    chkRefunded->setObjectName(QStringLiteral("chkRefunded"));
    g->addWidget(new QLabel(QStringLiteral("Adm. #"), Frame1), 0, 0);
    g->addWidget(txtSearch, 0, 1);
    g->addWidget(cmdSearch, 0, 2);
    g->addWidget(chkRefunded, 0, 3);
    const char *infoCaptions[] = {"Name", "Hospital #", "Confinement", "Member", "Number", "Date of Claim", "Total Claim (HB + PF)"};
    // Row 0 of the grid holds the search controls, so caption i goes to row i + 1: "Name" to row 1
    // and the total claim, i = 6, to row 7. showClaim() fills the labels by the same indexes, so
    // captions and texts must keep one order.
    for (int i = 0; i < 7; ++i) {
        lblPatInfo[i] = new QLabel(Frame1);
        lblPatInfo[i]->setObjectName(QStringLiteral("lblPatInfo_%1").arg(i));
        g->addWidget(new QLabel(QString::fromLatin1(infoCaptions[i]), Frame1), i + 1, 0);
        g->addWidget(lblPatInfo[i], i + 1, 1, 1, 3);
    }
    const char *paymentCaptions[] = {"Hospital Claim", "HB Total Payments"};
    // These continue below the seven captions, in rows 8 and 9.
    for (int i = 0; i < 2; ++i) {
        lblPayment[i] = new QLabel(Frame1);
        lblPayment[i]->setObjectName(QStringLiteral("lblPayment_%1").arg(i));
        g->addWidget(new QLabel(QString::fromLatin1(paymentCaptions[i]), Frame1), 8 + i, 0);
        g->addWidget(lblPayment[i], 8 + i, 1);
    }
    int row = 0;
    // Fills columns 4 and 5 of the next free row, and row is captured by reference so that
    // successive calls move down. The order of the calls below is therefore the order on screen.
    // The buddy lets the caption's Alt letter move the focus to its box.
    auto labelled = [&](const QString &text, QWidget *w) {
        auto *l = new QLabel(text, Frame1);
        l->setBuddy(w);
        g->addWidget(l, row, 4);
        g->addWidget(w, row, 5);
        ++row;
        return l;
    };
    txtORAmount = box(Frame1, "txtORAmount", 30);
    txtORAmount->setReadOnly(true);
    labelled(QStringLiteral("&OR Amount:"), txtORAmount);
    txtRoomBoard = amountBox(Frame1, "txtRoomBoard");
    txtDrugs = amountBox(Frame1, "txtDrugs");
    txtOthers = amountBox(Frame1, "txtOthers");
    txtORAmt = amountBox(Frame1, "txtORAmt");
    txtTax = amountBox(Frame1, "txtTax");
    labelled(QStringLiteral("&Room and Board"), txtRoomBoard);
    labelled(QStringLiteral("&Drugs"), txtDrugs);
    labelled(QStringLiteral("&Xray/Lab/Others"), txtOthers);
    labelled(QStringLiteral("&OR"), txtORAmt);
    txtORAmt->setAccessibleName(QStringLiteral("Operating Room")); // "OR" alone reads as the receipt's
    lblTax = labelled(QStringLiteral("&Tax"), txtTax);
    // Computed below 0.00 where the tax is more than the categories (none is typed so): the
    // figures' refusal names the tax (shared::paymentFiguresRefusal), and a case-rate payment keeps
    // the doctors' tax so.
    txtEntry = amountBox(Frame1, "txtEntry", true);
    labelled(QStringLiteral("&Payment"), txtEntry);
    txtAPVNum = box(Frame1, "txtAPVNum", 100, false);
    labelled(QStringLiteral("APV Number "), txtAPVNum);
    txtOutside = amountBox(Frame1, "txtOutside");
    labelled(QStringLiteral("Outside Charges"), txtOutside);
    compute = button(Frame1, QStringLiteral("Auto-Compute >>>"), "compute");
    cmdSave = button(Frame1, QStringLiteral("&Save"), "cmdSave");
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    cmdCancel_Update = button(Frame1, QStringLiteral("&Cancel"), "cmdCancel_Update");
    auto *frameButtons = new QHBoxLayout;
    frameButtons->addWidget(compute);
    frameButtons->addStretch();
    frameButtons->addWidget(cmdSave);
    frameButtons->addWidget(cmdCancel_Update);
    // Row 10 is the first one free below the captions, which end at row 9; the right-hand column
    // ends sooner, at row 8.
    g->addLayout(frameButtons, 10, 0, 1, 6);
    // The tax box is hidden, not left out, because readBoxes(), showEntry() and save() use it at
    // such a site as well.
    if (site_.noWithholdingTax) {
        txtTax->setVisible(false);
        lblTax->setVisible(false);
    }

    // The list and the bottom row.
    flexMSHList = new QTableWidget(0, int(kHeader.size()), this);
    flexMSHList->setObjectName(QStringLiteral("flexMSHList"));
    flexMSHList->setHorizontalHeaderLabels(kHeader);
    // Cells are not edited in place, which leaves the double-click free to start a correction
    // through correctRow().
    flexMSHList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexMSHList->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexMSHList->setSelectionMode(QAbstractItemView::SingleSelection);
    flexMSHList->verticalHeader()->setVisible(false);
    txtTotalAmount = box(this, "txtTotalAmount", 30);
    txtTotalAmount->setReadOnly(true);
    cmdPrint = button(this, QStringLiteral("&Print"), "cmdPrint");
    cmdDelete = button(this, QStringLiteral("&Delete"), "cmdDelete");
    cmdDoc = button(this, QStringLiteral("View Doctor"), "cmdDoc");
    cmdCancel = button(this, QStringLiteral("&Close"), "cmdCancel");
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    auto *bottom = new QHBoxLayout;
    auto *totalLabel = new QLabel(QStringLiteral("Total Amount"), this);
    bottom->addWidget(totalLabel);
    bottom->addWidget(txtTotalAmount);
    bottom->addStretch();
    for (QPushButton *b : {cmdPrint, cmdDelete, cmdDoc, cmdCancel})
        bottom->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addWidget(flexMSHList, 1);
    layout->addLayout(bottom);
    ui::resizeWithinScreen(this, QSize(1100, 700));

    // Opening.
    cmdCancel_Update->setVisible(true);
    dtPayment->setDateTime(QDateTime::currentDateTime());
    // dtPayment's change handler is connected further down, so the opening date has to be copied
    // into logic_ by hand here.
    logic_.paymentDate = dtPayment->dateTime();
    showList();
    showTotals();

    // The answer is the dialog's OKCharge after it closes, not the result of exec().
    // deleteSelected() hands this callback to logic_.
    askPassword = [this] {
        frmDeletePassword password(this);
        password.exec();
        return password.OKCharge;
    };
    printReport = [this](const QString &reportDate, const QString &receipt) {
        reports::frmView view(this);
        view.WhatReport = 27;
        view.ReportDate = reportDate;
        view.ORNumber = receipt;
        view.exec();
    };

    // eventFilter() gives Enter its meaning in these boxes. A box added to this list without a
    // branch of its own there is treated as an allocation box: Enter recomputes and moves on.
    for (QLineEdit *e : {txtPayment, txtSearch, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtEntry})
        e->installEventFilter(this);
    // setText() moves the cursor to the end, so its position is put back: an "a" typed after "12"
    // in "123" gives "12A3" with the cursor still at 3. textEdited fires for the user's typing
    // only, so the setText() here does not call the handler again.
    ui::connect(txtPayment, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = txtPayment->cursorPosition();
        txtPayment->setText(t.toUpper());
        txtPayment->setCursorPosition(pos);
    });
    // textChanged also fires for setText(), so Save follows the receipt number when the program
    // writes it, not only when the clerk types it.
    ui::connect(txtPayment, &QLineEdit::textChanged, this, [this](const QString &t) { cmdSave->setEnabled(!t.isEmpty()); });
    ui::connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = txtSearch->cursorPosition();
        txtSearch->setText(t.toUpper());
        txtSearch->setCursorPosition(pos);
    });
    ui::connect(cmdOK, &QPushButton::clicked, this, &frmPaymentBatchEntry::confirmReceipt);
    ui::connect(cmdSearch, &QPushButton::clicked, this, &frmPaymentBatchEntry::search);
    // Ticking the box repeats the search in its no-deductions form, but only with two or more
    // characters in the search box. Unticking searches nothing.
    ui::connect(chkRefunded, &QCheckBox::toggled, this, [this](bool on) {
        if (on && txtSearch->text().trimmed().size() > 1)
            search();
    });
    // Leaving one of these boxes recomputes the entry from all of them. txtEntry is not in the
    // list, so leaving the Payment box does not by itself recompute what was typed there. Zeros
    // are shown, since the clerk is in the middle of the figures.
    for (QLineEdit *e : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax})
        ui::connect(e, &QLineEdit::editingFinished, this, [this] {
            readBoxes();
            logic_.ComputeTotalEntry();
            showEntry(true);
        });
    ui::connect(compute, &QPushButton::clicked, this, &frmPaymentBatchEntry::autoCompute);
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmPaymentBatchEntry::save);
    ui::connect(cmdCancel_Update, &QPushButton::clicked, this, &frmPaymentBatchEntry::cancelUpdate);
    ui::connect(flexMSHList, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { correctRow(r); });
    // A single click only copies the admission number to the search box and loads nothing. The
    // range test is needed because an empty list still shows one row: a click there gives r = 0
    // while logic_.rows is empty.
    ui::connect(flexMSHList, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (r >= 0 && r < logic_.rows.size() && !logic_.rows[r].idNum.trimmed().isEmpty())
            txtSearch->setText(logic_.rows[r].idNum.trimmed());
    });
    // Keeps logic_ in step with the date box between calls of readBoxes(). Code that sets the box
    // from logic_.paymentDate has to block this signal, as confirmReceipt() does.
    ui::connect(dtPayment, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &d) { logic_.paymentDate = d; });
    ui::connect(cmdPrint, &QPushButton::clicked, this, &frmPaymentBatchEntry::print);
    ui::connect(cmdDelete, &QPushButton::clicked, this, &frmPaymentBatchEntry::deleteSelected);
    ui::connect(cmdDoc, &QPushButton::clicked, this, &frmPaymentBatchEntry::viewDoctor);
    // The work is what the entry boxes hold for the claim shown; the receipt, the search and the
    // list are what was saved or looked up.
    typed_ = new ui::TypedWork(this, QStringLiteral("the claim's payment"),
                               {QStringLiteral("txtPayment"), QStringLiteral("dtPayment"), QStringLiteral("txtSearch"), QStringLiteral("flexMSHList"),
                                QStringLiteral("txtTotalAmount"), QStringLiteral("txtORAmount"), QStringLiteral("chkRefunded")});
    // When mayLeave() says no, the window stays open and nothing is logged. The closing is written
    // to the activity log before accept() ends the dialog.
    ui::connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (!typed_->mayLeave())
            return;
        shared::SaveLog(c_, user_, QStringLiteral("Close Payment Batch Entry"));
        logic_.EntryChanged = false;
        accept();
    });
}

// A window can be shown more than once, for instance after being minimised, so the focus and the
// saved mark are set the first time only. Repeating markSaved() later would make the clerk's
// unsaved typing pass for saved.
void frmPaymentBatchEntry::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (firstActivation_) {
        firstActivation_ = false;
        txtPayment->setFocus();
        typed_->markSaved();
    }
}

// Brings logic_ up to date with the screen and is called before logic_ acts on typed figures. The
// claim number is not taken from txtSearch here: logic_.IdNum changes only when a claim is
// searched for or a listed payment is taken up.
void frmPaymentBatchEntry::readBoxes()
{
    logic_.receiptBox = txtPayment->text();
    logic_.paymentDate = dtPayment->dateTime();
    const auto amount = [](QLineEdit *box) { return ui::AmountBox::of(box)->value(); };
    logic_.apvNumber = txtAPVNum->text();
    // An empty Payment box and a typed zero are different things: "" resets the optional, while
    // "0.00" stores a payment of zero. showEntry() keeps the same distinction on the way back.
    if (txtEntry->text().trimmed().isEmpty())
        logic_.payment.reset();
    else
        logic_.payment = amount(txtEntry);
    // The tax as typed, then the categories: a tax the window proposed follows them, the Payment with it.
    logic_.setTax(amount(txtTax));
    logic_.setCategories({amount(txtRoomBoard), amount(txtDrugs), amount(txtOthers), amount(txtORAmt)});
}

// Redraws the whole list from logic_.rows, so the index of a table row is also the index in
// logic_.rows. correctRow(), deleteSelected() and viewDoctor() depend on that, so the table must
// not be sorted or filtered on its own.
void frmPaymentBatchEntry::showList()
{
    const auto &rows = logic_.rows;
    // An empty list keeps one empty row under its header.
    flexMSHList->clearContents();
    flexMSHList->setRowCount(rows.isEmpty() ? 1 : int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const auto &row = rows[r];
        // A row without an admission number is shown with its money cells empty rather than as
        // zeros.
        const bool blankRow = row.idNum.trimmed().isEmpty();
        auto money = [&](Money m) { return blankRow ? QString() : m.text(); };
        // The ten cells must stay in the order of kHeader. The alignment below goes by position:
        // 5, 6, 8 and 9 are money, while 7 is the status text and stays left.
        const QStringList cells = {QString(), row.idNum, row.patientName, row.confinement, row.datePaid, money(row.amount), money(row.claim),
                                   row.status, money(row.tax), money(row.pf)};
        for (int col = 0; col < cells.size(); ++col) {
            auto *item = new QTableWidgetItem(cells[col]);
            if (col == 5 || col == 6 || col >= 8)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item.
            flexMSHList->setItem(r, col, item);
        }
    }
    flexMSHList->resizeColumnsToContents();
}

void frmPaymentBatchEntry::showTotals()
{
    // As every money box shows an amount ("0.00", "1,000.50").
    txtTotalAmount->setText(logic_.totalAmount.display());
    // The box captioned "OR Amount" shows logic_.unapplied, not logic_.receiptAmount, which
    // viewDoctor() passes to the doctors' dialog.
    txtORAmount->setText(logic_.unapplied.display());
}

// Writes the claim held in logic_.info to the labels. The three money texts depend on loaded, so
// with no claim they are empty instead of reading as a claim worth zero; calling this after
// clearClaim() is how the frame is blanked.
void frmPaymentBatchEntry::showClaim()
{
    const auto &i = logic_.info;
    const QString texts[] = {i.name, i.hospNum, i.confinement, i.member, i.number, i.claimDate};
    for (int k = 0; k < 6; ++k)
        lblPatInfo[k]->setText(texts[k]);
    lblPatInfo[6]->setText(i.loaded ? i.totalClaim.text() : QString());
    lblPayment[0]->setText(i.loaded ? QLatin1Char(' ') + i.hospitalClaim.text() : QString());
    lblPayment[1]->setText(i.loaded ? QLatin1Char(' ') + i.totalPayments.text() : QString());
}

// Writes the entry held in logic_ to the boxes, so typing not yet taken by readBoxes() is
// overwritten. With zeros false, categories of 500 and 0 show one figure and one empty box; with
// zeros true the second shows its zero. Callers pass true while the clerk is typing and false
// after a load, a save or a cancel.
void frmPaymentBatchEntry::showEntry(bool zeros)
{
    showAmount(txtRoomBoard, logic_.categories.roomBoard, !zeros);
    showAmount(txtDrugs, logic_.categories.drugs, !zeros);
    showAmount(txtOthers, logic_.categories.others, !zeros);
    showAmount(txtORAmt, logic_.categories.operatingRoom, !zeros);
    showAmount(txtTax, logic_.tax, !zeros);
    // zeros does not apply to the Payment: a payment set to zero is always shown, and only an
    // unset one leaves the box empty.
    if (logic_.payment)
        showAmount(txtEntry, *logic_.payment, false);
    else
        ui::AmountBox::of(txtEntry)->clear();
    txtAPVNum->setText(logic_.apvNumber);
    cmdSave->setText(logic_.updateMode ? QStringLiteral("Update") : QStringLiteral("&Save"));
    showTotals();
}

// Asks logic_ to look the receipt up and then shows its date, list and totals. An empty or unknown
// number changes none of these and returns the focus to the receipt box. Other results redraw the
// window, but only Confirmed moves the clerk on to the search.
void frmPaymentBatchEntry::confirmReceipt()
{
    logic_.receiptBox = txtPayment->text();
    logic_.paymentDate = dtPayment->dateTime();
    const auto result = logic_.confirmReceipt();
    if (result == BatchPaymentLogic::Confirm::Empty || result == BatchPaymentLogic::Confirm::NotFound) {
        txtPayment->setFocus();
        return;
    }
    {
        // Setting the maximum can pull the box's date back and so fire dateTimeChanged, whose
        // handler would overwrite logic_.paymentDate before it is read two statements later. The
        // maximum also has to come first, since a date beyond the old limit would not be accepted.
        const QSignalBlocker block(dtPayment);
        // The date of the receipt's payments as stored, whatever the two clocks say.
        dtPayment->setMaximumDate(payments::latestPaymentDay(c_, logic_.paymentDate.date()));
        dtPayment->setDateTime(logic_.paymentDate);
    }
    txtPayment->setText(logic_.receiptBox);
    txtPayment->setEnabled(logic_.receiptEnabled);
    // The frame is only ever switched on here; a later receipt that does not enable it leaves it
    // as it was.
    if (logic_.frameEnabled)
        Frame1->setEnabled(true);
    showList();
    showTotals();
    if (result == BatchPaymentLogic::Confirm::Confirmed)
        txtSearch->setFocus();
    else
        txtPayment->setFocus();
}

// Loads the claim typed or picked into the frame. With "No Deductions" ticked it takes the
// patient's details only and goes straight to the Payment box; otherwise it resolves the text to a
// claim number, loads the claim and starts the clerk at the room and board box.
void frmPaymentBatchEntry::search()
{
    const QString text = txtSearch->text().trimmed();
    readBoxes();
    // A claim that takes no payments here is not loaded: the clerk is told why.
    const auto refused = [this](const QString &claim) {
        if (payments::acceptsClaim(site_, claim))
            return false;
        logic_.IdNum.clear();
        logic_.clearClaim();
        showClaim();
        txtSearch->clear();
        txtSearch->setFocus();
        return true;
    };
    if (refused(text))
        return;
    if (chkRefunded->isChecked()) {
        logic_.Load_PatientPersonal(text);
        showClaim();
        // When no patient was loaded the typed text stays in the box, so the clerk can correct it
        // instead of retyping it.
        txtSearch->setText(logic_.IdNum.isEmpty() ? text : logic_.IdNum);
        txtEntry->clear();
        txtEntry->setFocus();
        return;
    }
    suite::ClaimLibrary claim(&c_);
    // Text that opens as a claim is used as it stands; the patient list appears only when it does
    // not. An empty number from the list ends the search below, with logic_.IdNum already emptied.
    const QString number = claim.Open(text) ? text : PatientList().ShowList(text, QStringLiteral("1"), this);
    if (refused(number))
        return;
    logic_.IdNum = number;
    txtSearch->setText(number);
    if (number.isEmpty()) {
        txtSearch->setFocus();
        return;
    }
    // Signals stay on here, unlike in confirmReceipt(): if the new limit pulls the date back, the
    // handler carries the date shown into logic_.paymentDate.
    dtPayment->setMaximumDate(payments::latestPaymentDay(c_, dtPayment->date()));
    cmdSave->setEnabled(!txtPayment->text().isEmpty());
    if (logic_.LoadClaimInfo()) {
        showClaim();
        showEntry(false);
        txtRoomBoard->setFocus();
    } else {
        logic_.clearClaim();
        showClaim();
    }
    // Comes after the boxes are filled, so the figures just loaded are the starting point against
    // which typing is judged.
    typed_->markSaved();
}

// Takes the boxes into logic_, lets GetPAllocation() work on them and shows the outcome for the
// clerk to adjust. Nothing is marked as saved, so closing the window afterwards still goes by what
// the boxes hold.
void frmPaymentBatchEntry::autoCompute()
{
    readBoxes();
    logic_.IdNum = logic_.IdNum.trimmed();
    logic_.GetPAllocation();
    showClaim();
    showEntry(false);
    {
        // showEntry(false) has left a zero tax blank, so the tax is written again as text. The
        // blocker keeps this second writing from being heard as a change of the box.
        const QSignalBlocker block(txtTax);
        txtTax->setText(logic_.tax.text());
    }
    cmdSave->setEnabled(!txtPayment->text().isEmpty());
}

// Checks the boxes, lets logic_ store the payment and redraws according to the outcome. Results
// not named below, such as a save the clerk did not go through with, leave the window and the
// typed figures alone.
void frmPaymentBatchEntry::save()
{
    // Every amount box the clerk can type in is read whole before anything is stored.
    if (!ui::checkAmountBoxes({txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtEntry}))
        return;
    // Taken before readBoxes(), which may change logic_.tax when the categories are set. If the
    // box showed 10.00 and the tax in logic_ is 12.00 afterwards, the entry is redrawn so that the
    // clerk confirms the figures that will be stored.
    const Money shownTax = ui::AmountBox::of(txtTax)->value();
    readBoxes();
    // A proposed tax that followed categories retyped just now is shown before anything is asked.
    if (logic_.tax != shownTax)
        showEntry(true);
    // The access-code dialog is passed as a callback, so logic_ decides when in the save it is
    // asked for.
    const auto result = logic_.save([this] { return frmTransaction_UserValidation::Validate(QStringLiteral("Save Payment - Batch"), this); });
    if (result == BatchPaymentLogic::SaveResult::ClaimChanged) {
        // The claim, the receipt's list and its totals as they are stored now.
        showList();
        showClaim();
        showTotals();
        return;
    }
    if (result == BatchPaymentLogic::SaveResult::ReceiptUsedUp) {
        // What is left of the receipt as stored now.
        showList();
        showTotals();
        return;
    }
    if (result == BatchPaymentLogic::SaveResult::FiguresRefused) {
        txtEntry->setFocus();
        return;
    }
    if (result != BatchPaymentLogic::SaveResult::Saved)
        return;
    showList();
    showClaim();
    showEntry(false);
    // showEntry() does not write to this box, so it has to be emptied separately here, as
    // correctRow() and cancelUpdate() also do.
    txtOutside->clear();
    txtSearch->clear();
    txtSearch->setFocus();
    typed_->markSaved();
}

// Takes a listed payment back into the frame for correction. When logic_ declines the row, the
// search and outside-charge boxes are emptied and the window is redrawn from whatever logic_ then
// holds. On a blank row the method returns before redrawing anything.
void frmPaymentBatchEntry::correctRow(int row)
{
    readBoxes();
    // Worked out before beginCorrection(), so that it describes the row as it was clicked. The
    // range test comes first because the empty list's single row has no entry in logic_.rows.
    const bool blankRow = row < 0 || row >= logic_.rows.size() || logic_.rows[row].idNum.trimmed().isEmpty();
    const bool taken = logic_.beginCorrection(row);
    if (blankRow)
        return;
    if (taken) {
        cmdCancel_Update->setVisible(true);
        txtSearch->setText(logic_.IdNum);
        txtSearch->setFocus();
    } else {
        txtSearch->clear();
        txtOutside->clear();
    }
    showList();
    showClaim();
    showEntry(false);
    typed_->markSaved();
}

void frmPaymentBatchEntry::cancelUpdate()
{
    readBoxes();
    logic_.cancel();
    Frame1->setEnabled(true);
    cmdSearch->setEnabled(true);
    txtSearch->clear();
    txtOutside->clear();
    // showEntry() overwrites the APV box from logic_.apvNumber, so the text is kept aside and
    // written back afterwards. It has to be back before markSaved(), or restoring it would look
    // like new typing.
    const QString apv = txtAPVNum->text();
    showList();
    showClaim();
    showEntry(false);
    txtAPVNum->setText(apv); // the APV number and the mode stay
    typed_->markSaved();
}

void frmPaymentBatchEntry::print()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString date = dtPayment->date().toString(QStringLiteral("MM/dd/yyyy"));
    const QString receipt = txtPayment->text().trimmed();
    // The wait cursor applies to the whole application and must be taken off before the report
    // window opens, or the clerk would work in that window under it.
    QApplication::restoreOverrideCursor();
    // Calling an empty std::function throws, so an unset callback simply prints nothing.
    if (printReport)
        printReport(date, receipt);
}

// Passes the selected row and both checks to logic_, which asks for the access code and the
// password itself. currentRow() is -1 with nothing selected, and that value is passed on as it is.
// The list and totals are redrawn whatever the outcome.
void frmPaymentBatchEntry::deleteSelected()
{
    readBoxes();
    logic_.deleteRow(
        flexMSHList->currentRow(), [this] { return frmTransaction_UserValidation::Validate(QStringLiteral("Delete Payment - Batch"), this); },
        askPassword);
    showList();
    showTotals();
}

// Opens the doctors' payments for the claim in the search box or, when that is empty, for the
// selected row. Afterwards the frame is brought in line with what the dialog did, since both work
// on the same opened claim.
void frmPaymentBatchEntry::viewDoctor()
{
    shared::SaveLog(c_, user_, QStringLiteral("Click Doctor Payment by Batch"), txtSearch->text().trimmed());
    QString id = txtSearch->text().trimmed();
    const int row = flexMSHList->currentRow();
    if (id.isEmpty() && row >= 0 && row < logic_.rows.size())
        id = logic_.rows[row].idNum.trimmed();
    // The doctors are a claim's: with none chosen there is nobody to list.
    if (id.isEmpty()) {
        ui::Prompt::message(payments::chooseClaimFirst(), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok,
                            ui::Prompt::Answer::Ok, this);
        return;
    }
    if (!payments::acceptsClaim(site_, id))
        return;
    readBoxes(); // the payment in the frame, which may follow the doctors' payments
    frmDoctorListPatient dialog(c_, site_, user_, this);
    dialog.logic().IDNumber = id;
    dialog.logic().DatePaid = dtPayment->date();
    dialog.logic().ORNumber = txtPayment->text();
    // A receipt amount is passed on only once the receipt has opened the claim frame; otherwise
    // the dialog keeps its own starting value.
    if (logic_.frameEnabled)
        dialog.logic().receiptAmount = logic_.receiptAmount;
    // The dialog receives a pointer into logic_. That holds because the dialog is local to this
    // method while logic_ lives as long as the window.
    dialog.logic().shareOpenedClaim(&logic_.openedClaim());
    dialog.exec();
    // A save of the dialog refused over another workstation's: the claim as it is stored now.
    if (logic_.openedClaim().reloadDue() && !logic_.LoadClaimInfo())
        logic_.clearClaim();
    // Runs after any reload, so it works on the claim as now stored and not on the copy from
    // before the dialog.
    logic_.doctorsPaid();
    showList();
    // Without a payment the entry boxes are left alone. showTotals() is still called below because
    // showEntry(), which would have called it, may have been skipped.
    if (logic_.payment)
        showEntry(false);
    showTotals();
}

// Gives Enter a meaning for each watched box: confirm the receipt, search, save, or recompute.
// Returning true keeps the key from QDialog, which would otherwise press its default button. Keys
// other than Enter pass through.
bool frmPaymentBatchEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == txtPayment && isEnter(key)) {
        ui::guard(QStringLiteral("OR Number"), [this] { confirmReceipt(); }, this);
        return true;
    }
    if (watched == txtSearch && isEnter(key)) {
        ui::guard(QStringLiteral("Adm. #"), [this] { search(); }, this);
        return true;
    }
    // The amount boxes take or refuse the other keys themselves.
    if (watched == txtEntry && isEnter(key)) {
        ui::guard(QStringLiteral("Save"), [this] { save(); }, this);
        return true;
    }
    // The receipt, search and Payment boxes have returned by now, so this is one of the four
    // categories or the tax. The line edit does not see the swallowed key and so does not send
    // editingFinished for it; the recomputing is therefore repeated here.
    if (isEnter(key)) {
        // The allocation and tax boxes: Enter recomputes the payment and moves on.
        ui::guard(QStringLiteral("Payment"), [this] {
            readBoxes();
            logic_.ComputeTotalEntry();
            showEntry(true);
        }, this);
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
