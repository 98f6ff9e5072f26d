/*
 * Keeps the table of target names and captions and, beside it, the openers registered for them. A
 * call goes from Targets::open to the recorder if one is set, else to the target's opener, else to
 * the "not available yet" message. The state sits in one function-local registry, which loads the
 * default openers the first time it is touched, so callers need no set-up step. Nothing here locks
 * that state.
 */
#include "startup/Targets.h"

#include "platform/ui/Prompt.h"

#include <QHash>

namespace startup {

namespace {

// Name is the key a call is matched by, so it must be spelled as in registerOpener; caption is the
// text the clerk sees.
struct Target {
    const char *name;
    const char *caption;
};

// The targets of the main window's commands and routers, by the subsystem that builds them.
const Target kTargets[] = {
    // Shared pickers
    {"frmMemberAccount", "View Previous Member Availment"},
    {"frmPatientAccount", "View Previous Patient Availment"},
    {"frmRVS", "RUV"},
    // Report viewers
    {"frmView", "Report Viewer"},
    {"frmView2", "Report Viewer 2"},
    {"frmView3", "Report Viewer 3"},
    // Claim entry and claim form 1
    {"frmEntryACR", "PhilHealth Data Entry"},
    {"frmForm1Entry", "PhilHealth Form 1 Entry"},
    // Claim form printing
    {"PrintForm2", "Claim Form II"},
    {"PrintBlankForm", "Blank Claim Form"},
    {"frmLoadSignatory", "Search Signatory"},
    {"frmClaimForm3", "Claim Form 3"},
    {"frmContinuousPrint", "Computed Claims Only"},
    {"frmFiledClaimsPrint", "With Form 2"},
    // Benefit computation windows
    {"frmMedComputationACR", "Automatic Computation"},
    {"frmMedComputationOPACR", "Automatic Computation (Out-Patient)"},
    {"frmLookUp", "PHIC Case Rates"},
    // Slashing
    {"frmSlashingInfo", "Slashing for Pharmacy"},
    {"frmVwCompenseMed", "Compensable Medicine"},
    // Transmittal and follow-up
    {"frmCancellation", "Form 1 Cancellation"},
    {"frmViewTransmittal", "Transmitted Claims"},
    {"frmTransmittalReport", "Transmittal Report"},
    {"frmTransmittalTBDots", "TB-DOTS Transmittal Report"},
    {"frmPHICReceived", "Individual Tagging"},
    {"frmDeferredClaims", "Returned to Hospital Claims"},
    {"frmBatchUpdateDeniedClaims", "Batch Update Claims for Denial"},
    {"frmNearlyElapsedClaims", "Nearly Elapsed Patient"},
    {"frmRTHList", "Returned To Hospital"},
    {"PatientXMLFile", "Patient XML File"},
    // Payments
    {"frmPaymentList", "Payment Entry"},
    {"frmPaymentBatchEntry", "Batch Payment Entry"},
    {"frmPettyCash", "Petty Cash Voucher"},
    {"frmReason", "Reason for Underpayment"},
    // Report catalogue
    {"frmReportList", "Reports And Logbooks"},
    {"frmMonthlySummary", "Monthly Summary of Activities"},
    {"frmReportFinancial", "Financial Report on Unclaimed Refunds"},
    {"frmReportOthers", "Hemodialysis Ledger"},
    {"frmMandatory", "Mandatory Monthly Report Hospital"},
    // User rights, reference data
    {"frmUserSetting", "User Setting"},
    {"frmPurging", "Purging"},
    {"frmDeleteMember", "Delete Member"},
    {"frmBuildICD", "Case Rates"},
    {"frmBuildFilesNew", "Classification"},
    {"frmBuildFiles", "Classification"},
    {"frmBuildFileLogs", "Build File Logs"},
    {"frmBuildFilePHICDoc", "PHIC Accreditation of Doctor"},
    {"frmSignatory", "Signatories"},
    {"frmSearchLogs", "Logs"},
    {"frmHospInfo", "Hospital Information"},
    // Maternity, older entry screens, direct filing
    {"frmMaternity", "Maternity Data Entry"},
    {"frmEntry", "PhilHealth Data Entry (Case-Rate Era)"},
    {"frmOldEntry", "PhilHealth Data Entry (Earlier Forms)"},
    {"frmDirect", "Direct Filing"},
    // Older computation windows
    {"frmMedComputation", "Automatic Computation (In-Patient)"},
    {"frmMedComputationOP", "Automatic Computation (Out-Patient)"},
    {"frmMedComputationNew", "Automatic Computation (2009 Rates)"},
    {"frmMedComputationOPNew", "Automatic Computation (Out-Patient, 2009 Rates)"},
};

// Each name in order has an entry in captions. A name is in openers only while it has an opener,
// so absence there is what "not available yet" means.
struct Registry {
    QStringList order;
    QHash<QString, QString> captions;
    QHash<QString, TargetOpener> openers;
    // Empty when calls go to their openers.
    TargetOpener recorder;
    bool defaultsLoaded = false;
};

Registry &registry()
{
    // Built once from the table. The openers are not loaded inside this initialiser, because
    // registering them calls registry() again, and a static must not be re-entered while it is
    // being initialised.
    static Registry r = [] {
        Registry reg;
        for (const Target &t : kTargets) {
            reg.order << QString::fromLatin1(t.name);
            reg.captions.insert(QString::fromLatin1(t.name), QString::fromLatin1(t.caption));
        }
        return reg;
    }();
    if (!r.defaultsLoaded) {
        // Set before the call below: registerOpener comes back through registry(), and with the
        // flag still false it would recurse without end.
        r.defaultsLoaded = true;
        registerTargetOpeners();
    }
    return r;
}

} // namespace

QVariant TargetCall::property(const QString &name) const
{
    // Searched from the back so that the last value set wins: after set("IdNum", "1") and
    // set("IdNum", "2") this returns "2".
    for (auto it = properties.crbegin(); it != properties.crend(); ++it)
        if (it->first == name)
            return it->second;
    return {};
}

void Targets::registerOpener(const QString &target, TargetOpener opener)
{
    Registry &r = registry();
    // A new name is appended once, after the table's own, and is its own caption. Registering it
    // again leaves order and caption alone.
    if (!r.captions.contains(target)) {
        r.order << target;
        r.captions.insert(target, target);
    }
    // An empty function removes the entry instead of storing it, as calling an empty std::function
    // throws.
    if (opener)
        r.openers.insert(target, std::move(opener));
    else
        r.openers.remove(target);
}

void Targets::open(TargetCall &call)
{
    Registry &r = registry();
    // Comes before the lookup, so a recorder also receives calls to targets that have no opener.
    if (r.recorder) {
        r.recorder(call);
        return;
    }
    if (const auto it = r.openers.constFind(call.target); it != r.openers.constEnd()) {
        // A copy: the opener may register openers itself.
        const TargetOpener opener = it.value();
        opener(call);
        return;
    }
    // The caller's caption goes first, then the table's, then the bare target name.
    sayNotAvailable(call.caption.isEmpty() ? caption(call.target) : call.caption, call.parent);
}

QString Targets::caption(const QString &target) { return registry().captions.value(target, target); }

QStringList Targets::names() { return registry().order; }

// True when an opener is registered; neither a caption nor a recorder counts.
bool Targets::available(const QString &target) { return registry().openers.contains(target); }

QString Targets::notAvailableText(const QString &caption) { return QStringLiteral("\"%1\" is not available yet.").arg(caption); }

void Targets::sayNotAvailable(const QString &caption, QWidget *parent)
{
    ui::Prompt::message(notAvailableText(caption), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok,
                        ui::Prompt::Answer::Ok, parent);
}

void Targets::setRecorder(TargetOpener recorder) { registry().recorder = std::move(recorder); }

void Targets::restoreDefaults()
{
    // Clearing first also drops openers that a test added for targets without a default. Order and
    // captions stay, so a name added meanwhile is still listed by names().
    Registry &r = registry();
    r.openers.clear();
    r.recorder = nullptr;
    registerTargetOpeners();
}

} // namespace startup
