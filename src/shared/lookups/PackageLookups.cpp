/*
 * Answers questions about a claim's case-rate packages, partly from its row in
 * Medicare..tbMedActual and partly from the package and procedure tables or stored procedures. The
 * four column getters share two private readers that turn missing, NULL or zero values into 1, so
 * callers get a usable identifier or multiplier without a test of their own. The yes-or-no
 * look-ups answer false when no row comes back. Only the statement-of-account deletion changes
 * stored data.
 */
#include "shared/lookups/PackageLookups.h"

#include "platform/ui/Prompt.h"
#include "shared/Receivables.h"
#include "shared/lookups/LookupSupport.h"

#include <limits>

namespace shared {

using namespace detail;

namespace {

// The package identifier rule: no row, NULL or an empty value give "1", and so does any value
// that reads as the number 0.
QString packageColumn(const QString &column, const QString &IdNum)
{
    // A placeholder can only stand for a value, so the column name is spliced into the SQL and
    // must be a fixed name from this code; IdNum is bound.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT %1 AS v FROM Medicare..tbMedActual WHERE IDNum = ?").arg(column), {IdNum});
    if (!anyRow(rs) || rs.isNull(QStringLiteral("v")))
        return QStringLiteral("1");
    const QString v = rs.text(QStringLiteral("v"));
    if (v.isEmpty())
        return QStringLiteral("1");
    // "0" and " 0.00 " become "1", while a text that is no number, such as "A5", comes back as
    // stored. Trimming serves this test only.
    bool ok = false;
    const double n = v.trimmed().toDouble(&ok);
    if (ok && n == 0)
        return QStringLiteral("1");
    return v;
}

int multiplierColumn(const QString &column, const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT %1 AS v FROM Medicare..tbMedActual WHERE IDNum = ?").arg(column), {IdNum});
    if (!anyRow(rs) || rs.isNull(QStringLiteral("v")))
        return 1;
    const double n = rs.toDouble(QStringLiteral("v"));
    // Clamping comes before the cast because converting a double beyond int's range is undefined.
    // The cast drops the fraction, so 2.9 gives 2, 0.5 gives 0 and then 1, and 40000 gives 32767;
    // -3 stays -3.
    const int m = int(std::clamp<double>(n, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    return m == 0 ? 1 : m;
}

} // namespace

QString GetPackageID(const QString &IdNum) { return packageColumn(QStringLiteral("PackageID"), IdNum); }
QString GetSecondPackageID(const QString &IdNum) { return packageColumn(QStringLiteral("PackageIDSecondary"), IdNum); }
int GetFirstMultiplier(const QString &IdNum) { return multiplierColumn(QStringLiteral("FirstMultiplier"), IdNum); }
int GetSecondMultiplier(const QString &IdNum) { return multiplierColumn(QStringLiteral("SecondMultiplier"), IdNum); }

bool HasCaseRatePackage(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = ?"), {IdNum});
    return anyRow(rs) && !rs.isNull(QStringLiteral("PackageID")) && isCaseRatePackage(rs.text(QStringLiteral("PackageID")));
}

QString GetPackageName(const QString &IdNum)
{
    // The outer join keeps the claim's row when its package is unknown, which is what tells "NONE"
    // from the empty text of a claim without a row.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(b.Package, 'NONE') AS Package FROM Medicare..tbMedActual a "
                                                       "LEFT OUTER JOIN Medicare..tbMedPackage b ON a.PackageID = b.PackageID WHERE a.IDNum = ?"),
                                        {IdNum});
    return anyRow(rs) ? rs.text(QStringLiteral("Package")) : QString();
}

bool IsSecondCaseRateAllowed(const QString &packageId)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(isAllowSecondCR, 0) AS isAllowSecondCR FROM Medicare..tbMedPackage WHERE PackageID = ?"),
                                        {packageId});
    return anyRow(rs) && rs.toDouble(QStringLiteral("isAllowSecondCR")) != 0;
}

bool HasCaseRateWithoutRestriction(const QString &caseRateCode)
{
    return anyRow(lookupCall(QStringLiteral("Medicare..Medic_GetCaseRateWithoutRestriction"), {caseRateCode}));
}

bool IsHemoChemo(const QString &IdNum) { return anyRow(lookupCall(QStringLiteral("Medicare..Medic_CheckIfHemoChemo"), {IdNum})); }

bool IsProcedureCode(const QString &rvsCode)
{
    return anyRow(lookupOpen(QStringLiteral("SELECT rvscode FROM Medicare..tbMed_procedures WHERE rvscode = ?"), {rvsCode}));
}

void TellSOADeletedForPackage()
{
    ui::Prompt::message(QStringLiteral("Previous computation is greater than the amount of this package. It will be automatically deleted. "),
                        QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
}

void DeleteSOAForPackage(const QString &IdNum, const QString &mode)
{
    if (mode == QLatin1String("2"))
        TellSOADeletedForPackage();
    // Runs whatever the mode, and a claim with no rows here raises no error.
    lookupConnection().execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ?"), {IdNum});
}

} // namespace shared
