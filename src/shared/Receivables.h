#pragma once
#include "platform/db/Money.h"

#include <QString>

// What a PhilHealth claim leaves the hospital to collect or to give back, the one rule the payment
// windows, the lists and the reports share.
namespace shared {

// A claim's balance: what was claimed less what PhilHealth paid. An overpaid claim's balance is
// negative, less what was refunded of the overpayment: 500.00 overpaid with 200.00 refunded is
// -300.00, and zero once all of it went back.
Money claimBalance(Money claimed, Money received, Money refunded);

// Whether a package number names a case rate: a number above 1. "1", an empty text and a text
// that is no number mean none.
bool isCaseRatePackage(const QString &packageId);

// A claim as PhilHealth settles it: what it owes the hospital and the doctors, and what it paid.
// Under a case rate PhilHealth pays the doctors' fees with the hospital's payment (the payment
// windows add the doctors' payments to its net amount), so the hospital's receipts answer for the
// whole claim and the payments recorded on the doctors' lines are already in them; without one
// the doctors are paid apart.
struct ClaimAccount {
    Money hospitalClaim; // PhilHealth's part of the hospital's charges
    Money doctorsClaim;  // the doctors' PhilHealth fees
    Money hospitalPaid;  // the hospital's payments, the tax withheld counted
    Money doctorsPaid;   // the payments recorded on the doctors' fee lines
    Money refunded;
    bool caseRate = false;

    // What the hospital's receipts are judged against (the payment list, a receipt's schedules).
    Money hospitalReceivable() const { return caseRate ? claimed() : hospitalClaim; }
    // Whether the doctors' recorded payments count beside the hospital's receipts.
    bool doctorsPaidApart() const { return !caseRate; }
    // The whole claim and what PhilHealth paid on it (the lists and reports).
    Money claimed() const { return hospitalClaim + doctorsClaim; }
    Money received() const { return doctorsPaidApart() ? hospitalPaid + doctorsPaid : hospitalPaid; }
    Money balance() const { return claimBalance(claimed(), received(), refunded); }
};

// The hospital takes PhilHealth's payments for direct filers (TWQ); elsewhere the member is paid,
// and the payment windows refuse a direct filer's claim.
bool paymentsForDirectFilers(const QString &site);

// Whether the claim is the hospital's to collect at the site: every claim but a direct filer's,
// which is the hospital's only where it takes payments for direct filers.
bool hospitalReceivable(const QString &idNum, const QString &site);

} // namespace shared
