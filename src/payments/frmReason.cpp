/*
 * Builds the dialog in which the letter explaining an underpayment is started from a format or a
 * saved text, edited, stored and printed. LoadInfo fills it when shown: claim header, totals and
 * status, then the format list and any saved letter. The editor and logic_.document are kept in
 * step by hand, copied into logic_ before a save and back after a load or a save that did not go
 * through.
 */
#include "payments/PatientCaptions.h"
#include "payments/frmReason.h"

#include "claims/PatientHeader.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "reports/viewer/frmView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Status = payments::ReasonLogic::Status;

namespace {
using claims::framed;
} // namespace

// The opener must set IdNum before showing the dialog, since LoadInfo reads it then and not here.
frmReason::frmReason(db::Connection &c, QString user, QWidget *parent) : QDialog(parent), logic_(c, std::move(user)), c_(c)
{
    setObjectName(QStringLiteral("frmReason"));
    setWindowTitle(QStringLiteral("@@@@ REASON FOR UNDERPAYMENT @@@@"));
    payments::PatientCaptions captions(this);
    QGroupBox *patient = captions.box();
    lblName = captions.add("Name", "lblName");
    lblAdmNum = captions.add("Adm. #", "lblAdmNum");
    lblConfinement = captions.add("Confinement", "lblConfinement");
    lblMember = captions.add("Member", "lblMember");
    lblNumber = captions.add("Number", "lblNumber");
    lblClaimDate = captions.add("Date of Claim", "lblClaimDate");

    auto *details = new QGroupBox(QStringLiteral("Details"), this);
    auto *dg = new QGridLayout(details);
    auto figure = [&](int row, QLabel *caption, const char *name) {
        auto *l = new QLabel(details);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        dg->addWidget(caption, row, 0);
        dg->addWidget(l, row, 1);
        return l;
    };
    lblTotalClaim = figure(0, new QLabel(QStringLiteral("Total Hospital Claim"), details), "lblTotalClaim");
    lblTotalPayments = figure(1, new QLabel(QStringLiteral("Total Payments"), details), "lblTotalPayments");
    // Held in a member, unlike the two captions above, because LoadInfo replaces its text with
    // logic_.balanceCaption.
    lblBalanceCaption = new QLabel(QStringLiteral("Balance"), details);
    lblBalanceCaption->setObjectName(QStringLiteral("lblBalanceCaption"));
    lblBalance = figure(2, lblBalanceCaption, "lblBalance");
    auto *status = new QGroupBox(QStringLiteral(" Status "), this);
    // The status is for display: a disabled group ignores clicks, while setChecked in LoadInfo
    // still works.
    status->setEnabled(false);
    auto *sg = new QVBoxLayout(status);
    const char *statusText[] = {"Over Paid", "Fully Paid", "Under Paid"};
    for (int i = 0; i < 3; ++i) {
        optStatus[i] = new QRadioButton(QString::fromLatin1(statusText[i]), status);
        optStatus[i]->setObjectName(QStringLiteral("optStatus_%1").arg(i));
        sg->addWidget(optStatus[i]);
    }

    cboFormat = new QComboBox(this);
    cboFormat->setObjectName(QStringLiteral("cboFormat"));
    cboFormat->setEditable(true);
    cmdSaveFormat = new QPushButton(QStringLiteral("Save New Format"), this);
    cmdSaveFormat->setObjectName(QStringLiteral("cmdSaveFormat"));
    auto *formatRow = new QHBoxLayout;
    auto *formatLabel = new QLabel(QStringLiteral("Format"), this);
    formatLabel->setBuddy(cboFormat);
    formatRow->addWidget(formatLabel);
    formatRow->addWidget(cboFormat, 1);
    formatRow->addWidget(cmdSaveFormat);
    MAGTextEditor = new QPlainTextEdit(this);
    MAGTextEditor->setObjectName(QStringLiteral("MAGTextEditor"));
    cmdPrint = new QPushButton(QStringLiteral("&Print && Save"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);

    auto *top = new QHBoxLayout;
    top->addWidget(patient, 1);
    top->addWidget(details);
    top->addWidget(status);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(formatRow);
    layout->addWidget(MAGTextEditor, 1);
    layout->addLayout(buttons);
    resize(820, 600);

    // Default way to print, shown modally. printAndSave tests the function before calling it, so
    // an empty one means saving without printing.
    printLetter = [this](const QString &id) {
        reports::frmView view(this);
        view.WhatReport = 23;
        view.IdNum = id;
        view.exec();
    };
    // A choice that loads nothing leaves the editor alone. This matters because the box is
    // editable and each keystroke of a new format name comes through here.
    auto loadTemplate = [this](const QString &choice) {
        if (logic_.LoadDefaultDocument(choice))
            MAGTextEditor->setPlainText(logic_.document);
    };
    ui::connect(cboFormat, &QComboBox::currentTextChanged, this, loadTemplate);
    // currentTextChanged stays silent when the entry already shown is picked again; activated
    // covers that case and reloads the format over any edits.
    ui::connect(cboFormat, &QComboBox::activated, this, [this, loadTemplate] { loadTemplate(cboFormat->currentText()); });
    ui::connect(cmdSaveFormat, &QPushButton::clicked, this, [this] {
        // Set before saving, so that after a failed save a difference from the editor means logic_
        // has put another text there. Equal text is not set again, which keeps the cursor and undo
        // history.
        logic_.document = MAGTextEditor->toPlainText();
        // A format saved elsewhere meanwhile is shown as stored.
        if (!logic_.SaveNewFormat(cboFormat->currentText()) && logic_.document != MAGTextEditor->toPlainText())
            MAGTextEditor->setPlainText(logic_.document);
    });
    ui::connect(cmdPrint, &QPushButton::clicked, this, &frmReason::printAndSave);
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });
    ui::loadOnShow(this, QStringLiteral("Reason for Underpayment"), [this] { return loaded_; }, [this] { LoadInfo(); });
}

void frmReason::LoadInfo()
{
    // Set before any work, so the check given to loadOnShow already sees the dialog as loaded
    // while the rest runs.
    loaded_ = true;
    logic_.IdNum = IdNum;
    suite::ClaimLibrary claim(&c_);
    if (claim.Open(IdNum.trimmed())) {
        const claims::PatientHeader h = claims::patientHeader(claim);
        lblName->setText(framed(h.name));
        lblAdmNum->setText(framed(h.idNum));
        lblConfinement->setText(framed(h.confinement));
        lblMember->setText(framed(h.member));
        lblNumber->setText(framed(h.memberNumber));
        lblClaimDate->setText(framed(h.claimDateText()));
    }
    logic_.LoadList();
    lblTotalClaim->setText(framed(logic_.totalHospitalClaim.text()));
    lblTotalPayments->setText(framed(logic_.totalPayments.text()));
    lblBalanceCaption->setText(logic_.balanceCaption);
    // Fully paid shows a fixed zero, whatever logic_.balance holds.
    lblBalance->setText(logic_.status == Status::FullyPaid ? QStringLiteral(" 0.00 ") : framed(logic_.balance.text()));
    // In an exclusive group, unchecking the checked button has no effect; checking another clears
    // it. Going from over paid to under paid, the first line changes nothing and the third moves
    // the mark.
    optStatus[0]->setChecked(logic_.status == Status::OverPaid);
    optStatus[1]->setChecked(logic_.status == Status::FullyPaid);
    optStatus[2]->setChecked(logic_.status == Status::UnderPaid);
    cmdPrint->setEnabled(logic_.printEnabled);
    {
        // Clearing and refilling the box change its current text, which would otherwise run
        // loadTemplate and overwrite the editor.
        const QSignalBlocker block(cboFormat);
        cboFormat->clear();
        cboFormat->addItems(logic_.LoadCombo());
        // Adding items selects the first one; with none selected, picking any format counts as a
        // change and loads it.
        cboFormat->setCurrentIndex(-1);
    }
    // Without a saved letter the editor keeps its text.
    if (logic_.LoadSavedDocument())
        MAGTextEditor->setPlainText(logic_.document);
}

// The letter is stored first because printLetter receives just the claim number, not the text. A
// failed save prints nothing and leaves the dialog open.
void frmReason::printAndSave()
{
    logic_.document = MAGTextEditor->toPlainText();
    if (!logic_.SaveLetter()) {
        MAGTextEditor->setPlainText(logic_.document); // a letter saved elsewhere meanwhile is shown
        return;
    }
    if (printLetter)
        printLetter(IdNum.trimmed());
}
