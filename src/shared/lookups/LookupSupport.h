#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

// Internal helpers of the shared look-ups.
namespace shared::detail {

// The program's connection; a db::Error when none is open.
db::Connection &lookupConnection();
inline db::Recordset lookupOpen(const QString &sql, const QVariantList &params = {}) { return lookupConnection().open(sql, params); }
inline db::Recordset lookupCall(const QString &procedure, const QVariantList &args = {}) { return lookupConnection().call(procedure, args); }
inline bool anyRow(const db::Recordset &rs) { return rs.RecordCount() > 0; }
// A date column of the current row, or an invalid value when NULL or unset.
QDateTime dateField(const db::Recordset &rs, const QString &name);

} // namespace shared::detail
