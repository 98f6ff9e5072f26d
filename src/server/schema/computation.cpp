// Tables of the case-rate computation windows: the computation log and the credit memo.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // One row per save of a claim's computation: who saved it, when, and how.
    {s("Medicare"), s("tbMedComputedLog"),
     {{s("IDNum"), Type::Text},
      {s("UserID"), Type::Text},
      {s("Remarks"), Type::Text},
      {s("LogDate"), Type::Date}},
     {},
     {{s("IDNum")}},
     {}},
    // A claim's credit memo: its number and the four category amounts.
    {s("Medicare"), s("tbMedCM"),
     {{s("IDNum"), Type::Text},
      {s("CMNumber"), Type::Text},
      {s("RoomBoard"), Type::Money, 0},
      {s("Drug"), Type::Money, 0},
      {s("Others"), Type::Money, 0},
      {s("ORAmount"), Type::Money, 0},
      {s("UserID"), Type::Text}},
     {s("IDNum")},
     {},
     {}},
};

} // namespace
