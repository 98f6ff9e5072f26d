// The report catalogue's variants of the rights loaders. Each has its own table, as the four
// disagree on numbers and items: the rights table of Load_UserSetting_Reports (from which
// Initialize_Menu_Reports takes the items it disables), the hiding list of
// Initialize_MenuVisibility_Reports and the menu table of Load_MenuSetting_Reports. Row 184 names
// "mnuClassMedicareClaims", which the catalogue calls mnuMedicareClaimsClass: the name is kept, so
// that row changes no item, as it never has.
#include "admin/UserSetting.h"

#include "platform/db/Connection.h"
#include "shared/HospitalSettings.h"

#include <QSet>

namespace admin {

namespace {

// Chooses the object a table row acts on: Catalogue rows go to reportMenus_, Main rows to menus_.
// Either pointer may be null, and the loaders then pass over the rows of that window.
enum class Window { Catalogue, Main };
// Short names that keep the table rows below readable. The methods also compare against them.
constexpr Window L = Window::Catalogue;
constexpr Window M = Window::Main;

// A right: the menu number, the window and the item it enables or disables (none: the number is
// recognised and changes nothing). 210 names two items; "Non-Maternity Care Package" takes 209, as
// in the main window's own table.
struct ReportRight {
    // Compared as decimal text with the stored MenuID. It need not be unique in this table.
    int id;
    Window window;
    const char *item;
};
// Used in two ways: Initialize_Menu_Reports disables the catalogue items named here, and
// Load_UserSetting_Reports sets each item from the employee's stored status. Numbers left out,
// such as 110 and 211, match nothing, so stored rows carrying them are ignored. Some items stand
// under two numbers: mnuDailyMedCensusIP under 190 and 243, mnuDailyMedCensusOP under 191 and 244,
// mnuPaymentAPVPosted under 210 and 212. A new catalogue item added here is therefore also
// disabled until a right enables it.
const ReportRight kRights[] = {
    {38, L, "mnuMedDedClaims2"}, {39, L, "mnuDetailed"}, {40, L, "mnuDedInpatient"}, {41, L, "mnuDedOutPatient"},
    {42, L, "mnuMedDedClaims"}, {43, L, "mnuDedSummary"}, {44, L, "mnuDedSummaryInPatient"},
    {45, L, "mnuDedSummaryOutPatient"}, {46, L, "mnuMedDedSummary"}, {47, L, "mnuPaymentSummaryPHIC"},
    {48, L, "mnuPS"}, {49, L, "mnuPaymentRegister"}, {50, L, "mnuSkedperOR"}, {51, L, "mnuDMD"}, {52, L, "mnuRS"},
    {53, L, "mnuAS"}, {54, L, "mnuUnderPaid"}, {55, L, "mnuOverPaidClaims"}, {56, L, "mnuFullyPaid"},
    {57, L, "mnuUnpaid"}, {58, L, "mnuUpdate"}, {59, L, "mnuUnderpaidUpdated"}, {60, L, "mnuOverPaidUpdated"},
    {61, L, "mnuFullyPaidUpdated"}, {62, L, "mnuUpaidUpdated"}, {63, L, "mnuPossibleMed"}, {64, L, "mnuPMCUnpaid"},
    {65, L, "mnuPMCUnpaidbyYear"}, {66, L, "mnuMedicPaymentAccount"}, {67, L, "mnuMedicpaymentUnpaid"},
    {68, L, "mnuMedicpaymentOverpaid"}, {69, L, "mnuMedicpaymentFullypaid"}, {70, L, "mnuMedicPaymentByPx"},
    {71, L, "mnuMedicPaymentByPxIndividual"}, {72, L, "mnuMedicPaymentByPxIndividualUnderpaid"},
    {73, L, "mnuMedicPaymentByPxIndividualOverpaid"}, {74, L, "mnuMedicPaymentByPxIndividualFullypaid"},
    {75, L, "mnuMedicPaymentByPxCompany"}, {76, L, "mnuMedicPaymentByPxCompanyUnderpaid"},
    {77, L, "mnuMedicPaymentByPxCompanyOverpaid"}, {78, L, "mnuMedicPaymentByPxCompanyFullypaid"},
    {79, L, "mnuMedicPaymentByPxAll"}, {80, L, "mnuMedicPaymentByPxUnpaid"}, {81, L, "mnuMedicPaymentByPxOverpaid"},
    {82, L, "mnuMedicPaymentByPxFullypaid"}, {83, L, "mnuMedicPaymentIndividualAccount"},
    {84, L, "mnuMedicpaymentbyIndividuaUnderpaid"}, {85, L, "mnuMedicpaymentbyIndividualOverpaid"},
    {86, L, "mnuMedicpaymentbyIndividualFullypaid"}, {87, L, "mnuMedicPaymentByCompany"},
    {88, L, "mnuMedicpaymentbyCompanyUnderpaid"}, {89, L, "mnuMedicpaymentbyCompanyOverpaid"},
    {90, L, "mnuMedicpaymentbyCompanyFullypaid"}, {91, L, "mnuAgingReport"}, {92, L, "mnuARMemberType"},
    {93, L, "mnuARMTY"}, {94, L, "mnuARAll"}, {95, L, "mnuARAPY"}, {96, L, "mnuYearlyGroupedAging"},
    {97, L, "mnuYearlyAgingSummary"}, {98, L, "mnuARTrasmittalDate"}, {99, L, "mnuARTDMemberType"},
    {100, L, "mnuARTDAPYearly"}, {101, L, "mnuARTDAPYearlyGrouped"}, {102, L, "mnuARTDAPYearlySummary"},
    {103, L, "mnuPHICLansing"}, {104, L, "mnuDenied"}, {105, L, "mnuRefund"}, {106, L, "mnuBlankForm2"},
    {107, L, "mnuBFNF"}, {108, L, "mnuBFOF"}, {109, L, "mnuBlankForm4"}, {111, L, "mnuSummPHICUnderpaid"},
    {112, L, "mnuMonthlyTransmittalRep"}, {113, L, "mnuDetailTransmittalRep"}, {114, L, "mnuSummaryTransmittalRep"},
    {115, L, "mnuMonthlyTransmittalList"}, {116, M, "mnuReportAndLogBooks"}, {117, L, "mnuDOHYearly"},
    {118, L, "mnuPHICLicensing"}, {119, L, "mnuDocPatientWithPhic"}, {120, L, "mnuDocPatientWithPhicPerDoc"},
    {121, L, "mnuQaulity"}, {122, L, "mnuClaimStatus"}, {123, M, "mnuOptions"},
    {124, M, "mnuBuildFilesClassification"}, {125, M, "mnuBuildFileLogs"}, {126, M, "mnuCompenseMed"},
    {127, M, "mnuHospitalInfo"}, {128, M, "mnuSignatories"}, {129, M, "mnuUserSetting"}, {130, L, "mnuLogBooks"},
    {131, L, "mnuNewPHIC"}, {132, L, "mnuNewPHICAdm"}, {133, L, "mnuERLogbook"}, {134, L, "mnuMedicarLogBook"},
    {135, L, "mnuMedicareLogBook"}, {136, M, "mnuMedSummBook"}, {137, L, "mnuLabLogbook"}, {138, L, "mnuXrayLogBook"},
    {139, L, "mnuORLogbook"}, {140, L, "mnuDailyClaims"}, {141, L, "mnuDailyClaimsLogbook"},
    {142, L, "mnuHospConsultants"}, {143, L, "mnuSummary"}, {144, M, "mnuPatientLedger"}, {145, M, "mnuHemoLedger"},
    {146, M, "mnuChemoLedger"}, {147, M, "mnuRadioLedger"}, {148, L, "mnulistledger"}, {149, L, "mnulistHemo"},
    {150, L, "mnuListChemo"}, {151, L, "mnulistRadio"}, {152, L, "mnuFiledMedClaims"}, {153, L, "mnuFiledMedClaimsIn"},
    {154, L, "mnuFiledMedClaimsOut"}, {155, L, "mnuDailyDischarge"}, {156, L, "mnuMonitoring"},
    {157, L, "mnuUntaggedClaims"}, {158, L, "mnuUnprintedClaims"}, {159, L, "mnuUnprintedClaimOut"},
    {160, L, "mnuUnprintedClaimIN"}, {161, L, "mnuUntransmittedClaims"}, {162, L, "mnuUntransmittedClaimsIN"},
    {163, L, "mnuUntransmittedClaimsOP"}, {164, L, "mnuGenerateQO"}, {165, L, "mnuMonthlyStatistical"},
    {166, L, "mnuRefundCompany"}, {167, M, "mnuPurging"}, {168, L, "mnuPaymentSum"}, {169, L, "mnuDMC"},
    {170, L, "mnuDMCIP"}, {171, L, "mnuDMCOP"}, {172, L, "mnuDoctorsReceivable"}, {173, L, nullptr}, {174, L, nullptr},
    {175, L, "mnuPaymentSumDoc"}, {176, L, "mnuDoctorsAll"}, {177, M, "mnuClaimForm3"}, {178, L, "mnuTotalRec"},
    {179, L, "mnuGeneralLedger"}, {180, L, "mnuMonthlyOR"}, {181, L, "mnuNotYetTransmitted"},
    {182, L, "mnuSortedbyDay"}, {183, L, "mnuSortedbyDoctor"}, {184, L, "mnuClassMedicareClaims"},
    {185, L, "mnuPaySummary"}, {186, L, "mnuSummPhilhealth"}, {187, M, "mnuTBDotsTransmittalReport"},
    {188, L, "mnuReports"}, {189, L, "mnuDailyPHICCensus"}, {190, L, "mnuDailyMedCensusIP"},
    {191, L, "mnuDailyMedCensusOP"}, {192, L, "mnuControlAndRefund"}, {193, L, "mnuMedicareLogBookSum"},
    {194, L, "mnuMonthlyPDPS"}, {195, L, "mnuPaymentSumByOR"}, {196, M, "mnuMaternityEntry"},
    {197, L, "mnuBlankForm1"}, {198, L, "mnuUnReceivedClaims"}, {199, L, "mnuPaymentCollection"},
    {200, L, "mnuSpecialReports"}, {201, L, "mnuBackLog"}, {202, L, "mnuClaimsPayment"}, {203, L, "mnuUnpaidRep"},
    {204, L, "mnuUnderPaidRep"}, {205, L, "mnuUnallocatedPayment"}, {206, L, "mnuCEWSPatientList"},
    {207, L, "mnuUnclaimRefunds"}, {208, M, "mnuCF3MCP"}, {209, M, "mnuCF3NonMCP"}, {210, M, "mnuViewResults"},
    {210, L, "mnuPaymentAPVPosted"}, {212, L, "mnuPaymentAPVPosted"}, {213, L, "mnuPFPackage"}, {215, L, "mnuRPA"},
    {216, L, "mnuMembership"}, {217, L, "mnuSPO"}, {218, L, "mnuCreditMemo"}, {219, L, "mnuClaimsWithoutPayments"},
    {220, L, "mnuCF2Tracking"}, {221, M, "mnuPreviousPatientAvailment"}, {222, M, "mnuPart4and5"},
    {223, L, "mnuSummaryofPhilhealthPaymentReport"}, {224, L, "mnuServicePatients"},
    {225, L, "mnuServicePatientsList"}, {226, L, "mnuPaymentSummary"}, {227, L, "mnuMachineFee"},
    {228, L, "mnuMonthlyPHICReport"}, {229, L, "mnuEDLogs"}, {230, L, "mnuDailySummOfPhicClaims"},
    {231, L, "mnuMonitoringRefiledRTH"}, {232, L, nullptr}, {233, L, "mnuPHICRemittanceForDoctors"},
    {234, L, "mnuReportPhilhealthVoucherRemittance"}, {235, L, "mnuPHICVoucherDetailed"},
    {236, L, "mnuMonitoringPHICProcessClaims"}, {237, L, "mnuMonitoringPHICReceivClaims"},
    {238, L, "mnu_ExpringPHICDoctors"}, {239, L, "mnu_CensusReport_Monthly"},
    {240, L, "mnu_CensusReportDetails_MonthRange"}, {241, L, "mnuProcessPerformance1"},
    {242, L, "mnuProcessPerformance_New"}, {243, L, "mnuDailyMedCensusIP"}, {244, L, "mnuDailyMedCensusOP"},
    {245, L, "mnu_DailyCensusHEMO"}, {246, L, "mnuDoctorsFee"}, {247, L, "mnuDetailedDoctorsFee"},
    {248, M, "mnuUnclaim"},
};

// What Initialize_Menu_Reports leaves enabled, and the item it disables that no number names.
const char *const kKeptEnabled[] = {"mnuSummaryofPhilhealthPaymentReport", "mnuMonthlyPHICReport"};
// Number 232 has no item in kRights, so no stored right enables this item again once it is
// disabled. In kMenuSettings the same number does name it, but there it governs only whether the
// item is visible.
const char *const kUngoverned = "mnuMonitoringPHICClaims";

// What Initialize_MenuVisibility_Reports hides.
const char *const kHidden[] = {
    "mnuMedDedClaims2", "mnuDetailed", "mnuDedInpatient", "mnuDedOutPatient", "mnuPaymentRegister", "mnuSkedperOR",
    "mnuDMD", "mnuRS", "mnuAS", "mnuUnderPaid", "mnuOverPaidClaims", "mnuFullyPaid", "mnuUnderpaidUpdated",
    "mnuOverPaidUpdated", "mnuFullyPaidUpdated", "mnuPossibleMed", "mnuPMCUnpaid", "mnuMedicPaymentAccount",
    "mnuMedicpaymentUnpaid", "mnuMedicpaymentOverpaid", "mnuMedicPaymentByPx", "mnuMedicPaymentByPxCompanyUnderpaid",
    "mnuMedicPaymentByPxCompanyOverpaid", "mnuMedicPaymentIndividualAccount", "mnuMedicpaymentbyIndividuaUnderpaid",
    "mnuMedicpaymentbyIndividualOverpaid", "mnuAgingReport", "mnuARMemberType", "mnuPHICLansing", "mnuDenied",
    "mnuRefund", "mnuBlankForm2", "mnuRefundCompany", "mnuSummPHICUnderpaid", "mnuMonthlyTransmittalRep",
    "mnuDOHYearly", "mnuPHICLicensing", "mnuDocPatientWithPhic", "mnuDocPatientWithPhicPerDoc", "mnuQaulity",
    "mnuClaimStatus", "mnuLogBooks", "mnuNewPHIC", "mnuNewPHICAdm", "mnuMedicareLogBook", "mnuLabLogbook",
    "mnuXrayLogBook", "mnuORLogbook", "mnuDailyClaims", "mnuDailyClaimsLogbook", "mnuHospConsultants", "mnuSummary",
    "mnulistledger", "mnulistHemo", "mnuListChemo", "mnuFiledMedClaims", "mnuFiledMedClaimsIn", "mnuDailyDischarge",
    "mnuMonitoring", "mnuUntaggedClaims", "mnuUnprintedClaims", "mnuUnprintedClaimOut", "mnuGenerateQO",
    "mnuMonthlyStatistical", "mnuPaySummary", "mnuPaymentSum", "mnuDMC", "mnuDMCIP", "mnuDoctorsReceivable",
    "mnuPFPackage", "mnuPaymentAPVPosted", "mnuTotalRec", "mnuGeneralLedger", "mnuMonthlyOR", "mnuNotYetTransmitted",
    "mnuSortedbyDay", "mnuClassMedicareClaims", "mnuSummPhilhealth", "mnuReports", "mnuDailyPHICCensus",
    "mnuDailyMedCensusOP", "mnuControlAndRefund", "mnuPaymentSumByOR", "mnuMonthlyPDPS", "mnuPaymentCollection",
    "mnuBackLog", "mnuClaimsPayment", "mnuUnpaidRep", "mnuUnderPaidRep", "mnuUnallocatedPayment", "mnuCEWSPatientList",
    "mnuRPA", "mnuMembership", "mnuSPO", "mnuCreditMemo", "mnuClaimsWithoutPayments", "mnuCF2Tracking",
    "mnuServicePatients", "mnuServicePatientsList", "mnuEDLogs", "mnuMachineFee",
};

// A menu setting: the number, the window and the item it shows or hides (none: recognised, no
// change); the items that must be visible at that moment for the row to count; and whether it
// sets the item's Enabled rather than its Visible.
struct ReportMenuSetting {
    // Each number may stand only once in this table, because the loader stops at the first match.
    // A second row with the same number would never be reached.
    int id;
    Window window;
    // Looked up in the object chosen by window, as are both condition items, so a condition cannot
    // refer to an item of the other window.
    const char *item;
    // Null means no condition. When both conditions are given, both items must be visible: 78
    // needs mnuRS and mnuMedicPaymentByPxCompany. A condition that fails leaves the item as it
    // was; it does not hide it.
    const char *ifVisible = nullptr;
    const char *alsoIfVisible = nullptr;
    // Set only for 229: its status decides whether mnuEDLogs is enabled and leaves the item's
    // visibility alone.
    bool setsEnabled = false;
};
// Not interchangeable with kRights, though most rows look alike. Here 110 is present, 205 changes
// nothing, 210 names only the main window's item, 232 names mnuMonitoringPHICClaims, and 242 and
// 245 are absent. A change to one table has to be weighed separately for the other.
const ReportMenuSetting kMenuSettings[] = {
    {38, L, "mnuMedDedClaims2"}, {39, L, "mnuDetailed"}, {40, L, "mnuDedInpatient"}, {41, L, "mnuDedOutPatient"},
    {42, L, "mnuMedDedClaims"}, {43, L, "mnuDedSummary"}, {44, L, "mnuDedSummaryInPatient"},
    {45, L, "mnuDedSummaryOutPatient"}, {46, L, "mnuMedDedSummary"}, {47, L, "mnuPaymentSummaryPHIC"},
    {48, L, "mnuPS"}, {49, L, "mnuPaymentRegister"}, {50, L, "mnuSkedperOR"}, {51, L, "mnuDMD"}, {52, L, "mnuRS"},
    {53, L, "mnuAS"}, {54, L, "mnuUnderPaid"}, {55, L, "mnuOverPaidClaims"}, {56, L, "mnuFullyPaid"},
    {57, L, "mnuUnpaid"}, {58, L, "mnuUpdate"}, {59, L, "mnuUnderpaidUpdated"}, {60, L, "mnuOverPaidUpdated"},
    {61, L, "mnuFullyPaidUpdated"}, {62, L, "mnuUpaidUpdated"}, {63, L, "mnuPossibleMed"}, {64, L, "mnuPMCUnpaid"},
    {65, L, "mnuPMCUnpaidbyYear", "mnuPossibleMed", nullptr}, {66, L, "mnuMedicPaymentAccount"},
    {67, L, "mnuMedicpaymentUnpaid"}, {68, L, "mnuMedicpaymentOverpaid"},
    {69, L, "mnuMedicpaymentFullypaid", "mnuMedicPaymentAccount", nullptr}, {70, L, "mnuMedicPaymentByPx"},
    {71, L, "mnuMedicPaymentByPxIndividual"}, {72, L, "mnuMedicPaymentByPxIndividualUnderpaid"},
    {73, L, "mnuMedicPaymentByPxIndividualOverpaid"},
    {74, L, "mnuMedicPaymentByPxIndividualFullypaid", "mnuMedicPaymentByPxIndividual", nullptr},
    {75, L, "mnuMedicPaymentByPxCompany"}, {76, L, "mnuMedicPaymentByPxCompanyUnderpaid"},
    {77, L, "mnuMedicPaymentByPxCompanyOverpaid"},
    {78, L, "mnuMedicPaymentByPxCompanyFullypaid", "mnuRS", "mnuMedicPaymentByPxCompany"},
    {79, L, "mnuMedicPaymentByPxAll", "mnuMedicPaymentByPx", nullptr}, {80, L, "mnuMedicPaymentByPxUnpaid"},
    {81, L, "mnuMedicPaymentByPxOverpaid"},
    {82, L, "mnuMedicPaymentByPxFullypaid", "mnuMedicPaymentByPx", "mnuMedicPaymentByPxAll"},
    {83, L, "mnuMedicPaymentIndividualAccount"}, {84, L, "mnuMedicpaymentbyIndividuaUnderpaid"},
    {85, L, "mnuMedicpaymentbyIndividualOverpaid"},
    {86, L, "mnuMedicpaymentbyIndividualFullypaid", "mnuMedicPaymentIndividualAccount", nullptr},
    {87, L, "mnuMedicPaymentByCompany"}, {88, L, "mnuMedicpaymentbyCompanyUnderpaid"},
    {89, L, "mnuMedicpaymentbyCompanyOverpaid"},
    {90, L, "mnuMedicpaymentbyCompanyFullypaid", "mnuMedicPaymentByCompany", nullptr}, {91, L, "mnuAgingReport"},
    {92, L, "mnuARMemberType"}, {93, L, "mnuARMTY"}, {94, L, "mnuARAll"}, {95, L, "mnuARAPY"},
    {96, L, "mnuYearlyGroupedAging"}, {97, L, "mnuYearlyAgingSummary"}, {98, L, "mnuARTrasmittalDate"},
    {99, L, "mnuARTDMemberType"}, {100, L, "mnuARTDAPYearly"}, {101, L, "mnuARTDAPYearlyGrouped"},
    {102, L, "mnuARTDAPYearlySummary", "mnuAgingReport", "mnuARTrasmittalDate"}, {103, L, "mnuPHICLansing"},
    {104, L, "mnuDenied"}, {105, L, "mnuRefund"}, {106, L, "mnuBlankForm2"}, {107, L, "mnuBFNF"}, {108, L, "mnuBFOF"},
    {109, L, "mnuBlankForm4"}, {110, M, "mnuMMHR"}, {111, L, "mnuSummPHICUnderpaid"},
    {112, L, "mnuMonthlyTransmittalRep"}, {113, L, "mnuDetailTransmittalRep"}, {114, L, "mnuSummaryTransmittalRep"},
    {115, L, "mnuMonthlyTransmittalList"}, {116, M, "mnuReportAndLogBooks"}, {117, L, "mnuDOHYearly"},
    {118, L, "mnuPHICLicensing"}, {119, L, "mnuDocPatientWithPhic"}, {120, L, "mnuDocPatientWithPhicPerDoc"},
    {121, L, "mnuQaulity"}, {122, L, "mnuClaimStatus"}, {123, M, "mnuOptions"},
    {124, M, "mnuBuildFilesClassification"}, {125, M, "mnuBuildFileLogs"}, {126, M, "mnuCompenseMed"},
    {127, M, "mnuHospitalInfo"}, {128, M, "mnuSignatories"}, {129, M, "mnuUserSetting"}, {130, L, "mnuLogBooks"},
    {131, L, "mnuNewPHIC"}, {132, L, "mnuNewPHICAdm"}, {133, L, "mnuERLogbook"}, {134, L, "mnuMedicarLogBook"},
    {135, L, "mnuMedicareLogBook"}, {136, M, "mnuMedSummBook"}, {137, L, "mnuLabLogbook"}, {138, L, "mnuXrayLogBook"},
    {139, L, "mnuORLogbook"}, {140, L, "mnuDailyClaims"}, {141, L, "mnuDailyClaimsLogbook"},
    {142, L, "mnuHospConsultants"}, {143, L, "mnuSummary"}, {144, M, "mnuPatientLedger"}, {145, M, "mnuHemoLedger"},
    {146, M, "mnuChemoLedger"}, {147, M, "mnuRadioLedger", "mnuPatientLedger", nullptr}, {148, L, "mnulistledger"},
    {149, L, "mnulistHemo"}, {150, L, "mnuListChemo"}, {151, L, "mnulistRadio", "mnulistledger", nullptr},
    {152, L, "mnuFiledMedClaims"}, {153, L, "mnuFiledMedClaimsIn"},
    {154, L, "mnuFiledMedClaimsOut", "mnuFiledMedClaims", nullptr}, {155, L, "mnuDailyDischarge"},
    {156, L, "mnuMonitoring"}, {157, L, "mnuUntaggedClaims"}, {158, L, "mnuUnprintedClaims"},
    {159, L, "mnuUnprintedClaimOut"}, {160, L, "mnuUnprintedClaimIN", "mnuUnprintedClaims", nullptr},
    {161, L, "mnuUntransmittedClaims", "mnuMonitoring", nullptr}, {162, L, "mnuUntransmittedClaimsIN"},
    {163, L, "mnuUntransmittedClaimsOP", "mnuMonitoring", nullptr}, {164, L, "mnuGenerateQO"},
    {165, L, "mnuMonthlyStatistical"}, {166, L, "mnuRefundCompany"}, {167, M, "mnuPurging"}, {168, L, "mnuPaymentSum"},
    {169, L, "mnuDMC"}, {170, L, "mnuDMCIP"}, {171, L, "mnuDMCOP", "mnuDMC", nullptr},
    {172, L, "mnuDoctorsReceivable"}, {173, L, nullptr}, {174, L, nullptr}, {175, L, "mnuPaymentSumDoc"},
    {176, L, "mnuDoctorsAll", "mnuDoctorsReceivable", nullptr}, {177, M, "mnuClaimForm3"}, {178, L, "mnuTotalRec"},
    {179, L, "mnuGeneralLedger"}, {180, L, "mnuMonthlyOR"}, {181, L, "mnuNotYetTransmitted"},
    {182, L, "mnuSortedbyDay"}, {183, L, "mnuSortedbyDoctor", "mnuNotYetTransmitted", nullptr},
    {184, L, "mnuClassMedicareClaims"}, {185, L, "mnuPaySummary"}, {186, L, "mnuSummPhilhealth"},
    {187, M, "mnuTBDotsTransmittalReport"}, {188, L, "mnuReports"}, {189, L, "mnuDailyPHICCensus"},
    {190, L, "mnuDailyMedCensusIP", "mnuDailyPHICCensus", nullptr},
    {191, L, "mnuDailyMedCensusOP", "mnuDailyPHICCensus", nullptr}, {192, L, "mnuControlAndRefund"},
    {193, L, "mnuMedicareLogBookSum", "mnuMedicareLogBook", nullptr}, {194, L, "mnuMonthlyPDPS"},
    {195, L, "mnuPaymentSumByOR"}, {196, M, "mnuMaternityEntry"}, {197, L, "mnuBlankForm1"},
    {198, L, "mnuUnReceivedClaims", "mnuMonitoring", nullptr}, {199, L, "mnuPaymentCollection"},
    {200, L, "mnuSpecialReports"}, {201, L, "mnuBackLog"}, {202, L, "mnuClaimsPayment"}, {203, L, "mnuUnpaidRep"},
    {204, L, "mnuUnderPaidRep"}, {205, L, nullptr}, {206, L, "mnuCEWSPatientList"}, {207, L, "mnuUnclaimRefunds"},
    {208, M, "mnuCF3MCP"}, {209, M, "mnuCF3NonMCP"}, {210, M, "mnuViewResults"}, {212, L, "mnuPaymentAPVPosted"},
    {213, L, "mnuPFPackage"}, {215, L, "mnuRPA"}, {216, L, "mnuMembership"}, {217, L, "mnuSPO"},
    {218, L, "mnuCreditMemo"}, {219, L, "mnuClaimsWithoutPayments"}, {220, L, "mnuCF2Tracking"},
    {221, M, "mnuPreviousPatientAvailment"}, {222, M, "mnuPart4and5"}, {223, L, "mnuSummaryofPhilhealthPaymentReport"},
    {224, L, "mnuServicePatients"}, {225, L, "mnuServicePatientsList"}, {226, L, "mnuPaymentSummary"},
    {227, L, "mnuMachineFee"}, {228, L, "mnuMonthlyPHICReport"}, {229, L, "mnuEDLogs", nullptr, nullptr, true},
    {230, L, "mnuDailySummOfPhicClaims"}, {231, L, "mnuMonitoringRefiledRTH"}, {232, L, "mnuMonitoringPHICClaims"},
    {233, L, "mnuPHICRemittanceForDoctors"}, {234, L, "mnuReportPhilhealthVoucherRemittance"},
    {235, L, "mnuPHICVoucherDetailed"}, {236, L, "mnuMonitoringPHICProcessClaims"},
    {237, L, "mnuMonitoringPHICReceivClaims"}, {238, L, "mnu_ExpringPHICDoctors"},
    {239, L, "mnu_CensusReport_Monthly"}, {240, L, "mnu_CensusReportDetails_MonthRange"},
    {241, L, "mnuProcessPerformance1"}, {243, L, "mnuDailyMedCensusIP"}, {244, L, "mnuDailyMedCensusOP"},
    {246, L, "mnuDoctorsFee"}, {247, L, "mnuDetailedDoctorsFee"}, {248, M, "mnuUnclaim"},
};

} // namespace

// Puts the catalogue into its starting state before the employee's rights are read: whatever no
// stored row enables stays disabled. It has to run before Load_UserSetting_Reports, since run
// afterwards it would disable again what the rights had enabled. Items of the main window are left
// alone.
void UserSetting::Initialize_Menu_Reports()
{
    // Without a catalogue there is nothing to prepare. The loaders test the pointer row by row
    // instead, because their main window rows still apply when the catalogue is absent.
    if (!reportMenus_)
        return;
    // Holds the items already disabled, so an item with two numbers is handled once:
    // mnuPaymentAPVPosted is disabled at 210 and skipped at 212.
    QSet<QString> done;
    for (const ReportRight &r : kRights) {
        // Passes over main window rows and numbers without an item, such as 173. Of the two rows
        // for 210, only the catalogue's gets through.
        if (r.window != L || !r.item)
            continue;
        const QString item = QLatin1String(r.item);
        // The two kept items are numbers 223 and 228 in kRights. They are spared only here: a
        // stored row with a false status still disables them in Load_UserSetting_Reports, while an
        // employee without such a row keeps them as they were. The array is indexed by hand, so a
        // third entry would need its own test.
        if (done.contains(item) || item == QLatin1String(kKeptEnabled[0]) || item == QLatin1String(kKeptEnabled[1]))
            continue;
        done.insert(item);
        reportMenus_->setEnabled(item, false);
    }
    // Done separately because the loop cannot reach an item that kRights does not name.
    reportMenus_->setEnabled(QLatin1String(kUngoverned), false);
    // Hidden rather than disabled. None of the tables here names this item; mnuProcessPerformance1
    // and mnuProcessPerformance_New are different items, so the loaders below do not show it
    // again.
    reportMenus_->setVisible(QStringLiteral("mnuProcessPerformance"), false);
}

// Hides the listed catalogue items so that the stored menu settings can show them again one by
// one: mnuDetailed is hidden here and comes back when row 39 has a true status. It belongs before
// Load_MenuSetting_Reports, whose conditions read the visibility left here; run afterwards, it
// would hide what the settings had shown.
void UserSetting::Initialize_MenuVisibility_Reports()
{
    if (!reportMenus_)
        return;
    // The names carry no window, as they are all looked up in the catalogue. Items not listed keep
    // the visibility they had.
    for (const char *item : kHidden)
        reportMenus_->setVisible(QLatin1String(item), false);
    const QString special = QStringLiteral("mnuSpecialReports");
    // Shown first, so that mnuUnclaimRefunds is asked about while this item is visible.
    reportMenus_->setVisible(special, true);
    // Leaves mnuSpecialReports visible only if mnuUnclaimRefunds is visible at this moment.
    // kHidden does not list mnuUnclaimRefunds, so the answer depends on its state before the call.
    // The menu settings can still change the two items later, through rows 200 and 207.
    if (!reportMenus_->isVisible(QStringLiteral("mnuUnclaimRefunds")))
        reportMenus_->setVisible(special, false);
    // Only ever shows the item. For any other client name it is left as it was, and no table here
    // names it, so the loaders do not change it either.
    if (shared::hospital().ClientName == QLatin1String("QJ"))
        reportMenus_->setVisible(QStringLiteral("mnuPxAdmissionRegistryMain"), true);
}

// Applies one employee's rights to both windows by enabling or disabling items; visibility is not
// touched. An item for which the employee has no row keeps its present state, which for most
// catalogue items is the disabled one set by Initialize_Menu_Reports.
void UserSetting::Load_UserSetting_Reports()
{
    // Stored before the read starts, so statement_ holds this query even when the read fails.
    statement_ = QStringLiteral("SELECT MenuID, Status FROM Medicare..tbMedUserSetting WHERE EmployeeID = ?");
    try {
        // The code is trimmed before it is bound to the placeholder. When no employee callback is
        // set, an empty QString is bound instead.
        const db::Recordset rs = connection().open(statement_, {employee_ ? employee_().trimmed() : QString()});
        for (int row = 0; row < rs.RecordCount(); ++row) {
            const QString id = menuIdText(rs.valueAt(row, QStringLiteral("MenuID")));
            const bool on = statusIsTrue(rs.valueAt(row, QStringLiteral("Status")));
            // Runs through the whole table without stopping at a match, because a number can have
            // two rows: a stored 210 sets mnuViewResults in the main window and
            // mnuPaymentAPVPosted in the catalogue. Where two stored numbers share an item, as 190
            // and 243 do, the record read later decides.
            for (const ReportRight &r : kRights) {
                // The match is on text, so the stored number must come out of menuIdText as the
                // plain digits, for example 38.
                if (QString::number(r.id) != id || !r.item)
                    continue;
                // Chosen for each row, so with only one of the windows present its rights are
                // still applied and the other window's are skipped.
                MenuTarget *target = r.window == M ? menus_ : reportMenus_;
                if (target)
                    target->setEnabled(QLatin1String(r.item), on);
            }
        }
    } catch (const db::Error &) {
        // A failed read ends the loader without a message; items set so far keep their state.
    }
}

// Applies the menu settings, which are the same for every employee, to both windows. Unlike
// Load_UserSetting_Reports it catches nothing, so a db::Error goes on to the caller and the
// settings applied before it remain.
void UserSetting::Load_MenuSetting_Reports()
{
    statement_ = QStringLiteral("SELECT MenuID, Status FROM Medicare..tbMedMenu");
    const db::Recordset rs = connection().open(statement_);
    // Records are applied in the order the query returns them, and the query asks for no order.
    // This matters for rows with a condition: mnuPossibleMed starts hidden by kHidden, so 65 takes
    // effect only if 63 has already shown that item, and is passed over if 63 comes later.
    for (int row = 0; row < rs.RecordCount(); ++row) {
        const QString id = menuIdText(rs.valueAt(row, QStringLiteral("MenuID")));
        for (const ReportMenuSetting &s : kMenuSettings) {
            if (QString::number(s.id) != id)
                continue;
            MenuTarget *target = s.window == M ? menus_ : reportMenus_;
            // Ends the search for this record, not the loading: a number without an item, such as
            // 205, or a window that is absent has nothing to change, and the next record follows.
            if (!s.item || !target)
                break;
            // A row whose condition fails is passed over without reading its status.
            if ((s.ifVisible && !target->isVisible(QLatin1String(s.ifVisible))) ||
                (s.alsoIfVisible && !target->isVisible(QLatin1String(s.alsoIfVisible))))
                break;
            // Read only now, after the item, the window and the conditions have passed, whereas
            // the rights loader reads the status before it looks for the number.
            const bool on = statusIsTrue(rs.valueAt(row, QStringLiteral("Status")));
            // A false status is applied just as a true one is, so a setting can hide an item that
            // was visible until now.
            if (s.setsEnabled)
                target->setEnabled(QLatin1String(s.item), on);
            else
                target->setVisible(QLatin1String(s.item), on);
            // Stops at the first match, which is enough because no number is repeated in
            // kMenuSettings. The rights loader cannot do this, since kRights has two rows for 210.
            break;
        }
    }
}

} // namespace admin
