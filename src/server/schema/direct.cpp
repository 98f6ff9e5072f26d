// The receipts behind a direct filer's waivers: what the member paid and for what, one row per
// claim and waiver kind, as the cashier recorded it. The waiver feeder reads it.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // WaiverType: "CO" confinement, "CH" chemotherapy, "CA" CAPD, "OPD" other out-patient
    // treatment with an operation. Confinement: the admission (CO) or the first session's date.
    {s("Medicare"), s("tbMedWaiver"),
     {{s("IDNum"), Type::Text, {}, 7},
      {s("WaiverType"), Type::Text, {}, 7},
      {s("RefNum"), Type::Text, {}, 7},
      {s("Amount"), Type::Money, 0, 7},
      {s("ExamName"), Type::Text, {}, 7},
      {s("Confinement"), Type::Date, {}, 7}},
     {},
     {},
     {{s("IDNum"), s("WaiverType")}}},
};

} // namespace
