#pragma once
#include "platform/db/Error.h"
#include "platform/db/Money.h"

#include <QString>

// What a PhilHealth claim leaves the hospital to collect or to give back, the one rule the payment
// windows, the lists and the reports share.
//
// What the stored rows hold (every writer and reader keeps to it):
//  - A payment row (Medicare..tbMedPayment) holds the hospital's part of one receipt for one claim
//    and nothing else. Its four categories are the gross paid the hospital, Tax is what PhilHealth
//    withheld under that receipt for the claim (under a case rate also 2 % of the doctors' fees it
//    paid under the same receipt), Amount is the rest: the hospital's cash. Amount + Tax is the gross.
//  - A doctor's payment is recorded on his fee line (Medicare..tbMedDoctors: Payment, under the
//    receipt in ornumber) and in no payment row, whatever the order the two were entered in. The
//    tax the payment windows propose counts the doctors' payments under its receipt; a stored
//    payment's tax changes with doctors' payments recorded, changed, taken back or moved after it
//    only where the clerk agrees (payments::PaymentStore::taxFollows), never unasked.
// So a claim received its payment rows' Amount + Tax and its doctors' payments, each peso once,
// and a receipt carries its payment rows' Amount and the doctors' payments recorded under it.
namespace shared {

// A payment row's figures as the rule above makes them, kept by every writer of the row (the
// payment entry new and edited, the batch window, the doctors' payment dialog's tax of the
// hospital's part): its four categories together are Amount + Tax, and its Tax is from 0.00 to
// what PhilHealth paid under the receipt that the tax is withheld of: the categories and
// `taxedDoctors`, the doctors' payments its Tax counts (under a case rate, on the claim's first
// payment under the receipt: doctorsTaxedOn). So a row's Amount is never below 0.00, but where
// PhilHealth withheld the doctors' tax from a hospital's part too small to carry it: there the
// Amount is what is left of the cheque for the hospital once the doctors' payments are counted
// whole, below 0.00, and the receipt still adds up. Why `amount` and `tax` do not make one payment
// of `categories` (the four together), naming the figures as the payment windows show them,
// `payment` naming the payment ahead when given ("Claim 2402's payment under OR # OR-1"), `note`
// what the window adds (the way through) before the closing "Nothing was saved."; empty when they
// do.
QString paymentFiguresRefusal(Money categories, Money amount, Money tax, const QString &payment = {}, Money taxedDoctors = {},
                              const QString &note = {});

// A save refused because a payment row's figures would not make one payment (paymentFiguresRefusal).
class PaymentFiguresError : public db::Error {
public:
    using db::Error::Error;
};

// A claim's balance: what was claimed less what was received, plus whatever the hospital gave back
// (a refund is owed again, whether or not the claim was overpaid): 500.00 overpaid with 200.00
// refunded is -300.00, zero once all of it went back; a claim paid in full with 200.00 refunded
// is 200.00.
Money claimBalance(Money claimed, Money received, Money refunded);

// How PhilHealth paid a claim, judged before any refund: below, at or above what was claimed.
enum class PaymentStanding { Under, Fully, Over };
PaymentStanding paymentStanding(Money claimed, Money received);

// Whether a package number names a case rate: a number above 1. "1", an empty text and a text
// that is no number mean none.
bool isCaseRatePackage(const QString &packageId);

// A claim as PhilHealth settles it: what it owes the hospital and the doctors, and what it paid
// them, read from the rows as stated above.
struct ClaimAccount {
    Money hospitalClaim; // PhilHealth's part of the hospital's charges
    Money doctorsClaim;  // the doctors' PhilHealth fees
    Money hospitalPaid;  // the payment rows' Amount + Tax
    Money doctorsPaid;   // the payments recorded on the doctors' fee lines
    Money refunded;
    bool caseRate = false;

    // The whole claim and what PhilHealth paid on it (the lists and reports).
    Money claimed() const { return hospitalClaim + doctorsClaim; }
    Money received() const { return hospitalPaid + doctorsPaid; }
    Money balance() const { return claimBalance(claimed(), received(), refunded); }

    // What the payment list (and a receipt's schedules) judge: under a case rate PhilHealth pays
    // the doctors' fees under the hospital's receipts, so the whole claim against everything it
    // paid; otherwise the hospital's part against the hospital's payments, the doctors' apart.
    Money hospitalReceivable() const { return caseRate ? claimed() : hospitalClaim; }
    Money hospitalReceived() const { return caseRate ? received() : hospitalPaid; }
    Money hospitalBalance() const { return claimBalance(hospitalReceivable(), hospitalReceived(), refunded); }
    PaymentStanding hospitalStanding() const { return paymentStanding(hospitalReceivable(), hospitalReceived()); }
};

// A condition of an SQL statement: PhilHealth paid the claim something, a payment row of the
// hospital's part or a doctor's fee recorded on his line, as the account above counts payments.
// `claimColumn` is the statement's claim-number column (the caller's code, never input).
QString anyPaymentCondition(const QString &claimColumn);

// A claim's hospital part as an SQL expression of a statement over claims: a computed claim's
// PhilHealth shares (Medicare..tbMedActual); a direct filer, never computed, claims it on claim
// form 2 (Medicare..tbMedClaim, its five lines), as does a claim not computed yet. 0 for a claim
// with neither. It is the database's
// HospitalPart (platform/db/ClaimFunctions.h), which the report files call by that name: every
// list and report that prints a claim's benefit reads it so. `claimColumn` is the statement's
// claim-number column (the caller's code, never input).
QString hospitalPartSql(const QString &claimColumn);
// The hospital's charges that part is taken from, read the same way (the database's ActualCharges):
// the computation's actual charges; claim form 2's where there is no computation.
QString actualChargesSql(const QString &claimColumn);

// The hospital takes PhilHealth's payments for direct filers (TWQ); elsewhere the member is paid,
// and the payment windows refuse a direct filer's claim.
bool paymentsForDirectFilers(const QString &site);

// Whether the claim is the hospital's to collect at the site: every claim but a direct filer's,
// which is the hospital's only where it takes payments for direct filers.
bool hospitalReceivable(const QString &idNum, const QString &site);

// Why a payment window refuses to post a payment of the claim (its hospital's part or a doctor's
// fee): a direct filer's claim is paid to the member, where the hospital does not take payments
// for direct filers. Empty when the claim's payments are the hospital's to post.
QString paymentRefusal(const QString &idNum, bool takesDirectFilers);

} // namespace shared
