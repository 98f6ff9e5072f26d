#pragma once
#include "platform/db/Error.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <utility>

namespace db {

class Connection;

// One stored record as a window shows it: the key that names it to the clerk ("package 31",
// "ICD code J18.9"; empty where a window's rows are one record, such as the hospital's settings)
// and its values as text, each under the caption the clerk knows it by.
struct ShownRecord {
    QString key;
    QVector<std::pair<QString, QString>> values;

    ShownRecord &add(const QString &caption, const QString &value)
    {
        values.append({caption, value});
        return *this;
    }
    bool operator==(const ShownRecord &) const = default;
};
using ShownRows = QVector<ShownRecord>;

// What changed between two readings of the same records, in the clerk's words: "the case rate is
// now 11,000.00", "ICD code J18.9 was deleted", "Print Claim Form 2 was added".
QStringList describeChanges(const ShownRows &before, const ShownRows &now);

// The refusal's opening words: "Another workstation saved (deleted) <subject> after this window
// showed it, so your changes were not saved".
QString rowsChangedLead(const QString &subject, bool deleted);

// A save refused because the rows it would write over were saved at another workstation (or by
// another window) after this window showed them: storing it would undo that save.
// Its message names every change, in the order the window shows them.
class RowsChangedError : public Error {
public:
    RowsChangedError(const QString &subject, const QStringList &changes, bool deleted);
    const QString &subject() const { return subject_; }
    const QStringList &changes() const { return changes_; }
    bool deleted() const { return deleted_; }

private:
    QString subject_;
    QStringList changes_;
    bool deleted_;
};

// The stale-save check of every window that saves over rows it showed. The window describes the
// rows once (a subject, the lock its writers share, and a reader giving the records as the window
// shows them), notes them as it loads what it shows, and saves through save(): inside one
// transaction the lock is taken, the rows are read again and compared with what was noted, the
// writes run, and the rows are noted again as this save left them. A window shown before another
// workstation's save of the same rows is refused with RowsChangedError naming what changed there
// (ui::showRowsChanged tells the clerk); it then loads the rows again, so it never undoes a save
// it did not show.
//
// A dialog the window opens that saves the same rows saves through the window's LoadedRows (or
// the window notes the rows again when the dialog returns), so the window's own save after it
// still goes through. The claim's own check (suite::OpenedClaim) is the form of this check for the
// rows of one claim.
class LoadedRows {
public:
    using Reader = std::function<ShownRows(Connection &)>;

    LoadedRows() = default;
    // `subject` names the rows in the refusal ("Package 31", "the hospital information": "Another
    // workstation saved <subject> after this window showed it, ..."); `lock` names the lock that every
    // writer of these rows takes (a table's name, say), so that a check and the write after it
    // are never split by another save.
    LoadedRows(QString subject, QString lock, Reader reader);

    // Notes the rows as stored now: the window is showing them.
    void note(Connection &c);
    // Notes rows the window read itself, in the reader's shape (a list's row as it was shown).
    void note(ShownRows shown);
    bool isNoted() const { return noted_; }
    const ShownRows &noted() const { return rows_; }
    // Forgets what was noted: the next save checks nothing (a window cleared of what it showed).
    void forget();
    const QString &subject() const { return subject_; }

    // The first step inside a save's transaction: takes the lock and throws RowsChangedError when
    // the rows are not as noted. Nothing noted: only the lock is taken.
    void lockUnchanged(Connection &c) const;
    // The last step inside the transaction: notes the rows as the save left them (put back when
    // the transaction is rolled back), so that the window's next save goes through.
    void noteSaved(Connection &c);
    // One save: a transaction of lockUnchanged, `writes` and noteSaved.
    void save(Connection &c, const std::function<void()> &writes);

private:
    QString subject_;
    QString lock_;
    Reader reader_;
    ShownRows rows_;
    bool noted_ = false;
};

// The key of a named lock among the database's transaction locks: the same on every workstation.
qint64 lockKeyOf(const QString &name);

} // namespace db
