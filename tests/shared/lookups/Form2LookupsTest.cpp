/*
 * Seeds billing, doctor, diagnosis and package rows, then checks what the Form 2 lookups answer
 * for them. The amount lookups add up rows and give zero when there are none, while the record
 * lookups return an optional that is empty when nothing matches. Both tests go through the
 * connection that the fixture supplies.
 */
#include "shared/lookups/Form2Lookups.h"
#include "support/TestDatabase.h"

using shared::Money;
using testing_support::DbTest;

namespace {
class Form2LookupsTest : public DbTest {};
// Takes centavos while the SQL below stores pesos, so a stored 500 is compared with php(50000).
Money php(std::int64_t centavos) { return Money::fromCentavos(centavos); }
} // namespace

TEST_P(Form2LookupsTest, BilledAndDoctorsFeesAnswerANumberEvenWithoutRows)
{
    // Claim 101 gets a CF line and an MD line. Only the first belongs to the CF amount, and only
    // the second is added to the doctors' fees.
    conn().execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount) VALUES ('101', 'X', 'CF', -500), ('101', 'D1', 'MD', 750)");
    conn().execute("INSERT INTO Billing..tbBillOPDailyOut (IDNum, ItemID, RevenueID, Amount) VALUES ('202B', 'X', 'CF', 300)");
    // D2 has a NULL fee, which must count as nothing and not turn the sum for 101 into NULL.
    conn().execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, actualPF) VALUES ('101', 'D1', 'P', 1000), ('101', 'D2', 'S', NULL), "
                   "('303', 'D3', 'P', 400)");
    EXPECT_EQ(shared::GetBillingCFAmount("101"), php(50000));   // a negative line reads positive
    EXPECT_EQ(shared::GetBillingCFAmount("202B"), php(30000));  // out-patient bills
    EXPECT_EQ(shared::GetBillingCFAmount("303"), Money());
    EXPECT_EQ(shared::GetTotalActualPF("101"), php(100000));
    EXPECT_EQ(shared::GetTotalActualPF("404"), Money());
    // 1000 from the doctor rows plus 750 from the MD bill line makes 1750 pesos.
    EXPECT_EQ(shared::GetTotalPFWithBilling("101"), php(175000));
    // one part without rows counts 0 instead of making the whole answer empty
    EXPECT_EQ(shared::GetTotalPFWithBilling("303"), php(40000));
    EXPECT_EQ(shared::GetTotalPFWithBilling("404"), Money());
}

TEST_P(Form2LookupsTest, DiagnosisDetailsCaseRateCodesAndActivePackagesOnly)
{
    conn().execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, RVSCode, Laterality, RelatedOperation, DateOfOperation) "
                   "VALUES ('101', '2', 'APPENDICITIS', '44950', 'R', 'APPENDECTOMY', '03/02/2024')");
    // The second code is left NULL, which comes back below as an empty string inside a filled
    // optional.
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, FirstICDRVS) VALUES ('101', 'K35.8')");
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Status, Amount) VALUES ('7', 1, 24000), ('8', 0, 9000)");
    // The blanks around the id are trimmed before the row is looked up.
    const auto info = shared::GetDiagnosisOperationInfo(" 101 ", "2");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->RVSCode, "44950");
    EXPECT_EQ(info->Laterality, "R");
    EXPECT_EQ(info->RelatedOperation, "APPENDECTOMY");
    EXPECT_EQ(info->DateOfOperation, "03/02/2024");
    EXPECT_FALSE(shared::GetDiagnosisOperationInfo("101", "3").has_value());
    const auto codes = shared::GetCaseRateCodes("101");
    ASSERT_TRUE(codes.has_value());
    EXPECT_EQ(codes->First, "K35.8");
    EXPECT_EQ(codes->Second, "");
    EXPECT_FALSE(shared::GetCaseRateCodes("999").has_value());
    // Package 7 has Status 1 and gives its 24000 pesos. Package 8 exists with Status 0 and is
    // treated as not found, not as zero.
    EXPECT_EQ(shared::GetPackageAmountPF(" 7 "), std::optional<Money>(php(2400000)));
    EXPECT_FALSE(shared::GetPackageAmountPF("8").has_value());
}

INSTANTIATE_DB_TEST(Form2LookupsTest);
