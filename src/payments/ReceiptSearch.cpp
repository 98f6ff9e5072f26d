/*
 * Turns the cashier's billing lines of a period into a list of distinct receipts, and words the
 * message shown when no such list can be had. The site's rule picks the SQL condition, the query
 * brings one row per line number, and the shared cashier look-up turns each of these into a
 * receipt's number and amount. The note runs the same listing over the widest period, so the two
 * always agree on what counts as listed.
 */
#include "payments/ReceiptSearch.h"

#include "platform/db/Connection.h"
#include "platform/suite/SetupNotes.h"
#include "shared/lookups/ReceiptLeft.h"
#include "shared/lookups/LookupValues.h"

#include <QHash>

namespace payments {

QVector<ReceiptRow> LoadORList(db::Connection &c, const PaymentSiteRules &site, const QDate &start, const QDate &end)
{
    // Every case must set a condition, because the text is put straight before "AND" in the query.
    QString filter;
    switch (site.receipts) {
    case PaymentSiteRules::Receipts::Cash: filter = QStringLiteral("RevenueID IN ('MU', 'PM') AND IDNum = 'CASH'"); break;
    case PaymentSiteRules::Receipts::P12: filter = QStringLiteral("RevenueID = 'CP' AND IDNum = 'P12'"); break;
    case PaymentSiteRules::Receipts::PhilHealth: filter = QStringLiteral("IDNum IN ('PHGS', 'PHIC', 'PHOW') AND RevenueID = 'CP'"); break;
    }
    // The whole end day is in the period.
    const db::Recordset rs = c.open(QStringLiteral("SELECT RefNum, MAX(TransDate) AS TransDate FROM Billing..tbBillOPDailyOut "
                                                   "WHERE %1 AND TransDate >= ? AND TransDate < ? GROUP BY RefNum ORDER BY RefNum")
                                        .arg(filter),
                                    {QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0))});
    // Each receipt once, under its one number and with its one amount, as the payment windows
    // take it typed: the sum of its lines is not the receipt's amount.
    QVector<ReceiptRow> out;
    // Maps a receipt's number to its place in the result, so the order of first appearance is
    // kept.
    QHash<QString, qsizetype> listed;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString line = rs.valueAt(r, 0).toString().trimmed();
        const auto receipt = line.isEmpty() ? std::nullopt
                                            : shared::cashierReceipt(c, shared::lookupClientName(), shared::lookupHospitalAccountNum(), line);
        if (!receipt)
            continue;
        const QDate date = db::toDateTime(rs.valueAt(r, 1)).date();
        // Differently spelled line numbers can lead to one receipt. If the first is dated 3 May
        // and the second 7 May, the one entry keeps its place and amount and shows 7 May.
        if (const auto at = listed.constFind(receipt->number); at != listed.constEnd()) {
            out[*at].orDate = std::max(out[*at].orDate, date);
            continue;
        }
        listed.insert(receipt->number, out.size());
        out.append({receipt->number, date, receipt->amount});
    }
    return out;
}

QString noReceiptListedNote(db::Connection &c, const PaymentSiteRules &site)
{
    // The end stops at 30 December because the listing adds one day, which gives 9999-12-31, still
    // a four-digit year.
    if (!LoadORList(c, site, QDate(1900, 1, 1), QDate(9999, 12, 30)).isEmpty())
        return {};
    if (!shared::anyCashierReceipt(c, shared::lookupClientName(), shared::lookupHospitalAccountNum()))
        return suite::missingNote(suite::Setup::CashierReceipts);
    return QStringLiteral("This list shows the receipts of the cashier's lines (Billing..tbBillOPDailyOut), and the database holds none. The "
                          "receipts entered without them, as a hospital without the cashier's module enters them, are not listed here: "
                          "type the receipt's number in OR Number and press Enter.");
}

} // namespace payments
