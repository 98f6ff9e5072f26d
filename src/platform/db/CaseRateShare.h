#pragma once
#include "platform/db/Money.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The hospital's and the doctors' part of a case rate, from its package. One rule for the
// computation windows that load a claim's case rates and for the procedure that answers them
// (Medicare..Medic_CaseRateComputation), so that the two never disagree.
namespace shared {

// A case-rate package as Medicare..tbMedPackage holds it.
struct CaseRatePackage {
    QString packageId;        // PackageID ("1" is no case rate)
    QString name;             // Package
    Money amount;             // Amount: the whole case rate
    Money pf;                 // PF: the doctors' part of a first case rate
    Money medRoomBoard;       // MedRoomBoard: the hospital's part of a second case rate taken whole
    double hciPercent = 0;    // HCIPercentage: the hospital's share of a second case rate
    double pfPercent = 0;     // PFPercentage: the doctors' share of a second case rate
    bool allowSlashing = false; // IsAllowSlashing
};

struct CaseRateShare {
    Money hospital, fee;
    bool operator==(const CaseRateShare &) const = default;
};

// The share of a case rate (index 0 the first, 1 the second) times its multiplier. The first
// case rate: the hospital takes the amount less PF, the doctors PF. The second: a percentage of
// 100 takes MedRoomBoard (hospital) or PF (doctors) whole; any other percentage is that share of
// the amount, to the centavo half away from zero.
CaseRateShare caseRateShare(int index, const CaseRatePackage &package, int multiplier);

// The all-case-rate package of a package ID (trimmed), of any status or only an active one;
// nullopt when there is none.
std::optional<CaseRatePackage> caseRatePackage(db::Connection &c, const QString &packageId, bool activeOnly);

} // namespace shared
