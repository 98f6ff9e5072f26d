#include "shared/Receivables.h"

#include "shared/lookups/ClaimId.h"

namespace shared {

Money claimBalance(Money claimed, Money received, Money refunded)
{
    const Money left = claimed - received;
    return left.isNegative() ? left + refunded : left;
}

bool paymentsForDirectFilers(const QString &site) { return site == QLatin1String("TWQ"); }

bool hospitalReceivable(const QString &idNum, const QString &site)
{
    return claimKindOf(idNum.trimmed()) != ClaimKind::DirectFiling || paymentsForDirectFilers(site);
}

} // namespace shared
