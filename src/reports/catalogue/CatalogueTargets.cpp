/*
 * Opens the window that a catalogue call names. Targets are looked up in one program-wide table of
 * openers, filled at first use with the three report windows and the names from
 * reportDialogNames(), which registerOpener can then replace, extend or cut. A recorder, while
 * set, receives the calls instead of the openers.
 */
#include "reports/catalogue/CatalogueTargets.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/RequestProperties.h"
#include "reports/catalogue/frmReportDialog.h"
#include "reports/viewer/frmView2.h"
#include "reports/viewer/frmView3.h"

#include <QHash>
#include <memory>

namespace reports::catalogue {

namespace {

// A report window with the request of the call; a report that cannot be opened is told by the
// window's own message and the window is not shown.
void openReportWindow(TargetCall &call)
{
    std::unique_ptr<frmView> view;
    if (call.target == QLatin1String("frmView2"))
        view = std::make_unique<frmView2>(call.parent);
    else if (call.target == QLatin1String("frmView3"))
        view = std::make_unique<frmView3>(call.parent);
    else
        view = std::make_unique<frmView>(call.parent);
    static_cast<ReportRequest &>(*view) = requestOf(call.settings);
    if (view->load())
        view->exec();
}

// A parameter dialog, fresh for this opening, with the call's settings.
void openReportDialog(TargetCall &call)
{
    std::unique_ptr<ReportDialog> dialog;
    if (!ui::guard(QStringLiteral("Opening %1").arg(call.target),
                   [&] { dialog = prepareReportDialog(call.target, call.settings, DialogContext::program()); }, call.parent))
        return;
    frmReportDialog window(std::move(dialog), call.parent);
    window.exec();
}

struct Registry {
    QHash<QString, TargetOpener> openers;
    TargetOpener recorder;
    Registry()
    {
        // All three names share one opener, which picks the class by name. A further name added
        // here alone would open a plain frmView.
        for (const char *v : {"frmView", "frmView2", "frmView3"})
            openers.insert(QString::fromLatin1(v), &openReportWindow);
        for (const QString &name : reportDialogNames())
            openers.insert(name, &openReportDialog);
    }
};

Registry &registry()
{
    // Built at first use, so registrations made during start-up find the built-in openers in place
    // and override them.
    static Registry r;
    return r;
}

} // namespace

void CatalogueTargets::registerOpener(const QString &target, TargetOpener opener)
{
    // An empty opener removes the target, so opening it then shows the message.
    if (opener)
        registry().openers.insert(target, std::move(opener));
    else
        registry().openers.remove(target);
}

void CatalogueTargets::open(TargetCall &call)
{
    Registry &r = registry();
    // Checked before the lookup, so a recorder also sees targets that have no opener, and no
    // message appears for them.
    if (r.recorder) {
        r.recorder(call);
        return;
    }
    if (const auto it = r.openers.constFind(call.target); it != r.openers.constEnd()) {
        const TargetOpener opener = it.value(); // a copy: an opener may register openers itself
        opener(call);
        return;
    }
    ui::Prompt::message(QStringLiteral("\"%1\" is not available yet.").arg(call.target), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information,
                        ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, call.parent);
}

bool CatalogueTargets::available(const QString &target) { return registry().openers.contains(target); }

void CatalogueTargets::setRecorder(TargetOpener recorder) { registry().recorder = std::move(recorder); }

} // namespace reports::catalogue
