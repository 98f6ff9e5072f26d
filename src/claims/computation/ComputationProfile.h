#pragma once
// What a computation window of one era and patient kind is, as data: its charge rows, the row
// that absorbs the case-rate fit, the sections its window builds, the day allowances, the
// access codes of its guarded commands and where its doctors grid keeps each value.
//
// How an era plugs in: add its two profiles to computationProfile() (ComputationProfile.cpp),
// write its EraRules for what data cannot say (EraRules.h) and return them from makeEraRules();
// its windows are thin subclasses of ComputationWindow naming their profile. The logic's shared
// sequences (opening, compute trigger, grid pass, save) are not touched.
#include "claims/computation/ComputationHosts.h"
#include "claims/computation/ComputationMoney.h"
#include "claims/computation/fees/FeeLine.h"
#include "platform/db/ChargeCategory.h"
#include "shared/Eras.h"

#include <QString>
#include <QVector>

namespace claims::computation {

// The caption of a charge row ("Room and Board", "Drugs", "Xray/Lab/Others", "O.R.").
QString categoryLabel(Category category);
// The charge category of a row, numbered 1 to 4 as the look-ups and the stored rows take it.
inline shared::ChargeCategory chargeCategoryOf(Category category) { return shared::ChargeCategory(int(category) + 1); }
inline QString categoryNumber(Category category) { return shared::categoryCode(chargeCategoryOf(category)); }

using fees::DoctorGridProfile;

// The sections a window builds beside the charges grid.
struct ComputationSections {
    bool caseRates = false;     // the case-rate pickers and their grid
    bool splitGrid = false;     // the first/second case split grid and its button
    bool creditMemo = false;    // the credit memo box and number
    bool operationSize = false; // Minor, Medium, Major
    bool packageList = false;   // one list of packages with its Case Rate / Z-Benefit captions
    // The extras of the windows since 2009: the age, the in-patient cataract question and refund
    // column, processing, manual allocation and the in-patient Recompute.
    bool laterControls = true;
    // The case-rate windows' own tools: days consumed and available, the confinement history, the
    // doctors' fee note and the HBPS panel.
    bool caseRateTools = true;
};

// What the "Details" button of the 90-day notice opens: the confinement-history dialog, or the
// window's own benefits list, shown and hidden again; the oldest notice has no button.
enum class NinetyDayDetails { HistoryDialog, BenefitsList, None };

struct ComputationProfile {
    shared::RatesEra era = shared::RatesEra::AllCaseRate;
    PatientKind kind = PatientKind::InPatient;
    QString windowName; // the window's objectName ("frmMedComputationACR")
    QString caption;    // its title
    QVector<Category> rows;               // the charge rows, in the grid's order
    Category absorbing = Category::Drugs; // the row that absorbs the case-rate fit
    ComputationSections sections;
    int dayAllowance = 45;             // the insurer's days of a year
    int hemodialysisAllowance = 45;    // the same for a patient on hemodialysis
    QString patientType;               // "INPATIENT" / "OUTPATIENT", as the dialogs take it
    QString saveAccess;                // the access code the save asks for (empty: none)
    QString printAccess;               // the access code of Part 3 and 4 (empty: none)
    DoctorGridProfile doctors;
    bool allocationFromStatement = false; // manual allocation's total is the statement of account's (tbMedSOA)
    bool manualRereadsPackage = false;    // manual allocation reads the current package afresh before the dialog
    bool keysNeedShownButtons = false;    // F1 to F4 run their buttons only while shown, not hidden but enabled
    bool tentativePart34 = false;         // the back-portion button prints the tentative Part 3 and 4 (report 44)
    bool compensableFromStatement = true; // CheckCompensable: a claim with a case-rate package counts its statement of account rows
    bool recomputeNeedsRight = true;      // Recompute is open to a user with menu right 211 only (else to all)
    bool refusedSaveLogged = true;        // a save refused at the access code writes "Click Save Computation"
    NinetyDayDetails ninetyDayDetails = NinetyDayDetails::HistoryDialog;
    QString billedFeeRevenue = QStringLiteral("MD"); // the revenue code of the bill lines the save drops where the site asks

    bool inPatient() const { return kind == PatientKind::InPatient; }
    // The index of a category's row, -1 when the window has no such row.
    int rowOf(Category category) const { return int(rows.indexOf(category)); }
};

// The profile of an era's window for a patient kind. An era that has no windows yet has no
// profile: asking for one throws std::invalid_argument.
const ComputationProfile &computationProfile(shared::RatesEra era, PatientKind kind);

} // namespace claims::computation
