#pragma once
#include <QString>

// Named places of the entry screens' control arrays and option groups, so that code says which
// box, caption or option it means. Each array or group has its own names; an option group's
// selected index (claims::entry::OptionIndex) compares against the same names.
namespace claims::entry {

// Claim form 2 entry (frmEntryACR) --------------------------------------------------------------

// The patient frame: txtPatInfo (AdmissionNo to OwnPin) and its captions lblPatInfo (all).
struct PatInfo {
    enum : int {
        AdmissionNo, HospitalNo, LastName, Street, Barangay, ZipCode, Place, Age, FirstName, MiddleName, OwnPin,
        TypeCaption, DateAdmittedCaption, TimeAdmittedCaption, DaysCaption, DateDischargedCaption,
        BoxCount = OwnPin + 1,
        CaptionCount = DateDischargedCaption + 1
    };
};

// The member tab: txtMember (LastName to MiddleName) and its captions lblMember (all). The
// caption of Place is given to the referring HCI's name; the last two caption referral boxes.
struct MemberInfo {
    enum : int {
        LastName, Street, Barangay, ZipCode, Place, Employer, EmployerAddress, FirstName, MiddleName,
        ReferringAddressCaption, ReferralReasonCaption,
        ReferringNameCaption = Place,
        BoxCount = MiddleName + 1,
        CaptionCount = ReferralReasonCaption + 1
    };
};

// The tab pages frmMain.
struct EntryPage {
    enum : int { Member, Diagnosis, Charges, Doctors, Count };
};

// The first and the second case rate: the diagnosis frames fraDx and the package lists
// (cmbpackage, cmbPackageID).
struct CaseRate {
    enum : int { First, Second, Count };
};

// Option groups.
struct Condition { // optCondition
    enum : int { Discharged, Expired };
};
struct Relation { // optRel (frmEntryACR), optRelative (frmForm1Entry)
    enum : int { Self, Spouse, Child, Parent };
};
struct CaseType { // optCase
    enum : int { A, B, C, D };
};
struct Sex { // optPat (the member), optPatSex (the patient)
    enum : int { Male, Female };
};
// The sex option of a stored code ("F" or "M", in either case, blanks aside); any other code (the
// empty sex of a registry or member never asked) chooses none, -1.
inline int sexOption(const QString &code)
{
    const QString c = code.trimmed().toUpper();
    return c == QLatin1String("F") ? Sex::Female : c == QLatin1String("M") ? Sex::Male : -1;
}
// The stored code of a sex option: "F", "M", or empty for none.
inline QString sexCode(int option)
{
    return option == Sex::Female ? QStringLiteral("F") : option == Sex::Male ? QStringLiteral("M") : QString();
}
struct YesNo { // optPTB, optReferred
    enum : int { Yes, No };
};
struct PayOrService { // optPS
    enum : int { Pay, Service };
};
struct Payee { // optDC
    enum : int { Doctor, Chief };
};
struct Accommodation { // optAccomodation
    enum : int { Private, NonPrivate };
};
struct TransmittalCategory { // optOptions
    enum : int { Employed, Pensioner, SelfEmployed };
};
struct TbDotsPhase { // optTBDots
    enum : int { Intensive, Maintenance };
};
struct ConsentSigner { // OptConsentSB
    enum : int { Patient, Representative };
};
struct Disposition { // optDisposition
    enum : int { Improved, Recovered, DischargedAgainstAdvice, Absconded, Expired, TransferredReferred };
};
struct Representative { // optRepresentativeRel
    enum : int { Spouse, Child, Parent, Sibling, Others, NotApplicable };
};
struct SigningReason { // optResonForSigning
    enum : int { Incapacitated, Others, NotApplicable };
};
struct ThumbMark { // optThumbMark
    enum : int { MemberPatient, Representative, NotApplicable };
};
struct PbefAnswer { // OptYes, OptNo, OptNone
    enum : int { Yes, No, None };
};
struct FormSheet { // optHemo: the sheet of claim form 2 printed
    enum : int { First, Second, Third };
};
struct FormPaper { // OptPrint
    enum : int { PrePrinted, Printed };
};

// The special procedures: chkProcedure and txtProcedures.
struct SpecialProcedure {
    enum : int {
        Hemodialysis, PeritonealDialysis, RadiotherapyLinac, RadiotherapyCobalt, BloodTransfusion, Brachytherapy, Chemotherapy,
        SimpleDebridement, RadiotherapyImrt, Count
    };
};

// The newborn care package: chkNewbornCP and optNewbornCP.
struct NewbornCare {
    enum : int { EssentialCare, Screening, HearingScreening, Count };
};

// The cataract package: txtCataract and dtpCataractExpiryDate.
struct Cataract {
    enum : int { PreAuthorization, LeftEyeSticker, RightEyeSticker, Count };
};
struct CataractExpiry {
    enum : int { LeftEye, RightEye, Count };
};

// Claim form 1 (frmForm1Entry) ------------------------------------------------------------------

// The patient boxes txtPatInfo of claim form 1.
struct Form1Patient {
    enum : int { AdmissionNo, HospitalNo, Room, Count };
};

// The boxes txtMember and captions lblMember of claim form 1 (places 0 to 2 and 4 hold none).
struct Form1Member {
    enum : int {
        RelationshipCaption = 1,
        Confinement = 3,
        FirstName = 5,
        Place,
        PatientName,
        MiddleName,
        ZipCode,
        Barangay,
        Street,
        LastName,
        EmployerAddress,
        Employer,
        ReceivedBy,
        MemberNumberCaption = Employer,
        BoxCount = ReceivedBy + 1,
        CaptionCount = MemberNumberCaption + 1
    };
};

} // namespace claims::entry
