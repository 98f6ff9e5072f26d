/*
 * Pins down how typed text becomes numbers and dates, how ties are rounded, and how values are
 * written back as text.
 */
#include "shared/Numbers.h"

#include <gtest/gtest.h>

using namespace shared;

TEST(Numbers, LeadingNumberReading)
{
    struct { const char *text; double value; } cases[] = {
        {"1,234.50", 1234.50}, {"1,500", 1500}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"  -3.5", -3.5}, {".25", 0.25}, {"1e3", 1000},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(val(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Numbers, RoundingRules)
{
    // Ties follow the decimal digits as written, not the binary value: 2.675 is stored slightly
    // below the tie, yet roundHalfAway must give 2.68.
    EXPECT_DOUBLE_EQ(roundHalfEven(2.345, 2), 2.34);
    EXPECT_DOUBLE_EQ(roundHalfEven(2.355, 2), 2.36);
    EXPECT_DOUBLE_EQ(roundHalfEven(2.5), 2.0);
    EXPECT_DOUBLE_EQ(roundHalfEven(3.5), 4.0);
    EXPECT_DOUBLE_EQ(roundHalfAway(2.345, 2), 2.35);
    EXPECT_DOUBLE_EQ(roundHalfAway(-2.345, 2), -2.35);
    EXPECT_DOUBLE_EQ(roundHalfAway(2.675, 2), 2.68);
}

TEST(Numbers, GroupedNumbersAndDateTexts)
{
    EXPECT_EQ(groupedNumber(1234, 0), "1,234");
    EXPECT_EQ(groupedNumber(-1234.5, 1), "-1,234.5");
    EXPECT_EQ(dateText(QDate(2024, 3, 5)), "03/05/2024");
    EXPECT_EQ(dateText(unsetDate()), "");
    EXPECT_EQ(parseDate("03/05/2024"), QDate(2024, 3, 5));
    EXPECT_EQ(parseDate("2024-03-05 10:00:00"), QDate(2024, 3, 5));
    // An input mask left blank counts as no date.
    EXPECT_FALSE(parseDate("  /  /    ").isValid());
}
