#include "admin/records/SignatoryLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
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

bool SignatoryLogic::save(int mode, const QString &name, const QString &capacity, const QString &code, const QString &listedCode)
{
    if (!validate(QStringLiteral("Save Signatory")))
        return false;
    // The code is the signatory's key: blanks alone are no code.
    const QString key = code.trimmed();
    if (key.isEmpty()) {
        Prompt::message(QStringLiteral("Employeed Code is required."), shared::dialogs::programTitle());
        return false;
    }
    if (key.size() > kMaxEmployeeCode) {
        Prompt::message(QStringLiteral("Employee Code: a code has at most %1 characters.").arg(kMaxEmployeeCode), shared::dialogs::programTitle());
        return false;
    }
    bool found = true;
    c_.transaction([&] {
        if (mode == Add) {
            c_.call(QStringLiteral("Medic_SignatoryAdd"), {name.trimmed(), capacity.trimmed(), key});
        } else {
            // The edit changes the signatory of the row it was opened on, whatever the code box
            // now holds: a code typed over it renames that signatory's code.
            const QString listed = listedCode.trimmed().isEmpty() ? key : listedCode.trimmed();
            const db::Recordset rs = c_.call(QStringLiteral("Medic_SignatoryEdit"), {name.trimmed(), capacity.trimmed(), key, listed});
            found = rs.toInt(QStringLiteral("Updated")) > 0;
            if (!found)
                return;
        }
        shared::SaveLog(c_, employee(), (mode == Add ? QStringLiteral("Added Signatory: ") : QStringLiteral("Edited Signatory: ")) + key);
    });
    if (!found) {
        const QString listed = listedCode.trimmed().isEmpty() ? key : listedCode.trimmed();
        Prompt::message(QStringLiteral("No signatory has the employee code %1.").arg(listed), shared::dialogs::programTitle(),
                        Prompt::Icon::Information);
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
    try {
        c_.transaction([&] {
            c_.call(QStringLiteral("Medic_SignatoryUpdate"), {code, active});
            shared::SaveLog(c_, employee(),
                            QStringLiteral("Updated Signatory ") + code +
                                (activating ? QStringLiteral(" status to Active") : QStringLiteral(" status to Inactive")));
            // The signatory that becomes active is the one the claim papers print.
            if (activating) {
                signatory_.setName(row.name.trimmed());
                signatory_.setCapacity(row.capacity.trimmed());
            }
        });
    } catch (...) {
        try {
            signatory_.reload();
        } catch (const db::Error &) {
        }
        throw;
    }
    return true;
}

} // namespace admin
