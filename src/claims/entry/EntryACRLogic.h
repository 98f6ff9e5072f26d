#pragma once
#include <optional>
#include "platform/db/Money.h"
#include "claims/entry/EntryACRData.h"
#include "claims/entry/EntrySiteRules.h"

#include <QString>
#include <functional>

namespace db {
class Connection;
}
namespace suite {
class ClaimChangedError;
}

namespace claims::entry {

// What a failed check of the save or print command shows and marks.
struct Validation {
    int check = 0;        // 0 when every check passed, else the check's number (1 to 12)
    QString message;      // empty: the command ends without a message
    QString markControl;  // object name of the label or frame turned red, empty when none
    QString focusControl; // object name of the box that takes the focus, empty when none
    bool ok() const { return check == 0; }
};

// Result of a cell-completeness rule of the diagnosis grid (stop or go on).
struct DxRule {
    bool stop = false;
    QString message;
    int row = -1;          // the current cell afterwards (-1: unchanged)
    int col = -1;
    bool setFocus = true;
};

// The loading, validation, storing and printing of the claim form 2 entry screen of the
// current era, without a window. The screen copies EntryACRData to and from its controls.
//
// Every save and print runs its statements in one transaction: a failure stores nothing.
class EntryACRLogic {
public:
    // Seams towards dialogs and other subsystems. Each has a default that does the real thing.
    struct Hooks {
        // The access-code dialog with the guarded action's remark; answers UserValidated afterwards.
        std::function<bool(const QString &remarks)> verifyUser;
        // Stores the doctors grids of the screen (the doctors' own procedures).
        std::function<void(EntryACRData &)> saveDoctors;
        // Claim form 2 printing: claim number, print type, hide-doctor flag.
        std::function<void(const QString &, int, bool)> printForm2;
        // The newborn hearing rule and others read this; tests may pin "now".
        std::function<QDateTime()> now;
    };

    EntryACRLogic(db::Connection &connection, const EntrySiteRules &site);
    Hooks &hooks() { return hooks_; }
    const EntrySiteRules &site() const { return site_; }

    // --- Loading (the screen's load sequence, without its drawing) ----------------------------
    void load(EntryACRData &d);
    void layoutDiagnosisGrid(EntryACRData &d);
    void layoutChargesGrid(EntryACRData &d);
    static void DoctorsGrid_Init(ui::GridModel &g);
    void LoadInfo(EntryACRData &d, const QString &idNum);
    int GetPatientDays(const QString &idNum);
    void GetRVSInfo(EntryACRData &d, bool found);
    QString GetCaseType(EntryACRData &d);
    void GetDiagnosisLaterality(EntryACRData &d, const QString &idNum, const QString &diagId, int row);
    bool GetDiagnosis(const QString &idNum);
    static bool WithICDCode(const ui::GridModel &dx);
    void GetPatientHistory(EntryACRData &d);
    static void FillDiagnosisGrid(EntryACRData &d, QString text);
    static void FillDiagnosisGridWithICD(EntryACRData &d, QString text);
    void LoadACRPackageList(EntryACRData &d, int k);
    void LoadACRPackageByID(EntryACRData &d, int k, const QString &packageId);
    void GetICDRVSInfo(EntryACRData &d);
    void GetCaseRate(EntryACRData &d, const QString &idNum);
    void LoadPayOrService(EntryACRData &d);
    void LoadMemberDetails(EntryACRData &d);
    QString GetFooterRemarks(const QString &idNum);
    void LoadMemberType(EntryACRData &d);
    void LoadAdmMedicareType(EntryACRData &d);
    void LoadConfinementInfo(EntryACRData &d);
    void LoadPatientBirthday(EntryACRData &d);
    void LoadPBEFnfo(EntryACRData &d);
    void Medic_GetTransmittalCategory(EntryACRData &d, const QString &idNum, const QString &memberType);
    void LoadOwnPHICNumber(EntryACRData &d);
    void LoadConsentInfo(EntryACRData &d);
    // The case-type rule of a case-rate choice (first or second list).
    void cmbpackage_Click(EntryACRData &d, int k);
    static void CheckRequiredFields(EntryACRData &d);

    // --- Screen rules that change several values ----------------------------------------------
    // Patient and member fields when "Self" is the relationship.
    static void copyPatientToMember(EntryACRData &d);
    // Patient column and totals of the charges grid after the clerk changed a cell.
    static bool patientColumnRecomputed(const EntryACRData &d);
    static void recomputeCharges(EntryACRData &d, const EntrySiteRules &site);
    // The completeness rules of the diagnosis grid for a key in (row, col) (the marks' key
    // toggling is done by the caller when the rule lets the key through).
    static DxRule diagnosisKeyRule(const ui::GridModel &dx, int row, int col);
    // Marks of a line: the key of col toggles it and clears the others (6..9); a click (6..8).
    static void markByKey(ui::GridModel &dx, int row, int col);
    // The first text in a date's form (m/d/yyyy) that is no date ("02/30/2023"); empty when none.
    static QString notADate(const QString &text);
    static void markByClick(ui::GridModel &dx, int row, int col);
    // The first diagnosis row passes the save's check 9.
    static bool firstDiagnosisRowComplete(const ui::GridModel &dx);

    // --- Checks and commands ---------------------------------------------------------------------
    Validation validate(const EntryACRData &d) const;
    // Shows the failed check's message through the prompt seam (nothing when it passed).
    static void showValidation(const Validation &v);

    // Changed: another workstation saved the claim after this screen loaded it; nothing was
    // stored and the screen loads the claim again.
    enum class Outcome { Stopped, Refused, Saved, Printed, Changed };
    // The save command after its first check: validation, verification, required fields, PBEF,
    // then everything in one transaction. Shows its messages through the prompt seam.
    Outcome save(EntryACRData &d);
    // The print command: the same checks (no required-field check), the saves, the print.
    Outcome print(EntryACRData &d);
    // The checks the save and print commands share, in order: validation, verification, the
    // required fields (saving only) and PBEF. An outcome when the command stops; none to go on.
    std::optional<Outcome> checkBeforeWriting(EntryACRData &d, bool saving);
    // Tells the clerk that the claim was saved elsewhere and will be loaded again.
    static void showChanged(const suite::ClaimChangedError &e);

    // Print type of the chosen options, and whether it decides IsMaternityClaim (and to what).
    struct PrintChoice {
        int printType = 3;
        bool prePrinted = false;
        bool setsMaternity = false;
        bool maternity = false;
        bool hideDoctor = false;
    };
    static PrintChoice printChoice(const EntryACRData &d);

    // --- Storing --------------------------------------------------------------------------------
    void LoadSaveInfo(EntryACRData &d);
    void SaveDiagnosis(const EntryACRData &d);
    void SaveConfinementInfo(EntryACRData &d);
    void SaveConsentInfo(const EntryACRData &d);
    void SaveFooterRemarks(const QString &idNum, const QString &remarks);
    void SaveHearingTest(const EntryACRData &d);
    void UpdateTransmittalCategory(const EntryACRData &d, const QString &idNum);
    // The member's sex and the patient's own and used PhilHealth numbers, without dashes; answers
    // the used number as stored.
    QString SaveMemberNumbers(const EntryACRData &d);

    // --- Code mappers ---------------------------------------------------------------------------
    static QString GetSex(const EntryACRData &d);
    static QString GetRelationship(const EntryACRData &d);
    static QString GetCondition(const EntryACRData &d);
    static QString GetCase(const EntryACRData &d);
    static bool GetPTB(const EntryACRData &d);
    static QString GetRelString(const QString &code);
    static QString GetCaseString(const QString &code);

    // Operations of the screen that no command runs.
    // Spreads the package's hospital share (Amount less PF) over the Hospital Claim cells of
    // rows 1 to 4 in proportion to their Actual Charges (each row its own actual charge when the
    // actual total is below the share); txtPF gets the package's PF. A zero actual total leaves
    // the rows.
    void SpreadPackageOverCharges(EntryACRData &d, const QString &packageId);
    // The claim's computed amounts by category (tbMedActual) into the Hospital Claim cells of
    // rows 1 to 4.
    void LoadActualClaimAmounts(EntryACRData &d, const QString &idNum);
    // The claim's actual charges from the claim object's charges, else from its computation.
    shared::Money GetActualChargesTotal(const QString &idNum);
    // The case-rate code boxes from the claim's computation.
    void LoadCaseRateCodes(EntryACRData &d);
    static QString earResult(bool pass, bool refer, bool notPerformed);

    // Program-wide values of claim form 2 printing that SaveDiagnosis leaves (lines 6 to 20).
    static QStringList &diagnosisDescriptions(); // index 0 = line 6
    static QStringList &diagnosisCodes();

private:
    void loadStoredClaim(EntryACRData &d, bool outPatient);
    void loadNewClaim(EntryACRData &d, bool outPatient);
    void fillChargesFromClaim(EntryACRData &d);
    void fillDoctorsFromClaim(EntryACRData &d);
    void fillDoctorsFromComputation(EntryACRData &d, bool outPatient, const QString &attendingCode,
                                    const QString &attendingName, const QDateTime &admission,
                                    const QDateTime &registryDischarge);
    void runSaves(EntryACRData &d);
    void writeLog(const QString &remarks, const QString &idNum);
    void writePatientInfoUpdate(const QString &hospNum, const QString &idNum, const QString &remarks);
    QString employeeCode() const;
    QDateTime now() const;

    db::Connection &db_;
    const EntrySiteRules site_;
    Hooks hooks_;
    QString SavedPTBFlag;
};

// Reads the date and time texts the claim object and the look-ups give ("mm/dd/yyyy[ hh:mm:ss[ AP]]",
// "yyyy-MM-dd[ HH:mm:ss]"); invalid when the text is none of them.
QDateTime parseDateTimeText(const QString &text);

} // namespace claims::entry
