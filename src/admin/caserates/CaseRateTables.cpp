/*
 * Holds what the case-rate code shares around its tables: numbering for packages and terms, a
 * combined list of ICD and RVS codes, and a package's values as labelled texts. Package numbers
 * depend on an order of calls: the numbering lock is taken first, then the number is read, and the
 * row is inserted in that same transaction. The reading functions change nothing.
 */
#include "admin/caserates/CaseRateTables.h"

#include "platform/db/Connection.h"
#include "platform/db/RowLock.h"
#include "shared/PackageNumbers.h"

#include <limits>

namespace admin::caserates {

namespace {
// The key of the case-rate numbering among the database's transaction locks ("CRN").
constexpr qint64 kNumberingLock = 0x43524E;
} // namespace

// Every caller locks the same key, so savers that number packages take turns. Call it inside a
// transaction, before anything the new number depends on is read.
void lockNumbering(db::Connection &c) { db::lockKey(c, kNumberingLock); }

bool wholePackageNumber(const QString &packageId, qint64 *number) { return shared::wholePackageNumber(packageId, number); }

// Call after lockNumbering() and insert the package before the transaction ends, as
// addCaseRateCode() does.
qint32 NextPackageID(db::Connection &c) { return shared::nextPackageNumber(c); }

// Terms are numbered separately for each code. A code without terms starts at 1, and one with
// terms 1, 2 and 5 gets 6, so gaps are not filled. No lock is taken here.
int NextTermNum(db::Connection &c, const QString &code)
{
    return c.scalar(QStringLiteral("SELECT COALESCE(MAX(TermNum), 0) FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = ?"), {code.trimmed()}).toInt() + 1;
}

// Returns a bracketed subquery with its alias, ready to stand after FROM in a larger statement.
QString icdRvsView()
{
    // One column list serves both halves of the union, which need the same columns in the same
    // order; arg() puts it in at both %1 places.
    const QString package = QStringLiteral(
        "B.PackageID AS PackageID, B.Description AS Description, A.Package AS Package, A.Amount AS PackageAmount, A.MedRoomBoard AS HCI, "
        "A.PF AS PF, A.CaseRatePercentage AS CaseRatePercentage, A.HCIPercentage AS HCIPercentage, A.PFPercentage AS PFPercentage, "
        "A.isAllowSecondCR AS isAllowSecondCR, A.canMultiple AS CanMultiple, A.isZBenefit AS isZBenefit, B.Status AS Status, "
        "B.IsSinglePeriodCon AS IsSinglePeriodCon, B.Is45DaysAnnualBenefit AS Is45DaysAnnualBenefit");
    // The outer joins keep a code whose package row is absent, with nulls for the package's
    // columns. A code found in both tables gives two rows, told apart by Casetype.
    return QStringLiteral("(SELECT B.ICDCode AS CaseCode, 1 AS Casetype, %1 FROM Medicare..tbMed_MedicalCaseRates B "
                          "LEFT OUTER JOIN Medicare..tbMedPackage A ON A.PackageID = B.PackageID "
                          "UNION ALL "
                          "SELECT B.rvscode AS CaseCode, 2 AS Casetype, %1 FROM Medicare..tbMed_procedures B "
                          "LEFT OUTER JOIN Medicare..tbMedPackage A ON A.PackageID = B.PackageID) vwICDRVS")
        .arg(package);
}

QString packageSubject(const QString &packageId) { return QStringLiteral("Package %1").arg(packageId.trimmed()); }

db::ShownRows packageRecord(db::Connection &c, const QString &packageId)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT Package, Amount, MedRoomBoard, PF, CaseRatePercentage, HCIPercentage, PFPercentage, Status, "
                                                   "Type, IsAllowSlashing, isZBenefit, isAllowSecondCR, canMultiple FROM Medicare..tbMedPackage "
                                                   "WHERE PackageID = ?"),
                                    {packageId.trimmed()});
    // An unknown package gives an empty list, not a record with blank values.
    if (rs.isEmpty())
        return {};
    const auto yesNo = [&](const char *column) { return rs.toBool(QString::fromLatin1(column)) ? QStringLiteral("Yes") : QStringLiteral("No"); };
    // QString::number keeps six significant digits, so 12.50 reads "12.5" and 33.3333333 reads
    // "33.3333".
    const auto number = [&](const char *column) { return QString::number(db::valueDouble(rs.value(QString::fromLatin1(column)))); };
    const QString type = rs.text(QStringLiteral("Type")).trimmed();
    db::ShownRecord r{packageSubject(packageId), {}};
    r.add(QStringLiteral("the name"), rs.text(QStringLiteral("Package")).trimmed())
        .add(QStringLiteral("the case rate"), rs.money(QStringLiteral("Amount")).display())
        .add(QStringLiteral("the hospital care institution fee"), rs.money(QStringLiteral("MedRoomBoard")).display())
        .add(QStringLiteral("the professional fee"), rs.money(QStringLiteral("PF")).display())
        .add(QStringLiteral("the case rate percentage"), number("CaseRatePercentage"))
        .add(QStringLiteral("the HCI fee percentage"), number("HCIPercentage"))
        .add(QStringLiteral("the professional fee percentage"), number("PFPercentage"))
        .add(QStringLiteral("the status"), db::valueDouble(rs.value(QStringLiteral("Status"))) != 0.0 ? QStringLiteral("Active") : QStringLiteral("Inactive"))
        .add(QStringLiteral("the type"), type == QLatin1String("S") ? QStringLiteral("Surgical") : QStringLiteral("Medical")) // as the package window reads it
        .add(QStringLiteral("Allow Slashing"), yesNo("IsAllowSlashing"))
        .add(QStringLiteral("Z Benefit"), yesNo("isZBenefit"))
        .add(QStringLiteral("Allow Second Case Rate"), yesNo("isAllowSecondCR"))
        .add(QStringLiteral("Can Multiple"), yesNo("canMultiple"));
    return {r};
}

} // namespace admin::caserates
