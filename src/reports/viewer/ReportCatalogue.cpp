/*
 * Holds the report rows of the three windows and answers which row, preparation, log remark and
 * export offers belong to a request. Each window has its own catalogue, filled on first use by the
 * code families and read-only afterwards. A code's preparation may set the form in the load state,
 * and find then uses that form with the code, type and site to pick the row. Lookups of rows and
 * remarks stop at the first fit, so the order of entries decides between a special and a general
 * one.
 */
#include "reports/viewer/ReportCatalogue.h"

#include "shared/HospitalSettings.h"
#include "shared/Receivables.h"

namespace reports {

ParameterValue directFilersParameter()
{
    return {QStringLiteral("DIRECTFILERS"), [](const ReportRequest &) {
                return QVariant(shared::paymentsForDirectFilers(shared::hospital().ClientName) ? QStringLiteral("1") : QStringLiteral("0"));
            }};
}

const ReportCatalogue &ReportCatalogue::instance()
{
    // A function-local static is initialized once, even when several threads arrive together. The
    // families fill a local catalogue, and callers see it only as const.
    static const ReportCatalogue catalogue = [] {
        ReportCatalogue c;
        addStatementAndClaimFormCodes(c);
        addPaymentReportCodes(c);
        addTransmittalLetterCodes(c);
        addClaimFollowUpCodes(c);
        addPharmacyChargeCodes(c);
        addPeriodReportCodes(c);
        addClaimListCodes(c);
        addSummarizedStatementCodes(c);
        addClaimFormPartCodes(c);
        addAllCaseRateFormCodes(c);
        addCensusAndMoneyCodes(c);
        addCommonRules(c);
        return c;
    }();
    return catalogue;
}

const ReportCatalogue &ReportCatalogue::second()
{
    static const ReportCatalogue catalogue = [] {
        ReportCatalogue c;
        addSecondViewerTransmittalCodes(c);
        addSecondViewerFollowUpLetterCodes(c);
        addSecondViewerPaymentCodes(c);
        addSecondViewerFormCodes(c);
        addSecondViewerPeriodCodes(c);
        addSecondViewerRules(c);
        return c;
    }();
    return catalogue;
}

const ReportCatalogue &ReportCatalogue::third()
{
    static const ReportCatalogue catalogue = [] {
        ReportCatalogue c;
        addThirdViewerPaymentCodes(c);
        addThirdViewerCodes(c);
        return c;
    }();
    return catalogue;
}

// Inserting for a code that already has a preparation replaces the earlier one.
void ReportCatalogue::setPreparation(int code, Preparation p) { preparations_.insert(code, std::move(p)); }

// Remarks keep the order of the calls, so one for a single type must be added before one for
// kAnyType of the same code, or it is never reached.
void ReportCatalogue::addPrintRemarks(int code, int reportType, const QString &remarks) { remarks_.append({code, reportType, remarks}); }

// Looks at the code alone, so true does not promise that find will return a row for a given type,
// site and form.
bool ReportCatalogue::knows(int code) const
{
    for (const ReportEntry &e : entries_)
        if (e.code == code)
            return true;
    return false;
}

// Leaves the form out of the test, so it can be answered before the preparation has chosen one.
// kAnyType is a wildcard in the row, not in the argument.
bool ReportCatalogue::hasVariant(int code, int reportType, const QString &site) const
{
    for (const ReportEntry &e : entries_)
        if (e.code == code && (e.reportType == kAnyType || e.reportType == reportType) && (e.site.isEmpty() || e.site == site))
            return true;
    return false;
}

// An empty site or form, or kAnyType, in a row fits everything. In the third catalogue, code 17 of
// type 1 meets the typed row first and gets AgingReportByYear.rpt, while type 2 passes on to
// AgingReportByTransYear.rpt; with the rows swapped, type 1 would get the latter too. The pointer
// refers to the catalogue's own row and is null when nothing fits.
const ReportEntry *ReportCatalogue::find(int code, int reportType, const QString &site, const QString &form) const
{
    for (const ReportEntry &e : entries_) {
        if (e.code != code)
            continue;
        if (e.reportType != kAnyType && e.reportType != reportType)
            continue;
        if (!e.site.isEmpty() && e.site != site)
            continue;
        if (!e.form.isEmpty() && e.form != form)
            continue;
        return &e;
    }
    return nullptr;
}

// Null means the code has no preparation, so callers must test before using the result.
const Preparation *ReportCatalogue::preparation(int code) const
{
    auto it = preparations_.constFind(code);
    return it == preparations_.constEnd() ? nullptr : &it.value();
}

// Without a fit the text is empty, as for code 58 of type 3, which has no remark below.
QString ReportCatalogue::printRemarks(int code, int reportType) const
{
    for (const Remarks &r : remarks_)
        if (r.code == code && (r.reportType == kAnyType || r.reportType == reportType))
            return r.text;
    return {};
}

// Counts every rule that fits instead of stopping at the first. With the common rules, code 75 at
// VLQ gives 2, once for the site's rule on all codes and once for the rule on code 75 at all
// sites.
int ReportCatalogue::exportOffers(const ReportRequest &request, const QString &site) const
{
    int n = 0;
    for (const ExportOfferRule &r : offers_) {
        if (!r.site.isEmpty() && r.site != site)
            continue;
        // Code 0 in a rule stands for every code, as kAnyType does for types.
        if (r.code != 0 && r.code != request.WhatReport)
            continue;
        if (r.reportType != kAnyType && r.reportType != request.ReportType)
            continue;
        if (r.needsPaymentRegisterByDate && !request.PaymentRegisterByDate)
            continue;
        ++n;
    }
    return n;
}

void addCommonRules(ReportCatalogue &c)
{
    // The automatic Excel copy, four separate tests in this order.
    c.addExportOffer({QStringLiteral("YOKRA"), 5, 4, false});
    // The last field restricts this offer to requests with PaymentRegisterByDate set; the other
    // three ignore that flag.
    c.addExportOffer({QStringLiteral("TWQ"), 24, kAnyType, true});
    c.addExportOffer({QStringLiteral("VLQ"), 0, kAnyType, false});
    c.addExportOffer({QString(), 75, kAnyType, false});

    // Activity-log remarks of prints by code and variant.
    c.addPrintRemarks(58, 1, QStringLiteral("Print SOA Complete Version 1"));
    c.addPrintRemarks(58, 2, QStringLiteral("PHIC Summary Version 1"));
    c.addPrintRemarks(58, 4, QStringLiteral("Print SOA Complete Version 2"));
    c.addPrintRemarks(58, 5, QStringLiteral("PHIC Summary Version 2"));
    c.addPrintRemarks(64, 6, QStringLiteral("Print Claim Form III - Rev 2013 PartI"));
    c.addPrintRemarks(64, 7, QStringLiteral("Print Claim Form III - Rev 2013 PartII"));
    c.addPrintRemarks(73, kAnyType, QStringLiteral("Print Claim Form II ACR Part III&IV Complete"));
    c.addPrintRemarks(78, kAnyType, QStringLiteral("Print Claim Form II ACR Part III&IV Complete - Preprinted"));
    c.addPrintRemarks(86, 2, QStringLiteral("Print Claim Signature Form - Complete"));
    c.addPrintRemarks(86, 5, QStringLiteral("Print Claim Signature Form - Complete PrePrinted"));
    c.addPrintRemarks(90, 1, QStringLiteral("Print Claim Form 4 Page 1"));
    c.addPrintRemarks(90, 2, QStringLiteral("Print Claim Form 4 Page 2"));
    c.addPrintRemarks(90, 3, QStringLiteral("Print Claim Form 4 Course in the Ward"));
    c.addPrintRemarks(90, 4, QStringLiteral("Print Claim Form 4 Drugs and Medicines"));
    c.addPrintRemarks(93, kAnyType, QStringLiteral("Print Patient's Logs"));
}

} // namespace reports
