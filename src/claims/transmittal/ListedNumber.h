#pragma once
// A claim's transmittal number as a screen listed it and as it is stored now. Generations and
// allocations of numbers run one at a time on every workstation; under that lock each claim a
// screen listed is read again, so that a claim numbered elsewhere since the screen read it is
// neither numbered again nor counted in a second letter.
#include <QString>

namespace db {
class Connection;
}

namespace claims::transmittal {

// Takes the lock of the transmittal generations until the caller's transaction ends: generations
// and allocations of numbers run one after the other on every workstation, so that what a claim
// carries is read and written with no other in between. Throws db::Error outside a transaction.
void lockGenerations(db::Connection &c);

struct ListedNumber {
    QString id;
    bool refiled = false; // the refiling number rather than the transmittal number
    QString listed;       // as the screen read it; empty: none
    QString stored;       // as stored now; empty: none

    // Given another number since the screen read it: the claim stays in that number's letter.
    bool renumbered() const { return !stored.isEmpty() && stored != listed; }
    // Carries no number any more: taken out of its transmittal since the screen read it.
    bool takenOut() const { return stored.isEmpty() && !listed.isEmpty(); }
    // Why the claim is left out ("it was given transmittal number 12 at another workstation ..."),
    // when it is renumbered or taken out; empty otherwise.
    QString why() const;
};

// The claim's number as stored now (trimmed), beside the one the screen listed; read under
// lockGenerations in the caller's transaction.
ListedNumber readListedNumber(db::Connection &c, const QString &id, bool refiled, const QString &listed);

} // namespace claims::transmittal
