/*
 * Checks amounts kept as a whole number of centavos, from reading typed text and database values
 * through rounding, shares and splits to printed masks. Expected values are mostly centavo counts,
 * so a result that is one centavo off shows up as a different integer. Reading can refuse a text
 * and gives an optional, while the arithmetic gives amounts back directly. Ties between two
 * centavos are decided by the rounding passed in, which is why the same amount appears under more
 * than one rounding.
 */
#include "platform/db/Money.h"

#include <gtest/gtest.h>

using shared::Money;
using shared::Rounding;

namespace {

// Lets the tables state centavos directly: c(12345) is 123.45.
Money c(std::int64_t centavos) { return Money::fromCentavos(centavos); }

TEST(MoneyTest, ReadsTypedAndStoredTextsByTheLeadingNumberRule)
{
    // Reading stops where the number can't go on: "12.3.4" gives 12.30, and "3e" drops the
    // exponent that has no digits and gives 3.00. A text with no leading number, such as "abc",
    // "-" or ",5", reads as zero and is not refused.
    struct Case {
        const char *text;
        std::int64_t centavos;
    } cases[] = {
        {"1,234.50", 123450},   {"1234.5", 123450},     {"  -1,234.50 ", -123450}, {"+7", 700},
        {"12abc", 1200},        {"abc", 0},             {"", 0},                    {".5", 50},
        {"0.005", 1},           {"-0.005", -1},         {"2.345", 235},             {"1e3", 100000},
        {"1.5E-1", 15},         {"3e", 300},            {"1,000,000", 100000000},   {"12.3.4", 1230},
        {"00012.10", 1210},     {"-", 0},               {",5", 0},
    };
    for (const auto &k : cases) {
        const auto m = Money::read(QString::fromLatin1(k.text));
        // Must be fatal, because the next line dereferences the optional.
        ASSERT_TRUE(m.has_value()) << k.text;
        EXPECT_EQ(m->centavos(), k.centavos) << k.text;
    }
}

TEST(MoneyTest, RefusesInfinityNanAndAmountsTooLargeToHold)
{
    // Well-formed numbers are refused too when they don't fit: twenty nines are about 1e20, past
    // the 9.2e18 of a 64-bit count.
    for (const char *t : {"inf", "-Infinity", "nan", "NaN", "1e400", "99999999999999999999"})
        EXPECT_FALSE(Money::read(QString::fromLatin1(t)).has_value()) << t;
    // Here a refused text can't be told from a real zero; callers that need the difference use
    // read.
    EXPECT_TRUE(Money::readOrZero(u"1e400").isZero());
}

TEST(MoneyTest, ReadingRoundsTheThirdDecimalAsAsked)
{
    // 2.345 is 234.5 centavos, a tie that goes to the even 234; 2.355 is 235.5 and goes to 236.
    EXPECT_EQ(Money::read(u"2.345", Rounding::HalfEven)->centavos(), 234);
    EXPECT_EQ(Money::read(u"2.355", Rounding::HalfEven)->centavos(), 236);
    EXPECT_EQ(Money::read(u"-2.345", Rounding::HalfAway)->centavos(), -235);
    // The last digit lies far below the precision of a double, yet it breaks the tie upward, so
    // the digits themselves must decide.
    EXPECT_EQ(Money::read(u"2.3450000000000000000000000000000000000001", Rounding::HalfEven)->centavos(), 235);
}

TEST(MoneyTest, RoundingsOnTheirEdges)
{
    struct Case {
        std::int64_t centavos;
        // The number of decimals kept. 0 rounds to whole units and 2 changes nothing; a negative
        // count goes left of the point, so -1 takes 1,234.56 to 1,230.00.
        int places;
        Rounding rounding;
        // Signs matter here: Down cuts toward zero (-1.99 to -1.00), while Floor goes to the lower
        // value (-1.01 to -2.00).
        std::int64_t expected;
    } cases[] = {
        {250, 0, Rounding::HalfEven, 200},   {350, 0, Rounding::HalfEven, 400},
        {-250, 0, Rounding::HalfEven, -200}, {-350, 0, Rounding::HalfEven, -400},
        {250, 0, Rounding::HalfAway, 300},   {-250, 0, Rounding::HalfAway, -300},
        {249, 0, Rounding::HalfAway, 200},   {251, 0, Rounding::HalfEven, 300},
        {199, 0, Rounding::Down, 100},       {-199, 0, Rounding::Down, -100},
        {-101, 0, Rounding::Floor, -200},    {101, 0, Rounding::Ceiling, 200},
        {12345, 1, Rounding::HalfEven, 12340}, {12355, 1, Rounding::HalfEven, 12360},
        {123456, -1, Rounding::HalfAway, 123000}, {123500, -1, Rounding::HalfAway, 124000}, {12345, 2, Rounding::HalfEven, 12345},
    };
    for (const auto &k : cases)
        EXPECT_EQ(c(k.centavos).rounded(k.places, k.rounding).centavos(), k.expected)
            << k.centavos << " places " << k.places << " rounding " << int(k.rounding);
}

TEST(MoneyTest, SharesAndPercentagesAreExact)
{
    // 1,000.00 * 1/3, the remainder of a third.
    EXPECT_EQ(c(100000).times(1, 3, Rounding::HalfEven).centavos(), 33333);
    // 66,666.67 centavos round up to 66,667, which with the 33,333 above makes the whole again.
    EXPECT_EQ(c(100000).times(2, 3, Rounding::HalfAway).centavos(), 66667);
    // A part of a whole: 500.00 of 1,500.00 of 999.99.
    EXPECT_EQ(c(99999).share(c(50000), c(150000), Rounding::HalfAway).centavos(), 33333);
    // A zero whole gives a zero share instead of a division by zero.
    EXPECT_TRUE(c(99999).share(c(1), Money(), Rounding::HalfAway).isZero());
    // 2 % tax of 1,234.25 is 24.685: half to even gives 24.68, the mask gives 24.69.
    EXPECT_EQ(c(123425).percent(2, 1, Rounding::HalfEven).centavos(), 2468);
    EXPECT_EQ(c(123425).percent(2, 1, Rounding::HalfAway).centavos(), 2469);
    EXPECT_EQ(c(100000).percent(u"12.5", Rounding::HalfEven).centavos(), 12500);
    // Half of -100001 is -50000.5, a tie that goes to the even -50000.
    EXPECT_EQ(c(-100001).percent(u"50", Rounding::HalfEven).centavos(), -50000);
    EXPECT_EQ(shared::mulDiv(std::int64_t(9'000'000'000'000'000LL), 3, 9, Rounding::Down), 3'000'000'000'000'000LL);
}

TEST(MoneyTest, SplitsAlwaysAddUp)
{
    struct Case {
        std::int64_t total;
        QVector<std::int64_t> weights;
        // Odd centavos go to the earlier parts when the weights are equal: 50000 over three leaves
        // two over, for the first and second. Weights that are all zero split evenly, but a zero
        // beside other weights gets nothing.
        QVector<std::int64_t> expected;
    } cases[] = {
        {100000, {1, 1, 1}, {33334, 33333, 33333}},
        {50000, {1, 1, 1}, {16667, 16667, 16666}},
        {-100, {1, 1, 1}, {-34, -33, -33}},
        {100, {0, 0}, {50, 50}},
        {101, {0, 0}, {51, 50}},
        {1000, {3, 0, 1}, {750, 0, 250}},
        {1, {1, 2}, {0, 1}},
        {0, {5, 7}, {0, 0}},
    };
    for (const auto &k : cases) {
        const auto parts = c(k.total).split(k.weights);
        // Stops before the loop below could index past the expected list.
        ASSERT_EQ(parts.size(), k.expected.size());
        for (qsizetype i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i].centavos(), k.expected[i]) << "total " << k.total << " part " << i;
        // The rule of a split: the parts give back the total exactly, negative totals included.
        EXPECT_EQ(shared::sum(parts).centavos(), k.total);
    }
    // Amount weights, as the charges of rows.
    const auto byAmounts = c(33333).split(QVector<Money>{c(12345), c(67890), c(11111)});
    // Amount weights are proportions only: these add up to 913.46, while 333.33 is being split.
    EXPECT_EQ(shared::sum(byAmounts), c(33333));
}

TEST(MoneyTest, FormatsTheMasks)
{
    struct Case {
        std::int64_t centavos;
        // A 0 prints its digit even when it is zero and a # does not, so 0.50 prints as "0.50"
        // under "#,##0.00" but ".50" under "###,###.00". Decimals the mask lacks are rounded, not
        // cut: 1,234.56 prints as "1,235" under "#,##0".
        const char *mask;
        const char *text;
    } cases[] = {
        {123456789, "###,###,##0.00", "1,234,567.89"}, {-123450, "###,##0.00", "-1,234.50"},
        {50, "#,##0.00", "0.50"},                      {50, "###,###.00", ".50"},
        {0, "###,###.00", ".00"},                      {123450, "#########0.00", "1234.50"},
        {-5, "#########0.00", "-0.05"},                {123456, "#,##0", "1,235"},
        {123455, "#,##0.0", "1,234.6"},                {0, "###,###,##0.00", "0.00"},
    };
    for (const auto &k : cases)
        EXPECT_EQ(c(k.centavos).format(QString::fromLatin1(k.mask)), QString::fromLatin1(k.text)) << k.mask;
    EXPECT_EQ(c(123450).text(), QStringLiteral("1234.50"));
    EXPECT_EQ(c(123450).display(), QStringLiteral("1,234.50"));
    EXPECT_EQ(Money().displayOrBlank(), QString());
}

TEST(MoneyTest, ValuesFromTheDatabaseReadToTheCentavo)
{
    EXPECT_EQ(Money::fromVariant(QVariant(1234.565 - 0.005)).centavos(), 123456); // a REAL sum with noise
    // The double sum is 0.30000000000000004 and must still land on 30 centavos.
    EXPECT_EQ(Money::fromVariant(QVariant(0.1 + 0.2)).centavos(), 30);
    EXPECT_EQ(Money::fromVariant(QVariant(QStringLiteral("1234.50"))).centavos(), 123450); // numeric as text
    // An integer column counts whole units, not centavos.
    EXPECT_EQ(Money::fromVariant(QVariant(qlonglong(12))).centavos(), 1200);
    EXPECT_TRUE(Money::fromVariant(QVariant()).isZero());
    // A NaN from the database becomes zero, unlike the text "nan", which read refuses.
    EXPECT_TRUE(Money::fromVariant(QVariant(std::nan(""))).isZero());
    // Binding and reading back gives the same centavo for large amounts too.
    for (std::int64_t v : {std::int64_t(1), std::int64_t(-99), std::int64_t(123456789012345)})
        EXPECT_EQ(Money::fromVariant(c(v).toVariant()).centavos(), v);
}

TEST(MoneyTest, PlainTextsWholeTextChecksAndLiterals)
{
    using namespace shared::money_literals;
    EXPECT_EQ(c(150000).plainText(), QStringLiteral("1500"));
    EXPECT_EQ(c(150050).plainText(), QStringLiteral("1500.5"));
    EXPECT_EQ(c(-25).plainText(), QStringLiteral("-0.25"));
    EXPECT_EQ(Money().plainText(), QStringLiteral("0"));
    // An amount box takes a whole number text only; grouping reads right.
    for (const char *t : {"1,250.50", " -3 ", "0.5", "1e3"})
        EXPECT_TRUE(shared::isAmountText(QString::fromLatin1(t))) << t;
    // Stricter than read: "12abc" and the empty text read as amounts there but do not pass here,
    // since the whole text must be a number.
    for (const char *t : {"", "  ", "12abc", "1.2.3", "inf", "nan", "1e400", "-", "$5"})
        EXPECT_FALSE(shared::isAmountText(QString::fromLatin1(t))) << t;
    // Numbers that are not amounts read by the same rule, to the last digit.
    EXPECT_DOUBLE_EQ(shared::leadingNumber(u"1,234.5678 days"), 1234.5678);
    EXPECT_DOUBLE_EQ(shared::leadingNumber(u"1.15"), 1.15);
    EXPECT_EQ(shared::leadingNumber(u"inf"), 0.0);
    EXPECT_EQ(shared::leadingNumber(u"1e400"), 0.0);
    // With plain doubles this equality would fail.
    EXPECT_EQ(0.1_php + 0.2_php, 0.3_php);
    EXPECT_EQ((1234.50_php).centavos(), 123450);
    EXPECT_EQ((1'000'000.01_php).centavos(), 100000001);
}

} // namespace
