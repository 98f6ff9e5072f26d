#include "payments/PatientCaptions.h"
#include "payments/frmPayment.h"

#include "claims/PatientHeader.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmSearchOR.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/SelectOnEntry.h"
#include "platform/ui/TypedInput.h"
#include "platform/ui/TypedWork.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"
#include "shared/lookups/PackageLookups.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using shared::Money;
using ui::AmountBox;

namespace {
// An amount box of the entry: typed key by key, formatted when the clerk leaves it; entered, it
// selects its amount so that what the clerk types replaces it.
QLineEdit *amountBox(QWidget *parent, const char *name, bool blankZero, bool negativeShown = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    AmountBox::Options o;
    o.blankZero = blankZero;
    o.negativeShown = negativeShown;
    AmountBox::attach(e, o);
    ui::selectOnEntry(e);
    return e;
}
Money amountOf(const QLineEdit *box) { return AmountBox::of(box)->value(); }
void showAmount(QLineEdit *box, Money amount) { AmountBox::of(box)->show(amount); }
using claims::framed;
} // namespace

frmPayment::frmPayment(db::Connection &c, const payments::PaymentSiteRules &site, QString user, QWidget *parent)
    : QDialog(parent), logic_(c, site, user), c_(c), site_(site), user_(std::move(user))
{
    setObjectName(QStringLiteral("frmPayment"));
    setWindowTitle(QStringLiteral("Philhealth Payment Entry"));

    payments::PatientCaptions captions(this);
    QGroupBox *patient = captions.box();
    lblName = captions.add("Name", "lblName");
    lblHospNum = captions.add("Hospital #", "lblHospNum");
    lblConfinement = captions.add("Confinement", "lblConfinement");
    lblMember = captions.add("Member", "lblMember");
    lblNumber = captions.add("Number", "lblNumber");
    lblClaimDate = captions.add("Date of Claim", "lblClaimDate");

    auto *entry = new QGroupBox(QStringLiteral("Hospital Payment Entry"), this);
    auto *g = new QGridLayout(entry);
    int row = 0;
    auto labelled = [&](const char *text, QWidget *w, QWidget *beside = nullptr) {
        auto *l = new QLabel(QString::fromLatin1(text), entry);
        l->setBuddy(w);
        g->addWidget(l, row, 0);
        g->addWidget(w, row, 1);
        if (beside)
            g->addWidget(beside, row, 2);
        ++row;
    };
    txtPayment = new QLineEdit(entry);
    txtPayment->setObjectName(QStringLiteral("txtPayment"));
    txtPayment->setMaxLength(15);
    cmdSearch = new QPushButton(QStringLiteral("..."), entry);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    labelled("&OR Number", txtPayment, cmdSearch);
    for (int i = 0; i < 2; ++i) {
        lblPayment[i] = new QLabel(entry);
        lblPayment[i]->setObjectName(QStringLiteral("lblPayment_%1").arg(i));
    }
    labelled("Total Hospital Claim", lblPayment[0]);
    labelled("Total Payments", lblPayment[1]);
    dtPayment = new QDateEdit(entry);
    dtPayment->setObjectName(QStringLiteral("dtPayment"));
    dtPayment->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtPayment->setCalendarPopup(true);
    dtPayment->setMaximumDate(QDate::currentDate());
    labelled("Payment &Date", dtPayment);
    txtRoomBoard = amountBox(entry, "txtRoomBoard", true);
    txtDrugs = amountBox(entry, "txtDrugs", true);
    txtOthers = amountBox(entry, "txtOthers", true);
    txtORAmt = amountBox(entry, "txtORAmt", true);
    cmdAutoAllocate = new QPushButton(QStringLiteral("<<<"), entry);
    cmdAutoAllocate->setObjectName(QStringLiteral("cmdAutoAllocate"));
    labelled("Room and Board ", txtRoomBoard, cmdAutoAllocate);
    labelled("Drugs ", txtDrugs);
    labelled("Xray/Lab/Others ", txtOthers);
    labelled("OR ", txtORAmt);
    txtORAmt->setAccessibleName(QStringLiteral("Operating Room")); // "OR" alone reads as the receipt's
    txtORAmount = amountBox(entry, "txtORAmount", false);
    txtORAmount->setReadOnly(true);
    labelled("OR Amount ", txtORAmount);
    txtTax = amountBox(entry, "txtTax", false);
    const int taxLabelRow = row;
    labelled("Tax", txtTax);
    // The Payment the window computes goes below 0.00 where the doctors' tax, withheld from the
    // hospital's part, is more than that part (shared::paymentFiguresRefusal); none is typed so.
    txtEntry = amountBox(entry, "txtEntry", false, true);
    labelled("&Payment", txtEntry);
    // What PhilHealth paid, as the payment list shows the payment, beside the net it leaves.
    txtGross = new QLineEdit(entry);
    txtGross->setObjectName(QStringLiteral("txtGross"));
    txtGross->setReadOnly(true);
    txtGross->setFocusPolicy(Qt::NoFocus);
    txtGross->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelled(payments::kGrossCaption, txtGross);
    txtAPVNum = new QLineEdit(entry);
    txtAPVNum->setObjectName(QStringLiteral("txtAPVNum"));
    txtAPVNum->setMaxLength(100);
    labelled("APV Number ", txtAPVNum);
    if (site_.noWithholdingTax) {
        txtTax->setVisible(false);
        if (QLayoutItem *item = g->itemAtPosition(taxLabelRow, 0))
            item->widget()->setVisible(false);
    }
    if (site_.noClaimDate) {
        captions.hideRow(lblClaimDate);
    }

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdDoctor = new QPushButton(QStringLiteral("View Doctor"), this);
    cmdDoctor->setObjectName(QStringLiteral("cmdDoctor"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Why Save is shut, beside it: no Save is shut without a word.
    lblSaveShut = new QLabel(this);
    lblSaveShut->setObjectName(QStringLiteral("lblSaveShut"));
    lblSaveShut->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdDoctor);
    buttons->addWidget(lblSaveShut, 1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(patient);
    layout->addWidget(entry);
    layout->addLayout(buttons);

    for (QLineEdit *e : {txtPayment, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtEntry, txtAPVNum})
        e->installEventFilter(this);
    ui::connect(txtPayment, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = txtPayment->cursorPosition();
        logic_.receiptTyped(t);
        const QSignalBlocker block(txtPayment);
        txtPayment->setText(logic_.orBox);
        txtPayment->setCursorPosition(pos);
        showState();
    });
    ui::connect(txtAPVNum, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = txtAPVNum->cursorPosition();
        txtAPVNum->setText(t.toUpper());
        txtAPVNum->setCursorPosition(pos);
    });
    // The clerk's typing recomputes the payment and the receipt balance at once; the box being
    // typed in is left as typed until the clerk leaves it.
    for (QLineEdit *e : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt})
        ui::connect(AmountBox::of(e), &AmountBox::edited, this, [this] { categoriesEdited(); });
    ui::connect(AmountBox::of(txtTax), &AmountBox::edited, this, [this](Money tax) {
        logic_.setTax(tax);
        showResults();
    });
    ui::connect(AmountBox::of(txtEntry), &AmountBox::edited, this, [this](Money payment) {
        logic_.paymentTyped(payment);
        showGross();
        showState();
    });
    ui::connect(cmdSearch, &QPushButton::clicked, this, &frmPayment::searchReceipt);
    ui::connect(cmdAutoAllocate, &QPushButton::clicked, this, &frmPayment::autoAllocate);
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmPayment::save);
    ui::connect(cmdDoctor, &QPushButton::clicked, this, &frmPayment::viewDoctors);
    // The work is the payment Save would store: the receipt and the date alone of a new payment,
    // with no amount, are none (Save stores nothing of them), and the figures the window computes
    // are read with the boxes they follow from.
    typed_ = new ui::TypedWork(this, QStringLiteral("the payment"), {QStringLiteral("txtORAmount"), QStringLiteral("txtGross")});
    typed_->onlyWhile([this] {
        return logic_.EntryMode != 1 || !logic_.categories.gross().isZero() || !logic_.tax.isZero() || !logic_.payment.isZero()
               || !txtAPVNum->text().trimmed().isEmpty();
    });
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (!typed_->mayLeave())
            return;
        shared::SaveLog(c_, user_, QStringLiteral("Exit Payment Entry"));
        accept();
    });
    ui::loadOnShow(this, QStringLiteral("Philhealth Payment Entry"), [this] { return loaded_; }, [this] { LoadInfo(); });
}

frmPayment::~frmPayment() = default;

void frmPayment::LoadInfo(bool afterRefusal)
{
    loaded_ = true;
    suite::ClaimLibrary claim(&c_);
    const bool found = claim.Open(logic_.IdNum.trimmed());
    const bool caseRate = found && shared::HasCaseRatePackage(logic_.IdNum);
    afterRefusal ? logic_.reload(caseRate) : logic_.load(caseRate);
    if (found) {
        const claims::PatientHeader h = claims::patientHeader(claim);
        lblName->setText(framed(h.name));
        lblHospNum->setText(framed(h.hospNum));
        lblConfinement->setText(framed(h.confinement));
        lblMember->setText(framed(h.member));
        lblNumber->setText(framed(h.memberNumber));
        lblClaimDate->setText(framed(h.claimDateText()));
        lblPayment[0]->setText(logic_.hospitalClaimText(claim));
        lblPayment[1]->setText(logic_.totalPaymentsText());
    }
    cmdSearch->setEnabled(logic_.EntryMode == 1);
    // The payment's own date is shown as it is, whatever the two clocks say.
    dtPayment->setMaximumDate(payments::latestPaymentDay(c_, logic_.paymentDate.date()));
    dtPayment->setDate(logic_.paymentDate.date());
    showing_ = true;
    txtPayment->setText(logic_.orBox);
    showing_ = false;
    showFigures();
    typed_->markSaved();
}

void frmPayment::showFigures()
{
    showing_ = true;
    const bool any = !logic_.categories.gross().isZero() || !logic_.tax.isZero();
    showAmount(txtRoomBoard, logic_.categories.roomBoard);
    showAmount(txtDrugs, logic_.categories.drugs);
    showAmount(txtOthers, logic_.categories.others);
    showAmount(txtORAmt, logic_.categories.operatingRoom);
    if (any)
        showAmount(txtTax, logic_.tax);
    else
        AmountBox::of(txtTax)->clear();
    showResults();
    {
        const QSignalBlocker block(txtAPVNum);
        txtAPVNum->setText(logic_.apvNumber);
    }
    showing_ = false;
    showState();
}

// The figures that follow from the boxes the clerk types in: the payment and the receipt balance.
void frmPayment::showResults()
{
    showAmount(txtEntry, logic_.payment);
    showAmount(txtORAmount, logic_.orAmountBox);
    showGross();
    showState();
}

void frmPayment::showGross() { txtGross->setText(logic_.gross().text()); }

void frmPayment::showTaxAndResults()
{
    if (!logic_.categories.gross().isZero() || !logic_.tax.isZero()) {
        showing_ = true;
        showAmount(txtTax, logic_.tax);
        showing_ = false;
    }
    showResults();
}

void frmPayment::showState()
{
    cmdSave->setEnabled(logic_.saveEnabled);
    lblSaveShut->setText(logic_.saveShutReason());
    cmdAutoAllocate->setEnabled(logic_.allocateEnabled);
    for (QLineEdit *e : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtEntry})
        e->setReadOnly(logic_.amountsLocked);
}

void frmPayment::categoriesEdited()
{
    if (showing_)
        return;
    const Money taxBefore = logic_.tax;
    logic_.setCategories({amountOf(txtRoomBoard), amountOf(txtDrugs), amountOf(txtOthers), amountOf(txtORAmt)});
    // The tax that follows the categories (site QJ's, or the one the window proposed) is shown.
    if (site_.taxFollowsCategories || logic_.tax != taxBefore) {
        showing_ = true;
        showAmount(txtTax, logic_.tax);
        showing_ = false;
    }
    showResults();
}

void frmPayment::confirmReceipt()
{
    logic_.orBox = txtPayment->text();
    const bool moveOn = logic_.confirmReceipt();
    {
        const QSignalBlocker block(txtPayment);
        txtPayment->setText(logic_.orBox);
    }
    showTaxAndResults();
    if (moveOn)
        focusNextChild();
    else
        txtPayment->setFocus();
}

void frmPayment::searchReceipt()
{
    frmSearchOR picker(c_, site_, this);
    picker.exec();
    logic_.pickReceipt(picker.OK, picker.ORNumber);
    {
        const QSignalBlocker block(txtPayment);
        txtPayment->setText(logic_.orBox);
    }
    if (picker.OK)
        showTaxAndResults();
    showState();
}

void frmPayment::autoAllocate()
{
    logic_.allocate();
    showFigures();
}

void frmPayment::viewDoctors()
{
    shared::SaveLog(c_, user_, QStringLiteral("Click Doctors Payment"), logic_.IdNum.trimmed());
    // The figures the doctors' payments change are recomputed from what the dialog stored: that is
    // no work of the clerk's in this window unless he had typed some before.
    const bool typedBefore = typed_->pending();
    frmDoctorListPatient dialog(c_, site_, user_, this);
    dialog.logic().IDNumber = logic_.IdNum.trimmed();
    dialog.logic().DatePaid = dtPayment->date();
    dialog.logic().ORNumber = txtPayment->text();
    if (logic_.receiptConfirmed)
        dialog.logic().receiptAmount = logic_.receiptAmount;
    dialog.logic().shareOpenedClaim(&logic_.openedClaim());
    dialog.logic().shareDayPayments(&logic_.dayPayments());
    dialog.exec();
    if (logic_.openedClaim().reloadDue()) {
        // A save of the dialog refused over another workstation's: the claim as it is stored now.
        LoadInfo(true);
        return;
    }
    logic_.doctorsPaid();
    showTaxAndResults();
    if (!typedBefore)
        typed_->markSaved();
    // The doctors' payments just saved count in the claim's payments.
    if (!lblPayment[1]->text().isEmpty())
        lblPayment[1]->setText(logic_.totalPaymentsText());
    // The list behind shows the doctors' deduction just saved.
    if (reloadList)
        reloadList();
}

void frmPayment::save()
{
    // Every amount box the clerk can type in is read whole before anything is stored.
    if (!ui::checkAmountBoxes({txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtEntry}))
        return;
    logic_.apvNumber = txtAPVNum->text();
    logic_.paymentDate = QDateTime(dtPayment->date(), QTime(0, 0));
    const auto result = logic_.save([this] {
        return frmTransaction_UserValidation::Validate(QStringLiteral("Save/Edit Payment - Individual"), this);
    });
    if (result == payments::PaymentEntryLogic::SaveResult::ClaimChanged) {
        // The claim and the receipt as they are stored now.
        LoadInfo(true);
        return;
    }
    if (result == payments::PaymentEntryLogic::SaveResult::Refused) {
        txtPayment->setFocus();
        return;
    }
    if (result == payments::PaymentEntryLogic::SaveResult::FiguresRefused) {
        txtEntry->setFocus();
        return;
    }
    if (result == payments::PaymentEntryLogic::SaveResult::ReceiptOverdrawn) {
        showFigures(); // what is left of the receipt now
        return;
    }
    if (result != payments::PaymentEntryLogic::SaveResult::Saved) {
        showState();
        return;
    }
    showFigures();
    typed_->markSaved();
    if (reloadList)
        reloadList();
    if (!site_.paymentStaysOpen)
        accept();
}

bool frmPayment::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == txtPayment && (enter || key->key() == Qt::Key_Tab)) {
        ui::guard(QStringLiteral("OR Number"), [this] { confirmReceipt(); }, this);
        return true;
    }
    if (watched == txtAPVNum && enter) {
        focusNextChild();
        return true;
    }
    // Enter in an amount box moves on like Tab; in the OR box it also computes the tax. The
    // boxes take or refuse the other keys themselves.
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!enter || !box || !AmountBox::of(box))
        return QDialog::eventFilter(watched, event);
    if (box == txtORAmt)
        ui::guard(QStringLiteral("OR"), [this] {
            logic_.operatingRoomEntered();
            showFigures();
        }, this);
    focusNextChild();
    return true;
}
