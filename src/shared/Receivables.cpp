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

QString hospitalPartSql(const QString &claimColumn) { return QStringLiteral("HospitalPart(%1)").arg(claimColumn); }

QString actualChargesSql(const QString &claimColumn) { return QStringLiteral("ActualCharges(%1)").arg(claimColumn); }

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
