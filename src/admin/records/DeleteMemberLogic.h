#pragma once
#include "platform/db/LoadedRows.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace admin {

// "Delete Member" / "Delete Employer" (frmDeleteMember) without a window: the search, the texts
// of each kind and the deletion of one member or employer. A member whom claims name, and an
// employer whom claims or members name, is kept.
class DeleteMemberLogic {
public:
    // `members` true: PhilHealth members; false: employers.
    DeleteMemberLogic(db::Connection &c, bool members);

    bool members() const { return members_; }
    db::Connection &connection() const { return c_; }
    void setMembers(bool members) { members_ = members; }

    QString caption() const;
    QString searchCaption() const;
    QString listCaption() const;
    QString headings() const;

    // The members (employers) that the text, taken literally, finds: number first, name second.
    db::Recordset search(const QString &text);

    // Deletes the member (employer) of that number after the access code and the warning. A
    // missing number says "Select a patient first!"; one that claims or members still name is
    // refused with a message, before the warning asks, and again when named since. With the name
    // the list showed, one renamed or deleted at another workstation since is refused naming what
    // changed, and the list is to be read again. A number under which no row is kept is told so
    // (nothing deleted, the list to be read again). True when a row was deleted.
    bool remove(const QString &number, const QString &listedName = QString());

    // Whether the last deletion was refused because the list was out of date: it is to be read again.
    bool listChanged = false;

    // The supervisor check (frmTransaction_UserValidation::Validate by default).
    std::function<bool(const QString &remarks)> validate;

private:
    // The member (employer) of the number as the list shows it: its name; no record when gone.
    db::ShownRows shownEntry(const QString &number, const QString &name) const;
    // Whether claims (or, for an employer, members) name the number: empty when none does. For a
    // member (the one kept under exactly the number), the claims that hold his number under any
    // form that reads as his, whichever program wrote them (suite::rowsNamingMember: also the rows
    // the sqlite3 tool wrote since the last start, whose digits key is still empty), and the table
    // of each, as the refusal says them.
    QString named(const QString &number);
    db::Connection &c_;
    bool members_;
};

} // namespace admin
