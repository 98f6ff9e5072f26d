#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>

namespace db {
class Connection;
}

// What the case-rate windows share about their tables: the numbering of packages and terms and
// the list of codes with their packages.
namespace admin::caserates {

// Holds the numbering of packages and terms against every other workstation until the caller's
// transaction ends (PostgreSQL: a transaction lock; SQLite: the write lock the transaction holds).
// Throws db::Error outside a transaction.
void lockNumbering(db::Connection &c);

// The number of a new package (shared::nextPackageNumber): one above the highest PackageID that is
// a whole number (digits only, within 32 bits), never below 2, since package 1 is "no case rate".
// Other identifiers ("ACR-J189", "5_A") are skipped. Throws db::Error when the highest number
// leaves no next one. Call it under lockNumbering.
qint32 NextPackageID(db::Connection &c);

// Whether a PackageID is a whole number as NextPackageID counts them; `number` gets its value.
bool wholePackageNumber(const QString &packageId, qint64 *number = nullptr);

// The number of a new term of a code: one above its highest, 1 for a code without terms. Call
// it under lockNumbering.
int NextTermNum(db::Connection &c, const QString &code);

// The codes with their packages, one row per code and package, as a table expression to read
// FROM: CaseCode, Casetype (1 ICD, 2 RVS), PackageID, Description (the code's), Package,
// PackageAmount, HCI, PF, CaseRatePercentage, HCIPercentage, PFPercentage, isAllowSecondCR,
// CanMultiple, isZBenefit (the package's), Status, IsSinglePeriodCon, Is45DaysAnnualBenefit (the
// code row's).
QString icdRvsView();

// The lock that every save over a package or its codes takes (db::LoadedRows).
inline const QString kPackageRowsLock = QStringLiteral("Medicare..tbMedPackage");
// A package as the package window and the ICD/RVS window show it, for the check of their saves:
// its name, amounts, percentages and choices under "Package <id>"; no record when it is gone.
db::ShownRows packageRecord(db::Connection &c, const QString &packageId);
QString packageSubject(const QString &packageId);

} // namespace admin::caserates
