#pragma once
#include <QString>

// One-query look-ups of a claim's own rows in Medicare: the claim record, the saved benefit
// computation and the diagnoses.
namespace shared {

// Traps its own errors: shows "ERROR : <description>" and answers false.
bool IsClaimFiled(const QString &IdNum);
bool IsClaimTransmitted(const QString &IdNum);
QString GetTransmittalDate(const QString &IdNum);   // "MM/dd/yyyy" or ""
QString GetPHICReceivedDate(const QString &IdNum);  // "MM/dd/yyyy", "Not Yet" without a receipt, "" without a claim
QString GetTrackingNumber(const QString &IdNum);
bool IsForm2Printed(const QString &IdNum);
bool IsCashMeds(const QString &IdNum);
int GetClaimPatientDays(const QString &IdNum);
void GetRVSIllnessCode(const QString &IdNum);       // sets ClaimRVSCode and ClaimIllnessCode on a row

bool HasActualRecord(const QString &IdNum);
bool LoadClaimPTB(const QString &IdNum);            // true while the PTB choice is still open; sets PTBFlag otherwise
bool HasCaseRateCode(const QString &IdNum);
QString GetClaimUserID(const QString &IdNum);       // sets ClaimUserID

QString CountDiagnoses(const QString &IdNum);
bool DiagnosisExists(const QString &IdNum, const QString &DiagID);

} // namespace shared
