/*
 * Builds each payment window on demand inside a handler stored on the main window, so nothing
 * opens until a command fires. The payment and reason handlers take the trimmed claim from
 * GetIDNUM, stop on an empty one, turn away claims ending in 'D' with a message, and return
 * silently without a default connection. The voucher handler needs no claim, just the connection.
 * Each window is a local that lives only as long as its handler's exec call.
 */
#include "startup/PaymentCommands.h"

#include "payments/frmPaymentList.h"
#include "payments/frmPettyCash.h"
#include "payments/frmReason.h"
#include "platform/db/Connection.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/frmView2.h"
#include "reports/viewer/frmView3.h"
#include "shared/HospitalSettings.h"
#include "startup/frmMedicare.h"

namespace startup {

namespace {
// With nobody signed in this gives an empty code instead of dereferencing a null user.
QString employeeCode() { return suite::ActiveUser() ? suite::ActiveUser()->EmployeeCode() : QString(); }
} // namespace

void plugPaymentWindows(frmMedicare &window)
{
    frmMedicare *w = &window;
    window.setCommand(QStringLiteral("mnuPaymentEntry"), [w] {
        const QString id = w->GetIDNUM().trimmed();
        const QString site = shared::hospital().ClientName;
        if (id.isEmpty())
            return;
        // One site is exempt from this refusal: there a claim such as 123D goes on to the payment
        // list, while elsewhere it ends here. The reason command below has no such exemption.
        if (site != QLatin1String("TWQ") && id.endsWith(QLatin1Char('D'))) {
            ui::Prompt::message(QStringLiteral("You can't post payments for direct filers."), QStringLiteral("MESSAGE"));
            return;
        }
        db::Connection *c = db::defaultConnection();
        if (!c)
            return;
        frmPaymentList list(*c, site, employeeCode(), w);
        list.IdNum = id;
        list.exec();
    });
    // Print CM: the credit memo of the listed claim (third report window, code 18).
    window.windows.creditMemo = [w](const QString &idNum) {
        reports::frmView3 view(w);
        view.WhatReport = 18;
        view.IdNum = idNum;
        view.exec();
    };
    window.setCommand(QStringLiteral("mnuReason"), [w] {
        const QString id = w->GetIDNUM().trimmed();
        if (id.isEmpty())
            return;
        if (id.endsWith(QLatin1Char('D'))) {
            ui::Prompt::message(QStringLiteral("You can't post reason for direct filers."), QStringLiteral("MESSAGE"));
            return;
        }
        db::Connection *c = db::defaultConnection();
        if (!c)
            return;
        frmReason letter(*c, employeeCode(), w);
        letter.IdNum = id;
        letter.exec();
    });
    window.setCommand(QStringLiteral("mnuPettyCashVoucher"), [w] {
        db::Connection *c = db::defaultConnection();
        if (!c)
            return;
        frmPettyCash voucher(*c, w);
        // Set before exec so the callback is ready while the window runs. It captures voucher by
        // reference, which holds because the callback is stored in voucher itself.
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
}

} // namespace startup
