// The tables of the suite's billing (Billing) that this program reads: the bill lines of a
// claim's actual charges, HMO charges, the cashier's official receipts and the company accounts.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // Bill lines that the actual charges sum; RevenueID gives the category.
    {s("Billing"), s("tbBillDailyBill"),
     {{s("IDNum"), Type::Text},
      {s("ItemID"), Type::Text},
      {s("RevenueID"), Type::Text},
      {s("Amount"), Type::Money, 0},
      {s("Quantity"), Type::Real, 0},
      {s("Discount"), Type::Money, 0},
      // The charge's reference number, charging location ("20" the pharmacy) and date (slashing).
      {s("RefNum"), Type::Text},
      {s("LocationID"), Type::Text},
      {s("TransDate"), Type::Date}},
     {},
     {{s("IDNum")}},
     {}},
    {s("Billing"), s("tbBillOPDailyOut"),
     {{s("IDNum"), Type::Text},
      {s("ItemID"), Type::Text},
      {s("RevenueID"), Type::Text},
      {s("Amount"), Type::Money, 0},
      {s("Quantity"), Type::Real, 0},
      {s("RefNum"), Type::Text},
      {s("Discount"), Type::Money, 0},
      // The charging location ("20" the pharmacy) of the charge (slashing).
      {s("LocationID"), Type::Text},
      // when the cashier took the line (the receipt picker lists a period's receipts)
      {s("TransDate"), Type::Date, {}, 6}},
     {},
     {{s("IDNum")}, {s("RefNum")}},
     {}},
    // HMO charges and the HMO accounts of admissions.
    {s("Billing"), s("tbBillHMOChargesDetailed"),
     {{s("IDNum"), Type::Text},
      {s("ItemID"), Type::Text},
      {s("RevenueID"), Type::Text},
      {s("HMO"), Type::Money, 0}},
     {},
     {{s("IDNum")}},
     {}},
    {s("Billing"), s("tbBillHMOAccount"),
     {{s("IDNum"), Type::Text},
      {s("HMOCode"), Type::Text}},
     {},
     {{s("IDNum")}},
     {}},
    // The cashier's official receipts.
    {s("Billing"), s("tbCashLumpSum"),
     {{s("RefNum"), Type::Text},
      {s("RevenueID"), Type::Text},
      {s("IDNum"), Type::Text},
      {s("Amount"), Type::Money, 0}},
     {},
     {{s("RefNum")}},
     {}},
    {s("Billing"), s("tbCashORMaster"),
     {{s("RefNum"), Type::Text},
      {s("RevenueID"), Type::Text},
      {s("IDNum"), Type::Text},
      {s("Amount"), Type::Money, 0},
      {s("CheckAmount"), Type::Money}},
     {},
     {{s("RefNum")}},
     {}},
    // Company accounts that the code finder searches.
    {s("Billing"), s("tbCompany"),
     {{s("AccountNumber"), Type::Text},
      {s("CompanyName"), Type::Text}},
     {s("AccountNumber")},
     {},
     {}},
};

} // namespace
