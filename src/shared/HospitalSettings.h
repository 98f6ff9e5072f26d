#pragma once
#include "platform/db/Money.h"
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

// The hospital's settings and the start-up values: read once at start-up (and again by the
// hospital-information screen after a save) and read by every screen afterwards. What another
// workstation may change while this one runs and this one prints or sends at once (the hospital's
// PhilHealth code, region and beds) is read afresh where it is used: storedHospitalCode,
// GetRegion, GetAuthorizedBeds.
namespace shared {

struct HospitalSettings {
    // --- The hospital settings record (Medicare..Medic_ValidateHospitalInfo) ---
    QString HospitalAdministrator; // column Administrator
    QString AdministratorTitle;    // column AdminTitle
    bool isAllowCashMeds = false;
    bool isAllowOperationDate = false;
    bool isAllowUpdateSlashingCharges = false;
    bool isAllowDistributeSlashing = false;
    bool isAllowPrintOutDiagnosis = false;
    int AllowedPrintOutDiagnosis = 0;
    bool isAllowTentativeTransmittal = false;
    bool isAllowShowElapsedClaims = false;
    bool isAllowShowRTHClaims = false;
    bool isAllowMaximize = false;
    bool isAllowPrintPartV = false;
    bool isAllowUpdateDoctorPF = false;
    bool isAllowLateSubmission = false;
    bool isAllowTransmittalRefiled = false;
    QString SlashingForm; // NULL reads as empty
    bool isAllowSlashing = false;
    bool isAllowSignatoryUserAccount = false;
    bool isAllowPatientAutomaticCompute = false;
    bool isAllowEntryAutomaticCompute = false;
    bool isAllowBuildFileNew = false;
    bool IsAllowIndexNumber = false;
    bool isAllowDirectAutomaticCompute = false;
    bool IsAllowDeleteTransmittal = false;
    bool IsAllowShowPerformedDate = false;
    bool IsAllowLockedFormsPrinting = false;
    QDateTime FormsImplementationDate;
    QDateTime ACRFormsImplementationDate;
    bool IsAllowSeparatePart45 = false;
    bool IsAllowEditPatientDays = false;
    bool IsAllowPart23Signatory = false;
    QString HospitalAccountNum; // column AccountNum
    QDateTime BenefitsImplementationDate;
    bool isPart34onEntry = false;
    QDateTime isPBEFImplementationDate;
    bool EnablePBEF = false;
    bool isAllowCaseRateTerms = false;
    QDateTime AllowCaseRateTermsImplementationDate;
    bool isAllowFieldsCF2 = false;
    bool EnablePFPHICValidCF1 = false;
    bool AutoComputePFSharing = false;
    bool isTransmittalCaseType = false;
    bool isallowSplitCaserate = false;
    bool isDistributeWholeCaserate = false;

    // --- The other start-up values ---
    Money PCF;                  // tbMedHospital.PCF, to the centavo
    QString HospitalCode;       // the hospital's PhilHealth code as start-up read it (storedHospitalCode)
    QDateTime ServerDate;       // the server's clock at the last LoadServerDate
    QString HospitalName;       // Patient_Data..tbHospitalInfo.Company
    QString HospitalAddress;    // Patient_Data..tbHospitalInfo.Address1
    QString ClientName;         // the client site code, compared exactly and case-sensitively
    bool isAllowUserVerification = false; // build_file..tbcoBuildFileSetting
    bool isAllowShowReportDescription = false;
    bool ActivatePhase1 = false;
    bool ActivatePhase1_2 = false;
    QString HospitalRegion;     // tbMedHospital.region as start-up read it (GetRegion)

    // The folder of the site's own report files: the program folder's REPORTS/<ClientName>/,
    // set by the start-up (REPORTS/ alone when the start-up failed before the site code was read).
    QString SiteReportPath;

    // Whether the site code is one of the given codes (exact, case-sensitive comparison).
    bool isSite(const QString &code) const { return ClientName == code; }
};

// The one settings record of the program.
HospitalSettings &hospital();

// Loaders, in the order start-up runs them. Each leaves its values as they were when the
// statement returns no row; database errors reach the caller.
void LoadPCF(db::Connection &c, HospitalSettings &s = hospital());
void LoadHospitalCode(db::Connection &c, HospitalSettings &s = hospital());
// The hospital's PhilHealth code: the accreditation number Hospital Information keeps in the
// hospital's profile (Medicare..tbMedHospitalProfile), the one home every reader reads (claim
// forms, reports, the electronic claim file, the online checks); empty when none is entered.
QString storedHospitalCode(db::Connection &c);
void LoadHospitalSettings(db::Connection &c, HospitalSettings &s = hospital());
void LoadServerDate(db::Connection &c, HospitalSettings &s = hospital());
void LoadHospitalInfo(db::Connection &c, HospitalSettings &s = hospital());
// The site code (ClientName) of the hospital's own record, as LoadHospitalInfo reads it.
QString storedClientName(db::Connection &c);
// The hospital's name and address read again from its own record, so that a page printed after
// another workstation changed them prints them as they are now.
void RefreshHospitalTexts(db::Connection &c, HospitalSettings &s = hospital());
// Also sets the session's UserValidated to true first.
void LoadBuildFileSetting(db::Connection &c, HospitalSettings &s = hospital());
void LoadReportSettings(db::Connection &c, HospitalSettings &s = hospital());
void LoadRegion(db::Connection &c, HospitalSettings &s = hospital());

// Every loader above in the start-up order.
void LoadStartupValues(db::Connection &c, HospitalSettings &s = hospital());

// Getters that read one setting when it is needed.
bool GetSwitchValue(db::Connection &c, const QString &key); // Medicare..tbMedSwitch; false without a row
bool IsAutoComputeVatPF(db::Connection &c);
bool IsAutoComputeTaxPF(db::Connection &c);
QString GetDaysToPromptPFExpiry(db::Connection &c); // "30" when NULL; empty without a row
QString GetAuthorizedBeds(db::Connection &c);       // Hospital Information's DOH-authorized beds; empty when none entered
QString GetRegion(db::Connection &c);               // Hospital Information's region; empty when none entered
QString GetMSSD(db::Connection &c);                 // empty when NULL or without a row

// Shorthands on the program's default connection.
bool GetSwitchValue(const QString &key);
bool IsAutoComputeVatPF();
bool IsAutoComputeTaxPF();
QString GetDaysToPromptPFExpiry();
QString GetAuthorizedBeds();
QString GetRegion();
QString GetMSSD();

// The site's report folder: <program folder>/REPORTS/<site>. The site code names a folder only
// when it is a plain name (no "/", "\\", ":", not "." or ".."); for an empty code or one that is
// not plain the result is <program folder>/REPORTS itself, and `usable` (when given) tells which.
bool isPlainSiteName(const QString &site);
QString siteReportPath(const QString &programFolder, const QString &site, bool *usable = nullptr);

} // namespace shared
