#pragma once
#include <QDate>
#include <QString>

// The program-wide values of one run: the claim being worked on, the signed-in user's right
// flags and the supervisor-validation flag. The start-up fills them; every form reads them.
namespace shared {

struct Session {
    // The program's current claim (set by the entry screens' IdNum and some print commands).
    QString CurrentIdNum;
    // The main window's own selected claim: the claim of the list row that last took the focus.
    QString SelectedIdNum;

    // Right flags loaded from the user's rights; false until loaded.
    bool RightDataEntry = false;
    bool RightAutomaticComputation = false;
    bool RightPaymentEntry = false;
    bool RightSOAComplete = false;
    bool RightClaimForm34 = false;
    bool RightClaimForm2 = false;
    bool RightReasonUnderpayment = false;
    bool RightIndividualTagging = false;
    bool RightForm1Entry = false;
    bool RightTransmittalReport = false;

    // Set by the access-code dialog when a supervisor validated the pending action.
    bool UserValidated = false;

    // The patient and claim chosen in the claim form 1 patient search (both empty when none was
    // chosen); the main window's claim form 1 command also sets both to its selected claim.
    QString Form1HospNum;
    QString Form1IdNum;
};

// The one session of the program.
Session &session();

} // namespace shared
