#pragma once
#include "reports/viewer/ReportRequest.h"

namespace report {
class Report;
}

namespace reports {

// The texts a claim-form report code hands to the claim-form parameter routine.
struct ClaimFormTexts {
    QString admissionDate;  // the claim's admission date as a date text
    QString confinement;    // confinement number
    QString admissionTime;  // admission date and time, formatted
    QString dischargeTime;  // discharge date and time, formatted
    QString accountNumber;  // the company account number
    bool fullSet = true;    // true: the full claim-form set; false: the position set
};

// Fills the claim-form parameters of an open report with the request's claim values and the
// site-specific extras, and sets its hospital texts. Every parameter whose designed name (trimmed,
// in capitals) matches is set; the others are left as they are. Throws on a failing look-up or
// an admission date that is no date.
void fillClaimFormParameters(report::Report &report, const ReportRequest &request, const ClaimFormTexts &texts);

} // namespace reports
