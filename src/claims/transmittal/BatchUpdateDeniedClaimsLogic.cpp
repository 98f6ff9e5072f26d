#include "claims/transmittal/BatchUpdateDeniedClaimsLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Money.h"

namespace claims::transmittal {

bool BatchUpdateDeniedClaimsLogic::GetList()
{
    QVector<ListRow> fresh = rowsOf(c_.call(QStringLiteral("Medicare..MedicRep_GetListofDeniedClaims"), {strtype_}));
    if (fresh.isEmpty()) {
        for (ListRow &row : rows_)
            row.cells = QStringList(row.cells.size(), QString());
        return false;
    }
    rows_ = std::move(fresh);
    for (ListRow &row : rows_)
        row.set(Mark, QStringLiteral("0"));
    LoadInfo();
    return true;
}

void BatchUpdateDeniedClaimsLogic::LoadInfo()
{
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..MedicRep_GetTotalOfDeniedClaims"), {strtype_});
    if (rs.RecordCount() == 0)
        return;
    auto amount = [&](const char *name) {
        const QVariant v = rs.valueAt(0, QString::fromLatin1(name));
        return v.isNull() ? QString() : shared::Money::fromVariant(v).display();
    };
    totals_.remaining = db::valueText(rs.valueAt(0, QStringLiteral("ctr")));
    totals_.claim = amount("Claim");
    totals_.payments = amount("Payments");
    totals_.balance = amount("Balance");
}

void BatchUpdateDeniedClaimsLogic::toggle(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    rows_[row].set(Mark, marked(row) ? QStringLiteral("0") : QStringLiteral("1"));
}

void BatchUpdateDeniedClaimsLogic::selectAll(bool on)
{
    for (ListRow &row : rows_)
        row.set(Mark, on ? QStringLiteral("1") : QStringLiteral("0"));
}

int BatchUpdateDeniedClaimsLogic::batchUpdate(const QString &cutOff)
{
    QString procedure;
    if (strtype_ == QLatin1String("1") || strtype_ == QLatin1String("2"))
        procedure = QStringLiteral("Medicare..Medic_UpdatePaymentDenied");
    else if (strtype_ == QLatin1String("0"))
        procedure = QStringLiteral("Medicare..Medic_UpdatePDWithoutBreakDown");
    int sent = 0;
    if (!procedure.isEmpty()) {
        c_.transaction([&] {
            sent = 0;
            for (int r = 0; r < rows_.size(); ++r) {
                if (!marked(r))
                    continue;
                c_.call(procedure, {rows_[r].cell(AdmNo), 1, cutOff, employee_});
                ++sent;
            }
        });
    }
    GetList();
    return sent;
}

} // namespace claims::transmittal
