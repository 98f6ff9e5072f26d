// The inventory's stock card (Inventory) that this program reads: the drugs and supplies issued
// to a patient, with the package they were issued under.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Inventory"), s("tbInvStockCard"),
     {{s("IDNUM"), Type::Text},
      {s("patienttype"), Type::Text},
      {s("quantity"), Type::Real, 0},
      {s("packageid"), Type::Text},
      {s("Status"), Type::Text},
      {s("RefNum"), Type::Text},
      {s("LocationID"), Type::Text},
      {s("RevenueID"), Type::Text}},
     {},
     {{s("IDNUM")}},
     {}},
};

} // namespace
