/*
 * Turns text, database values and ratios into whole centavos and back. Text goes through
 * readDecimal into a Decimal, and scaledValue makes centavos of it or refuses it as too large.
 * Products and quotients are formed in 128 bits and end in roundDiv, which applies the rounding
 * mode to the remainder. Printing goes through format, which rounds to the mask first and only
 * then separates pesos from centavos. The functions share no state; the Money methods that take a
 * divisor answer 0.00 for a zero one, while mulDiv leaves that check to its caller.
 */
#include "platform/db/Money.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace shared {

namespace {

using i128 = __int128;

// The largest amount the type holds: ten quadrillion centavos. Anything read above it is refused.
constexpr i128 kMaxCentavos = i128(100'000'000'000'000'000LL);

// n / d rounded as asked; d > 0. `sticky` says that digits dropped before n was formed were not
// all zero, so an apparent exact half is in fact above it.
i128 roundDiv(i128 n, i128 d, Rounding rounding, bool sticky = false)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Division cuts toward zero and the remainder takes the sign of n: -25 / 10 gives q = -2 and r
    // = -5. Floor then steps to -3, while Down and Ceiling stay at -2.
    const i128 q = n / d;
    const i128 r = n % d;
    if (r == 0 && !sticky)
        return q;
    const int sign = n < 0 ? -1 : 1;
    // Twice the remainder against d finds the half in whole numbers, for odd d too.
    const i128 twice = (r < 0 ? -r : r) * 2;
    switch (rounding) {
    case Rounding::Down: return q;
    case Rounding::Floor: return sign < 0 ? q - 1 : q;
    case Rounding::Ceiling: return sign > 0 ? q + 1 : q;
    case Rounding::HalfAway: return twice >= d ? q + sign : q;
    case Rounding::HalfEven:
        // 25 / 10 is a tie and stays at the even 2, 35 / 10 goes to 4. With sticky set, 25 / 10
        // goes to 3, since the true value lies above the half.
        if (twice > d || (twice == d && sticky))
            return q + sign;
        if (twice < d)
            return q;
        return (q % 2 == 0) ? q : q + sign;
    }
    return q;
}

// 10^38 is the largest power that fits 128 bits, so callers bound n before they call.
i128 pow10(int n)
{
    i128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

// A decimal number read from text: value = sign * digits * 10^exponent. At most 36 significant
// digits are kept; `sticky` says a dropped digit was not zero.
struct Decimal {
    bool negative = false;
    i128 digits = 0;
    int exponent = 0;
    bool sticky = false;
};

// NoNumber and Refused stay apart because Money::read makes 0.00 of the first and nullopt of the
// second.
enum class ReadResult { Number, NoNumber, Refused };

// `end`, when given, receives the position where reading stopped.
ReadResult readDecimal(QStringView text, Decimal &out, qsizetype *end = nullptr)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        out.negative = text[i] == u'-';
        ++i;
    }
    const QStringView rest = text.mid(i);
    if (rest.startsWith(u"inf", Qt::CaseInsensitive) || rest.startsWith(u"nan", Qt::CaseInsensitive))
        return ReadResult::Refused;

    int kept = 0;
    bool anyDigit = false;
    // Adds one digit and keeps the scale right: "0.05" skips the whole zero, lowers the exponent
    // to -1 for the zero after the point, then stores 5 with exponent -2.
    auto takeDigit = [&](int d, bool fraction) {
        anyDigit = true;
        if (kept == 0 && d == 0) {
            if (fraction)
                --out.exponent; // leading zeros after the point only move the scale
            return;
        }
        // 36 digits leave room in 128 bits for the later arithmetic. A whole digit beyond them
        // raises the exponent instead, so the size of the number survives; a dropped fraction
        // digit changes only sticky.
        if (kept < 36) {
            out.digits = out.digits * 10 + d;
            ++kept;
            if (fraction)
                --out.exponent;
        } else {
            if (d != 0)
                out.sticky = true;
            if (!fraction)
                ++out.exponent;
        }
    };
    // Whole part: digits with grouping commas.
    while (i < n && (text[i].isDigit() || (text[i] == u',' && anyDigit))) {
        // Commas are skipped wherever they follow a digit, without checking groups of three: "1,2"
        // reads as 12. After the point a comma ends the number.
        if (text[i] != u',')
            takeDigit(text[i].digitValue(), false);
        ++i;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit()) {
            takeDigit(text[i].digitValue(), true);
            ++i;
        }
    }
    if (!anyDigit)
        return ReadResult::NoNumber;
    // Exponent, only when digits follow the letter.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        // A separate position is used so that "12e" or "12e+" leaves i on the letter: the number
        // is 12 and `end` points at the "e".
        qsizetype j = i + 1;
        bool negExp = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            negExp = text[j] == u'-';
            ++j;
        }
        if (j < n && text[j].isDigit()) {
            long long e = 0;
            while (j < n && text[j].isDigit()) {
                // The cap keeps a long exponent from overflowing and is still far beyond what
                // scaledValue accepts for a nonzero number.
                e = std::min<long long>(e * 10 + text[j].digitValue(), 100000);
                ++j;
            }
            out.exponent += int(negExp ? -e : e);
            i = j;
        }
    }
    if (end)
        *end = i;
    return ReadResult::Number;
}

// The decimal as a whole number of units of 10^-scale, rounded; nullopt when it is too large.
std::optional<i128> scaledValue(const Decimal &d, int scale, Rounding rounding, i128 limit)
{
    // Zero is settled first, so "0e999" is 0 and not too large.
    if (d.digits == 0)
        return i128(0);
    const int shift = d.exponent + scale;
    i128 v;
    if (shift >= 0) {
        // Count digits to guard against overflow before multiplying.
        int len = 0;
        for (i128 t = d.digits; t != 0; t /= 10)
            ++len;
        // At most 36 digits in the result keeps the product below 10^36, well inside 128 bits.
        if (len + shift > 36)
            return std::nullopt;
        v = d.digits * pow10(shift);
    } else if (shift < -37) {
        // Far below one unit: only the directed roundings leave a unit.
        const bool up = (rounding == Rounding::Ceiling && !d.negative) || (rounding == Rounding::Floor && d.negative);
        v = up ? 1 : 0;
    } else {
        // The sign goes in before rounding because Floor and Ceiling depend on it: "-1.005" at
        // scale 2 is -1005 / 10, which Floor takes to -101 and Ceiling to -100. The magnitude is
        // then taken for the limit check, and the sign returns at the end.
        v = roundDiv(d.negative ? -d.digits : d.digits, pow10(-shift), rounding, d.sticky);
        v = v < 0 ? -v : v;
    }
    if (v > limit)
        return std::nullopt;
    return d.negative ? -v : v;
}

} // namespace

std::int64_t mulDiv(std::int64_t a, std::int64_t b, std::int64_t c, Rounding rounding)
{
    // The quotient must also fit 64 bits; only the product has the wider room.
    Q_ASSERT(c != 0);
    return std::int64_t(roundDiv(i128(a) * b, c, rounding));
}

std::optional<Money> Money::read(QStringView text, Rounding rounding)
{
    Decimal d;
    switch (readDecimal(text, d)) {
    case ReadResult::Refused: return std::nullopt;
    case ReadResult::NoNumber: return Money();
    case ReadResult::Number: break;
    }
    // Scale 2 gives centavos: "1.005" is 1005 with exponent -3, so 1005 / 10 rounds to 101 with
    // HalfAway and to 100 with HalfEven.
    const auto v = scaledValue(d, 2, rounding, kMaxCentavos);
    if (!v)
        return std::nullopt;
    return Money(std::int64_t(*v));
}

Money Money::readOrZero(QStringView text, Rounding rounding) { return read(text, rounding).value_or(Money()); }

Money Money::fromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = value.toDouble();
        // 1e15 pesos are 10^17 centavos, the same bound as kMaxCentavos. Checking before llround
        // matters, since its result is unspecified for values it cannot represent.
        if (!std::isfinite(v) || std::fabs(v) >= 1e15)
            return {};
        return Money(std::llround(v * 100.0));
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool: return fromPesos(value.toLongLong());
    case QMetaType::ULongLong: return fromPesos(std::int64_t(value.toULongLong()));
    default: break;
    }
    if (value.canConvert<Money>() && value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    return readOrZero(value.toString());
}

QVariant Money::toVariant() const { return QVariant(double(c_) / 100.0); }

Money Money::times(std::int64_t num, std::int64_t den, Rounding rounding) const
{
    if (den == 0)
        return {};
    return Money(mulDiv(c_, num, den, rounding));
}

Money Money::share(Money part, Money whole, Rounding rounding) const
{
    if (whole.isZero())
        return {};
    return Money(mulDiv(c_, part.c_, whole.c_, rounding));
}

Money Money::percent(std::int64_t num, std::int64_t den, Rounding rounding) const
{
    if (den == 0)
        return {};
    // The 100 of the percentage joins the divisor, so there is a single rounding: 12.5 % of 200.00
    // as 25/2 is 20000 * 25 / 200 = 2500 centavos.
    return Money(std::int64_t(roundDiv(i128(c_) * num, i128(den) * 100, rounding)));
}

Money Money::percent(QStringView percentText, Rounding rounding) const
{
    Decimal d;
    if (readDecimal(percentText, d) != ReadResult::Number || d.digits == 0)
        return {};
    // The percentage becomes num / den: "12.5" is 125 with exponent -1, so num = 125 and den =
    // 1000, and 200.00 gives 20000 * 125 / 1000 = 2500 centavos.
    i128 num = d.negative ? -d.digits : d.digits;
    i128 den = 100;
    if (d.exponent >= 0) {
        if (d.exponent > 12)
            return {};
        num *= pow10(d.exponent);
    } else {
        if (-d.exponent > 20)
            return {};
        den *= pow10(-d.exponent);
    }
    // c * num fits 128 bits: |c| < 2^57, |num| < 10^36 would not, so keep num to 18 digits.
    while ((num > i128(1'000'000'000'000'000'000LL) || num < -i128(1'000'000'000'000'000'000LL)) && den > 100) {
        num /= 10;
        den /= 10;
    }
    return Money(std::int64_t(roundDiv(i128(c_) * num, den, rounding, d.sticky)));
}

Money Money::rounded(int places, Rounding rounding) const
{
    if (places >= 2)
        return *this;
    // The unit in centavos is 10^drop: places = -1 gives 1000, and 1234.56 becomes 123456 / 1000 =
    // 123, times 1000, or 1230.00.
    const int drop = 2 - places;
    if (drop > 18)
        return {};
    const i128 f = pow10(drop);
    return Money(std::int64_t(roundDiv(c_, f, rounding) * f));
}

QVector<Money> Money::split(const QVector<std::int64_t> &weights) const
{
    const qsizetype n = weights.size();
    QVector<Money> parts(n);
    if (n == 0)
        return parts;
    i128 total = 0;
    for (auto w : weights)
        total += w > 0 ? w : 0;
    // A copy, so that the equal split can overwrite the weights.
    QVector<std::int64_t> w(weights);
    if (total == 0) {
        std::fill(w.begin(), w.end(), 1);
        total = n;
    }
    // The split works on the magnitude and puts the sign back at the end, so -1.00 splits as the
    // mirror image of 1.00.
    const i128 whole = c_ < 0 ? -i128(c_) : i128(c_);
    QVector<i128> remainders(n);
    i128 given = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const i128 wi = w[i] > 0 ? w[i] : 0;
        const i128 p = whole * wi;
        parts[i] = Money(std::int64_t(p / total));
        remainders[i] = p % total;
        given += p / total;
    }
    QVector<qsizetype> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return remainders[a] > remainders[b]; });
    // 1.00 over weights 1, 1, 1 gives 33 each with remainder 1; given is 99 and the one centavo
    // left goes to the first part. Each remainder is below total, so fewer centavos are left than
    // there are nonzero remainders, and a part of weight zero gets none.
    for (i128 left = whole - given, k = 0; left > 0; --left, ++k)
        parts[order[qsizetype(k % n)]].c_ += 1;
    if (c_ < 0)
        for (auto &p : parts)
            p.c_ = -p.c_;
    return parts;
}

QVector<Money> Money::split(const QVector<Money> &weights) const
{
    QVector<std::int64_t> w;
    w.reserve(weights.size());
    // Only the proportions count, so centavos serve as weights unchanged.
    for (const Money &m : weights)
        w.append(m.c_);
    return split(w);
}

QString Money::text() const { return format(u"#########0.00"); }
QString Money::display() const { return format(u"###,###,##0.00"); }

QString Money::format(QStringView mask) const
{
    const qsizetype point = mask.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(std::min<qsizetype>(2, mask.size() - point - 1));
    const bool grouping = mask.contains(u',');
    const QStringView whole = point < 0 ? mask : mask.left(point);
    const bool leadingZero = whole.endsWith(u'0');

    const Money r = rounded(decimals, Rounding::HalfAway);
    const std::int64_t a = r.c_ < 0 ? -r.c_ : r.c_;
    const std::int64_t pesos = a / 100;
    QString intPart;
    if (pesos != 0 || leadingZero) {
        if (grouping) {
            QLocale c(QLocale::C);
            // The C locale leaves group separators out by default; the default options bring the
            // commas back.
            c.setNumberOptions(QLocale::DefaultNumberOptions);
            intPart = c.toString(qlonglong(pesos));
        } else {
            intPart = QString::number(pesos);
        }
    }
    QString s = intPart;
    if (decimals > 0) {
        const std::int64_t cents = a % 100;
        // With one decimal the amount is already rounded to ten centavos, so cents / 10 loses
        // nothing: 0.25 becomes 0.30 and prints "3". The zero padding keeps 5 centavos as "05".
        s += QLatin1Char('.') + QStringLiteral("%1").arg(decimals == 2 ? cents : cents / 10, decimals, 10, QLatin1Char('0'));
    }
    // The sign is taken from the rounded amount, so -0.30 under a mask without decimals prints "0"
    // and not "-0".
    if (r.c_ < 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

QString Money::plainText() const
{
    QString s = text();
    // text() ends in exactly two decimals, so two cuts at most cannot reach the zeros of the
    // pesos: "1500.00" goes to "1500.0", "1500." and then "1500".
    if (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

namespace money_literals {
Money operator""_php(const char *digits)
{
    QString t = QString::fromLatin1(digits);
    // Reading would stop at a digit separator: 1'234.50_php would be 1.00 without this.
    t.remove(QLatin1Char('\''));
    return Money::readOrZero(t);
}
} // namespace money_literals

bool isAmountText(QStringView text)
{
    Decimal d;
    qsizetype end = 0;
    if (readDecimal(text, d, &end) != ReadResult::Number)
        return false;
    // "1,2.3.4" reads as 12.3 and leaves ".4", so it is turned down here.
    if (!text.mid(end).trimmed().isEmpty())
        return false;
    return scaledValue(d, 2, Rounding::HalfAway, kMaxCentavos).has_value();
}

double leadingNumber(QStringView text)
{
    Decimal d;
    if (readDecimal(text, d) != ReadResult::Number || d.digits == 0)
        return 0.0;
    // Written back as digits and an exponent, the text converts with one correct rounding.
    QString digits;
    for (i128 v = d.digits; v != 0; v /= 10)
        digits.prepend(QChar(u'0' + int(v % 10)));
    // "0.10" becomes "10e-2". A number beyond the range of double, such as "1e400", fails the
    // conversion and gives 0.
    const QString canonical = (d.negative ? QStringLiteral("-") : QString()) + digits + QLatin1Char('e') + QString::number(d.exponent);
    bool ok = false;
    const double v = canonical.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

Money sum(const QVector<Money> &amounts)
{
    Money total;
    for (const Money &m : amounts)
        total += m;
    return total;
}

} // namespace shared
