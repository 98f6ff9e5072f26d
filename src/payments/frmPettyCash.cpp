/*
 * Builds the petty cash voucher dialog and moves its values between the boxes and logic_, which
 * loads and stores them. A search settles logic_.IdNum, then LoadList fills the boxes from logic_;
 * saving runs the other way, with collect copying the boxes into logic_ before logic_.Save. typed_
 * tracks unsaved work, so a successful load and a successful save both end in markSaved.
 */
#include "payments/frmPettyCash.h"

#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/SelectOnEntry.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedInput.h"
#include "shared/dialogs/ListPatients.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPettyCash::frmPettyCash(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmPettyCash"));
    setWindowTitle(QStringLiteral("Petty Cash Voucher"));
    auto *frame = new QGroupBox(QStringLiteral(" Patient Information"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto *g = new QGridLayout(frame);
    auto line = [&](const char *name) {
        auto *e = new QLineEdit(frame);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto label = [&](const char *text, QWidget *buddy, int row, int col) {
        auto *l = new QLabel(QString::fromLatin1(text), frame);
        l->setBuddy(buddy);
        g->addWidget(l, row, col);
    };
    // The index is shared with logic_.header: 1 is shown beside Confinement, 2 beside Philhealth
    // Type and 0 on the last row without a caption, so both arrays must keep the same order.
    for (int i = 0; i < 3; ++i) {
        lblPatInfo[i] = new QLabel(frame);
        lblPatInfo[i]->setObjectName(QStringLiteral("lblPatInfo_%1").arg(i));
    }
    txtName = line("txtName");
    txtSearch = line("txtSearch");
    cmdSearch = new QPushButton(QStringLiteral("..."), frame);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setEnabled(false);
    txtOR = line("txtOR");
    txtDateofPayment = new ui::MaskedDateBox(QStringLiteral("99/99/9999;_"), frame);
    txtDateofPayment->setObjectName(QStringLiteral("txtDateofPayment"));
    txtRefund = line("txtRefund");
    txtRefund->setAlignment(Qt::AlignRight);
    ui::selectOnEntry(txtRefund);
    txtPaymentFor = line("txtPaymentFor");
    txtEntry = new QPlainTextEdit(frame);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    dtDateNow = new QDateEdit(QDate::currentDate(), frame);
    dtDateNow->setObjectName(QStringLiteral("dtDateNow"));
    dtDateNow->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtDateNow->setCalendarPopup(true);

    label("Name", txtName, 0, 0);
    g->addWidget(txtName, 0, 1, 1, 3);
    label("Adm Num.", txtSearch, 1, 0);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearch);
    searchRow->addWidget(cmdSearch);
    g->addLayout(searchRow, 1, 1);
    label("Philhealth Type", lblPatInfo[2], 1, 2);
    g->addWidget(lblPatInfo[2], 1, 3);
    label("Confinement", lblPatInfo[1], 2, 0);
    g->addWidget(lblPatInfo[1], 2, 1);
    label("Print Date", dtDateNow, 2, 2);
    g->addWidget(dtDateNow, 2, 3);
    label("OR. Number", txtOR, 3, 0);
    g->addWidget(txtOR, 3, 1);
    label("Date ", txtDateofPayment, 3, 2);
    g->addWidget(txtDateofPayment, 3, 3);
    label("Refund", txtRefund, 4, 2);
    g->addWidget(txtRefund, 4, 3);
    label("Payment For", txtPaymentFor, 5, 0);
    g->addWidget(txtPaymentFor, 5, 1, 1, 3);
    label("Entry", txtEntry, 6, 0);
    g->addWidget(txtEntry, 6, 1, 1, 3);
    g->addWidget(lblPatInfo[0], 7, 1, 1, 3);

    cmdSavePrint = new QPushButton(QStringLiteral("Save &Print"), this);
    cmdSavePrint->setObjectName(QStringLiteral("cmdSavePrint"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSavePrint);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // textEdited fires for the user's typing but not for setText, so the handler does not call
    // itself. setText sends the cursor to the end, hence the saved position: a letter typed in the
    // middle of a number leaves the cursor right after it.
    ui::connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = txtSearch->cursorPosition();
        txtSearch->setText(t.toUpper());
        txtSearch->setCursorPosition(pos);
    });
    // textChanged also fires for text set by code, so the button follows when LoadList fills the
    // box.
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString &t) { cmdSearch->setEnabled(!t.isEmpty()); });
    ui::connect(txtSearch, &QLineEdit::returnPressed, this, &frmPettyCash::search);
    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] {
        txtSearch->setFocus();
        search();
    });
    ui::connect(txtOR, &QLineEdit::returnPressed, this, [this] { txtPaymentFor->setFocus(); });
    ui::connect(txtPaymentFor, &QLineEdit::returnPressed, this, [this] { txtEntry->setFocus(); });
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    // A refused or failed save stops here without printing. With no printVoucher set, the voucher
    // is just saved.
    ui::connect(cmdSavePrint, &QPushButton::clicked, this, [this] {
        if (save() && printVoucher)
            printVoucher(logic_);
    });
    // The voucher typed and not saved (the search box aside): Close, Escape and the close box ask.
    typed_ = new ui::TypedWork(this, QStringLiteral("the petty cash voucher"), {QStringLiteral("txtSearch")});
    typed_->markSaved();
    // accept() is used whether or not anything was stored, so the dialog's result does not tell if
    // a voucher was saved.
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (typed_->mayLeave())
            accept();
    });
}

// The typed text is first tried as a claim number; if no claim opens, the picker starts from that
// text and its answer becomes IdNum.
void frmPettyCash::search()
{
    const QString typed = txtSearch->text().trimmed();
    suite::ClaimLibrary claim(db::defaultConnection());
    if (claim.Open(typed)) {
        logic_.IdNum = typed;
    } else {
        ListPatients picker;
        logic_.IdNum = picker.ShowList(typed, QString(), this);
    }
    LoadList();
    txtOR->setFocus();
}

// When logic_ loads nothing, the boxes and their unsaved state stay as they were. The print date
// is not filled from logic_ and keeps its value.
void frmPettyCash::LoadList()
{
    if (!logic_.LoadList())
        return;
    txtSearch->setText(logic_.searchText);
    for (int i = 0; i < 3; ++i)
        lblPatInfo[i]->setText(logic_.header[i]);
    txtName->setText(logic_.name);
    txtRefund->setText(logic_.refund);
    txtOR->setText(logic_.orNumber);
    txtDateofPayment->setText(logic_.dateOfPayment);
    txtPaymentFor->setText(logic_.paymentFor);
    txtEntry->setPlainText(logic_.entry);
    // Must come after the boxes are filled, so that the loaded values count as saved rather than
    // as typed work.
    typed_->markSaved();
}

void frmPettyCash::collect()
{
    logic_.name = txtName->text();
    logic_.orNumber = txtOR->text();
    const QString date = txtDateofPayment->text();
    // QLineEdit leaves mask blanks out of text(), so an untouched box reads "//" and becomes an
    // empty string; "03/15/2024" passes through as it is.
    logic_.dateOfPayment = date.contains(QLatin1Char('_')) || date.trimmed() == QLatin1String("//") ? QString() : date;
    logic_.refund = txtRefund->text();
    logic_.paymentFor = txtPaymentFor->text();
    logic_.entry = txtEntry->toPlainText();
    logic_.printDate = dtDateNow->date();
}

// Checks, copies, then stores. A false from either test leaves the work marked unsaved, so closing
// still asks and Save & Print does not print.
bool frmPettyCash::save()
{
    // A refund that is no amount, or a negative one, is refused naming the box, which takes the focus.
    if (!ui::amountOf(txtRefund, ui::boxName(txtRefund), ui::BlankIs::Zero, false))
        return false;
    // The check above only decides whether to go on; logic_ receives the refund as the box's text,
    // even when blank.
    collect();
    if (!logic_.Save())
        return false;
    typed_->markSaved();
    return true;
}
