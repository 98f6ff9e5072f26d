#pragma once
namespace db {
class Connection;
}

namespace startup {

// What the start that upgraded the database tells the administrator, through the prompt seam:
// the PhilHealth numbers that an earlier version stored in two forms with different member
// records, which the upgrade kept apart (suite::membersKeptApart), each pair with the claims that
// name each member, and what to do with them. Said once, when the database was made by a version
// before the one that keeps them apart (`versionBefore` as recorded before the upgrade; 0 for a
// new database says nothing); the list stays beside Delete Member (admin::frmMembersToReconcile)
// while any pair is left. Before it, the lines the steps it ran logged (db::schema::upgradeLines):
// the stored values a step kept where they were, merged, moved or replaced, once for each start
// that upgraded past those steps.
void tellUpgradeNotices(db::Connection &connection, int versionBefore);

} // namespace startup
