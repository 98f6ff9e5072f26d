#pragma once
#include <QString>

namespace db {
class Connection;
}

// The numbers of the case-rate packages (Medicare..tbMedPackage.PackageID). Package 1 is "no case
// rate" wherever a claim's package is read (shared::isCaseRatePackage), so the hospital's own
// packages are numbered from 2 on.
namespace shared {

// Whether a PackageID is a whole number as the numbering counts them (digits only, within 32
// bits); `number` gets its value. Other identifiers ("ACR-J189", "5_A") are not.
bool wholePackageNumber(const QString &packageId, qint64 *number = nullptr);

// The number of a new package: one above the highest whole-number PackageID, and never below 2.
// Throws db::Error when the highest number leaves no next one. The caller holds the numbering
// against other workstations.
qint32 nextPackageNumber(db::Connection &c);

} // namespace shared
