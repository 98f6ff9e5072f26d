/*
 * Writes rows to the activity log and looks up user names, initials and menu rights. The overloads
 * that take a connection hold the SQL; the shorter ones supply the program's default connection
 * and, where no user is passed, the signed-in user's code, then forward. Values travel as
 * parameters beside the statement, not inside its text.
 */
#include "shared/ActivityLog.h"

#include "platform/db/Connection.h"
#include "platform/suite/UserAccount.h"

namespace shared {

namespace {
// Asks for the default connection anew at each call and turns a null one into a db::Error, so the
// forwarding overloads fail before they reach any SQL.
db::Connection &program()
{
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("The program is not connected to its database."));
    return *c;
}
} // namespace

QString signedInEmployeeCode()
{
    const suite::UserAccount *user = suite::ActiveUser();
    return user ? user->EmployeeCode().trimmed() : QString();
}

void SaveLog(db::Connection &c, const QString &user, const QString &remarks, const QString &claim)
{
    // A defaulted claim is a null QString, which Qt tells apart from an empty one, so it is
    // swapped for an empty literal here.
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (userid, remarks, loginperiod, IDNum) VALUES (?, ?, ?, ?)"),
              {user, remarks, c.serverNow(), claim.isNull() ? QStringLiteral("") : claim});
}

void SaveLog(const QString &user, const QString &remarks, const QString &claim) { SaveLog(program(), user, remarks, claim); }

void SaveLog(const QString &remarks) { SaveLog(program(), signedInEmployeeCode(), remarks, QString()); }

// Trims the claim before storing it; the other overloads store it as given.
void SaveUserLog(const QString &remarks, const QString &claim) { SaveLog(program(), signedInEmployeeCode(), remarks, claim.trimmed()); }

QString GetUserName(db::Connection &c, const QString &employeeCode)
{
    const db::Recordset rs = c.call(QStringLiteral("Medic_GetUserName"), {employeeCode});
    return rs.RecordCount() > 0 ? rs.text(QStringLiteral("UserName")) : QString();
}

QString GetUserName(const QString &employeeCode) { return GetUserName(program(), employeeCode); }

// With rows in departments 3 and 7, asking for 7 sorts that row first; asking for 5 leaves both at
// rank 1, and 3 wins.
QString GetUserInitial(db::Connection &c, const QString &employeeCode, const QString &departmentId)
{
    // A user may have a row in several departments: the signed-in department's initials hold;
    // without such a row, the lowest department's, so the answer does not depend on row order.
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Initial, '') AS Initial FROM Password..tbPasswordMaster "
                                                   "WHERE EmployeeID = ? "
                                                   "ORDER BY CASE WHEN DepartmentID = ? THEN 0 ELSE 1 END, DepartmentID LIMIT 1"),
                                    {employeeCode.trimmed(), departmentId.trimmed()});
    return rs.RecordCount() > 0 ? rs.text(QStringLiteral("Initial")) : QString();
}

QString GetUserInitial()
{
    // Nobody signed in gives an empty department and an empty code, and the query still runs.
    const suite::UserAccount *user = suite::ActiveUser();
    return GetUserInitial(program(), signedInEmployeeCode(), user ? user->PasswordDeptCode : QString());
}

bool HasMenuRight(db::Connection &c, const QString &employeeCode, const QString &menuId)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT EmployeeID FROM Medicare..tbMedUserSetting "
                                                   "WHERE EmployeeID = ? AND MenuID = ? AND Status = 1"),
                                    {employeeCode.trimmed(), menuId});
    // Only the presence of a row counts, so duplicate rows do no harm.
    return rs.RecordCount() > 0;
}

bool HasMenuRight(const QString &menuId) { return HasMenuRight(program(), signedInEmployeeCode(), menuId); }

} // namespace shared
