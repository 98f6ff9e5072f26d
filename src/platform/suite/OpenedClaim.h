#pragma once
#include "platform/db/LoadedRows.h"
#include "platform/suite/ClaimRows.h"

#include <QString>
#include <functional>
#include <memory>

namespace db {
class Connection;
}

namespace suite {

// A save refused because another save of the same claim changed it after this claim was opened
// (at another workstation or in another screen): storing it would overwrite, or delete, what that
// save wrote. Its message is the one refusal of db::RowsChangedError: "Another workstation saved
// Claim <n> after this window showed it, so your changes were not saved: <every change>". The
// screen tells the clerk and opens the claim again.
class ClaimChangedError : public db::RowsChangedError {
public:
    ClaimChangedError(const QString &idNum, const QStringList &changes, bool deleted);
    const QString &idNum() const { return id_; }

private:
    QString id_;
};

// Saves of one claim take turns. Every save that writes a claim's tables calls this first, inside
// its transaction and before it writes anything, so that two saves never take their locks in
// opposite orders: the claim number first (so two first saves of a new claim take turns too),
// then the claim row. The money of a claim in a transmittal or paid is noted here, and a change
// of it is asked about before the save commits (suite::filed_money). Returns the claim's save counter (tbMedPatient.RowVersion, a NULL one as 0),
// -1 when the claim has no claim row yet.
qint64 lockClaimForSave(db::Connection &c, const QString &idNum);

// A claim as a screen opened it: its save counter and its rows as claimRows gives them (a claim
// not stored yet: -1, and the rows of it that are stored), with the slashing the screen shows.
struct ClaimAsOpened {
    qint64 version = -1;
    db::ShownRows rows;
    SlashingShown slashing;
};
ClaimAsOpened claimAsOpened(db::Connection &c, const QString &idNum, const SlashingShown &slashing = {});
// Inside the save's transaction, with `currentVersion` read under the claim's lock: throws
// ClaimChangedError naming every change when the claim stored now is not the claim as opened.
// The rows are compared on every save, so a row another workstation deleted or changed at once
// (without counting a save) is a change too; saves elsewhere that changed none of its rows are
// no change, so they never make this save stale. Of the claim's slashing only what the screen
// shows is compared.
void checkClaimUnchanged(db::Connection &c, const QString &idNum, const ClaimAsOpened &opened, qint64 currentVersion);
// Counts one more save of the claim, inside the save's transaction; returns the new counter
// (-1 when the claim has no claim row).
qint64 countClaimSave(db::Connection &c, const QString &idNum);
// The claim's save counter as stored (-1 when it has no claim row).
qint64 claimVersion(db::Connection &c, const QString &idNum);
// The stale-claim check of every window that saves rows of a claim after showing them. The
// window notes the claim when it loads what it shows (open): its save counter and its rows
// (claimRows). It saves through save(): inside one transaction the claim's lock is taken first,
// the claim is compared with what was noted, the writes run, and the save is counted. A window
// opened before another workstation's (or another window's) save that changed the claim is
// refused with ClaimChangedError naming every change; it tells the clerk with showClaimChanged
// and loads the claim again, so it never deletes or overwrites rows it did not show. A save
// elsewhere that changed nothing does not make this one stale.
//
// A dialog that a window opens on the same claim (slashing, the distribution, the manual
// allocation) saves through the opener's OpenedClaim, so the opener's own save after it still
// goes through.
class OpenedClaim {
public:
    OpenedClaim();
    // A copy notes the same claim: a save through either is this window's save for both (a
    // dialog saving through the opener's claim).

    // Notes the claim now, as the window loads the rows it will save; `slashing` is what of the
    // claim's slashing the window shows or saves (nothing, unless it is one of the computation's).
    void open(db::Connection &c, const QString &idNum, const SlashingShown &slashing = {});
    // Notes a claim started here that is not stored: its first save is refused when another
    // workstation stored a claim of this number since.
    void openNew(const QString &idNum);
    // A save through this claim, shared with a window by a dialog it opened, was refused
    // (ClaimChangedError): the dialog goes on with a claim of its own, noted afresh as it shows the
    // claim again; the window still shows the claim as it was, so its own saves stay refused, and
    // reloadDue() tells it to open the claim again (which clears it).
    void noteRefused() { s_->reloadDue = true; }
    bool reloadDue() const { return s_->reloadDue; }
    bool isOpen() const { return s_->open; }
    const QString &idNum() const { return s_->id; }
    // The counter noted (-1: the claim had no claim row).
    qint64 version() const { return s_->opened.version; }

    // The first step inside a save's transaction: takes the claim's lock and throws
    // ClaimChangedError when the claim was changed since it was opened (or since this window's
    // last save). Without open() it only takes the lock. The claim is compared once per
    // transaction: called again later in the same save, it only takes the lock. Returns the
    // counter read under the lock.
    qint64 lockUnchanged(db::Connection &c) const;
    // A step inside the transaction, after lockUnchanged: counts the save and notes the claim as
    // the whole transaction leaves it when it commits (put back if it is rolled back), so that
    // this window's next save compares the claim with what this save stored.
    void countSave(db::Connection &c);

    // One save: a transaction of lockUnchanged, `writes` and countSave.
    void save(db::Connection &c, const std::function<void()> &writes);

private:
    struct State {
        QString id;
        ClaimAsOpened opened;
        bool open = false;
        bool reloadDue = false;
        // The save (connection and transaction) that found the claim unchanged, and the one whose
        // commit notes it.
        const db::Connection *checkedOn = nullptr;
        quint64 checkedIn = 0;
        const db::Connection *notedOn = nullptr;
        quint64 notedIn = 0;
    };
    std::shared_ptr<State> s_;
};

// How a window writes a change it stores at once (a row deleted as the clerk asks): runs
// `writes` in one transaction under the claim's lock, refused (db::Error) for a number nothing
// knows, as a save of the claim through `shown` when that notes claim `idNum` (refused with
// ClaimChangedError when the claim changed elsewhere since the window showed it, then counted and
// noted, so that the window's own Save after it goes through).
using AtOnce = std::function<void(const std::function<void()> &writes)>;
AtOnce storeAtOnce(db::Connection &c, const OpenedClaim &shown, const QString &idNum);

// The one refusal text (ui::rowsChangedText): every change, and that the window shows the claim
// again as stored now.
QString claimChangedText(const ClaimChangedError &e);
// Shows it through the prompt seam (title "MESSAGE", warning icon).
void showClaimChanged(const ClaimChangedError &e);

} // namespace suite
