#include "platform/suite/OpenedClaim.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimRows.h"
#include "platform/ui/RowsChanged.h"

namespace suite {

void OpenedClaim::open(db::Connection &c, const QString &idNum)
{
    id_ = idNum.trimmed();
    opened_ = claimAsOpened(c, id_);
    open_ = true;
}

qint64 OpenedClaim::lockUnchanged(db::Connection &c) const
{
    const qint64 current = lockClaimForSave(c, id_);
    if (open_)
        checkClaimUnchanged(c, id_, opened_, current);
    return current;
}

void OpenedClaim::countSave(db::Connection &c)
{
    c.onRollback([this, before = opened_, wasOpen = open_] {
        opened_ = before;
        open_ = wasOpen;
    });
    opened_.version = countClaimSave(c, id_);
    opened_.rows = claimRows(c, id_);
    open_ = true;
}

void OpenedClaim::save(db::Connection &c, const std::function<void()> &writes)
{
    c.transaction([&] {
        lockUnchanged(c);
        writes();
        countSave(c);
    });
}

QString claimChangedText(const ClaimChangedError &e) { return ui::rowsChangedText(e); }

void showClaimChanged(const ClaimChangedError &e) { ui::showRowsChanged(e); }

} // namespace suite
