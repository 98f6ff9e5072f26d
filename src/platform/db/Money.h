#pragma once
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVector>

#include <compare>
#include <cstdint>
#include <optional>

// Exact amounts of money: a whole number of centavos. Every amount the program computes, stores,
// prints or compares is a Money; text and floating values appear only at the edges (a widget, a
// bound parameter, a report field).
namespace shared {

// The roundings the program uses. HalfEven is the program's Round; HalfAway is what the format
// masks ("#,##0.00") do; Down cuts toward zero; Floor and Ceiling go toward minus and plus infinity.
enum class Rounding { HalfEven, HalfAway, Down, Floor, Ceiling };

// a * b / c, rounded as asked, exactly (128-bit intermediate). c must not be 0.
std::int64_t mulDiv(std::int64_t a, std::int64_t b, std::int64_t c, Rounding rounding);

class Money {
public:
    constexpr Money() = default;

    static constexpr Money fromCentavos(std::int64_t centavos) { return Money(centavos); }
    static constexpr Money fromPesos(std::int64_t pesos) { return Money(pesos * 100); }

    // Reads a typed or stored text by the leading-number rule: blanks around are ignored, grouping
    // commas are skipped ("1,234.50" is 1,234.50), a sign, digits, a decimal point and an exponent
    // may follow, and reading stops at the first character that cannot continue the number
    // ("12abc" is 12.00). A text without a leading number is 0.00. Digits beyond the centavo are
    // rounded as asked. Refused (nullopt): "inf", "nan" and amounts too large to hold ("1e400").
    static std::optional<Money> read(QStringView text, Rounding rounding = Rounding::HalfAway);
    // The same, with a refused text read as 0.00: for stored texts that were checked when typed.
    static Money readOrZero(QStringView text, Rounding rounding = Rounding::HalfAway);

    // A value read from the database or a model: NULL is 0.00; numbers stored as floating values
    // (SQLite REAL, sums) are taken to the nearest centavo; texts (PostgreSQL numeric) are read
    // exactly by the rule above; whole numbers are pesos.
    static Money fromVariant(const QVariant &value);

    // The value to bind to a statement: an exact decimal for every amount the type can hold
    // in a double's 15 significant digits (up to 10,000,000,000,000.00).
    QVariant toVariant() const;

    constexpr std::int64_t centavos() const { return c_; }
    constexpr bool isZero() const { return c_ == 0; }
    constexpr bool isNegative() const { return c_ < 0; }
    constexpr bool isPositive() const { return c_ > 0; }
    constexpr Money abs() const { return Money(c_ < 0 ? -c_ : c_); }

    constexpr Money operator-() const { return Money(-c_); }
    constexpr Money operator+(Money o) const { return Money(c_ + o.c_); }
    constexpr Money operator-(Money o) const { return Money(c_ - o.c_); }
    constexpr Money &operator+=(Money o) { c_ += o.c_; return *this; }
    constexpr Money &operator-=(Money o) { c_ -= o.c_; return *this; }
    constexpr auto operator<=>(const Money &) const = default;

    // Multiplied by a whole number (a quantity, a count of days).
    constexpr Money times(std::int64_t n) const { return Money(c_ * n); }
    // Multiplied by num/den (a ratio of two amounts, a fraction of days), rounded to the centavo.
    Money times(std::int64_t num, std::int64_t den, Rounding rounding) const;
    // The same with a ratio of two amounts: this * part / whole. A zero whole gives 0.00.
    Money share(Money part, Money whole, Rounding rounding) const;
    // The given percentage of this amount: percent is num/den percent (12.5 % is 25/2).
    Money percent(std::int64_t num, std::int64_t den, Rounding rounding) const;
    // The given percentage written as text ("12.5", "2"), read exactly.
    Money percent(QStringView percentText, Rounding rounding) const;

    // Rounded to `places` decimal places (0 pesos, 1 ten centavos, 2 unchanged); negative places
    // round to tens (-1), hundreds (-2), ...
    Money rounded(int places, Rounding rounding) const;

    // Splits this amount in proportion to the weights; the parts always add up to this amount.
    // Centavos left by rounding every part down go one each to the largest remainders (ties: the
    // earlier part). All weights zero (or none) split equally. Weights must not be negative.
    QVector<Money> split(const QVector<std::int64_t> &weights) const;
    QVector<Money> split(const QVector<Money> &weights) const;

    // "#########0.00": the text stored in text columns and files (no grouping).
    QString text() const;
    // "###,###,##0.00": the amount as screens show it.
    QString display() const;
    // The format masks: grouping when the mask has a comma, a leading "0" when a zero stands
    // before the point ("#,##0.00" gives "0.50", "###,###.00" gives ".50"), decimals as many as the
    // mask has after the point (0 to 2; the amount is rounded half away from zero).
    QString format(QStringView mask) const;
    // display(), or an empty text for zero.
    QString displayOrBlank() const { return isZero() ? QString() : display(); }
    // The amount as a plain number text: no grouping, no trailing zeros ("1500", "1500.5",
    // "-0.25"), as a bare amount is written into a label or a statement's argument list.
    QString plainText() const;

private:
    constexpr explicit Money(std::int64_t c) : c_(c) {}
    std::int64_t c_ = 0;
};

// Sum of a list of amounts.
Money sum(const QVector<Money> &amounts);

// Amount literals, read from the literal's digits as written (never through a double):
// 1234.50_php is exactly 1,234.50.
namespace money_literals {
Money operator""_php(const char *digits);
} // namespace money_literals

// Whether the whole text is an amount (blanks around it allowed): what an amount box accepts
// before it is read. "1,250.50" and "-3" are; "", "12abc", "1,2.3.4", "inf" and "1e400" are not.
bool isAmountText(QStringView text);

// The leading number of a text by the same rule as Money::read, for numbers that are not amounts
// (days, counts, relative values, ratios): 0 when the text has none or it is refused ("inf",
// "nan", "1e400").
double leadingNumber(QStringView text);

} // namespace shared

Q_DECLARE_METATYPE(shared::Money)
