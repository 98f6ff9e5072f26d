#pragma once
#include <QString>

// The one-query look-ups of the claim form 2 entry screen, on the program's connection. A missing
// row gives the neutral value; database errors reach the caller.
namespace claims::entry::lookups {

// Set by GetDischargeDate and LoadMemberRelationship for their callers.
inline QString DischargeDate;
inline QString PatientRelationship;

QString GetClaimUserID(const QString &idNum);
QString GetPackageID(const QString &idNum);       // "1" without a first case rate
QString GetSecondPackageID(const QString &idNum); // "1" without a second case rate
bool IsClaimFiled(const QString &idNum);
bool IsCashMeds(const QString &idNum);
bool IsForm2Printed(const QString &idNum);
QString CountDiagnoses(const QString &idNum);
bool DiagnosisExists(const QString &idNum, const QString &diagId);
QString GetAdmissionDate(const QString &idNum);     // "MM/dd/yyyy" or ""
QString GetAdmissionDateTime(const QString &idNum); // "HH:mm:ss" or ""
QString GetDischargeDate(const QString &idNum);     // "MM/dd/yyyy hh:mm:ss" or ""; sets DischargeDate
QString GetAdmissionDiagnosis(const QString &idNum);
int GetClaimMemberType(const QString &idNum);
bool HasHemoNumber(const QString &idNum);
QString GetERTag(const QString &idNum);
bool LoadMemberRelationship(const QString &idNum, const QString &hospNum); // sets PatientRelationship
double GetDoctorPF(const QString &idNum, const QString &doctorCode, int mode);  // 1 the fee, else the PhilHealth share

} // namespace claims::entry::lookups
