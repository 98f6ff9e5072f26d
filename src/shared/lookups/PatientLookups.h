#pragma once
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <optional>

// One-query look-ups of a patient, an admission or out-patient visit, or a PhilHealth member.
// A missing row never raises an error: each look-up returns its neutral value. Database errors
// reach the caller as db::Error.
namespace shared {

// Admission and discharge.
QString GetAdmissionDate(const QString &IdNum);           // "MM/dd/yyyy" or ""
QString GetAdmissionDateTime(const QString &IdNum);       // "HH:mm:ss" or ""
QString GetDischargeDate(const QString &IdNum);           // general date text or ""; sets DischargeDate
QString GetValidDischargeDate(const QString &IdNum);      // the discharge when it passes the discharge test, else ""
bool IsDischargeAfterAdmission(const QDateTime &discharge, const QDateTime &admission, const QString &IdNum);

// Patient kind and details.
bool IsHemodialysisPatient(const QString &IdNum);
bool IsHemodialysisPatient(db::Connection &c, const QString &IdNum);
bool HasHemoNumber(const QString &IdNum);
QString GetERTag(const QString &IdNum);                   // "W/ ER" or ""
QString GetBirthDate(const QString &HospNum);             // "MM/dd/yyyy" or ""; sets PatientBirthDate
QString GetAge(const QString &birthDate);                 // whole years at today, or ""
QString GetAccountNumber(const QString &IdNum);           // "0" when the admission is missing
QString GetFullName(const QString &IdNum);
QString GetAdmissionDiagnosis(const QString &IdNum);
QString GetRoomClass(const QString &IdNum);
QString GetOperationDate(const QString &IdNum);           // "MM/dd/yyyy" or ""
// The medical fees the ward wrote on the claim's discharge notice ("" when none were written);
// nullopt without a notice.
std::optional<QString> GetMedicalFees(const QString &IdNum);
bool IsCompanyAccount(const QString &account);
bool IsPHICMember(const QString &IdNum);
bool IsPHICMember(db::Connection &c, const QString &IdNum);

// Member and membership.
int GetClaimMemberType(const QString &IdNum);
bool LoadMemberRelationship(const QString &IdNum, const QString &HospNum); // sets PatientRelationship on a row
bool LoadMemberRelationship(db::Connection &c, const QString &IdNum, const QString &HospNum);
QString GetMembershipName(int code);
QString GetMemberNumber(const QString &IdNum);
bool HasForm1(const QString &IdNum);
QString GetMedicareCategory(const QString &IdNum);

// Confinement counts and limits.
int GetPatientConfinementCount(const QString &HospNum, const QString &startDate, bool OWWA);
int GetMemberConfinementCount(const QString &memberNumber, const QString &startDate);
bool HasOtherHospitalConfinement(const QString &IdNum);
bool HasConfinementWithin90Days(const QString &IdNum);
QString GetConsumedDays(const QString &HospNum, bool member, const QString &IdNum);
int GetConfinementHours(const QString &IdNum);
int GetCaseRateConditionHours(const QString &caseRateCode, int age);

} // namespace shared
