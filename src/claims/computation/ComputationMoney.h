#pragma once
// The money rules of the case-rate computation windows, without a window or a database: the
// spreads of a case rate and of the compensable total over the charge categories, the fit of the
// PhilHealth total to the case-rate total, the split of two case rates, the ceilings by case type
// and the amount offered for manual allocation. Every amount is exact (shared::Money); a ratio
// rounded to p places is an exact fraction, rounded half to even, and a share of it is taken to
// the centavo half away from zero, as the grid's two-decimal cells hold it.
#include "platform/db/Money.h"

#include <QDate>
#include <QVector>
#include <optional>

namespace claims::computation {

using shared::Money;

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
// the fit stops at 0.00; what remains comes off the other rows in order, each down to 0.00.
void fitToCaseRate(QVector<Money> &philHealth, int absorbingRow, Money caseRateTotal, Money actualTotal);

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

// The benefit schedule of a case type as the rate object loads it.
struct CaseTypeRates {
    Money roomPerDay, drugs, others;
    int orRatesCount = 0;
    Money orRates[4];
    // The applied date of the schedule whose O.R. bands an RUV reads (the 2009 rate tables').
    QDate orBandsDate;
};
enum class Category { RoomBoard, Drugs, Others, OperatingRoom };

// One row of the computation grid.
struct ComputeRow {
    Category category = Category::Drugs;
    Money actualHB;  // column 1
    Money philHealth; // column 2
    Money patient;   // column 3
    Money actual;    // column 4: the category's allowed amount
};

// The ceilings of a case type into the PhilHealth column (caseIndex 0 "A" to 3 "D"; -1 none),
// capped at the allowed amount, and the patient shares. roomOnly computes the room-and-board
// row alone. The operating-room rate is `orByRuv` when an RUV is shown (nullopt: no band holds
// it, read as 0), else the band rate of the case type.
struct CaseTypeInput {
    int caseIndex = -1;
    int days = 0;
    bool roomOnly = false;
    bool ruvShown = false;
    std::optional<Money> orByRuv;
    bool orWithoutRows = false; // the O.R. ceiling is written even with no O.R. rows (out-patient)
};
void loadTempAmounts(QVector<ComputeRow> &rows, const CaseTypeRates &rates, const CaseTypeInput &in);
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
