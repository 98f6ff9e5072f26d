// The reference files' other-revenue items and the logs of the build-file windows.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // The other-revenue items (operating room, supplies, equipment, ...): the item's revenue
    // section, its kind ("EQ" equipment) and whether it is compensable when not covered ("Y"/"N").
    {s("Build_File"), s("tbCoOtherRevenue"),
     {{s("OtherRevenueID"), Type::Text, {}, 6},
      {s("Description"), Type::Text, {}, 6},
      {s("SectionID"), Type::Text, {}, 6},
      {s("OtherSectionID"), Type::Text, {}, 6},
      {s("NM_Compensable"), Type::Text, {}, 6}},
     {s("OtherRevenueID")},
     {{s("SectionID")}, {s("SectionID"), s("COALESCE(Description, '')"), s("OtherRevenueID")}},
     {}},
    // The change log of the charge-item classification: one row per changed type or category,
    // with the item's description when it was changed.
    {s("Medicare"), s("tbMedLogs_BuildFile"),
     {{s("LogID"), Type::Serial, {}, 6},
      {s("Code"), Type::Text, {}, 6},
      {s("SectionID"), Type::Text, {}, 6},
      {s("Description"), Type::Text, {}, 6},
      {s("UserID"), Type::Text, {}, 6},
      {s("Remarks"), Type::Text, {}, 6},
      {s("TransDate"), Type::Date, {}, 6}},
     {s("LogID")},
     {{s("SectionID"), s("TransDate")}, {s("UserID")}, {s("Code")}},
     {}},
    // The log of the doctors' accreditation changes.
    {s("Medicare"), s("tbmedLogs_BuildfileDoctors"),
     {{s("UserID"), Type::Text, {}, 6},
      {s("Remarks"), Type::Text, {}, 6},
      {s("TransDate"), Type::Date, {}, 6}},
     {},
     {{s("TransDate")}},
     {}},
};

} // namespace
