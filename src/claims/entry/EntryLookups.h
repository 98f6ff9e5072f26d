#pragma once
#include <QString>

// The one-query look-ups of the claim form 2 entry screen that read the claim otherwise than the
// program-wide look-ups of shared/lookups, on the program's connection. A missing row gives the
// neutral value; database errors reach the caller.
namespace claims::entry::lookups {

// Set by GetDischargeDate and LoadMemberRelationship for their callers.
inline QString DischargeDate;
inline QString PatientRelationship;

QString GetPackageID(const QString &idNum);       // "1" without a first case rate
QString GetSecondPackageID(const QString &idNum); // "1" without a second case rate
bool IsClaimFiled(const QString &idNum);
QString GetAdmissionDateTime(const QString &idNum); // "HH:mm:ss" or ""
QString GetDischargeDate(const QString &idNum);     // "MM/dd/yyyy hh:mm:ss" or ""; sets DischargeDate
int GetClaimMemberType(const QString &idNum);
bool LoadMemberRelationship(const QString &idNum, const QString &hospNum); // sets PatientRelationship

} // namespace claims::entry::lookups
