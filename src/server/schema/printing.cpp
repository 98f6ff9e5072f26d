// The signatories of the claim signature form, chosen in its signatory picker; SignatoryID is the
// signatory's employee code.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Medicare"), s("tbMedSignatory"),
     {{s("SignatoryID"), Type::Text},
      {s("Name"), Type::Text},
      {s("Designation"), Type::Text},
      // the signatory printed on reports ("Signatories"); one at a time
      {s("Active"), Type::Bool, 0, 6}},
     {s("SignatoryID")},
     {},
     {}},
};

} // namespace
