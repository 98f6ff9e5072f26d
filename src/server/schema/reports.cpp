// Tables of the report window's reports: the period statistics of the mandatory monthly report
// and the users' work rows that the report dialogs fill before a request (payment status,
// logbooks, daily deductions). Work rows are keyed by the employee code that filled them, so two
// clerks printing at once never see each other's rows.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // The mandatory monthly report's statistics of a period: one row per line of a statistics
    // table (TransType names the table), with the NHIP and non-NHIP counts.
    {s("Medicare"), s("tbMedStatisticsReport"),
     {{s("StartDate"), Type::Date},
      {s("EndDate"), Type::Date},
      {s("TransType"), Type::Text},
      {s("Description"), Type::Text},
      {s("NHIP"), Type::Real, 0},
      {s("NONNHIP"), Type::Real, 0},
      {s("row"), Type::Int, 0}},
     {},
     {{s("StartDate"), s("TransType")}}},
    // Payment-status rows of a user: the report feeders' under-, over-, fully paid and unpaid
    // claims (ReportType 1-4), and the payment status list's rows (no ReportType; its own
    // columns HospitalClaim to MemberNumber).
    {s("Medicare"), s("Medic_Underpaid"),
     {{s("UserID"), Type::Text},
      {s("ReportType"), Type::Text},
      {s("LineNo"), Type::Int, 0},
      {s("IDNum"), Type::Text},
      {s("HospNum"), Type::Text},
      {s("PatientName"), Type::Text},
      {s("MemberType"), Type::Text},
      {s("DcrDate"), Type::Date},
      {s("Claimed"), Type::Money, 0},
      {s("Paid"), Type::Money, 0},
      {s("Balance"), Type::Money, 0},
      // what was refunded, which Balance nets: Claimed - Paid + Refunded = Balance
      {s("Refunded"), Type::Money, 0, 11},
      // the payment status list
      {s("HospitalClaim"), Type::Money, 0},
      {s("Payments"), Type::Money, 0},
      {s("Confinement"), Type::Text},
      {s("MemberNumber"), Type::Text}},
     {},
     {{s("UserID"), s("ReportType")}}},
    // Logbook rows of a user: the claims of a period (Kind "P") and the laboratory, X-ray and
    // operating-room lines of claims (Kinds "L", "X", "O").
    {s("Medicare"), s("tbMedRepLogBook"),
     {{s("UserID"), Type::Text},
      {s("Kind"), Type::Text},
      {s("LineNo"), Type::Int, 0},
      {s("IDNum"), Type::Text},
      {s("HospNum"), Type::Text},
      {s("PatientName"), Type::Text},
      {s("MemberType"), Type::Text},
      {s("AdmDate"), Type::Date},
      {s("DcrDate"), Type::Date},
      {s("ExamDate"), Type::Date},
      {s("ExamName"), Type::Text},
      {s("Diagnosis"), Type::Text},
      {s("Amount"), Type::Money, 0}},
     {},
     {{s("UserID"), s("Kind")}}},
    // Daily deduction rows of a user: per claim discharged in the period, the charges and what
    // PhilHealth deducts (Kind "D" the deductions, "A" the actual charges).
    {s("Medicare"), s("tbMedRepDailyMedicare"),
     {{s("UserID"), Type::Text},
      {s("Kind"), Type::Text},
      {s("LineNo"), Type::Int, 0},
      {s("IDNum"), Type::Text},
      {s("PatientName"), Type::Text},
      {s("PatientType"), Type::Text},
      {s("MemberType"), Type::Text},
      {s("DcrDate"), Type::Date},
      {s("HospitalCharges"), Type::Money, 0},
      {s("HospitalDeduction"), Type::Money, 0},
      {s("PFDeduction"), Type::Money, 0},
      {s("TotalDeduction"), Type::Money, 0}},
     {},
     {{s("UserID"), s("Kind")}}},
};

} // namespace
