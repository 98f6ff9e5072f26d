// The work table of the payment status list: the feeder procedures write each clerk's rows here
// (claim, patient, PhilHealth benefit, payments, balance, confinement dates, member number).
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Medicare"), s("Medic_Underpaid"),
     {{s("UserID"), Type::Text},
      {s("IDnum"), Type::Text},
      {s("PatientName"), Type::Text},
      {s("HospitalClaim"), Type::Money, 0},
      {s("Payments"), Type::Money, 0},
      {s("Balance"), Type::Money, 0},
      {s("Confinement"), Type::Text},
      {s("MemberNumber"), Type::Text}},
     {s("UserID"), s("IDnum")}},
};

} // namespace
