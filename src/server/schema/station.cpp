// The nursing stations' table (Station) that this program reads.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Station"), s("tbNurseDischargeNotice"),
     {{s("IDNum"), Type::Text},
      {s("OperationDate"), Type::Date}},
     {},
     {{s("IDNum")}},
     {}},
};

} // namespace
