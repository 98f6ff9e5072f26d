/*
 * Holds the report catalogue's menu as a constant table whose rows name their parent, and answers
 * questions about it by scanning that table. findReportListItem climbs from a row to its parent,
 * hasSubmenu looks the other way for children, and reachableCommands combines the two to list the
 * leaves whose whole path is visible. ReportListMenu copies the visible and enabled marks into
 * states of its own when it is built; its setters change that copy and report through `changed`.
 * The free functions read the table alone, so a state changed in a ReportListMenu does not alter
 * their answers.
 */
#include "reports/catalogue/ReportListTree.h"

#include <algorithm>

namespace reports::catalogue {

namespace {
using M = ReportListItem;
// Marks combine with |: Hidden | Disabled | NoCommand is 1 | 2 | 4 = 7, while a row with 0 starts
// visible, enabled and with a command.
constexpr int Hidden = M::Hidden, Disabled = M::Disabled, NoCommand = M::NoCommand;

// The tree hangs together by names alone: a parent must repeat the name of another row letter for
// letter, odd spellings such as mnuPHICLansing included, or be empty for the top level. Names have
// to be unique, since a search stops at the first match and ReportListMenu keeps one state per
// name. Captions repeat, "Underpaid Claims" for one, and cannot identify a row. Marks are not
// passed down: mnuACaseRate has 0 although its parent mnuAPerType is Hidden, so code that needs
// the effective state must climb the parents.
const QVector<ReportListItem> kTree = {
    {"mnuReports", "Reports", "", 0},
    {"mnuDailyPHICCensus", "Daily PHIC Census", "mnuReports", 0},
    {"mnuDailyMedCensusIP", "&Inpatient", "mnuDailyPHICCensus", 0},
    {"mnuDailyMedCensusOP", "&Outpatient", "mnuDailyPHICCensus", 0},
    {"mnu_DailyCensusHEMO", "&Hemo-patient", "mnuDailyPHICCensus", 0},
    {"mnuControlAndRefund", "Control And Refund", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuMedDedClaims2", "&Medicare Deductions/Claims Report", "mnuReports", 0},
    {"mnuDetailed", "&Detailed", "mnuMedDedClaims2", 0},
    {"mnuDedInpatient", "&In-Patient", "mnuDetailed", 0},
    {"mnuDedOutPatient", "&Out-Patient", "mnuDetailed", 0},
    {"mnuMedDedClaims", "&All", "mnuDetailed", 0},
    {"mnuDedSummary", "&Summary", "mnuMedDedClaims2", 0},
    {"mnuDedSummaryInPatient", "&In-Patient", "mnuDedSummary", 0},
    {"mnuDedSummaryOutPatient", "&Out-Patient", "mnuDedSummary", 0},
    {"mnuMedDedSummary", "&All", "mnuDedSummary", 0},
    {"mnuPaymentSummary", "PHIC Summary of Payment", "mnuReports", 0},
    {"mnuPaymentSummaryPHIC", "Summary of Payment", "mnuPaymentSummary", 0},
    {"mnuWithHoldingTax", "Withholding Tax", "mnuPaymentSummary", 0},
    {"mnuDifferenceOnPackage", "Difference On Package", "mnuPaymentSummary", 0},
    {"mnuPackagePayment", "Package Payment", "mnuPaymentSummary", 0},
    {"mnuOverPayment", "Over Payment (Package)", "mnuPaymentSummary", 0},
    {"mnuPaySummary", "Payment Summary Report", "mnuReports", 0},
    {"mnuPaymentSum", "Payment Summary Report", "mnuPaySummary", 0},
    {"mnuPS", "Summary Report", "mnuPaySummary", 0},
    {"mnuPaymentSumByOR", "Payment Summary By OR Number", "mnuReports", 0},
    {"mnuPaymentCollection", "Payment Collection Received", "mnuReports", 0},
    {"mnuPaymentRegister", "Payment Regis&ter", "mnuReports", 0},
    {"mnuClaimsRegisterSummary", "Claims Register Summary", "mnuReports", 0},
    {"mnuSkedperOR", "Schedule Of Underpayment Per OR", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuDMD", "Daily Medicare Deductions", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuRS", "Receivable Status", "mnuReports", 0},
    {"mnuAS", "Aging Support", "mnuRS", 0},
    {"mnuUnderPaid", "&Underpaid Claims", "mnuAS", 0},
    {"mnuOverPaidClaims", "&Overpaid Claims", "mnuAS", 0},
    {"mnuFullyPaid", "&Fullypaid Claims", "mnuAS", 0},
    {"mnuUnpaid", "Un&paid Claims", "mnuAS", 0},
    {"mnuUnpaidClaimsNewFormat", "Unpaid Claims (New Format)", "mnuAS", 0},
    {"mnuUpdate", "Updated", "mnuRS", 0},
    {"mnuUnderpaidUpdated", "&Underpaid Claims", "mnuUpdate", 0},
    {"mnuOverPaidUpdated", "&Overpaid Claims", "mnuUpdate", 0},
    {"mnuFullyPaidUpdated", "&Fullypaid Claims", "mnuUpdate", 0},
    {"mnuUpaidUpdated", "Un&paid Claims", "mnuUpdate", 0},
    {"mnuPossibleMed", "Possible Medicare Charges", "mnuRS", 0},
    {"mnuPMCUnpaid", "Unpaid Claims", "mnuPossibleMed", 0},
    {"mnuPMCUnpaidbyYear", "Unpaid By Year", "mnuPossibleMed", 0},
    {"mnuMedicPaymentAccount", "Medicare Payment", "mnuRS", 0},
    {"mnuMedicpaymentUnpaid", "Underpaid Claims", "mnuMedicPaymentAccount", 0},
    {"mnuMedicpaymentOverpaid", "Overpaid Claims", "mnuMedicPaymentAccount", 0},
    {"mnuMedicpaymentFullypaid", "Fullypaid Claims", "mnuMedicPaymentAccount", 0},
    {"mnuMedicPaymentByPx", "Med. Payment by Patient", "mnuRS", 0},
    {"mnuMedicPaymentByPxIndividual", "By Indvidual", "mnuMedicPaymentByPx", 0},
    {"mnuMedicPaymentByPxIndividualUnderpaid", "Underpaid Claims", "mnuMedicPaymentByPxIndividual", 0},
    {"mnuMedicPaymentByPxIndividualOverpaid", "Overpaid Claims", "mnuMedicPaymentByPxIndividual", 0},
    {"mnuMedicPaymentByPxIndividualFullypaid", "Fullypaid Claims", "mnuMedicPaymentByPxIndividual", 0},
    {"mnuMedicPaymentByPxCompany", "By Company", "mnuMedicPaymentByPx", 0},
    {"mnuMedicPaymentByPxCompanyUnderpaid", "Underpaid Claims", "mnuMedicPaymentByPxCompany", 0},
    {"mnuMedicPaymentByPxCompanyOverpaid", "Overpaid Claims", "mnuMedicPaymentByPxCompany", 0},
    {"mnuMedicPaymentByPxCompanyFullypaid", "Fullypaid Claims", "mnuMedicPaymentByPxCompany", 0},
    {"mnuMedicPaymentByPxAll", "Both", "mnuMedicPaymentByPx", 0},
    {"mnuMedicPaymentByPxUnpaid", "Underpaid Claims", "mnuMedicPaymentByPxAll", 0},
    {"mnuMedicPaymentByPxOverpaid", "Overpaid Claims", "mnuMedicPaymentByPxAll", 0},
    {"mnuMedicPaymentByPxFullypaid", "Fullypaid Claims", "mnuMedicPaymentByPxAll", 0},
    {"mnuMedicPaymentIndividualAccount", "Med. Payment by Individual Account", "mnuRS", 0},
    {"mnuMedicpaymentbyIndividuaUnderpaid", "Underpaid Claims", "mnuMedicPaymentIndividualAccount", 0},
    {"mnuMedicpaymentbyIndividualOverpaid", "Overpaid Claims", "mnuMedicPaymentIndividualAccount", 0},
    {"mnuMedicpaymentbyIndividualFullypaid", "Fullypaid Claims", "mnuMedicPaymentIndividualAccount", 0},
    {"mnuMedicPaymentByCompany", "Med. Payment by Company ", "mnuRS", 0},
    {"mnuMedicpaymentbyCompanyUnderpaid", "Underpaid Claims", "mnuMedicPaymentByCompany", 0},
    {"mnuMedicpaymentbyCompanyOverpaid", "Overpaid Claims", "mnuMedicPaymentByCompany", 0},
    {"mnuMedicpaymentbyCompanyFullypaid", "Fullypaid Claims", "mnuMedicPaymentByCompany", 0},
    {"mnuAgingReport", "&Aging Report", "mnuReports", 0},
    {"mnuARMemberType", "&by Member Type", "mnuAgingReport", 0},
    {"mnuARMTY", "&Yearly (NEW)", "mnuARMemberType", 0},
    {"mnuARMTYORIG", "Year&ly", "mnuARMemberType", Hidden},
    {"mnuARMTM", "&Monthly", "mnuARMemberType", Hidden | NoCommand},
    {"mnuARAll", "&All Patients", "mnuAgingReport", 0},
    {"mnuARAPY", "&Yearly", "mnuARAll", 0},
    {"mnuARAPM", "&Monthly", "mnuARAll", Hidden | NoCommand},
    {"mnuYearlyGroupedAging", "&Yearly (Grouped)", "mnuARAll", 0},
    {"mnuYearlyAgingSummary", "&Yearly (Summary)", "mnuARAll", 0},
    {"mnuARTrasmittalDate", "By Transmittal Date", "mnuAgingReport", 0},
    {"mnuARTDMemberType", "By MemberType (Yearly)", "mnuARTrasmittalDate", 0},
    {"mnuARTDAPYearly", "All Patient (Yearly)", "mnuARTrasmittalDate", 0},
    {"mnuARTDAPYearlyGrouped", "All Patient (Yearly Grouped)", "mnuARTrasmittalDate", 0},
    {"mnuARTDAPYearlySummary", "All Patient (Yearly Summary)", "mnuARTrasmittalDate", 0},
    {"mnuPHICLansing", "PHIC Lapsing Scheduler", "mnuReports", 0},
    {"mnuPHICLapsingSummary", "Summary", "mnuPHICLansing", 0},
    {"mnuPHICLapsingDetailed", "Detailed", "mnuPHICLansing", 0},
    {"mnuRTH", "Returned to Hospital Claims", "mnuReports", 0},
    {"mnuDenied", "&Denied Claims", "mnuReports", 0},
    {"mnuRefund", "&Refunded Claims", "mnuReports", 0},
    {"mnuBlankForm2", "&Blank Form", "mnuReports", Hidden | Disabled},
    {"mnuBFNF", "&Form 2 New Format", "mnuBlankForm2", NoCommand},
    {"mnuBFOF", "&Form 2 Old Format", "mnuBlankForm2", Hidden | Disabled | NoCommand},
    {"mnuHemoCF2", "&Form 2 Hemo Format", "mnuBlankForm2", Hidden | Disabled | NoCommand},
    {"mnuBlankForm4", "Form IV", "mnuBlankForm2", Hidden | Disabled | NoCommand},
    {"mnuBlankForm1", "Form 1 New Format", "mnuBlankForm2", Hidden | Disabled | NoCommand},
    {"mnuForm2ACRFront", "Claim Form 2 (ACR) - Front", "mnuBlankForm2", Hidden | Disabled | NoCommand},
    {"mnuForm2ACRBack", "Claim Form 2 (ACR) - Back", "mnuBlankForm2", Hidden | Disabled | NoCommand},
    {"mnuRefundCompany", "Refundable Patients Per Company", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuSummPHICUnderpaid", "Summary of PHIC Underpayment", "mnuReports", 0},
    {"mnuMonthlyTransmittalRep", "Transmittal Report", "mnuReports", 0},
    {"mnuDetailTransmittalRep", "Details of Monthly Transmittal", "mnuMonthlyTransmittalRep", 0},
    {"mnuSummaryTransmittalRep", "Summary of Monthly Transmittal", "mnuMonthlyTransmittalRep", 0},
    {"mnuMonthlyTransmittalList", "Monthly Transmittal List", "mnuMonthlyTransmittalRep", 0},
    {"mnuTransSummaryPerTransdate", "Transmittal Summary Per Transmittal Date", "mnuMonthlyTransmittalRep", 0},
    {"mnuMedicareClaimsClass", "Classification of Medicare Claims", "mnuReports", 0},
    {"mnuDMC", "Daily Medicare Summary", "mnuReports", 0},
    {"mnuDMCIP", "In-Patient", "mnuDMC", 0},
    {"mnuDMCOP", "Out-Patient", "mnuDMC", 0},
    {"mnuDoctorsReceivable", "Doctors Receivable", "mnuReports", 0},
    {"mnuDocReceivable", "In and Out Patients Receivable", "mnuDoctorsReceivable", 0},
    {"mnuHemoDocReceivable", "Hemo Patients Receivable", "mnuDoctorsReceivable", 0},
    {"mnuMachineFee", "Machine Fee", "mnuDoctorsReceivable", Hidden | Disabled | NoCommand},
    {"mnuPFPackage", "Package", "mnuDoctorsReceivable", Hidden | Disabled | NoCommand},
    {"mnuPaymentSumDoc", "Payment Summary For Doctors", "mnuDoctorsReceivable", Hidden | Disabled | NoCommand},
    {"mnuDoctorsAll", "Payment Summary (SSS/OWWA/GSIS)", "mnuDoctorsReceivable", Hidden | Disabled | NoCommand},
    {"mnuDoctorsFee", "Payment Summary (Doctor's Fee)", "mnuDoctorsReceivable", Hidden | Disabled | NoCommand},
    {"mnuDetailedDoctorsFee", "Payment Summary Detailed (Doctor's Fee)", "mnuDoctorsReceivable", Hidden | Disabled | NoCommand},
    {"mnuNotYetTransmitted", "List of Untransmitted Claims", "mnuReports", 0},
    {"mnuSortedbyDay", "Sorted by Last Day of Submission (Out Patient and In-Patient)", "mnuNotYetTransmitted", 0},
    {"mnuSortedbyDayDirectFiler", "Sorted by Last Day of Submission (Direct Filer)", "mnuNotYetTransmitted", 0},
    {"mnuSortedbyDoctor", "Sorted by Doctor", "mnuNotYetTransmitted", 0},
    {"mnuSummPhilhealth", " Monthly Summary Report - Philhealth", "mnuReports", 0},
    {"mnuTotalRec", "Total Medicare Receivable", "mnuReports", 0},
    {"mnuGeneralLedger", "General Ledger", "mnuReports", 0},
    {"mnuDOHYearly", "DOH  Report", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuPHICLicensing", "PHIC Licensing Report", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuDocPatientWithPhic", "Doctors Patient With PhilHealth", "mnuReports", 0},
    {"mnuDocPatientWithPhicPerDoc", "Doctors Patient With PhilHealth per Doctor", "mnuReports", 0},
    {"mnuMonthlyPHICReport", "Monthly PHIC Report", "mnuReports", 0},
    {"mnuMonthlyPDPS", "Monthly PHIC Deduction and Payment Summary", "mnuReports", 0},
    {"mnuQaulity", "Quality Objective Report", "mnuReports", 0},
    {"mnuClaimStatus", "Claim Status", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuCF2Tracking", "Claim Form 2 Print Tracking", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuClaimsWithoutPayments", "Claims Without Payments", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuCreditMemo", "Credit Memo Report", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuSPO", "Summary of Patients with Operations", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuMembership", "Summary of PHIC Patients Based on Membership Category", "mnuReports", Hidden | Disabled},
    {"mnuDetailsPHIC", "Details and Summary", "mnuMembership", Hidden | Disabled | NoCommand},
    {"mnuDetailsOnly", "Details Only", "mnuMembership", Hidden | Disabled | NoCommand},
    {"mnuSummaryPHIC", "Summary", "mnuMembership", NoCommand},
    {"mnuRPA", "PhilHealth Adjustment", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuServicePatientsList", "Cover Letter of Service Patients", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuServicePatients", "Service Patients", "mnuReports", Hidden | Disabled | NoCommand},
    {"mnuAPerType", "Availments Per Type", "mnuReports", Hidden},
    {"mnuACaseRate", "Case Rate", "mnuAPerType", 0},
    {"mnuADirectFiler", "Direct Filer", "mnuAPerType", 0},
    {"mnuAZBenefit", "Z-Benefit", "mnuAPerType", 0},
    {"mnuAER", "ER", "mnuAPerType", 0},
    {"mnuAHemo", "Hemo", "mnuAPerType", 0},
    {"mnuPxAdmissionRegistryMain", "Patient Admission Registry", "mnuReports", Hidden},
    {"mnuPxAdmissionRegistry", "In-Patient", "mnuPxAdmissionRegistryMain", 0},
    {"mnuPxAdmissionRegistryOut", "Out-Patient", "mnuPxAdmissionRegistryMain", 0},
    {"mnuSummaryofPhilhealthPaymentReport", "Summary Of Philhealth Payment Report", "mnuReports", NoCommand},
    {"mnuPaymentAPVPosted", "Payment APV Posted", "mnuReports", 0},
    {"mnuProcessPerformance", "PHIC Process Performance", "mnuReports", 0},
    {"mnuProcessPerformance1", "PHIC Process Performance", "mnuProcessPerformance", NoCommand},
    {"mnuProcessPerformance_New", "PHIC Process Performance - New", "mnuProcessPerformance", NoCommand},
    {"mnuCEWSPatientList", "CEWS Patient List", "mnuReports", Hidden | Disabled},
    {"mnuLogBooks", "&Logbooks", "", 0},
    {"mnuNewPHIC", "NEW PHIC LogBook", "mnuLogBooks", 0},
    {"mnuNewPHICAdm", "Admission Logbook", "mnuNewPHIC", 0},
    {"mnuERLogbook", "Emergency Room Logbook", "mnuNewPHIC", 0},
    {"mnuMedicarLogBook", "&Medicare LogBook", "mnuLogBooks", 0},
    {"mnuMedicareLogBook", "&Detailed", "mnuMedicarLogBook", 0},
    {"mnuMedicareLogBookSum", "Summary", "mnuMedicarLogBook", 0},
    {"mnuLabLogbook", "&Laboratory Logbook", "mnuLogBooks", 0},
    {"mnuXrayLogBook", "&X-Ray LogBook", "mnuLogBooks", 0},
    {"mnuORLogbook", "&Operating Room Logbook", "mnuLogBooks", 0},
    {"ep13", "-", "mnuLogBooks", Hidden},
    {"mnuDailyClaims", "&Patient With Medicare Claims (Daily Discharges)", "mnuLogBooks", Hidden | Disabled | NoCommand},
    {"mnuDailyClaimsLogbook", "&Patient With Medicare Claims (LogBook)", "mnuLogBooks", Hidden | Disabled | NoCommand},
    {"mnuHospConsultants", "List of Hospital &Consultants", "mnuLogBooks", Hidden | Disabled | NoCommand},
    {"mnuSummary", "Monthly Summary of Activities", "mnuLogBooks", Hidden | Disabled | NoCommand},
    {"mnuMonthlyOR", "Monthly OR Reports", "mnuLogBooks", Hidden | Disabled | NoCommand},
    {"mnusep17", "-", "mnuLogBooks", 0},
    {"mnulistledger", "List of Patient Ledger", "mnuLogBooks", Hidden | Disabled},
    {"mnulistHemo", "List of Hemodialysis Patient", "mnulistledger", NoCommand},
    {"mnuListChemo", "List of Chemotherapy Patient", "mnulistledger", NoCommand},
    {"mnulistRadio", "List of Radiotherapy Patient", "mnulistledger", NoCommand},
    {"mnuFiledMedClaims", "Filed Medicare Claims", "mnuLogBooks", Hidden | Disabled},
    {"mnuFiledMedClaimsIn", "Inpatient", "mnuFiledMedClaims", NoCommand},
    {"mnuFiledMedClaimsOut", "Outpatient", "mnuFiledMedClaims", NoCommand},
    {"mnuDailyDischarge", "Discharges of the Day", "mnuLogBooks", 0},
    {"mnuMonitoring", "Monitoring Report", "mnuLogBooks", 0},
    {"mnuUntaggedClaims", "Untagged PHIC Claims", "mnuMonitoring", 0},
    {"mnuUnprintedClaims", "Unprinted Claims", "mnuMonitoring", 0},
    {"mnuUnprintedClaimOut", "Inpatient", "mnuUnprintedClaims", 0},
    {"mnuUnprintedClaimIN", "Outpatient", "mnuUnprintedClaims", 0},
    {"mnuUntransmittedClaims", "Unacted/Untransmitted  Claims", "mnuMonitoring", 0},
    {"mnuUntransmittedClaimsIN", "Inpatient", "mnuUntransmittedClaims", 0},
    {"mnuUntransmittedClaimsOP", "Outpatient", "mnuUntransmittedClaims", 0},
    {"mnuUnReceivedClaims", "Unreceived Claims", "mnuMonitoring", 0},
    {"mnuGenerateQO", "Generate Quality Objective", "mnuLogBooks", 0},
    {"mnuMonthlyStatistical", "Monthly Statistical Report", "mnuLogBooks", 0},
    {"mnuMonitoringPHICProcessClaims", "Monthly Monitoring of Philhealth Processed Claims", "mnuLogBooks", 0},
    {"mnuMonitoringPHICReceivClaims", "Monthly Monitoring of Philhealth Received Claims", "mnuLogBooks", 0},
    {"mnuSpecialReports", "Special Reports", "", 0},
    {"mnuBackLog", "Claims in Progress Report", "mnuSpecialReports", 0},
    {"mnuClaimsPayment", "Claims Payment Performance", "mnuSpecialReports", 0},
    {"mnuUnpaidRep", "Unpaid Report", "mnuSpecialReports", 0},
    {"mnuUnderPaidRep", "Under Paid Report", "mnuSpecialReports", 0},
    {"mnuUnallocatedPayment", "Unallocated Payment Report", "mnuSpecialReports", 0},
    {"mnuUnclaimRefunds", "PHIC Unclaimed Refunds", "mnuSpecialReports", Hidden | Disabled | NoCommand},
    {"mnuDeptReceivable", "Departmental Receivable", "mnuSpecialReports", Hidden},
    {"mnuEDLogs", "Transaction Logs", "mnuSpecialReports", 0},
    {"mnuDailySummOfPhicClaims", "Daily Summary Of Philhealth Claims", "mnuSpecialReports", 0},
    {"mnuSumOfPhicClaims", "Summary Of Philhealth Claims", "mnuSpecialReports", 0},
    {"mnuMonitoringRefiledRTH", "Monitoring Of Refiled RTH", "mnuSpecialReports", 0},
    {"mnuMonitoringPHICClaims", "Monitoring Of Philhealth Claims", "mnuSpecialReports", 0},
    {"mnuPHICRemittanceForDoctors", "Philhealth Remittance For Doctors", "mnuSpecialReports", 0},
    {"mnuReportPhilhealthVoucherRemittance", "Report Of Philhealth Voucher Remittance  A", "mnuSpecialReports", 0},
    {"mnuPHICVoucherDetailed", "Report Of Philhealth Voucher Remittance - Detailed  B", "mnuSpecialReports", 0},
    {"mnu_ExpringPHICDoctors", "Expiring PHIC Licenses for Doctor Report", "mnuSpecialReports", 0},
    {"mnu_CensusReport_Monthly", "Census Report - Philhealth Admissions", "mnuSpecialReports", Hidden | Disabled | NoCommand},
    {"mnu_CensusReportDetails_MonthRange", "Census Report Details - Philhealth Admission", "mnuSpecialReports", Hidden | Disabled | NoCommand},
    {"mnu_PaidUnpaidMonitoring", "Monitoring of Paid and Unpaid Claims", "mnuSpecialReports", Hidden | Disabled | NoCommand},
};
} // namespace

// Gives out the table itself, not a copy. It is filled during static initialisation, so code that
// runs in another source file's static initialisers must not rely on it yet.
const QVector<ReportListItem> &reportListTree() { return kTree; }

// Scans the table from the top and compares the whole name, case included. The pointer leads into
// the constant table: it stays valid while the program runs, and the caller must not delete it.
const ReportListItem *findReportListItem(const QString &name)
{
    // The loop variable has to be a reference: its address is returned, and the address of a
    // per-pass copy would dangle as soon as the function ends.
    for (const ReportListItem &i : kTree)
        if (name == QLatin1String(i.name))
            return &i;
    // An empty name ends here too, as no row has one. reachableCommands relies on this null to
    // stop its climb above a top-level menu, so callers must test the result before using it.
    return nullptr;
}

// Derived from the parent fields, so a row becomes a submenu as soon as another row names it and
// needs no mark for it. Hidden children count as well. An unknown name gives false, but an empty
// name gives true, because the top-level menus have an empty parent.
bool hasSubmenu(const QString &name)
{
    return std::any_of(kTree.begin(), kTree.end(), [&](const ReportListItem &i) { return name == QLatin1String(i.parent); });
}

// Works out the list anew at each call and keeps the table's order. It goes by the design marks,
// not by the states of a ReportListMenu. Disabled is not tested here; in the present table each
// Disabled row is Hidden as well, so none gets into the list. A row that was Disabled but visible
// would be listed.
QStringList reachableCommands()
{
    QStringList out;
    for (const ReportListItem &i : kTree) {
        // Three kinds of rows drop out before the climb. NoCommand rows can be visible leaves,
        // such as mnuProcessPerformance1, yet have nothing to run. Rows with children only open a
        // submenu; they need not carry NoCommand, as mnuReports shows, so the children have to be
        // looked up. Separators must be told by their caption: mnusep17 has marks 0 and no
        // children, and would otherwise be listed as a command.
        if (i.noCommand() || hasSubmenu(QLatin1String(i.name)) || QLatin1String(i.caption) == QLatin1String("-"))
            continue;
        bool reachable = true;
        // Tests the row itself first, then each parent in turn, until one is hidden or the lookup
        // returns null. For mnuDailyMedCensusIP the climb passes mnuDailyPHICCensus and
        // mnuReports, then finds nothing for the empty parent, and the row is kept. For
        // mnuACaseRate the row passes, but mnuAPerType is hidden and ends the climb with false. A
        // misspelt parent would end it like the top level does, and visible rows that named each
        // other as parents would keep it running for ever.
        for (const ReportListItem *p = &i; p && reachable; p = findReportListItem(QLatin1String(p->parent)))
            reachable = !p->hidden();
        if (reachable)
            out << QLatin1String(i.name);
    }
    return out;
}

// Turns the marks round into positive flags: Hidden | Disabled becomes {false, false}, and 0
// becomes {true, true}. The braces follow the member order of State, visible before enabled; both
// are bool, so a swap would compile unnoticed. No listener hears of these first states, since
// `changed` is still empty, so a window has to read them itself once.
ReportListMenu::ReportListMenu()
{
    for (const ReportListItem &i : kTree)
        states_.insert(QLatin1String(i.name), {!i.hidden(), !i.disabled()});
}

// Answers for the item's own flag only. mnuACaseRate reads visible from the start although its
// parent mnuAPerType is hidden, so this alone does not tell whether an item can be seen. The
// lookup passes its own default because a default State would be {true, true} and show unknown
// names as visible and enabled.
bool ReportListMenu::isVisible(const QString &item) const { return states_.value(item, {false, false}).visible; }
bool ReportListMenu::isEnabled(const QString &item) const { return states_.value(item, {false, false}).enabled; }

// Changes this one item and leaves its children's flags as they are, so showing a parent again
// brings back the children in the state they had. An unknown name is ignored and adds no entry,
// which keeps the set of items equal to the table's.
void ReportListMenu::setVisible(const QString &item, bool visible)
{
    const auto it = states_.find(item);
    // The end test must come first, as the iterator may not be read when nothing was found.
    // Setting the value an item already has is silent: setVisible("mnuReports", true) on a new
    // menu calls nobody. This also stops a listener that sets the same value again from calling
    // itself without end.
    if (it == states_.end() || it->visible == visible)
        return;
    // Stored before the call below, so that a listener which reads isVisible gets the new value.
    it->visible = visible;
    // An empty std::function throws when called, hence the test; a menu without a window works
    // without a listener. The listener gets only the item's name, not which flag changed, so it
    // has to read both.
    if (changed)
        changed(item);
}

// Follows the same rules as setVisible for the other flag: unknown names and equal values do
// nothing. The two flags are independent, so enabling a hidden item does not show it, and hiding
// an item does not disable it.
void ReportListMenu::setEnabled(const QString &item, bool enabled)
{
    const auto it = states_.find(item);
    if (it == states_.end() || it->enabled == enabled)
        return;
    // The iterator is not used after the listener has been called, so the listener may call the
    // setters of this menu itself.
    it->enabled = enabled;
    if (changed)
        changed(item);
}

} // namespace reports::catalogue
