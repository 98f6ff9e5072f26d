/*
 * Maps a menu item and a client site to the window that shows the report and the settings to make
 * there. The mapping is one constant table, built once and read by both lookups: catalogueCommand
 * searches it for a single item, and catalogueCommandItems lists its keys in table order.
 * runCatalogueCommand joins the two halves of the work: it resolves the item to a command, drops
 * out when there is none, and otherwise hands target, settings and parent to
 * CatalogueTargets::open. No window is created here, so a target is just a name until that call
 * looks up its opener.
 */
#include "reports/catalogue/CatalogueCommands.h"

#include "reports/catalogue/CatalogueTargets.h"

namespace reports::catalogue {

namespace {

// One row per leaf with a command, in menu order: the window and its settings, and where a site
// has its own, that site's window and settings.
struct CommandRow {
    // The key of the row, compared character by character with the item passed in, case included.
    // Changing a spelling here alone, even one that looks mistyped such as mnuQaulity, leaves the
    // caller's item without a command.
    const char *item;
    // The name CatalogueTargets finds an opener by. The compiler does not check it: a name with no
    // opener registered still builds, and shows up when the item is run, as the message that the
    // target is not available yet.
    const char *target;
    // Name and value pairs for the window. The type of a value is part of the row: frmReportDate,
    // frmReportWPatienttype and frmMedPaymentByPatient get ReportType as text ("D", "2"), the
    // other windows that get one receive a number. PatientType varies in the same way, "I" or "O"
    // for frmReportByMonth and 1 to 5 for frmReportOthers. Copy the form used by the neighbouring
    // rows of the same window when adding one.
    Settings settings;
    // The one site code that has a variant of its own, or null when the row serves all sites
    // alike. A row has room for a single variant; a second row for the same item would not help,
    // because the lookup stops at the first row whose item matches.
    const char *site = nullptr;
    // Must be set whenever site is set: the lookup tests site alone and then returns this name.
    // Left null, it would give that site an empty target, which runCatalogueCommand treats as no
    // command.
    const char *siteTarget = nullptr;
    // Used in place of settings, not on top of them, so a variant has to list all it needs. For
    // mnuPaymentSummaryPHIC at VLQ the command carries ReportType 7 alone; the DescriptionType 27
    // of the general entry is not carried over.
    Settings siteSettings = {};
};

// The table behind both lookups. It is a local static, so it is built at the first call rather
// than at program start, and the language guarantees that this happens once even if two threads
// arrive together. Callers get a const reference and read the rows in place.
const QVector<CommandRow> &rows()
{
    // Many items share a window and differ only in settings, so a row has to be read as a whole.
    // mnuUnderPaid and mnuUnderpaidUpdated both open frmReport with ReportType 1; isUpdated and
    // DescriptionType (34 against 39) tell them apart. The five rows from mnuACaseRate to mnuAHemo
    // all use frmReportOthers with ReportType 43 and differ in PatientType, 1 to 5. A ReportType
    // counts within its own window: 1 for frmReport and 1 for frmReportLog are unrelated choices.
    // Row order matters too, since catalogueCommandItems returns the items in this order.
    static const QVector<CommandRow> table = {
        {"mnuDailyMedCensusIP", "frmReportDate", {{QStringLiteral("ReportType"), QStringLiteral("D")}}},
        {"mnuDailyMedCensusOP", "frmReportDate", {{QStringLiteral("ReportType"), QStringLiteral("E")}}},
        {"mnu_DailyCensusHEMO", "frmReportDate", {{QStringLiteral("ReportType"), QStringLiteral("H")}}},
        {"mnuDedInpatient", "frmReportOthersNew", {{QStringLiteral("DescriptionType"), 20}, {QStringLiteral("ReportType"), 3}}},
        {"mnuDedOutPatient", "frmReportOthersNew", {{QStringLiteral("DescriptionType"), 21}, {QStringLiteral("ReportType"), 4}}},
        {"mnuMedDedClaims", "frmReportOthersNew", {{QStringLiteral("ReportType"), 1}}},
        {"mnuDedSummaryInPatient", "frmReportOthersNew", {{QStringLiteral("DescriptionType"), 24}, {QStringLiteral("ReportType"), 5}}},
        {"mnuDedSummaryOutPatient", "frmReportOthersNew", {{QStringLiteral("DescriptionType"), 25}, {QStringLiteral("ReportType"), 6}}},
        {"mnuMedDedSummary", "frmReportOthersNew", {{QStringLiteral("ReportType"), 2}}},
        {"mnuPaymentSummaryPHIC", "frmReportOthers", {{QStringLiteral("DescriptionType"), 27}, {QStringLiteral("ReportType"), 10}}, "VLQ", "frmReportOthersNew", {{QStringLiteral("ReportType"), 7}}},
        {"mnuWithHoldingTax", "frmReport", {{QStringLiteral("DescriptionType"), 174}, {QStringLiteral("ReportType"), 20}}},
        {"mnuDifferenceOnPackage", "frmReport", {{QStringLiteral("DescriptionType"), 175}, {QStringLiteral("ReportType"), 19}}},
        {"mnuPackagePayment", "frmReport", {{QStringLiteral("DescriptionType"), 176}, {QStringLiteral("ReportType"), 18}}},
        {"mnuOverPayment", "frmReport", {{QStringLiteral("DescriptionType"), 177}, {QStringLiteral("ReportType"), 17}}},
        {"mnuPaymentSum", "frmReportOthers", {{QStringLiteral("DescriptionType"), 139}, {QStringLiteral("ReportType"), 21}}},
        {"mnuPS", "frmReportOthers", {{QStringLiteral("ReportType"), 5}}, "TWQ", "frmReport", {{QStringLiteral("ReportType"), 12}}},
        {"mnuPaymentSumByOR", "frmOREntry", {{QStringLiteral("ReportType"), 1}}},
        {"mnuPaymentCollection", "frmReport", {{QStringLiteral("DescriptionType"), 164}, {QStringLiteral("ReportType"), 14}}},
        {"mnuPaymentRegister", "frmORList", {{QStringLiteral("DescriptionType"), 29}, {QStringLiteral("ReportType"), 2}}},
        {"mnuClaimsRegisterSummary", "frmReportMonthMember", {{QStringLiteral("ReportType"), 1}}},
        {"mnuUnderPaid", "frmReport", {{QStringLiteral("DescriptionType"), 34}, {QStringLiteral("ReportType"), 1}, {QStringLiteral("isUpdated"), false}}, "QAH", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("2")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuOverPaidClaims", "frmReport", {{QStringLiteral("DescriptionType"), 35}, {QStringLiteral("ReportType"), 2}, {QStringLiteral("isUpdated"), false}}, "QAH", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("4")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuFullyPaid", "frmReport", {{QStringLiteral("DescriptionType"), 36}, {QStringLiteral("ReportType"), 3}, {QStringLiteral("isUpdated"), false}}, "QAH", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("3")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuUnpaid", "frmReport", {{QStringLiteral("DescriptionType"), 37}, {QStringLiteral("ReportType"), 4}, {QStringLiteral("isUpdated"), false}}, "QAH", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("1")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuUnpaidClaimsNewFormat", "frmReportOthersNew", {{QStringLiteral("ReportType"), 14}}},
        {"mnuUnderpaidUpdated", "frmReport", {{QStringLiteral("DescriptionType"), 39}, {QStringLiteral("ReportType"), 1}, {QStringLiteral("isUpdated"), true}}},
        {"mnuOverPaidUpdated", "frmReport", {{QStringLiteral("DescriptionType"), 40}, {QStringLiteral("ReportType"), 2}, {QStringLiteral("isUpdated"), true}}},
        {"mnuFullyPaidUpdated", "frmReport", {{QStringLiteral("DescriptionType"), 41}, {QStringLiteral("ReportType"), 3}, {QStringLiteral("isUpdated"), true}}},
        {"mnuUpaidUpdated", "frmReport", {{QStringLiteral("DescriptionType"), 42}, {QStringLiteral("ReportType"), 4}, {QStringLiteral("isUpdated"), true}}},
        {"mnuPMCUnpaid", "frmReportNew", {}},
        {"mnuPMCUnpaidbyYear", "frmReportByYearNew", {}},
        {"mnuMedicpaymentUnpaid", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("5")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuMedicpaymentOverpaid", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("6")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuMedicpaymentFullypaid", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("7")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuMedicPaymentByPxIndividualUnderpaid", "frmMedPaymentByPatient", {{QStringLiteral("ReportType"), QStringLiteral("4")}, {QStringLiteral("FromReport"), false}}},
        {"mnuMedicPaymentByPxIndividualOverpaid", "frmMedPaymentByPatient", {{QStringLiteral("ReportType"), QStringLiteral("5")}, {QStringLiteral("FromReport"), false}}},
        {"mnuMedicPaymentByPxIndividualFullypaid", "frmMedPaymentByPatient", {{QStringLiteral("ReportType"), QStringLiteral("6")}, {QStringLiteral("FromReport"), false}}},
        {"mnuMedicPaymentByPxCompanyUnderpaid", "frmMedPaymentByPatient", {{QStringLiteral("ReportType"), QStringLiteral("7")}, {QStringLiteral("FromReport"), false}}},
        {"mnuMedicPaymentByPxCompanyOverpaid", "frmMedPaymentByPatient", {{QStringLiteral("ReportType"), QStringLiteral("8")}, {QStringLiteral("FromReport"), false}}},
        {"mnuMedicPaymentByPxCompanyFullypaid", "frmMedPaymentByPatient", {{QStringLiteral("ReportType"), QStringLiteral("9")}, {QStringLiteral("FromReport"), false}}},
        {"mnuMedicPaymentByPxUnpaid", "frmMedPaymentByPatient", {{QStringLiteral("ReportType"), QStringLiteral("1")}, {QStringLiteral("FromReport"), false}}},
        {"mnuMedicPaymentByPxOverpaid", "frmMedPaymentByPatient", {{QStringLiteral("ReportType"), QStringLiteral("2")}, {QStringLiteral("FromReport"), false}}},
        {"mnuMedicPaymentByPxFullypaid", "frmMedPaymentByPatient", {{QStringLiteral("ReportType"), QStringLiteral("3")}, {QStringLiteral("FromReport"), false}}},
        {"mnuMedicpaymentbyIndividuaUnderpaid", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("8")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuMedicpaymentbyIndividualOverpaid", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("9")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuMedicpaymentbyIndividualFullypaid", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("10")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuMedicpaymentbyCompanyUnderpaid", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("11")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuMedicpaymentbyCompanyOverpaid", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("12")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuMedicpaymentbyCompanyFullypaid", "frmReportWPatienttype", {{QStringLiteral("ReportType"), QStringLiteral("13")}, {QStringLiteral("isUpdated"), false}}},
        {"mnuARMTY", "frmReportOthersNew", {{QStringLiteral("ReportType"), 15}}},
        {"mnuARMTYORIG", "frmReportByYear", {{QStringLiteral("DescriptionType"), 73}, {QStringLiteral("ReportType"), 1}}},
        {"mnuARAPY", "frmReportAllYear", {{QStringLiteral("DescriptionType"), 75}, {QStringLiteral("ReportType"), 1}}},
        {"mnuYearlyGroupedAging", "frmReportAllYear", {{QStringLiteral("ReportType"), 3}}},
        {"mnuYearlyAgingSummary", "frmReportAllYear", {{QStringLiteral("ReportType"), 4}}},
        {"mnuARTDMemberType", "frmReportByYear", {{QStringLiteral("ReportType"), 2}}},
        {"mnuARTDAPYearly", "frmReportAllYear", {{QStringLiteral("ReportType"), 5}}},
        {"mnuARTDAPYearlyGrouped", "frmReportAllYear", {{QStringLiteral("ReportType"), 6}}},
        {"mnuARTDAPYearlySummary", "frmReportAllYear", {{QStringLiteral("ReportType"), 7}}},
        {"mnuPHICLapsingSummary", "frmReportOthers", {{QStringLiteral("ReportType"), 19}}},
        {"mnuPHICLapsingDetailed", "frmReportOthers", {{QStringLiteral("ReportType"), 20}}},
        {"mnuRTH", "frmReport", {{QStringLiteral("ReportType"), 22}, {QStringLiteral("chkViewAll.Visible"), false}, {QStringLiteral("Frame1.Visible"), false}, {QStringLiteral("Caption"), QStringLiteral("RETURNED TO HOSPITAL CLAIMS")}, {QStringLiteral("chkViewAll.Enabled"), true}}},
        {"mnuDenied", "frmReport", {{QStringLiteral("DescriptionType"), 84}, {QStringLiteral("ReportType"), 6}, {QStringLiteral("Caption"), QStringLiteral("DENIED CLAIMS")}, {QStringLiteral("chkViewAll.Enabled"), true}}},
        {"mnuRefund", "frmReport", {{QStringLiteral("ReportType"), 7}}},
        {"mnuSummPHICUnderpaid", "frmReportCompany", {{QStringLiteral("ReportType"), 2}}},
        {"mnuDetailTransmittalRep", "frmReportByMonth", {{QStringLiteral("DescriptionType"), 93}, {QStringLiteral("ReportType"), 1}}},
        {"mnuSummaryTransmittalRep", "frmReportByMonth", {{QStringLiteral("DescriptionType"), 94}, {QStringLiteral("ReportType"), 2}}},
        {"mnuMonthlyTransmittalList", "frmReportOthers", {{QStringLiteral("ReportType"), 18}}},
        {"mnuTransSummaryPerTransdate", "frmReportOthers", {{QStringLiteral("ReportType"), 47}}},
        {"mnuMedicareClaimsClass", "frmReportOthers", {{QStringLiteral("DescriptionType"), 155}, {QStringLiteral("ReportType"), 26}}},
        {"mnuDMCIP", "frmReportDate", {{QStringLiteral("DescriptionType"), 141}, {QStringLiteral("ReportType"), QStringLiteral("D")}}},
        {"mnuDMCOP", "frmReportDate", {{QStringLiteral("DescriptionType"), 142}, {QStringLiteral("ReportType"), QStringLiteral("E")}}},
        {"mnuDocReceivable", "frmReportRangeWithDoc", {{QStringLiteral("frmPatientType.Visible"), true}, {QStringLiteral("Caption"), QStringLiteral("Doctors Receivables")}, {QStringLiteral("IsReceivable"), true}, {QStringLiteral("frmMemberType.Visible"), true}, {QStringLiteral("ReportType"), 1}, {QStringLiteral("txtDoctorID.Enabled"), false}, {QStringLiteral("cmdDoctor.Enabled"), false}, {QStringLiteral("chkPerDoctor.Visible"), true}}},
        {"mnuHemoDocReceivable", "frmReportRangeWithDoc", {{QStringLiteral("frmPatientType.Visible"), true}, {QStringLiteral("Caption"), QStringLiteral("Doctors Receivables")}, {QStringLiteral("IsReceivable"), true}, {QStringLiteral("frmMemberType.Visible"), true}, {QStringLiteral("ReportType"), 2}, {QStringLiteral("txtDoctorID.Enabled"), false}, {QStringLiteral("cmdDoctor.Enabled"), false}, {QStringLiteral("chkPerDoctor.Visible"), true}}},
        {"mnuSortedbyDay", "frmReportOthers", {{QStringLiteral("DescriptionType"), 152}, {QStringLiteral("ReportType"), 24}}},
        {"mnuSortedbyDayDirectFiler", "frmReportOthers", {{QStringLiteral("ReportType"), 32}}},
        {"mnuSortedbyDoctor", "frmReportOthers", {{QStringLiteral("ReportType"), 25}}},
        {"mnuSummPhilhealth", "frmReport", {{QStringLiteral("DescriptionType"), 157}, {QStringLiteral("ReportType"), 13}}},
        {"mnuTotalRec", "frmReport", {{QStringLiteral("DescriptionType"), 149}, {QStringLiteral("ReportType"), 9}}},
        {"mnuGeneralLedger", "frmReport", {{QStringLiteral("DescriptionType"), 150}, {QStringLiteral("ReportType"), 10}}},
        {"mnuDocPatientWithPhic", "frmReportOthers", {{QStringLiteral("ReportType"), 8}}},
        {"mnuDocPatientWithPhicPerDoc", "frmReportRangeWithDoc", {{QStringLiteral("DescriptionType"), 100}, {QStringLiteral("ReportType"), 1}}},
        {"mnuMonthlyPHICReport", "frmReportOthers", {{QStringLiteral("ReportType"), 27}}},
        {"mnuMonthlyPDPS", "frmReportByMonth", {{QStringLiteral("ReportType"), 4}}},
        {"mnuQaulity", "frmReportOthers", {{QStringLiteral("ReportType"), 11}}},
        {"mnuACaseRate", "frmReportOthers", {{QStringLiteral("ReportType"), 43}, {QStringLiteral("PatientType"), 1}}},
        {"mnuADirectFiler", "frmReportOthers", {{QStringLiteral("ReportType"), 43}, {QStringLiteral("PatientType"), 2}}},
        {"mnuAZBenefit", "frmReportOthers", {{QStringLiteral("ReportType"), 43}, {QStringLiteral("PatientType"), 3}}},
        {"mnuAER", "frmReportOthers", {{QStringLiteral("ReportType"), 43}, {QStringLiteral("PatientType"), 4}}},
        {"mnuAHemo", "frmReportOthers", {{QStringLiteral("ReportType"), 43}, {QStringLiteral("PatientType"), 5}}},
        {"mnuPxAdmissionRegistry", "frmReportByMonth", {{QStringLiteral("ReportType"), 5}, {QStringLiteral("PatientType"), QStringLiteral("I")}}},
        {"mnuPxAdmissionRegistryOut", "frmReportByMonth", {{QStringLiteral("ReportType"), 5}, {QStringLiteral("PatientType"), QStringLiteral("O")}}},
        {"mnuPaymentAPVPosted", "frmReportOthers", {{QStringLiteral("ReportType"), 41}}},
        {"mnuCEWSPatientList", "frmReport", {{QStringLiteral("ReportType"), 16}}},
        {"mnuNewPHICAdm", "frmReportLogNew", {{QStringLiteral("DescriptionType"), 103}, {QStringLiteral("ReportType"), 1}}, "TWQ", "frmReportLogTWQ", {{QStringLiteral("ReportType"), 1}}},
        {"mnuERLogbook", "frmReportLogNew", {{QStringLiteral("ReportType"), 2}}},
        {"mnuMedicareLogBook", "frmReportLogOthers", {{QStringLiteral("ReportType"), 1}}},
        {"mnuMedicareLogBookSum", "frmReportLogOthers", {{QStringLiteral("ReportType"), 2}}},
        {"mnuLabLogbook", "frmReportLog", {{QStringLiteral("ReportType"), 1}}, "TWQ", "frmReportLogTWQ", {{QStringLiteral("ReportType"), 2}}},
        {"mnuXrayLogBook", "frmReportLog", {{QStringLiteral("ReportType"), 2}}},
        {"mnuORLogbook", "frmReportLog", {{QStringLiteral("ReportType"), 3}}},
        {"mnuDailyDischarge", "frmReportDate", {{QStringLiteral("DescriptionType"), 127}, {QStringLiteral("ReportType"), QStringLiteral("C")}}},
        {"mnuUntaggedClaims", "frmReportOthers", {{QStringLiteral("ReportType"), 14}}},
        {"mnuUnprintedClaimOut", "frmReportOthers", {{QStringLiteral("ReportType"), 15}}},
        {"mnuUnprintedClaimIN", "frmReportOthers", {{QStringLiteral("ReportType"), 16}}},
        {"mnuUntransmittedClaimsIN", "frmReportOthers", {{QStringLiteral("ReportType"), 13}}},
        {"mnuUntransmittedClaimsOP", "frmReportOthers", {{QStringLiteral("ReportType"), 17}}},
        {"mnuUnReceivedClaims", "frmReportOthers", {{QStringLiteral("ReportType"), 28}}},
        {"mnuGenerateQO", "frmGenerateQO", {}},
        {"mnuMonthlyStatistical", "frmReportByMonth", {{QStringLiteral("ReportType"), 3}}},
        {"mnuMonitoringPHICProcessClaims", "frmReportOR", {{QStringLiteral("ReportType"), 2}, {QStringLiteral("Frame1.Visible"), false}, {QStringLiteral("Height"), 2685}}},
        {"mnuMonitoringPHICReceivClaims", "frmReportOR", {{QStringLiteral("ReportType"), 3}, {QStringLiteral("Frame1.Visible"), false}, {QStringLiteral("Height"), 2685}}},
        {"mnuBackLog", "frmReport", {{QStringLiteral("ReportType"), 15}}},
        {"mnuClaimsPayment", "frmReportOthersNew", {{QStringLiteral("ReportType"), 8}}},
        {"mnuUnpaidRep", "frmReportOthersNew", {{QStringLiteral("ReportType"), 9}}},
        {"mnuUnderPaidRep", "frmReportOthersNew", {{QStringLiteral("ReportType"), 10}}},
        {"mnuUnallocatedPayment", "frmReportOthersNew", {{QStringLiteral("ReportType"), 11}}},
        {"mnuDeptReceivable", "frmReportOthers", {{QStringLiteral("fraType.Visible"), false}, {QStringLiteral("ReportType"), 44}}},
        {"mnuEDLogs", "frmReportDate", {{QStringLiteral("ReportType"), QStringLiteral("G")}}},
        {"mnuDailySummOfPhicClaims", "frmDailyReport", {{QStringLiteral("ReportType"), 1}}},
        {"mnuSumOfPhicClaims", "frmReportMonthMember", {{QStringLiteral("ReportType"), 2}}},
        {"mnuMonitoringRefiledRTH", "frmReportOthers", {{QStringLiteral("ReportType"), 45}}},
        {"mnuMonitoringPHICClaims", "frmReportOthers", {{QStringLiteral("ReportType"), 46}}},
        {"mnuPHICRemittanceForDoctors", "frmReportLogTWQ", {{QStringLiteral("ReportType"), 3}}},
        {"mnuReportPhilhealthVoucherRemittance", "frmReportLogTWQ", {{QStringLiteral("ReportType"), 4}}},
        {"mnuPHICVoucherDetailed", "frmReportLogTWQ", {{QStringLiteral("ReportType"), 5}, {QStringLiteral("Height"), 2370}}},
        {"mnu_ExpringPHICDoctors", "frmView2", {{QStringLiteral("WhatReport"), 39}}},
    };
    // The reference stays valid until the program ends, as the static table is neither rebuilt nor
    // changed after its first use.
    return table;
}

} // namespace

// Finds the first row for the item, then chooses between its site variant and its general entry.
// With mnuUnderPaid, site QAH gives frmReportWPatienttype with ReportType "2" and isUpdated false,
// while another site gives frmReport with DescriptionType 34, ReportType 1 and isUpdated false.
// The result holds its own copies, so a caller may change the settings without touching the table.
// An unknown or empty site is no error and gets the general entry.
CatalogueCommand catalogueCommand(const QString &item, const QString &site)
{
    // A plain walk from the top, fast enough for a lookup made once per menu click. Taking each
    // row by reference avoids copying its two settings lists at every step.
    for (const CommandRow &r : rows()) {
        // QLatin1String wraps the row's char pointer without allocating a string, and the
        // comparison is case sensitive.
        if (item != QLatin1String(r.item))
            continue;
        // The null test has to come first. QLatin1String built from a null pointer equals an empty
        // string, so without the test an empty site code would match each row that has no variant
        // and return a command with an empty target. The code itself is matched exactly: "qah" is
        // not "QAH" and falls through to the general entry.
        if (r.site && site == QLatin1String(r.site))
            return {QLatin1String(r.siteTarget), r.siteSettings};
        // Reached when the row has no variant or the variant belongs to another site. mnuPS at QAH
        // ends here with frmReportOthers and ReportType 5, because its variant is for TWQ.
        return {QLatin1String(r.target), r.settings};
    }
    // No row matched. The empty target is the sign of this; empty settings are not, since rows
    // such as mnuPMCUnpaid and mnuGenerateQO are real commands that make no settings.
    return {};
}

// Builds a new list at each call from the same rows the lookup reads, so an item listed here does
// resolve to a command. Site variants add no entries: an item appears once per row, whichever site
// is running.
QStringList catalogueCommandItems()
{
    QStringList items;
    // Takes the rows as they stand, without sorting or removing duplicates, so the order of the
    // table is the order the caller sees.
    for (const CommandRow &r : rows())
        items << QLatin1String(r.item);
    return items;
}

// The whole path of a menu click: look up, check, open. With the openers CatalogueTargets
// registers itself, the window runs through exec, so this call returns once the window has been
// closed. It reports nothing back; whether a window was shown cannot be learned from here.
void runCatalogueCommand(const QString &item, const QString &site, QWidget *parent)
{
    // The site is settled at this point. What follows works with one target and one list of
    // settings and no longer knows whether they came from a variant.
    const CatalogueCommand command = catalogueCommand(item, site);
    // An item without a command ends quietly. Passing the empty name on would make
    // CatalogueTargets::open tell the user that "" is not available yet, unless a recorder or an
    // opener for that name took the call.
    if (command.target.isEmpty())
        return;
    // A named variable is needed because open takes a non-const reference, which a temporary
    // cannot bind to. An opener or recorder may therefore write into the call; nothing reads it
    // back here.
    TargetCall call{command.target, command.settings, parent};
    // Whether the target exists is decided in there, not here: a row may name a window that has no
    // opener yet, and the user then gets a message instead of silence.
    CatalogueTargets::open(call);
}

} // namespace reports::catalogue
