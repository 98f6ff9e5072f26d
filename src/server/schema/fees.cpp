// Tables of the case-rate picker and the late-filing marks.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // Medical case rates: an ICD-10 code with its description and the package it pays.
    {s("Medicare"), s("tbMed_MedicalCaseRates"),
     {{s("ICDCode"), Type::Text},
      {s("Description"), Type::Text},
      {s("PackageID"), Type::Text},
      {s("Status"), Type::Int, 1},
      // The name of the code's case type or group (its package's name when it was saved) and
      // the code's two benefit flags.
      {s("CaseType"), Type::Text, {}, 6},
      {s("IsSinglePeriodCon"), Type::Bool, 0, 6},
      {s("Is45DaysAnnualBenefit"), Type::Bool, 0, 6}},
     {},
     {{s("ICDCode")}, {s("PackageID")}},
     {}},
    // A claim's late-filing mark (the clerk's) and whether billing already computed it.
    {s("Medicare"), s("tbMedLateSubmission"),
     {{s("IDNum"), Type::Text},
      {s("LateSubmission"), Type::Int, 0},
      {s("ComputedInBilling"), Type::Bool, 0}},
     {s("IDNum")},
     {},
     {}},
    // The computation's charge lines of a claim by position ('1' to '4' the charge categories,
    // 'N' not in a category): the revenue centres the manual allocation offers.
    {s("Medicare"), s("medic_dumptable"),
     {{s("idnum"), Type::Text},
      {s("RevenueID"), Type::Text},
      {s("Position"), Type::Text},
      {s("Code"), Type::Text}},
     {},
     {{s("idnum")}},
     {}},
    // Billed examinations by revenue code and their PhilHealth type ('4' keeps an item out of the
    // manual allocation's revenue centres).
    {s("Billing"), s("tbBillExamListing"),
     {{s("ItemID"), Type::Text},
      {s("RevenueID"), Type::Text},
      {s("NM_MedicareType"), Type::Text}},
     {},
     {{s("ItemID"), s("RevenueID")}},
     {}},
};

} // namespace
