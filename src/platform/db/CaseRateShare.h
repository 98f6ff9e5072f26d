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

// A claim's case rate (index 0 the first, 1 the second) as its computation stored it: the package
// and multiplier chosen, and the hospital part and professional fee its save wrote with them
// (FirstCaseRate and FirstPF, SecondCaseRate and SecondPF). A computed claim keeps these whatever
// the package says now: a package edited in set-up afterwards reaches the claim only when the
// clerk picks it again or recomputes. Where the computation stored no figures (both 0.00: a site
// or an earlier release that stored only the package and multiplier) the share is the package's
// by caseRateShare. nullopt without a computation row, or with neither figures nor a package at
// that index ("1" or none is no package); `package` is empty where no package is set up under it.
struct StoredCaseRate {
    QString packageId;
    int multiplier = 1;
    std::optional<CaseRatePackage> package;
    CaseRateShare share;
    bool fromFigures = false; // the stored figures (false: the package's share)
};
std::optional<StoredCaseRate> storedCaseRate(db::Connection &c, const QString &idNum, int index);

} // namespace shared
