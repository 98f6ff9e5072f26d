// The openers of the screens that exist. A screen that lands adds its line here.
#include "startup/Targets.h"

#include "claims/computation/slashing/frmSlashingInfo.h"
#include "claims/computation/slashing/frmVwCompenseMed.h"
#include "startup/AdminTargets.h"
#include "startup/BuildFileTargets.h"
#include "startup/FollowUpTargets.h"
#include "startup/PaymentTargets.h"
#include "startup/ReportCatalogueTargets.h"

#include "claims/computation/dialogs/frmLookUp.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/printing/ClaimForm2Print.h"
#include "claims/printing/ClaimFormWindows.h"
#include "claims/printing/Form2Print.h"
#include "claims/transmittal/ClaimFileCommand.h"
#include "claims/transmittal/frmTransmittalReport.h"
#include "claims/transmittal/frmTransmittalTBDots.h"
#include "platform/db/Connection.h"
#include "shared/HospitalSettings.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Guard.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/catalogue/mandatory/frmMandatory.h"
#include "reports/viewer/frmView.h"
#include "reports/viewer/frmView2.h"
#include "reports/viewer/frmView3.h"
#include "shared/dialogs/AccountWindows.h"
#include "shared/dialogs/frmRVS.h"
#include "shared/lookups/PatientLookups.h"
#include "startup/MainCommands.h"

#include <QApplication>
#include <QPushButton>
#include <memory>

namespace startup {

namespace {

// The request properties a command may set on the report viewer.
void applyReportProperty(reports::ReportRequest &r, const QString &name, const QVariant &v)
{
    // Names are compared exactly, and a name outside this chain changes nothing in the request.
    // The numeric fields go through toInt(), so a value that is not a number becomes 0. The
    // windows that are themselves a ReportRequest can be passed here directly.
    if (name == QLatin1String("WhatReport"))
        r.WhatReport = v.toInt();
    else if (name == QLatin1String("ReportType"))
        r.ReportType = v.toInt();
    else if (name == QLatin1String("IdNum"))
        r.IdNum = v.toString();
    else if (name == QLatin1String("UserID"))
        r.UserID = v.toString();
    else if (name == QLatin1String("PatientName"))
        r.PatientName = v.toString();
    else if (name == QLatin1String("TotalDeduction"))
        r.TotalDeduction = v.toString();
    else if (name == QLatin1String("TotalPF"))
        r.TotalPF = v.toString();
    else if (name == QLatin1String("HospNum"))
        r.HospNum = v.toString();
    else if (name == QLatin1String("RoomID"))
        r.RoomID = v.toString();
    else if (name == QLatin1String("DocCount1"))
        r.DocCount1 = v.toInt();
    else if (name == QLatin1String("DocCount2"))
        r.DocCount2 = v.toInt();
    else if (name == QLatin1String("DocCount3"))
        r.DocCount3 = v.toInt();
    else if (name == QLatin1String("MedicType"))
        r.MedicType = v.toString();
    else if (name == QLatin1String("Title"))
        r.Title = v.toString();
    else if (name == QLatin1String("Signatory"))
        r.Signatory = v.toString();
    else if (name == QLatin1String("OffCap"))
        r.OffCap = v.toString();
    else if (name == QLatin1String("strtype"))
        r.strtype = v.toString();
    else if (name == QLatin1String("SignatoryID"))
        r.SignatoryID = v.toString();
    else if (name == QLatin1String("StartDate"))
        r.StartDate = v.toString();
    else if (name == QLatin1String("EndDate"))
        r.EndDate = v.toString();
}

// The report viewer: the request as the command set it, the report of a code the catalogue knows.
void openReportViewer(TargetCall &call)
{
    // The request is built apart from the window, so a code the catalogue does not know is refused
    // before the shared viewer is closed or changed.
    const reports::ReportRequest request = reportRequestOf(call);
    if (!reports::ReportCatalogue::instance().knows(request.WhatReport)) {
        // Without a caption from the caller the message names the code itself, for example "Report
        // 12".
        Targets::sayNotAvailable(call.caption.isEmpty() ? QStringLiteral("Report %1").arg(request.WhatReport) : call.caption, call.parent);
        return;
    }
    reports::frmView &view = reports::frmView::instance();
    if (view.isVisible())
        view.close(); // a modeless statement summary still showing gives way to the new request
    // Assigns the whole request part of the window, not just the properties this call set. The
    // viewer is one shared instance, so a field left out must fall back to its default instead of
    // keeping the value of the previous report. The cast limits the assignment to that base part.
    static_cast<reports::ReportRequest &>(view) = request;
    // A modal call returns when the clerk closes the report. A modeless one returns at once, which
    // works because the shared instance is not local to this function.
    if (call.modal) {
        view.exec();
    } else {
        view.show();
        view.raise();
    }
}

// The second and third report windows: always modal, a window of their own per request.
template <class Window>
void openOtherViewer(TargetCall &call)
{
    // The window lives on the stack and is destroyed on return, so it has to be run with exec(); a
    // plain show() would vanish immediately.
    Window view(call.parent);
    for (const auto &[name, value] : call.properties)
        applyReportProperty(view, name, value);
    // Must follow the loop above, which is what sets WhatReport. The window's own catalogue is
    // asked, not the one openReportViewer uses.
    if (!view.catalogue().knows(view.WhatReport)) {
        Targets::sayNotAvailable(call.caption.isEmpty() ? QStringLiteral("Report %1").arg(view.WhatReport) : call.caption, call.parent);
        return;
    }
    view.exec();
}

} // namespace

// Starts from a default request and applies the properties in the order they were set, so the last
// of two values for one name wins, as it does in TargetCall::property. WhatReport set to 3 and
// then to 7 gives 7.
reports::ReportRequest reportRequestOf(const TargetCall &call)
{
    reports::ReportRequest request;
    for (const auto &[name, value] : call.properties)
        applyReportProperty(request, name, value);
    return request;
}

// Reached from registry() on its first use and again from Targets::restoreDefaults, so running it
// twice must leave the same result. It does, since registering a name again replaces its opener.
// For the same reason a line further down wins over an earlier one for the same target, including
// those of the subsystem functions called first. Besides targets it installs two hooks, one for
// the entry screen and one for the patient account window.
void registerTargetOpeners()
{
    registerFollowUpTargets();
    registerPaymentTargets();
    registerAdminTargets();
    registerBuildFileTargets();
    registerReportCatalogueTargets();
    Targets::registerOpener(QStringLiteral("frmView"), &openReportViewer);
    Targets::registerOpener(QStringLiteral("frmView2"), &openOtherViewer<reports::frmView2>);
    // The third report window (the credit memo of the computed list's "Print CM").
    Targets::registerOpener(QStringLiteral("frmView3"), &openOtherViewer<reports::frmView3>);
    Targets::registerOpener(QStringLiteral("frmMandatory"), [](TargetCall &call) {
        reports::mandatory::frmMandatory w(call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmSlashingInfo"), [](TargetCall &call) { claims::slashing::frmSlashingInfo::open(call.property(QStringLiteral("IdNum")).toString(), call.parent); });
    // "PHIC Case Rates": the case-rate list to read, not to choose from.
    Targets::registerOpener(QStringLiteral("frmLookUp"), [](TargetCall &call) {
        claims::computation::dialogs::frmLookUp dialog(call.parent);
        // The value is compared as text, so a command may set strCase as the number 5 or as "5".
        // With another value, or none, the list opens without browse mode.
        if (call.property(QStringLiteral("strCase")).toString() == QLatin1String("5"))
            dialog.setBrowseMode();
        dialog.exec();
    });
    Targets::registerOpener(QStringLiteral("frmVwCompenseMed"), [](TargetCall &call) { claims::slashing::frmVwCompenseMed::open(call.parent); });
    Targets::registerOpener(QStringLiteral("frmEntryACR"), [](TargetCall &call) {
        // The site rules are worked out from the hospital's ClientName on each call, not when the
        // opener is registered, so registration does not depend on the hospital settings being
        // loaded.
        frmEntryACR form(claims::entry::entrySiteRules(shared::hospital().ClientName), call.parent);
        form.setIdNum(call.property(QStringLiteral("IdNum")).toString());
        // The one opener here that looks at call.method. For "cmdPrint_Click" it calls the print
        // procedure on a form it has given the claim but not run; an empty or other method runs
        // the form modally.
        if (call.method == QLatin1String("cmdPrint_Click"))
            form.cmdPrint_Click();
        else
            form.exec();
    });
    // The case-rate era's claim form 2 entry and the maternity care package of a claim.
    Targets::registerOpener(QStringLiteral("frmEntry"), [](TargetCall &call) {
        frmEntry form(claims::entry::entrySiteRules(shared::hospital().ClientName), call.parent);
        form.setIdNum(call.property(QStringLiteral("IdNum")).toString());
        form.exec();
    });
    Targets::registerOpener(QStringLiteral("frmDirect"), [](TargetCall &call) {
        frmDirect form(claims::entry::entrySiteRules(shared::hospital().ClientName), call.parent);
        form.setIdNum(call.property(QStringLiteral("IdNum")).toString());
        form.exec();
    });
    // The earliest forms' claim form 2 entry.
    Targets::registerOpener(QStringLiteral("frmOldEntry"), [](TargetCall &call) {
        frmOldEntry form(claims::entry::entrySiteRules(shared::hospital().ClientName), call.parent);
        form.setIdNum(call.property(QStringLiteral("IdNum")).toString());
        form.exec();
    });
    Targets::registerOpener(QStringLiteral("frmMaternity"), [](TargetCall &call) {
        frmMaternity form(call.parent);
        form.setIdNum(call.property(QStringLiteral("IdNum")).toString());
        form.exec();
    });
    Targets::registerOpener(QStringLiteral("frmForm1Entry"), [](TargetCall &call) {
        frmForm1Entry::showModeless(call.parent, claims::entry::entrySiteRules(shared::hospital().ClientName));
    });
    Targets::registerOpener(QStringLiteral("PrintForm2"), [](TargetCall &call) {
        // Properties the command left out read as an empty IdNum, PrintType 0 and HideDoctor
        // false, because an invalid QVariant converts to those values.
        claims::printing::PrintForm2(call.property(QStringLiteral("IdNum")).toString(), call.property(QStringLiteral("PrintType")).toInt(),
                                     call.property(QStringLiteral("HideDoctor")).toBool());
    });
    // Claim form printing: the dialogs of the Reports menu and the blank forms.
    Targets::registerOpener(QStringLiteral("PrintBlankForm"), [](TargetCall &call) {
        ui::guard(QStringLiteral("The blank form could not be printed"),
                  [&] { claims::printing::PrintBlankForm(call.property(QStringLiteral("FormType")).toInt()); }, call.parent);
    });
    // Makes the opener for one variant of the same dialog, so that the two targets below differ in
    // nothing but the variant they pass.
    const auto batchReprint = [](claims::printing::BatchReprint::Variant variant) {
        // The variant is captured by value because the returned opener is stored in the registry
        // and outlives this call.
        return [variant](TargetCall &call) {
            claims::printing::frmContinuousPrint w(variant, call.parent);
            w.exec();
        };
    };
    Targets::registerOpener(QStringLiteral("frmContinuousPrint"), batchReprint(claims::printing::BatchReprint::Variant::ComputedClaims));
    Targets::registerOpener(QStringLiteral("frmFiledClaimsPrint"), batchReprint(claims::printing::BatchReprint::Variant::FiledClaims));
    Targets::registerOpener(QStringLiteral("frmClaimForm3"), [](TargetCall &call) {
        claims::printing::frmClaimForm3 w(call.parent);
        // The fields are filled before exec(), so the dialog already has its claim when it is run.
        w.IdNum = call.property(QStringLiteral("IdNum")).toString();
        w.PatientName = call.property(QStringLiteral("PatientName")).toString();
        w.DCRDate = call.property(QStringLiteral("DCRDate")).toString();
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmLoadSignatory"), [](TargetCall &call) {
        claims::printing::frmLoadSignatory w(call.parent);
        w.TempPatientName = call.property(QStringLiteral("TempPatientName")).toString();
        w.TempIDNum = call.property(QStringLiteral("TempIDNum")).toString();
        w.UserID = call.property(QStringLiteral("UserID")).toString();
        w.ReportType = call.property(QStringLiteral("ReportType")).toInt();
        w.exec();
    });
    // Part 3 and 4 after a current-era claim form 2 from the entry screen: the entry screen
    // closes and the claim just printed (not the main window's selected row) gets its Part 3 and 4.
    claims::printing::setPart34OnEntryCommand([](const QString &idNum) {
        // The cast gives null when the topmost modal window is not this entry screen, or when
        // there is none. Nothing is closed then and printing still goes on.
        if (auto *entry = qobject_cast<frmEntryACR *>(QApplication::activeModalWidget()))
            entry->cmdCancel_Click();
        Selection s;
        s.tab = ListComputed;
        // Builds by hand the selection a clicked row would give: the computed list as the tab,
        // with the patient's full name in column 0 and the claim number in column 1. The order of
        // the two matters, since the list holds plain strings.
        s.row[ListComputed] = QStringList{shared::GetFullName(idNum), idNum};
        CommandHost host;
        // Asked after the entry screen was told to close, so that the parent is the window active
        // by then. It is null when no window of the program is active.
        host.parent = QApplication::activeWindow();
        // This host is made here and not taken from the main window, so its site rules have to be
        // filled in before the command runs.
        host.site = startupSiteRules(shared::hospital().ClientName);
        MainCommands::PrintComputedPart(MainCommands::Part::ACRComplete, s, host);
    });
    // The computation windows of every era: the claim the router
    // chose; the main window reads SavedEntry to take the row off its list.
    const auto computationWindow = [](shared::RatesEra era, bool inPatient) {
        return [era, inPatient](TargetCall &call) {
            // Worked out at each opening, so the window follows the hospital settings as they are
            // at that moment.
            const auto site = claims::computation::computationSiteRules(shared::hospital());
            const auto &profile = claims::computation::computationProfile(
                era, inPatient ? claims::computation::PatientKind::InPatient : claims::computation::PatientKind::OutPatient);
            claims::computation::ComputationWindow w(profile, site, call.parent);
            w.setIdNum(call.property(QStringLiteral("IdNum")).toString());
            w.exec();
            // Read after exec() has returned, when the clerk is done, and before the window is
            // destroyed at the end of this block. The result is written whether or not anything
            // was saved, so the caller finds the key after each normal return.
            call.results[QStringLiteral("SavedEntry")] = w.SavedEntry();
        };
    };
    // Three eras by two patient kinds make the six targets; the flag is true for in-patients. For
    // example, "frmMedComputationOPNew" runs the Rates2009 profile for an out-patient.
    Targets::registerOpener(QStringLiteral("frmMedComputationACR"), computationWindow(shared::RatesEra::AllCaseRate, true));
    Targets::registerOpener(QStringLiteral("frmMedComputationOPACR"), computationWindow(shared::RatesEra::AllCaseRate, false));
    Targets::registerOpener(QStringLiteral("frmMedComputationNew"), computationWindow(shared::RatesEra::Rates2009, true));
    Targets::registerOpener(QStringLiteral("frmMedComputationOPNew"), computationWindow(shared::RatesEra::Rates2009, false));
    Targets::registerOpener(QStringLiteral("frmMedComputation"), computationWindow(shared::RatesEra::Pre2009, true));
    Targets::registerOpener(QStringLiteral("frmMedComputationOP"), computationWindow(shared::RatesEra::Pre2009, false));
    Targets::registerOpener(QStringLiteral("frmTransmittalReport"), [](TargetCall &call) {
        claims::transmittal::frmTransmittalReport w(call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmTransmittalTBDots"), [](TargetCall &call) {
        claims::transmittal::frmTransmittalTBDots w(call.parent);
        w.exec();
    });
    // This target is a procedure, not a window built here: it gets the parent and no properties.
    Targets::registerOpener(QStringLiteral("PatientXMLFile"), [](TargetCall &call) { claims::transmittal::mnuPatientXML(call.parent); });
    Targets::registerOpener(QStringLiteral("frmMemberAccount"), [](TargetCall &call) {
        frmMemberAccount dialog(call.parent);
        dialog.exec();
    });
    Targets::registerOpener(QStringLiteral("frmPatientAccount"), [](TargetCall &call) {
        // A shared instance, unlike the member account dialog above, so its fields last from one
        // opening to the next. HospNum is overwritten when the call carries one; otherwise the
        // window keeps the number it holds.
        frmPatientAccount &dialog = frmPatientAccount::instance();
        if (call.has(QStringLiteral("HospNum")))
            dialog.HospNum = call.property(QStringLiteral("HospNum")).toString();
        dialog.exec();
    });
    Targets::registerOpener(QStringLiteral("frmRVS"), [](TargetCall &call) {
        frmRVS dialog(call.parent);
        // Hidden unless the command sets "cmdOk.Visible" to true, because a missing property reads
        // as false. A caller that wants a procedure chosen must therefore set it.
        dialog.cmdOK->setVisible(call.property(QStringLiteral("cmdOk.Visible")).toBool());
        dialog.exec();
    });
    // The patient account window's "&Print": the third report window's code 15.
    frmPatientAccount::setPrintHandler([](const QDate &startDate, const QString &hospNum, QWidget *parent) {
        // Fills the report window directly instead of going through Targets::open, so a recorder
        // set there does not see this print.
        reports::frmView3 view(parent);
        view.WhatReport = 15;
        // The request carries its dates as text, month first: 5 March 2024 is passed as
        // "03/05/2024". An invalid date becomes an empty string.
        view.StartDate = startDate.toString(QStringLiteral("MM/dd/yyyy"));
        view.HospNum = hospNum;
        view.exec();
    });
}

} // namespace startup
