/*
 * Hands the look-ups an open connection by reference, throwing rather than returning null, and
 * turns a date column into either a real date or an invalid value.
 */
#include "shared/lookups/LookupSupport.h"

#include "shared/Numbers.h"

namespace shared::detail {

db::Connection &lookupConnection()
{
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("No database connection is open."));
    return *c;
}

QDateTime dateField(const db::Recordset &rs, const QString &name)
{
    if (rs.isNull(name))
        return {};
    const QDateTime dt = rs.toDateTime(name);
    if (!dt.isValid() || isUnsetDate(dt.date()))
        return {};
    return dt;
}

} // namespace shared::detail
