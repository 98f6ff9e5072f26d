#include "admin/records/SignatoryLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/ActivityLog.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

namespace admin {

using ui::Prompt;

SignatoryLogic::SignatoryLogic(db::Connection &c, suite::ReportSignatory &reportSignatory) : c_(c), signatory_(reportSignatory)
{
    validate = [](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks); };
    employee = [] { return shared::signedInEmployeeCode(); };
}

QVector<SignatoryRow> SignatoryLogic::SignatoryList()
{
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

bool SignatoryLogic::save(int mode, const QString &name, const QString &capacity, const QString &code, const SignatoryRow &listedRow)
{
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
    bool taken = false, found = true, changed = false;
    QString nowName, nowCapacity; // the row as stored, when it changed since it was listed
    c_.transaction([&] {
        QString remarks;
        if (mode == Add) {
            taken = c_.call(QStringLiteral("Medic_SignatoryAdd"), {name.trimmed(), capacity.trimmed(), key}).toInt(QStringLiteral("Added")) == 0;
            remarks = QStringLiteral("Added Signatory: ") + key;
        } else {
            // The procedure changes only the row as the list showed it.
            const db::Recordset rs = c_.call(QStringLiteral("Medic_SignatoryEdit"),
                                             {name.trimmed(), capacity.trimmed(), key, listed, listedRow.name.trimmed(), listedRow.capacity.trimmed()});
            taken = rs.toInt(QStringLiteral("Taken")) > 0;
            changed = rs.toInt(QStringLiteral("Changed")) > 0;
            found = taken || changed || rs.toInt(QStringLiteral("Updated")) > 0;
            nowName = rs.text(QStringLiteral("Name"));
            nowCapacity = rs.text(QStringLiteral("Capacity"));
            remarks = QStringLiteral("Edited Signatory: ") + key;
            if (listed != key)
                remarks += QStringLiteral(" (code changed from %1)").arg(listed);
        }
        if (!taken && !changed && found)
            shared::SaveLog(c_, employee(), remarks);
    });
    if (taken) {
        tell(QStringLiteral("A signatory with the employee code %1 is already listed.").arg(key));
        refusedBox = kEmployeeCodeBox;
        return false;
    }
    if (changed) {
        QStringList what;
        if (nowName != listedRow.name.trimmed())
            what << QStringLiteral("its name is now \"%1\"").arg(nowName);
        if (nowCapacity != listedRow.capacity.trimmed())
            what << QStringLiteral("its official capacity is now \"%1\"").arg(nowCapacity);
        tell(QStringLiteral("Signatory %1 was changed at another workstation after the list was read here, so your edit was not saved: %2. "
                            "The list shows it as it is now; edit it again to make your changes.")
                 .arg(listed, what.join(QStringLiteral(" and "))));
        listChanged = true;
        return false;
    }
    if (!found) {
        tell(QStringLiteral("Signatory %1 was deleted, or given another code, at another workstation after the list was read here, so your "
                            "edit was not saved. The list is shown again.")
                 .arg(listed));
        listChanged = true;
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
    if (Prompt::message(QStringLiteral("Are you sure to delete?"), shared::dialogs::programTitle(), Prompt::Icon::Question,
                        Prompt::Buttons::YesNo, Prompt::Answer::No) != Prompt::Answer::Yes)
        return false;
    c_.transaction([&] {
        c_.call(QStringLiteral("Medic_SignatoryDelete"), {code});
        shared::SaveLog(c_, employee(), QStringLiteral("Deleted Signatory ") + code);
    });
    return true;
}

bool SignatoryLogic::toggle(const SignatoryRow &row)
{
    const QString code = row.code.trimmed();
    if (code.isEmpty())
        return false;
    const QString active = row.active.trimmed();
    const bool activating = active != QLatin1String("X");
    bool switched = false, changed = false;
    try {
        c_.transaction([&] {
            // The procedure switches only the row as the list showed it: its state, name and capacity.
            const db::Recordset rs = c_.call(QStringLiteral("Medic_SignatoryUpdate"), {code, active, row.name, row.capacity});
            switched = rs.toInt(QStringLiteral("Updated")) > 0;
            changed = rs.toInt(QStringLiteral("Changed")) > 0;
            if (!switched)
                return;
            shared::SaveLog(c_, employee(),
                            QStringLiteral("Updated Signatory ") + code +
                                (activating ? QStringLiteral(" status to Active") : QStringLiteral(" status to Inactive")));
            // The signatory that becomes active is the one the claim papers print.
            if (activating) {
                signatory_.setName(row.name.trimmed());
                signatory_.setCapacity(row.capacity.trimmed());
                signatory_.setCode(code);
            }
        });
    } catch (...) {
        try {
            signatory_.reload();
        } catch (const db::Error &) {
        }
        throw;
    }
    if (!switched) {
        const QString state = activating ? QStringLiteral("active") : QStringLiteral("inactive");
        tell(changed ? QStringLiteral("Signatory %1 was changed at another workstation after the list was read here, so it was not made %2. "
                                      "The list shows it as it is now.")
                           .arg(code, state)
                     : QStringLiteral("Signatory %1 was deleted at another workstation after the list was read here, so it was not made %2. "
                                      "The list is shown again.")
                           .arg(code, state));
    }
    return true;
}

} // namespace admin
