/*
 * Exact-money arithmetic for a claim's computation grid: splitting PhilHealth amounts between two
 * case rates, capping each category at its ceiling, and finding the amount left to allocate by
 * hand. The functions share no state; the loaders edit the caller's rows in place, while the
 * others return their result. loadTempAmounts sets both the PhilHealth and patient columns,
 * whereas the two later adjustments touch PhilHealth alone and leave the patient share as it was.
 */
#include "claims/computation/ComputationMoney.h"

#include <algorithm>
#include <numeric>

namespace claims::computation {

namespace {
Money total(const QVector<Money> &v) { return shared::sum(v); }
} // namespace

std::optional<QVector<SplitRow>> splitCaseRate(const QVector<Money> &actual, const QVector<Money> &philHealth, Money combined, Money firstAmount,
                                               Money secondAmount, bool twoCaseRates, bool distributeWhole, QVector<SplitRow> previous,
                                               std::optional<Money> givenTotal)
{
    const Money t = givenTotal ? *givenTotal : total(actual);
    const bool whole = distributeWhole || t >= combined;
    // Only the denominator of the chosen rule is tested, since the other one is never divided by.
    if ((whole && t.isZero()) || (!whole && combined.isZero()))
        return std::nullopt;
    // Rows that `previous` lacks start at zero, so both loops can index every row of `actual`;
    // `philHealth` must be at least as long.
    previous.resize(actual.size());
    auto part = [&](Money amount, Money p) {
        // With first amount 600, P 300, T 1000 and C 800, the whole rule applies and gives 600 *
        // 300 / 1000 = 180.
        return whole ? amount.share(p, t, shared::Rounding::HalfAway) : p.share(amount, combined, shared::Rounding::HalfAway);
    };
    for (int i = 0; i < actual.size(); ++i) {
        previous[i].first = part(firstAmount, philHealth[i]);
        previous[i].second = twoCaseRates ? part(secondAmount, philHealth[i]) : Money();
        // The row that stops the pass keeps its newly computed shares.
        if (actual[i] < previous[i].first)
            break;
    }
    // A separate pass, so that rows after an early stop also get a patient share, from their
    // previous shares.
    for (int i = 0; i < actual.size(); ++i)
        previous[i].patient = actual[i] - previous[i].first - previous[i].second;
    return previous;
}

namespace {
Money ceilingOf(Category c, const CaseTypeRates &rates, const CaseTypeInput &in)
{
    switch (c) {
    case Category::RoomBoard:
        return rates.roomPerDay.times(in.days);
    case Category::Drugs:
        return rates.drugs;
    case Category::Others:
        return rates.others;
    case Category::OperatingRoom:
        if (in.ruvShown)
            return in.orByRuv.value_or(Money());
        // Indexes a four-element array, so the caller must have checked that caseIndex is 0 to 3.
        return rates.orRates[in.caseIndex];
    }
    return {};
}
} // namespace

void loadTempAmounts(QVector<ComputeRow> &rows, const CaseTypeRates &rates, const CaseTypeInput &in)
{
    for (ComputeRow &row : rows) {
        const bool room = row.category == Category::RoomBoard;
        if (in.roomOnly && !room)
            continue;
        if (in.caseIndex >= 0 && in.caseIndex <= 3 && (row.category != Category::OperatingRoom || rates.orRatesCount > 0 || in.orWithoutRows))
            row.philHealth = ceilingOf(row.category, rates, in);
        // Also caps a PhilHealth amount that was kept because no ceiling applied.
        if (row.actual < row.philHealth)
            row.philHealth = row.actual;
        // Taken from actualHB, so charges above the allowed amount fall to the patient: 1000
        // charged, 800 allowed and a ceiling of 500 leave 500.
        row.patient = row.actualHB - row.philHealth;
    }
}

void loadTypeFixedAmount(QVector<ComputeRow> &rows, const CaseTypeRates &rates)
{
    for (ComputeRow &row : rows) {
        if (row.category == Category::Drugs)
            row.philHealth = rates.drugs < row.actual ? rates.drugs : row.actual;
        else if (row.category == Category::Others)
            row.philHealth = rates.others < row.actual ? rates.others : row.actual;
    }
}

void loadMedAmount(QVector<ComputeRow> &rows, const CaseTypeRates &rates)
{
    for (ComputeRow &row : rows) {
        if (row.category != Category::Drugs && row.category != Category::Others)
            continue;
        const Money ceiling = row.category == Category::Drugs ? rates.drugs : rates.others;
        // With ceiling 500 and allowed 600, an edit of 700 becomes 500, but 550 stays.
        if (row.actual < row.philHealth)
            row.philHealth = ceiling < row.actual ? ceiling : row.actual;
    }
}

Money packageAmountInPatient(Money hospitalShares, Money roomBoardPhilHealth, Money actualTotal)
{
    const Money left = hospitalShares - roomBoardPhilHealth;
    // With H 1000 and R 300, 700 is left; T 600 is below that, so 300 is offered.
    return actualTotal < left ? actualTotal - roomBoardPhilHealth : left;
}

Money packageAmountOutPatient(Money hospitalShares, Money actualTotal) { return actualTotal < hospitalShares ? actualTotal : hospitalShares; }

} // namespace claims::computation
