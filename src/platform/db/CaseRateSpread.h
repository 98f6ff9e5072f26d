#pragma once
// The spreads of a case rate and of a compensable total over the charge categories, and the fit
// of the PhilHealth total to the case-rate total: the money rules of the case-rate computation
// windows that the sample database's writer computes its case-rate claims with too, so that the
// two never disagree. Every amount is exact (shared::Money); a ratio rounded to p places is an
// exact fraction, rounded half to even, and a share of it is taken to the centavo half away from
// zero, as the grid's two-decimal cells hold it.
#include "platform/db/Money.h"

#include <QVector>
#include <optional>

namespace shared {

// The charge category (0 room and board, 1 drugs, 2 X-ray/lab/others, 3 O.R.) through which the
// all-case-rate windows fit the PhilHealth total to the case rates: drugs in-patient, X-ray, lab
// and others out-patient (whose window has no room and board).
constexpr int caseRateAbsorbingCategory(bool inPatient) { return inPatient ? 1 : 2; }

// The most decimal places a spread's ratio is rounded to before the spread stops.
constexpr int kMaxPlaces = 22;

// The case-rate spread of the in-patient window: `caseAmount` (the combined hospital share)
// over the categories in proportion to their actual charges, each ratio rounded to p places;
// p grows (from 2, at most to 22) until the shares add up to the case amount, or, below it, to
// the actual total with no category above its charges (at the bound: each its own charges).
// A category whose share exceeds its charges raises p from the next row on.
// With no actual charges at all the spread gives up: `fallback` is set and the shares are the
// procedure's own category amounts. The cent the shares may still miss is the fit's (below).
struct SpreadOutcome {
    QVector<Money> shares;
    int places = 2;
    int passes = 0;
    bool fallback = false;
};
SpreadOutcome spreadCaseRateInPatient(const QVector<Money> &actual, Money caseAmount, const QVector<Money> &fallbackAmounts);

// The out-patient case-rate spread: each share is the exact proportional share x/T*G rounded
// to p places and then to the centavo; the check sum takes G times the ratio rounded to p
// places. G is the case amount, or the actual total when that is lower. Nothing happens with
// no actual charges (nullopt).
std::optional<SpreadOutcome> spreadCaseRateOutPatient(const QVector<Money> &actual, Money caseAmount);

// The spread of the compensable total after manual allocation: the amount (at most the actual
// total) over the rows in proportion to their actual charges. In the in-patient window a row
// whose share exceeds its charges is computed again at one more place (`recomputeRow`); in the
// out-patient window the next rows use the new places. A pass ends when its shares add up to
// the amount with none above its row's charges. At 22 places the centavos still missing
// (or over) go by the largest remainder, ties to the upper row, never above a row's actual
// charges or below zero. With no actual charges nothing is spread (nullopt).
// The same pass spreads a package's net amount over the categories: `GiveUp` ends at 22 places
// with nullopt instead of settling, so that the caller writes the package's fixed split.
enum class SpreadEnd { SettleByRemainder, GiveUp };
std::optional<SpreadOutcome> spreadCompensable(const QVector<Money> &actual, Money compensable, bool recomputeRow,
                                               SpreadEnd end = SpreadEnd::SettleByRemainder);

// The fit of the grid recompute: when the actual total exceeds the case-rate total, the
// PhilHealth total is made equal to it through the absorbing row in one step. A row lowered by
// the fit stops at 0.00; what remains comes off the other rows in order, each down to 0.00. A row
// raised by it stops at its actual charges (`actual`, row by row); what remains goes to the other
// rows in order, each up to its own, so that no patient's share falls below 0.00 (a computation
// whose shares were all 0.00 gets the case rate over its charges, not all of it on one row).
void fitToCaseRate(QVector<Money> &philHealth, const QVector<Money> &actual, int absorbingRow, Money caseRateTotal);

} // namespace shared
