#pragma once
#include "platform/db/ListQuery.h"

#include <QVariantList>

namespace db {
class Connection;
}

// The statements behind the computed and posted lists (the procedures Medic_PatientComputed... and
// Medic_PatientPosted... read them; a benchmark reads them bare). The arguments are the
// procedures' own; `byId` is true for the ...ByID procedures.
namespace server {
db::ListQuery computedListQuery(db::Connection &c, const QVariantList &args, bool byId);
db::ListQuery postedListQuery(const QVariantList &args, bool byId);
} // namespace server
