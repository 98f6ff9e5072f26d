// Tables of a claim's attending doctors: the doctor rows of the claim, the computation's doctor
// lines, the out-patient service dates, the nurse's fee note and the doctor master columns that
// the accreditation check reads.
#include "platform/db/Schema.h"

namespace {
using db::schema::Registrar;
using db::schema::Type;

const Registrar kDoctorTables{
    {QStringLiteral("Medicare"), QStringLiteral("tbMedDoctors"),
     {{QStringLiteral("IDNum"), Type::Text},
      {QStringLiteral("DocCode"), Type::Text},
      {QStringLiteral("DocType"), Type::Text},
      {QStringLiteral("ServicePerformed"), Type::Text},
      {QStringLiteral("DatePerformed"), Type::Date},
      {QStringLiteral("ActualPF"), Type::Money, 0},
      {QStringLiteral("MedicarePF"), Type::Money, 0},
      {QStringLiteral("PatientPF"), Type::Money, 0},
      {QStringLiteral("OrderNum"), Type::Int, 0}},
     {},
     {{QStringLiteral("IDNum")}}},
    // The doctor lines of a claim's benefit computation (one per doctor and slot).
    {QStringLiteral("Medicare"), QStringLiteral("tbMedActualDoctor"),
     {{QStringLiteral("IDNum"), Type::Text},
      {QStringLiteral("DoctorID"), Type::Text},
      {QStringLiteral("DocType"), Type::Text},
      {QStringLiteral("ActualPF"), Type::Money, 0},
      {QStringLiteral("MedicarePF"), Type::Money, 0},
      {QStringLiteral("OrderNum"), Type::Int, 0}},
     {},
     {{QStringLiteral("IDNum")}}},
    {QStringLiteral("Medicare"), QStringLiteral("tbMedicOutDischarges"),
     {{QStringLiteral("IDNum"), Type::Text},
      {QStringLiteral("DocID"), Type::Text},
      {QStringLiteral("DateDischarges"), Type::Text},
      {QStringLiteral("OrderNum"), Type::Int, 0},
      {QStringLiteral("GroupNum"), Type::Int, 1}},
     {},
     {{QStringLiteral("IDNum")}}},
    // The nurse's note on the doctors' fees of a claim.
    {QStringLiteral("Medicare"), QStringLiteral("tbMedDoctorsFee"),
     {{QStringLiteral("IDNum"), Type::Text}, {QStringLiteral("MedicalFees"), Type::Text}},
     {QStringLiteral("IDNum")},
     {}},
    {QStringLiteral("Medicare"), QStringLiteral("tbMedLogs"),
     {{QStringLiteral("UserID"), Type::Text},
      {QStringLiteral("Remarks"), Type::Text},
      {QStringLiteral("LoginPeriod"), Type::Date},
      {QStringLiteral("IDNum"), Type::Text}},
     {},
     {}},
    {QStringLiteral("Medicare"), QStringLiteral("tbMedHospital"),
     {{QStringLiteral("DaysToPromptPFExpiry"), Type::Text}},
     {},
     {}},
    {QStringLiteral("Build_File"), QStringLiteral("tbCoDoctor"),
     {{QStringLiteral("DoctorID"), Type::Text},
      {QStringLiteral("LastName"), Type::Text},
      {QStringLiteral("FirstName"), Type::Text},
      {QStringLiteral("MiddleName"), Type::Text},
      {QStringLiteral("PhilHealthNum"), Type::Text},
      {QStringLiteral("TinNumber"), Type::Text},
      {QStringLiteral("PHICValidFrom"), Type::Text},
      {QStringLiteral("PHICExpireDate"), Type::Text}},
     {QStringLiteral("DoctorID")},
     {}},
};
} // namespace
