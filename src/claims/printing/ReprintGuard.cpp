/*
 * Decides whether a sheet of a claim form may print, and records it once it has. beforePrint
 * questions the clerk, and for a repeat the supervisor, and leaves its verdict in allowed_ and
 * supervisorReprint_; afterPrint reads both, so the two are called in that order around a print.
 * What afterPrint stores in tbMedPatient is what printedBefore finds the next time.
 */
#include "claims/printing/ReprintGuard.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"

namespace claims::printing {

ReprintGuard::ReprintGuard(db::Connection &connection, QString idNum, QString sheet, bool guarded, bool lockedForms, QString employeeCode,
                           SupervisorSignIn supervisorSignIn)
    : c_(connection), idNum_(std::move(idNum)), sheet_(std::move(sheet)), guarded_(guarded), lockedForms_(lockedForms),
      employeeCode_(std::move(employeeCode)), signIn_(std::move(supervisorSignIn))
{
}

bool ReprintGuard::printedBefore(db::Connection &c, const QString &idNum, const QString &sheet)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Form2Printed, '') AS Form2Printed, COALESCE(isForm2Printed, 0) AS isForm2Printed "
                                                   "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                    {idNum});
    if (rs.RecordCount() == 0)
        return false;
    const QString printed = rs.valueAt(0, rs.fieldIndex(QStringLiteral("Form2Printed"))).toString();
    const bool marked = rs.valueAt(0, rs.fieldIndex(QStringLiteral("isForm2Printed"))).toDouble() != 0;
    // The empty sheet is ruled out because any text contains the empty one, and a marked claim
    // would then count as printed.
    return marked && !sheet.isEmpty() && printed.contains(sheet);
}

bool ReprintGuard::beforePrint()
{
    // Both results start afresh, so a pass or a refusal from the last print does not carry over.
    supervisorReprint_ = false;
    allowed_ = true;
    // The claim is read only when the form is guarded and the setting is on.
    if (!guarded_ || !lockedForms_ || !printedBefore(c_, idNum_, sheet_))
        return true;
    const bool again = ui::Prompt::message(QStringLiteral("You have already printed this form! \nAre you sure do you want to print another copy?"),
                                           QStringLiteral("MESSAGES"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo,
                                           ui::Prompt::Answer::No) == ui::Prompt::Answer::Yes;
    if (!again) {
        allowed_ = false;
        return false;
    }
    ui::Prompt::message(QStringLiteral("Please ask assistance to Billing head for the security pass. Thank you."), QStringLiteral("MESSAGES"));
    // A guard built without a sign-in function refuses the reprint, as a rejected sign-in does.
    if (!signIn_ || !signIn_()) {
        ui::Prompt::message(QStringLiteral("Access Denied"), QStringLiteral("Message"), ui::Prompt::Icon::Information);
        allowed_ = false;
        return false;
    }
    supervisorReprint_ = true;
    return true;
}

void ReprintGuard::afterPrint(bool printed)
{
    // allowed_ stays false until beforePrint lets a print through, so a call without it writes
    // nothing.
    if (!printed || !allowed_ || !guarded_ || supervisorReprint_)
        return;
    c_.transaction([&] {
        shared::SaveLog(c_, employeeCode_, QStringLiteral("Print Claim Form 2"), idNum_.trimmed());
        // With the setting off the print is still logged, but the claim stays unmarked.
        if (lockedForms_)
            c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isForm2Printed = 1, Form2Printed = COALESCE(Form2Printed, '') || ? "
                                      "WHERE IDNum = ?"),
                       {sheet_, idNum_});
    });
}

} // namespace claims::printing
