// The payment record's rules: tax, net amount and the keys of the amount boxes.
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

TEST(PaymentRules, NetAddsDoctorsPaymentsOnlyForCaseRateClaims)
{
    const Allocation a{1000_php, 500_php, 250.25_php, 0_php};
    EXPECT_EQ(a.gross(), 1750.25_php);
    EXPECT_EQ(netAmount(a, 35_php, false, 3000_php), 1715.25_php);
    EXPECT_EQ(netAmount(a, 35_php, true, 3000_php), 4715.25_php);
    EXPECT_EQ(balanceAfter(2000_php, 1715.25_php), 284.75_php);
    EXPECT_EQ(balanceAfter(1000_php, 1715.25_php), -715.25_php);
}

TEST(PaymentRules, AmountBoxKeys)
{
    struct Case { const char *text; int caret; int key; KeyResult category; KeyResult payment; };
    const Case cases[] = {
        {"12", 2, '5', KeyResult::Accept, KeyResult::Accept},
        {"12", 2, '.', KeyResult::Accept, KeyResult::Accept},
        {"12.5", 4, '.', KeyResult::Refuse, KeyResult::Refuse},    // a second point
        {"12.50", 5, '1', KeyResult::Accept, KeyResult::Refuse},   // a third decimal
        {"12.50", 1, '9', KeyResult::Accept, KeyResult::Accept},   // before the point stays free
        {"12.5", 4, '1', KeyResult::Accept, KeyResult::Accept},    // the second decimal
        {"12.50", 5, kBackspace, KeyResult::Accept, KeyResult::Accept},
        {"12", 2, kDelete, KeyResult::Accept, KeyResult::Refuse},
        {"12", 2, 'a', KeyResult::Refuse, KeyResult::Refuse},
        {"12", 2, '-', KeyResult::Refuse, KeyResult::Refuse},
        {"12", 2, kEnter, KeyResult::NextField, KeyResult::NextField},
        {"1234567890", 10, '1', KeyResult::Accept, KeyResult::Refuse}, // the payment box is full at 10
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(c.key));
        EXPECT_EQ(categoryKey(QString::fromLatin1(c.text), c.key), c.category);
        EXPECT_EQ(paymentKey(QString::fromLatin1(c.text), c.caret, c.key, 10), c.payment);
    }
    EXPECT_EQ(PosAfterDecimal(" 12.5 "), 1);
    EXPECT_EQ(PosAfterDecimal("12"), -1);
    EXPECT_FALSE(BeforeDecimal("12", 0));
    EXPECT_TRUE(BeforeDecimal("12.5", 2));
    EXPECT_FALSE(BeforeDecimal("12.5", 3));
}
