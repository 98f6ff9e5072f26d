/*
 * Turns a menu item name and the selected row into the window or action it stands for.
 * MainCommands::run tries the row command table, then the items with a branch of their own, then
 * the window table, and last the print commands; handles answers for the same names without
 * running anything. Windows open by target name through Targets::open, and the claim travels as
 * the IdNum property or, for some screens, in fields of the shared session. The helpers in
 * commands_detail do the logging, the messages and the connection lookup.
 */
#include "startup/MainCommands.h"

#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/SuiteComponents.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/Receivables.h"
#include "shared/Session.h"
#include "shared/dialogs/SupervisorPasswordDialog.h"
#include "shared/lookups/ClaimLookups.h"
#include "startup/ComputationRouter.h"
#include "startup/CommandsCommon.h"
#include "startup/PatientLists.h"
#include "startup/Targets.h"

#include <QHash>

namespace startup {

using namespace commands_detail;

// ---------------------------------------------------------------------------------------------
// Selection

int Selection::claimList() const { return tab == ListDischarged ? ListConfinements : tab; }

// Each list keeps its claim in a column of its own, so a change to a list's column order must be
// followed here. Tab 2 reads the confinements list. Any other tab number gives an empty string, so
// callers must be ready for one.
QString Selection::tabClaim() const
{
    switch (tab) {
    case 0: return cell(ListConfined, 4);
    case 1: return cell(ListOutPatients, 1);
    case 2: return cell(ListConfinements, 3);
    case 3: return cell(ListComputed, 1);
    case 4: return cell(ListPosted, 4);
    default: return {};
    }
}

// Empty on the posted tab even when a row is selected there; the other tabs answer as tabClaim
// does.
QString Selection::tabClaimWithoutPosted() const { return tab == ListPosted ? QString() : tabClaim(); }

// The range test is needed because claimList passes an unknown tab number through unchanged, and
// cell would then be asked for a list that tabClaim does not know either.
QString Selection::tabName() const { return tab >= 0 && tab <= 4 ? cell(claimList(), 0) : QString(); }

// With 3 rows the action is RemoveRow; with 1 or 0 it is Clear.
ListChange::Action listActionAfterSave(int rows) { return rows > 1 ? ListChange::RemoveRow : ListChange::Clear; }

namespace commands_detail {

// Empty when nobody is signed in, so callers need no null test of their own; log then writes its
// row with an empty employee code.
QString employeeCode()
{
    const suite::UserAccount *u = suite::ActiveUser();
    return u ? u->EmployeeCode() : QString();
}

bool isNumeric(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    t.toDouble(&ok);
    return !t.isEmpty() && ok;
}

// Throws db::Error instead of returning null, so callers can use the reference at once but must
// expect the exception when no default connection is set.
db::Connection &connection()
{
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("No database connection is open."));
    return *c;
}

// Adds the signed-in employee to the log row. Commands that concern no claim pass an empty one.
void log(const QString &remarks, const QString &claim) { shared::SaveLog(employeeCode(), remarks, claim); }

// Builds the TargetCall that the commands share. The properties are appended in the order given,
// and their names must be the ones the target's opener looks up.
void open(const QString &target, const CommandHost &host, std::initializer_list<QPair<QString, QVariant>> properties, bool modal,
          const QString &caption)
{
    TargetCall call;
    call.target = target;
    call.parent = host.parent;
    call.modal = modal;
    call.caption = caption;
    for (const auto &p : properties)
        call.properties.append(p);
    Targets::open(call);
}

// Offers only OK, so there is no answer to hand back.
void message(const QString &text, const QString &title, ui::Prompt::Icon icon, QWidget *parent)
{
    ui::Prompt::message(text, title, icon, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent);
}

} // namespace commands_detail

// ---------------------------------------------------------------------------------------------
// Window table

namespace {

// One menu item that opens a window with fixed properties and needs no selected row. A null
// remarks means that no log row is written.
struct WindowCommand {
    const char *item;
    const char *target;
    QVector<QPair<QString, QVariant>> properties;
    const char *remarks = nullptr; // log row before the window opens
};

// Built once, on the first call, and read by both windowCommand and handles, so a row added here
// is recognized and opened without further changes. The first match wins, so an item belongs here
// once. Items may share a target and differ in properties: mnuPHICBatchReceived and
// mnuTransmittedClaims both open frmViewTransmittal, with ViewType "Tagging" and "View".
const QVector<WindowCommand> &windowTable()
{
    static const QVector<WindowCommand> table = {
        {"mnuF1Cancellation", "frmCancellation", {}},
        {"mnuPHICBatchReceived", "frmViewTransmittal", {{"ViewType", "Tagging"}}},
        {"mnuTransmittedClaims", "frmViewTransmittal", {{"ViewType", "View"}}},
        {"mnuTransmittalReport", "frmTransmittalReport", {}, "Open Transmittal Report"},
        {"mnuTBDotsTransmittalReport", "frmTransmittalTBDots", {}},
        {"mnuBatchPayment", "frmPaymentBatchEntry", {}, "Open Batch Payment Entry"},
        {"mnuPettyCashVoucher", "frmPettyCash", {}},
        {"mnuBatchPrinting", "frmContinuousPrint", {}},
        {"mnuReprintP34", "frmFiledClaimsPrint", {}},
        {"mnuPreviousMemberAvailment", "frmMemberAccount", {}},
        {"mnuPreviousPatientAvailment", "frmPatientAccount", {}},
        {"mnu_RUVPoints", "frmRVS", {{"cmdOk.Visible", false}}},
        {"mnuPHICCaseRates", "frmLookUp", {{"cmdOptions(1).Visible", false}, {"cmdOptions(0).Caption", "Close"}, {"Width", 13080}, {"strCase", "5"}}},
        {"mnuCompenseMed", "frmVwCompenseMed", {}},
        {"mnuMMHR", "frmMandatory", {}},
        {"mnuSummary", "frmMonthlySummary", {}},
        {"mnuReportAndLogBooks", "frmReportList", {}},
        {"mnuUnclaimedRefunds", "frmReportFinancial", {{"ReportType", 11}, {"Width", 8115}, {"Frame1.Enabled", false}}},
        {"mnuFinancialReport_DcrDate", "frmReportFinancial", {{"ReportType", 12}, {"Width", 8115}, {"Frame1.Enabled", false}}},
        {"mnuAccount", "frmReportFinancial", {{"ReportType", 13}, {"Width", 8115}}},
        {"mnuPurging", "frmPurging", {}},
        {"mnuDeleteMember", "frmDeleteMember", {{"DeleteType", true}}},
        {"mnuDeleteEmployer", "frmDeleteMember", {{"DeleteType", false}}},
        {"mnuBuildCaseRates", "frmBuildICD", {}},
        {"mnuBuildICDRVS", "frmBuildICD", {}},
        {"mnuBuildFileLogs", "frmBuildFileLogs", {}},
        {"mnuBF_PHICAccreOfDr", "frmBuildFilePHICDoc", {}},
        {"mnuSignatories", "frmSignatory", {}},
        {"mnu_PatientLogs", "frmSearchLogs", {}},
        {"mnuHospitalInfo", "frmHospInfo", {}},
        {"mnuBatchUpdate", "frmBatchUpdateDeniedClaims", {}},
        {"mnuPatientXML", "PatientXMLFile", {}},
    };
    return table;
}

} // namespace

// Returns false, with nothing logged or opened, when the item is unknown, so that run can go on to
// the print commands. True means the item was recognized; it does not tell whether the window
// opened.
bool MainCommands::windowCommand(const QString &item, const CommandHost &host)
{
    QString target;
    const WindowCommand *found = nullptr;
    for (const WindowCommand &w : windowTable())
        if (item == QLatin1String(w.item)) {
            found = &w;
            target = QString::fromLatin1(w.target);
            break;
        }
    // This item is not in the table because its target depends on a hospital setting read at each
    // call. It leaves found null, which is why the log row and the properties below are guarded.
    if (item == QLatin1String("mnuBuildFilesClassification")) {
        target = shared::hospital().isAllowBuildFileNew ? QStringLiteral("frmBuildFilesNew") : QStringLiteral("frmBuildFiles");
    } else if (!found) {
        return false;
    }
    // Logged before the window opens, because a modal window would hold the row back until it
    // closes.
    if (found && found->remarks)
        log(QString::fromLatin1(found->remarks), QString());
    TargetCall call;
    call.target = target;
    call.parent = host.parent;
    if (found)
        call.properties = found->properties;
    Targets::open(call);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Commands on the claim of the selected row

void MainCommands::DirectFiling(const Selection &s, const CommandHost &host)
{
    // Only a direct filer's claim opens as itself: an admission or a visit would be stored as a
    // direct filing by the screen's save, so any other row starts a new filing.
    const QString claim = s.tabClaim().trimmed();
    // "1234D" opens that filing; "1234" and an empty row both open "NEW". The claim is trimmed
    // first, since a trailing blank in the cell would hide the final D, and the comparison is
    // case-sensitive.
    open(QStringLiteral("frmDirect"), host, {{QStringLiteral("IdNum"), claim.endsWith(QLatin1Char('D')) ? claim : QStringLiteral("NEW")}});
}

void MainCommands::Form1Entry(const Selection &s, const CommandHost &host)
{
    const QString claim = s.tabClaim();
    // The claim reaches the form through the session rather than as a property, so both fields
    // must be set before the window opens. There is no test for an empty row: the fields are then
    // emptied and the form still opens.
    shared::session().Form1HospNum = claim;
    shared::session().Form1IdNum = claim;
    log(QStringLiteral("Open PhilHealth Form1 Entry"), claim.trimmed());
    open(QStringLiteral("frmForm1Entry"), host, {}, false);
}

namespace {
// The computed list's claim on tab 3, the posted list's on tab 4, nothing elsewhere.
QString computedOrPostedClaim(const Selection &s)
{
    if (s.tab == ListComputed)
        return s.cell(ListComputed, 1);
    if (s.tab == ListPosted)
        return s.cell(ListPosted, 4);
    return {};
}
} // namespace

// Works from the computed and posted tabs only; on other tabs, or with no claim in the row, it
// ends without a message.
void MainCommands::MaternityEntry(const Selection &s, const CommandHost &host)
{
    const QString claim = computedOrPostedClaim(s);
    if (claim.isEmpty())
        return;
    open(QStringLiteral("frmMaternity"), host, {{QStringLiteral("IdNum"), claim}});
}

void MainCommands::Slashing(const Selection &s, const CommandHost &host)
{
    const QString claim = s.tabClaim();
    if (claim.isEmpty())
        return;
    // The row's own claim (not the program's current claim) is the one the window opens.
    log(QStringLiteral("Open Slashing for Pharmacy"), claim.trimmed());
    open(QStringLiteral("frmSlashingInfo"), host, {{QStringLiteral("IdNum"), claim}});
}

// Reads the posted list directly instead of going through tabClaim, so the tab that shows plays no
// part.
void MainCommands::IndividualTagging(const Selection &s, const CommandHost &host)
{
    const QString claim = s.cell(ListPosted, 4);
    if (claim.isEmpty())
        return;
    open(QStringLiteral("frmPHICReceived"), host, {{QStringLiteral("IdNum"), claim}});
}

void MainCommands::ReturnedClaims(const Selection &s, const CommandHost &host)
{
    const QString claim = computedOrPostedClaim(s);
    if (claim.isEmpty())
        return;
    // A claim can only be returned after it was sent, so one not yet transmitted gets a message
    // and no window. The claim is trimmed for this check but passed on as the cell holds it.
    if (!shared::IsClaimTransmitted(claim.trimmed())) {
        message(QStringLiteral("Patient claim was not yet transmitted!"), QString(), ui::Prompt::Icon::None, host.parent);
        return;
    }
    open(QStringLiteral("frmDeferredClaims"), host, {{QStringLiteral("IdNum"), claim}});
}

void MainCommands::PaymentEntry(const Selection &s, const CommandHost &host)
{
    // Logged before the tests below, so the row records the command even when no window opens.
    log(QStringLiteral("Open Payment Entry"), QString());
    if (s.tab != ListPosted)
        return;
    const QString claim = s.cell(ListPosted, 4).trimmed();
    // The refusal is asked for before the empty test, so any text paymentRefusal has for an empty
    // claim is shown; without one, an empty row ends silently. The site setting tells it whether
    // direct filers may have payments.
    if (const QString refusal = shared::paymentRefusal(claim, host.site.paymentsForDirectFilers); !refusal.isEmpty()) {
        message(refusal, QString(), ui::Prompt::Icon::None, host.parent);
        return;
    }
    if (claim.isEmpty())
        return;
    open(QStringLiteral("frmPaymentList"), host, {{QStringLiteral("IdNum"), claim}});
}

void MainCommands::ReasonForUnderpayment(const Selection &s, const CommandHost &host)
{
    if (s.tab != ListPosted)
        return;
    const QString claim = s.cell(ListPosted, 4).trimmed();
    // Only claims ending in "D" stop here. An empty claim does not end in "D", so it falls through
    // to the next test and gets that message instead.
    if (claim.endsWith(QLatin1Char('D'))) {
        message(QStringLiteral("You can't post reason for direct filers."), QString(), ui::Prompt::Icon::None, host.parent);
        return;
    }
    // A letter needs its claim: an empty row says so instead of opening an empty window.
    if (claim.isEmpty()) {
        message(QStringLiteral("Please select the patient's claim first."), QString(), ui::Prompt::Icon::Information, host.parent);
        return;
    }
    open(QStringLiteral("frmReason"), host, {{QStringLiteral("IdNum"), claim}});
}

// Serves three menu items with two windows. mnuHemoLedger opens frmReportOthers; of the others,
// mnuChemoLedger gives ReportType 3, and whatever else is passed gives 2 with the radiotherapy
// caption. So a new ledger item needs its own case here as well as in run and handles.
void MainCommands::Ledger(const QString &item, const Selection &s, const CommandHost &host)
{
    const QString claim = s.tabClaim();
    if (claim.isEmpty())
        return;
    if (item == QLatin1String("mnuHemoLedger")) {
        open(QStringLiteral("frmReportOthers"), host, {{QStringLiteral("IdNum"), claim}, {QStringLiteral("strtype"), 1}, {QStringLiteral("ReportType"), 29}});
        return;
    }
    const bool chemo = item == QLatin1String("mnuChemoLedger");
    open(QStringLiteral("frmView"), host,
         {{QStringLiteral("IdNum"), claim}, {QStringLiteral("ReportType"), chemo ? 3 : 2}, {QStringLiteral("WhatReport"), 39}}, false,
         chemo ? QStringLiteral("Chemotherapy Ledger") : QStringLiteral("Radiotherapy Ledger"));
}

namespace {
// The claim and name of the selected row for the suite's components: column 4 on tabs 0 and 4,
// column 1 on tabs 1 and 3, the confinement's column 3 on tab 2; the name from column 0.
QPair<QString, QString> componentRow(const Selection &s)
{
    // The claim columns are the same as in Selection::tabClaim, so a change to a list's columns
    // must be made in both places. Another tab gives an empty pair, which the callers take as no
    // claim.
    switch (s.tab) {
    case 0:
    case 4: return {s.cell(s.tab, 4), s.cell(s.tab, 0)};
    case 1:
    case 3: return {s.cell(s.tab, 1), s.cell(s.tab, 0)};
    case 2: return {s.cell(ListConfinements, 3), s.cell(ListConfinements, 0)};
    default: return {};
    }
}
} // namespace

void MainCommands::CF4Entry(const Selection &s, const CommandHost &host)
{
    const auto [claim, name] = componentRow(s);
    // An empty row opens nothing (the last selected claim is not this row's).
    if (claim.isEmpty())
        return;
    // Set only after the empty test, so an empty row leaves the session's selected claim as it
    // was.
    shared::session().SelectedIdNum = claim;
    suite::ClaimForm4Entry component;
    if (suite::UserAccount *u = suite::ActiveUser())
        component.ActiveConnection = u->sqlconnection();
    suite::clsCF4 entry;
    const QString selected = shared::session().SelectedIdNum;
    entry.IdNum = selected;
    entry.StationID = QStringLiteral("PHIC");
    // A claim "1234 " with the name "Santos " gives "CF4 Entries - 1234 Santos". Only the title is
    // trimmed; IdNum keeps the cell's text.
    entry.Title = QStringLiteral("CF4 Entries - ") + selected.trimmed() + QLatin1Char(' ') + name.trimmed();
    entry.EmployeeCode = employeeCode();
    entry.nonmodal = false;
    // A false result is the component's way to report failure, and its LastError is what the user
    // sees.
    if (!entry.showEntry())
        message(entry.LastError(), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information, host.parent);
}

void MainCommands::ExamResults(const Selection &s, const CommandHost &host)
{
    const QString claim = componentRow(s).first;
    if (claim.isEmpty())
        return;
    shared::session().SelectedIdNum = claim;
    suite::PatientResultsViewer viewer;
    viewer.mvarIDNum = claim;
    // May be null when nobody is signed in; the viewer is given the pointer as it is.
    viewer.user = suite::ActiveUser();
    viewer.mvarHospNum = selectedHospNum(connection(), claim.trimmed()); // the server compares without trailing blanks
    // On tabs 1 and 3 this column is the claim already tested above, so the test adds something
    // only on tabs 0, 2 and 4. By now the session's selected claim has changed even if the viewer
    // does not open.
    if (s.cell(s.tab, 1).isEmpty())
        return;
    if (!viewer.ShowForm())
        message(viewer.LastError(), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information, host.parent);
}

// The site decides who may pass: either anyone who satisfies the supervisor password dialog, or a
// signed-in user with the right "A". Both branches return on refusal, so the window opens only
// after one of them has let the user through.
void MainCommands::OpenUsers(const CommandHost &host)
{
    if (host.site.supervisorOpensUserRights) {
        frmPassword password(host.parent);
        password.exec();
        if (!password.OKCharge) {
            message(QStringLiteral("Access Denied"), QStringLiteral("Message"), ui::Prompt::Icon::Information, host.parent);
            return;
        }
    } else {
        suite::UserAccount *u = suite::ActiveUser();
        // The order matters: the null test guards the calls after it, and the right is asked for
        // only once CheckUserSettings has succeeded. A failure at any step denies access.
        if (!u || !u->CheckUserSettings() || !u->Have_Rights(QStringLiteral("A"))) {
            message(QStringLiteral("Access Denied!"), QStringLiteral("Message"), ui::Prompt::Icon::Warning, host.parent);
            return;
        }
    }
    open(QStringLiteral("frmUserSetting"), host, {});
}

// Posts nothing itself, but tells the user where payments are entered. The text quotes menu and
// tab captions, so it must follow when those are renamed.
void MainCommands::ManualPosting(const CommandHost &host)
{
    ui::Prompt::message(QStringLiteral("PhilHealth's payments are posted by hand with Payment Entry (the claim chosen on the 5. Posted list) "
                                       "or, for one receipt over many claims, with Data Entry > Batch Payment Entry."),
                        QStringLiteral("Manual Posting"), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, host.parent);
}

// Shows directions only; no employer is read or changed here.
void MainCommands::Employers(const CommandHost &host)
{
    ui::Prompt::message(QStringLiteral("Employers are entered with their member on PhilHealth Form 1 Entry (the employer's number, name and "
                                       "address, or one picked with its \"...\" button) and removed with Data Entry > Delete Employer."),
                        QStringLiteral("Employers"), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, host.parent);
}

// ---------------------------------------------------------------------------------------------
// Dispatch

namespace {
using RowCommand = void (*)(const Selection &, const CommandHost &);
// Commands that need just the selection and the host go here: run calls them and handles
// recognizes them from this one table. A command with another signature, such as Ledger or
// OpenUsers, needs its own branch in run.
const QHash<QString, RowCommand> &rowCommands()
{
    static const QHash<QString, RowCommand> table = {
        {QStringLiteral("mnuDirect"), &MainCommands::DirectFiling},
        {QStringLiteral("mnuForm1"), &MainCommands::Form1Entry},
        {QStringLiteral("mnuMaternityEntry"), &MainCommands::MaternityEntry},
        {QStringLiteral("mnuSlashing"), &MainCommands::Slashing},
        {QStringLiteral("mnuPHICReceived"), &MainCommands::IndividualTagging},
        {QStringLiteral("mnuRTHClaims"), &MainCommands::ReturnedClaims},
        {QStringLiteral("mnuPaymentEntry"), &MainCommands::PaymentEntry},
        {QStringLiteral("mnuReason"), &MainCommands::ReasonForUnderpayment},
        {QStringLiteral("mnuCF4Entry"), &MainCommands::CF4Entry},
        {QStringLiteral("mnuViewResults"), &MainCommands::ExamResults},
        {QStringLiteral("PrintStatementOfAccounts"), &MainCommands::PrintStatementOfAccounts},
        {QStringLiteral("mnuPartVStandard"), &MainCommands::PartVStandard},
    };
    return table;
}
} // namespace

bool MainCommands::handles(const QString &item)
{
    // The items that run or windowCommand treat by name, outside any table. A new branch of that
    // kind must be listed here too, or handles denies an item that run would carry out.
    static const QStringList others = {
        QStringLiteral("mnuAutomaticComputation"), QStringLiteral("mnuHemoLedger"), QStringLiteral("mnuChemoLedger"),
        QStringLiteral("mnuRadioLedger"), QStringLiteral("mnuUserSetting"), QStringLiteral("mnuBuildFilesClassification"),
        QStringLiteral("mnu_Employer"),
    };
    if (rowCommands().contains(item) || others.contains(item))
        return true;
    for (const WindowCommand &w : windowTable())
        if (item == QLatin1String(w.item))
            return true;
    return printCommandNames().contains(item);
}

// Returns true when the item was recognized, even if the command then refused or did nothing:
// mnuMaternityEntry on tab 0 returns true with no window opened. Only automatic computation writes
// to change, so the caller should set its starting value beforehand.
bool MainCommands::run(const QString &item, const Selection &selection, const CommandHost &host, ListChange *change)
{
    if (const auto it = rowCommands().constFind(item); it != rowCommands().constEnd()) {
        it.value()(selection, host);
        return true;
    }
    if (item == QLatin1String("mnuAutomaticComputation")) {
        const ListChange c = ComputationRouter::run(selection, host);
        // The caller may pass null when it has no list to update; the computation runs either way.
        if (change)
            *change = c;
        return true;
    }
    if (item == QLatin1String("mnuHemoLedger") || item == QLatin1String("mnuChemoLedger") || item == QLatin1String("mnuRadioLedger")) {
        Ledger(item, selection, host);
        return true;
    }
    if (item == QLatin1String("mnuUserSetting")) {
        OpenUsers(host);
        return true;
    }
    if (item == QLatin1String("mnu_Employer")) {
        Employers(host);
        return true;
    }
    // Reached by items without a branch above. For example, mnuBatchPayment is found in the window
    // table, logs "Open Batch Payment Entry" and opens frmPaymentBatchEntry. An item unknown there
    // too is left to printCommand, whose result becomes the answer.
    if (windowCommand(item, host))
        return true;
    return printCommand(item, selection, host);
}

} // namespace startup
