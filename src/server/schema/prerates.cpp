// The rate table of claims admitted before 5 April 2009: the case-D ceilings (Category 'D',
// Type '1'), the same for every membership type.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Medicare"), s("tbMedRates"),
     {{s("Category"), Type::Text, {}, 7},
      {s("Type"), Type::Text, {}, 7},
      {s("RoomAndBoard"), Type::Money, 0, 7},
      {s("Drugs"), Type::Money, 0, 7},
      {s("Others"), Type::Money, 0, 7}},
     {s("Category"), s("Type")},
     {},
     {}},
};

} // namespace
