// The nursing stations' table (Station) that this program reads.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Station"), s("tbNurseDischargeNotice"),
     {{s("IDNum"), Type::Text},
      {s("OperationDate"), Type::Date},
      // The medical fees the ward wrote on the notice, as written.
      {s("MedicalFees"), Type::Text, {}, 6}},
     {},
     {{s("IDNum")}},
     {}},
};

} // namespace
