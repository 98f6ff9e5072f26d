#pragma once
#include <QDateTime>
#include <QString>

// The claim identifier rule: the last character of IdNum tells where the admission or visit is
// recorded: a digit an in-patient admission (Patient_Data..tbPatient), "B" an out-patient visit
// (Patient_Data..tbOutPatient), "D" a direct filing (only the claim row of Medicare..tbMedPatient).
// The letters compare exactly, upper case only.
namespace shared {

enum class ClaimKind { InPatient, OutPatient, DirectFiling };

// The full three-way test: any ending other than "B" or "D" (a lower-case letter, another
// letter, an empty identifier) counts as an in-patient admission.
ClaimKind claimKindOf(const QString &idNum);
// The two-way test most look-ups make: a digit is in-patient, every other ending out-patient.
bool isInPatientClaim(const QString &idNum);
// The patient table of the two-way test.
QString patientTableOf(const QString &idNum);

// A date and time in the workstation's general form: the date, then the time unless it is midnight.
QString generalDateText(const QDateTime &value);
// "MM/dd/yyyy", or "" for an invalid or unset date.
QString mdyText(const QDateTime &value);

} // namespace shared
