// Codes of the third report window besides its payment codes: the untransmitted direct filers (1),
// credit memos (2), deductions and payments (3), adjustments (4), operations (5), the membership
// reports (6 to 8), payments per voucher (9, 10), unpaid claims (11), service patients and their
// cover letter (12, 13), the aging by year (17), the hemodialysis claim form (19), availments per
// type (20), the departmental income (21), the transaction logs (22), the daily summary (23), the
// transmittal summary (24) and the monitoring reports (25, 26); then the window's own rules.
#include "reports/viewer/EntryValues.h"
#include "shared/HospitalSettings.h"

#include <QDate>

namespace reports {

using namespace values;

namespace {

using R = const ReportRequest &;


ReportEntry row(int code, const char *caption, const char *file, bool hospitalTexts, QVector<ParameterValue> parameters)
{
    return entry(code, QString::fromLatin1(caption), QString::fromLatin1(file), hospitalTexts, std::move(parameters));
}
ReportEntry site(int code, const char *caption, const char *file, QVector<ParameterValue> parameters)
{
    return entry(code, QString::fromLatin1(caption), QString::fromLatin1(file), true, std::move(parameters), ReportFolder::Site);
}

// The membership reports' period and type; the type reaches the report as a whole number.
QVector<ParameterValue> membership()
{
    return {startDate("@STARTDATE"), endDate("@ENDDATE"), value("@TYPE", [](R r) { return QVariant::fromValue(qint16(r.ReportType)); })};
}

// The heading of the site's daily reports: the window's caption, the hospital and the user.
QVector<ParameterValue> heading(const char *caption)
{
    return {fixed("TITLE", QString::fromLatin1(caption)), value("HOSPADDRESS", hospitalAddress()), value("HOSPNAME", hospitalName()),
            value("USERNAME", userNameUpper())};
}

} // namespace

void addThirdViewerCodes(ReportCatalogue &c)
{
    c.setWindowRules({QStringLiteral("frmView"), QString(), false});

    c.add(row(1, "List of Untransmitted Claims", "NotYetTransmittedDirectFiler.rpt", false, period()));
    c.add(row(2, "Summary of Credit Memo", "CMReport.rpt", false, period()));
    c.add(row(3, "Report Deductions and Paymment List", "ReportDeductionsAndPayment.rpt", false, period()));
    c.add(row(4, "Report of PhilHealth Adjustment", "ReportOnAdjustment.rpt", false, period()));
    const char *operations = "Summary of Patients with Operations";
    c.add(row(5, operations, "OR_Report.rpt", false, period()));
    ReportEntry members = row(6, operations, "Membership.rpt", false, membership());
    members.subreports.append({1, QStringLiteral("MemberSummary"), membership()});
    c.add(members);
    c.add(row(7, operations, "MembershipDetails.rpt", false, membership()));
    c.add(row(8, operations, "MembershipSumm.rpt", false, membership()));
    const QVector<ParameterValue> voucher = {startDate("@STRSTARTDATE"), endDate("@STRENDDATE")};
    c.add(row(9, "Detailed Payment Per APV", "PaymentsPerAPVPosted.rpt", true, voucher));
    c.add(row(10, "Detailed Payment Per APV", "PaymentsPerAPVPosted.rpt", true, voucher));
    ReportEntry unpaid = row(11, "UNPAID CLAIMS (NEW FORMAT)", "UnderNEW.rpt", true, period());
    unpaid.hospitalNameOnly = true;
    c.add(unpaid);
    c.add(row(12, "SERVICE PATIENTS", "ServicePatients.rpt", true, {startDate("@PAYMENTDATE")}));
    // The letter's date is the workstation's own; the MSSD is read when the parameter is met.
    c.add(row(13, "COVER LETTER OF SERVICE PATIENTS", "CoverLetterServicePatient.rpt", true,
              {value("DATEHEADING", [](R) { return QVariant(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"))); }),
               value("MSSD", [](R) { return QVariant(shared::GetMSSD()); })}));

    const QVector<ParameterValue> aging = {text("@STRMEMBERTYPE", &ReportRequest::MemberType), startDate("@STARTDATE"), endDate("@ENDDATE")};
    c.add(ofType(row(17, "", "AgingReportByYear.rpt", true, aging), 1));
    c.add(row(17, "", "AgingReportByTransYear.rpt", true, aging));
    c.add(row(19, "Blank New Claim Form 2 Hemo", "BlankNewClaimForm2ForHemo.rpt", true, {}));
    c.add(row(20, "Availments per Patient Type", "ListOfPatientsPerAvailment.rpt", true,
              {startDate("@STARTDATE"), endDate("@ENDDATE"), text("@TYPE", &ReportRequest::PatientType)}));
    c.add(site(21, "Departmental Income Report", "MonthlyDepartmentalReceivable.rpt", period()));
    c.add(row(22, "PhilHealth Transaction Logs", "rptTransactionLogs.rpt", true, {startDate("@DATE")}));
    QVector<ParameterValue> daily = heading("Daily Summary of PhilHealth Claims");
    daily.prepend(startDate("@DATE"));
    c.add(site(23, "Daily Summary of PhilHealth Claims", "Daily Summary PHIC Claims.rpt", daily));
    QVector<ParameterValue> transmittals = heading("TRANSMITTAL SUMMARY");
    transmittals.prepend(startDate("@STARTDATE"));
    ReportEntry summary = site(24, "TRANSMITTAL SUMMARY", "TransmittalSummaryPerTransDate.rpt", transmittals);
    summary.subreports.append({1, QStringLiteral("TransmittalSummaryPerTransDatePart1.RPT"), {startDate("@STARTDATE")}});
    summary.subreports.append({2, QStringLiteral("TransmittalSummaryPerTransDatePart2.rpt"), {startDate("@STARTDATE")}});
    c.add(summary);
    c.add(site(25, "Monitoring of Refiled RTH", "MonitoringOfRefiledRTH.rpt", period()));
    c.add(site(26, "Monitoring of PHIC Claims", "MonitoringOfPHICClaims.rpt", period()));
}

} // namespace reports
