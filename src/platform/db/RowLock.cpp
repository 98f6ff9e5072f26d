/*
 * Both functions refuse to run outside a transaction, since PostgreSQL would otherwise drop the
 * lock as soon as its statement ended.
 */
#include "platform/db/RowLock.h"

#include "platform/db/Connection.h"

namespace db {

Recordset openLocked(Connection &connection, const QString &sql, const QVariantList &params)
{
    if (!connection.inTransaction())
        throw Error(QStringLiteral("Rows can be read for a change only inside the change's transaction."));
    // The suffix lands at the very end, so `sql` must be a SELECT without a closing semicolon,
    // GROUP BY, DISTINCT or aggregates, which PostgreSQL rejects with FOR UPDATE.
    if (connection.backend() == Backend::PostgreSQL)
        return connection.open(sql + QStringLiteral(" FOR UPDATE"), params);
    return connection.open(sql, params);
}

void lockKey(Connection &connection, qint64 key)
{
    if (!connection.inTransaction())
        throw Error(QStringLiteral("A save's lock can be taken only inside the save's transaction."));
    // Waits until the key is free; keys share one database-wide space with the schema upgrade's
    // kUpgradeLock, so each must differ from it.
    if (connection.backend() == Backend::PostgreSQL)
        connection.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {key});
}

} // namespace db
