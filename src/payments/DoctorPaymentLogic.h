#pragma once
#include "payments/AdditionalClass.h"
#include "payments/PaymentSiteRules.h"
#include "platform/db/LoadedRows.h"
#include "platform/suite/OpenedClaim.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

namespace payments {

// One doctor's line of the doctors' payment dialog.
struct DoctorPaymentRow {
    QString doctorId;
    QString doctorName;
    Money amount;     // the doctor's amount on the claim
    Money payment;    // paid under the receipt
    Money vat;
    Money taxablePF;
    double taxRate = 0; // percent
    Money withholdingTax;
    Money net;
    QString storedReceipt; // the receipt the doctor row carries now
    Money storedPayment;   // and the payment under it
    QDate storedDate;      // and the date it was paid
    bool entered = false;  // the clerk confirmed a cell of this row
};

// What the doctor's table says about the fee's taxes, and the hospital's switches.
struct DoctorTaxSettings {
    bool vatRegistered = false;   // tbcoDoctor.VAT non-zero
    double withholdingRate = 0;   // tbcoDoctor.TaxWithheld, percent
    bool autoVat = false;         // IsAutoComputeVatPF
    bool autoTax = false;         // IsAutoComputeTaxPF
};

// The derived cells of a payment. Every cell is taken to the centavo half to even; VAT is the
// payment less its taxable fee, so the two always add up to the payment; the signs follow the
// payment (a reversal gives negative cells).
void computeFromPayment(DoctorPaymentRow &row, const DoctorTaxSettings &s);        // Payment confirmed
void computeWithVat(DoctorPaymentRow &row, const DoctorTaxSettings &s);            // VAT cell confirmed
void computeFromRate(DoctorPaymentRow &row);                                       // Tax Rate confirmed
Money taxableWithVat(Money payment);

// The window-free part of frmDoctorListPatient.
class DoctorPaymentLogic {
public:
    enum Column { ColDoctorId = 0, ColDoctor, ColAmount, ColPayment, ColVat, ColTaxablePF, ColTaxRate, ColWTax, ColNet };

    DoctorPaymentLogic(db::Connection &c, const PaymentSiteRules &site, QString user) : c_(c), site_(site), user_(std::move(user)) {}

    QString IDNumber;
    QString ORNumber;
    QDate DatePaid;
    // The receipt's amount as the opener found it (typed and confirmed, or picked), ORNumber then
    // being its one number. Without it the cashier's look-up is asked: ORNumber takes the number it
    // found (typed with or without its "OR"), and a receipt it does not find takes no payment.
    std::optional<Money> receiptAmount;

    QVector<DoctorPaymentRow> rows;

    // The claim's doctors with what each was paid under ORNumber.
    void load();
    // "Hospital Payment:" and the claim's first payment (Amount + Tax) as a plain number.
    QString hospitalPaymentCaption() const;
    DoctorTaxSettings settingsFor(const QString &doctorId) const;

    // The clerk confirms a typed value in a cell (Enter): the cell takes it and the row's derived
    // cells follow the column's rule. Refused outside the editable columns, and when the text is
    // not an amount or is a negative one (the tax rate: not a number, or outside 0 to 100): the
    // clerk is told, naming the cell, the row keeps its values and the answer is false.
    bool confirmCell(int row, int column, const QString &text);
    static QString cellText(const DoctorPaymentRow &r, int column);

    // Stores the rows the clerk entered, in one transaction under the claim's lock. A row that
    // carries another receipt's payment is stored only after the clerk agrees. A row of 0.00 is no
    // payment: over the doctor's payment under this receipt it takes it back once the clerk agrees
    // (named with its receipt, amount and date; No keeps it), keeping its receipt and the date it
    // was paid, otherwise nothing is recorded for it and the clerk is told so. Under a
    // case rate a stored payment of the claim whose tax the payment windows proposed of the
    // doctors' payments under its receipt is not changed with them unasked: the clerk is asked,
    // naming both figures (PaymentStore::taxFollows), Yes changing it in the same transaction and
    // No keeping it as stored. The question says what No does with the receipt at hand: the
    // doctors' payments are stored either way, or, where the receipt (PhilHealth's cheque less the
    // tax of both) or the payment's own figures cannot keep them beside it as stored, No stores
    // nothing and the refusal names Yes as the way; a tax typed from the remittance is asked about
    // only there. A claim saved elsewhere since load() is not saved over: the clerk is told,
    // nothing is stored and claimChanged answers true (the window loads the rows again). Payments
    // that would put more under the receipt than is left of it are refused, naming what is left,
    // and nothing is stored (shared/lookups/ReceiptLeft.h), before any question where no answer
    // would make room, and again under the receipt's lock. Under a case rate, where the claim has
    // no payment under the receipt (their own cheque, or the hospital's part still to come), the
    // tax PhilHealth withheld of them is stored with them as the claim's payment of no categories
    // (PaymentStore::newDoctorsTax), so that the receipt carries what PhilHealth paid under it less
    // that tax, and the clerk is told so; it follows them as they change, unasked, where it is the
    // one proposed, and a hospital payment of the claim posted later under the receipt takes its
    // place. A database failure is shown as what failed. A claim whose
    // payments the hospital does not take (acceptsClaim) stores nothing. Answers whether anything
    // was stored; writes the "Save Doctor Payment" log row in every case.
    bool save();
    bool claimChanged() const { return claimChanged_; }

    // A payment window that opens the dialog on the claim it is posting shares its own check: the
    // dialog's save is then that window's, and the window's own save after it still goes through.
    // A check of another claim (or none yet) is not shared.
    void shareOpenedClaim(suite::OpenedClaim *claim) { shared_ = claim; }
    // Likewise the payments of a day the opener noted (PaymentEntryLogic::dayPayments): a save here
    // that finds them as noted notes them again as it leaves them; one that finds them changed
    // elsewhere leaves them for the opener's own save to refuse.
    void shareDayPayments(db::LoadedRows *rows) { sharedDay_ = rows; }

private:
    // The receipt looked up when the opener gave no amount; false when the look-up finds none.
    bool findReceipt();
    suite::OpenedClaim &opened()
    {
        return shared_ && shared_->isOpen() && shared_->idNum() == IDNumber.trimmed() ? *shared_ : own_;
    }
    db::Connection &c_;
    PaymentSiteRules site_;
    QString user_;
    suite::OpenedClaim own_;
    suite::OpenedClaim *shared_ = nullptr; // the opener's, when it shared one
    db::LoadedRows *sharedDay_ = nullptr;  // the opener's payments of a day, when it shared them
    bool claimChanged_ = false;
};

} // namespace payments
