/*
 * Turns a site code into the rules the payment windows ask, and decides under those rules whether
 * a claim may take a payment. Codes are compared exactly, so a site that no test matches keeps the
 * struct's defaults, except for the direct-filer rule, which shared code answers. That same rule
 * is later handed back to shared code when a claim is checked.
 */
#include "payments/PaymentSiteRules.h"

#include "platform/ui/Prompt.h"
#include "shared/Receivables.h"

namespace payments {

PaymentSiteRules paymentSiteRules(const QString &site)
{
    const auto is = [&site](const char *code) { return site == QLatin1String(code); };
    PaymentSiteRules r;
    if (is("VLQ"))
        r.receipts = PaymentSiteRules::Receipts::Cash;
    else if (is("QUIBRA"))
        r.receipts = PaymentSiteRules::Receipts::P12;
    r.noWithholdingTax = is("KUVA");
    r.taxFollowsCategories = r.noClaimDate = is("QJ");
    r.taxInPaymentProcedures = r.noSaveLog = is("HUQ");
    r.receiptReportOnThirdViewer = is("QELT");
    r.paymentStaysOpen = r.doctorListClosesAfterSave = is("VLQ");
    r.orListPeriod = is("TWQ") || is("PEBRO");
    r.orListAllReceipts = is("TWQ");
    r.doctorPaymentInFeeRecord = is("YOKRA");
    r.paymentsForDirectFilers = shared::paymentsForDirectFilers(site);
    if (is("HUQ"))
        r.hospitalClaim = PaymentSiteRules::HospitalClaim::CaseRatesByMultiplier;
    else if (is("TWQ") || is("YOKRA"))
        r.hospitalClaim = PaymentSiteRules::HospitalClaim::FirstCaseRate;
    return r;
}

bool acceptsClaim(const PaymentSiteRules &site, const QString &idNum)
{
    // An empty text means the claim is accepted; any other text is the reason shown to the clerk.
    const QString refusal = shared::paymentRefusal(idNum, site.paymentsForDirectFilers);
    if (refusal.isEmpty())
        return true;
    ui::Prompt::message(refusal, QString());
    return false;
}

} // namespace payments
