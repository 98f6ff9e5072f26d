#pragma once
#include "platform/db/Money.h"
#include "platform/ui/TypedInput.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace payments {

// The window-free part of frmPettyCash: the refund voucher of one claim.
class PettyCashLogic {
public:
    explicit PettyCashLogic(db::Connection &c) : c_(c) {}

    QString IdNum;

    // Fields.
    QString searchText;
    QString header[3]; // patient name, confinement, " (type) member number"
    QString name;
    QString orNumber;
    QString dateOfPayment; // "MM/dd/yyyy", empty when not given
    QString refund;        // "#######00.00"
    QString paymentFor;
    QString entry;
    QDate printDate = QDate::currentDate();

    // What the voucher report prints, set at every save.
    QString Patient, PayFor, DateNow, Entry, ORandDate, DatePrint;
    shared::Money Amount;

    // Loads the claim IdNum; the voucher fields are cleared first, so a claim without a voucher
    // never shows the one loaded before. Answers false, changing nothing, when the claim is unknown.
    bool LoadList();
    static QString membershipTypeText(const QString &code);
    static QString refundText(shared::Money m);

    // Stores the voucher. Refused with a message (answer false) when no claim is loaded, the
    // date of payment is not a date, or the refund is not an amount or is negative.
    bool Save();

private:
    void setPrintValues();
    // The refund box read by the one reader of typed amounts.
    ui::Typed<shared::Money> refundRead() const;
    db::Connection &c_;
    bool loaded_ = false;
};

} // namespace payments
