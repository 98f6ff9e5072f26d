#pragma once
#include <optional>
#include "platform/db/Money.h"
#include "claims/entry/EntryACRData.h"
#include "claims/entry/EntryLogic.h"

#include <QString>
#include <functional>

namespace db {
class Connection;
}
namespace suite {
class ClaimChangedError;
}

namespace claims::entry {

// Result of a cell-completeness rule of the diagnosis grid (stop or go on).
struct DxRule {
    bool stop = false;
    QString message;
    int row = -1;          // the current cell afterwards (-1: unchanged)
    int col = -1;
    bool setFocus = true;
};

// The loading, validation, storing and printing of the claim form 2 entry screen of the
// current era, without a window, over the eras' shared steps (EntryLogic). The screen copies
// EntryACRData to and from its controls.
//
// Every save and print runs its statements in one transaction: a failure stores nothing.
class EntryACRLogic : public EntryLogic {
public:
    using EntryLogic::EntryLogic;

    // --- Loading (the screen's load sequence, without its drawing) ----------------------------
    void load(EntryACRData &d);
    void layoutDiagnosisGrid(EntryACRData &d);
    static void DoctorsGrid_Init(ui::GridModel &g);
    void LoadInfo(EntryACRData &d, const QString &idNum);
    void GetDiagnosisLaterality(EntryData &d, const QString &idNum, const QString &diagId, int row);
    void LoadACRPackageList(EntryACRData &d, int k);
    void LoadACRPackageByID(EntryACRData &d, int k, const QString &packageId);
    void GetICDRVSInfo(EntryACRData &d);
    void GetCaseRate(EntryACRData &d, const QString &idNum);
    void LoadMemberDetails(EntryACRData &d);
    void LoadMemberType(EntryACRData &d);
    void LoadConfinementInfo(EntryACRData &d);
    void LoadPatientBirthday(EntryACRData &d);
    void LoadPBEFnfo(EntryACRData &d);
    void LoadOwnPHICNumber(EntryACRData &d);
    void LoadConsentInfo(EntryACRData &d);
    // The case-type rule of a case-rate choice (first or second list).
    void cmbpackage_Click(EntryACRData &d, int k);
    static void CheckRequiredFields(EntryACRData &d);

    // --- Screen rules that change several values ----------------------------------------------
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
    // What the first diagnosis row lacks for check 9, by column name: the diagnosis and its ICD-10
    // code, or, once the operation's details are begun, those details; empty when it passes.
    static QStringList firstDiagnosisRowMissing(const ui::GridModel &dx);

    // --- Checks and commands ---------------------------------------------------------------------
    Validation validate(const EntryACRData &d) const;
    // The names of the two amount boxes of purchases outside the hospital in a refusal.
    static QString outsideDrugsField() { return QStringLiteral("Total cost of drugs/medicines bought outside"); }
    static QString outsideLabField() { return QStringLiteral("Total cost of examinations paid outside"); }
    // The patient's own PhilHealth number box's caption.
    static QString ownPinField() { return QStringLiteral("Patient PIN"); }

    // The save command after its first check: validation, verification, required fields, PBEF,
    // then everything in one transaction. Shows its messages through the prompt seam.
    Outcome save(EntryACRData &d);
    // The print command: the same checks (no required-field check), the saves, the print.
    Outcome print(EntryACRData &d);
    // The checks the save and print commands share, in order: validation, verification, the
    // required fields (saving only) and PBEF. An outcome when the command stops; none to go on,
    // with the days to store (readDays).
    std::optional<Outcome> checkBeforeWriting(EntryACRData &d, bool saving, std::optional<int> &days);

    // --- Storing --------------------------------------------------------------------------------
    // Row e's actual charge from the two boxes of purchases and examinations paid outside, and its
    // patient's claim the rest of it after its hospital claim (all of it under a case rate): the
    // screen's rule while the clerk types (the boxes read leniently), and at the save (read by
    // the one reader).
    static void outsideFromBoxes(EntryACRData &d);
    static void outsideFromBoxes(EntryACRData &d, shared::Money drugs, shared::Money lab);
    // Row e's patient's claim after its hospital claim changed (the current forms' grid).
    static void outsidePatientFollows(EntryACRData &d);
    void LoadSaveInfo(EntryACRData &d);
    void SaveDiagnosis(const EntryACRData &d);
    void SaveConfinementInfo(EntryACRData &d);
    void SaveConsentInfo(const EntryACRData &d);
    void SaveHearingTest(const EntryACRData &d);
    // The member's sex and the patient's own and used PhilHealth numbers, without dashes; a number
    // rewritten gets its row in the patient records' update log.
    void SaveMemberNumbers(const EntryACRData &d);

    // Operations of the screen that no command runs.
    // The claim's actual charges from the claim object's charges, else from its computation.
    shared::Money GetActualChargesTotal(const QString &idNum);
    // The case-rate code boxes from the claim's computation.
    void LoadCaseRateCodes(EntryACRData &d);
    static QString earResult(bool pass, bool refer, bool notPerformed);

    EntryScreenRules screenRules() const override
    {
        EntryScreenRules r;
        r.daysField = QStringLiteral("Confinement Days");
        r.doctorInOneLine = true;
        r.forms = db::ClaimForms::AllCaseRate;
        return r;
    }

protected:
    const shared::DoctorGridLayout &doctorGrid() const override;
    void storedDiagnosisShown(EntryData &d, const QString &diagId, int row) override;
    void loadStoredSpecialists(EntryData &d) override;
    void loadPrefillDoctors(EntryData &d, bool outPatient, const suite::RegistryRecord &rec) override;

private:
    void fillDoctorsFromComputation(EntryData &d, bool outPatient, const QString &attendingCode,
                                    const QString &attendingName, const QDateTime &admission,
                                    const QDateTime &registryDischarge);
    void runSaves(EntryACRData &d);
    void saveCodesAndPbef(const EntryACRData &d);
    void writePatientInfoUpdate(const QString &hospNum, const QString &idNum, const QString &remarks);
};

} // namespace claims::entry
