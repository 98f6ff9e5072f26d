#include "payments/ReceiptSearch.h"

#include "platform/db/Connection.h"

namespace payments {

QVector<ReceiptRow> LoadORList(db::Connection &c, const PaymentSiteRules &site, const QDate &start, const QDate &end)
{
    QString filter;
    switch (site.receipts) {
    case PaymentSiteRules::Receipts::Cash: filter = QStringLiteral("RevenueID IN ('MU', 'PM') AND IDNum = 'CASH'"); break;
    case PaymentSiteRules::Receipts::P12: filter = QStringLiteral("RevenueID = 'CP' AND IDNum = 'P12'"); break;
    case PaymentSiteRules::Receipts::PhilHealth: filter = QStringLiteral("IDNum IN ('PHGS', 'PHIC', 'PHOW') AND RevenueID = 'CP'"); break;
    }
    // The whole end day is in the period.
    const db::Recordset rs = c.open(QStringLiteral("SELECT RefNum, MAX(TransDate) AS TransDate, SUM(COALESCE(Amount, 0)) AS Amount "
                                                   "FROM Billing..tbBillOPDailyOut WHERE %1 AND TransDate >= ? AND TransDate < ? "
                                                   "GROUP BY IDNum, RefNum ORDER BY RefNum")
                                        .arg(filter),
                                    {QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0))});
    QVector<ReceiptRow> out;
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.append({rs.valueAt(r, 0).toString(), db::toDateTime(rs.valueAt(r, 1)).date(), shared::Money::fromVariant(rs.valueAt(r, 2))});
    return out;
}

} // namespace payments
