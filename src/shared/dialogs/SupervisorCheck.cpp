/*
 * Holds the department lists for the supervisor dialogs and passes their checks to the user store,
 * demanding both rights at once.
 */
#include "shared/dialogs/SupervisorCheck.h"

#include "platform/suite/UserStore.h"

namespace shared {

const QStringList &accessCodeDepartments()
{
    static const QStringList d{QStringLiteral("8"), QStringLiteral("00"), QStringLiteral("PHC")};
    return d;
}

const QStringList &passwordDepartments()
{
    static const QStringList d{QStringLiteral("46")};
    return d;
}

bool isSupervisor(db::Connection &connection, const QString &userId, const QString &password, const QStringList &departments)
{
    // An empty ID is refused here, before the user store is asked.
    if (userId.isEmpty())
        return false;
    suite::UserStore store(connection);
    return store.verifySupervisor(userId, password, departments, QStringLiteral("A"), QStringLiteral("S")).has_value();
}

} // namespace shared
