#pragma once
#include "payments/PaymentSiteRules.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

namespace payments {

using shared::Money;

// The window-free part of frmPaymentList: a claim's payments, its totals and payment status, and
// the denial, refund and delete commands.
class PaymentListLogic {
public:
    PaymentListLogic(db::Connection &c, const PaymentSiteRules &site, QString user) : c_(c), site_(site), user_(std::move(user)) {}

    enum class Status { UnderPaid, FullyPaid, OverPaid };

    struct Row {
        int paymentOrder = 0; // the row's own order: Edit names the row by it, never by its amount
        QString orNumber;
        QDateTime datePaid;
        Money amount; // as stored: the hospital's cash, what Edit hands the entry window as its Payment
        Money tax;    // what PhilHealth withheld
        // What the column kGrossCaption shows, and the entry window Edit opens shows beside the
        // net: what PhilHealth paid, its tax counted, as "Total Deduction" counts it, so that the
        // rows add up to it (under a case rate together with the PF "Deduction", the doctors'
        // payments it counts too).
        Money paid() const { return amount + tax; }
    };

    QString IdNum;

    // Totals, computed at load and after New, Edit and Delete: what the list judges
    // (shared::ClaimAccount::hospitalReceivable and hospitalReceived: under a case rate the whole
    // claim and everything PhilHealth paid on it, the doctors' payments included).
    Money BillingMedicareAmount;
    Money MedicarePaymentAmount;
    Money DoctorMedicareAmount;
    Money DoctorPaymentAmount;
    Money dblTotalRefunded;
    QString accountNumber;

    // The claim's stored flags as read at load.
    bool claimFound = false;
    bool late = false; // filed late (the late-filing check): "Late!" blinks
    bool isDenied = false;
    bool isRefunded = false;
    QDate refundDate;
    // The refund record.
    QString voucherNumber;
    QString debitMemo;
    Money doctorRefunded;

    // What LoadList shows.
    QVector<Row> rows;
    // "Total Deduction" and the PF "Deduction" are shown: PhilHealth paid the claim something, a
    // payment row or a doctor's fee; blank while nothing was paid.
    bool showsDeductions = false;
    Status status = Status::UnderPaid;
    QString balanceCaption;  // "Balance" or "Refund"
    Money balance;
    bool newEnabled = true;
    bool editEnabled = false;

    // Reads the claim, its totals and its flags. Opening writes nothing: a denied or refunded claim
    // is shown as stored.
    void load();
    void computeTotals();
    void LoadList();
    void TotalRefunded();

    // The hospital's claim on PhilHealth as the program stores it: claim form 2's hospital-claim
    // charges of an in-patient or out-patient claim; a direct filer's actual charges; under a case
    // rate with the doctors' PhilHealth fees, which its payments carry.
    static Money GetHospitalClaimTotal(db::Connection &c, const QString &idNum);
    static Money GetDoctorClaimTotal(db::Connection &c, const QString &idNum);

    // The clerk ticks or clears Denied: stores the tag and logs it.
    void tagDenied(bool denied);
    // The refund record ("&Save" of the refund panel). A refund saved at another workstation since
    // load() showed the claim is not saved over: db::RowsChangedError names what changed there.
    void saveRefund(bool refunded, const QDate &date, Money amount, const QString &voucher, const QString &memo, Money doctorAmount);
    // The question Delete asks before it removes the claim's payments under the receipt, naming
    // each by its date and the figure the list shows; empty when the receipt holds only one of them.
    QString deleteQuestion(const QString &orNumber) const;
    // Removes the claim's payments under the receipt, with its log row, in one transaction. A
    // payment under it changed at another workstation since the list showed it is not deleted:
    // db::RowsChangedError names what changed.
    void deletePayments(const QString &orNumber);

private:
    db::Connection &c_;
    PaymentSiteRules site_;
    QString user_;
    db::LoadedRows refund_; // the claim's refund as load() read it
    Money refunded_;        // what the balance adds back: every refund stored, as the lists count it
};

} // namespace payments
