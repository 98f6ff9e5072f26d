#pragma once
#include "shared/HospitalSettings.h"

#include <QString>
#include <functional>

// What the doctors grids, claim form 1 and the clinical dialogs read besides the shared look-ups
// (shared/lookups): the settings, the user they act for, and the supervisor's check. Tests set
// the user and answer the check here.
namespace claims::lookups {

// The hospital settings the doctors and member screens read.
using EntrySettings = shared::HospitalSettings;
EntrySettings &settings();
// The employee code these screens act for: the one set here (tests, and screens acting for
// another user), else the signed-in user's.
QString &employeeCode();
QString currentEmployeeCode();
// The user's name of an employee code (the user look-up unless another resolver is installed).
void setUserNameResolver(std::function<QString(const QString &)> resolver);
QString GetUserName(const QString &employeeCode);

// Shows the access-code dialog for a guarded action and returns whether it may go on; without a
// dialog installed the session's flag decides.
void setUserValidation(std::function<bool(const QString &remarks)> validate);
bool validateUser(const QString &remarks);

} // namespace claims::lookups
