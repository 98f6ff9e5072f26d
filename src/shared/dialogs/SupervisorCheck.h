#pragma once
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The supervisor checks of the access-code and password dialogs: a user of one of the given
// departments holding both supervisor rights ("A" and "S") whose password matches the salted hash
// of the user store. The user ID is only ever a bound value, and no stored password is deciphered.
namespace shared {

// Departments whose supervisors validate guarded actions and payment deletions: "8", "00", "PHC".
const QStringList &accessCodeDepartments();
// The department of the supervisors of the password dialog: "46".
const QStringList &passwordDepartments();

bool isSupervisor(db::Connection &connection, const QString &userId, const QString &password, const QStringList &departments);

} // namespace shared
