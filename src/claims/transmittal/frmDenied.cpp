/*
 * Shows the denial and appeal details of one claim, lets them be edited, and opens the RTH or
 * denial letter for it. The caller sets the claim number and name before the show; the first show
 * then fills the boxes. Saving asks the supervisor, checks the four dates, writes and closes the
 * window. Printing goes through the same save first, so a letter is opened only for details that
 * were stored. A clash with another workstation reloads the boxes and leaves the window open.
 */
#include "claims/transmittal/frmDenied.h"

#include "platform/ui/TypedWork.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedInput.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace claims::transmittal;

namespace {
// Each 9 takes one digit, and the space after the semicolon is what an unfilled position shows.
const QString kMask = QStringLiteral("99/99/9999; ");
} // namespace

frmDenied::frmDenied(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmDenied"));
    setWindowTitle(QStringLiteral("Denied Claims"));
    // Both kinds of box get this dialog's event filter, which handles Enter. Date boxes are
    // limited by the mask, reason boxes by a length of 100 characters.
    auto box = [this](const char *name, bool date) {
        QLineEdit *e = date ? new ui::MaskedDateBox(kMask, this) : new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (date) {
            // The window's refusals of a date, the box's own included, begin as its own does.
            ui::setRefusalLead(e, QStringLiteral("Invalid date!"), shared::dialogs::programTitle());
            e->installEventFilter(this);
        } else {
            e->setMaxLength(100);
            e->installEventFilter(this);
        }
        return e;
    };
    lblPatInfo[0] = new QLabel(this);
    lblPatInfo[1] = new QLabel(this);
    dtDenied = box("dtDenied", true);
    txtReasonForDenial = box("txtReasonForDenial", false);
    dtAppeal = box("dtAppeal", true);
    dtApproved = box("dtApproved", true);
    dtDeniedMan = box("dtDeniedMan", true);
    txtReasonDenied = box("txtReasonDenied", false);
    // The two reasons share one caption: each is named by the denial it gives.
    txtReasonForDenial->setAccessibleName(QStringLiteral("Reason of Denial from Regional Office"));
    txtReasonDenied->setAccessibleName(QStringLiteral("Reason of Denial of the Appeal"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), lblPatInfo[0]);
    form->addRow(QStringLiteral("Adm. #"), lblPatInfo[1]);
    form->addRow(QStringLiteral("Date of Denial from Regional Office"), dtDenied);
    form->addRow(QStringLiteral("Reason of Denial"), txtReasonForDenial);
    form->addRow(QStringLiteral("Date of Appeal to Manila"), dtAppeal);
    form->addRow(QStringLiteral("Date of Approval"), dtApproved);
    form->addRow(QStringLiteral("Date Denied"), dtDeniedMan);
    form->addRow(QStringLiteral("Reason of Denial"), txtReasonDenied);
    auto *letters = new QGroupBox(QStringLiteral("Type of Letter"), this);
    optLetter[0] = new QRadioButton(QStringLiteral("RTH"), letters);
    optLetter[1] = new QRadioButton(QStringLiteral("Denied"), letters);
    optLetter[0]->setObjectName(QStringLiteral("optLetter0"));
    optLetter[1]->setObjectName(QStringLiteral("optLetter1"));
    Command1 = new QPushButton(QStringLiteral("&Print"), letters);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Save Entries"));
    auto *lh = new QHBoxLayout(letters);
    lh->addWidget(optLetter[0]);
    lh->addWidget(optLetter[1]);
    lh->addStretch();
    lh->addWidget(Command1);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(letters);
    v->addLayout(buttons);
    // The two buttons share a parent and so exclude each other. With one checked from the start,
    // testing the first alone is enough: unchecked means Denied.
    optLetter[0]->setChecked(true);

    validate = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    ui::connect(Command1, &QPushButton::clicked, this, [this] { print(); });
    typed_ = new ui::TypedWork(this, QStringLiteral("the denial's dates and reasons"));
    ui::connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (typed_->mayLeave())
            reject();
    });
    ui::loadOnShow(this, QStringLiteral("frmDenied.LoadInfo"), [this] { return loaded_; }, [this] { load(); });
}

void frmDenied::load()
{
    loaded_ = true;
    lblPatInfo[0]->setText(PatientName);
    lblPatInfo[1]->setText(IdNum);
    // Emptied before the query, so a LoadInfo that throws leaves no earlier details under this
    // claim's name and number.
    for (QLineEdit *e : {dtApproved, dtAppeal, dtDeniedMan, dtDenied, txtReasonForDenial, txtReasonDenied})
        e->clear();
    const DeniedLogic::Info info = logic_.LoadInfo(IdNum);
    dtDenied->setText(info.dateDenied);
    dtAppeal->setText(info.dateAppeal);
    dtDeniedMan->setText(info.dateDeniedMain);
    dtApproved->setText(info.dateApproved);
    txtReasonForDenial->setText(info.reasonDenied);
    txtReasonDenied->setText(info.reasonDeniedMain);
    typed_->markSaved();
}

// Tells whether the box holds a date DeniedLogic accepts; if not, it names the box in a message
// and puts the focus back there. It tests displayText(), which keeps the unfilled positions: an
// empty box gives "  /  /    ", where text() would give "//".
bool frmDenied::checkDate(QLineEdit *box)
{
    if (DeniedLogic::ValidDate(box->displayText()))
        return true;
    // The window has four date boxes: the message names the one refused and what it holds.
    ui::Prompt::message(QStringLiteral("Invalid date! %1: \"%2\" is not a date this box takes. Type it as mm/dd/yyyy, from 01/01/1995 on.")
                            .arg(ui::boxName(box), box->displayText().trimmed()),
                        shared::dialogs::programTitle(), ui::Prompt::Icon::Warning, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
    box->setFocus();
    return false;
}

// The steps run in a fixed order: supervisor check, dates, write. Each failure returns false with
// the window open, which print() relies on to stop before the letter.
bool frmDenied::save()
{
    const QString kind = optLetter[0]->isChecked() ? QStringLiteral("RTH") : QStringLiteral("Denied");
    if (!validate(QStringLiteral("Print Letter - ") + kind))
        return false;
    // Stops at the first refused date, so one message appears and the focus stays on that box;
    // nothing has been written yet.
    for (QLineEdit *box : {dtDenied, dtAppeal, dtApproved, dtDeniedMan})
        if (!checkDate(box))
            return false;
    try {
        // The number comes from the label load() filled, so the details go to the claim on screen
        // even if IdNum was set anew since. The braces fill the details by position: each reason
        // must stay right behind the date listed before it, except that the approval date has
        // none.
        logic_.save(lblPatInfo[1]->text(), {dtDenied->displayText(), txtReasonForDenial->text(), dtAppeal->displayText(), dtApproved->displayText(),
                                            dtDeniedMan->displayText(), txtReasonDenied->text()});
    } catch (const db::RowsChangedError &e) {
        // Saved at another workstation meanwhile: the details as stored now.
        ui::showRowsChanged(e, this);
        // Replaces what was typed with the stored details; the clerk has to enter the changes
        // again before another save.
        load();
        return false;
    }
    // Marked before accept(), so no typed work is outstanding when the window closes.
    typed_->markSaved();
    accept();
    return true;
}

// Saves, then opens the letter. By the time the report is requested the window has been accepted,
// but its labels can still be read.
void frmDenied::print()
{
    const bool rth = optLetter[0]->isChecked();
    if (!save())
        return;
    reports::ReportRequest r;
    // The letter kind goes into the report type: RTH gives 1, Denied gives 2. The same choice,
    // read before the save, decides which letter is marked as printed.
    r.ReportType = rth ? 1 : 2;
    r.IdNum = lblPatInfo[1]->text().trimmed();
    r.WhatReport = 29;
    // The letter counts as printed only once its report has opened.
    if (letter(r, this))
        logic_.markPrinted(r.IdNum, rth ? DeniedLogic::Letter::RTH : DeniedLogic::Letter::Denied);
}

// Enter moves to the next box, checking a date box on the way. The key is consumed, so it does not
// reach the dialog and press its default button.
bool frmDenied::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto *box = qobject_cast<QLineEdit *>(watched);
            // The focus moves first and the check follows: checkDate() brings it back to a refused
            // box. In the other order the move would carry the clerk away from the box just
            // refused.
            focusNextChild();
            // Only the date boxes carry a mask, so a reason box is left without a check.
            if (box && !box->inputMask().isEmpty())
                checkDate(box);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
