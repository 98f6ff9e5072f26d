// Payment report codes of the second and third report windows: the second window's receipt summary
// (15) and petty-cash voucher (30); the third window's patient account (15), PhilHealth payment
// summary of a receipt (16) and credit memo (18).
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "reports/viewer/ReportCatalogue.h"
#include "shared/lookups/PatientLookups.h"

namespace reports {

namespace {

ParameterValue param(const char *name, RequestValue value) { return {QString::fromLatin1(name), std::move(value)}; }
ParameterValue text(const char *name, QString ReportRequest::*member)
{
    return param(name, [member](const ReportRequest &r) { return QVariant(r.*member); });
}

} // namespace

void addSecondViewerPaymentCodes(ReportCatalogue &c)
{
    ReportEntry summary;
    summary.code = 15;
    summary.caption = QStringLiteral("MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT");
    summary.file = QStringLiteral("PaymentORSummary.rpt");
    summary.hospitalTexts = true;
    summary.parameters = {text("@ORNUMBER", &ReportRequest::ORNumber)};
    c.add(summary);

    // The voucher window hands its print values over in the request.
    ReportEntry voucher;
    voucher.code = 30;
    voucher.caption = QStringLiteral("Petty Cash Voucher");
    voucher.file = QStringLiteral("PettyCash.rpt");
    voucher.parameters = {text("PATIENT", &ReportRequest::Patient),
                          text("PAYFOR", &ReportRequest::PayFor),
                          text("DATENOW", &ReportRequest::DateNow),
                          param("AMOUNT", [](const ReportRequest &r) { return r.Amount.toVariant(); }),
                          text("ENTRY", &ReportRequest::Entry),
                          text("OR_DATE", &ReportRequest::ORandDate),
                          text("DATEPRINT", &ReportRequest::DatePrint)};
    c.add(voucher);
}

void addThirdViewerPaymentCodes(ReportCatalogue &c)
{
    ReportEntry account;
    account.code = 15;
    account.caption = QStringLiteral("PATIENT ACCOUNT");
    account.file = QStringLiteral("PatientAccount.rpt");
    account.hospitalTexts = true;
    account.parameters = {text("@STARTDATE", &ReportRequest::StartDate), text("@HOSPNUM", &ReportRequest::HospNum)};
    c.add(account);

    // One date only: the end of the period is the start.
    ReportEntry receipt;
    receipt.code = 16;
    receipt.caption = QStringLiteral("SUMMARY OF PHILHEALTH PAYMENT");
    receipt.file = QStringLiteral("SummaryOfPhilhealthPayment.rpt");
    receipt.hospitalTexts = true;
    receipt.parameters = {text("@STARTDATE", &ReportRequest::StartDate), text("@ENDDATE", &ReportRequest::StartDate),
                          text("@STRORNUMBER", &ReportRequest::ORNumber), text("@MEMBERTYPE", &ReportRequest::MemberType),
                          param("TOTALORAMOUNT", [](const ReportRequest &r) { return r.TotalORAmount.toVariant(); })};
    c.add(receipt);

    ReportEntry memo;
    memo.code = 18;
    memo.caption = QStringLiteral("Credit Memo");
    memo.file = QStringLiteral("CMFormNew.rpt");
    memo.parameters = {param("@IDNUM", [](const ReportRequest &r) { return QVariant(r.IdNum.trimmed()); }),
                       param("USERNAME",
                             [](const ReportRequest &) {
                                 const suite::UserAccount *u = suite::ActiveUser();
                                 return QVariant(u ? u->EmployeeName().toUpper() : QString());
                             }),
                       param("CATEGORY", [](const ReportRequest &r) { return QVariant(shared::GetMedicareCategory(r.IdNum.trimmed())); })};
    c.add(memo);

    // The third window offers the Excel copy at VLQ for every code, at YOKRA for code 5 of type 4.
    c.addExportOffer({QStringLiteral("YOKRA"), 5, 4, false});
    c.addExportOffer({QStringLiteral("VLQ"), 0, kAnyType, false});
}

} // namespace reports
