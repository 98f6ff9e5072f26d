/*
 * Asks for one number in a small modal dialog, where confirm is the one place that stores the
 * text, so a cancelled dialog and a confirmed empty field both return an empty string.
 */
#include "claims/transmittal/frmTransmittalNumEntry.h"

#include "platform/ui/Guard.h"
#include "platform/ui/TypedWork.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace claims::transmittal {

frmTransmittalNumEntry::frmTransmittalNumEntry(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTransmittalNumEntry"));
    setWindowTitle(QStringLiteral("Form1"));
    auto *l = new QHBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Enter Transmittal #"), this);
    txtTransmittalNum = new QLineEdit(this);
    txtTransmittalNum->setObjectName(QStringLiteral("txtTransmittalNum"));
    label->setBuddy(txtTransmittalNum);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Keeps the dialog from making OK its default button, so Enter in the field reaches confirm
    // through returnPressed alone.
    btnOK->setAutoDefault(false);
    btnOK->setStyleSheet(QStringLiteral("QPushButton { color: rgb(192,192,255); } QPushButton:hover { background: rgb(105,138,250); color: red; }"));
    l->addWidget(label);
    l->addWidget(txtTransmittalNum, 1);
    l->addWidget(btnOK);
    ui::connect(btnOK, &QPushButton::clicked, this, &frmTransmittalNumEntry::confirm);
    ui::connect(txtTransmittalNum, &QLineEdit::returnPressed, this, &frmTransmittalNumEntry::confirm);
    typed_ = new ui::TypedWork(this, QStringLiteral("the transmittal number"));
    // Takes the empty field as the starting state, so an untouched dialog has nothing to ask
    // about.
    typed_->markSaved();
}

void frmTransmittalNumEntry::confirm()
{
    number_ = txtTransmittalNum->text().trimmed();
    // Marked before accept, so the number just kept no longer counts as unsaved typing when the
    // dialog closes.
    typed_->markSaved();
    accept();
}

} // namespace claims::transmittal
