/*
 * Keeps the employee code, the name resolver and the validator in function-local statics, each
 * empty until something sets it. Readers test the slot first and otherwise fall back to the
 * signed-in session, the shared user look-up or the access-code dialog.
 */
#include "claims/entry/ClaimLookups.h"

#include "platform/db/Connection.h"
#include "shared/ActivityLog.h"
#include "shared/Session.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QApplication>

namespace claims::lookups {

EntrySettings &settings() { return shared::hospital(); }

QString currentEmployeeCode()
{
    return employeeCode().isEmpty() ? shared::signedInEmployeeCode() : employeeCode();
}

QString &employeeCode()
{
    static QString code;
    return code;
}

namespace {
std::function<QString(const QString &)> &nameResolver()
{
    static std::function<QString(const QString &)> r;
    return r;
}
std::function<bool(const QString &)> &validator()
{
    static std::function<bool(const QString &)> v;
    return v;
}
} // namespace

void setUserNameResolver(std::function<QString(const QString &)> resolver) { nameResolver() = std::move(resolver); }

QString GetUserName(const QString &code)
{
    if (nameResolver())
        return nameResolver()(code);
    return db::defaultConnection() ? shared::GetUserName(code) : QString();
}

void setUserValidation(std::function<bool(const QString &)> validate) { validator() = std::move(validate); }

// An installed validator is asked only while isAllowUserVerification is on, and its answer is
// stored in the session; with the setting off, the flag already in the session is returned.
bool validateUser(const QString &remarks)
{
    if (!validator())
        return frmTransaction_UserValidation::Validate(remarks, QApplication::activeWindow());
    if (settings().isAllowUserVerification)
        shared::session().UserValidated = validator()(remarks);
    return shared::session().UserValidated;
}

} // namespace claims::lookups
