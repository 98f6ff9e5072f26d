// Tables of the case-rate computation windows: the computation log, the credit memo and the
// claim form 2 back-portion rows with their doctors' fee lines.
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
    // The back portion of claim form 2 as the computation window shows it: one row per claim and user.
    {s("Medicare"), s("Medic_DumpActual"),
     {{s("IDNum"), Type::Text},
      {s("HospNum"), Type::Text},
      {s("ActualRoomBoard"), Type::Money, 0},
      {s("ActualDrug"), Type::Money, 0},
      {s("ActualOthers"), Type::Money, 0},
      {s("ActualOR"), Type::Money, 0},
      {s("MedRoomBoard"), Type::Money, 0},
      {s("MedDrug"), Type::Money, 0},
      {s("MedOthers"), Type::Money, 0},
      {s("MedOR"), Type::Money, 0},
      {s("PatientRoomBoard"), Type::Money, 0},
      {s("PatientDrug"), Type::Money, 0},
      {s("PatientOthers"), Type::Money, 0},
      {s("PatientOR"), Type::Money, 0},
      {s("UserID"), Type::Text},
      {s("CaseType"), Type::Text},
      {s("RVS"), Type::Text},
      {s("RUV"), Type::Real, 0},
      // Set at TWQ when the back portion prints: the claim's member type and maximize flag.
      {s("MemberType"), Type::Text, {}, 6},
      {s("isMaximize"), Type::Bool, 0, 6}},
     {},
     {},
     {{s("IDNum"), s("UserID")}}},
    // The doctors' fee lines of the back portion as the computation window shows them, beside
    // its Medic_DumpActual row: one row per line of the grid, per claim and user.
    {s("Medicare"), s("Medic_DumpActualDoctor"),
     {{s("IDNum"), Type::Text, {}, db::schema::kSchemaVersion},
      {s("UserID"), Type::Text, {}, db::schema::kSchemaVersion},
      {s("LineNo"), Type::Int, 0, db::schema::kSchemaVersion},
      {s("DoctorID"), Type::Text, {}, db::schema::kSchemaVersion},
      {s("DoctorName"), Type::Text, {}, db::schema::kSchemaVersion},
      {s("DocType"), Type::Text, {}, db::schema::kSchemaVersion},
      {s("ActualPF"), Type::Money, 0, db::schema::kSchemaVersion},
      {s("MedicarePF"), Type::Money, 0, db::schema::kSchemaVersion}},
     {},
     {},
     {{s("IDNum"), s("UserID"), s("LineNo")}}},
    // A doctor's fee line of a claim split between its two case rates (the fee's share under
    // each), beside the line in tbMedActualDoctor; replaced with the lines at every save.
    {s("Medicare"), s("tbMedActualDoctor_Package"),
     {{s("IDNum"), Type::Text},
      {s("DoctorID"), Type::Text},
      {s("DocType"), Type::Text},
      {s("MedicarePF"), Type::Money, 0},
      {s("ActualPF"), Type::Money, 0},
      {s("TotalPF"), Type::Money, 0},
      {s("FirstPF"), Type::Money, 0},
      {s("SecondPF"), Type::Money, 0},
      {s("FirstCase"), Type::Money, 0},
      {s("SecondCase"), Type::Money, 0},
      {s("UserID"), Type::Text}},
     {},
     {{s("IDNum")}},
     {}},
    // The case-rate side of a claim computed with split case rates: the two case rates'
    // packages, multipliers, codes and hospital amounts, one row per claim.
    {s("Medicare"), s("tbMedActual_Package"),
     {{s("IDNum"), Type::Text},
      {s("HospNum"), Type::Text},
      {s("PackageID"), Type::Text},
      {s("PackageIDSecondary"), Type::Text},
      {s("FirstMultiplier"), Type::Int, 1},
      {s("SecondMultiplier"), Type::Int, 1},
      {s("FirstICDRVS"), Type::Text},
      {s("SecondICDRVS"), Type::Text},
      {s("FirstICDRVSAmount"), Type::Money, 0},
      {s("SecondICDRVSAmount"), Type::Money, 0},
      {s("UserID"), Type::Text},
      {s("TransDate"), Type::Date}},
     {s("IDNum")},
     {},
     {}},
    // A claim's statement of account per charge category, split between its two case rates.
    {s("Medicare"), s("tbMedSOA_Package"),
     {{s("IDNum"), Type::Text},
      {s("Category"), Type::Text},
      {s("FirstAmount"), Type::Money, 0},
      {s("SecondAmount"), Type::Money, 0},
      {s("UserID"), Type::Text}},
     {},
     {{s("IDNum")}},
     {}},
};

} // namespace
