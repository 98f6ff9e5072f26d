#include "platform/db/ChargeCategory.h"

#include <gtest/gtest.h>

using shared::ChargeCategory;

namespace {

// The stored category of a revenue centre decides; the revenue code never does, so "MD" with
// "0" is a professional fee and a centre without a category is among the others.
TEST(ChargeCategoryTest, TheRevenueCentresStoredCategoryDecides)
{
    const struct {
        QVariant stored;
        ChargeCategory expected;
    } cases[] = {
        {QStringLiteral("1"), ChargeCategory::RoomBoard},
        {QStringLiteral("2"), ChargeCategory::Drugs},
        {QStringLiteral(" 3 "), ChargeCategory::Others},
        {QStringLiteral("4"), ChargeCategory::OperatingRoom},
        {QStringLiteral("0"), ChargeCategory::ProfessionalFee},
        {4, ChargeCategory::OperatingRoom},
        {QVariant(), ChargeCategory::Others},
        {QStringLiteral(""), ChargeCategory::Others},
        {QStringLiteral("5"), ChargeCategory::Others},
        {QStringLiteral("-1"), ChargeCategory::Others},
        {QStringLiteral("RB"), ChargeCategory::Others},
    };
    for (const auto &k : cases)
        EXPECT_EQ(shared::chargeCategory(k.stored), k.expected) << k.stored.toString().toStdString();
    EXPECT_EQ(shared::categoryCode(ChargeCategory::Drugs), QStringLiteral("2"));
    EXPECT_EQ(shared::revenueCategoryColumn(), QStringLiteral("PHICCategory"));
}

} // namespace
