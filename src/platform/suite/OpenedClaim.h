#pragma once
#include "platform/suite/ClaimLibrary.h"

#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace suite {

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
    OpenedClaim() = default;

    // Notes the claim now, as the window loads the rows it will save.
    void open(db::Connection &c, const QString &idNum);
    bool isOpen() const { return open_; }
    const QString &idNum() const { return id_; }
    // The counter noted (-1: the claim had no claim row).
    qint64 version() const { return opened_.version; }

    // The first step inside a save's transaction: takes the claim's lock and throws
    // ClaimChangedError when the claim was changed since it was opened (or since this window's
    // last save). Without open() it only takes the lock. Returns the counter read under the lock.
    qint64 lockUnchanged(db::Connection &c) const;
    // The last step inside the transaction: counts the save, so that every other window open on
    // the claim compares the claim with what it showed, and notes the claim as this save left it
    // (put back if the transaction is rolled back).
    void countSave(db::Connection &c);

    // One save: a transaction of lockUnchanged, `writes` and countSave.
    void save(db::Connection &c, const std::function<void()> &writes);

private:
    QString id_;
    ClaimAsOpened opened_;
    bool open_ = false;
};

// The one "claim changed" message: the refusal's text and that the window loads the claim again.
QString claimChangedText(const ClaimChangedError &e);
// Shows it through the prompt seam (title "MESSAGE", warning icon).
void showClaimChanged(const ClaimChangedError &e);

} // namespace suite
