/*
 * Lists the medical case-rate packages for a picker and turns a chosen row into typed values.
 * LoadCaseTypeList fixes the column order and choiceOf reads the cells by position, so the SELECT
 * and the indexes 0 to 11 must change together.
 */
#include "admin/caserates/CaseTypeList.h"

#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"

#include <cmath>

namespace admin::caserates {

db::Recordset LoadCaseTypeList(db::Connection &c, bool search, const QString &searchText)
{
    QString sql = QStringLiteral("SELECT PackageID, Package, Amount, PF, MedRoomBoard AS HCI, Status, CaseRatePercentage, HCIPercentage, PFPercentage, "
                                 "isacr AS isACR, canMultiple, CaseType FROM Medicare..tbMedPackage WHERE CaseType = 1");
    QVariantList params;
    // A search with empty text leaves the pattern "%", which matches every name, and COALESCE lets
    // packages without a name match it too.
    if (search) {
        sql += QStringLiteral(" AND UPPER(COALESCE(Package, '')) LIKE UPPER(?) ESCAPE '\\'");
        params << db::likeLiteral(searchText.trimmed()) + QLatin1Char('%');
    }
    // PackageID settles the order of packages that share a name.
    sql += QStringLiteral(" ORDER BY Package, PackageID");
    return c.open(sql, params);
}

bool truthOf(const QString &cell)
{
    const QString t = cell.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.isEmpty() || t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Other text counts by its leading number: "1" and "-1" are true, "0" and "abc" false.
    return shared::leadingNumber(t) != 0.0;
}

int percentOf(const QString &cell)
{
    // Through the exact reader, so that 12.5 is a half and not 12.4999...
    const shared::Money hundredths = shared::Money::readOrZero(cell);
    // The cell is held in hundredths, so 12.75 is 1275, and 1275 * 1 / 100 rounds to 13.
    return int(shared::mulDiv(hundredths.centavos(), 1, 100, shared::Rounding::HalfEven));
}

CaseTypeChoice choiceOf(const db::Recordset &list, int row)
{
    CaseTypeChoice ch;
    // A row outside the list, such as -1 for no selection, gives a default choice with an empty
    // PackageID.
    if (row < 0 || row >= list.RecordCount())
        return ch;
    auto cell = [&](int column) { return db::valueText(list.valueAt(row, column)); };
    ch.PackageID = cell(0);
    ch.Package = cell(1);
    ch.Amount = shared::Money::readOrZero(cell(2));
    ch.PF = shared::Money::readOrZero(cell(3));
    ch.HCI = shared::Money::readOrZero(cell(4));
    ch.Status = truthOf(cell(5));
    ch.CaseRatePercentage = percentOf(cell(6));
    ch.HCIPercentage = percentOf(cell(7));
    ch.PFPercentage = percentOf(cell(8));
    ch.IsACR = truthOf(cell(9));
    ch.CanMultiple = truthOf(cell(10));
    ch.CaseType = cell(11);
    return ch;
}

} // namespace admin::caserates
