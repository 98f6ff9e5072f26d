#include "shared/lookups/ReceiptLeft.h"

#include "platform/db/Connection.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/RowLock.h"
#include "shared/lookups/ChargeLookups.h"

namespace shared {

std::optional<Money> cashierReceiptAmount(db::Connection &c, const QString &site, const QString &hospitalAccount,
                                          const QString &receiptNumber)
{
    const QString number = normalizedReceiptNumber(receiptNumber, site);
    db::Recordset rs;
    if (site == QLatin1String("YOKRA")) {
        rs = c.open(QStringLiteral("SELECT Amount FROM Billing..tbCashLumpSum WHERE RefNum = ?"), {number});
    } else if (site == QLatin1String("VLQ")) {
        rs = c.open(QStringLiteral("SELECT Amount FROM Billing..tbCashORMaster WHERE RefNum = ? AND RevenueID IN ('MU', 'PM') AND IDNum = 'CASH'"), {number});
    } else if (site == QLatin1String("QUIBRA")) {
        rs = c.open(QStringLiteral("SELECT Amount FROM Billing..tbCashORMaster WHERE RefNum = ? AND RevenueID = 'CP' AND IDNum = 'P12'"), {number});
    } else if (site == QLatin1String("QELT")) {
        rs = c.open(QStringLiteral("SELECT RefNum, COALESCE(CheckAmount, 0) AS Amount FROM Billing..tbCashORMaster WHERE RefNum = ?"), {number});
    } else if (site == QLatin1String("GUX")) {
        // A sum always returns a row: a receipt that no out-patient bill carries is not found.
        rs = c.open(QStringLiteral("SELECT SUM(COALESCE(Amount, 0)) AS Amount, COUNT(*) AS n FROM Billing..tbBillOPDailyOut "
                                   "WHERE RefNum = ? AND IDNum = 'PHIC'"),
                    {number});
        if (rs.toInt(QStringLiteral("n")) == 0)
            return std::nullopt;
    } else {
        rs = c.open(QStringLiteral("SELECT Amount FROM Billing..tbCashORMaster WHERE RefNum = ? "
                                   "AND IDNum IN ('PHIC', 'PHGS', 'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW', ?)"),
                    {number, hospitalAccount});
    }
    if (rs.RecordCount() <= 0)
        return std::nullopt;
    return rs.money(QStringLiteral("Amount"));
}

Money receiptLeft(db::Connection &c, const QString &receiptNumber, Money amount, const QString &ownClaim, int ownOrder)
{
    Money left = amount - receiptCarried(c, receiptNumber);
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
    const QString what = left.isPositive()
                             ? QStringLiteral("Only %1 is left of OR # %2 (%3): the rest is under the payments already posted on it.")
                                   .arg(left.display(), receipt, amount.display())
                             : QStringLiteral("Nothing is left of OR # %1 (%2): all of it is under the payments already posted on it.")
                                   .arg(receipt, amount.display());
    return QStringLiteral("%1 %2 cannot be put under it, so nothing was saved.").arg(what, charge.display());
}

ReceiptCharge::ReceiptCharge(db::Connection &c, const QString &receiptNumber, Money amount)
    : c_(c), receipt_(receiptNumber.trimmed()), amount_(amount)
{
    db::lockKey(c_, db::lockKeyOf(QStringLiteral("official receipt ") + receipt_));
    before_ = receiptCarried(c_, receipt_);
}

void ReceiptCharge::check() const
{
    const Money more = receiptCarried(c_, receipt_) - before_;
    const QString refusal = receiptOverdrawn(receipt_, amount_, amount_ - before_, more);
    if (!refusal.isEmpty())
        throw ReceiptOverdrawnError(refusal);
}

} // namespace shared
