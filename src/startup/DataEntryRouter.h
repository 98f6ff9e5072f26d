#pragma once
#include "startup/StartupSiteRules.h"

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace startup {

// The claim form 2 entry screens a claim can belong to.
enum class EntryScreen {
    None,     // nothing opens
    EntryACR, // frmEntryACR: admissions on or after the all-case-rate forms date
    Entry,    // frmEntry: the case-rate era
    OldEntry, // frmOldEntry: before the forms date
    Direct    // frmDirect: a direct filer's claim
};

// What the PhilHealth Data Entry command reads from the main window: the tab that shows, the claim
// identifier in the current row's claim column of that tab's list (as the cell holds it), and
// on tab 4 whether "Direct Filer" is the selected patient type.
struct DataEntryRequest {
    int tab = 3;
    QString claimId;
    bool directFiler = false;
};

// The request of the nearly elapsed claims list for a claim: a direct filer's claim (its number
// ends in "D") as the posted list with "Direct Filer" chosen asks it; any other claim by its era
// (the direct filing screen's save would write a direct filing over an admission's claim).
DataEntryRequest nearlyElapsedRequest(const QString &claimId);

// The screen for a request, given the site's rules, the two forms dates and the claim's admission
// date (invalid when the claim has no admission row: nothing opens).
EntryScreen chooseEntryScreen(const DataEntryRequest &request, const StartupSiteRules &site, const QDate &admission,
                              const QDate &formsDate, const QDate &acrFormsDate);

// The PhilHealth Data Entry command: writes the log row "Open PhilHealth Data Entry", chooses the
// screen (site, tab, admission date from the claim's admission or visit) and opens it modally for
// the claim. Returns the screen it chose.
class DataEntryRouter {
public:
    static EntryScreen run(const DataEntryRequest &request, const StartupSiteRules &site, QWidget *parent = nullptr);

    // Opens a chosen screen for a claim through its target (Targets.h). Tests replace it; an empty function restores it.
    using Opener = std::function<void(EntryScreen screen, const QString &claimId, QWidget *parent)>;
    static void setOpener(Opener opener);
    static void openScreen(EntryScreen screen, const QString &claimId, QWidget *parent);
};

} // namespace startup
