#pragma once
// The computing half of the case-rate computation windows (in-patient and out-patient) without a
// widget: the claim's grid of charge categories, its case rates and multipliers, the case type and
// flags, the opening sequence, the hand-offs to the slashing and manual-allocation dialogs, the
// checks and the save. frmMedComputationACR and frmMedComputationOPACR show one of these; tests
// drive it headless. The out-patient differences are parameters of the patient kind (rows, the
// row that absorbs the fit, the patient-share rule, the day allowance, the save path).
#include "claims/computation/ComputationHosts.h"
#include "claims/computation/ComputationMoney.h"
#include "claims/computation/ComputationRequests.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/slashing/SlashingHost.h"
#include "platform/db/Recordset.h"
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
namespace ui {
class GridModel;
}

namespace claims::computation {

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
};

class ComputationLogic : public CaseRateHost {
public:
    // The site rules are the caller's and outlive the logic.
    ComputationLogic(PatientKind kind, db::Connection &connection, QString employeeCode, const ComputationSiteRules &site);
    ~ComputationLogic() override;

    PatientKind kind() const { return kind_; }
    const ComputationSiteRules &site() const { return site_; }
    bool inPatient() const { return kind_ == PatientKind::InPatient; }
    // 4 rows in-patient (room and board, drugs, X-ray/lab/others, O.R.), 3 out-patient.
    int categoryCount() const { return int(rows_.size()); }
    // The row that absorbs the fit: drugs in-patient, X-ray/lab/others out-patient (0-based).
    int absorbingRow() const { return inPatient() ? 1 : 1; }
    static QStringList categoryLabels(PatientKind kind);

    // Opens the claim: every value starts fresh, then the opening sequence runs.
    void open(const QString &idNum);

    // --- grid ---
    const QVector<ComputeRow> &rows() const { return rows_; }
    QVector<ComputeRow> &rowsForTest() { return rows_; }
    Money totalActualHB() const;
    Money totalPhilHealth() const;
    Money totalPatient() const;
    Money totalActual() const;
    // geCompute_CellChanged: mirror of the current row, the fit, the patient shares.
    void recompute();
    // The clerk types a PhilHealth or Patient amount (row 0-based).
    void editPhilHealth(int row, Money amount);
    void editPatient(int row, Money amount);
    // geCompute_Validate: leaving the grid.
    void validateGrid();
    void setCurrentRow(int row) { currentRow_ = row; }

    // --- case rates ---
    const CaseRateState &caseRate(int index) const { return caseRates_[index]; }
    int FirstProcMultiplier() const { return firstMultiplier_; }
    int SecondProcMultiplier() const { return secondMultiplier_; }
    QString FirstICDRVS() const { return firstICDRVS_; }
    QString SecondICDRVS() const { return secondICDRVS_; }
    Money caseRateTotal() const { return caseRates_[0].hospital + caseRates_[1].hospital; } // lblPackageAmount
    Money GetCaseRateShare(int index) const;
    void SpreadCaseRate();
    // The package combo (cmbpackage_Click) with the package chosen from the list.
    void cmbpackage_Click(int index, const QString &packageId);
    // The "..." button: asks about consumed days, shows the picker, keeps the code picked.
    void cmdLookPackage_Click(int index);
    void setCaseRatePicker(CaseRatePickerCall picker) { picker_ = std::move(picker); }

    // --- case type and options ---
    int caseIndex() const { return caseIndex_; } // 0 "A" .. 3 "D", -1 none
    QString GetCase() const;                       // "O", "I", "C", "D" or ""
    void setCaseType(int index);                    // option click
    int days() const { return days_; }
    void setDays(int days);                         // txtDays change
    int memberTypeIndex() const { return memberTypeIndex_; }
    void setMemberType(int listIndex);              // cmbType click
    QStringList memberTypes() const { return memberTypes_; }
    bool hospClaim() const { return ptb_; }
    void setHospClaim(bool yes) { ptb_ = yes; }
    bool maximize() const { return maximize_; }
    void setMaximize(bool on) { maximize_ = on; }
    bool cataract() const { return cataract_; }
    void setCataract(bool yes);
    // Operation size (in-patient, "1" Minor, "2" Medium, "3" Major, empty none): with an O.R.
    // charge the O.R. PhilHealth amount becomes 1,200.00, 1,500.00 or 3,500.00; the grid pass runs.
    QString operationType() const { return operationType_; }
    void setOperationType(const QString &type);
    // "&FP": the PhilHealth column into the Actual column, unless the saved computation was
    // reloaded by case type (in-patient) or the claim was computed in billing (out-patient).
    void optFP_Click();
    void setLate(bool late) { late_ = late; }
    bool late() const { return late_; }
    void setRefresh(bool on) { refresh_ = on; }
    QString lblRUV() const { return ruv_; }
    QString lblRVS() const { return rvs_; }
    void setRuv(const QString &ruv, const QString &rvs) { ruv_ = ruv; rvs_ = rvs; }
    // The credit memo: issued (number and the four amounts) or cleared in this window.
    void issueCreditMemo(const QString &number, Money roomBoard, Money drugs, Money others, Money orAmount);
    void clearCreditMemo();
    // The clerk ticks the Credit Memo box: asks, then takes the PhilHealth amounts off the grid
    // (held for the save) and gives the whole bill to the patient. False when answered No.
    bool chkCM_Click(const QString &number);
    void setCreditMemoNumber(const QString &number) { cmNumber_ = number.trimmed(); }
    // Recompute: the server redoes the claim's slashing (and takes a transmitted claim out of
    // its batch). True when it ran; the window then closes.
    bool cmdRecompute_Click();
    bool creditMemoTicked() const { return cmTicked_; }
    QString creditMemoNumber() const { return cmNumber_; }

    // --- state of the opening ---
    bool SavedComputationFound() const { return savedComputationFound_; }
    QString SavedCaseType() const { return savedCaseType_; }
    const CommandStates &commands() const { return commands_; }
    QString headerName() const { return headerName_; }
    QString headerAccount() const { return account_; } // the admission's account number
    QString headerCompany() const { return company_; } // the visit's company account name
    QString headerIdNumber() const { return headerIdNumber_; }
    QDateTime admissionDate() const { return admission_; }
    QDateTime dischargeDate() const { return discharge_; }
    int consumedDays() const { return consumed_; }
    int availableDays() const;
    bool hemodialysis() const { return hemodialysis_; }
    // An emergency-room visit at QELT opened in the in-patient window.
    bool erCase() const { return erCase_; }
    bool computedInBilling() const { return computedInBilling_; }
    // Activation: the late-submission check runs only for a claim not saved and not computed in billing.
    bool shouldCheckLateOnActivate() const { return !savedComputationFound_ && !computedInBilling_; }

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
    QString hospNum() const { return hospNum_; }

    // --- activation ---
    enum class Activation { Later, First, Close };
    // The window became active. The first time: the confinement warnings (45 days a year for
    // OWWA and PhilHealth; 90 for an out-patient on hemodialysis), each answered No ends it with
    // Close (the window closes without asking), then the late-submission check when the opening
    // neither reloaded a saved computation nor found it computed in billing. Every time: a credit
    // memo number ticks Late Submission (in-patient).
    Activation activate();
    // The late-submission check: false (late) when the bill was closed before the server's date
    // (after its message) or the claim has no billing row; true otherwise.
    bool ComputeOK();

    // --- hand-offs ---
    void setDialogs(ComputationDialogs *dialogs) { dialogs_ = dialogs; }
    void setLateSubmission(LateSubmissionCalls *late) { lateCalls_ = late ? late : &defaultLate_; }
    void cmdSlashing_Click();
    // What a slashing screen reads from and writes into this computation (its grid and buttons).
    claims::slashing::SlashingHost &slashingHost();
    void cmdManual_Click();
    Money manualPackageAmount() const;
    // Spread of the claim's compensable work rows (the signed-in user's) after manual allocation.
    void SpreadCompensableAmount();
    // The split grid (in-patient): nullopt when it cannot be split (a message was shown).
    std::optional<QVector<SplitRow>> cmdsplit_Click();
    // The clerk's amount in the split grid (column 2 the 1st case, 3 the 2nd case of category
    // `row`): with a first case rate the row's Patient cell takes its 1st case; under the
    // patient-share settings every 2nd case becomes the row's bill less its 1st case.
    const QVector<SplitRow> &editSplit(int row, int col, Money amount);
    const QVector<SplitRow> &split() const { return lastSplit_; }

    // --- save ---
    // The checks and the writes of the save, in one transaction. True when stored; false when a
    // check refused (its message shown) or a write failed (rolled back, the reason shown).
    bool save();
    bool SavedEntry() const { return savedEntry_; }
    // Whether the last save (of the button or of a print command) completed.
    bool lastSaveCompleted() const { return lastSaveCompleted_; }
    // "&Package" (in-patient): a ticked box lets the save past the unpaid-bill check.
    void setPackageTicked(bool ticked) { packageTicked_ = ticked; }
    // The doctors grid's automatic relative value, loaded where the opening needs it (before
    // the in-patient computation, whose O.R. rate reads it; after the buttons out-patient).
    void setAutomaticRuvLoader(std::function<void()> loader) { loadAutomaticRuv_ = std::move(loader); }
    // Told the relative unit value and code of a saved computation when its amounts are reloaded.
    void setSavedRuvShower(std::function<void(const QString &ruv, const QString &rvs)> shower) { showSavedRuv_ = std::move(shower); }
    // The claim has work rows of the signed-in user (statement of account rows for a case-rate
    // package, slashing work rows otherwise).
    bool CheckCompensable() const;
    // A closing window (Close, a closing save, Recompute) empties the case-rate captions and
    // codes: they belong to one opening.
    void clearCaseRateCodes()
    {
        for (CaseRateState &c : caseRates_) {
            c.caption.clear();
            c.code.clear();
        }
        firstICDRVS_.clear();
        secondICDRVS_.clear();
    }
    // Whether the cover boxes lie over the PhilHealth cells of the category rows: while a first
    // case rate applies.
    bool packageCovers() const { return caseRates_[0].packageId.trimmed() != QLatin1String("1"); }
    // Whether the claim's PhilHealth amounts were distributed over its items (a distributed
    // compensable row of drugs, X-ray/lab/others or O.R.).
    bool CheckisDistribute() const;

    // --- doctors' professional fees ---
    // The doctors grid (geDoctor) the window shows: the opening fills it from the claim's stored
    // fee lines, the save replaces those lines with its rows. A logic without one stores none.
    void setDoctorGrid(ui::GridModel *grid) { doctorGrid_ = grid; }
    // Fills the doctors grid from the claim's stored fee lines (the grid keeps its layout when
    // there are none); answers the Actual fee of each row filled, row 1 first.
    QVector<Money> LoadDoctors();
    // The fee logic's view of this computation (claim, patient kind, case-rate fee, codes, days).
    FeeHost &feeHost();
    Money totalActualPF() const { return totalActualPF_; } // txtTotalActualPF

    // The arguments of Medic_InsertDumpActual for the claim-form back portion.
    QVariantList insertDumpActualArguments() const;

    // --- printing: the report window's request of each print command ---
    // "Part 3 and 4": the save first (its own checks and messages; the print goes on whatever it
    // did), then the deduction, the patient's hospital number and room, and the report code.
    // nullopt when the supervisor's verification was refused.
    std::optional<reports::ReportRequest> part34Request(bool packageTicked);
    // "CF2 - Back Portion": writes the back-portion row, report 73.
    reports::ReportRequest backPortionRequest();
    // "Print Charges": this user's charge rows of the claim filled again, report 1.
    reports::ReportRequest chargesRequest();
    // "Philhealth Items": report 66.
    reports::ReportRequest medItemsRequest() const;

    // CaseRateHost
    QString headerIdNum() const override { return headerIdNumber_; }
    QDateTime headerAdmissionDate() const override { return admission_; }
    int headerAge() const override { return age_; }
    QString caseRateDescription(int index) const override { return caseRates_[index].caption; }
    void setCaseRateDescription(int index, const QString &description) override;
    QString caseRateCode(int index) const override { return caseRates_[index].code; }
    void setCaseRateCode(int index, const QString &code) override { caseRates_[index].code = code; }
    Money casePF(int index) const override { return caseRates_[index].pf; }
    void setCasePF(int index, Money pf) override { caseRates_[index].pf = pf; }
    void setCasePFLabel(int index, Money pf) override { caseRates_[index].pfLabel = pf; }
    Money totalPF() const override { return totalPF_; }
    void setTotalPF(Money pf) override { totalPF_ = pf; }
    void setCaseRateGridCode(int index, const QString &code) override { caseRates_[index].gridCode = code; }
    Money caseRateGridHospital(int index) const override { return caseRates_[index].gridHospital; }
    void setCaseRateGridHospital(int index, Money amount) override { caseRates_[index].gridHospital = amount; }
    void setCaseRateGridHospitalTotal(Money amount) override { gridHospitalTotal_ = amount; }
    void setFirstProcMultiplier(int multiplier) override { firstMultiplier_ = multiplier; }
    void setSecondProcMultiplier(int multiplier) override { secondMultiplier_ = multiplier; }
    void ComputePackage(int index, QString &package) override;
    void setLookPackageEnabled(int index, bool enabled) override;
    void setManualEnabled(bool enabled) override { commands_.manual = enabled; }
    void setSaveEnabled(bool enabled) override { commands_.save = enabled; }
    Money gridHospitalTotal() const { return gridHospitalTotal_; }

    // The benefit schedule of a case type (letter "O".."D", member type, applied date
    // "MM/dd/yyyy"); nullopt when there is none. Replaceable in tests.
    using RatesLoader = std::function<std::optional<CaseTypeRates>(const QString &letter, const QString &memberType, const QString &appliedDate)>;
    void setRatesLoader(RatesLoader loader) { ratesLoader_ = std::move(loader); }

private:
    void resetState();
    void loadHeader();
    void loadMultipliers();
    void loadFirstCaseRate(const QString &packageId);
    void loadSecondCaseRate(const QString &packageId);
    void GetCaseRate();
    void loadCodes();
    void loadActualCharges();
    void loadSavedCaseType();
    void ComputeByCaseType(bool roomOnly);
    void loadSavedAmountsIntoGrid();
    void LoadSavedAmounts();
    bool HasSavedComputation() const;
    void ResetComputationGrid();
    void ShowPackageCovers() {}
    std::optional<CaseTypeRates> ratesFor(const QDateTime &ratesDate) const;
    void LoadTypeFixedAmount();
    void LoadMedAmount();
    void reloadActualColumn();
    Money tempActualTotal(int category, bool *found = nullptr) const;
    bool endorsed(const QString &claim) const;
    QString claimNumber() const { return headerIdNumber_.trimmed().isEmpty() ? idNum_ : headerIdNumber_.trimmed(); }
    void writeComputedLog();
    bool unpaidBill() const;
    void storeComputation();
    void storeStatementOfAccount(const QString &claim);
    void storeDoctors();
    class LogicFeeHost;
    friend class LogicFeeHost;
    class LogicSlashingHost;
    friend class LogicSlashingHost;

    PatientKind kind_;
    db::Connection &db_;
    QString employee_;
    const ComputationSiteRules &site_;
    QString idNum_;
    QVector<ComputeRow> rows_;
    int currentRow_ = -1;
    CaseRateState caseRates_[2];
    int firstMultiplier_ = 0, secondMultiplier_ = 0;
    QString firstICDRVS_, secondICDRVS_;
    Money totalPF_, gridHospitalTotal_;
    int caseIndex_ = -1;
    int days_ = 0;
    int memberTypeIndex_ = -1;
    QStringList memberTypes_;
    bool ptb_ = true, maximize_ = false, cataract_ = false, late_ = false, refresh_ = false;
    QString operationType_;
    QString ruv_, rvs_;
    bool cmTicked_ = false, cmChanged_ = false;
    QString cmNumber_;
    Money cm_[4];
    bool savedComputationFound_ = false, processingLocked_ = false, savedAmountsShown_ = false;
    QString savedCaseType_;
    bool savedEntry_ = false, computedInBilling_ = false, hemodialysis_ = false, erCase_ = false;
    QString headerName_, headerIdNumber_, hospNum_, account_, company_;
    bool lastSaveCompleted_ = false, packageTicked_ = false;
    std::function<void()> loadAutomaticRuv_;
    QVector<SplitRow> lastSplit_; // what the split grid shows, kept by rows a later split does not reach
    std::function<void(const QString &, const QString &)> showSavedRuv_;
    // The patient table of a claim number (admission or visit) as this window tells them apart.
    QString patientTable(const QString &claim) const;
    bool admittedAfterBenefits() const;
    bool patientSharesComputed() const;
    int storedMemberType() const;
    bool verified(const QString &inPatientRemarks, const QString &outPatientRemarks) const;
    QDateTime admission_, discharge_;
    int age_ = 0, consumed_ = 0;
    CommandStates commands_;
    ComputationDialogs defaultDialogs_;
    ComputationDialogs *dialogs_ = &defaultDialogs_;
    LateSubmissionCalls defaultLate_;
    LateSubmissionCalls *lateCalls_ = &defaultLate_;
    CaseRatePickerCall picker_;
    RatesLoader ratesLoader_;
    bool opening_ = false;
    bool firstActivate_ = true;
    ui::GridModel *doctorGrid_ = nullptr;
    Money totalActualPF_, pfPackage_;
    std::unique_ptr<LogicFeeHost> feeHost_;
    std::unique_ptr<LogicSlashingHost> slashingHost_;
};

} // namespace claims::computation
