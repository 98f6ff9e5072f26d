/*
 * Asks for a receipt number and opens a payment summary for it. OK tidies the number, swaps it for
 * the cashier's own spelling where the look-up finds one, hands it to a replaceable print function
 * and closes the window. The opener must set the report type first.
 */
#include "payments/frmOREntry.h"

#include "platform/ui/Guard.h"
#include "reports/viewer/frmView2.h"
#include "shared/lookups/ChargeLookups.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmOREntry::frmOREntry(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOREntry"));
    setWindowTitle(QStringLiteral("OR Number"));
    auto *label = new QLabel(QStringLiteral("Enter OR Number"), this);
    txtORNumber = new QLineEdit(this);
    txtORNumber->setObjectName(QStringLiteral("txtORNumber"));
    label->setBuddy(txtORNumber);
    // The positions matter: button 0 is connected to printing and button 1 to leaving without it.
    const char *captions[] = {"&OK", "&Cancel"};
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOptions[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOptions[i]->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));
        buttons->addWidget(cmdOptions[i]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtORNumber);
    layout->addLayout(buttons);

    cmdOptions[0]->setEnabled(false);
    // Once a number was typed OK stays enabled, even when the box is emptied again.
    ui::connect(txtORNumber, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            cmdOptions[0]->setEnabled(true);
    });
    ui::connect(cmdOptions[0], &QPushButton::clicked, this, &frmOREntry::ok);
    ui::connect(cmdOptions[1], &QPushButton::clicked, this, &QDialog::reject);
    // The report is modal, so this window closes only after the clerk has closed the report.
    printSummary = [this](const QString &receipt) {
        reports::frmView2 view(this);
        view.WhatReport = 15;
        view.ORNumber = receipt;
        view.exec();
    };
}

// With a report type other than 1 the click does nothing and the window stays open.
void frmOREntry::ok()
{
    if (ReportType != 1)
        return;
    // A receipt the cashier recorded is summarised under its one number, typed with or without
    // its "OR"; any other number as typed.
    QString receipt = txtORNumber->text().trimmed();
    // The look-up works on a copy, so the typed number stays as it was when nothing is found. An
    // empty box skips the look-up.
    if (QString found = receipt; !receipt.isEmpty() && shared::FindORAmount(found))
        receipt = found;
    if (printSummary)
        printSummary(receipt);
    accept();
}
