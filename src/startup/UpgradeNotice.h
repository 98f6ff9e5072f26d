#pragma once
namespace db {
class Connection;
}
namespace suite {
class UserAccount;
}

namespace startup {

// Whether the user holds the administrator's right: he may manage users and rights (the user
// account's user-settings mark with the right letter "A", what opens User Setting). The upgrade's
// notices wait for him; an encoder, a clerk or a supervisor without it never sees them.
bool readsUpgradeNotices(const suite::UserAccount &user);

// What an upgrade tells the administrator, at a sign-in (the start-up's, the lock screen's UNLOCK),
// through the prompt seam. Nothing is told at the database's opening, before anyone signs in: the
// start that upgrades keeps a notice in the database (Medicare..tbMedUpgradeNotice, written inside
// the upgrade's transaction), which waits for the first user with the administrator's right to
// sign in; it is marked shown to him once he has closed its boxes, so that a program killed while
// one is open, or a failure reading its lines, leaves it waiting for the next (two administrators
// signing in at once may both be told; it is marked shown to the first who closes it). It tells:
//  - the lines the steps it ran logged (db::schema::upgradeLines): the stored values a step kept
//    where they were, merged, moved or replaced;
//  - the claims already transmitted or paid whose printed or sent totals now read differently,
//    with the figures before and now (db::schema::upgradeFromLines);
//  - from a version before the one that keeps them apart, the PhilHealth numbers that an earlier
//    version stored in two forms with different member records (suite::membersKeptApart), each
//    pair with the claims that name each, and what to do with them; the list stays beside Delete
//    Member (admin::frmMembersToReconcile) while any pair is left.
// Every line stays in the activity log (Reports And Logbooks, Special Reports > Transaction Logs
// of the upgrade's day). A user without the right, or no notice waiting: nothing is told.
void tellUpgradeNotices(db::Connection &connection, const suite::UserAccount &user);

} // namespace startup
