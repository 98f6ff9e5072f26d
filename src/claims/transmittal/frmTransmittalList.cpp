/*
 * Prints a transmittal letter from a dialog that holds a grid and one button. The properties and
 * the grid rows come from outside; print turns MedType and TransDate into a report request, adding
 * the type's addresses, the signatory and the active user, and hands it to the letter windows.
 * InsertTransmittal stands apart from that path and just passes its values to a stored procedure.
 */
#include "claims/transmittal/frmTransmittalList.h"

#include "platform/db/Connection.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Guard.h"
#include "shared/Numbers.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace claims::transmittal {

frmTransmittalList::frmTransmittalList(QWidget *parent, TransmittalWindows *windows) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTransmittalList"));
    setWindowTitle(QStringLiteral("Form1"));
    // A windows object passed in is not owned and must outlive the dialog; with null the dialog
    // creates its own and keeps it in own_.
    if (!windows) {
        own_ = std::make_unique<LetterWindows>(this);
        windows = own_.get();
    }
    windows_ = windows;
    auto *l = new QVBoxLayout(this);
    grdTransmittal = new QTableWidget(this);
    grdTransmittal->setObjectName(QStringLiteral("grdTransmittal"));
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    l->addWidget(grdTransmittal, 1);
    l->addWidget(cmdPrint, 0, Qt::AlignRight);
    ui::connect(cmdPrint, &QPushButton::clicked, this, &frmTransmittalList::print);
}

frmTransmittalList::~frmTransmittalList() = default;

void frmTransmittalList::InsertTransmittal(const QString &id, const QString &user, const QString &date, bool refiled, int batch)
{
    db::defaultConnection()->call(QStringLiteral("Medic_InsertTransmittal"), {id, user, date, refiled, batch});
}

void frmTransmittalList::print()
{
    if (grdTransmittal->rowCount() < 1)
        return;
    suite::MembershipTypeLibrary &types = suite::MembershipTypeLib();
    suite::ClaimLibrary &claims = suite::ClaimLib();
    suite::UserAccount *user = suite::ActiveUser();
    // With no active user the code and name stay empty and printing goes on.
    const QString code = user ? user->EmployeeCode() : QString();
    const QString date = shared::parseDate(TransDate).toString(QStringLiteral("MM/dd/yyyy"));
    // The type has to be opened first, because the addresses and type name below are read from the
    // library's open type.
    types.OpenType(MedType.trimmed());
    claims.PrepareTransmittal(code, date);
    reports::ReportRequest r;
    r.WhatReport = 3;
    r.StartCount = QStringLiteral("0");
    r.Address1 = types.TransmittalAddress1();
    r.Address2 = types.TransmittalAddress2();
    r.MedicType = types.TypeName().trimmed();
    r.Title = QStringLiteral("Transmittal Letter (") + types.TypeName().trimmed() + QStringLiteral(" Members)");
    r.UserName = user ? user->EmployeeName() : QString();
    r.UserID = code;
    r.Signatory = claims.Signatory.Name().toUpper();
    r.OffCap = claims.Signatory.Capacity();
    r.DateSigned = date;
    // When the layout returns false no letter is shown, but the call after it still runs.
    if (windows_->layOutLetter(r))
        windows_->showLetter();
    claims.PrepareTransmittal(code, date);
}

} // namespace claims::transmittal
