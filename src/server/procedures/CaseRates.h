#pragma once
#include "platform/db/Money.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

// A claim's two case rates as the claim forms and the claim file state them: each whole, the
// hospital's part and the doctors' together.
namespace server {

struct ClaimCaseRates {
    shared::Money first, second;
};

// Where the site's computation stores its case-rate figures (FirstCaseRate and FirstPF,
// SecondCaseRate and SecondPF), a case rate is what it stored; elsewhere the window stores only the
// package chosen and its multiplier, and the case rate is the package's share by the computation's
// own rule (shared::caseRateShare). No package ("1" or none) is no case rate. nullopt for a claim
// never computed.
std::optional<ClaimCaseRates> claimCaseRates(db::Connection &c, const QString &idNum);

} // namespace server
