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

// The hospital takes PhilHealth's payments for direct filers (TWQ); elsewhere the member is paid,
// and the payment windows refuse a direct filer's claim.
bool paymentsForDirectFilers(const QString &site);

// Whether the claim is the hospital's to collect at the site: every claim but a direct filer's,
// which is the hospital's only where it takes payments for direct filers.
bool hospitalReceivable(const QString &idNum, const QString &site);

} // namespace shared
