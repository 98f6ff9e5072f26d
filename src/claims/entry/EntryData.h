#pragma once
#include "claims/entry/EntryControlIndexes.h"
#include "platform/db/Money.h"
#include "platform/ui/GridModel.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <array>
#include <memory>

namespace claims::entry {

// An option group: the index of the selected option, -1 when none is selected.
using OptionIndex = int;

// What every era's claim form 2 entry screen shows and edits, as plain values: the patient
// frame, member and employer, transmittal category, the diagnosis, charges and doctors grids,
// the footer, the claim's codes, the case-rate lists, pay and print options. An era's screen
// derives its own struct with what only it has; the shared logic (EntryLogic) works on this one.
struct EntryData {
    EntryData() = default;
    EntryData(const EntryData &) = default;
    EntryData(EntryData &&) = default;
    EntryData &operator=(const EntryData &) = default;
    EntryData &operator=(EntryData &&) = default;
    virtual ~EntryData() = default;

    QString IdNum;
    // The screen's values as it showed them once the claim was on it (an era's own struct, set by
    // the window): a value the clerk left as it was is written back as it is stored, not as the
    // screen reads it. Empty (a screen driven without its window): every value is written as shown.
    std::shared_ptr<const EntryData> asLoaded;

    // --- Patient frame ---------------------------------------------------------------------
    std::array<QString, PatInfo::BoxCount> txtPatInfo; // by PatInfo
    QDateTime dtpAdm;
    QTime dpAdmTime;
    QDateTime dtpDcr;
    QTime dpDcrTime;
    bool dtpAdmEnabled = true;
    bool dtpDcrEnabled = true;
    bool dpAdmTimeEnabled = true;
    bool dpDcrTimeEnabled = true;
    bool fraConditionEnabled = true;
    bool fraCaseEnabled = true;
    QString txtDays;
    OptionIndex optPatSex = -1;     // Sex
    OptionIndex optRel = -1;        // Relation
    OptionIndex optCondition = -1;  // Condition
    OptionIndex optCase = -1;       // CaseType
    QString storedCaseCode;         // the claim's case code as loaded (kept while no option is chosen)
    QString openedCaseCode;         // the case code the screen opened with (GetCase after the load)
    OptionIndex optPTB = -1;        // YesNo
    // The claim's facts another record holds (suite::fact_homes): its computation the case type and
    // the PTB answer, the admission's or visit's record the dates; shown from there and shut.
    bool caseFollowsComputation = false;
    bool ptbFollowsComputation = false;
    bool datesFollowRecord = false;
    bool caseOpen() const { return fraCaseEnabled && !caseFollowsComputation; }
    bool chkCashMeds = false;
    bool chkFiled = false;
    QStringList memberTypes;        // the membership types in list order
    int cmbTypeIndex = -1;          // list position, -1 none
    QString cmbTypeText;            // the combo's text ("NON-PHIC" when not a member)
    OptionIndex optPS = -1;         // PayOrService

    // --- Member tab --------------------------------------------------------------------------
    QString txtMemNumber;
    // The member's number as the load showed it, and its box's caption ("Philhealth #", or the
    // membership type followed by " #"), which names it in a refusal.
    QString memberNumberAsLoaded;
    QString memberNumberCaption = QStringLiteral("Philhealth #");
    std::array<QString, MemberInfo::BoxCount> txtMember; // by MemberInfo
    QString txtEmplrNumber;
    QDate dtpBday;
    QString txtBday;
    OptionIndex optOptions = -1;      // TransmittalCategory (self employed or indigent)
    QString optOptions2Caption = QStringLiteral("Self Employed");
    QString fraTransCaption = QStringLiteral("SSS -Transmittal Category"); // "<member type> - Transmittal Category" once loaded
    QString txtMedCode;
    QString txtMedDescription;
    OptionIndex optDC = -1;           // Payee

    // --- Diagnosis tab -----------------------------------------------------------------------
    QString txtAdmDx;
    QString txtRVS;
    QString txtIllnessCode;
    // The claim's RVS code is its computation's (suite::rvs_homes): the box shut, with a note, and on
    // the current forms the operation line's code too (its row; -1 none).
    bool rvsFollowsComputation = false;
    int rvsOperationRow = -1;
    ui::GridModel geDx;
    bool cmdMedDiagEnabled = false;
    bool WithICDFromText = false;
    // Stored diagnosis lines the load did not show (an out-patient claim shows lines 1 to 5): the
    // copy into the claim keeps them while their grid line stays empty.
    QVector<int> unshownDiagnosisLines;

    // --- Charges tab -------------------------------------------------------------------------
    ui::GridModel geCharges;
    bool chargesRow1Locked = false;
    // Rows a to d are the claim's computation's (suite::charge_homes): shown from it and shut.
    bool chargesFollowComputation = false;
    // Row e (bought or done outside, suite::outside_homes): the case rate the claim's computation
    // holds, under which row e carries no PhilHealth part (its hospital and patient claims shut,
    // the patient's all of it); empty without one. And the part of row e's actual charge that is
    // examinations (the current forms' box; as stored on the older screens).
    QString outsideCaseRate;
    shared::Money outsideExaminations;
    // Whether row e counts in the charges' totals (the screen's forms' rule, EntryScreenRules);
    // false: it is the purchases made outside, apart from them, with no PhilHealth part.
    bool outsideInCharges = true;
    QString txtFooter;

    // --- Doctors tab -------------------------------------------------------------------------
    ui::GridModel geDoctors;
    QString txtPF;

    // --- Case rates (the screens that have fewer lists use the first ones) -----------------------
    std::array<QStringList, 2> packageNames;
    std::array<QStringList, 2> packageIds;
    std::array<int, 2> packageIndex{-1, -1};
    std::array<QString, 2> cmbpackage;   // shown names
    std::array<QString, 2> cmbPackageID; // hidden ids

    // --- Print options ------------------------------------------------------------------------------
    int chkHideDoctor = 0;           // 0 cleared, 1 ticked, 2 grayed
    OptionIndex optHemo = FormSheet::First;   // "#1", "#2", "#3"
    OptionIndex OptPrint = FormPaper::Printed;
    bool chkprintTrackingNumberForm2 = false;
    bool chkprintTrackingNumberForm2Enabled = true;
    bool chkMaternity = false;

    // --- What the load decides about the screen ------------------------------------------------------
    bool phase12 = false;            // E-Claims shown in place of "&Print Form 2"
    bool fraTransVisible = false;
    bool fraPayOrServiceVisible = false;
    bool chkCashMedsVisible = true;
    QString claimUserId;
};

} // namespace claims::entry
