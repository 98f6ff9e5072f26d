#pragma once
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>

namespace db {

class Connection;

// Reads rows that the caller's transaction is about to change, locked against every other
// workstation until that transaction ends: a row lock on PostgreSQL ("FOR UPDATE" is added), the
// folder's write lock on SQLite (which the transaction already holds). Counters such as the
// transmittal number are read and advanced this way, so that no number is given twice.
// Throws db::Error when called outside a transaction.
Recordset openLocked(Connection &connection, const QString &sql, const QVariantList &params = {});

// Takes the lock named `key` (a constant of the caller's) until the caller's transaction ends, so
// that the saves taking it run one after the other on every workstation: a check of what is stored
// and the write that follows it are then never split by another save. An advisory lock on
// PostgreSQL; on SQLite the transaction already holds the folder's write lock. Throws db::Error
// when called outside a transaction.
void lockKey(Connection &connection, qint64 key);

} // namespace db
