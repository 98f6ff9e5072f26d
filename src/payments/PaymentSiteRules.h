#pragma once
#include <QString>

namespace payments {

// What the insurer-payment windows do differently at each client site, filled once from the site
// code so that the windows and their logic ask a rule rather than compare site codes.
struct PaymentSiteRules {
    // The cashier lines that are PhilHealth receipts.
    enum class Receipts {
        PhilHealth, // the PhilHealth accounts (PHGS, PHIC, PHOW) of revenue CP
        Cash,       // revenue MU or PM of the CASH account (VLQ)
        P12         // revenue CP of account P12 (QUIBRA)
    };
    Receipts receipts = Receipts::PhilHealth;
    bool noWithholdingTax = false;          // no tax withheld: the tax box hidden, a batch payment is the gross (KUVA)
    bool taxFollowsCategories = false;      // the tax follows every change of a category box (QJ)
    bool noClaimDate = false;               // the payment window shows no claim date (QJ)
    bool taxInPaymentProcedures = false;    // the payment procedures take the tax, the insert in its own order (HUQ)
    bool noSaveLog = false;                 // saving an individual payment writes no log row (HUQ)
    bool receiptReportOnThirdViewer = false; // the OR list prints the third viewer's code 16 (QELT)
    bool paymentStaysOpen = false;          // the payment window stays open after a save (VLQ)
    bool doctorListClosesAfterSave = false; // the doctors' payment list closes after a save (VLQ)
    bool orListPeriod = false;              // the OR list shows its period and "All" for every mode (TWQ, PEBRO)
    bool orListAllReceipts = false;         // the OR list shows every receipt, without the APV and date searches (TWQ)
    bool doctorPaymentInFeeRecord = false;  // a doctor's payment is also written to the fee record (YOKRA)
    bool paymentsForDirectFilers = false;   // a direct filer's claim takes payments (TWQ); elsewhere it is refused
    // The payment window's "Total Hospital Claim": claim form 2's hospital claim (every site but
    // these), or, for a case-rate claim admitted after the benefits' implementation date, the
    // first case rate's amount (TWQ, YOKRA) or both case rates by their multipliers (HUQ); those
    // three sites show the computation's PhilHealth shares for every other claim.
    enum class HospitalClaim { Form2Charges, FirstCaseRate, CaseRatesByMultiplier };
    HospitalClaim hospitalClaim = HospitalClaim::Form2Charges;
};

PaymentSiteRules paymentSiteRules(const QString &site);

// Whether a payment of the claim (the hospital's part or a doctor's fee) may be posted at the
// site. A direct filer's claim, paid to the member, is refused where the hospital takes no
// payments for direct filers: the clerk is told why (shared::paymentRefusal), as the main
// window's Payment Entry tells him, and the answer is false.
bool acceptsClaim(const PaymentSiteRules &site, const QString &idNum);

} // namespace payments
