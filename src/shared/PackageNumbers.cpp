/*
 * Recognizes whole package numbers and finds the next free one above the highest in use. Gaps left
 * by deleted packages below that highest number are not filled.
 */
#include "shared/PackageNumbers.h"

#include "platform/db/Connection.h"

#include <algorithm>
#include <limits>

namespace shared {

bool wholePackageNumber(const QString &packageId, qint64 *number)
{
    const QString id = packageId.trimmed();
    if (id.isEmpty() || id.size() > 10)
        return false;
    for (QChar ch : id)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    const qint64 n = id.toLongLong();
    // Ten digits always fit 64 bits but not 32: 2147483648 passes the length test and is refused
    // here.
    if (n > std::numeric_limits<qint32>::max())
        return false;
    if (number)
        *number = n;
    return true;
}

qint32 nextPackageNumber(db::Connection &c)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT PackageID FROM Medicare..tbMedPackage WHERE PackageID IS NOT NULL"));
    qint64 highest = 1; // package 1 is "no case rate", whether or not its row is there
    for (const QVariantList &r : rs.rows()) {
        qint64 n = 0;
        if (wholePackageNumber(db::valueText(r[0]), &n))
            highest = std::max(highest, n);
    }
    // Tested before adding 1, so the result always fits the 32-bit return type.
    if (highest >= std::numeric_limits<qint32>::max())
        throw db::Error(QStringLiteral("Package %1 is the highest package number there can be: no new package can be numbered.").arg(highest));
    return qint32(highest + 1);
}

} // namespace shared
