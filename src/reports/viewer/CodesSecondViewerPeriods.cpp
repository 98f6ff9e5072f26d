// Period reports of the second report window: payment status and receivables (5 to 11, 18, 22 to
// 25, 27, 28, 40), the monthly and summary reports (12, 14, 16, 17, 20, 34), the aging by year
// (21), the deduction and machine-fee reports (31, 32), the admission registry (33), the doctors'
// and voucher remittances (35 to 37) and the doctors whose accreditation expires (39); then the
// window's own caption, load error and export offers.
#include "reports/viewer/EntryValues.h"

namespace reports {

using namespace values;

namespace {

using R = const ReportRequest &;


// A row of the site's folder.
ReportEntry site(int code, const char *caption, const char *file, bool hospitalTexts, QVector<ParameterValue> parameters)
{
    return entry(code, QString::fromLatin1(caption), QString::fromLatin1(file), hospitalTexts, std::move(parameters), ReportFolder::Site);
}
ReportEntry common(int code, const char *caption, const char *file, QVector<ParameterValue> parameters)
{
    return entry(code, QString::fromLatin1(caption), QString::fromLatin1(file), true, std::move(parameters));
}

// The parameters of codes 6 and 7, which name the agency parameter differently.
QVector<ParameterValue> unpaidParameters(const char *agency)
{
    return {startDate("STARTDATE"),      endDate("ENDDATE"),         value("PREPAREDBY", userName()), text(agency, &ReportRequest::Agency),
            value("STRUSERID", userCode()), value("REPORTTYPE", reportTypeText()), startDate("@STRSTARTDATE"), endDate("@STRENDDATE"),
            text("@STRMEDTYPE", &ReportRequest::MedicType)};
}

// The parameters of the package breakdowns (22 to 25).
QVector<ParameterValue> breakdownParameters()
{
    return {text("@STRMEMBERTYPE", &ReportRequest::MedicType), startDate("@STRSTARTDATE"), endDate("@STRENDDATE")};
}

// The site reports of codes 34 to 37: the period as it arrives, the window's caption as TITLE.
ReportEntry siteSummary(int code, const char *caption, const char *file)
{
    return site(code, caption, file, true,
                {startDate("STARTDATE"), endDate("ENDDATE"), fixed("TITLE", QString::fromLatin1(caption)), value("HOSPITALNAME", hospitalName()),
                 value("HOSPITALADDRESS", hospitalAddress())});
}

// A preparation that names the row by an exact text of the request.
Preparation formBy(std::function<bool(R)> first, const char *whenTrue, const char *otherwise)
{
    return [first = std::move(first), whenTrue, otherwise](R r, LoadState &state, db::Connection &) {
        state.form = QString::fromLatin1(first(r) ? whenTrue : otherwise);
    };
}

} // namespace

void addSecondViewerPeriodCodes(ReportCatalogue &c)
{
    c.add(common(5, "", "UnreceivedClaims.rpt", period("@STARTDATE", "@ENDDATE")));
    captionFromTitle(c, 5);
    c.add(common(6, "", "UnpaidReport.rpt", unpaidParameters("@AGENCY")));
    c.add(common(7, "", "UnpaidReport.rpt", unpaidParameters("AGENCY")));

    // Only the exact "ALL" opens the report of every membership type.
    const QVector<ParameterValue> underpaid = {text("AGENCY", &ReportRequest::Agency), startDate("@STRSTARTDATE"), endDate("@STRENDDATE"),
                                              text("@STRMEDTYPE", &ReportRequest::MedicType)};
    c.add(ofForm(common(8, "", "UnderPaidReportAll.rpt", underpaid), QStringLiteral("all")));
    c.add(ofForm(common(8, "", "UnderPaidReport.rpt", underpaid), QStringLiteral("one")));
    c.setPreparation(8, formBy([](R r) { return r.Agency == QLatin1String("ALL"); }, "all", "one"));

    c.add(common(9, "", "ClaimsInProgress.rpt",
                 {startDate("STARTDATE"), endDate("ENDDATE"), value("PREPAREDBY", userName()), text("AGENCY", &ReportRequest::Agency), value("STRUSERID", userCode()),
                  startDate("@STRSTARTDATE"), endDate("@STRENDDATE"), text("@STRMEDTYPE", &ReportRequest::MedicType)}));
    c.add(common(10, "", "PaymentAging.rpt", {startDate("@STRSTARTDATE"), endDate("@STRENDDATE"), value("PREPAREDBY", userName())}));
    captionFromTitle(c, 10);
    c.add(ofType(common(11, "", "UnPaidByDcrDate.rpt", period("@STARTDATE", "@ENDDATE")), 1));
    c.add(ofType(common(11, "", "UnderPaidByDcrDate.rpt", period("@STARTDATE", "@ENDDATE")), 2));
    c.add(common(11, "", "UnAllocatedPayment.rpt", period("@STARTDATE", "@ENDDATE")));
    captionFromTitle(c, 11);
    c.add(common(12, "Monthly PHIC Report", "MonthlyPHICReport.rpt", period("@STARTDATE", "@ENDDATE")));
    c.add(common(14, "MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT", "DeductionAndPaymentSummary.rpt", period("@STARTDATE", "@ENDDATE")));
    // The chosen membership type's name, in Agency, becomes the register's title.
    c.add(common(16, "Claims Register Summary", "ClaimsRegisterSummary.rpt",
                 {startDate("@STARTMONTH"), endDate("@ENDMONTH"), text("@MEMBERTYPE", &ReportRequest::MedicType), text("TITLE", &ReportRequest::Agency),
                  value("HOSPITALNAME", hospitalName()), value("HOSPITALADDRESS", hospitalAddress())}));
    c.add(common(17, "Patient List With Tracking Number", "CEWSPatientList.rpt",
                 {startDate("@STARTDATE"), endDate("@ENDDATE"), text("@MEMBERTYPE", &ReportRequest::MedicType), text("AGENCY", &ReportRequest::Agency)}));
    c.add(common(18, "", "RUR.rpt", {startDate("@STRSTARTDATE"), endDate("@STRENDDATE"), text("@MEMBERTYPE", &ReportRequest::MedicType)}));
    captionFromTitle(c, 18);
    c.add(common(20, "Professional Fee Collection Report", "PFCollectionPackage.rpt", period("@STARTDATE", "@ENDDATE")));

    const QVector<ParameterValue> aging = {text("@STRMEMBERTYPE", &ReportRequest::MedicType), startDate("@STARTDATE"), endDate("@ENDDATE")};
    c.add(ofType(common(21, "", "AgingReportByYear.rpt", aging), 1));
    c.add(common(21, "", "AgingReportByTransYear.rpt", aging));

    c.add(common(22, "Package Overpayment", "BreakDownOverPayment.rpt", breakdownParameters()));
    c.add(common(23, "Package Payment", "BreakDownPackage.rpt", breakdownParameters()));
    c.add(common(24, "Receivable Difference on Package", "BreakDownDifferenceOnPackage.rpt", breakdownParameters()));
    QVector<ParameterValue> tax = breakdownParameters();
    tax.append(text("@AGENCY", &ReportRequest::Agency));
    c.add(common(25, "Breakdown of Withholding Tax", "BreakDownWithHoldingTax.rpt", tax));
    c.add(common(27, "No Printed CF2", "NoCF2.rpt", {startDate("@STRSTARTDATE"), endDate("@STRENDDATE")}));
    c.add(common(28, "Claims Without Payments", "ClaimsWithoutPayments.rpt", {directFilersParameter()}));

    const QVector<ParameterValue> deductions = {text("USERID", &ReportRequest::UserID), startDate("STARTDATE"), endDate("ENDDATE")};
    c.add(common(31, "Medicare Deductions/Claims Report", "DailyMedicare.rpt", deductions));
    c.add(common(32, "Machine Fee Report", "PaymentSummaryReportForDoctorsHemo.rpt", deductions));

    // Only the exact "O" opens the out-patients' registry.
    const QVector<ParameterValue> registry = {startDate("@STARTDATE"), endDate("@ENDDATE"), text("@PATIENTTYPE", &ReportRequest::PatientType)};
    c.add(ofForm(site(33, "PATIENT ADMISSION REGISTRY", "PxAdmissionRegistryOut.rpt", false, registry), QStringLiteral("out")));
    c.add(ofForm(site(33, "PATIENT ADMISSION REGISTRY", "PxAdmissionRegistry.rpt", false, registry), QStringLiteral("in")));
    c.setPreparation(33, formBy([](R r) { return r.PatientType == QLatin1String("O"); }, "out", "in"));

    c.add(siteSummary(34, "SUMMARY OF PHILHEALTH CLAIMS", "SummaryOfPhilhealthClaimsYearlyMonthly.rpt"));
    c.add(siteSummary(35, "PHILHEALTH REMITTANCE OF DOCTORS", "PhilhealthRemittancePerDoctor.rpt"));
    c.add(siteSummary(36, "PHILHEALTH REMITTANCE OF DOCTORS", "ReportPhilhealthVoucherRemittance.rpt"));
    c.add(siteSummary(37, "PHILHEALTH VOUCHER REMITTANCE -DETAILED", "ReportPhilhealthVoucherRemittance_Detailed.rpt"));
    c.add(site(39, "", "ListOfDoctorsforExpiry.rpt", true, {value("@HOSPNAME", hospitalName()), value("@HOSPADDRESS", hospitalAddress())}));
    c.add(common(40, "", "ReturnedToHospital.rpt", period("@STARTDATE", "@ENDDATE")));
    captionFromTitle(c, 40);
}

void addSecondViewerRules(ReportCatalogue &c)
{
    c.setWindowRules({QStringLiteral("Form1"), QStringLiteral("Unable to open the report! Please contact EDP personell for assistance. "), true});
    // Two separate tests: the code's own offer, then the site's, so VLQ is asked twice for 28 and 33.
    c.addExportOffer({QString(), 33, kAnyType, false});
    c.addExportOffer({QString(), 28, kAnyType, false});
    c.addExportOffer({QStringLiteral("GUX"), 12, kAnyType, false});
    c.addExportOffer({QStringLiteral("VLQ"), 0, kAnyType, false});
}

} // namespace reports
