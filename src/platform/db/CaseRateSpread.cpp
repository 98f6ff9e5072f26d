#include "platform/db/CaseRateSpread.h"

#include <algorithm>
#include <numeric>

namespace shared {

namespace {

using Int = __int128;

Int pow10(int n)
{
    Int r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

// num / den rounded to a whole number, half to even or half away from zero; den > 0.
Int divRound(Int num, Int den, bool halfEven)
{
    const bool negative = num < 0;
    const Int a = negative ? -num : num;
    Int q = a / den;
    const Int r = a % den;
    const Int twice = r * 2;
    if (twice > den || (twice == den && (!halfEven || (q % 2) != 0)))
        ++q;
    return negative ? -q : q;
}

// The ratio x/total rounded half to even to `places` decimals, as a numerator over 10^places.
Int ratio(Money x, Money total, int places) { return divRound(Int(x.centavos()) * pow10(places), Int(total.centavos()), true); }

// base times a ratio numerator over 10^places, to the centavo half away from zero.
Money times(Money base, Int ratioNum, int places)
{
    return Money::fromCentavos(static_cast<std::int64_t>(divRound(Int(base.centavos()) * ratioNum, pow10(places), false)));
}

// x*g/t rounded half to even to `places` decimals of a peso, then to the centavo half away.
Money exactShare(Money x, Money g, Money t, int places)
{
    const Int num = Int(x.centavos()) * Int(g.centavos());
    const Int den = Int(t.centavos());
    const bool negative = (num < 0) != (den < 0);
    const Int a = num < 0 ? -num : num;
    const Int d = den < 0 ? -den : den;
    Int q = a / d;
    const Int r = a % d;
    const int extra = std::max(0, places - 2);
    const Int scale = pow10(extra);
    const Int frac = divRound(r * scale, d, true); // 0 .. scale
    if (frac * 2 >= scale)
        ++q;
    return Money::fromCentavos(static_cast<std::int64_t>(negative ? -q : q));
}

Money total(const QVector<Money> &v) { return std::accumulate(v.cbegin(), v.cend(), Money()); }

// Brings the shares to `target` by whole centavos: missing ones to the largest remainders of
// the exact proportional shares (ties: the upper row), never above a row's actual charges;
// centavos over come off the smallest remainders, never below zero.
void settleByRemainder(QVector<Money> &shares, const QVector<Money> &actual, Money target, Money actualTotal)
{
    const int n = shares.size();
    for (int i = 0; i < n; ++i) {
        if (shares[i] > actual[i] && !actual[i].isNegative())
            shares[i] = actual[i];
        if (shares[i].isNegative())
            shares[i] = Money();
    }
    // remainder of row i: exact share minus written share, in units of 1/actualTotal centavo
    auto remainder = [&](int i) { return Int(target.centavos()) * Int(actual[i].centavos()) - Int(shares[i].centavos()) * Int(actualTotal.centavos()); };
    std::int64_t diff = (target - total(shares)).centavos();
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    const Money cent = Money::fromCentavos(1);
    while (diff != 0) {
        if (diff > 0)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return remainder(a) > remainder(b); });
        else
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return remainder(a) < remainder(b); });
        bool moved = false;
        for (int i : order) {
            if (diff == 0)
                break;
            if (diff > 0 && shares[i] + cent <= actual[i]) {
                shares[i] += cent;
                --diff;
                moved = true;
            } else if (diff < 0 && shares[i] >= cent) {
                shares[i] -= cent;
                ++diff;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
}

} // namespace

SpreadOutcome spreadCaseRateInPatient(const QVector<Money> &actual, Money caseAmount, const QVector<Money> &fallbackAmounts)
{
    SpreadOutcome out;
    const Money actualTotal = total(actual);
    if (actualTotal.isZero()) {
        out.fallback = true;
        out.shares = fallbackAmounts;
        out.shares.resize(actual.size());
        return out;
    }
    const bool aboveShare = actualTotal >= caseAmount;
    const Money base = aboveShare ? caseAmount : actualTotal;
    int places = 2;
    out.shares.resize(actual.size());
    for (;;) {
        ++out.passes;
        Money spreadTotal;
        bool overCharges = false;
        for (int r = 0; r < actual.size(); ++r) {
            const Money share = times(base, ratio(actual[r], actualTotal, places), places);
            out.shares[r] = share;
            spreadTotal += share;
            if (actual[r] < share) {
                overCharges = true;
                if (places < kMaxPlaces)
                    ++places;
            }
        }
        // Below the share every category is to receive its own charges: a pass that adds up
        // with one category above its charges does not end the spread.
        if (spreadTotal == base && (aboveShare || !overCharges))
            break;
        if (places >= kMaxPlaces) {
            if (!aboveShare)
                out.shares = actual;
            break;
        }
        ++places;
    }
    out.places = places;
    return out;
}

std::optional<SpreadOutcome> spreadCaseRateOutPatient(const QVector<Money> &actual, Money caseAmount)
{
    const Money actualTotal = total(actual);
    if (actualTotal.isZero())
        return std::nullopt;
    SpreadOutcome out;
    const Money g = actualTotal >= caseAmount ? caseAmount : actualTotal;
    int places = 2;
    out.shares.resize(actual.size());
    for (;;) {
        ++out.passes;
        Money check;
        for (int r = 0; r < actual.size(); ++r) {
            out.shares[r] = exactShare(actual[r], g, actualTotal, places);
            check += times(g, ratio(actual[r], actualTotal, places), places);
            if (actual[r] < out.shares[r] && places < kMaxPlaces)
                ++places;
        }
        if (check == g || places >= kMaxPlaces)
            break;
        ++places;
    }
    out.places = places;
    return out;
}

std::optional<SpreadOutcome> spreadCompensable(const QVector<Money> &actual, Money compensable, bool recomputeRow, SpreadEnd end)
{
    const Money actualTotal = total(actual);
    if (actualTotal.isZero())
        return std::nullopt;
    SpreadOutcome out;
    const Money s = actualTotal < compensable ? actualTotal : compensable;
    int places = 2;
    out.shares.resize(actual.size());
    for (;;) {
        ++out.passes;
        Money spreadTotal; // a share computed again leaves the rejected one in the pass total
        bool overCharges = false;
        for (int r = 0; r < actual.size(); ++r) {
            for (;;) {
                const Money share = times(s, ratio(actual[r], actualTotal, places), places);
                out.shares[r] = share;
                spreadTotal += share;
                if (!(actual[r] < share) || places >= kMaxPlaces)
                    break;
                ++places;
                if (!recomputeRow)
                    break;
            }
            overCharges = overCharges || actual[r] < out.shares[r];
        }
        // A pass that adds up with a category above its own charges (a ratio rounded up) would
        // leave the patient a negative share: it does not end the spread.
        if (spreadTotal == s && !overCharges)
            break;
        if (places >= kMaxPlaces) {
            if (end == SpreadEnd::GiveUp)
                return std::nullopt;
            settleByRemainder(out.shares, actual, s, actualTotal);
            break;
        }
        ++places;
    }
    out.places = places;
    return out;
}

void fitToCaseRate(QVector<Money> &philHealth, const QVector<Money> &actual, int absorbingRow, Money caseRateTotal)
{
    if (!(total(actual) > caseRateTotal) || absorbingRow < 0 || absorbingRow >= philHealth.size())
        return;
    const Money diff = caseRateTotal - total(philHealth);
    if (!diff.isNegative()) {
        Money short_ = diff;
        auto giveTo = [&](int r) {
            const Money charges = r < actual.size() ? actual[r] : Money();
            const Money room = charges > philHealth[r] ? charges - philHealth[r] : Money();
            const Money give = short_ < room ? short_ : room;
            philHealth[r] += give;
            short_ -= give;
        };
        giveTo(absorbingRow);
        for (int r = 0; r < philHealth.size() && short_.isPositive(); ++r)
            if (r != absorbingRow)
                giveTo(r);
        return;
    }
    Money excess = -diff;
    auto takeFrom = [&](int r) {
        const Money room = philHealth[r].isPositive() ? philHealth[r] : Money();
        const Money take = excess < room ? excess : room;
        philHealth[r] -= take;
        excess -= take;
    };
    takeFrom(absorbingRow);
    for (int r = 0; r < philHealth.size() && excess.isPositive(); ++r)
        if (r != absorbingRow)
            takeFrom(r);
}

} // namespace shared
