#pragma once
#include "payments/PaymentSiteRules.h"
#include "platform/db/Money.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace payments {

using shared::Money;

// One doctor's fee payment under a receipt, as the doctors' payment dialog stores it.
struct DoctorPaymentValues {
    QString idNum;
    QString receipt;
    QString doctorCode;
    Money amount;
    QDate datePaid;
    Money withholdingTax;
    Money net;
    Money vat;
    Money taxablePF;
    double taxRate = 0; // percent
    QString user;
};

// Database routines the payment screens share: a doctor's fee payment under a receipt, the refund
// voucher, and the admitting member type of a claim. The program keeps one instance (AdditionalOps);
// every routine works on the program's connection unless one is given. The supervisor-password
// reader of the older program is not built: passwords are stored as salted hashes and nothing here
// may read one back.
class AdditionalClass {
public:
    explicit AdditionalClass(db::Connection *connection = nullptr) : c_(connection) {}

    QString PHICDescription;
    QString PHICCode;

    // Writes the payment onto the claim's row of that doctor (and at site YOKRA into the fee
    // ledger), in one transaction under the claim's lock. No payment row of the claim changes here: where the doctors' payments
    // change the tax a payment window proposed for a stored payment, the doctors' payment dialog
    // asks the clerk first (PaymentStore::taxFollows). Answers false, with nothing stored, on a
    // database error.
    bool SavePaymentDoctor(const DoctorPaymentValues &v, const PaymentSiteRules &site);
    // The same, raising the error: for a save that stores several doctors at once.
    void storePaymentDoctor(const DoctorPaymentValues &v, const PaymentSiteRules &site);

    // The claim's refund voucher (replaces its earlier one). Errors reach the caller.
    void InsertPettycash(const QString &idNum, const QString &receipt, const QString &datePaid, const QString &paymentFor,
                         const QString &entry);

    void UpdateMedicareType(const QString &idNum, const QString &code);
    // Fills PHICCode and PHICDescription from the claim's admitting member type; false (both
    // emptied) when the claim has none.
    bool GetMedicareType(const QString &idNum);

    // Removes a claim tagged for purging from every claim table for good, in the name of the
    // signed-in user (Medic_PurgeMarkedPermanently). True when it was removed; false when the
    // claim was no longer tagged (or is gone). Errors reach the caller.
    bool PurgeData(const QString &idNum);

private:
    db::Connection &conn();
    db::Connection *c_;
};

// The program's one instance, on the program's connection.
AdditionalClass &AdditionalOps();

} // namespace payments
