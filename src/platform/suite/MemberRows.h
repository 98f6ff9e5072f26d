#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>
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
class MemberRows {
public:
    MemberRows();

    // The screen shows the member (employer) of this number as stored now; an empty number none.
    void showMember(db::Connection &c, const QString &memberNumber);
    void showEmployer(db::Connection &c, const QString &employerNumber);
    // The screen shows no member and no employer: the next save checks nothing.
    void forget();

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

// The records as a screen shows them, read now: "Member <number>" (type, names, address, birth
// date, employer number, sex) and "Employer <number>" (name, address, contact number), each left
// out when its number is empty or unknown.
db::ShownRows shownMemberRows(db::Connection &c, const QString &memberNumber, const QString &employerNumber);

} // namespace suite
