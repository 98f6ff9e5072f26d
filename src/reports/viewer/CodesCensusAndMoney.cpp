// Report codes of the operational and money reports of a period: the operating-room, census,
// logbook, untransmitted, classification, transmittal-summary and monitoring reports (65 to 67,
// 69 to 71, 79 to 81), the payment summaries (68, 87, 88), the unclaimed refunds (75 to 77) and
// the paid-and-unpaid monitoring (82).
#include "platform/suite/UserAccount.h"
#include "reports/catalogue/ReportDialogValues.h"
#include "reports/viewer/ReportCatalogue.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"

namespace reports {

namespace {

ParameterValue param(const char *name, RequestValue value) { return {QString::fromLatin1(name), std::move(value)}; }
// Takes a pointer to a text member, so one helper covers any QString field of the request. The
// pointer is captured and the field itself is read when the parameter is evaluated.
RequestValue text(QString ReportRequest::*member) { return [member](const ReportRequest &r) { return QVariant(r.*member); }; }
// The value is copied into the function, which then gives the same answer for every request.
RequestValue fixed(QVariant v) { return [v](const ReportRequest &) { return v; }; }
// The settings are read inside the function, when a report asks for the value. The catalogue can
// therefore be built before they are loaded, and a later change still reaches the next report.
RequestValue hospitalName() { return [](const ReportRequest &) { return QVariant(shared::hospital().HospitalName); }; }
RequestValue hospitalAddress() { return [](const ReportRequest &) { return QVariant(shared::hospital().HospitalAddress); }; }

// Built once and shared by reference. Callers that need more parameters copy it into their own
// vector first, so the shared list stays at the two dates.
const QVector<ParameterValue> &period()
{
    static const QVector<ParameterValue> p = {param("@STARTDATE", text(&ReportRequest::StartDate)), param("@ENDDATE", text(&ReportRequest::EndDate))};
    return p;
}

// Returns a separate entry that the caller may still change. Settings without an argument here,
// such as the group tree, the subreports and the form text, are set on that result before it is
// added.
ReportEntry entry(int code, int reportType, const char *caption, ReportFolder folder, const char *file, bool hospitalTexts,
                  QVector<ParameterValue> parameters)
{
    ReportEntry e;
    e.code = code;
    e.reportType = reportType;
    e.caption = QString::fromLatin1(caption);
    e.folder = folder;
    e.file = QString::fromLatin1(file);
    e.hospitalTexts = hospitalTexts;
    e.parameters = std::move(parameters);
    return e;
}

// A number the logbook dialog typed (empty or not a number counts 0), less one, as a Double.
QVariant startLessOne(const QString &typed) { return QVariant(shared::val(typed) - 1.0); }

} // namespace

void addCensusAndMoneyCodes(ReportCatalogue &c)
{
    const auto common = ReportFolder::Common, site = ReportFolder::Site;

    // Date and section come from the values held by the frmReportOR dialog, not from the request,
    // so the dialog must have been filled before this code is loaded.
    c.add(entry(65, kAnyType, "Monthly Reports Operation", common, "MonthlyReportOperation.rpt", false,
                {dateParameter(param("@DATE", [](const ReportRequest &) { return QVariant(frmReportOR().ReportDate); }), "month"),
                 param("@SECTIONID", [](const ReportRequest &) { return QVariant(frmReportOR().SectionID); })}));

    // The claim number goes in twice because @IDNUM and IDNUM are two separate parameters of the
    // layout.
    c.add(entry(66, kAnyType, "Medicare Items", common, "MedicareItemsDetailed.rpt", false,
                {param("@IDNUM", text(&ReportRequest::IdNum)), param("@USERID", text(&ReportRequest::UserID)),
                 param("PATIENTNAME", text(&ReportRequest::PatientName)), param("IDNUM", text(&ReportRequest::IdNum))}));

    // Code 67: the census by patient class; any other variant is the hemodialysis census.
    const std::tuple<int, const char *, const char *> census[] = {
        {1, "Daily Medicare Census (In-Patient)", "DailyMedicareCensus.rpt"},
        {2, "Daily Medicare Census (Out-Patient)", "DailyMedicareCensusOP.rpt"},
        {kAnyType, "Daily Medicare Census (Hemo-Patient)", "DailyMedicareCensusHEMO.rpt"}};
    // Types 1 and 2 have their own layouts; type 3, for example, matches neither and gets the
    // hemodialysis census.
    for (const auto &[type, caption, file] : census) {
        ReportEntry e = entry(67, type, caption, common, file, false, period());
        e.groupTreeHidden = true;
        c.add(e);
    }

    // Code 68: the payment summaries of the hospital and of the doctors.
    QVector<ParameterValue> summary = {param("HOSPITALNAME", hospitalName()), param("HOSPITALADDRESS", hospitalAddress())};
    // The hospital's name and address travel as ordinary parameters ahead of the dates, which is
    // why the three entries below leave the hospital texts off.
    summary += period();
    c.add(entry(68, 1, "Summary Report", common, "PaymentSummaryReport.rpt", false, summary));
    c.add(entry(68, 2, "Payment Summary for Doctors", common, "PaymentSummaryReportForDoctors.rpt", false, summary));
    c.add(entry(68, 3, "Payment Summary for Doctors", common, "PaymentSummaryReportForDoctorsAll.rpt", false, summary));

    // The report gets its starting page and case as one less than what was typed: "5" becomes 4.0,
    // while an empty text counts 0 and becomes -1.0.
    QVector<ParameterValue> logbook = period();
    logbook += {param("@REVENUEID", text(&ReportRequest::RevenueID)),
                param("PAGESTART", [](const ReportRequest &r) { return startLessOne(r.PageCount); }),
                param("CASESTART", [](const ReportRequest &r) { return startLessOne(r.StartCount); }),
                param("@OPTION", [](const ReportRequest &r) { return QVariant(double(r.ReportType)); })};
    // Any type opens this same layout; the type is not used to choose a file but is handed to the
    // report as @OPTION.
    c.add(entry(69, kAnyType, "Logbook", common, "MedicDailyReportsLogbook_Laboratory.rpt", false, logbook));

    // Type 1 is the plain list; any other type gives the list by doctor.
    c.add(entry(70, 1, "List of Untransmitted Claims", common, "NotYetTransmitted.rpt", false, period()));
    c.add(entry(70, kAnyType, "List of Untransmitted Claims", common, "NotYetTransmitted_byDoctor.rpt", false, period()));

    // The dates are named @STRSTARTDATE and @STRENDDATE in this layout, so the shared period list
    // cannot be used.
    c.add(entry(71, kAnyType, "Monthly Classification of Medicare Claims", common, "MedicareClaimsClassification.rpt", false,
                {param("@STRSTARTDATE", text(&ReportRequest::StartDate)), param("@STRENDDATE", text(&ReportRequest::EndDate))}));

    // Codes 75 to 77: the unclaimed refunds by admission, by discharge date and by account.
    QVector<ParameterValue> refunds = period();
    // Appends to this function's own copy; period() itself is not touched.
    refunds += {param("@REPORTTYPE", text(&ReportRequest::FinanceReport)), param("@FINANCIALFORMAT", text(&ReportRequest::FinancialReportFormat))};
    c.add(entry(75, kAnyType, "Financial Report on Unclaimed Refunds", site, "Financial_Report_Unclaimed_Refunds.rpt", true, refunds));
    c.add(entry(76, kAnyType, "Financial Report on Unclaimed Refunds", site, "Financial_Report_Unclaimed_Refunds_ByDcrDate.rpt", true, refunds));
    // Must stay below codes 75 and 76. Each entry received its own copy of the list as it was
    // then, so the account number reaches code 77 alone; moved up, it would be passed to the other
    // two as well.
    refunds += param("@ACCOUNTNUM", text(&ReportRequest::CompanyID));
    c.add(entry(77, kAnyType, "Financial Report on Unclaimed Refunds", site, "Financial_Report_Unclaimed_Refunds_ByAccount.rpt", true, refunds));

    // Code 79: the transmittal summary with its diagnosis and procedure subreports.
    QVector<ParameterValue> transmittal = period();
    // The hospital's texts are called HOSPNAME and HOSPADDRESS here, unlike the HOSPITALNAME and
    // HOSPITALADDRESS of code 68.
    transmittal += {param("TITLE", fixed(QStringLiteral("TRANSMITTAL SUMMARY"))), param("HOSPADDRESS", hospitalAddress()),
                    param("HOSPNAME", hospitalName()), param("USERNAME", [](const ReportRequest &) {
                        // Looked up when the report is loaded, so the name is that of whoever is
                        // logged on then. With no active user the text is empty.
                        suite::UserAccount *user = suite::ActiveUser();
                        return QVariant(user ? user->EmployeeName().toUpper() : QString());
                    })};
    ReportEntry summaryPerDate = entry(79, kAnyType, "TRANSMITTAL SUMMARY", site, "TransmittalSummaryPerDate.rpt", true, transmittal);
    // Both subreports get the same period as the main report; without it they would not be tied to
    // the dates of the summary around them.
    summaryPerDate.subreports = {{5, QStringLiteral("TransSummaryICD.rpt"), period()}, {4, QStringLiteral("TransSummaryRVS.rpt"), period()}};
    c.add(summaryPerDate);

    // Shared by codes 80 and 81. As with code 65, the month comes from the frmReportOR dialog and
    // not from the request's dates.
    const QVector<ParameterValue> month = {dateParameter(param("@DATE", [](const ReportRequest &) { return QVariant(frmReportOR().ReportDate); }), "month")};
    c.add(entry(80, kAnyType, "Monthly Monitoring Of Philhealth Processed Claims", site, "MonthlyMonitoringOfPhilhealthProcessedClaims.rpt", false, month));
    c.add(entry(81, kAnyType, "Monthly Monitoring Of Philhealth Received Claims", site, "MonthlyMonitoringOfPhilhealthReceivedClaims.rpt", false, month));

    // The explicit copy is needed because period() returns a constant reference, which cannot be
    // appended to.
    c.add(entry(82, kAnyType, "Monitoring of Paid and Unpaid", site, "PaidUnpaidMonitoring.rpt", true,
                QVector<ParameterValue>(period()) << directFilersParameter()));

    // Codes 87 and 88: the doctors' fee summaries by the patient-type dialog's list text.
    const char *types[] = {"Inpatient", "Outpatient", "Dialysis", "All"};
    // Runs parallel to the types above and differs from them in one place: i = 2 gives the form
    // "Dialysis" but the file PaymentSummaryPF_Hemo.rpt. An addition has to go into both lists and
    // into the loop bound.
    const char *suffixes[] = {"Inpatient", "Outpatient", "Hemo", "All"};
    for (int i = 0; i < 4; ++i) {
        // The file is passed empty because its name depends on the suffix, which is filled in
        // below before the entry is added.
        ReportEntry plain = entry(87, kAnyType, "Payment Summary - Doctors Fee", site, "", false, period());
        plain.form = QString::fromLatin1(types[i]);
        plain.file = QStringLiteral("PaymentSummaryPF_%1.rpt").arg(QLatin1String(suffixes[i]));
        c.add(plain);
        ReportEntry detailed = entry(88, kAnyType, "Payment Summary Detailed- Doctors Fee", site, "", false, period());
        // The same list text selects the detailed layout; the code alone separates it from the
        // plain one.
        detailed.form = plain.form;
        detailed.file = QStringLiteral("PaymentSummaryPFDetailed_%1.rpt").arg(QLatin1String(suffixes[i]));
        c.add(detailed);
    }
    // Copies the dialog's choice into the load state, where it picks among the four entries of the
    // code. The texts in the types list must therefore match the dialog's wording exactly.
    const Preparation byPatientType = [](const ReportRequest &, LoadState &state, db::Connection &) { state.form = frmReportPatientType().Combo1; };
    c.setPreparation(87, byPatientType);
    c.setPreparation(88, byPatientType);
}

} // namespace reports
