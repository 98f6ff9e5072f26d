#pragma once
#include "platform/db/Money.h"

#include <QString>
#include <functional>

// The program-wide values that the shared look-ups leave behind for their callers, and the few
// program-wide settings they read. Callers read a value right after the call that set it.
namespace shared {

// Set by GetBirthDate, GetDischargeDate and LoadMemberRelationship.
inline QString PatientBirthDate;
inline QString DischargeDate;
inline QString PatientRelationship;
// Set by GetRVSIllnessCode, LoadClaimPTB and GetClaimUserID.
inline QString ClaimRVSCode;
inline QString ClaimIllnessCode;
inline QString PTBFlag;
inline QString ClaimUserID;
// Set by FindORAmount: the receipt's amount ("########0.00") or "0".
inline QString ORAmount = QStringLiteral("0");
// Set by LoadDoctorMedicarePF.
inline Money PhysicianMedicarePF;
inline Money SurgeonMedicarePF;
inline Money AnesthesiologistMedicarePF;
inline Money TotalMedicarePF;
// Set by LoadDoctorRates: the fee amounts of the rate row found.
inline Money RateMaxDailyVisit;
inline Money RateDailyVisit;
inline Money RateSurgeonBelow500;
inline Money RateSurgeonUp500;
inline Money RateAnesBelow500;
inline Money RateAnesUp500;
// The claim form 2 print texts.
inline QString Form2SessionDates;
inline QString Form2PayServiceText;
inline QString Form2PayeeText;

// Where the look-ups read the site code, the hospital's own insurer account, the signed-in
// user's employee code and the current claim. Unset, they come from the hospital settings, the
// signed-in user and the session; tests may set them.
struct LookupContext {
    std::function<QString()> clientName;
    std::function<QString()> hospitalAccountNum;
    std::function<QString()> employeeCode;
    std::function<QString()> currentIdNum; // the program's current claim (defaults to the session's)
};
LookupContext &lookupContext();
QString lookupClientName();
QString lookupHospitalAccountNum();
QString lookupEmployeeCode();
QString lookupCurrentIdNum();

} // namespace shared
