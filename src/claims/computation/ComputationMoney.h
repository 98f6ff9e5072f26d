#pragma once
// The money rules of the case-rate computation windows, without a window or a database: the
// spreads of a case rate and of the compensable total over the charge categories and the fit of
// the PhilHealth total to the case-rate total (platform/db/CaseRateSpread.h, which the sample
// writer computes with too), the split of two case rates, the ceilings by case type
// (platform/db/CaseTypeCeilings.h) and the amount offered for manual allocation. Every amount is exact (shared::Money).
#include "platform/db/CaseRateSpread.h"
#include "platform/db/CaseTypeCeilings.h"
#include "platform/db/Money.h"

#include <QDate>
#include <QVector>
#include <optional>

namespace claims::computation {

using shared::Money;

using shared::fitToCaseRate;
using shared::kMaxPlaces;
using shared::spreadCaseRateInPatient;
using shared::spreadCaseRateOutPatient;
using shared::spreadCompensable;
using shared::SpreadEnd;
using shared::SpreadOutcome;

// The split of the PhilHealth amounts between the first and second case rate. The whole rule
// (setting on, or actual total at least C) gives A1*P/T and A2*P/T, the proportional rule
// P*A1/C and P*A2/C; a row whose actual charges are below its first share ends the pass, the
// rows after it keeping `previous`. Patient = actual - first - second on every row.
struct SplitRow {
    Money first, second, patient;
};
// T is the sum of `actual` unless `total` gives it. nullopt when the rule's denominator (T, or
// C) is 0: no share can be taken.
std::optional<QVector<SplitRow>> splitCaseRate(const QVector<Money> &actual, const QVector<Money> &philHealth, Money combined, Money firstAmount,
                                               Money secondAmount, bool twoCaseRates, bool distributeWhole, QVector<SplitRow> previous,
                                               std::optional<Money> total = std::nullopt);

// The case-type ceilings and the grid's rows (platform/db/CaseTypeCeilings.h, which the sample
// writer computes with too).
using shared::CaseTypeInput;
using shared::CaseTypeRates;
using shared::ComputeRow;
using shared::loadTempAmounts;
using Category = shared::ComputeCategory;

// After slashing: drugs and X-ray/lab/others become the lower of the ceiling and the allowed amount.
void loadTypeFixedAmount(QVector<ComputeRow> &rows, const CaseTypeRates &rates);
// After a manual edit above the allowed amount: the ceiling when it is below the allowed amount,
// else the allowed amount; an edit within the allowed amount stays.
void loadMedAmount(QVector<ComputeRow> &rows, const CaseTypeRates &rates);

// The amount offered for manual allocation. In-patient: H less the room-and-board PhilHealth R,
// or T - R when the actual total T is below that. Out-patient: the lower of T and H.
Money packageAmountInPatient(Money hospitalShares, Money roomBoardPhilHealth, Money actualTotal);
Money packageAmountOutPatient(Money hospitalShares, Money actualTotal);

} // namespace claims::computation
