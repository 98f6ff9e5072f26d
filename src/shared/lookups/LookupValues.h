#pragma once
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
inline double PhysicianMedicarePF = 0;
inline double SurgeonMedicarePF = 0;
inline double AnesthesiologistMedicarePF = 0;
inline double TotalMedicarePF = 0;
// Set by LoadDoctorRates.
inline double RateMaxDailyVisit = 0;
inline double RateDailyVisit = 0;
inline double RateSurgeonBelow500 = 0;
inline double RateSurgeonUp500 = 0;
inline double RateAnesBelow500 = 0;
inline double RateAnesUp500 = 0;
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
