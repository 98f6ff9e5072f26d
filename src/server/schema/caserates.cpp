// The case-rate reference tables beside the packages and codes: the terms of a code and the
// newer package list.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // The terms of a case-rate code (ICD-10 or RVS): the hours of stay a claim must reach for
    // patients above, below or of an age, or of any age (Terms 1 Above, 2 Below, 3 Only, 4 All;
    // Age is empty for All). Numbered per code; a number is never given twice while its term
    // stands.
    {s("Medicare"), s("tbmed_CaseRateTerms"),
     {{s("CRCode"), Type::Text, {}, 6},
      {s("TermNum"), Type::Int, {}, 6},
      {s("Age"), Type::Int, {}, 6},
      {s("Terms"), Type::Int, 0, 6},
      {s("Hours"), Type::Int, 0, 6},
      {s("Status"), Type::Int, 0, 6}},
     {s("CRCode"), s("TermNum")},
     {},
     {}},
    // The newer package list, read only.
    {s("Medicare"), s("tbmedpackage_New"),
     {{s("Code"), Type::Text, {}, 6},
      {s("PackageID"), Type::Text, {}, 6},
      {s("Package"), Type::Text, {}, 6},
      {s("Amount"), Type::Money, 0, 6},
      {s("MedRoomBoard"), Type::Money, 0, 6},
      {s("PF"), Type::Money, 0, 6},
      {s("Status"), Type::Int, 1, 6}},
     {},
     {{s("Package")}},
     {}},
};

} // namespace
