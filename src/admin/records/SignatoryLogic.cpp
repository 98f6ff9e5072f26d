/*
 * Lists, adds, edits, deletes and activates signatories through stored procedures, and logs the
 * changes. Changes to an existing signatory follow one path: signatoryRows records the row as the
 * list showed it, LoadedRows::save runs the write and its log entry, and a RowsChangedError is
 * shown to the user when the stored row no longer matches. save reports the outcome through its
 * result, refusedBox and listChanged, while remove and toggle return whether the list must be read
 * again. Activating a signatory also updates the shared report signatory, which is reloaded if
 * that save fails with another error.
 */
#include "admin/records/SignatoryLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedInput.h"
#include "shared/ActivityLog.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

namespace admin {

using ui::Prompt;

SignatoryLogic::SignatoryLogic(db::Connection &c, suite::ReportSignatory &reportSignatory) : c_(c), signatory_(reportSignatory)
{
    // Both checks are replaceable members, so an owner can supply its own after construction. This
    // default passes no parent window.
    validate = [](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks); };
    employee = [] { return shared::signedInEmployeeCode(); };
}

QVector<SignatoryRow> SignatoryLogic::SignatoryList()
{
    // Columns are read by position: the procedure must return name, capacity, active mark and code
    // in the order of SignatoryRow's fields.
    const db::Recordset rs = c_.call(QStringLiteral("Medic_SignatoryList"));
    QVector<SignatoryRow> rows;
    for (int r = 0; r < rs.RecordCount(); ++r)
        rows.append({db::valueText(rs.valueAt(r, 0)), db::valueText(rs.valueAt(r, 1)), db::valueText(rs.valueAt(r, 2)),
                     db::valueText(rs.valueAt(r, 3))});
    return rows;
}

namespace {
const QString kEmployeeCodeBox = QStringLiteral("txtSignatoryEmpCode");

void tell(const QString &text) { Prompt::message(text, shared::dialogs::programTitle(), Prompt::Icon::Information); }
} // namespace

db::ShownRows SignatoryLogic::shownSignatory(const SignatoryRow &row, bool state)
{
    // The listed row and the stored row both pass through this function, so they are compared in
    // the same form, and padding blanks do not count as a change. save and remove leave the state
    // out, so a signatory switched on or off elsewhere can still be edited or deleted; toggle
    // includes it.
    db::ShownRecord r{QStringLiteral("Signatory %1").arg(row.code.trimmed()), {}};
    r.add(QStringLiteral("the name"), row.name.trimmed()).add(QStringLiteral("the official capacity"), row.capacity.trimmed());
    if (state)
        r.add(QStringLiteral("the state"), row.active.trimmed() == QLatin1String("X") ? QStringLiteral("Active") : QStringLiteral("Inactive"));
    return {r};
}

db::LoadedRows SignatoryLogic::signatoryRows(const SignatoryRow &listed, bool state)
{
    const QString code = listed.code.trimmed();
    // Code and state are captured by value, but the reader also holds this object, which must
    // outlive the returned rows. It looks the signatory up again through SignatoryList, and so on
    // c_, the connection the callers here pass to save.
    db::LoadedRows rows(QStringLiteral("Signatory %1").arg(code), suite::kSignatoriesLock, [this, code, state](db::Connection &) {
        for (const SignatoryRow &r : SignatoryList())
            if (r.code.trimmed() == code)
                return shownSignatory(r, state);
        // The code is no longer listed, because the signatory was deleted or given another code.
        // The empty result then differs from the record noted below.
        return db::ShownRows{};
    });
    // This is the baseline: the row as the user saw it, not as it is stored now.
    rows.note(shownSignatory(listed, state));
    return rows;
}

bool SignatoryLogic::save(int mode, const QString &name, const QString &capacity, const QString &code, const SignatoryRow &listedRow)
{
    // Cleared before the first check, so that a save stopped at the access code does not leave the
    // previous save's refusal behind.
    refusedBox.clear();
    listChanged = false;
    if (!validate(QStringLiteral("Save Signatory")))
        return false;
    // The code is the signatory's key: blanks alone are no code.
    if (code.trimmed().isEmpty()) {
        Prompt::message(QStringLiteral("Employeed Code is required."), shared::dialogs::programTitle());
        refusedBox = kEmployeeCodeBox;
        return false;
    }
    const ui::Typed<QString> read = ui::readText(code, QStringLiteral("Employee Code"), kMaxEmployeeCode);
    if (!read) {
        Prompt::message(read.refusal, shared::dialogs::programTitle());
        refusedBox = kEmployeeCodeBox;
        return false;
    }
    const QString key = *read;
    // The edit changes the signatory of the row it was opened on, whatever the code box now
    // holds: a code typed over it renames that signatory's code.
    const QString listed = listedRow.code.trimmed().isEmpty() ? key : listedRow.code.trimmed();
    // Set inside the save and read after it, so the message about a duplicate code does not wait
    // for the user while the transaction is open.
    bool taken = false;
    // An edit is checked against the signatory as the list showed it.
    SignatoryRow shownRow = listedRow;
    // A listed row without a code takes the typed one, so that the check has a signatory to look
    // up.
    shownRow.code = listed;
    // An added signatory has no earlier row to compare with, so it gets an empty LoadedRows.
    db::LoadedRows shown = mode == Add ? db::LoadedRows() : signatoryRows(shownRow, false);
    try {
        shown.save(c_, [&] {
            QString remarks;
            if (mode == Add) {
                // The procedure reports how many rows it added; 0 is taken to mean that the code
                // is already listed.
                taken = c_.call(QStringLiteral("Medic_SignatoryAdd"), {name.trimmed(), capacity.trimmed(), key}).toInt(QStringLiteral("Added")) == 0;
                remarks = QStringLiteral("Added Signatory: ") + key;
            } else {
                // The procedure changes only the row as the list showed it.
                const db::Recordset rs = c_.call(QStringLiteral("Medic_SignatoryEdit"),
                                                 {name.trimmed(), capacity.trimmed(), key, listed, listedRow.name.trimmed(), listedRow.capacity.trimmed()});
                taken = rs.toInt(QStringLiteral("Taken")) > 0;
                remarks = QStringLiteral("Edited Signatory: ") + key;
                // Changing code A10 to A12 logs "Edited Signatory: A12 (code changed from A10)";
                // an edit that keeps the code logs the first part alone.
                if (listed != key)
                    remarks += QStringLiteral(" (code changed from %1)").arg(listed);
            }
            // A refused code wrote nothing, so it leaves no log entry either.
            if (!taken)
                shared::SaveLog(c_, employee(), remarks);
        });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        listChanged = true;
        return false;
    }
    if (taken) {
        tell(QStringLiteral("A signatory with the employee code %1 is already listed.").arg(key));
        refusedBox = kEmployeeCodeBox;
        return false;
    }
    return true;
}

bool SignatoryLogic::remove(const SignatoryRow &row)
{
    const QString code = row.code.trimmed();
    if (code.isEmpty())
        return false;
    if (!validate(QStringLiteral("Delete Signatory")))
        return false;
    // The question comes after the access code, and any answer but Yes leaves the signatory in
    // place.
    if (Prompt::message(QStringLiteral("Are you sure to delete?"), shared::dialogs::programTitle(), Prompt::Icon::Question,
                        Prompt::Buttons::YesNo, Prompt::Answer::No) != Prompt::Answer::Yes)
        return false;
    // A signatory renamed or deleted elsewhere since the list showed it is not deleted unseen.
    db::LoadedRows shown = signatoryRows(row, false);
    try {
        shown.save(c_, [&] {
            c_.call(QStringLiteral("Medic_SignatoryDelete"), {code});
            shared::SaveLog(c_, employee(), QStringLiteral("Deleted Signatory ") + code);
        });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
    }
    return true;
}

bool SignatoryLogic::toggle(const SignatoryRow &row)
{
    const QString code = row.code.trimmed();
    if (code.isEmpty())
        return false;
    const QString active = row.active.trimmed();
    // Any mark other than "X" counts as inactive: a row with "X" is switched to Inactive, one with
    // an empty mark to Active.
    const bool activating = active != QLatin1String("X");
    bool switched = false;
    db::LoadedRows shown = signatoryRows(row, true);
    try {
        shown.save(c_, [&] {
            // The procedure switches only the row as the list showed it: its state, name and capacity.
            const db::Recordset rs = c_.call(QStringLiteral("Medic_SignatoryUpdate"), {code, active, row.name, row.capacity});
            // Zero updated rows means that the procedure found no row matching the values sent.
            // The log and the report signatory are then left alone, and toggle still returns true
            // so that the list is read again.
            switched = rs.toInt(QStringLiteral("Updated")) > 0;
            if (!switched)
                return;
            shared::SaveLog(c_, employee(),
                            QStringLiteral("Updated Signatory ") + code +
                                (activating ? QStringLiteral(" status to Active") : QStringLiteral(" status to Inactive")));
            // The signatory that becomes active is the one the claim papers print.
            if (activating) {
                // These setters run inside the save, before it is known to have succeeded, which
                // is why the general handler below reloads the object.
                signatory_.setName(row.name.trimmed());
                signatory_.setCapacity(row.capacity.trimmed());
                signatory_.setCode(code);
            }
        });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        return true;
    } catch (...) {
        // The report signatory may already hold the new name, capacity and code although the save
        // failed, so it is read again. A database error during that reload is swallowed, so that
        // the caller receives the original exception.
        try {
            signatory_.reload();
        } catch (const db::Error &) {
        }
        throw;
    }
    return true;
}

} // namespace admin
