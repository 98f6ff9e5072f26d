#include "shared/PaidClaim.h"

#include "platform/db/Connection.h"

namespace shared {

ClaimPayment claimPayment(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const db::Recordset rows = c.open(QStringLiteral("SELECT COALESCE(ORNumber, '') AS ORNumber FROM Medicare..tbMedPayment WHERE IDNum = ? "
                                                     "ORDER BY PaymentOrder LIMIT 1"),
                                      {id});
    if (!rows.isEmpty())
        return {true, rows.text(QStringLiteral("ORNumber")).trimmed()};
    const db::Recordset doctors = c.open(QStringLiteral("SELECT COALESCE(ornumber, '') AS ornumber FROM Medicare..tbMedDoctors "
                                                        "WHERE IDNum = ? AND COALESCE(Payment, 0) <> 0 ORDER BY OrderNum LIMIT 1"),
                                         {id});
    if (!doctors.isEmpty())
        return {true, doctors.text(QStringLiteral("ornumber")).trimmed()};
    return {};
}

QString paidUnder(const ClaimPayment &p)
{
    return p.receipt.isEmpty() ? QStringLiteral("paid") : QStringLiteral("paid under receipt %1").arg(p.receipt);
}

QString paidClaimKept(const QString &idNum, const ClaimPayment &p)
{
    return QStringLiteral("Claim %1 was %2: a paid claim stays in the transmittal it was filed and paid under.").arg(idNum.trimmed(), paidUnder(p));
}

} // namespace shared
