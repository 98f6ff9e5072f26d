/*
 * Routes the Automatic Computation command to the window that fits a claim. The selected tab gives
 * the claim, its admission date gives the rates era, and era, kind of patient and site rules give
 * the target name. The look-ups are passed in as functions, so the routing itself does not depend
 * on where the answers come from. The result tells the caller which list to update after a save.
 */
#include "startup/ComputationRouter.h"

#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/lookups/PatientLookups.h"
#include "startup/CommandsCommon.h"
#include "startup/PatientLists.h"
#include "startup/Targets.h"

namespace startup {

using namespace commands_detail;

// Binds each look-up to the shared database functions; the query runs when the router calls it,
// not here.
RouterLookups databaseRouterLookups()
{
    RouterLookups l;
    l.admissionDate = [](const QString &id) { return shared::GetAdmissionDate(id); };
    l.hospitalNumber = [](const QString &id) { return selectedHospNum(connection(), id.trimmed()); };
    l.confinementDays = [](const QString &hospNum, bool owwa) { return shared::GetPatientConfinementCount(hospNum, QString(), owwa); };
    l.erTag = [](const QString &id) { return shared::GetERTag(id); };
    l.hasForm1 = [](const QString &id) { return shared::HasForm1(id); };
    return l;
}

namespace {

enum class Patients { In, Out };

// One pass of the router for a list, a claim and a kind of patient; false when it stopped.
ListChange route(const Selection &s, const CommandHost &host, const RouterLookups &l, Patients patients, bool &stopped)
{
    ListChange none;
    const int tab = s.tab;
    QString claim;
    // Each list keeps the claim number in a different column, so the tab picks both list and cell.
    switch (tab) {
    case 0: claim = s.cell(ListConfined, 4); break;
    case 1: claim = s.cell(ListOutPatients, 1); break;
    case 2: claim = s.cell(ListConfinements, 3); break;
    case 3: claim = s.cell(ListComputed, 1); break;
    default: return none;
    }
    // Setting stopped tells run not to start a second pass. Closing a window without saving does
    // not set it.
    if (claim.isEmpty()) {
        stopped = true;
        return none;
    }
    // The admission date text ("MM/dd/yyyy"); an empty or unreadable text belongs to no era:
    // nothing opens.
    const QDate admission = QDate::fromString(l.admissionDate(claim).trimmed(), QStringLiteral("MM/dd/yyyy"));
    const shared::RatesEra era = shared::ratesEra(admission, shared::hospital().ACRFormsImplementationDate.date());
    if (era == shared::RatesEra::Unknown) {
        stopped = true;
        return none;
    }
    const bool out = patients == Patients::Out;
    QString window;
    // Claims of this era skip the session update, the 45-day limits and the claim form 1 check.
    if (era == shared::RatesEra::Pre2009) {
        window = out ? QStringLiteral("frmMedComputationOP") : QStringLiteral("frmMedComputation");
    } else {
        QString hospNum;
        if (tab == 0 || tab == 1 || (tab == 3 && out)) {
            // Must come before the hospital number look-up below, which reads the claim back from
            // the session.
            shared::session().SelectedIdNum = claim;
        }
        if (tab == 0 || tab == 1)
            hospNum = l.hospitalNumber(shared::session().SelectedIdNum);
        else if (tab == 2)
            hospNum = s.cell(ListDischarged, 2);
        else
            hospNum = s.cell(ListComputed, 5);
        const bool vlq = host.site.yearlyConfinementLimit;
        // The limit is reached at 45: a count of 44 goes on, 45 stops with the warning. Only sites
        // with the yearly limit refuse, and the same rule is applied next to the OWWA days.
        if (l.confinementDays(hospNum, false) >= 45 && vlq) {
            message(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth."), QStringLiteral("Warning"),
                    ui::Prompt::Icon::Information, host.parent);
            stopped = true;
            return none;
        }
        if (l.confinementDays(hospNum, true) >= 45 && vlq) {
            message(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for OWWA."), QStringLiteral("Warning"),
                    ui::Prompt::Icon::Information, host.parent);
            stopped = true;
            return none;
        }
        const bool acr = era == shared::RatesEra::AllCaseRate;
        bool inPatientWindow = !out;
        // At sites with this rule an emergency visit is computed in the in-patient window. The tag
        // is looked up only for out-patients there. The patient still counts as an out-patient
        // when the list to update is chosen.
        if (out && host.site.erVisitAsInPatient && l.erTag(claim) == QLatin1String("W/ ER"))
            inPatientWindow = true;
        if (inPatientWindow)
            window = acr ? QStringLiteral("frmMedComputationACR") : QStringLiteral("frmMedComputationNew");
        else
            window = acr ? QStringLiteral("frmMedComputationOPACR") : QStringLiteral("frmMedComputationOPNew");
        // Only the discharged tab with an all-case-rate claim is held back for a missing claim
        // form 1, unless the site computes without it.
        if (tab == 2 && acr && !host.site.computationWithoutForm1 && !l.hasForm1(claim.trimmed())) {
            message(QStringLiteral("Please fill out the Patient's Claim Form 1 to proceed. Thank you!"), QStringLiteral("REMINDERS"),
                    ui::Prompt::Icon::Information, host.parent);
            stopped = true;
            return none;
        }
    }
    TargetCall call;
    call.target = window;
    call.parent = host.parent;
    call.set(QStringLiteral("IdNum"), claim);
    Targets::open(call);

    // The list the row leaves after a save.
    int list = -1;
    // On tab 3 an out-patient or a claim from before 2009 matches no branch, so list stays -1 and
    // no change is reported even after a save.
    if (tab == 0 || tab == 1)
        list = tab;
    else if (tab == 2)
        list = ListConfinements;
    else if (tab == 3 && !out && era != shared::RatesEra::Pre2009)
        list = ListComputed;
    // The opener reports through the call's results, so they are read after open returns; a
    // missing SavedEntry counts as not saved.
    if (list < 0 || !call.results.value(QStringLiteral("SavedEntry")).toBool())
        return none;
    return {list, listActionAfterSave(s.rows[list])};
}

} // namespace

ListChange ComputationRouter::run(const Selection &s, const CommandHost &host, const RouterLookups &lookups)
{
    // Written on every run, also when the tab has no route or the claim is refused, and without a
    // claim number.
    log(QStringLiteral("Open Automatic Computation"), QString());
    bool stopped = false;
    switch (s.tab) {
    case 0:
    case 2: return route(s, host, lookups, Patients::In, stopped);
    case 1: return route(s, host, lookups, Patients::Out, stopped);
    // The computed list can ask for both kinds of patient. The in-patient pass goes first, and if
    // it stops, the out-patient pass is skipped, so the user does not meet the same refusal twice.
    case 3: {
        ListChange change;
        if (s.inPatientOption)
            change = route(s, host, lookups, Patients::In, stopped);
        if (!stopped && s.outPatientOption) {
            const ListChange c = route(s, host, lookups, Patients::Out, stopped);
            if (c.action != ListChange::None)
                change = c;
        }
        return change;
    }
    default: return {};
    }
}

} // namespace startup
