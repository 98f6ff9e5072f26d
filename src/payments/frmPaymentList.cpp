/*
 * Shows the payments of the claim in IdNum with its totals and status, and lets the clerk add,
 * edit or delete payments and tag the claim as denied or refunded. IdNum must be set before the
 * window is shown, because LoadInfo() is set to run on showing. LoadInfo() reads the claim's
 * header and tags and calls LoadList() for the rows and figures; changes to payments or the refund
 * end in one of these two, so the screen follows logic_. A refund has a fixed course:
 * activateRefund() unlocks it, the floating panel takes its details, and saveRefund() stores it
 * and locks it again.
 */
#include "payments/PatientCaptions.h"
#include "payments/frmPaymentList.h"

#include "claims/PatientHeader.h"
#include "claims/transmittal/frmDenied.h"
#include "payments/frmPayment.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/FloatingPanel.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/SelectOnEntry.h"
#include "platform/ui/TypedInput.h"
#include "shared/ActivityLog.h"
#include "shared/dialogs/SupervisorPasswordDialog.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using shared::Money;
using Status = payments::PaymentListLogic::Status;

namespace {
using claims::framed;
// A label for an amount, aligned right so that the figures under one another line up.
QLabel *figure(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
} // namespace

// Builds the window without reading the claim, as IdNum is not known yet; the labels stay empty
// until LoadInfo(). The connection is kept by reference and must outlive the dialog.
frmPaymentList::frmPaymentList(db::Connection &c, const payments::PaymentSiteRules &site, QString user, QWidget *parent)
    : QDialog(parent), logic_(c, site, user), c_(c), site_(site), user_(std::move(user))
{
    setObjectName(QStringLiteral("frmPaymentList"));
    setWindowTitle(QStringLiteral("Payment List"));

    payments::PatientCaptions captions(this);
    QGroupBox *patient = captions.box();
    lblName = captions.add("Name", "lblName");
    lblAdmNum = captions.add("Adm. #", "lblAdmNum");
    lblConfinement = captions.add("Confinement", "lblConfinement");
    lblMember = captions.add("Member", "lblMember");
    lblNumber = captions.add("Number", "lblNumber");
    lblClaimDate = captions.add("Date of Claim", "lblClaimDate");
    lblAccount = captions.add("Acc. #", "lblAccount");
    // Only the row is hidden. The label still exists, so LoadInfo() can write to it without asking
    // about the site.
    if (site_.noClaimDate)
        captions.hideRow(lblClaimDate);

    auto *listFrame = new QGroupBox(QStringLiteral("List of Payments for &Hospital Claim"), this);
    lstPayments = new QTableWidget(0, 3, listFrame);
    lstPayments->setObjectName(QStringLiteral("lstPayments"));
    // The amount column shows a payment's one figure under its name (the entry window Edit opens
    // shows it beside the net it edits).
    lstPayments->setHorizontalHeaderLabels({QStringLiteral("OR Number"), QStringLiteral("Date of Payment"), QString::fromLatin1(payments::kGrossCaption)});
    lstPayments->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstPayments->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPayments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstPayments->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    (new QVBoxLayout(listFrame))->addWidget(lstPayments);

    auto *details = new QGroupBox(QStringLiteral("Details"), this);
    auto *dg = new QGridLayout(details);
    lblTotalClaim = figure(details, "lblTotalClaim");
    lblTotalDeduction = figure(details, "lblTotalDeduction");
    lblBalance = figure(details, "lblBalance");
    lblBalanceCaption = new QLabel(QStringLiteral("Balance"), details);
    lblBalanceCaption->setObjectName(QStringLiteral("lblBalanceCaption"));
    dg->addWidget(new QLabel(QStringLiteral("Total Hospital Claim"), details), 0, 0);
    dg->addWidget(lblTotalClaim, 0, 1);
    dg->addWidget(new QLabel(QStringLiteral("Total Deduction"), details), 1, 0);
    dg->addWidget(lblTotalDeduction, 1, 1);
    dg->addWidget(lblBalanceCaption, 2, 0);
    dg->addWidget(lblBalance, 2, 1);
    auto *pf = new QGroupBox(QStringLiteral("PF Details"), this);
    auto *pfg = new QGridLayout(pf);
    lblPFClaim = figure(pf, "lblPFClaim");
    lblPFDeduction = figure(pf, "lblPFDeduction");
    pfg->addWidget(new QLabel(QStringLiteral("Claim"), pf), 0, 0);
    pfg->addWidget(lblPFClaim, 0, 1);
    pfg->addWidget(new QLabel(QStringLiteral("Deduction"), pf), 1, 0);
    pfg->addWidget(lblPFDeduction, 1, 1);

    auto *status = new QGroupBox(QStringLiteral(" Status "), this);
    // The options only display the status. A disabled group keeps the clerk from clicking them,
    // while showStatus() can still set them from code.
    status->setEnabled(false);
    auto *sg = new QVBoxLayout(status);
    const char *statusText[] = {"Over Paid", "Fully Paid", "Under Paid"};
    // The order of the captions fixes the meaning of the indexes: showStatus() uses 0 for over
    // paid, 1 for fully paid and 2 for under paid.
    for (int i = 0; i < 3; ++i) {
        optStatus[i] = new QRadioButton(QString::fromLatin1(statusText[i]), status);
        optStatus[i]->setObjectName(QStringLiteral("optStatus_%1").arg(i));
        sg->addWidget(optStatus[i]);
    }

    chkDenied = new QCheckBox(QStringLiteral("&Denied"), this);
    chkDenied->setObjectName(QStringLiteral("chkDenied"));
    fraDenied = new QGroupBox(this);
    fraDenied->setObjectName(QStringLiteral("fraDenied"));
    fraDenied->setEnabled(false);
    cmdDenied = new QPushButton(QStringLiteral("Enter Details for Denial"), fraDenied);
    cmdDenied->setObjectName(QStringLiteral("cmdDenied"));
    // The long caption with the margin the other buttons keep around theirs.
    cmdDenied->setMinimumWidth(cmdDenied->fontMetrics().horizontalAdvance(cmdDenied->text()) + 2 * cmdDenied->fontMetrics().averageCharWidth() + 16);
    (new QHBoxLayout(fraDenied))->addWidget(cmdDenied);

    chkRefunded = new QCheckBox(QStringLiteral("&Refunded"), this);
    chkRefunded->setObjectName(QStringLiteral("chkRefunded"));
    fraRefund = new QGroupBox(this);
    fraRefund->setObjectName(QStringLiteral("fraRefund"));
    dtRefund = new QDateEdit(QDate::currentDate(), fraRefund);
    dtRefund->setObjectName(QStringLiteral("dtRefund"));
    dtRefund->setAccessibleName(QStringLiteral("Date Refunded")); // beside the "Refunded" tick
    dtRefund->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtRefund->setCalendarPopup(true);
    (new QHBoxLayout(fraRefund))->addWidget(dtRefund);

    // The refund panel floats over the window until "&Ok" or the doctor's amount closes it.
    fraRefundPanel = new QGroupBox(QStringLiteral("Refund"), this);
    fraRefundPanel->setObjectName(QStringLiteral("fraRefundPanel"));
    fraRefundPanel->setAutoFillBackground(true);
    auto refundBox = [&](const char *name) {
        auto *e = new QLineEdit(fraRefundPanel);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(10);
        return e;
    };
    txtVoucher = refundBox("txtVoucher");
    txtDebitMemo = refundBox("txtDebitMemo");
    txtRefunded = refundBox("txtRefunded");
    txtDoctorRefunded = refundBox("txtDoctorRefunded");
    ui::AmountBox::Options refundFormat;
    refundFormat.format = QStringLiteral("######0.00");
    for (QLineEdit *amount : {txtRefunded, txtDoctorRefunded}) {
        ui::AmountBox::attach(amount, refundFormat);
        ui::selectOnEntry(amount); // they open holding 0.00: the clerk's first key replaces it
    }
    cmdOk = new QPushButton(QStringLiteral("&Ok"), fraRefundPanel);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    auto *rg = new QGridLayout(fraRefundPanel);
    int refundRow = 0;
    // The caption and its box share a row because refundRow is raised only in the second
    // addWidget(). After the four pairs it stands at 4, the row where the Ok button goes.
    for (auto [caption, box] : {std::pair{"Voucher Number", txtVoucher}, std::pair{"Debit Memo Number", txtDebitMemo},
                                std::pair{"Amount Refunded ", txtRefunded}, std::pair{"Doctor Refunded ", txtDoctorRefunded}}) {
        auto *l = new QLabel(QString::fromLatin1(caption), fraRefundPanel);
        l->setBuddy(box);
        rg->addWidget(l, refundRow, 0);
        rg->addWidget(box, refundRow++, 1);
    }
    rg->addWidget(cmdOk, refundRow, 1, Qt::AlignRight);
    // Hidden until openRefundPanel() shows it, which happens on activating a stored refund or on
    // ticking "Refunded".
    fraRefundPanel->hide();
    ui::floatOver(fraRefundPanel, this, ui::centred());

    // Warning labels start hidden, and only the timers below make them appear.
    auto flag = [this](const char *text, const char *name) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 16pt;"));
        l->setVisible(false);
        return l;
    };
    lblLate = flag("Late!", "lblLate");
    lblRefunded = flag("Refunded!", "lblRefunded");
    tmrLate = new QTimer(this);
    tmrLate->setInterval(500);
    tmrRefunded = new QTimer(this);
    tmrRefunded->setInterval(1000);
    // A timeout flips the label, so a full blink lasts two intervals: one second for "Late!" and
    // two seconds for "Refunded!". LoadInfo() decides whether the timers start.
    connect(tmrLate, &QTimer::timeout, this, [this] { lblLate->setVisible(!lblLate->isVisible()); });
    connect(tmrRefunded, &QTimer::timeout, this, [this] { lblRefunded->setVisible(!lblRefunded->isVisible()); });

    auto button = [&](const char *text, const char *name) {
        auto *b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdNew = button("&New", "cmdNew");
    cmdEdit = button("&Edit", "cmdEdit");
    cmdDelete = button("&Delete", "cmdDelete");
    cmdActivate = button("&Activate", "cmdActivate");
    cmdSave = button("&Save", "cmdSave");
    // Save concerns the refund only and waits for activateRefund(). Payments are stored in their
    // own entry window.
    cmdSave->setEnabled(false);
    cmdClose = button("&Close", "cmdClose");
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdEdit, cmdDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton *b : {cmdActivate, cmdSave, cmdClose})
        buttons->addWidget(b);

    auto *figures = new QHBoxLayout;
    figures->addWidget(details);
    figures->addWidget(pf);
    figures->addWidget(status);
    auto *flags = new QHBoxLayout;
    flags->addWidget(chkDenied);
    flags->addWidget(fraDenied);
    flags->addStretch();
    flags->addWidget(chkRefunded);
    flags->addWidget(fraRefund);
    auto *blinking = new QHBoxLayout;
    blinking->addWidget(lblLate);
    blinking->addStretch();
    blinking->addWidget(lblRefunded);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(patient);
    layout->addWidget(listFrame, 1);
    layout->addLayout(figures);
    layout->addLayout(flags);
    layout->addLayout(blinking);
    layout->addLayout(buttons);
    resize(720, 640);

    ui::connect(cmdNew, &QPushButton::clicked, this, [this] { openEntry(-1); });
    ui::connect(cmdEdit, &QPushButton::clicked, this, [this] { openEntry(lstPayments->currentRow()); });
    ui::connect(cmdDelete, &QPushButton::clicked, this, &frmPaymentList::deleteSelected);
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmPaymentList::saveRefund);
    ui::connect(cmdActivate, &QPushButton::clicked, this, &frmPaymentList::activateRefund);
    // clicked, unlike toggled, is not sent when code calls setChecked(), so loading a refunded
    // claim does not run the handler as if the clerk had ticked the box.
    ui::connect(chkRefunded, &QCheckBox::clicked, this, [this](bool refunded) { refundedClicked(refunded); });
    ui::connect(cmdOk, &QPushButton::clicked, this, [this] { fraRefundPanel->hide(); });
    // Enter in the doctor's amount closes the panel (the box formats itself on leaving).
    ui::connect(txtDoctorRefunded, &QLineEdit::returnPressed, this, [this] {
        fraRefundPanel->hide();
        cmdSave->setFocus();
    });
    // Enter leads from the claim's refunded amount to the doctor's, where a second Enter closes
    // the panel and goes to Save.
    ui::connect(txtRefunded, &QLineEdit::returnPressed, txtDoctorRefunded, [this] { txtDoctorRefunded->setFocus(); });
    ui::connect(cmdDenied, &QPushButton::clicked, this, [this] {
        if (openDenialDetails)
            openDenialDetails(lblAdmNum->text().trimmed(), lblName->text().trimmed());
    });
    // The answer is OKCharge after the dialog closes, not the result of exec(). Being a callback,
    // the check can be exchanged without touching deleteSelected().
    askPassword = [this] {
        frmDeletePassword password(this);
        password.exec();
        return password.OKCharge;
    };
    openDenialDetails = [this](const QString &idNum, const QString &patientName) {
        // The labels hold text that went through framed(), which is why the caller trims the
        // number and the name before passing them here.
        frmDenied details(c_, this);
        details.IdNum = idNum;
        details.PatientName = patientName;
        details.exec();
    };
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] {
        shared::SaveLog(c_, user_, QStringLiteral("Close Payment Entry"), IdNum.trimmed());
        accept();
    });
    // The clerk's own clicks only: opening a denied claim stores nothing.
    ui::connect(chkDenied, &QCheckBox::clicked, this, [this](bool denied) { deniedClicked(denied); });
    // The first callback reports loaded_, which LoadInfo() sets, so a claim already loaded by an
    // earlier call can be told from one still to be read.
    ui::loadOnShow(this, QStringLiteral("Payment List"), [this] { return loaded_; }, [this] { LoadInfo(); });
}

// Fills the whole window from the stored claim. It also runs again after a change made at another
// workstation, so it resets its flags first instead of relying on their initial values. If the
// claim cannot be opened, the header labels keep their text while the tags and the list are still
// set from logic_.
void frmPaymentList::LoadInfo()
{
    loaded_ = true;
    firstTick_ = true;
    refundedFlag_ = false;
    logic_.IdNum = IdNum;
    logic_.load();
    suite::ClaimLibrary claim(&c_);
    if (claim.Open(IdNum.trimmed())) {
        const claims::PatientHeader h = claims::patientHeader(claim);
        lblName->setText(framed(h.name));
        lblAdmNum->setText(framed(h.idNum));
        lblConfinement->setText(framed(h.confinement));
        lblMember->setText(framed(h.member));
        lblNumber->setText(framed(h.memberNumber));
        lblClaimDate->setText(framed(h.claimDateText()));
        lblAccount->setText(framed(logic_.accountNumber));
    }
    {
        // setChecked() sends toggled, so both boxes are silenced while they take the stored tags;
        // showing a tag must not count as changing it.
        const QSignalBlocker b1(chkDenied), b2(chkRefunded);
        chkDenied->setChecked(logic_.isDenied);
        chkRefunded->setChecked(logic_.isRefunded);
    }
    fraDenied->setEnabled(logic_.isDenied);
    if (logic_.isRefunded) {
        // A refund stored without a valid date is shown with today's.
        dtRefund->setDate(logic_.refundDate.isValid() ? logic_.refundDate : QDate::currentDate());
        txtVoucher->setText(logic_.voucherNumber);
        txtDebitMemo->setText(logic_.debitMemo);
        ui::AmountBox::of(txtRefunded)->show(logic_.dblTotalRefunded);
        ui::AmountBox::of(txtDoctorRefunded)->show(logic_.doctorRefunded);
        refundedFlag_ = true;
    } else {
        dtRefund->setDate(QDate::currentDate());
        // Only a refund still to be entered is limited to today; a stored one is shown without
        // this method setting a limit.
        dtRefund->setMaximumDate(QDate::currentDate());
        ui::AmountBox::of(txtRefunded)->show(Money());
    }
    LoadList();
    // Must follow LoadList(), which sets both buttons from logic_ and would otherwise switch them
    // on again for a denied or refunded claim.
    if (logic_.isDenied || logic_.isRefunded) {
        cmdNew->setEnabled(false);
        cmdEdit->setEnabled(false);
    }
    // LoadList() may just have enabled these for an over-paid claim, through showStatus(). They
    // are locked again here, so after loading a refund can be touched only once activateRefund()
    // has run.
    chkRefunded->setEnabled(false);
    fraRefund->setEnabled(false);
    if (logic_.late)
        tmrLate->start();
    if (refundedFlag_)
        tmrRefunded->start();
}

// Has logic_ read the payments again and then writes the rows, figures, status and button states.
// Table row r is always logic_.rows[r]; openEntry() and deleteSelected() depend on that, so the
// table must not be sorted on its own.
void frmPaymentList::LoadList()
{
    logic_.LoadList();
    lstPayments->setRowCount(int(logic_.rows.size()));
    for (int r = 0; r < logic_.rows.size(); ++r) {
        // setItem() hands the item to the table and deletes the one it replaces, so a reload needs
        // no clearing first; setRowCount() has already dropped surplus rows.
        const auto &row = logic_.rows[r];
        lstPayments->setItem(r, 0, new QTableWidgetItem(row.orNumber));
        lstPayments->setItem(r, 1, new QTableWidgetItem(row.datePaid.toString(QStringLiteral("MM/dd/yyyy"))));
        auto *amount = new QTableWidgetItem(row.paid().text());
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lstPayments->setItem(r, 2, amount);
    }
    // Selects the first payment, so that Edit and Delete have a row to act on without a click in
    // the list.
    if (!logic_.rows.isEmpty())
        lstPayments->setCurrentCell(0, 0);
    lblTotalClaim->setText(framed(logic_.BillingMedicareAmount.text()));
    // Where logic_ does not show deductions the label is left empty, so the clerk does not read a
    // zero as "nothing deducted". The doctors' deduction below follows the same rule.
    lblTotalDeduction->setText(logic_.showsDeductions ? framed(logic_.MedicarePaymentAmount.text()) : QString());
    lblPFClaim->setText(framed(logic_.DoctorMedicareAmount.text()));
    lblPFDeduction->setText(logic_.showsDeductions ? framed(logic_.DoctorPaymentAmount.text()) : QString());
    lblBalanceCaption->setText(logic_.balanceCaption);
    lblBalance->setText(framed(logic_.balance.text()));
    showStatus();
    // Overwrites what deniedClicked() or refundedClicked() did to the two buttons, so a caller
    // that wants them off has to disable them after this call.
    cmdNew->setEnabled(logic_.newEnabled);
    cmdEdit->setEnabled(logic_.editEnabled);
}

// A status that changes selects its option, whose click enables the refund controls for an
// over-payment and disables them otherwise.
void frmPaymentList::showStatus()
{
    optStatus[0]->setChecked(logic_.status == Status::OverPaid);
    optStatus[1]->setChecked(logic_.status == Status::FullyPaid);
    optStatus[2]->setChecked(logic_.status == Status::UnderPaid);
    const int status = int(logic_.status);
    // The refund controls are touched only when the status differs from the one last shown. A
    // reload with the same status therefore keeps them as they are: after saveRefund() has locked
    // them, a claim that is still over paid does not unlock them again.
    if (status == statusShown_)
        return;
    statusShown_ = status;
    const bool over = logic_.status == Status::OverPaid;
    chkRefunded->setEnabled(over);
    fraRefund->setEnabled(over);
}

// Returns false before changing a button or logic_ when the access code is refused.
// refundedClicked() relies on that result to undo its own tick. On success the payment buttons and
// the denial details are switched opposite ways, and the tag is passed to logic_.
bool frmPaymentList::deniedClicked(bool denied)
{
    if (!frmTransaction_UserValidation::Validate(QStringLiteral("Tagged as Denied"), this))
        return false;
    cmdNew->setEnabled(!denied);
    cmdEdit->setEnabled(!denied);
    fraDenied->setEnabled(denied);
    logic_.tagDenied(denied);
    return true;
}

// Reacts to the clerk's click on "Refunded" and changes only the window, apart from a denial it
// has to clear first; the refund itself is stored by saveRefund(). Ticking allows payments to be
// entered and edited, unticking stops both.
void frmPaymentList::refundedClicked(bool refunded)
{
    if (refunded) {
        // A refunded claim is no longer denied: the denial is cleared first, and a refused
        // access code keeps both as they were.
        if (chkDenied->isChecked()) {
            // setChecked() does not send clicked, so deniedClicked() has to be called by hand to
            // ask for the access code and clear the tag. If it is refused, both ticks go back and
            // the method returns with firstTick_ unchanged.
            chkDenied->setChecked(false);
            if (!deniedClicked(false)) {
                chkDenied->setChecked(true);
                const QSignalBlocker block(chkRefunded);
                chkRefunded->setChecked(false);
                return;
            }
        }
        fraRefund->setEnabled(true);
        cmdNew->setEnabled(true);
        cmdEdit->setEnabled(true);
        // firstTick_ is true after a load, and a tick made in that state does not open the panel.
        // activateRefund() clears it for a claim not yet refunded, so in the usual course,
        // Activate and then the tick, the panel opens at once.
        if (!firstTick_)
            openRefundPanel();
    } else {
        fraRefund->setEnabled(false);
        cmdNew->setEnabled(false);
        cmdEdit->setEnabled(false);
    }
    firstTick_ = false;
}

// Unlocks the refund that LoadInfo() left disabled. For a claim already refunded the panel opens
// straight away with the stored details; otherwise the clerk still has to tick the box, and
// clearing firstTick_ makes that tick open the panel.
void frmPaymentList::activateRefund()
{
    chkRefunded->setEnabled(true);
    cmdSave->setEnabled(true);
    if (chkRefunded->isChecked()) {
        fraRefund->setEnabled(true);
        openRefundPanel();
    } else {
        firstTick_ = false;
    }
}

void frmPaymentList::openRefundPanel()
{
    fraRefundPanel->show();
    // The panel is a child lying over its siblings, so it is raised to the top as well as shown.
    fraRefundPanel->raise();
    txtVoucher->setFocus();
}

// Opens the entry window for a new payment when row is -1, or for the listed payment at row. The
// list is reloaded however the window was closed, since payments may have been stored before the
// closing.
void frmPaymentList::openEntry(int row)
{
    const bool edit = row >= 0 && row < logic_.rows.size();
    // A row past the end is ignored instead of being taken for a new payment: with three payments,
    // row 3 is not an edit but is not negative either.
    if (row >= 0 && !edit)
        return;
    shared::SaveLog(c_, user_, edit ? QStringLiteral("Click Edit Payment Entry") : QStringLiteral("Click New Payment Entry"), IdNum.trimmed());
    frmPayment entry(c_, site_, user_, this);
    auto &p = entry.logic();
    p.IdNum = IdNum;
    p.EntryMode = edit ? 2 : 1;
    if (edit) {
        const auto &r = logic_.rows[row];
        p.Payment = r.amount;
        p.ORNumber = r.orNumber;
        p.DatePaid = r.datePaid;
        p.PaymentOrder = r.paymentOrder; // the row's own order, even when another payment has its amount
    } else {
        // A new payment starts at midnight of today, a date without a time of day.
        p.DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
    }
    // Lets the entry window refresh the list behind it while it is still open. computeTotals()
    // goes first because LoadList() puts the figures held in logic_ on the screen.
    entry.reloadList = [this] {
        logic_.computeTotals();
        LoadList();
    };
    entry.exec();
    logic_.computeTotals();
    LoadList();
}

// Deletes by receipt, not by row. The steps run from access code and selected row through the
// question to the supervisor's password, and a refusal at any of them leaves the payments
// untouched.
void frmPaymentList::deleteSelected()
{
    if (!frmTransaction_UserValidation::Validate(QStringLiteral("Delete Payment"), this))
        return;
    const int row = lstPayments->currentRow();
    // currentRow() is -1 in an empty list, so this also covers a claim without payments.
    if (row < 0 || row >= logic_.rows.size()) {
        ui::Prompt::message(QStringLiteral("Sorry.. No payments to delete."), QStringLiteral("Message"), ui::Prompt::Icon::Information);
        return;
    }
    // Copied out of the row, so it no longer depends on logic_.rows while the dialogs below are
    // open and the payments are deleted.
    const QString receipt = logic_.rows[row].orNumber;
    // The deletion takes every payment of the claim under the receipt: the clerk is told each
    // before the supervisor is asked.
    if (const QString question = logic_.deleteQuestion(receipt);
        !question.isEmpty()
        && ui::Prompt::message(question, QStringLiteral("Message"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No, this)
               != ui::Prompt::Answer::Yes)
        return;
    // Asked last, so the supervisor is not called for a deletion the clerk has already given up.
    if (!askPassword()) {
        ui::Prompt::message(QStringLiteral("Sorry.. you are not allowed to remove payments."), QStringLiteral("Message"), ui::Prompt::Icon::Information);
        return;
    }
    try {
        logic_.deletePayments(receipt);
    } catch (const db::RowsChangedError &e) {
        // Changed at another workstation meanwhile: the claim as stored now.
        ui::showRowsChanged(e, this);
        // The whole claim is read again, not just the list, because the other workstation may have
        // changed its tags as well. The deletion is not tried again: the clerk decides anew on the
        // rows now shown.
        LoadInfo();
        return;
    }
    LoadList();
}

// Stores the refund as the tick, the date and the panel give it. The amounts are checked before
// the access code is asked for, so a badly typed figure is turned back without troubling the clerk
// for the code.
void frmPaymentList::saveRefund()
{
    if (!ui::checkAmountBoxes({txtRefunded, txtDoctorRefunded}))
        return;
    if (!frmTransaction_UserValidation::Validate(QStringLiteral("Refunded"), this))
        return;
    try {
        logic_.saveRefund(chkRefunded->isChecked(), dtRefund->date(), ui::AmountBox::of(txtRefunded)->value(), txtVoucher->text(),
                          txtDebitMemo->text(), ui::AmountBox::of(txtDoctorRefunded)->value());
    } catch (const db::RowsChangedError &e) {
        // Saved at another workstation meanwhile: the claim as stored now.
        fraRefundPanel->hide();
        // The panel is already hidden here, so it covers neither the message nor the reloaded
        // claim. LoadInfo() then replaces the typed details with the stored ones if the claim is
        // refunded.
        ui::showRowsChanged(e, this);
        LoadInfo();
        return;
    }
    // Locks the refund again once it is stored; a further change has to start from
    // activateRefund(). This comes before LoadList(), which unlocks the tick and the date only if
    // the status has changed to over paid.
    fraRefund->setEnabled(false);
    chkRefunded->setEnabled(false);
    cmdSave->setEnabled(false);
    fraRefundPanel->hide();
    // Shows the amounts as logic_ holds them after the save, not as they were typed.
    ui::AmountBox::of(txtRefunded)->show(logic_.dblTotalRefunded);
    ui::AmountBox::of(txtDoctorRefunded)->show(logic_.doctorRefunded);
    LoadList();
    refundedFlag_ = true;
    tmrRefunded->start();
}
