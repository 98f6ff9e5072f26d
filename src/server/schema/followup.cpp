// The tables of the claim follow-up: the quality objective of each claim's transmittal and the
// report table that "Generate Quality Objective" rebuilds month by month.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // One row per claim: whether it met the quality objective, why not, and its form 1 cancellation.
    {s("Medicare"), s("tbQualityObjective"),
     {{s("IDNum"), Type::Text},
      {s("Remarks"), Type::Text},
      {s("CancelForm1"), Type::Text},
      {s("ClericalErrors"), Type::Text},
      {s("AdditionalDocuments"), Type::Text}},
     {s("IDNum")},
     {},
     {}},
    // The report table of code 51: one row per month generated.
    {s("Medicare"), s("tbmedQO"),
     {{s("QOMonth"), Type::Date},
      {s("Transmitted"), Type::Int, 0},
      {s("WithinPeriod"), Type::Int, 0},
      {s("Late"), Type::Int, 0},
      {s("Cancelled"), Type::Int, 0},
      {s("Percentage"), Type::Real, 0}},
     {},
     {},
     {}},
};

} // namespace
