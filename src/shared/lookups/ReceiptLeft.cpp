/*
 * Decides whether a payment fits under an official receipt. receiptSource picks the site's table,
 * filter and amount; cashierReceipt uses them to turn a typed number into the stored number and
 * amount, and receiptLeft takes what payments already carry from such an amount. A save builds a
 * ReceiptCharge before its writes and calls check() after them, in one transaction, so that the
 * lock and the first reading cover what is written in between.
 */
#include "shared/lookups/ReceiptLeft.h"

#include "platform/db/Connection.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/RowLock.h"
#include "platform/suite/SetupNotes.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/LookupSupport.h"
#include "shared/lookups/LookupValues.h"

namespace shared {

namespace {

// Where the site's look-up finds its receipts: the table, the rows that are PhilHealth's receipts
// there, and the amount read (summed over the rows at GUX, whose receipts are bill lines).
struct ReceiptSource {
    const char *table;
    // Each ? in the filter needs its value in params, in the same order.
    QString filter;
    QVariantList params;
    const char *amount;
    bool sum = false;
};

ReceiptSource receiptSource(const QString &site, const QString &hospitalAccount)
{
    if (site == QLatin1String("YOKRA"))
        return {"Billing..tbCashLumpSum", QStringLiteral("1 = 1"), {}, "Amount"};
    if (site == QLatin1String("VLQ"))
        return {"Billing..tbCashORMaster", QStringLiteral("RevenueID IN ('MU', 'PM') AND IDNum = 'CASH'"), {}, "Amount"};
    if (site == QLatin1String("QUIBRA"))
        return {"Billing..tbCashORMaster", QStringLiteral("RevenueID = 'CP' AND IDNum = 'P12'"), {}, "Amount"};
    if (site == QLatin1String("QELT"))
        return {"Billing..tbCashORMaster", QStringLiteral("1 = 1"), {}, "COALESCE(CheckAmount, 0)"};
    if (site == QLatin1String("GUX"))
        return {"Billing..tbBillOPDailyOut", QStringLiteral("IDNum = 'PHIC'"), {}, "COALESCE(Amount, 0)", true};
    // Every site not named above falls here, and this is the one filter with a bound value, the
    // hospital's own account.
    return {"Billing..tbCashORMaster", QStringLiteral("IDNum IN ('PHIC', 'PHGS', 'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW', ?)"), {hospitalAccount},
            "Amount"};
}

} // namespace

std::optional<CashierReceipt> cashierReceipt(db::Connection &c, const QString &site, const QString &hospitalAccount, const QString &typed)
{
    const QString number = normalizedReceiptNumber(typed, site);
    const ReceiptSource source = receiptSource(site, hospitalAccount);
    // The number goes first because RefNum = ? stands before the filter's placeholders.
    const QVariantList params = QVariantList{number} + source.params;
    // A sum always returns a row: a receipt that no line carries is not found.
    const db::Recordset rs = c.open(QStringLiteral("SELECT %1(%2) AS Amount, COUNT(*) AS n FROM %3 WHERE RefNum = ? AND %4")
                                        .arg(source.sum ? QStringLiteral("SUM") : QStringLiteral("MAX"), QLatin1String(source.amount),
                                             QLatin1String(source.table), source.filter),
                                    params);
    // MAX, like SUM, returns one row even without a match, so the count is what shows a missing
    // receipt. Rows of 500 and 800 under one number read 800, or 1300 where the source sums.
    if (rs.toInt(QStringLiteral("n")) == 0)
        return std::nullopt;
    return CashierReceipt{number, rs.money(QStringLiteral("Amount"))};
}

bool anyCashierReceipt(db::Connection &c, const QString &site, const QString &hospitalAccount)
{
    const ReceiptSource source = receiptSource(site, hospitalAccount);
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(source.table), source.filter), source.params).toInt() > 0;
}

QString receiptNotFound(db::Connection &c, const QString &site, const QString &hospitalAccount)
{
    const QString text = QStringLiteral("OR Number does not exists!");
    if (anyCashierReceipt(c, site, hospitalAccount))
        return text;
    return text + QStringLiteral("\n\n") + suite::missingNote(suite::Setup::CashierReceipts);
}

QString ReceiptNotFound() { return receiptNotFound(detail::lookupConnection(), lookupClientName(), lookupHospitalAccountNum()); }

Money receiptLeft(db::Connection &c, const QString &receiptNumber, Money amount, const QString &ownClaim, int ownOrder)
{
    Money left = amount - receiptCarried(c, receiptNumber);
    // Adds back the edited payment's own part, but only what is stored under this same receipt.
    // With 1000 received, 900 carried and 200 of that its own, 1000 - 900 + 200 = 300 is free; a
    // payment moved here from another receipt adds nothing.
    if (!ownClaim.trimmed().isEmpty() && ownOrder > 0)
        left += Money::fromVariant(c.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) FROM Medicare..tbMedPayment "
                                                           "WHERE IDNum = ? AND PaymentOrder = ? AND ORNumber = ?"),
                                            {ownClaim.trimmed(), ownOrder, receiptNumber.trimmed()}));
    return left;
}

QString receiptOverdrawn(const QString &receiptNumber, Money amount, Money left, Money charge, Money own)
{
    if (charge <= left || charge <= own)
        return {};
    const QString receipt = receiptNumber.trimmed();
    // What is left of the receipt itself: what is free for this payment less what it already has
    // under it, which is among the payments posted on the receipt.
    const Money ofReceipt = left - own;
    // With left 300 and own 200, a charge of 350 is refused and the message names 300 - 200 = 100
    // as left.
    const QString among = own.isPositive() ? QStringLiteral(", this payment's %1 among them").arg(own.display()) : QString();
    const QString what = ofReceipt.isPositive()
                             ? QStringLiteral("Only %1 is left of OR # %2 (%3): the rest is under the payments already posted on it%4.")
                                   .arg(ofReceipt.display(), receipt, amount.display(), among)
                             : QStringLiteral("Nothing is left of OR # %1 (%2): all of it is under the payments already posted on it%3.")
                                   .arg(receipt, amount.display(), among);
    return QStringLiteral("%1 %2 cannot be put under it, so nothing was saved.").arg(what, charge.display());
}

ReceiptCharge::ReceiptCharge(db::Connection &c, const QString &receiptNumber, Money amount)
    : c_(c), receipt_(receiptNumber.trimmed()), amount_(amount)
{
    // The lock must be held before the reading; otherwise another save could add to the receipt
    // between the two and before_ would be out of date.
    db::lockKey(c_, db::lockKeyOf(QStringLiteral("official receipt ") + receipt_));
    before_ = receiptCarried(c_, receipt_);
}

void ReceiptCharge::check(Money allowance) const
{
    // Only the net change since the constructor counts: with 1000 received and 900 before, writes
    // that add 150 exceed the 100 left and pass only with an allowance of at least 50.
    const Money more = receiptCarried(c_, receipt_) - before_;
    if (more <= amount_ - before_ + allowance)
        return;
    const QString refusal = receiptOverdrawn(receipt_, amount_, amount_ - before_, more);
    // A receipt already overdrawn can get this far while its load falls: with 1000 received, 1200
    // before and 1100 now, more is -100, above the -200 left. receiptOverdrawn lets a charge of
    // zero or less through, so the refusal is empty and the save stands.
    if (!refusal.isEmpty())
        throw ReceiptOverdrawnError(refusal);
}

} // namespace shared
