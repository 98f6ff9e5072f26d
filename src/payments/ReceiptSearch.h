#pragma once
#include "payments/PaymentSiteRules.h"
#include "platform/db/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

namespace payments {

// The cashier's PhilHealth receipts of a period, as the receipt picker lists them: the receipts of
// the period's cashier lines (the filter that marks a line as a PhilHealth receipt is the site's),
// each once, with the latest date of its lines and, under its one number, the receipt's amount as
// the payment windows read it typed (shared::cashierReceipt). A receipt that look-up does not find
// is not listed: no payment window takes it.
struct ReceiptRow {
    QString orNumber;
    QDate orDate;
    shared::Money amount;
};
QVector<ReceiptRow> LoadORList(db::Connection &c, const PaymentSiteRules &site, const QDate &start, const QDate &end);

// What the picker says when it lists no receipt of any period: that the database holds no receipt
// (the cashier's module records them), or, where it holds receipts no cashier's line carries (as a
// receipt entered by hand is), that the list shows the cashier's lines, none here, and how such a
// receipt is taken. Empty where some period lists a receipt.
QString noReceiptListedNote(db::Connection &c, const PaymentSiteRules &site);

} // namespace payments
