// The newborns of a month that the mandatory monthly report shows: the admission desk's count of
// the babies born in the hospital, split between PhilHealth (NHIP) and other (NONNHIP) mothers,
// one row per month (ReportMonth, any day of it).
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Medicare"), s("Medic_NewBornMandatory"),
     {{s("ReportMonth"), Type::Date, {}, 6},
      {s("NHIP"), Type::Int, 0, 6},
      {s("NONNHIP"), Type::Int, 0, 6}},
     {},
     {{s("ReportMonth")}}},
};

} // namespace
