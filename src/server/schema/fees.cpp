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
      {s("Status"), Type::Int, 1}},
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
};

} // namespace
