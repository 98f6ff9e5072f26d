/*
 * Fills the target registry with openers for the payment windows, so that a caller reaches a
 * window through its name and a TargetCall instead of its class. An opener's body runs when its
 * target is opened, not at registration: it takes the default connection, returns silently if
 * there is none, builds the window under the call's parent and runs it with exec. Registration
 * therefore has to come before the first opening of these names.
 */
#include "startup/PaymentTargets.h"

#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "payments/frmPettyCash.h"
#include "payments/frmReason.h"
#include "platform/db/Connection.h"
#include "reports/viewer/frmView2.h"
#include "shared/HospitalSettings.h"
#include "startup/CommandsCommon.h"
#include "startup/Targets.h"

namespace startup {

using commands_detail::employeeCode;

void registerPaymentTargets()
{
    Targets::registerOpener(QStringLiteral("frmPaymentList"), [](TargetCall &call) {
        db::Connection *c = db::defaultConnection();
        if (!c)
            return;
        // The site rules are derived from the client name at each opening, not once at
        // registration, so the hospital settings need to be loaded by the time the window opens,
        // not earlier.
        frmPaymentList list(*c, payments::paymentSiteRules(shared::hospital().ClientName), employeeCode(), call.parent);
        list.IdNum = call.property(QStringLiteral("IdNum")).toString();
        list.exec();
    });
    Targets::registerOpener(QStringLiteral("frmReason"), [](TargetCall &call) {
        db::Connection *c = db::defaultConnection();
        if (!c)
            return;
        frmReason letter(*c, employeeCode(), call.parent);
        letter.IdNum = call.property(QStringLiteral("IdNum")).toString();
        letter.exec();
    });
    Targets::registerOpener(QStringLiteral("frmPettyCash"), [](TargetCall &call) {
        db::Connection *c = db::defaultConnection();
        if (!c)
            return;
        frmPettyCash voucher(*c, call.parent);
        // The view is parented to the voucher window, and the reference capture stays valid
        // because the callback belongs to that same window.
        voucher.printVoucher = [&voucher](const payments::PettyCashLogic &v) {
            reports::frmView2 view(&voucher);
            view.WhatReport = 30;
            view.Patient = v.Patient;
            view.PayFor = v.PayFor;
            view.DateNow = v.DateNow;
            view.Amount = v.Amount;
            view.Entry = v.Entry;
            view.ORandDate = v.ORandDate;
            view.DatePrint = v.DatePrint;
            view.exec();
        };
        voucher.exec();
    });
    // One official receipt applied to many claims.
    Targets::registerOpener(QStringLiteral("frmPaymentBatchEntry"), [](TargetCall &call) {
        db::Connection *c = db::defaultConnection();
        if (!c)
            return;
        frmPaymentBatchEntry w(*c, payments::paymentSiteRules(shared::hospital().ClientName), employeeCode(), call.parent);
        w.exec();
    });
}

} // namespace startup
