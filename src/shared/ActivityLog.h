#pragma once
#include <QString>

namespace db {
class Connection;
}

// The activity log (Medicare..tbMedLogs) and the user look-ups beside it.
namespace shared {

// Writes one log row: the user's employee code, the event, the server's date and time and the
// claim (empty text, never NULL, when the event concerns no claim). Database errors reach the caller.
void SaveLog(db::Connection &c, const QString &user, const QString &remarks, const QString &claim = {});
// The same on the program's connection.
void SaveLog(const QString &user, const QString &remarks, const QString &claim = {});
// The same for the signed-in user.
void SaveLog(const QString &remarks);
void SaveUserLog(const QString &remarks, const QString &claim);

// The name of the user with this employee code (Medic_GetUserName); empty when there is none.
QString GetUserName(db::Connection &c, const QString &employeeCode);
QString GetUserName(const QString &employeeCode);

// A user's initials (Password..tbPasswordMaster) in the given department, else in the lowest
// department of the user; the signed-in user's are those of the signed-in department. Empty when
// there is no row.
QString GetUserInitial(db::Connection &c, const QString &employeeCode, const QString &departmentId = QString());
QString GetUserInitial();

// Whether the user holds the menu right (a row of Medicare..tbMedUserSetting with status 1).
bool HasMenuRight(db::Connection &c, const QString &employeeCode, const QString &menuId);
bool HasMenuRight(const QString &menuId);

// The signed-in user's employee code, trimmed; empty before anybody signed in.
QString signedInEmployeeCode();

} // namespace shared
