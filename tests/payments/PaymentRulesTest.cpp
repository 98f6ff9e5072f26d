// The payment record's rules: tax and net amount.
#include "payments/PaymentRecord.h"

#include <gtest/gtest.h>

using namespace payments;
using namespace shared::money_literals;

TEST(PaymentRules, TaxBySiteAndWay)
{
    struct Case { const char *gross; const char *site; const char *computed; const char *onCategoryChange; };
    const Case cases[] = {
        {"1234.25", "GEN", "24.68", "24.69"},  // 24.685: half to even here, away from zero through QJ's mask
        {"1234.25", "KUVA", "0.00", "24.69"},
        {"1000.25", "GEN", "20.00", "20.01"},  // 20.005
        {"1,234.50", "GEN", "24.69", "24.69"}, // grouping reads as the whole amount
        {"0", "GEN", "0.00", "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " " + c.site);
        const Money gross = Money::readOrZero(QString::fromLatin1(c.gross));
        EXPECT_EQ(computedTax(gross, payments::paymentSiteRules(QString::fromLatin1(c.site))).text(), c.computed);
        EXPECT_EQ(categoryChangeTax(gross).text(), c.onCategoryChange);
    }
}

// The net is the hospital's gross less the tax for every claim; under a case rate the tax is also
// taken of the doctors' payments under the receipt, which stay out of the net.
TEST(PaymentRules, NetIsTheGrossLessTheTaxAndACaseRateTaxCoversTheDoctors)
{
    const Allocation a{1000_php, 500_php, 250.25_php, 0_php};
    EXPECT_EQ(a.gross(), 1750.25_php);
    EXPECT_EQ(netAmount(a, 35_php), 1715.25_php);
    EXPECT_EQ(taxedGross(a.gross(), false, 3000_php), 1750.25_php);
    EXPECT_EQ(taxedGross(a.gross(), true, 3000_php), 4750.25_php);
    EXPECT_EQ(balanceAfter(2000_php, 1715.25_php), 284.75_php);
    EXPECT_EQ(balanceAfter(1000_php, 1715.25_php), -715.25_php);
}
