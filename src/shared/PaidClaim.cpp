/*
 * Tells whether a claim has been paid and whether it has been filed in a transmittal, and words
 * the message for a claim that must stay where it is. Each question has a form for a single claim,
 * and the transmittal ones also have an SQL condition for use inside larger queries.
 */
#include "shared/PaidClaim.h"

#include "platform/db/Connection.h"
#include "shared/Receivables.h"

namespace shared {

ClaimPayment claimPayment(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const db::Recordset rows = c.open(QStringLiteral("SELECT COALESCE(ORNumber, '') AS ORNumber FROM Medicare..tbMedPayment WHERE IDNum = ? "
                                                     "ORDER BY PaymentOrder LIMIT 1"),
                                      {id});
    if (!rows.isEmpty())
        return {true, rows.text(QStringLiteral("ORNumber")).trimmed()};
    // Reached only when tbMedPayment has no row for the claim. A doctor's row counts only with a
    // non-zero payment, and the first by OrderNum supplies the receipt.
    const db::Recordset doctors = c.open(QStringLiteral("SELECT COALESCE(ornumber, '') AS ornumber FROM Medicare..tbMedDoctors "
                                                        "WHERE IDNum = ? AND COALESCE(Payment, 0) <> 0 ORDER BY OrderNum LIMIT 1"),
                                         {id});
    if (!doctors.isEmpty())
        return {true, doctors.text(QStringLiteral("ornumber")).trimmed()};
    return {};
}

// The claim column should carry its own table name or alias, other than "filed" and "recorded". A
// bare IDNum would resolve to the inner table and match every row with a number.
QString inTransmittalCondition(const QString &claimColumn)
{
    // A date of 1900 is the unset date.
    return QStringLiteral("(EXISTS (SELECT 1 FROM Medicare..tbMedPatient filed WHERE filed.IDNum = %1 AND (filed.TransDate > '1900-12-31' "
                          "OR TRIM(COALESCE(filed.TransmittalNum, '')) <> '' OR COALESCE(filed.TagTransmittal, 0) <> 0 OR filed.RefiledDate > '1900-12-31' "
                          "OR TRIM(COALESCE(filed.RefiledNum, '')) <> '' OR COALESCE(filed.TagRefiled, 0) <> 0)) "
                          "OR EXISTS (SELECT 1 FROM Medicare..tbMedTransmittal recorded WHERE recorded.IDNum = %1))")
        .arg(claimColumn);
}

bool inTransmittal(db::Connection &c, const QString &idNum)
{
    // The condition names the claim twice, so it holds two placeholders and the number is bound
    // twice.
    return c.scalar(QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END").arg(inTransmittalCondition(QStringLiteral("?"))), {idNum.trimmed(), idNum.trimmed()})
               .toInt()
           == 1;
}

ClaimPayment keptInTransmittal(db::Connection &c, const QString &idNum)
{
    const ClaimPayment p = claimPayment(c, idNum);
    // The transmittal is looked up only for a paid claim; otherwise the result is an empty
    // payment.
    return p.paid && inTransmittal(c, idNum) ? p : ClaimPayment{};
}

QString keptInTransmittalCondition(const QString &claimColumn)
{
    return QStringLiteral("(%1 AND %2)").arg(anyPaymentCondition(claimColumn), inTransmittalCondition(claimColumn));
}

QString paidUnder(const ClaimPayment &p)
{
    // A payment may have no receipt number, so the wording then leaves it out.
    return p.receipt.isEmpty() ? QStringLiteral("paid") : QStringLiteral("paid under receipt %1").arg(p.receipt);
}

QString paidClaimKept(const QString &idNum, const ClaimPayment &p)
{
    return QStringLiteral("Claim %1 was %2: a paid claim stays in the transmittal it was filed and paid under.").arg(idNum.trimmed(), paidUnder(p));
}

} // namespace shared
