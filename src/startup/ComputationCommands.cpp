/*
 * Opens the computation window for the claim selected in the discharged or computed list. The
 * command finds the claim and the kind of patient, lets the admission date decide whether a window
 * fits, runs that window modally and loads the list again if something was saved. Claims and lists
 * that do not fit get a notice instead.
 */
#include "startup/ComputationCommands.h"

#include "claims/computation/frmMedComputationACR.h"
#include "platform/db/Connection.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "startup/PatientLists.h"
#include "startup/frmMedicare.h"

#include <QRadioButton>
#include <QTabWidget>

namespace startup {

namespace {
void notAvailable(QWidget *parent, const QString &item)
{
    ui::Prompt::message(QStringLiteral("\"%1\" is not available yet.").arg(item), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information,
                        ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent);
}
} // namespace

ComputationWindowKind chooseComputationWindow(const QString &idNum, bool outPatient)
{
    db::Connection *c = db::defaultConnection();
    if (!c || idNum.trimmed().isEmpty())
        return ComputationWindowKind::None;
    // A table name cannot be bound as a query parameter, so it is chosen from two fixed names and
    // put into the statement; the claim number is bound.
    const QString table = outPatient ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
    const QDateTime admission = db::toDateTime(c->scalar(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(table), {idNum.trimmed()}));
    const QDateTime from = shared::hospital().ACRFormsImplementationDate;
    // Only the days are compared, so an admission at any hour of the implementation date itself
    // qualifies. Without a valid implementation date every claim with an admission date passes.
    if (!admission.isValid() || (from.isValid() && admission.date() < from.date()))
        return ComputationWindowKind::None;
    return outPatient ? ComputationWindowKind::OutPatient : ComputationWindowKind::InPatient;
}

void plugComputationWindows(frmMedicare &window)
{
    frmMedicare *w = &window;
    window.setCommand(QStringLiteral("mnuAutomaticComputation"), [w] {
        suite::UserAccount *u = suite::ActiveUser();
        // Logged before the checks, so a refused attempt leaves a row too.
        shared::SaveLog(u ? u->EmployeeCode() : QString(), QStringLiteral("Open Automatic Computation"));
        const int tab = w->ssTabMed->currentIndex();
        if (tab != TabDischarge && tab != TabComputed) {
            notAvailable(w, QStringLiteral("Data Entry > Automatic Computation for this list"));
            return;
        }
        const QString claim = w->GetIDNUM();
        if (claim.trimmed().isEmpty())
            return;
        // The discharged list holds in-patients here; only the computed list asks the option
        // button, which may be absent.
        const bool outPatient = tab == TabComputed && w->optInOut[1] && w->optInOut[1]->isChecked();
        const ComputationWindowKind kind = chooseComputationWindow(claim, outPatient);
        if (kind == ComputationWindowKind::None) {
            notAvailable(w, QStringLiteral("Automatic Computation of claims before the all-case-rate forms"));
            return;
        }
        // Both windows are handled through their common base, so number, exec and saved state need
        // no second branch. The claim number must be set before exec.
        std::unique_ptr<claims::computation::ComputationWindow> dialog;
        if (kind == ComputationWindowKind::InPatient)
            dialog = std::make_unique<claims::computation::frmMedComputationACR>(w);
        else
            dialog = std::make_unique<claims::computation::frmMedComputationOPACR>(w);
        dialog->setIdNum(claim);
        dialog->exec();
        // The list is reloaded only after a save; closing without one leaves it as it is.
        if (dialog->SavedEntry())
            w->LoadLists(tab);
    });
}

} // namespace startup
