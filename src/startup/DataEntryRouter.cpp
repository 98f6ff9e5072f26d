/*
 * Decides which entry screen a claim opens in, and opens it. DataEntryRouter::run logs the
 * command, looks up the admission date when the choice depends on it, lets chooseEntryScreen
 * decide, and hands the result to the function set with setOpener, or to openScreen when none is
 * set. That function is a single static shared by all calls, so a replacement stays in force until
 * setOpener is called again.
 */
#include "startup/DataEntryRouter.h"

#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/Eras.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/lookups/Lookups.h"
#include "startup/Targets.h"

namespace startup {

namespace {
DataEntryRouter::Opener &opener()
{
    static DataEntryRouter::Opener o;
    return o;
}
} // namespace

EntryScreen chooseEntryScreen(const DataEntryRequest &request, const StartupSiteRules &site, const QDate &admission,
                              const QDate &formsDate, const QDate &acrFormsDate)
{
    // At most sites only the computed and posted lists open the entry.
    if (!site.dataEntryOnEveryList && request.tab != 3 && request.tab != 4)
        return EntryScreen::None;
    if (request.claimId.isEmpty())
        return EntryScreen::None;
    // Comes before the date test because a direct filing needs no admission date: tab 4 with
    // directFiler gives Direct even when admission is invalid.
    if (request.tab == 4 && request.directFiler)
        return EntryScreen::Direct;
    if (!admission.isValid())
        return EntryScreen::None;
    switch (shared::formsEra(admission, formsDate, acrFormsDate)) {
    case shared::FormsEra::Current: return EntryScreen::EntryACR;
    case shared::FormsEra::Middle: return EntryScreen::Entry;
    case shared::FormsEra::Early: break;
    }
    return EntryScreen::OldEntry;
}

DataEntryRequest nearlyElapsedRequest(const QString &claimId)
{
    // A claim "1234D " gives tab 4 and direct, "1234" gives tab 3. Either tab passes the site test
    // in chooseEntryScreen.
    const bool direct = claimId.trimmed().endsWith(QLatin1Char('D'));
    return {direct ? 4 : 3, claimId, direct};
}

void DataEntryRouter::setOpener(Opener o) { opener() = std::move(o); }

void DataEntryRouter::openScreen(EntryScreen screen, const QString &claimId, QWidget *parent)
{
    const char *target = nullptr;
    switch (screen) {
    case EntryScreen::EntryACR: target = "frmEntryACR"; break;
    case EntryScreen::Entry: target = "frmEntry"; break;
    case EntryScreen::OldEntry: target = "frmOldEntry"; break;
    case EntryScreen::Direct: target = "frmDirect"; break;
    case EntryScreen::None: return;
    }
    TargetCall call;
    call.target = QString::fromLatin1(target);
    call.parent = parent;
    call.set(QStringLiteral("IdNum"), claimId);
    Targets::open(call);
}

EntryScreen DataEntryRouter::run(const DataEntryRequest &request, const StartupSiteRules &site, QWidget *parent)
{
    shared::SaveLog(QStringLiteral("Open PhilHealth Data Entry"));
    const auto &s = shared::hospital();
    QDate admission;
    // Mirrors the early exits of chooseEntryScreen, so the lookup is skipped when the date cannot
    // matter. A condition changed there must be changed here too, or a claim could be turned down
    // for want of a date.
    const bool needsDate = !(request.tab == 4 && request.directFiler) && !request.claimId.isEmpty() &&
                           (site.dataEntryOnEveryList || request.tab == 3 || request.tab == 4);
    if (needsDate)
        admission = shared::parseDate(shared::GetAdmissionDate(request.claimId));
    const EntryScreen screen = chooseEntryScreen(request, site, admission, s.FormsImplementationDate.date(),
                                                 s.ACRFormsImplementationDate.date());
    if (screen == EntryScreen::None)
        return screen;
    if (opener())
        opener()(screen, request.claimId, parent);
    else
        openScreen(screen, request.claimId, parent);
    return screen;
}

} // namespace startup
