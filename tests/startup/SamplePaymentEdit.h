#pragma once
// The payment the sample made today under its receipt of today, opened in payment entry's Edit as
// the payment list opens it.
#include "StaleSaveCases.h"

#include "payments/PaymentSiteRules.h"
#include "payments/frmPayment.h"
#include "shared/HospitalSettings.h"

#include <memory>

namespace stale_save {

inline const QString kReceipt = QStringLiteral("OR204900");

// The claim the sample paid under that receipt first.
inline QString paidUnderReceipt(db::Connection &c) { return scalar(c, "SELECT MIN(IDNum) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {kReceipt}); }

inline std::shared_ptr<frmPayment> openPaymentEdit(db::Connection &c, const QString &user)
{
    const QString id = paidUnderReceipt(c);
    auto w = std::make_shared<frmPayment>(c, payments::paymentSiteRules(shared::hospital().ClientName), user);
    const db::Recordset rs = c.open("SELECT PaymentOrder, Amount, DatePaid FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {id, kReceipt});
    auto &p = w->logic();
    p.IdNum = id;
    p.EntryMode = 2;
    p.ORNumber = kReceipt;
    p.PaymentOrder = rs.valueAt(0, 0).toInt();
    p.Payment = shared::Money::fromVariant(rs.valueAt(0, 1));
    p.DatePaid = db::toDateTime(rs.valueAt(0, 2));
    w->LoadInfo();
    w->show();
    return w;
}

} // namespace stale_save
