#include "claims/computation/EraRules.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationProfile.h"

#include <stdexcept>

namespace claims::computation {

std::unique_ptr<EraRules> makeEraRules(const ComputationProfile &profile)
{
    switch (profile.era) {
    case shared::RatesEra::AllCaseRate: return allCaseRateRules();
    case shared::RatesEra::Rates2009: return rates2009Rules();
    case shared::RatesEra::Pre2009: return preRatesRules();
    case shared::RatesEra::Unknown: break;
    }
    throw std::invalid_argument("no computation rules of this era yet");
}

db::calls::SaveActualComputation hospitalClaimCall(const ComputationLogic &l)
{
    const OpenClaim &c = l.claim();
    return {l.claimNumber(), c.hospNum, l.computedAmounts(), l.employee(), 1, 1, shared::leadingNumber(c.ruv), c.rvs.trimmed()};
}

db::calls::SaveDirectComputation directClaimCall(const ComputationLogic &l)
{
    const OpenClaim &c = l.claim();
    return {l.claimNumber(), c.hospNum, l.computedAmounts(), l.employee(), shared::leadingNumber(c.ruv), c.rvs};
}

} // namespace claims::computation
