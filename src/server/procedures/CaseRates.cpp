#include "server/procedures/CaseRates.h"

#include "platform/db/CaseRateShare.h"
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

#include <algorithm>

namespace server {

std::optional<ClaimCaseRates> claimCaseRates(db::Connection &c, const QString &idNum)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum.trimmed()}).toInt() == 0)
        return std::nullopt;
    auto whole = [&](int index) {
        const std::optional<shared::StoredCaseRate> rate = shared::storedCaseRate(c, idNum, index);
        return rate ? rate->share.hospital + rate->share.fee : shared::Money();
    };
    return ClaimCaseRates{whole(0), whole(1)};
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
