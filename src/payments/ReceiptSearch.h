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

// The cashier's PhilHealth receipts of a period, as the receipt picker lists them: one row per
// account and receipt number, with the latest date of its lines and their sum. The filter that
// marks a cashier line as a PhilHealth receipt is the site's.
struct ReceiptRow {
    QString orNumber;
    QDate orDate;
    shared::Money amount;
};
QVector<ReceiptRow> LoadORList(db::Connection &c, const PaymentSiteRules &site, const QDate &start, const QDate &end);

} // namespace payments
