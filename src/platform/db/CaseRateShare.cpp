/*
 * Works out how a case rate divides between hospital and doctors, either from its package or from
 * what a claim's computation stored. storedCaseRate reads the claim's row, looks up the package
 * through caseRatePackage, and calls caseRateShare only when the row holds no figures. Both
 * lookups return nullopt when they find no row, so callers must test the result before use.
 */
#include "platform/db/CaseRateShare.h"

#include "platform/db/Connection.h"

#include <algorithm>

namespace shared {

namespace {
Money percentOf(Money amount, double percent) { return amount.percent(QString::number(percent, 'f', 6), Rounding::HalfAway); }
} // namespace

CaseRateShare caseRateShare(int index, const CaseRatePackage &p, int multiplier)
{
    // With an amount of 10,000.00, a PF of 3,000.00 and a multiplier of 2, this gives 14,000.00
    // and 6,000.00.
    if (index == 0)
        return {(p.amount - p.pf).times(multiplier), p.pf.times(multiplier)};
    // Each percentage is tested on its own, and rounding comes before the multiplier: 50 percent
    // of 1,000.01 is 500.005, rounded to 500.01, and twice that is 1,000.02.
    const Money hospital = p.hciPercent == 100.0 ? p.medRoomBoard : percentOf(p.amount, p.hciPercent);
    const Money fee = p.pfPercent == 100.0 ? p.pf : percentOf(p.amount, p.pfPercent);
    return {hospital.times(multiplier), fee.times(multiplier)};
}

std::optional<CaseRatePackage> caseRatePackage(db::Connection &c, const QString &packageId, bool activeOnly)
{
    // Passing 0 for the first parameter makes the status test true for every row, which is how
    // inactive packages are included.
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Package,'1') AS Package, COALESCE(PackageID,'1') AS PackageID, COALESCE(Amount,0) AS Amount, "
                                                   "COALESCE(PF,0) AS PF, COALESCE(MedRoomBoard,0) AS MedRoomBoard, COALESCE(HCIPercentage,0) AS HCI, "
                                                   "COALESCE(PFPercentage,0) AS PFP, IsAllowSlashing FROM Medicare..tbMedPackage "
                                                   "WHERE (Status = 1 OR ? = 0) AND PackageID = ? AND isacr = 1"),
                                    {activeOnly ? 1 : 0, packageId.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    CaseRatePackage p;
    p.packageId = rs.text(QStringLiteral("PackageID"));
    p.name = rs.text(QStringLiteral("Package"));
    p.amount = rs.money(QStringLiteral("Amount"));
    p.pf = rs.money(QStringLiteral("PF"));
    p.medRoomBoard = rs.money(QStringLiteral("MedRoomBoard"));
    p.hciPercent = rs.toDouble(QStringLiteral("HCI"));
    p.pfPercent = rs.toDouble(QStringLiteral("PFP"));
    p.allowSlashing = rs.toInt(QStringLiteral("IsAllowSlashing")) != 0;
    return p;
}

std::optional<StoredCaseRate> storedCaseRate(db::Connection &c, const QString &idNum, int index)
{
    const db::Recordset rs = c.open(index == 0 ? QStringLiteral("SELECT PackageID AS Package, FirstMultiplier AS Multiplier, FirstCaseRate AS Hospital, "
                                                                "FirstPF AS Fee FROM Medicare..tbMedActual WHERE IDNum = ?")
                                               : QStringLiteral("SELECT PackageIDSecondary AS Package, SecondMultiplier AS Multiplier, SecondCaseRate AS Hospital, "
                                                                "SecondPF AS Fee FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                    {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    StoredCaseRate out;
    out.packageId = rs.text(QStringLiteral("Package")).trimmed();
    // A multiplier of 0 or less counts as 1, since it would otherwise zero the package's share or
    // turn it negative.
    out.multiplier = std::max(1, rs.toInt(QStringLiteral("Multiplier")));
    const bool noPackage = out.packageId.isEmpty() || out.packageId == QLatin1String("1");
    // Inactive packages are accepted here, so a claim still finds its package after that has been
    // retired.
    if (!noPackage)
        out.package = caseRatePackage(c, out.packageId, false);
    const CaseRateShare stored{rs.money(QStringLiteral("Hospital")), rs.money(QStringLiteral("Fee"))};
    // One non-zero figure is enough to keep both: 7,000.00 and 0.00 stay so. They are used as
    // stored, without the multiplier, which is applied only to the package's share.
    if (!stored.hospital.isZero() || !stored.fee.isZero()) {
        out.share = stored;
        out.fromFigures = true;
    } else if (out.package && out.package->packageId.trimmed() != QLatin1String("1")) {
        out.share = caseRateShare(index, *out.package, out.multiplier);
    } else {
        return std::nullopt;
    }
    return out;
}

} // namespace shared
