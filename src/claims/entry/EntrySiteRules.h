#pragma once
#include <QString>

namespace claims::entry {

// What the claim entry screens (claim form 2 entry, claim form 1, the doctors' grid) do
// differently at each client site, filled once from the site code so that the screens ask a rule
// rather than compare site codes.
struct EntrySiteRules {
    bool qualityObjective = false;            // saves update the claim's quality-objective record (QAH)
    bool unprintedListQuestion = false;       // printing asks to take the claim off the unprinted list (QAH)
    bool cashMedsOutsideTotal = false;        // ticked cash medicines (row e) stay out of the charges' total (QAH)
    bool diagnosisWithIcd = false;            // a written final diagnosis fills the grid with its ICD codes (QAH)
    bool visitPeriod = false;                 // a visit's doctor row shows the visit's dates, not "Daily Visit" (QAH)
    bool admittingTypeBoxesRequired = false;  // the admitting type's code and description must be filled (QJ)
    bool dischargeTime = false;               // the discharge keeps its own time (FOXT)
    bool transmittalCategory = false;         // the member type's transmittal category frame (TWQ)
    bool benefitPackageTotal = false;         // the charges' total row reads "Benefit Package" under a case rate (ZELQA, TWQ)
    bool payOrService = false;                // the pay-or-service frame (QELT)
    bool admissionTimeEditable = false;       // an in-patient's admission time can be changed (VLQ)
    bool historyOnLoad = false;               // an in-patient's history fills the diagnoses at load (YOKRA)
    bool noPatientHistory = false;            // the patient's history never fills the diagnoses (WIB)
    bool doctorTotalFromShares = false;       // a doctor's actual fee follows its two shares (WIB)
    bool printOptions = false;                // "Print Claim" offers the print options first (KUVA, QELT)
    bool historyAfterDiagnosisDialog = false; // the history fills the diagnoses after the records' diagnosis (FARNEB)
    bool inPatientDischargeEditable = false;  // case-rate era: an in-patient's discharge date and time can be changed (VLQ, TWEP, FOXT, WIB)
    bool visitDischargeTimeWithEr = false;    // case-rate era: a visit with an emergency-room number has its discharge time editable (QELT)
};

EntrySiteRules entrySiteRules(const QString &site);

} // namespace claims::entry
