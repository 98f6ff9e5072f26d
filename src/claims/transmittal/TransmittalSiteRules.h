#pragma once
#include <QString>

namespace claims::transmittal {

// What the transmittal windows do differently at each client site, in one table, so that the
// windows ask a rule rather than compare site codes.
struct TransmittalSiteRules {
    bool caseTypeCombo = false;        // the type combo lists tbCaseType (QELT, GUX)
    bool hidesPicker = false;          // no "Patient For Transmittal " button (TOLA)
    bool hemoFrame = false;            // "Hemodialysis"/"Voluntary" boxes and the hemo staging filter (QELT)
    bool everyProgramme = false;       // all five programme options are offered (QAH)
    bool subtypeLayout = false;        // subtype and transmittal-type frames in view; subtype in the count and lists (TWQ)
    bool claimLayout = false;          // the grid's confinement and amount columns (BRIQ)
    bool stagingTopTen = false;        // staging views list at most ten claims (KUVA)
    bool transTypeTopTen = false;      // the transmittal-type view lists at most ten claims (GUX, KUVA)
    bool newLists = false;             // the "_New" list procedures (GUX, QELT, BLUVET)
    bool subtypeListArgument = false;  // the lists take the subtype letter (TWQL)
    bool splitCounters = false;        // fee-for-service and case-rate counters (KUVAs)
    bool yearCounter = false;          // numbers "year-sequence" (YOKRA)
    bool printsSeveralNumbers = false; // a date with several numbers still prints here (ZELQA)
    bool typedLetterNumber = false;    // the clerk types the letter's number (TWEP)
    bool qualityObjective = false;     // the quality-objective record follows the letter and form 1 cancellations (QAH)
    bool receivedMessage = false;      // the received date follows "already transmitted" (QAH)
    bool stagingUserId = false;        // staging rows carry the user (QELT, KUVA)
    bool emptyTrackingNumber = false;  // staging rows carry no tracking number (KUVA)
    bool fullStagingRow = false;       // the twelve-column staging insert (QELT)
    bool programmeLetterType = false;  // the letter names the programme, no check for Hemo/Chemo batches of all patients (YOKRA)
    bool userStagingOnly = false;      // the transmittal-type view lists only the user's rows (QELT)
    bool letterUserName = false;       // the letter prints the user's name (KUVA)
};

const TransmittalSiteRules &transmittalSiteRules(const QString &site);

} // namespace claims::transmittal
