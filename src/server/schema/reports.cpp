// Tables of the report viewer's statements: the per-user charge work rows of the statement of
// accounts (filled by Medic_ChargesPatient / Medic_ChargesPatientOP, read by Charges.rpt and
// ChargesSummary.rpt) and the columns the claim-form reports read.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kReportTables{
    // One row per revenue centre of the claim's bill, for one user's print.
    {s("Medicare"), s("tbMedRepCharges"),
     {{s("IDNum"), Type::Text},
      {s("UserID"), Type::Text},
      {s("LineNo"), Type::Int, 0},
      {s("CategoryOrder"), Type::Int, 0},
      {s("Category"), Type::Text},
      {s("RevenueID"), Type::Text},
      {s("Description"), Type::Text},
      {s("Quantity"), Type::Money, 0},
      {s("Amount"), Type::Money, 0}},
     {},
     {{s("IDNum"), s("UserID")}}},
    // The four PhilHealth categories of the same print: actual charges, benefit, patient's share.
    {s("Medicare"), s("tbMedRepChargesSummary"),
     {{s("IDNum"), Type::Text},
      {s("UserID"), Type::Text},
      {s("CategoryOrder"), Type::Int, 0},
      {s("Category"), Type::Text},
      {s("ActualCharges"), Type::Money, 0},
      {s("PHICBenefit"), Type::Money, 0},
      {s("PatientShare"), Type::Money, 0}},
     {},
     {{s("IDNum"), s("UserID")}}},
    {s("Medicare"), s("tbMedActual"), {{s("IDNum"), Type::Text}, {s("PackageID"), Type::Text}}, {}, {}},
    {s("Medicare"), s("tbMedPatient"),
     {{s("IDNum"), Type::Text}, {s("isCashMeds"), Type::Bool, 0}, {s("HospNum"), Type::Text}, {s("AdmDate"), Type::Date}, {s("dcrdate"), Type::Date}},
     {},
     {}},
    {s("Medicare"), s("tbMedClaim"), {{s("IDNum"), Type::Text}, {s("ActualOutside"), Type::Money, 0}}, {}, {}},
    {s("Patient_Data"), s("tbPatient"),
     {{s("IDNum"), Type::Text}, {s("AccountNum"), Type::Text}, {s("AdmDate"), Type::Date}, {s("DcrDate"), Type::Date}, {s("RoomID"), Type::Text}},
     {},
     {}},
    {s("Patient_Data"), s("tbOutPatient"),
     {{s("IDNum"), Type::Text}, {s("AccountNum"), Type::Text}, {s("AdmDate"), Type::Date}, {s("DcrDate"), Type::Date}},
     {},
     {}},
    {s("Build_File"), s("tbcoRevenueCode"),
     {{s("RevenueID"), Type::Text}, {s("ItemName"), Type::Text}, {s("PHICCategory"), Type::Text}},
     {},
     {}},
};

} // namespace
