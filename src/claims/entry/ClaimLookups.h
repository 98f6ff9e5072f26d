#pragma once
#include "platform/db/Connection.h"
#include "shared/HospitalSettings.h"

#include <QString>
#include <functional>

// The shared look-ups that the doctors grids, claim form 1 and the clinical dialogs use: doctor
// fees and counts, the patient's kind of visit and membership, the stored relationship, the
// doctor's accreditation period, the activity log, and the settings and user these screens read.
namespace claims::lookups {

// The hospital settings the doctors and member screens read.
using EntrySettings = shared::HospitalSettings;
EntrySettings &settings();
// The program's version as "major.minor.revision".
QString programVersion();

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

// The stored relationship of the claim's patient to the member (or, when the claim has none,
// the one stored last for the patient); false when none is stored.
bool LoadMemberRelationship(db::Connection &c, const QString &idNum, const QString &hospNum, QString &relationship);
// The doctor's accreditation expiry date as text ("M/d/yyyy"); empty (after a message) when the
// doctor has none.
QString CheckDoctorAccreditation(db::Connection &c, const QString &doctorCode);
// The start of the doctor's accreditation as text, empty when the doctor has no PhilHealth number.
QString GetDoctorValidFrom(db::Connection &c, const QString &doctorCode);
// The number of days before expiry from which the clerk is reminded ("30" when not set).
QString GetDaysToPromptPFExpiry(db::Connection &c);
// Writes an activity-log row.
void SaveLog(db::Connection &c, const QString &userId, const QString &remarks, const QString &idNum);

// A date as the doctor file's texts show it ("M/d/yyyy"), "1/1/1900" for the unset date.
QString accreditationDateText(const QVariant &value);

} // namespace claims::lookups
