// Work rows of the claim forms and statements that the report window prepares before it prints:
// the doctors of a claim form for one user, a claim's discount and HMO totals, and one user's
// summarized statement of account in the billing database.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // The doctors the all-case-rate forms and the signature forms print, by position, for one
    // user's print of a claim (Medic_InsertDocDumpTable rebuilds them, noting when: the form prints
    // the rows of the print just prepared).
    {s("Medicare"), s("tbMedDocDump"),
     {{s("IDNum"), Type::Text},
      {s("UserID"), Type::Text},
      {s("Position"), Type::Int, 0},
      {s("DocType"), Type::Text},
      {s("DocCode"), Type::Text},
      {s("DoctorName"), Type::Text},
      {s("PhilHealthNum"), Type::Text},
      {s("ServicePerformed"), Type::Text},
      {s("DatePerformed"), Type::Date},
      {s("ActualPF"), Type::Money, 0},
      {s("MedicarePF"), Type::Money, 0},
      {s("PatientPF"), Type::Money, 0},
      {s("PreparedOn"), Type::Date, {}, 6}},
     {},
     {{s("IDNum"), s("UserID")}},
     {{s("IDNum"), s("UserID"), s("Position")}}},
    // A claim's discount and HMO totals as the statement of account prints them.
    {s("Medicare"), s("tbMedSOADeduction"),
     {{s("IDNum"), Type::Text},
      {s("Discount"), Type::Money, 0},
      {s("HMO"), Type::Money, 0}},
     {s("IDNum")},
     {},
     {}},
    // One user's summarized statement of a claim: a line per charge category with the PhilHealth
    // benefit (split into the first and second case rate by the split statements), discount, HMO
    // and what is left to the patient.
    {s("Billing"), s("tbBillSOASummary"),
     {{s("IDNum"), Type::Text},
      {s("UserID"), Type::Text},
      {s("LineNo"), Type::Int, 0},
      {s("Category"), Type::Text},
      {s("Amount"), Type::Money, 0},
      {s("Discount"), Type::Money, 0},
      {s("PHIC"), Type::Money, 0},
      {s("PHIC1"), Type::Money, 0},
      {s("PHIC2"), Type::Money, 0},
      {s("HMO"), Type::Money, 0},
      {s("Excess"), Type::Money, 0},
      {s("Complete"), Type::Text},
      {s("SplitType"), Type::Text}},
     {},
     {{s("IDNum"), s("UserID")}},
     {{s("IDNum"), s("UserID"), s("LineNo")}}},
};

} // namespace
