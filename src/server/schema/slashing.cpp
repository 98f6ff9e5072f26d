// Tables of the slashing of charges: the dump-charge rows that the department slashing screen
// rebuilds after each computation, and the case type the pharmacy records for a claim.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // One charge of a claim with its slashed insurer amount (PHICAmount2), rebuilt whole per claim.
    {s("Medicare"), s("Medic_DumpCharges"),
     {{s("IDNum"), Type::Text},
      {s("UserID"), Type::Text},
      {s("Code"), Type::Text},
      {s("Description"), Type::Text},
      {s("Quantity"), Type::Real, 0},
      {s("Amount"), Type::Money, 0},
      {s("RevenueID"), Type::Text},
      {s("Position"), Type::Text},
      {s("ActualDrug"), Type::Money, 0},
      {s("ActualOthers"), Type::Money, 0},
      {s("PatDrug"), Type::Money, 0},
      {s("PatOthers"), Type::Money, 0},
      {s("MedDrug"), Type::Money, 0},
      {s("MedOthers"), Type::Money, 0},
      {s("TotalActualDed"), Type::Money, 0},
      {s("ClaimMedDrug"), Type::Money, 0},
      {s("ClaimMedOthers"), Type::Money, 0},
      {s("Category"), Type::Text},
      {s("Counter"), Type::Int, 0},
      {s("TotalAmount"), Type::Money, 0},
      {s("PHICAmount"), Type::Money, 0},
      {s("PHICAmount2"), Type::Money, 0}},
     {},
     {{s("IDNum"), s("Position")}},
     {}},
    // The case type ("O", "I", "C", "D") the pharmacy confirms for a claim before slashing.
    {s("Medicare"), s("tbMedPatientCase"),
     {{s("IDNum"), Type::Text},
      {s("CaseType"), Type::Text}},
     {s("IDNum")},
     {},
     {}},
    // The medicines PhilHealth compensates, listed by "Compensable Medicine".
    {s("Medicare"), s("tbMedCompensableMed"),
     {{s("ItemID"), Type::Text},
      {s("Description"), Type::Text},
      {s("MedType"), Type::Text},
      {s("GenericName"), Type::Text}},
     {s("ItemID")},
     {},
     {}},
};

} // namespace
