#pragma once
#include "claims/entry/EntryData.h"
#include "claims/entry/EntrySiteRules.h"
#include "platform/db/ClaimForms.h"
#include "platform/db/Money.h"
#include "platform/suite/MemberNumber.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace db {
class Connection;
}
namespace suite {
class ClaimChangedError;
class RegistryRecord;
}
namespace shared {
class DoctorGridLayout;
}
namespace claims::doctors {
struct PlacingRule;
}

namespace claims::entry {

// What a failed check of the save or print command shows and marks.
struct Validation {
    int check = 0;        // 0 when every check passed, else the check's number
    QString message;      // empty: the command ends without a message
    QString markControl;  // object name of the label or frame turned red, empty when none
    QString focusControl; // object name of the box that takes the focus, empty when none
    bool ok() const { return check == 0; }
};

// Where the patient history puts the k-th code of the medical records' diagnosis list.
using HistoryCodePlacing = void (*)(ui::GridModel &dx, int k, const QString &code);
// Each code in its own row's code cell.
void historyCodeInOwnRow(ui::GridModel &dx, int k, const QString &code);
// A code whose row has no diagnosis text joins the code cell of the row above (of row 1 for the
// first code), after a blank.
void historyCodeJoinsRowAbove(ui::GridModel &dx, int k, const QString &code);

// What the eras' loads do differently inside the stored and prefill loads they share.
struct EntryLoadRules {
    bool sameDayCountsOneDay = true;         // a stored claim's same-day stay shows 1 day, not 0
    bool prefillVisitDays = true;            // an out-patient prefill's days: 1 on the same day, else 0 (else left empty)
    bool prefillInPatientMemberType = false; // an in-patient prefill takes the claim's membership type too
    bool prefillVisitEmployerNumber = false; // an out-patient prefill takes the member's employer number too
    int shownDiagnosisLines = 0;             // a stored claim shows its diagnosis lines up to this one (0: all); the others stay stored
    bool prefillHemodialysisDiagnosis = true; // a hemodialysis patient's prefill writes "ESRD ON HD" as its diagnosis
    HistoryCodePlacing historyCodes = historyCodeInOwnRow;
    // A prefill takes who the patient and member are, the membership type, the dates and an
    // admission's admitting diagnosis, and nothing that the claim's computation or history holds:
    // the three grids and the days stay as laid out, case A is chosen and the relationship,
    // condition and PTB are left unset for the clerk. A visit's discharge is then read as an
    // admission's is (the recorded one, else now), and the discharge date stays closed.
    bool prefillPatientAndMemberOnly = false;
};

// What an era's screen does its own way inside the editing rules the screens share.
struct EntryScreenRules {
    // Enter in the doctors grid's Actual, PhilHealth and Patient columns computes the fees (the
    // daily ceiling, the patient's share, the actual fee); off, Enter there changes no amount.
    bool doctorFeeArithmetic = true;
    // At the site that asks for it (EntrySiteRules::doctorTotalFromShares), Enter in PhilHealth or
    // Patient sums the two shares into Actual.
    bool doctorShareSum = true;
    // A code typed into a diagnosis line without a description is looked up and described.
    bool typedIcdLookup = true;
    // The final diagnosis dialog's answer fills the diagnosis lines (applyFinalDiagnosis); off,
    // the dialog is only shown.
    bool finalDiagnosisFills = true;
    // Typed letters in the employer number turn into capitals.
    bool employerNumberCapitals = false;
    // The days box's name in a refusal (the most days every screen takes is kMaxPatientDays).
    QString daysField = QStringLiteral("(Confinement Days)");
    // The numbers the member-number box takes.
    suite::MemberNumberKinds memberNumbers = suite::MemberNumberKinds::PhilHealth;
    // A doctor is one line of the claim whatever his roles (the current forms, whose computation
    // keeps one row of him); off, one line for each role he holds (the older forms).
    bool doctorInOneLine = false;
    // The claim forms the screen enters: their rule says whether row e counts in the charges'
    // totals (the older forms, direct filing) or is the purchases made outside, apart from them
    // (the all-case-rate forms, whose frame of purchases makes it; db::outsideInCharges).
    db::ClaimForms forms = db::ClaimForms::CaseRate;
    bool outsideInCharges() const { return db::outsideInCharges(forms); }
};

// The most confinement days a claim keeps: the days are read back as a 16-bit whole number, so a
// larger count would open as another number.
inline constexpr int kMaxPatientDays = 32767;

// The steps that every era's claim form 2 entry screen shares, without a window: the stored and
// prefill loads, the one-query look-ups, the diagnosis text split, the charges rule, the code
// mappers, the print type, the copy of the screen into the claim object, the diagnosis, footer
// and transmittal-category savers and the log.
//
// An era's screen derives from it (EntryACRLogic; the case-rate era's EntryCaseRateLogic) and keeps
// its own short load, save and print sequences, which call these steps in its own order. What
// differs by era inside a shared step is data, not a test of the era: the era's doctors grid
// (doctorGrid(), a table of shared/DoctorGridLayouts.h), its EntryLoadRules, and its doctor
// loaders (loadStoredSpecialists, loadPrefillDoctors; placing tables in doctors/DoctorPlacing.h).
// A new era's screen supplies those and its sequences. Every save and print of a deriving screen
// runs its writes in one transaction under the claim's lock: a failing step (the footer remarks
// too) stores nothing.
class EntryLogic {
public:
    // Seams towards dialogs and other subsystems. Each has a default that does the real thing.
    struct Hooks {
        // The access-code dialog with the guarded action's remark; answers UserValidated afterwards.
        std::function<bool(const QString &remarks)> verifyUser;
        // Stores the doctors grids of the screen (the doctors' own procedures).
        std::function<void(EntryData &)> saveDoctors;
        // Claim form 2 printing: claim number, print type, hide-doctor flag.
        std::function<void(const QString &, int, bool)> printForm2;
        // Rules that depend on the day read this; tests may pin "now".
        std::function<QDateTime()> now;
    };

    // Changed: another workstation saved the claim after this screen loaded it; nothing was
    // stored and the screen loads the claim again.
    enum class Outcome { Stopped, Refused, Saved, Printed, Changed };

    // Print type of the chosen options, and whether it decides IsMaternityClaim (and to what).
    struct PrintChoice {
        int printType = 3;
        bool prePrinted = false;
        bool setsMaternity = false;
        bool maternity = false;
        bool hideDoctor = false;
    };

    EntryLogic(db::Connection &connection, const EntrySiteRules &site, const EntryLoadRules &loadRules = EntryLoadRules());
    virtual ~EntryLogic() = default;
    Hooks &hooks() { return hooks_; }
    const EntrySiteRules &site() const { return site_; }
    // The era's editing rules (EntryScreenRules).
    virtual EntryScreenRules screenRules() const { return {}; }

    // --- Load steps -----------------------------------------------------------------------------
    // The work rows of the charges printouts for the claim and the user who computed it (kept in
    // d.claimUserId): the in-patient or the out-patient procedure by the claim's number.
    void prepareChargeWorkRows(EntryData &d);
    // The diagnosis grid of the older forms: three columns, `rows` rows, lines 1 to `labelled`
    // numbered in the fixed column.
    static void layoutDiagnosisModel(EntryData &d, int rows, int labelled);
    // The era's fixed-row doctors grid (doctorGrid()) laid out empty.
    void DoctorsGrid_Init(ui::GridModel &g) const;
    // The charges grid: four columns, the five category rows and the total row; row 1 locked for
    // a claim whose number is not a whole number (an out-patient visit).
    void layoutChargesGrid(EntryData &d);
    int GetPatientDays(const QString &idNum);
    // The claim's illness code and RVS (stored claim: its patient row; else its computation).
    void GetRVSInfo(EntryData &d, bool found);
    // The saved computation's case type ("O" when none) and its PTB letter (kept for the load).
    QString GetCaseType(EntryData &d);
    // The case letter of the claim's saved computation; empty when it has none.
    QString computedCase(const QString &idNum);
    // The medical records hold a final diagnosis of the claim.
    bool GetDiagnosis(const QString &idNum);
    static bool WithICDCode(const ui::GridModel &dx);
    // "&ICD10 Search": a code the clerk finds goes into the current line with its description;
    // then line 5 is current, whichever line took the code.
    void searchIcdCode(ui::GridModel &dx, QWidget *parent);
    // The written final diagnosis into the diagnosis grid, then the coded ones' ICD codes.
    void GetPatientHistory(EntryData &d);
    // A written diagnosis split at ";" into grid lines; WithICD takes a bracketed code into the
    // code column.
    static void FillDiagnosisGrid(EntryData &d, QString text);
    static void FillDiagnosisGridWithICD(EntryData &d, QString text);
    void LoadPayOrService(EntryData &d);
    QString GetFooterRemarks(const QString &idNum);
    void LoadAdmMedicareType(EntryData &d);
    void Medic_GetTransmittalCategory(EntryData &d, const QString &idNum, const QString &memberType);
    // The transmittal-category frame on opening: where the site uses it, the claim's category for
    // its member type and the frame shown; hidden elsewhere.
    void loadTransmittalCategory(EntryData &d);
    // The transmittal-category frame for a member type: shown with the type in its caption, the
    // third option "Self Employed" (SSS) or "Indigent" (GSIS); hidden for any other type.
    static void captionTransmittalCategory(EntryData &d, const QString &memberType);

    // The final diagnosis dialog's answer (medical records' or nurses'): its codes into lines 1 to 5
    // unless the grid has codes, then its written diagnosis into the lines by the site's rule
    // (the last line filled current), then the patient's history where the site asks for it.
    void applyFinalDiagnosis(EntryData &d, const QStringList &codes, const QString &written);
    // The grid again from the computation's doctor lines after a new doctor order (the grid laid
    // out anew beforehand); nothing on a screen without a doctor order.
    virtual void LoadDoctorInfo(EntryData &) {}
    // The membership type's code (MembershipTypeEntry.TypeCode, as text) of a list position; empty
    // when the position is none of the library's types.
    static QString memberTypeCode(int listIndex);
    // The days box read by the one reader of counts when the hospital lets the clerk edit days
    // (screenRules().daysField names it): true with `days` (0 for a blank box), or false when
    // refused (the clerk told); without that setting true, `days` left empty.
    bool readDays(const EntryData &d, std::optional<int> &days) const;
    // The member's number read by the one member-number reader with the era's kinds
    // (screenRules().memberNumbers), the box named by d.memberNumberCaption: a number left as the
    // load showed it (d.memberNumberAsLoaded) is kept as stored. False when refused (the clerk
    // told), before anything is written.
    bool readMemberNumber(const EntryData &d) const;
    // The patient's age box read by the one age reader (ui::readAge): blank, or a whole number of
    // years from 0 (an infant's "3 M" or "10 D" too, which the claim keeps as 0). False when
    // refused (the clerk told, naming the box "Age"), before anything is written. Every screen
    // that stores the age reads it here before its save and its print.
    bool readAge(const EntryData &d) const;

    // Operations of the screens that no command runs.
    // Spreads the package's hospital share (Amount less PF) over the Hospital Claim cells of
    // rows 1 to 4 in proportion to their Actual Charges (each row its own actual charge when the
    // actual total is below the share); txtPF gets the package's PF. A zero actual total leaves
    // the rows.
    void LoadPackageAmounts(EntryData &d, const QString &packageId);
    // The claim's computed amounts by category (tbMedActual) into the Hospital Claim cells of
    // rows 1 to 4.
    void LoadActualMedAmounts(EntryData &d, const QString &idNum);
    // The membership types of the library into the type list, the first one chosen.
    static void loadMemberTypes(EntryData &d);

    // --- Screen rules that change several values ----------------------------------------------
    // Patient and member fields when "Self" is the relationship.
    static void copyPatientToMember(EntryData &d);
    // Patient column and totals of the charges grid after the clerk changed a cell.
    static bool patientColumnRecomputed(const EntryData &d);
    static void recomputeCharges(EntryData &d, const EntrySiteRules &site);
    // Row e under the claim's case rate (d.outsideCaseRate): no hospital claim, the patient's all
    // of its actual charge. Nothing on a claim without one.
    static void outsideByCaseRate(EntryData &d);
    // The TOTAL row (6) of the charges grid: each amount column's sum of rows 1 to `lastRow`.
    static void sumChargeTotals(ui::GridModel &g, int lastRow);
    // The last row the TOTAL row adds: 5, or 4 where row e stays out of the totals.
    static int chargesTotalRows(const EntryData &d, const EntrySiteRules &site);

    // --- Commands' shared parts -------------------------------------------------------------------
    // Shows the failed check's message through the prompt seam (nothing when it passed).
    static void showValidation(const Validation &v);
    // Tells the clerk that the claim was saved elsewhere and will be loaded again.
    static void showChanged(const suite::ClaimChangedError &e);
    // Runs the claim's writes. When another workstation saved the claim first, or a write failed
    // (nothing is stored and the screen keeps the clerk's entries; the claim object still holds
    // the claim as loaded, so a later save is still checked), tells the clerk and answers the
    // outcome; `failedText` comes before the database's reason. Nothing when all was stored.
    static std::optional<Outcome> storeOrTell(const std::function<void()> &store, const QString &failedText, const QString &title);
    // The writes of a save or print of the claim `idNum` (trimmed), as every screen runs them: one
    // transaction under the claim's lock, refused before anything is written when `mustBeKnown`
    // and no admission, out-patient visit or stored claim has the number. When they stop, the
    // clerk is told (storeOrTell) and the claim object gets back what it held before, so that
    // the refused values reach no later reader. An outcome when it stopped; none when stored.
    //
    // Claim form 2's doctors' fees have a second home, the computation's fee rows, which follow
    // them in the same transaction (suite::fee_homes). When the computation lists doctors, the
    // writes first run in a transaction that is rolled back, to learn what they change there; the
    // clerk is asked with no transaction open (so other workstations are never kept waiting), and
    // on Yes the writes run again, refused when the computation's fees changed meanwhile. The
    // writes therefore start each run from the same values: callers wrap them in eachRunFrom.
    std::optional<Outcome> storeClaim(const QString &idNum, bool mustBeKnown, const std::function<void()> &writes, const QString &failedText,
                                      const QString &title);
    // `writes` over the screen's values `work`, which each run of it starts from as they are now
    // (storeClaim may run the writes twice).
    template <class Data, class Writes>
    static std::function<void()> eachRunFrom(Data &work, Writes writes)
    {
        return [&work, start = work, writes] {
            work = start;
            writes();
        };
    }
    static PrintChoice printChoice(const EntryData &d);

    // --- Storing --------------------------------------------------------------------------------
    // An amount the clerk typed into a box or cell, read by the one reader of typed amounts; a
    // text that is no amount throws db::Error with the reader's refusal (naming `field`), so that
    // a save stops before it stores 0.00 for it.
    static shared::Money typedAmount(const QString &text, const QString &field);
    // Why the charges grid's rows cannot be stored as typed (empty when they can): a patient's
    // part below 0.00 on a row of claim form 2's own, row e by its rule (suite::outside_homes:
    // amounts that add up, no PhilHealth part under a case rate). `charges` in LoadSaveInfo's
    // order: hospital a to e, patient a to e, actual a to e.
    static QString chargesRefusal(const EntryData &d, const std::array<shared::Money, 15> &charges);
    // The screen into the claim object (which holds the claim as the load left it) and, when the
    // clerk chose another case than the screen opened with, the case type into the claim's
    // computation (a save that left the case alone keeps the computation's case as computed). The claim's key is d.IdNum. A doctor row's name and
    // attributes come from the doctor master only when its code is found there. Throws db::Error
    // naming the box, before the object takes anything, when no relationship is chosen or a typed
    // date or amount is none.
    void LoadSaveInfo(EntryData &d);
    // Diagnoses 6 to 20 into the printing's values and Medic_SaveDiagnosis (the claim, texts 6 to
    // 15, codes 6 to 15, texts 16 to 20, codes 16 to 20: 31 values).
    void saveDiagnosisTexts(const QString &idNum, const ui::GridModel &dx);
    void SaveFooterRemarks(const QString &idNum, const QString &remarks);
    // The claim's admitting membership type from the code box, stored at once and logged, then
    // read back into the boxes. An empty code, or a claim number that no admission, visit or
    // claim has, is refused with a message and nothing is stored.
    bool UpdateMedicareType(EntryData &d);
    // The E-Claims exchange: the member's PIN and the claim's totals (the charges' total row and
    // txtPF) to the service, and the tracking number it answers stored on the claim without its
    // dashes. False, with the clerk told why, when the service gave no answer or an empty number:
    // nothing is stored, and claim form 2 stays unprintable.
    bool requestTrackingNumber(const EntryData &d);
    // The "Filed" mark of the claim, stored at once.
    bool storeFiled(const QString &idNum, bool filed);
    // The three above store at once, as a save of the claim the screen shows: when another
    // workstation changed the claim since, nothing is stored, the clerk is told, and this answers
    // true (once) so that the screen shows the claim again as stored now.
    bool takeShownAgainDue() { return std::exchange(shownAgainDue_, false); }
    void UpdateTransmittalCategory(const EntryData &d, const QString &idNum);
    // Where the site keeps it, the claim's quality-objective record of a data-entry save (stage 3).
    void UpdateQualityObjective(const EntryData &d);
    // The cash-medicines flag (where the hospital keeps it) and the illness and RVS codes on the
    // claim row.
    void saveCashMedsAndCodes(const EntryData &d);
    // Where the site asks it, whether a claim not yet printed leaves the unprinted list: asked
    // before anything is written; true when it is to be marked printed.
    bool askUnprintedList(const QString &idNum) const;
    // The days the clerk may edit (readDays), on the claim row; nothing without them, nor when the
    // box shows the days it opened with (the calendar days shown for a claim without stored days
    // are not stored).
    void savePatientDays(const EntryData &d, const std::optional<int> &days);
    // The claim leaves the unprinted list (askUnprintedList answered yes).
    void markForm2Printed(const QString &idNum);
    // Claim form 2 of the claim (trimmed) through the printing hook, else the printer.
    void printForm2(const QString &idNum, int printType, bool hideDoctor);
    // The chosen print options' paper and maternity layout for the printer, then claim form 2.
    void printForm2(const QString &idNum, const PrintChoice &choice);

    // --- Code mappers ---------------------------------------------------------------------------
    // A stored claim's sex, relationship and condition codes into their options: a code no option
    // stands for (the empty sex or condition of a question never answered) selects none, so that
    // a save stores it unanswered again. The empty relationship is the member himself ("Self").
    static void showStoredAnswers(EntryData &d, const QString &sex, const QString &relationship, const QString &condition);
    // Sex "F" or "M"; none chosen: empty.
    static QString GetSex(const EntryData &d);
    static QString GetRelationship(const EntryData &d);
    static QString GetCondition(const EntryData &d);
    static QString GetCase(const EntryData &d);
    static bool GetPTB(const EntryData &d);
    static QString GetRelString(const QString &code);
    static QString GetCaseString(const QString &code);

    // The doctor lines that found no row in the last load (told once to the clerk by the load).
    const QStringList &unplacedDoctors() const { return unplaced_; }
    // The stored doctors that the last load of a stored claim found no row for ("Surgeon 5
    // (D2)"): the save keeps them as stored; told with the lines above.
    const QStringList &storedDoctorsWithoutRow() const { return storedWithoutRow_; }

    // Program-wide values of claim form 2 printing that the diagnosis saver leaves (lines 6 to 20).
    static QStringList &diagnosisDescriptions(); // index 0 = line 6
    static QStringList &diagnosisCodes();

protected:
    // The header, diagnoses, cash medicines, charges and doctors of a claim the claim object holds
    // (the claim is open in it).
    void loadStoredClaim(EntryData &d, bool outPatient);
    // The same from the admission or visit record of a claim never stored, its computation and the
    // shared look-ups; nothing when the registry does not find the admission or visit.
    void loadNewClaim(EntryData &d, bool outPatient);
    // What another record holds of the claim, shown from there and shut (suite::fact_homes): the
    // case type and PTB answer its computation holds, the dates its admission's or visit's record
    // holds (an admission's discharge stays open where the hospital lets claim form 2 change it,
    // until the claim is computed). The end of both loads.
    void showClaimFacts(EntryData &d, bool outPatient);
    // The claim object's physicians, surgeons and anesthesiologists into their rows of the grid;
    // those without a row are noted (storedDoctorsWithoutRow).
    void fillDoctorsFromClaim(EntryData &d);

    // The era's doctors grid.
    virtual const shared::DoctorGridLayout &doctorGrid() const = 0;
    // After a stored diagnosis line was shown in `row` (its stored line number diagId).
    virtual void storedDiagnosisShown(EntryData &d, const QString &diagId, int row);
    // The stored claim's rows that the claim object does not hold (cardiologists and others).
    virtual void loadStoredSpecialists(EntryData &d) = 0;
    // The prefill's doctors from the computation's doctor lines (or the admission's attending doctor).
    virtual void loadPrefillDoctors(EntryData &d, bool outPatient, const suite::RegistryRecord &rec) = 0;
    // A stored claim whose claim form 2 lists no doctor shows the computation's doctor lines, as
    // the prefill places them, so that claim form 2 counts the doctors the computation counts
    // (the one-row-per-doctor grid of the current screen does so itself; a direct filer has no
    // computation).
    virtual void loadComputedDoctors(EntryData &d, bool outPatient);

    // Fills the rows that `rules` give the computation's doctor lines (procedure: the listing
    // procedure's name): doctor, fees, and the physicians' default services (the admission's
    // dates) when asked. A line without a row of its type and rank is not placed and is noted.
    void fillPlacedDoctors(EntryData &d, const QString &procedure, const QVector<claims::doctors::PlacingRule> &rules,
                           bool physicianServices);
    // Row 1 from the admission's attending doctor (a prefill without computation doctors).
    void attendingDoctorFallback(EntryData &d, const suite::RegistryRecord &rec);
    // Tells the clerk once which doctor lines, and which stored doctors, found no row.
    void tellUnplaced();

    // The claim object's stored charges, else its computation's, with the totals.
    void fillChargesFromClaim(EntryData &d);
    // The saved computation's charges (when there is one), with the totals.
    void fillChargesFromComputation(EntryData &d);
    void writeLog(const QString &remarks, const QString &idNum);
    QString employeeCode() const;
    QDateTime now() const;
    // Runs `writes` as a change stored at once of claim `idNum` (suite::storeAtOnce through the
    // claim object's noted claim). False, with the clerk told and takeShownAgainDue set, when
    // another workstation changed the claim since the screen showed it; other errors are thrown.
    bool storeAtOnce(const QString &idNum, const std::function<void()> &writes);

    db::Connection &db_;
    const EntrySiteRules site_;
    Hooks hooks_;
    const EntryLoadRules loadRules_;
    QString SavedPTBFlag;
    QStringList unplaced_;
    QStringList storedWithoutRow_;
    bool shownAgainDue_ = false;
};

// Reads the date and time texts the claim object and the look-ups give ("mm/dd/yyyy[ hh:mm:ss[ AP]]",
// "yyyy-MM-dd[ HH:mm:ss]"); invalid when the text is none of them.
QDateTime parseDateTimeText(const QString &text);

} // namespace claims::entry
