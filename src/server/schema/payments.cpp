// Tables of the insurer payments beside tbMedPayment: the refund vouchers of claims, and the
// underpayment letters with their templates.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // The petty-cash voucher that pays a claim's refund: one per claim (a new voucher replaces the
    // claim's earlier one).
    {s("Medicare"), s("tbMedPettyCash"),
     {{s("IDNum"), Type::Text},
      {s("ORNumber"), Type::Text},
      {s("DatePaid"), Type::Date},
      {s("PaymentFor"), Type::Text},
      {s("Entry"), Type::Text},
      {s("UserID"), Type::Text, {}, 6},
      {s("EntryDate"), Type::Date, {}, 6}},
     {s("IDNum")}},
    // Letter templates of the underpayment letter: a one-character code, a name and the text.
    {s("Medicare"), s("tbMedDefaultDocument"),
     {{s("code"), Type::Text},
      {s("Description"), Type::Text},
      {s("Document"), Type::Text}},
     {s("code")}},
    // The underpayment letter of a claim (a new save replaces the claim's earlier letter).
    {s("Medicare"), s("tbMedLetterOfUnderpaid"),
     {{s("Idnum"), Type::Text},
      {s("Document"), Type::Text},
      {s("UserID"), Type::Text},
      {s("EntryDate"), Type::Date}},
     {s("Idnum")}},
};

} // namespace
