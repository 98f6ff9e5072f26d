#include "platform/suite/OpenedClaim.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/ClaimRows.h"
#include "platform/suite/FiledMoney.h"
#include "platform/ui/RowsChanged.h"

namespace suite {

namespace {

// The key space of the claim-number locks among the database's transaction locks ("CLM").
constexpr int kClaimLockSpace = 0x434C4D;

// A claim number as a lock key: FNV-1a of its text, the same on every workstation.
qint32 claimLockKey(const QString &id)
{
    quint32 h = 2166136261u;
    for (const char ch : id.toUpper().toUtf8()) {
        h ^= quint8(ch);
        h *= 16777619u;
    }
    return qint32(h);
}

} // namespace

qint64 claimVersion(db::Connection &c, const QString &idNum)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT COALESCE(RowVersion, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum.trimmed()});
    return v.isNull() ? -1 : v.toLongLong();
}

qint64 lockClaimForSave(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (!c.inTransaction())
        throw db::Error(QStringLiteral("Claim %1 can be locked for a save only inside the save's transaction.").arg(id));
    qint64 version = -1;
    if (c.backend() == db::Backend::PostgreSQL) {
        c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)"), {kClaimLockSpace, claimLockKey(id)});
        const QVariant v = c.scalar(QStringLiteral("SELECT COALESCE(RowVersion, 0) FROM Medicare..tbMedPatient WHERE IDNum = ? FOR UPDATE"), {id});
        version = v.isNull() ? -1 : v.toLongLong();
    } else {
        // SQLite: the save's transaction already holds the folder's write lock.
        version = claimVersion(c, id);
    }
    // A filed or paid claim's money, as the save finds it under the lock: what the save would
    // change of it is asked before the transaction commits.
    filed_money::watch(c, id);
    return version;
}

ClaimChangedError::ClaimChangedError(const QString &idNum, const QStringList &changes, bool deleted)
    : db::RowsChangedError(QStringLiteral("Claim %1").arg(idNum.trimmed()), changes, deleted), id_(idNum.trimmed())
{
}

ClaimAsOpened claimAsOpened(db::Connection &c, const QString &idNum, const SlashingShown &slashing)
{
    ClaimAsOpened opened;
    opened.slashing = slashing;
    c.readTransaction([&] {
        opened.version = claimVersion(c, idNum);
        opened.rows = claimRows(c, idNum, slashing);
    });
    return opened;
}

void checkClaimUnchanged(db::Connection &c, const QString &idNum, const ClaimAsOpened &opened, qint64 currentVersion)
{
    // The rows are compared whether or not the save counter moved: a writer that deletes or
    // changes a row at once, without counting a save, changes the claim all the same.
    const QString id = idNum.trimmed();
    const db::ShownRows now = claimRows(c, id, opened.slashing);
    const QStringList changes = describeClaimChanges(opened.rows, now);
    if (changes.isEmpty())
        return; // saved elsewhere without a change
    const bool deleted = opened.version >= 0 && currentVersion < 0;
    throw ClaimChangedError(id, changes, deleted);
}

qint64 countClaimSave(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET RowVersion = COALESCE(RowVersion, 0) + 1 WHERE IDNum = ?"), {id}) == 0)
        return -1;
    return claimVersion(c, id);
}

OpenedClaim::OpenedClaim() : s_(std::make_shared<State>()) {}

void OpenedClaim::open(db::Connection &c, const QString &idNum, const SlashingShown &slashing)
{
    const QString id = idNum.trimmed();
    ClaimAsOpened opened = claimAsOpened(c, id, slashing);
    s_->id = id;
    s_->opened = std::move(opened);
    s_->open = true;
    s_->reloadDue = false;
}


void OpenedClaim::openNew(const QString &idNum)
{
    s_->id = idNum.trimmed();
    s_->opened = ClaimAsOpened{};
    s_->open = true;
    s_->reloadDue = false;
}

qint64 OpenedClaim::lockUnchanged(db::Connection &c) const
{
    const qint64 current = lockClaimForSave(c, s_->id);
    // Once per save: a later step of the same transaction finds the claim as this save is
    // writing it, which is no change made elsewhere.
    const bool checked = s_->checkedOn == &c && s_->checkedIn == c.transactionNumber();
    if (s_->open && !checked) {
        checkClaimUnchanged(c, s_->id, s_->opened, current);
        s_->checkedOn = &c;
        s_->checkedIn = c.transactionNumber();
    }
    return current;
}

void OpenedClaim::countSave(db::Connection &c)
{
    c.onRollback([state = s_, before = *s_] { *state = before; });
    s_->opened.version = countClaimSave(c, s_->id);
    s_->open = true;
    // The claim is noted as the whole save leaves it: what the transaction writes after this
    // step too.
    const auto note = [state = s_, &c] { state->opened.rows = claimRows(c, state->id, state->opened.slashing); };
    if (!c.inTransaction()) {
        note();
    } else if (s_->notedOn != &c || s_->notedIn != c.transactionNumber()) {
        s_->notedOn = &c;
        s_->notedIn = c.transactionNumber();
        c.beforeCommit(note);
    }
}

void OpenedClaim::save(db::Connection &c, const std::function<void()> &writes)
{
    c.transaction([&] {
        lockUnchanged(c);
        writes();
        countSave(c);
    });
}

AtOnce storeAtOnce(db::Connection &c, const OpenedClaim &shown, const QString &idNum)
{
    return [&c, shown, id = idNum.trimmed()](const std::function<void()> &writes) {
        c.transaction([&] {
            // As every save of a claim: its lock, a number nothing knows refused, then the check.
            lockClaimForSave(c, id);
            requireKnownClaimNumber(c, id);
            if (shown.isOpen() && shown.idNum() == id) {
                OpenedClaim claim = shown; // a copy notes the window's claim
                claim.save(c, writes);
            } else {
                writes();
            }
        });
    };
}

QString claimChangedText(const ClaimChangedError &e) { return ui::rowsChangedText(e); }

void showClaimChanged(const ClaimChangedError &e) { ui::showRowsChanged(e); }

} // namespace suite
