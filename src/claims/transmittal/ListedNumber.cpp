/*
 * Compares the number a screen listed for a claim with the one stored now, and words the
 * difference for the user. Callers take lockGenerations first, inside their transaction, and then
 * read each claim.
 */
#include "claims/transmittal/ListedNumber.h"

#include "platform/db/Connection.h"
#include "platform/db/RowLock.h"

namespace claims::transmittal {

namespace {
// The key of the transmittal generations among the database's transaction locks ("TRG").
constexpr qint64 kGenerationLock = 0x545247;
} // namespace

void lockGenerations(db::Connection &c) { db::lockKey(c, kGenerationLock); }

QString ListedNumber::why() const
{
    const QString kind = refiled ? QStringLiteral("refiling number") : QStringLiteral("transmittal number");
    // With 12 listed, a stored 15 is renumbered and an empty one is taken out; the two cannot both
    // hold.
    if (renumbered())
        return QStringLiteral("it was given %1 %2 at another workstation after this screen showed it, so it stays in that number's letter")
            .arg(kind, stored);
    if (takenOut())
        return QStringLiteral("it was taken out of %1 %2 at another workstation after this screen showed it").arg(kind, listed);
    return {};
}

ListedNumber readListedNumber(db::Connection &c, const QString &id, bool refiled, const QString &listed)
{
    const QString column = refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
    // A column name cannot be bound as a parameter, so it is put in from the two fixed names
    // above.
    const QString stored = c.scalar(QStringLiteral("SELECT COALESCE(%1, '') FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(column), {id}).toString();
    return {id, refiled, listed.trimmed(), stored.trimmed()};
}

} // namespace claims::transmittal
