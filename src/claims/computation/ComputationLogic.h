#pragma once
// The computing half of the computation windows without a widget: the claim's grid of charge
// categories, its case rates and multipliers, the case type and flags, the opening sequence, the
// hand-offs to the slashing and manual-allocation dialogs, the checks and the save.
// frmMedComputationACR and frmMedComputationOPACR show one of these; tests drive it headless.
// A window's era and patient kind come as data (ComputationProfile: rows, the row that absorbs
// the fit, allowances, access codes) and as the era's rules (EraRules: rate source, opening
// steps, compute trigger, grid pass, save statements), which the shared sequences below ask.
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/ComputationHosts.h"
#include "claims/computation/ComputationMoney.h"
#include "claims/computation/ComputationProfile.h"
#include "claims/computation/ComputationRequests.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/ComputationStore.h"
#include "claims/computation/slashing/SlashingHost.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GridModel.h"
#include "platform/suite/OpenedClaim.h"
#include "reports/viewer/ReportRequest.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace db {
class Connection;
}
namespace claims::computation::fees {
class DoctorsFees;
}

namespace claims::computation {

class EraRules;

// The letter of a case type as the claim stores it ("O", "I", "C", "D" for A to D; empty for
// none) and its name in the REMARKS question.
QString caseLetter(int caseIndex);
QString caseTypeName(int caseIndex);

// What a slashing form is given before it is shown, and what it answers.
struct SlashingRequest {
    QString form; // "frmSlashingNew", "frmNewSlashing" or "frmSlashing"
    QString IdNum, CaseType, MedType, PatientType, Department;
    bool Refreshed = false;
    bool NewCircularPatient = true;
    // The computation the screen writes its slashed totals and button states back into.
    claims::slashing::SlashingHost *host = nullptr;
};
struct SlashingResult {
    bool ViewingOnly = false;
};
// What the manual allocation dialog is given.
struct ManualRequest {
    QString IdNum, PatientType, PackageID, Package;
    std::optional<QString> PackageIDSecondary;
    Money PackageAmount;
    suite::OpenedClaim *openedClaim = nullptr; // the window's: the dialog's stores go through it
};

// The dialogs of other issues that the computation hands a claim to. A dialog that is not
// available makes its command say "<caption> is not available yet" and change nothing.
class ComputationDialogs {
public:
    virtual ~ComputationDialogs() = default;
    virtual bool slashingAvailable(const QString &form) const;
    virtual SlashingResult showSlashing(const SlashingRequest &request);
    virtual bool manualAvailable() const;
    virtual void showManual(const ManualRequest &request);
};

// The case-rate picker's call point: shows the picker for the case rate (0 first, 1 second),
// which calls back into the host. Returns the code picked (ICDRVSCode), empty after a cancel;
// nullopt when no picker is available.
using CaseRatePickerCall = std::function<std::optional<QString>(int index, CaseRateHost &host)>;

// The claim's late-filing mark, kept by the late-submission checks: whether billing computed the
// claim (its mark is then billing's), whether it is marked late, and the save's update. The
// default knows of no mark and stores none.
class LateSubmissionCalls {
public:
    virtual ~LateSubmissionCalls() = default;
    virtual bool ComputationInBilling(const QString &) { return false; }
    virtual bool LateSubmission(const QString &) { return false; }
    virtual void UpdateLateSubmission(const QString &, bool) {}
};

// A package of the older eras' package list (Medicare..tbMedPackage, Status 1).
struct PackageEntry {
    QString packageId, name;
    Money net; // Amount less PF
    bool allowSlashing = false, zBenefit = false;
};

// One package of the case-rate windows' package lists, as each list holds it: the name, the
// PackageID, the hospital amount (Amount less PF, unformatted), the slashing and Z-benefit flags
// as text (empty for none).
struct CaseRateListItem {
    QString package, packageId, net, allowSlashing, zBenefit;
};

// One case rate of the window (index 0 first, 1 second).
struct CaseRateState {
    QString packageId = QStringLiteral("1"); // cmbPackageID: "1" is no case rate
    QString package;                          // cmbPackage
    QString caption = QStringLiteral("NONE"); // lblCaseRates
    Money hospital;                           // txtTotalPackageAmount
    Money pf;                                 // txtPF
    Money pfLabel;                            // lblfirstPF / lblSecondPF
    bool allowSlashing = false;               // cmbPackageSlashing
    QString code;                             // lblCR1Code / lblCR2Code
    QString gridCode;                         // geCaseRate column 2
    Money gridHospital;                       // geCaseRate column 3
};

// Button states the window shows.
struct CommandStates {
    bool save = false, print34 = false, slashing = true, manual = false, distribute = false;
    bool caseTypeFrame = true;  // fraCompute(0)
    bool secondPackage = false; // cmbPackage(1) and cmdLookPackage(1)
    bool recompute = true;      // chkRecompute
    bool recomputeButton = false; // cmdRecompute: the user's right to recompute
    bool late = true;           // chkLate
    bool creditMemo = true;     // fraCM: closed for a stored computation without a credit-memo number
};

// The values of one opening of a claim. open() replaces the whole struct, so nothing of the
// previous claim carries over.
struct OpenClaim {
    QString idNum;                     // the claim the window was given, trimmed
    QVector<ComputeRow> rows;          // the profile's rows, in the grid's order
    int currentRow = -1;               // the grid row being edited
    CaseRateState caseRates[2];
    int firstMultiplier = 0, secondMultiplier = 0;
    QString firstICDRVS, secondICDRVS; // the codes picked in this opening
    Money totalPF, gridHospitalTotal;
    int caseIndex = -1;                // 0 "A" .. 3 "D", -1 none
    int days = 0;
    int memberTypeIndex = -1;
    QStringList memberTypes;
    bool ptb = true;                   // Hosp Claim
    bool maximize = false, cataract = false, late = false, refresh = false;
    bool packageTicked = false;        // "&Package"
    QString operationType;
    QString ruv, rvs;
    bool cmTicked = false, cmChanged = false;
    QString cmNumber;
    Money cm[4];                       // what the credit memo takes: room and board, drugs, others, O.R.
    // The memo as it stood when the clerk unticked the box in this opening; a re-tick brings it back.
    struct HeldCreditMemo {
        bool changed = false;
        QString number;
        Money amounts[4];
    };
    std::optional<HeldCreditMemo> cmHeld;
    bool savedComputationFound = false;
    QString savedCaseType;             // the case letter the saved amounts belong to
    bool savedEntry = false, lastSaveCompleted = false;
    bool computedInBilling = false, hemodialysis = false, erCase = false;
    QString headerName, headerIdNumber, hospNum, account, company;
    QDateTime admission, discharge;
    int age = 0, consumed = 0;
    // The package grid (geCompute_Package): what the split shows, kept by rows a later split does
    // not reach. Laid out at opening in-patient; out-patient by InitPackageGrid.
    ui::GridModel packageGrid;
    // The Patient cells the package ceilings are capped against, as the actual charges wrote them
    // (empty until a load or a first ceiling run keeps them).
    QStringList packageLimits;
    Money roomBoardCeiling;            // RoomBoardCeiling: days times the daily rate, of the last package ceilings
    bool suppressCasePrompt = false;   // the saved package amounts were just shown
    QVector<CaseRateListItem> caseRateLists[2]; // the first and the second case rate's package lists
    QStringList zBenefitList;          // cmbzbenefit: the flags of both lists, first list first
    bool caseTypeComputed = false;     // a case type was applied to the saved computation's package grid
    bool suppressFPCopy = false;       // then "&FP" leaves the grid as it is (in-patient)
    // The older eras' one package: caseRates[0] holds the current one (id, name, net amount,
    // slashing flag); the list offers the Status 1 packages.
    QVector<PackageEntry> packageList;
    int packageListIndex = -1;         // the clerk's pick, -1 before one
    bool zBenefit = false;
    QString packageToStore;            // the PackageID the save writes: the stored one until the clerk picks
    CommandStates commands;
    bool caseRatePickedHere = false;   // a case rate was handed over by the picker in this opening
    Money totalActualPF, pfPackage;
    CaseTypeRates caseD;               // the case-D rates last read in this opening (0 before)
    bool opening = false, firstActivate = true;
};

class ComputationLogic : public CaseRateHost {
public:
    // The profile and the site rules are the caller's and outlive the logic.
    ComputationLogic(const ComputationProfile &profile, db::Connection &connection, QString employeeCode, const ComputationSiteRules &site);
    // The current era's window of a patient kind.
    ComputationLogic(PatientKind kind, db::Connection &connection, QString employeeCode, const ComputationSiteRules &site);
    ~ComputationLogic() override;

    const ComputationProfile &profile() const { return profile_; }
    PatientKind kind() const { return profile_.kind; }
    const ComputationSiteRules &site() const { return site_; }
    bool inPatient() const { return profile_.inPatient(); }
    // 4 rows in-patient (room and board, drugs, X-ray/lab/others, O.R.), 3 out-patient.
    int categoryCount() const { return int(claim_.rows.size()); }

    // Opens the claim: every value starts fresh, then the opening sequence runs.
    void open(const QString &idNum);

    // --- grid ---
    const QVector<ComputeRow> &rows() const { return claim_.rows; }
    QVector<ComputeRow> &rowsForTest() { return claim_.rows; }
    Money totalActualHB() const;
    Money totalPhilHealth() const;
    Money totalPatient() const;
    Money totalActual() const;
    // geCompute_CellChanged: the era's grid pass (the current era's: mirror of the current row,
    // the fit, the patient shares).
    void recompute();
    // The clerk types a PhilHealth or Patient amount (row 0-based).
    void editPhilHealth(int row, Money amount);
    void editPatient(int row, Money amount);
    // geCompute_Validate: the clerk leaves the grid (what it does is the era's).
    void geCompute_Validate();
    void setCurrentRow(int row) { claim_.currentRow = row; }

    // --- case rates ---
    const CaseRateState &caseRate(int index) const { return claim_.caseRates[index]; }
    int FirstProcMultiplier() const { return claim_.firstMultiplier; }
    int SecondProcMultiplier() const { return claim_.secondMultiplier; }
    QString FirstICDRVS() const { return claim_.firstICDRVS; }
    QString SecondICDRVS() const { return claim_.secondICDRVS; }
    Money caseRateTotal() const { return claim_.caseRates[0].hospital + claim_.caseRates[1].hospital; } // lblPackageAmount
    Money GetCaseRateShare(int index);
    void SpreadCaseRate();
    // The package combo (cmbpackage_Click) with the package chosen from the list.
    void cmbpackage_Click(int index, const QString &packageId);
    void cmbpackageChosen(int index, const QString &packageId);
    // The "..." button: asks about consumed days, shows the picker, keeps the code picked.
    void cmdLookPackage_Click(int index);
    void setCaseRatePicker(CaseRatePickerCall picker) { picker_ = std::move(picker); }

    // --- case type and options ---
    int caseIndex() const { return claim_.caseIndex; } // 0 "A" .. 3 "D", -1 none
    QString GetCase() const { return caseLetter(claim_.caseIndex); } // "O", "I", "C", "D" or ""
    void setCaseType(int index);                    // option click
    int days() const { return claim_.days; }
    void setDays(int days);                         // txtDays change
    int memberTypeIndex() const { return claim_.memberTypeIndex; }
    void setMemberType(int listIndex);              // cmbType click
    QStringList memberTypes() const { return claim_.memberTypes; }
    bool hospClaim() const { return claim_.ptb; }
    void setHospClaim(bool yes) { claim_.ptb = yes; }
    bool maximize() const { return claim_.maximize; }
    void setMaximize(bool on) { claim_.maximize = on; }
    bool cataract() const { return claim_.cataract; }
    void setCataract(bool yes);
    // Operation size (in-patient, "1" Minor, "2" Medium, "3" Major, empty none): with an O.R.
    // charge the O.R. PhilHealth amount becomes 1,200.00, 1,500.00 or 3,500.00; the grid pass runs.
    QString operationType() const { return claim_.operationType; }
    void setOperationType(const QString &type);
    // "&FP": the PhilHealth column into the Actual column, unless the saved computation was
    // reloaded by case type (in-patient) or the claim was computed in billing (out-patient).
    void optFP_Click();
    void setLate(bool late) { claim_.late = late; }
    bool late() const { return claim_.late; }
    void setRefresh(bool on) { claim_.refresh = on; }
    QString lblRUV() const { return claim_.ruv; }
    QString lblRVS() const { return claim_.rvs; }
    void setRuv(const QString &ruv, const QString &rvs)
    {
        claim_.ruv = ruv;
        claim_.rvs = rvs;
    }
    // The credit memo: issued (number and the four amounts) or cleared in this window.
    void issueCreditMemo(const QString &number, Money roomBoard, Money drugs, Money others, Money orAmount);
    void clearCreditMemo();
    // The clerk ticks the Credit Memo box. A memo unticked earlier in this opening with its
    // number comes back as it was, without a question (Restored). Otherwise asks, then takes the
    // PhilHealth amounts off the grid (held for the save) and gives the whole bill to the
    // patient (Issued); Refused when answered No.
    enum class MemoTick { Refused, Issued, Restored };
    MemoTick chkCM_Click(const QString &number);
    // The clerk unticks the box: the memo is cleared for the save, its number and amounts kept
    // for a re-tick in this opening.
    void untickCreditMemo();
    void setCreditMemoNumber(const QString &number) { claim_.cmNumber = number.trimmed(); }
    // Recompute: the server redoes the claim's slashing (the era says what else). True when it
    // ran; the window then closes. Refused with the one "claim changed" message when a save
    // elsewhere changed the claim since the window showed it (claimChangedOnSave: the window opens
    // the claim again), so it never throws away a slashing it did not show.
    bool cmdRecompute_Click();
    bool creditMemoTicked() const { return claim_.cmTicked; }
    QString creditMemoNumber() const { return claim_.cmNumber; }

    // --- state of the opening ---
    bool SavedComputationFound() const { return claim_.savedComputationFound; }
    QString SavedCaseType() const { return claim_.savedCaseType; }
    const CommandStates &commands() const { return claim_.commands; }
    QString headerName() const { return claim_.headerName; }
    QString headerAccount() const { return claim_.account; } // the admission's account number
    QString headerCompany() const { return claim_.company; } // the visit's company account name
    QString headerIdNumber() const { return claim_.headerIdNumber; }
    QDateTime admissionDate() const { return claim_.admission; }
    QDateTime dischargeDate() const { return claim_.discharge; }
    int consumedDays() const { return claim_.consumed; }
    // The days of the year the patient has left: the profile's allowance (its hemodialysis
    // allowance for a patient on hemodialysis) less the days consumed.
    int availableDays() const;
    bool hemodialysis() const { return claim_.hemodialysis; }
    // An emergency-room visit at QELT opened in the in-patient window.
    bool erCase() const { return claim_.erCase; }
    bool computedInBilling() const { return claim_.computedInBilling; }
    // Whether this activation (the first, or a later one) shows the claim's recorded RVS and RUV
    // again, as the era's window does; the fees are not shared again.
    bool reloadsRvsOnActivation(bool first) const;
    // Activation: the late-submission check runs only for a claim not saved and not computed in billing.
    bool shouldCheckLateOnActivate() const { return !claim_.savedComputationFound && !claim_.caseTypeComputed && !claim_.computedInBilling; }

    // --- confinement notices ---
    // The window's own test: more than one of the patient's stays with computed PhilHealth
    // amounts in the header date's year or (in-patient: or; out-patient: and, and before it)
    // within 90 days of this claim.
    bool CheckOtherConfinement() const;
    // Days between this claim and the patient's previous confinement, as the server counts them.
    int GetDaysDiffer() const;
    // Which notice strips the window shows, and whether the benefits list is to be filled.
    LayoutChoice noticeLayout() const;
    // The patient's earlier confinements with the benefits they used (the benefits list).
    db::Recordset benefitsList() const;
    // What the admission may still claim (days, drugs and medicines, X-ray/lab/others), one row.
    db::Recordset benefitsAllowed() const;
    QString hospNum() const { return claim_.hospNum; }

    // --- activation ---
    enum class Activation { Later, First, Close };
    // The window became active. The first time: the confinement warnings (the profile's day
    // allowances for OWWA and PhilHealth), each answered No ends it with Close (the window closes
    // without asking), then the late-submission check when the opening neither reloaded a saved
    // computation nor found it computed in billing. Every time: a credit memo number ticks Late
    // Submission (in-patient).
    Activation activate();
    // The late-submission check: false (late) when the bill was closed before the server's date
    // (after its message) or the claim has no billing row; true otherwise.
    bool ComputeOK();

    // --- hand-offs ---
    void setDialogs(ComputationDialogs *dialogs) { dialogs_ = dialogs; }
    void setLateSubmission(LateSubmissionCalls *late) { lateCalls_ = late ? late : &defaultLate_; }
    // Slashing: the work rows a refresh deletes go under the claim's check; a claim saved
    // elsewhere since the window showed it opens no screen, and a write of the screen refused so
    // leaves the window showing the claim as it was (claimChangedOnSave either way: the window
    // opens the claim again).
    void cmdSlashing_Click();
    // What a slashing screen reads from and writes into this computation (its grid and buttons).
    claims::slashing::SlashingHost &slashingHost();
    // Manual allocation; when a save of its dialog was refused over another workstation's save
    // (claimChangedOnSave), the window opens the claim again.
    void cmdManual_Click();
    Money manualPackageAmount() const;
    // The spreads after manual allocation, over the rows other than room and board in proportion
    // to their actual charges (never above the charges; nothing spread without charges), the
    // Actual column taking the shares and the grid pass following. cmdManual_Click runs the one
    // of the window's profile:
    // the claim's compensable work rows (the signed-in user's; in-patient without 'RA' rows);
    void SpreadCompensableAmount();
    // the 2009 in-patient window: the claim's statement of account without its 'RA' rows, each
    // row whose share exceeds its charges computed again at one more place;
    void LoadAllocatedAmount();
    // the older out-patient windows: the claim's whole statement of account, the next rows
    // taking the added place.
    void LoadSOAPhicAmount();
    // The split grid (in-patient): nullopt when it cannot be split (a message was shown).
    std::optional<QVector<SplitRow>> cmdsplit_Click();
    // The clerk's amount in the split grid (column 2 the 1st case, 3 the 2nd case of category
    // `row`): with a first case rate the row's Patient cell takes its 1st case; under the
    // patient-share settings every 2nd case becomes the row's bill less its 1st case.
    QVector<SplitRow> editSplit(int row, int col, Money amount);
    // The split as the package grid holds it, one entry per category row.
    QVector<SplitRow> split() const;

    // --- package grid (geCompute_Package) and its operations ---
    ui::GridModel &packageGrid() { return claim_.packageGrid; }
    const ui::GridModel &packageGrid() const { return claim_.packageGrid; }
    // Lays the package grid out for this window's kind (the in-patient opening does it itself).
    void InitPackageGrid();
    // The package grid's change pass at its current row, with the totals.
    void geCompute_Package_CellChanged();
    // The claim's stored 1st case, 2nd case and patient amounts into the package grid's category
    // rows (Actual HB and TOTAL untouched); raises SuppressCasePrompt. Nothing without a saved row.
    void LoadTempActualAmount_Package();
    // The case type's 2009 ceilings: in-patient into the package grid's 1st Case column, capped
    // against the Patient cells the actual charges wrote, with the patient's rest; out-patient into
    // the computation grid's PhilHealth column, capped against its Actual column. `roomOnly`:
    // room and board alone in-patient, no cell out-patient. Nothing when no rates apply.
    void LoadTempAmounts_Package(bool roomOnly);
    Money RoomBoardCeiling() const { return claim_.roomBoardCeiling; }
    bool SuppressCasePrompt() const { return claim_.suppressCasePrompt; }
    void setSuppressCasePrompt(bool on) { claim_.suppressCasePrompt = on; }
    bool CaseTypeComputed() const { return claim_.caseTypeComputed; }
    bool SuppressFPCopy() const { return claim_.suppressFPCopy; }
    // The claim's actual charges (the claim library's computation): the charges grid's bills into
    // Actual HB, this clerk's category totals into Patient (the limits the ceilings are capped
    // against), then the change pass. Nothing when the claim has no bill line.
    void LoadPackageActualCharges();
    // The package grid under the selected case type: a saved claim's package amounts (again,
    // once without asking after a load, or after the REMARKS question the ceilings afresh); an
    // unsaved claim's ceilings (a cataract claim first closes Slashing and opens the print of
    // claim parts III and IV and Save). Fresh ceilings leave each row's bill less its two shares
    // to the patient; the totals and the change pass follow.
    void ComputeUnderCaseType(bool roomOnly);
    // The doctors' Actual fees of the rows with a PhilHealth fee above 0.00.
    Money SumCoveredActualPF() const;
    // The first and the second case rate's hospital amounts (Medic_CaseRateComputation) over the
    // package grid's category rows, in proportion to the bill (or, when the bill is below the
    // case rates and the whole is not spread, by the case rates' ratio); single-case mode writes
    // "0" as the 2nd Case. SplitCaseRate_Package takes the charges grid's total and each row's
    // package bill; splitcaserate the package grid's total and each row's PhilHealth amount. A
    // zero total (out-patient) does nothing. Throws std::invalid_argument on a bill cell that is
    // not an amount, before writing.
    void SplitCaseRate_Package();
    void splitcaserate();
    // The package lists of the first and the second case rate.
    void LoadFirstCaseRatePackages();
    void LoadSecondCaseRatePackages();
    const QVector<CaseRateListItem> &caseRateList(int index) const { return claim_.caseRateLists[index]; }
    const QStringList &zBenefitList() const { return claim_.zBenefitList; }
    // The claim's allocated PhilHealth amount (its statement of account) against the lower of the
    // first case rate's hospital amount and the bill: above it, the allocation is deleted after
    // the message. Answers 0.
    int CheckSOAAgainstPackage(const QString &claim);
    // The same check in the 2009-rate windows, against their one package.
    int GetPackageBalance(const QString &claim) { return CheckSOAAgainstPackage(claim); }
    // The doctors grid's fees: the relative-value sharing of the surgeon and anesthesiologist
    // (out-patient), and the physician's and surgeon's fees from the doctor-rate table under the
    // selected case type and the days (in-patient). Nothing without a doctors grid.
    void ShareRUVProfessionalFees();
    void ComputeDoctorRatePF();
    // The same fees in the 2009-rate windows: with no case type selected, under the claim's
    // saved case type.
    void LoadDoctorRateAmounts();
    // An edited PhilHealth amount above its allowed amount: the ceiling when that is lower, else
    // the allowed amount (drugs and X-ray/lab/others, with a case type selected).
    void LoadMedAmount();

    // --- save ---
    // The save: its checks and questions first (messages shown, nothing written but the
    // computed-log row of a refused save), then one transaction that takes the claim's lock and
    // writes. True when stored; false when a check refused or a write failed (rolled back, the
    // reason shown).
    // A save refused because the claim was saved elsewhere after the window opened it (the
    // clerk was told with the one "claim changed" message) answers false and sets
    // claimChangedOnSave: the window opens the claim again.
    bool save();
    bool claimChangedOnSave() const { return claimChanged_; }
    // The claim as this window opened it: dialogs opened on the same claim save through it.
    suite::OpenedClaim &openedClaim() { return opened_; }
    bool SavedEntry() const { return claim_.savedEntry; }
    // Whether the last save (of the button or of a print command) completed.
    bool lastSaveCompleted() const { return claim_.lastSaveCompleted; }
    // How many saves completed since the window opened the claim (a print that saves first counts).
    int savesCompleted() const { return savesCompleted_; }
    // "&Package" (in-patient): a ticked box lets the save past the unpaid-bill check.
    void setPackageTicked(bool ticked) { claim_.packageTicked = ticked; }
    // The doctors grid's automatic relative value, loaded where the opening needs it (before
    // the in-patient computation, whose O.R. rate reads it; after the buttons out-patient).
    void setAutomaticRuvLoader(std::function<void()> loader) { loadAutomaticRuv_ = std::move(loader); }
    // Told the relative unit value and code of a saved computation when its amounts are reloaded.
    void setSavedRuvShower(std::function<void(const QString &ruv, const QString &rvs)> shower) { showSavedRuv_ = std::move(shower); }
    // The claim has work rows of the signed-in user (statement of account rows for a case-rate
    // package, slashing work rows otherwise).
    bool CheckCompensable() const;
    // A closing window (Close, a closing save) empties the case-rate captions and
    // codes: they belong to one opening.
    void clearCaseRateCodes();
    // Whether the cover boxes lie over the PhilHealth cells of the category rows: while a first
    // case rate applies.
    // The PhilHealth cells of the category rows sit under read-only covers while a first case rate
    // applies; at a site that asks it the current out-patient window keeps them covered from its opening.
    bool packageCovers() const
    {
        return !detail::noPackage(claim_.caseRates[0].packageId)
            || (site_.outPatientCoversShown && profile_.era == shared::RatesEra::AllCaseRate && !profile_.inPatient());
    }
    // Whether the claim's PhilHealth amounts were distributed over its items (a distributed
    // compensable row of drugs, X-ray/lab/others or O.R.).
    bool CheckisDistribute() const;

    // --- doctors' professional fees ---
    // The fee logic of the doctors grid (geDoctor) the window shows: the opening fills it with the
    // claim's stored fee lines, the save replaces those lines with its lines. A logic without one
    // stores none.
    void setDoctorFees(fees::DoctorsFees *fees) { doctorFees_ = fees; }
    // A case rate's professional fee and the case rates' together, before and after a choice.
    struct CaseRateFees {
        Money caseRate, total;
    };
    CaseRateFees caseRateFees(int index) const;
    // Why the computed shares cannot be saved (empty when they can): a category whose patient's
    // share is below 0.00, named with its amounts.
    QString negativeShareRefusal() const;
    // After case rate `index` was chosen anew: the doctors' shares of its professional fee are
    // brought within it (fees::DoctorsFees::caseRateChanged), the clerk told whose fee changed.
    void doctorsFollowCaseRate(int index, const CaseRateFees &before);
    // Fills the doctors grid with the claim's stored fee lines (the grid keeps its layout when
    // there are none); answers the Actual fee of each line, the first line first.
    QVector<Money> LoadDoctors();
    // The fee logic's view of this computation (claim, patient kind, case-rate fee, codes, days).
    FeeHost &feeHost();
    Money totalActualPF() const { return claim_.totalActualPF; } // txtTotalActualPF

    // The user who saved the claim's computation; nullopt when none is saved.
    std::optional<QString> GetClaimEncoder() const;
    // The case-type computation of room and board alone (as a change of the days runs it).
    void RecomputeCaseTypeRoomOnly();
    // The case-D rates (room and board per day, drugs, X-ray/lab/others), the same for every
    // membership type: read again from the rate table; a missing row keeps the last ones read.
    void CaseTypeD();
    const CaseTypeRates &caseDRates() const { return claim_.caseD; }

    // The back-portion row of the claim form 2 (Medic_InsertDumpActual).
    db::calls::InsertDumpActual insertDumpActual() const;
    // The window's work row of this user and claim: the grid's amounts, case letter, RVS and RUV
    // as shown (Medic_InsertDumpActual), at TWQ with the member type and the maximize choice.
    // What the back portion and the tentative Part 3 and 4 print.
    void FillDumpActual();

    // --- printing: the report window's request of each print command ---
    // "Part 3 and 4": the save first (its own checks and messages; the print goes on whatever it
    // did), then the deduction, the patient's hospital number and room, and the report code.
    // nullopt when the supervisor's verification was refused.
    std::optional<reports::ReportRequest> part34Request(bool packageTicked);
    // "CF2 - Back Portion": writes the back-portion row, report 73; "Tentative Part 3 and 4" of
    // the older eras: the same row, report 44 with Part 3 and 4's totals and header, no save.
    reports::ReportRequest backPortionRequest();
    // "Print Charges": this user's charge rows of the claim filled again, report 1.
    reports::ReportRequest chargesRequest();
    // "Philhealth Items": report 66.
    reports::ReportRequest medItemsRequest() const;

    // CaseRateHost
    QString headerIdNum() const override { return claim_.headerIdNumber; }
    QDateTime headerAdmissionDate() const override { return claim_.admission; }
    int headerAge() const override { return claim_.age; }
    QString caseRateDescription(int index) const override { return claim_.caseRates[index].caption; }
    void setCaseRateDescription(int index, const QString &description) override;
    QString caseRateCode(int index) const override { return claim_.caseRates[index].code; }
    void setCaseRateCode(int index, const QString &code) override { claim_.caseRates[index].code = code; }
    Money casePF(int index) const override { return claim_.caseRates[index].pf; }
    void setCasePF(int index, Money pf) override { claim_.caseRates[index].pf = pf; }
    void setCasePFLabel(int index, Money pf) override { claim_.caseRates[index].pfLabel = pf; }
    Money totalPF() const override { return claim_.totalPF; }
    void setTotalPF(Money pf) override { claim_.totalPF = pf; }
    void setCaseRateGridCode(int index, const QString &code) override { claim_.caseRates[index].gridCode = code; }
    Money caseRateGridHospital(int index) const override { return claim_.caseRates[index].gridHospital; }
    void setCaseRateGridHospital(int index, Money amount) override { claim_.caseRates[index].gridHospital = amount; }
    void setCaseRateGridHospitalTotal(Money amount) override { claim_.gridHospitalTotal = amount; }
    void setFirstProcMultiplier(int multiplier) override { claim_.firstMultiplier = multiplier; }
    void setSecondProcMultiplier(int multiplier) override { claim_.secondMultiplier = multiplier; }
    void ComputePackage(int index, QString &package) override;
    void setLookPackageEnabled(int index, bool enabled) override;
    void setManualEnabled(bool enabled) override { claim_.commands.manual = enabled; }
    void setSaveEnabled(bool enabled) override { claim_.commands.save = enabled; }
    bool caseRatePickedHere() const override { return claim_.caseRatePickedHere; }
    Money gridHospitalTotal() const { return claim_.gridHospitalTotal; }

    // --- the older eras' package list ---
    // Operations that follow on these windows' logic, uncalled by any command (they belong beside
    // this list): the pre-2009 era's CaseTypeD (case D from Medicare..tbMedRates); the package
    // grid's GetPackageBalance (its CheckSOAAgainstPackage, on the claim passed),
    // LoadDoctorRateAmounts (its ComputeDoctorRatePF with the case letter passed and the role
    // column from the doctors grid's profile, 4 here) and LoadBenefitsAllowed. The case letter
    // of the grid is claim().savedCaseType; the package current is claim().caseRates[0].
    const QVector<PackageEntry> &packageList() const { return claim_.packageList; }
    int packageListIndex() const { return claim_.packageListIndex; }
    bool zBenefit() const { return claim_.zBenefit; }
    QString packageToStore() const { return claim_.packageToStore; }
    // The clerk picks entry `listIndex` of the list: the package becomes current; for a claim
    // admitted after BenefitsImplementationDate it is applied to the grid (or, "1", the saved
    // amounts come back); the commands follow the package's slashing flag by site.
    void pickPackage(int listIndex);
    // The package spread over the category rows: the lower of its net amount and the charges,
    // in proportion to the charges (at QELT out-patient the package's fixed amounts when it
    // exceeds them); in-patient, a spread that cannot finish writes the package's fixed split.
    void ApplyPackageAmounts();

    // --- for the era rules (EraRules.h): the open claim and the steps the eras share ---
    OpenClaim &claim() { return claim_; }
    const OpenClaim &claim() const { return claim_; }
    db::Connection &connection() const { return db_; }
    const QString &employee() const { return employee_; }
    ComputationStore &store() { return store_; }
    // The claim number the claim's rows are kept under: the header's admission number, or the
    // claim the window was given when the header found none.
    QString claimNumber() const { return claim_.headerIdNumber.trimmed().isEmpty() ? claim_.idNum : claim_.headerIdNumber.trimmed(); }
    // The row of a category, null when the window has none.
    ComputeRow *row(Category category);
    const ComputeRow *row(Category category) const;
    // The grid pass of every era: under a first case rate the edited row's Actual cell takes its
    // PhilHealth amount; the fit to the case-rate total (when asked) through the profile's
    // absorbing row; the patient shares under the hospital's settings. Totals are the row sums.
    enum class GridPass { FitToCaseRate, WithoutFit };
    void gridPass(GridPass pass);
    // The benefit schedule of the claim's case type on a date, from the era's rate source.
    std::optional<CaseTypeRates> ratesFor(const QDateTime &ratesDate) const;
    // The case type's rates into the grid (room and board alone with `roomOnly`), capped at the
    // allowed amounts, the patient shares after; false when no rates apply (nothing changes).
    bool computeFromRates(bool roomOnly);
    // Tells the clerk once per window that the older era's rate table is empty.
    void tellWhenRatesAreMissing();
    // The membership type stored for the claim (0 without one).
    int storedMemberType() const;
    bool HasSavedComputation() const;
    // The saved PhilHealth and patient amounts, relative unit value and code into the grid.
    void LoadTempActualAmount();
    // The compute trigger's choice for a claim with a saved computation: the saved amounts
    // again (under the grid's case letter, or once without asking while `reloadWithoutAsking`,
    // which it clears), or after the REMARKS question a fresh computation. True: compute afresh.
    // `loadSaved` shows the saved amounts (the computation grid's when empty).
    bool savedOrFresh(bool &reloadWithoutAsking, const std::function<void()> &loadSaved = {});
    // The saved PhilHealth amounts into the grid, the Actual column from the work rows.
    void LoadSavedAmounts();
    // The same step as the 2009 windows name it: in-patient LoadPackageSplit, out-patient
    // LoadSavedPackageShares.
    void LoadPackageSplit() { LoadSavedAmounts(); }
    void LoadSavedPackageShares() { LoadSavedAmounts(); }
    // Every row's bill to the patient, nothing to PhilHealth; the grid pass follows.
    void ResetComputationGrid();
    // The same for drugs, X-ray/lab/others and O.R., room and board kept (the 2009 in-patient
    // window's reset), and for every row (the 2009 out-patient window's).
    void ResetComputationRows();
    void ClearPhilHealthShare();
    // A case rate of the claim (index 0 first, 1 second) from its package, times its multiplier.
    void loadCaseRate(int index, const QString &packageId);
    // The package list: the Status 1 packages, by PackageID.
    void LoadPackageList();
    // The claim's stored package as current. A package no longer offered (retired or missing)
    // shows none and applies none; the save keeps the stored PackageID unless the clerk picks.
    void LoadClaimPackage(const QString &packageId);
    // The current package afresh from the package table (its amount or flags may have changed
    // since the window showed it). A package no longer offered keeps what the window holds.
    void rereadCurrentPackage();
    // Whether the grid pass gives each row's bill less its PhilHealth to the patient (the era's
    // rule: the hospital's settings, or always).
    bool patientSharesComputed() const;
    // The grid's amounts by charge category, 0 for a category the window has no row of.
    db::calls::ComputedAmounts computedAmounts() const;

private:
    void loadHeader();
    void resetRows(bool keepRoomBoard);
    // A package's name, net amount and flags as the current package.
    void showPackage(const PackageEntry &e);
    void fillPart34Header(reports::ReportRequest &r) const;
    // Part 3 and 4 of a transmitted or paid claim saves first only when the clerk says so; a
    // claim saved elsewhere since the window opened it is refused before that question (told,
    // claimChangedOnSave() then true).
    bool savesBeforePrinting();
    // Whether the claim was saved elsewhere since the window opened it (or since its last save):
    // told with the one "claim changed" message, and noted (claimChangedOnSave()).
    bool refusedAsChanged();
    // True when the claim's bill gave its actual charges.
    bool loadActualCharges();
    void loadSavedCaseType();
    void LoadTypeFixedAmount();
    void reloadActualColumn();
    Money tempActualTotal(Category category, bool *found = nullptr, const QString &user = QString()) const;
    bool endorsed(const QString &claim) const;
    QString computedLogRemarks() const;
    bool unpaidBill() const;
    void storeComputation();
    void storeStatementOfAccount(const QString &claim);
    void storeDoctors();
    // Whether the window shows the case rates the claim stored (the same packages and
    // multipliers), whose stored figures then bound the doctors' fees.
    bool showsStoredCaseRates() const;
    // Why the doctors grid cannot be stored (a PhilHealth fee above its actual fee, a negative fee,
    // one doctor twice in a role, their PhilHealth fees above the case rates' professional fee),
    // empty when it can.
    QString doctorsRefusal() const;
    // The save's questions about the doctors: a doctor without a role while part of the case
    // rate's professional fee goes to nobody; what the save changes on claim form 2. False when
    // the clerk stopped the save.
    bool doctorsQuestionsAnswered();
    class LogicFeeHost;
    friend class LogicFeeHost;
    class LogicSlashingHost;
    friend class LogicSlashingHost;
    // The patient table of a claim number (admission or visit) as this window tells them apart.
    QString patientTable(const QString &claim) const;
    bool admittedAfterBenefits() const;
    bool verified(const QString &access) const;
    // The date the 2009 ceilings are looked up on: the admission's, the day's for a QELT
    // emergency-room visit in the in-patient window.
    QDateTime ceilingsDate() const;
    // The O.R. rate of the relative-value band that holds the RUV text, for a case index, of the
    // band schedule in force on `bandsDate`; nullopt when no band holds it (or no date is given).
    std::optional<Money> orRateByRuv(const QString &type, const QString &ruv, const QDate &bandsDate) const;
    void writeSplit(const QVector<SplitRow> &split);
    void spreadAllocation(Money target);
    void splitPackageGrid(bool baseIsPhilHealth);
    void loadCaseRatePackages(int index);
    int dayAllowance(bool hemodialysis) const { return hemodialysis ? profile_.hemodialysisAllowance : profile_.dayAllowance; }

    const ComputationProfile &profile_;
    db::Connection &db_;
    QString employee_;
    const ComputationSiteRules &site_;
    ComputationStore store_;
    OpenClaim claim_;
    suite::OpenedClaim opened_;
    bool claimChanged_ = false;
    int savesCompleted_ = 0;
    std::unique_ptr<EraRules> rules_;
    std::function<void()> loadAutomaticRuv_;
    std::function<void(const QString &, const QString &)> showSavedRuv_;
    ComputationDialogs defaultDialogs_;
    ComputationDialogs *dialogs_ = &defaultDialogs_;
    LateSubmissionCalls defaultLate_;
    LateSubmissionCalls *lateCalls_ = &defaultLate_;
    bool ratesMissingTold_ = false;
    CaseRatePickerCall picker_;
    fees::DoctorsFees *doctorFees_ = nullptr;
    std::unique_ptr<LogicFeeHost> feeHost_;
    std::unique_ptr<LogicSlashingHost> slashingHost_;
};

} // namespace claims::computation
