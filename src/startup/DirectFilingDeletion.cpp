#include "startup/DirectFilingDeletion.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/RecordsetModel.h"
#include "startup/PatientLists.h"

namespace startup {

namespace {

// The posted list's columns of a direct filer, by what they hold (the claim number is the key).
constexpr int kIdColumn = 4;
const struct {
    int column;
    const char *caption;
} kShownColumns[] = {{0, "the patient's name"}, {1, "the member number"}, {2, "the date admitted"},
                     {3, "the date discharged"}, {5, "the transmittal number"}, {6, "the refiled number"}};

// The filing as the list of direct filers would show it now.
db::ShownRows filingAsListed(db::Connection &c, const QString &id)
{
    const ProcedureCall call = postedListCall(id, QStringLiteral("ALL"), 0, postedPatientTypeCode(true, false, false), false);
    const db::Recordset rs = c.call(call.procedure, call.args);
    db::Recordset one(rs.columns());
    for (const QVariantList &row : rs.rows())
        if (db::valueText(row.value(kIdColumn)).trimmed() == id)
            one.addRow(row);
    if (one.isEmpty())
        return {};
    ui::RecordsetModel shown;
    shown.setRecordset(one);
    return {listedFiling(shown, 0)};
}

} // namespace

db::ShownRecord listedFiling(const ui::RecordsetModel &list, int row)
{
    db::ShownRecord r{QStringLiteral("Direct filing %1").arg(list.cellText(row, kIdColumn).trimmed()), {}};
    for (const auto &c : kShownColumns)
        r.add(QString::fromLatin1(c.caption), list.cellText(row, c.column).trimmed());
    return r;
}

void deleteListedDirectFiling(db::Connection &c, const QString &idNum, const db::ShownRecord &listed)
{
    const QString id = idNum.trimmed();
    c.transaction([&] {
        // Under the claim's lock, so that no save elsewhere comes between the check and the deletion.
        const db::ShownRows now = suite::lockClaimForSave(c, id) < 0 ? db::ShownRows{} : filingAsListed(c, id);
        const db::ShownRows before{listed};
        if (now != before)
            throw db::RowsChangedError(QStringLiteral("direct filing %1").arg(id), db::describeChanges(before, now), now.isEmpty());
        c.call(QStringLiteral("Medicare..Medic_DeleteDirectFiling"), {id});
    });
}

} // namespace startup
