#include "shared/Receivables.h"

#include "shared/lookups/ClaimId.h"

namespace shared {

Money claimBalance(Money claimed, Money received, Money refunded) { return claimed - received + refunded; }

PaymentStanding paymentStanding(Money claimed, Money received)
{
    const Money left = claimed - received;
    return left.isPositive() ? PaymentStanding::Under : left.isZero() ? PaymentStanding::Fully : PaymentStanding::Over;
}

bool isCaseRatePackage(const QString &packageId)
{
    bool ok = false;
    const double n = packageId.trimmed().toDouble(&ok);
    return ok && n > 1;
}

QString anyPaymentCondition(const QString &claimColumn)
{
    return QStringLiteral("(EXISTS (SELECT 1 FROM Medicare..tbMedPayment paid WHERE paid.IDNum = %1) "
                          "OR EXISTS (SELECT 1 FROM Medicare..tbMedDoctors fee WHERE fee.IDNum = %1 AND COALESCE(fee.Payment, 0) <> 0))")
        .arg(claimColumn);
}

QString hospitalPartSql(const QString &claimColumn)
{
    return QStringLiteral("(CASE WHEN TRIM(%1) LIKE '%D' THEN (SELECT COALESCE(SUM(COALESCE(f.MedRoomBoard, 0) + COALESCE(f.MedDrugs, 0) "
                          "+ COALESCE(f.MedOthers, 0) + COALESCE(f.MedOR, 0) + COALESCE(f.MedOutside, 0)), 0) FROM Medicare..tbMedClaim f WHERE f.IDNum = %1) "
                          "ELSE (SELECT COALESCE(SUM(COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) "
                          "+ COALESCE(a.MedOR, 0)), 0) FROM Medicare..tbMedActual a WHERE a.IDNum = %1) END)")
        .arg(claimColumn);
}

bool paymentsForDirectFilers(const QString &site) { return site == QLatin1String("TWQ"); }

bool hospitalReceivable(const QString &idNum, const QString &site)
{
    return claimKindOf(idNum.trimmed()) != ClaimKind::DirectFiling || paymentsForDirectFilers(site);
}

QString paymentRefusal(const QString &idNum, bool takesDirectFilers)
{
    if (takesDirectFilers || claimKindOf(idNum.trimmed()) != ClaimKind::DirectFiling)
        return {};
    return QStringLiteral("You can't post payments for direct filers.");
}

} // namespace shared
