#pragma once
#include "platform/db/Error.h"
#include "platform/db/Money.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

// What is left of an official receipt: the one rule every road that puts a payment under a receipt
// keeps (the payment entry, typed, picked or edited; the batch window; the doctors' payment dialog;
// the day's re-receipt). A receipt's amount is PhilHealth's cheque as the cashier recorded it; what
// it carries is receiptCarried (its payment rows' Amount and the doctors' payments recorded under
// it, each peso once); what is left is the one less the other. No save puts more under a receipt
// than is left of it; what a save takes off a receipt (a payment lowered, moved away or taken back)
// is never refused, so a receipt an earlier version overdrew can still be put right.
namespace shared {

// An official receipt as the cashier's tables hold it: its number as the site's look-up spells it
// ("OR" in front, at site QELT an "N" behind: normalizedReceiptNumber) and its amount. That number
// is the receipt's one number: every road counts what the receipt carries and stores a payment
// under it, whatever spelling the clerk typed.
struct CashierReceipt {
    QString number;
    Money amount;
};

// The receipt typed, looked up in the cashier's tables by the site's rule (FindORAmount): nothing
// when no table holds it. The one reading of a receipt's amount: the cashier's receipt master
// (Billing..tbCashORMaster; the site's own table at YOKRA and GUX), never the sum of its lines.
std::optional<CashierReceipt> cashierReceipt(db::Connection &c, const QString &site, const QString &hospitalAccount, const QString &typed);

// Whether the table the site's look-up reads holds any receipt at all.
bool anyCashierReceipt(db::Connection &c, const QString &site, const QString &hospitalAccount);

// The refusal of a receipt the look-up does not find: "OR Number does not exists!", and where the
// site's cashier table holds no receipt at all, that receipts are recorded by the cashier module.
QString receiptNotFound(db::Connection &c, const QString &site, const QString &hospitalAccount);
// receiptNotFound on the look-ups' connection and site.
QString ReceiptNotFound();

// What is left of a receipt of `amount` for one payment: the amount less what the receipt carries,
// payment `ownOrder` of claim `ownClaim` (the one being edited) counting as free for its own edit.
Money receiptLeft(db::Connection &c, const QString &receiptNumber, Money amount, const QString &ownClaim = {}, int ownOrder = 0);

// The refusal of a payment that puts `charge` under a receipt of `amount` with `left` free for it,
// naming the receipt and what is left of it (`left` less `own`: what is free for an edited payment
// counts its own amount, the receipt does not); empty when the charge fits: no more than what is
// left, or no more than `own`, what the payment already had under the receipt (keeping or lowering
// a payment's part is never refused).
QString receiptOverdrawn(const QString &receiptNumber, Money amount, Money left, Money charge, Money own = {});

// A save refused because it would put more under a receipt than is left of it.
class ReceiptOverdrawnError : public db::Error {
public:
    using db::Error::Error;
};

// The check of a save that puts money under a receipt, inside the save's transaction: made before
// the writes, it takes the receipt's lock (every other save charging the receipt, at any
// workstation, waits for this one) and notes what the receipt carries; check() after the writes
// throws ReceiptOverdrawnError, naming what was left, when they put more under it than that. The
// save's transaction then stores nothing.
class ReceiptCharge {
public:
    ReceiptCharge(db::Connection &c, const QString &receiptNumber, Money amount);
    // `allowance`: what the save may put over what was left (the tax PhilHealth withheld of a
    // claim's doctors' payments that its payment under the receipt, not recorded yet, will carry).
    void check(Money allowance = {}) const;

private:
    db::Connection &c_;
    QString receipt_;
    Money amount_, before_;
};

} // namespace shared
