// The hospital's electronic-claims account, which the claim file's feeder writes into every
// claim block. One row, kept by the hospital's administrators outside the program: the program
// reads it only through the feeder and never shows, logs or stores the password elsewhere.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Medicare"), s("tbMedEClaimsAccount"),
     {{s("UserName"), Type::Text},
      {s("UserPassword"), Type::Text},
      {s("HospitalEmail"), Type::Text}},
     {},
     {},
     {}},
};

} // namespace
