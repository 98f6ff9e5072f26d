#pragma once
#include "platform/db/Error.h"
#include "platform/db/LoadedRows.h"

#include <QString>
#include <functional>
#include <memory>

namespace db {
class Connection;
}

namespace suite {

// The member master's row of a PhilHealth member and the employer master's row of his employer,
// as a claim screen shows them. Every claim of the member shares both rows, so claim form 1 and
// the claim form 2 screens write over what the screens of his other claims saved: before writing
// them, a save checks them (db::LoadedRows) against what the screen showed, and is refused with
// db::RowsChangedError naming what another save changed there.
//
// A screen notes a record when it reads it to show it: the claim opened, a member or an employer
// looked up (a number nobody has is noted as none). Its own save notes them again as it left them.
// A copy of a MemberRows is the same rows.
//
// The boxes of a record belong to the number it was noted under: a save writes a member's
// (employer's) details only under the number the screen shows the record of, never one typed over
// it and not looked up (writeShown).
class MemberRows {
public:
    MemberRows();

    // The screen shows the member (employer) of this number as stored now; an empty number none.
    void showMember(db::Connection &c, const QString &memberNumber);
    void showEmployer(db::Connection &c, const QString &employerNumber);
    // The screen shows no member and no employer: the next save checks nothing.
    void forget();
    // The screen shows no member's and no employer's record: a number typed into its empty boxes
    // is not shown until it is looked up.
    void showNone();

    // Whether the screen shows the record of this member number (both read by
    // suite::memberNumberAsKept) or of this employer number (trimmed): the number noted last,
    // found or not. False while no member (employer) is noted.
    bool showsMember(db::Connection &c, const QString &memberNumber) const;
    bool showsEmployer(const QString &employerNumber) const;
    // A save's writes of the member's details under `memberNumber` and of the employer's under
    // `employerNumber` (an empty number: none), inside its transaction: runs `writes`, then throws
    // NotShownError (so that the transaction stores nothing) when they changed the stored record
    // of a number whose record the screen does not show (typed over the one shown and not looked
    // up): the boxes of one record are never stored over another's. A number nobody had takes the
    // boxes as a new record; a kind of record the screen never noted (a claim the program fills
    // without showing it) is not checked.
    void writeShown(db::Connection &c, const QString &memberNumber, const QString &employerNumber, const std::function<void()> &writes) const;

    // Inside the save's transaction, before the rows are written: takes the lock that every writer
    // of the member and employer rows takes, and throws db::RowsChangedError when a record the
    // screen shows is not as noted.
    void lockUnchanged(db::Connection &c) const;
    // The last step of the save's transaction: the records of these numbers as the save left them
    // (put back when the transaction rolls back).
    void noteSaved(db::Connection &c, const QString &memberNumber, const QString &employerNumber);

private:
    struct Shown;
    std::shared_ptr<Shown> shown_;
};

// A save refused because the boxes it would write under a member's or employer's number show the
// record of another number (typed over it and not looked up), or of none.
class NotShownError : public db::Error {
public:
    enum class Kind { Member, Employer };
    NotShownError(Kind kind, const QString &number);
    Kind kind() const { return kind_; }
    const QString &number() const { return number_; }

private:
    Kind kind_;
    QString number_;
};

// What a save changed of the records that were stored before it (records it added are left out),
// from the records read before and after it: "the street of Member 19-051234567-3 is now ...".
QStringList changedStoredRecords(const db::ShownRows &before, const db::ShownRows &after);

// The records as a screen shows them, read now: "Member <number>" (type, names, address, birth
// date, employer number, sex) and "Employer <number>" (name, address, contact number), each left
// out when its number is empty or unknown.
db::ShownRows shownMemberRows(db::Connection &c, const QString &memberNumber, const QString &employerNumber);

} // namespace suite
