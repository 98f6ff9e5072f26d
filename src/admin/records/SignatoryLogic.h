#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>
#include <QVector>
#include <functional>

namespace db {
class Connection;
}
namespace suite {
class ReportSignatory;
}

namespace admin {

// The longest employee code there is (a user ID at sign-in).
inline constexpr int kMaxEmployeeCode = 20;

// A signatory as the list shows it.
struct SignatoryRow {
    QString name;
    QString capacity;
    QString active; // "X" for the active signatory
    QString code;   // the signatory's employee code
};

// The signatories (frmSignatory, frmEntrySignatory) without a window: the list, adding,
// editing, deleting and activating one. The active signatory is the report signatory that claim
// papers and transmittal letters print.
class SignatoryLogic {
public:
    SignatoryLogic(db::Connection &c, suite::ReportSignatory &reportSignatory);

    QVector<SignatoryRow> SignatoryList();

    enum Mode { Add = 1, Edit = 2 };
    // The entry window's save: the access code, the employee code required ("Employeed Code is
    // required.", at most kMaxEmployeeCode characters, typed or pasted), then the add or edit and
    // its log row in one transaction. An edit changes the signatory of `listed`, the row as the
    // list showed it (its code; `code` when empty): a new code in the box renames its code, and the
    // log names the old code and the new. A code that names another signatory (also one added at
    // another workstation a moment before) is refused with a message; after it, refusedBox names
    // the Employee Code box. A row deleted, given another code, renamed or given another capacity
    // at another workstation since the list showed it is refused with a message naming what
    // changed, nothing written; after it, listChanged is set. True when saved.
    bool save(int mode, const QString &name, const QString &capacity, const QString &code, const SignatoryRow &listed = {});
    // Deletes the signatory of the row after the access code and the question; a row without a
    // code does nothing. The signatory that claim papers print goes with it (Medic_SignatoryDelete
    // clears the report signatory). One renamed, given another capacity or deleted at another
    // workstation since the list showed it is refused with a message. True when the list is to
    // be read again (deleted or refused).
    bool remove(const SignatoryRow &row);
    // Switches the row's Active state and logs it; a signatory that becomes active becomes the
    // report signatory. One deleted or changed at another workstation since the list showed it is
    // refused with the message naming what changed, and nothing is switched. A row without a code
    // does nothing. True when the list is to be read again (switched or refused).
    bool toggle(const SignatoryRow &row);

    // A signatory as the list showed it, for the check of a save over it: its name and official
    // capacity, and with `state` whether it is the active one. signatoryRows reads the same of the
    // signatory listed under `code` as stored now.
    static db::ShownRows shownSignatory(const SignatoryRow &row, bool state);
    db::LoadedRows signatoryRows(const SignatoryRow &listed, bool state);

    // The objectName of the entry window's box that the last refusal was about; empty when none.
    QString refusedBox;
    // Whether the last save was refused because its row changed since the list was read: the list
    // is to be read again.
    bool listChanged = false;

    // The supervisor check (frmTransaction_UserValidation::Validate by default).
    std::function<bool(const QString &remarks)> validate;
    // The signed-in user's employee code.
    std::function<QString()> employee;

private:
    db::Connection &c_;
    suite::ReportSignatory &signatory_;
};

} // namespace admin
