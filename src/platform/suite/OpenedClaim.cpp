#include "platform/suite/OpenedClaim.h"

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"

namespace suite {

void OpenedClaim::open(db::Connection &c, const QString &idNum)
{
    id_ = idNum.trimmed();
    version_ = claimVersion(c, id_);
    open_ = true;
}

void OpenedClaim::lockUnchanged(db::Connection &c) const
{
    const qint64 current = lockClaimForSave(c, id_);
    if (open_)
        checkClaimUnchanged(id_, version_, current);
}

void OpenedClaim::countSave(db::Connection &c)
{
    const qint64 before = version_;
    const bool wasOpen = open_;
    c.onRollback([this, before, wasOpen] {
        version_ = before;
        open_ = wasOpen;
    });
    version_ = countClaimSave(c, id_);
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

QString claimChangedText(const ClaimChangedError &e)
{
    return e.message() + QStringLiteral(" The claim is loaded again as it is stored now; enter your changes again and save.");
}

void showClaimChanged(const ClaimChangedError &e)
{
    ui::Prompt::message(claimChangedText(e), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning);
}

} // namespace suite
