/*
 * Refuses a save when the rows it would write over no longer read as the window noted them. A
 * window notes its rows, and save then runs one transaction that takes the shared lock, reads the
 * rows again, compares, writes and notes the result. A difference is put into words by
 * describeChanges and thrown as RowsChangedError, which leaves the transaction before the writes
 * run. The noted rows and the noted_ flag are the state these steps share.
 */
#include "platform/db/LoadedRows.h"

#include "platform/db/Connection.h"
#include "platform/db/RowLock.h"

namespace db {

namespace {

// A value as the refusal quotes it; a long text (a letter) by its beginning.
QString quoted(const QString &value)
{
    // Line breaks and runs of blanks become single blanks, so the value fits in one sentence. A
    // text of 61 characters or more is cut to 57 and three dots, 60 in all.
    const QString v = value.simplified();
    if (v.isEmpty())
        return QStringLiteral("empty");
    constexpr int kLongest = 60;
    return QStringLiteral("\"%1\"").arg(v.size() > kLongest ? v.left(kLongest - 3) + QStringLiteral("...") : v);
}

// The answer points into `rows`, so it holds only while that list lives unchanged. Of records with
// the same key the first is found.
const ShownRecord *findRecord(const ShownRows &rows, const QString &key)
{
    for (const ShownRecord &r : rows)
        if (r.key == key)
            return &r;
    return nullptr;
}

QString refusal(const QString &subject, const QStringList &changes, bool deleted)
{
    if (deleted)
        return rowsChangedLead(subject, true) + QLatin1Char('.');
    return rowsChangedLead(subject, false) + QStringLiteral(": ") + changes.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace

QString rowsChangedLead(const QString &subject, bool deleted)
{
    return deleted ? QStringLiteral("Another workstation deleted %1 after this window showed it, so your changes were not saved").arg(subject)
                   : QStringLiteral("Another workstation saved %1 after this window showed it, so your changes were not saved").arg(subject);
}

// Records are matched by key and values by caption, not by position, so a mere change of order
// yields an empty list.
QStringList describeChanges(const ShownRows &before, const ShownRows &now)
{
    QStringList out;
    const bool several = before.size() > 1 || now.size() > 1;
    for (const ShownRecord &was : before) {
        const ShownRecord *is = findRecord(now, was.key);
        if (!is) {
            out << QStringLiteral("%1 was deleted").arg(was.key.isEmpty() ? QStringLiteral("it") : was.key);
            continue;
        }
        for (const auto &[caption, value] : was.values) {
            QString current;
            bool found = false;
            for (const auto &[c, v] : is->values)
                if (c == caption) {
                    // `found` tells a missing caption from an empty value: a caption no longer
                    // there is reported as "is now empty", even if the noted value was empty too.
                    current = v;
                    found = true;
                    break;
                }
            if (found && current == value)
                continue;
            QString what = caption;
            if (caption.isEmpty() || caption == was.key) // a record of one value goes by its own name
                what = was.key;
            else if (several && !was.key.isEmpty())
                what = QStringLiteral("%1 of %2").arg(caption, was.key);
            out << QStringLiteral("%1 is now %2").arg(what, quoted(current));
        }
    }
    for (const ShownRecord &is : now)
        if (!findRecord(before, is.key))
            out << QStringLiteral("%1 was added").arg(is.key);
    return out;
}

RowsChangedError::RowsChangedError(const QString &subject, const QStringList &changes, bool deleted)
    : Error(refusal(subject, changes, deleted)), subject_(subject), changes_(changes), deleted_(deleted)
{
}

LoadedRows::LoadedRows(QString subject, QString lock, Reader reader) : subject_(std::move(subject)), lock_(std::move(lock)), reader_(std::move(reader)) {}

void LoadedRows::note(Connection &c) { note(reader_ ? reader_(c) : ShownRows{}); }

void LoadedRows::note(ShownRows shown)
{
    rows_ = std::move(shown);
    noted_ = true;
}

void LoadedRows::forget()
{
    rows_.clear();
    noted_ = false;
}

// The lock comes before the reading, so that another writer taking the same lock cannot save
// between the comparison and this save's writes.
void LoadedRows::lockUnchanged(Connection &c) const
{
    if (!lock_.isEmpty())
        lockKey(c, lockKeyOf(lock_));
    if (!noted_ || !reader_)
        return;
    const ShownRows now = reader_(c);
    if (now == rows_)
        return;
    const QStringList changes = describeChanges(rows_, now);
    if (changes.isEmpty())
        return; // the same records in another order
    // The whole counts as deleted only when rows were noted and none is left; one missing among
    // several is named in `changes` instead.
    throw RowsChangedError(subject_, changes, now.isEmpty() && !rows_.isEmpty());
}

void LoadedRows::noteSaved(Connection &c)
{
    if (!reader_)
        return;
    // The earlier state is captured by value and registered before the new reading replaces it.
    // The callback holds `this`, so the object must outlive the transaction.
    c.onRollback([this, rows = rows_, noted = noted_] {
        rows_ = rows;
        noted_ = noted;
    });
    note(c);
}

void LoadedRows::save(Connection &c, const std::function<void()> &writes)
{
    c.transaction([&] {
        lockUnchanged(c);
        writes();
        noteSaved(c);
    });
}

qint64 lockKeyOf(const QString &name)
{
    // FNV-1a over the UTF-8 name: stable across runs and workstations (unlike a seeded hash).
    quint64 h = 14695981039346656037ULL;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // give another key for the same name.
    for (const char ch : name.toUtf8()) {
        h ^= static_cast<unsigned char>(ch);
        h *= 1099511628211ULL;
    }
    // Kept positive and apart from the small constants other locks use.
    return qint64(h >> 2) | (qint64(1) << 40);
}

} // namespace db
