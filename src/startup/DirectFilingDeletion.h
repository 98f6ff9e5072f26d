#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>

namespace db {
class Connection;
}
namespace ui {
class RecordsetModel;
}

namespace startup {

// A direct filing as the posted list shows it (its row of the list of direct filers), under the
// captions a refusal names.
db::ShownRecord listedFiling(const ui::RecordsetModel &list, int row);

// Deletes the direct filing `id` that the posted list showed as `listed`. A filing changed in what
// the list shows, or deleted, at another workstation since the list showed it is not deleted
// unseen: db::RowsChangedError names what changed, with nothing deleted. The check and the
// deletion run under the claim's lock.
void deleteListedDirectFiling(db::Connection &c, const QString &id, const db::ShownRecord &listed);

} // namespace startup
