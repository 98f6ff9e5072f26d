// The transmittal tables: the batch being staged, the transmittal counter, the case types of the
// case-type sites and the record of each claim's filing.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // A claim staged for the next transmittal, one row per claim whoever staged it: the unique
    // key refuses a second workstation staging the same claim.
    {s("Medicare"), s("Medic_DumpTransmittal"),
     {{s("IdNum"), Type::Text},
      {s("PatientName"), Type::Text},
      {s("MemberName"), Type::Text},
      {s("PackageID"), Type::Text},
      {s("TrackingNumber"), Type::Text},
      {s("isRefiled"), Type::Text},
      {s("Membertype"), Type::Text},
      {s("ishemo"), Type::Int, 0},
      {s("isvoluntary"), Type::Int, 0},
      {s("UserID"), Type::Text},
      {s("Casetype"), Type::Text},
      {s("isPBEF"), Type::Text}},
     {},
     {{s("UserID")}},
     {{s("IdNum")}}},
    // The transmittal counter: one row, installed with the database. Drawn under a row lock.
    {s("Medicare"), s("tbMedIndexNumber"),
     {{s("TransNum"), Type::Text},
      {s("RefiledNum"), Type::Text},
      {s("TransNumFFS"), Type::Text},
      {s("RefiledNumFFS"), Type::Text},
      {s("TransNumCaseRate"), Type::Text},
      {s("RefiledNumCaseRate"), Type::Text},
      {s("Sequence"), Type::Text},
      {s("YearNow"), Type::Int},
      // The last index number given and its date (Medic_GetIndexNumber).
      {s("IndexNumber"), Type::Int, 0},
      {s("IndexDate"), Type::Text}},
     {},
     {},
     {}},
    // The case types listed by the case-type sites instead of the membership types.
    {s("Medicare"), s("tbCaseType"),
     {{s("Code"), Type::Text},
      {s("Name"), Type::Text}},
     {s("Code")},
     {},
     {}},
    // One row per claim and filing (first filing or refiling): who recorded the claim in a
    // transmittal, for which date, class and PBEF answer. LetterDate ("mm/dd/yyyy") and
    // RecordedOn let the letter list the claims its user recorded for that date.
    {s("Medicare"), s("tbMedTransmittal"),
     {{s("IDNum"), Type::Text},
      {s("isRefiled"), Type::Int, 0},
      {s("UserID"), Type::Text},
      {s("TransDate"), Type::Date},
      {s("LetterDate"), Type::Text},
      {s("TransBatch"), Type::Int, 1},
      {s("isPBEF"), Type::Int},
      {s("RecordedOn"), Type::Date}},
     {},
     {{s("UserID"), s("LetterDate")}},
     {{s("IDNum"), s("isRefiled")}}},
};

} // namespace
