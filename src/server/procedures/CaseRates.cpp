#include "server/procedures/CaseRates.h"

#include "platform/db/CaseRateShare.h"
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

#include <algorithm>

namespace server {

std::optional<ClaimCaseRates> claimCaseRates(db::Connection &c, const QString &idNum)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT PackageID, PackageIDSecondary, FirstMultiplier, SecondMultiplier, FirstCaseRate, FirstPF, "
                                                   "SecondCaseRate, SecondPF FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                    {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    auto rate = [&](int index, const char *package, const char *multiplier, const char *hospital, const char *fee) {
        const shared::Money stored = rs.money(QLatin1String(hospital)) + rs.money(QLatin1String(fee));
        if (!stored.isZero())
            return stored;
        const std::optional<shared::CaseRatePackage> p = shared::caseRatePackage(c, rs.text(QLatin1String(package)), false);
        if (!p || p->packageId.trimmed() == QLatin1String("1"))
            return shared::Money();
        const shared::CaseRateShare share = shared::caseRateShare(index, *p, std::max(1, rs.value(QLatin1String(multiplier)).toInt()));
        return share.hospital + share.fee;
    };
    return ClaimCaseRates{rate(0, "PackageID", "FirstMultiplier", "FirstCaseRate", "FirstPF"),
                          rate(1, "PackageIDSecondary", "SecondMultiplier", "SecondCaseRate", "SecondPF")};
}

namespace {

// MedicRep_CaseRates (claim): one row, FirstCaseRate and SecondCaseRate, each whole; no row for a
// claim never computed or computed without a case rate (an older era's claim), so that a form
// prints no case rates for it rather than "0.00 / 0.00".
db::Recordset medicRepCaseRates(db::Connection &c, const QVariantList &args)
{
    db::Recordset out(QStringList{QStringLiteral("FirstCaseRate"), QStringLiteral("SecondCaseRate")});
    const std::optional<ClaimCaseRates> rates = claimCaseRates(c, db::argText(args, 0));
    if (rates && !(rates->first.isZero() && rates->second.isZero()))
        out.addRow({rates->first.toVariant(), rates->second.toVariant()});
    return out;
}

const db::ProcedureRegistrar kCaseRates("Medicare..MedicRep_CaseRates", &medicRepCaseRates);

} // namespace

} // namespace server
