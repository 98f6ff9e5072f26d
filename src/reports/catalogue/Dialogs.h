#pragma once
// The parameter dialogs, one factory each; createReportDialog finds them by name.
#include "reports/catalogue/ReportDialog.h"

namespace reports::catalogue {

std::unique_ptr<ReportDialog> makeReportOR();            // operating-room and monitoring reports
std::unique_ptr<ReportDialog> makeReportOthers();        // other reports
std::unique_ptr<ReportDialog> makeReportOthersNew();     // newer other reports
std::unique_ptr<ReportDialog> makeReportLog();           // laboratory, X-ray and operating-room logbooks
std::unique_ptr<ReportDialog> makeReport();              // payment status and receivables
std::unique_ptr<ReportDialog> makeReportByYear();        // yearly aging by member type
std::unique_ptr<ReportDialog> makeReportAllYear();       // yearly aging of all patients
std::unique_ptr<ReportDialog> makeReportRangeWithDoc();  // doctors' reports
std::unique_ptr<ReportDialog> makeReportFinancial();     // unclaimed refunds
std::unique_ptr<ReportDialog> makeDailyReport();         // daily summary of claims
std::unique_ptr<ReportDialog> makeReportPatientType();   // doctors' fee payment summaries
std::unique_ptr<ReportDialog> makeReportNew();           // possible benefit of unpaid claims, by range
std::unique_ptr<ReportDialog> makeReportByYearNew();     // the same by year
std::unique_ptr<ReportDialog> makeReportCompany();       // underpayment and refundable per company
std::unique_ptr<ReportDialog> makeReportLogNew();        // admission and emergency-room logbooks
std::unique_ptr<ReportDialog> makeReportLogOthers();     // Medicare logbook
std::unique_ptr<ReportDialog> makeReportLogTWQ();        // site logbooks and remittances
std::unique_ptr<ReportDialog> makeReportDate();          // reports of one day
std::unique_ptr<ReportDialog> makeReportByMonth();       // reports of one month
std::unique_ptr<ReportDialog> makeReportMonthMember();   // reports of a range of months by member type
std::unique_ptr<ReportDialog> makeReportWPatienttype();  // payment status by patient type

// The largest starting number (first case, first page) a logbook takes: the widest number the
// logbooks' numbering columns print.
inline constexpr qint64 kLastLogbookNumber = 99999;

// The common particulars of the report windows' requests.
inline const QString kMain = QStringLiteral("frmView");
inline const QString kSecond = QStringLiteral("frmView2");
inline const QString kThird = QStringLiteral("frmView3");

} // namespace reports::catalogue
