// The older eras' one package list: the Status 1 packages of Medicare..tbMedPackage, the claim's
// stored package shown at opening, the clerk's pick and the spread of a package over the grid.
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/EraRules.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shared/lookups/Form2Lookups.h"

#include <optional>

namespace claims::computation {

using namespace detail;

namespace {

// Serves both the full list and the single lookup, so both must select the same column names. The
// net is the amount without the professional fee: Amount 10000 and PF 3000 give 7000.
PackageEntry entryOf(const db::Recordset &rs, int row)
{
    PackageEntry e;
    e.packageId = rs.valueAt(row, QStringLiteral("PackageID")).toString().trimmed();
    e.name = rs.valueAt(row, QStringLiteral("Package")).toString().trimmed();
    e.net = Money::fromVariant(rs.valueAt(row, QStringLiteral("Amount"))) - Money::fromVariant(rs.valueAt(row, QStringLiteral("PF")));
    // A flag never written reads as not set.
    e.allowSlashing = rs.valueAt(row, QStringLiteral("IsAllowSlashing")).toInt() != 0;
    e.zBenefit = rs.valueAt(row, QStringLiteral("isZBenefit")).toInt() != 0;
    return e;
}

// A null PackageID reads as "1", the same ID that showPackage puts in place of an empty one.
const QString kPackageColumns = QStringLiteral("COALESCE(Package,'1') AS Package, COALESCE(PackageID,'1') AS PackageID, COALESCE(Amount,0) AS Amount, "
                                               "COALESCE(PF,0) AS PF, COALESCE(IsAllowSlashing,0) AS IsAllowSlashing, COALESCE(isZBenefit,0) AS isZBenefit");

// The package of `id` when it is still offered (Status 1).
std::optional<PackageEntry> offeredPackage(db::Connection &db, const QString &id)
{
    const db::Recordset rs =
        db.open(QStringLiteral("SELECT ") + kPackageColumns + QStringLiteral(" FROM Medicare..tbMedPackage WHERE Status = 1 AND PackageID = ?"), {id});
    if (rs.isEmpty())
        return std::nullopt;
    return entryOf(rs, 0);
}

} // namespace

// Writes only the first case rate and the claim's Z-benefit flag. The ID to store and the list
// index are left to the callers, because opening a claim and picking from the list set them
// differently.
void ComputationLogic::showPackage(const PackageEntry &e)
{
    CaseRateState &p = claim_.caseRates[0];
    p.packageId = e.packageId.isEmpty() ? QStringLiteral("1") : e.packageId;
    p.package = e.name;
    p.hospital = e.net;
    p.allowSlashing = e.allowSlashing;
    claim_.zBenefit = e.zBenefit;
}

// The PackageID order matters beyond display: pickPackage takes a position in this list, and one
// position has a meaning of its own for out-patients.
void ComputationLogic::LoadPackageList()
{
    claim_.packageList.clear();
    const db::Recordset rs = db_.open(QStringLiteral("SELECT ") + kPackageColumns + QStringLiteral(" FROM Medicare..tbMedPackage WHERE Status = 1 ORDER BY PackageID"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        claim_.packageList << entryOf(rs, r);
}

// The ID to store is set before the lookup, so a claim whose package is no longer offered keeps
// its stored ID while the window shows "1" with no name.
void ComputationLogic::LoadClaimPackage(const QString &packageId)
{
    const QString id = packageId.trimmed();
    claim_.packageToStore = id.isEmpty() ? QStringLiteral("1") : id;
    if (const auto e = offeredPackage(db_, id)) {
        showPackage(*e);
        return;
    }
    CaseRateState &p = claim_.caseRates[0];
    p.packageId = QStringLiteral("1");
    p.package.clear();
}

// Unlike LoadClaimPackage, a package that is no longer offered leaves the shown one untouched
// here.
void ComputationLogic::rereadCurrentPackage()
{
    if (const auto e = offeredPackage(db_, claim_.caseRates[0].packageId.trimmed()))
        showPackage(*e);
}

void ComputationLogic::pickPackage(int listIndex)
{
    // An index outside the list, such as -1 for no selection, changes nothing.
    if (listIndex < 0 || listIndex >= claim_.packageList.size())
        return;
    showPackage(claim_.packageList[listIndex]);
    const CaseRateState &p = claim_.caseRates[0];
    claim_.packageListIndex = listIndex;
    claim_.packageToStore = p.packageId;
    const bool twq = site_.manualAllocation;
    // Only under this condition are amounts recomputed. Otherwise the pick changes just the
    // package fields, the commands and, for an out-patient, the cataract state.
    if (admittedAfterBenefits()) {
        if (!noPackage(p.packageId)) {
            claim_.commands.caseTypeFrame = false;
            if (twq)
                rules_->resetComputation(*this);
            else
                ApplyPackageAmounts();
        } else {
            // Without a package the saved shares are loaded back. Where allocation is manual, the
            // computation is reset first, but only if a positive billing amount exists for the
            // claim.
            if (twq && shared::GetBillingCFAmount(claim_.idNum).isPositive())
                rules_->resetComputation(*this);
            claim_.commands.caseTypeFrame = true;
            inPatient() ? LoadPackageSplit() : LoadSavedPackageShares();
        }
        recompute();
    }
    CommandStates &k = claim_.commands;
    // Under manual allocation, slashing and manual are opposites, and save and print34 are off
    // after each pick. Elsewhere slashing is the opposite of save and print34, unless the site's
    // packages keep the commands as they are.
    if (twq) {
        k.slashing = p.allowSlashing;
        k.manual = !p.allowSlashing;
        k.save = k.print34 = false;
    } else if (!site_.packageKeepsCommands) {
        k.slashing = p.allowSlashing;
        k.save = k.print34 = !p.allowSlashing;
    }
    // Out-patient: the seventh listed package is the cataract package.
    if (!inPatient()) {
        // The index counts from zero, so 6 is the seventh entry. setCataract runs only when the
        // state really changes.
        const bool cataract = listIndex == 6;
        if (cataract != claim_.cataract)
            setCataract(cataract);
    }
}

// Each row's PhilHealth and Actual both take that row's share, matched by position. When
// packageShares returns nothing the rows keep their amounts, but the recompute still runs.
void ComputationLogic::ApplyPackageAmounts()
{
    const shared::PackageAmounts package = shared::packageAmounts(db_, claim_.caseRates[0].packageId);
    if (const auto shares = shared::packageShares(claim_.rows, package, inPatient(), site_.packageKeepsCommands))
        for (int r = 0; r < claim_.rows.size(); ++r)
            claim_.rows[r].philHealth = claim_.rows[r].actual = (*shares)[r];
    recompute();
}

} // namespace claims::computation
