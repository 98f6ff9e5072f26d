// The signatories of the claim signature form, chosen in its signatory picker.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Medicare"), s("tbMedSignatory"),
     {{s("SignatoryID"), Type::Text},
      {s("Name"), Type::Text},
      {s("Designation"), Type::Text}},
     {s("SignatoryID")},
     {},
     {}},
};

} // namespace
