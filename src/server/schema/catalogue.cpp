// Tables of the report catalogue's dialogs: the hospital's sections of a revenue centre (the
// operating-room sections of the monthly operations report).
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Build_File"), s("tbCoSection"),
     {{s("SectionID"), Type::Text, {}, 6},
      {s("SectionName"), Type::Text, {}, 6},
      {s("RevenueID"), Type::Text, {}, 6}},
     {s("SectionID")},
     {{s("RevenueID")}},
     {}},
};

} // namespace
