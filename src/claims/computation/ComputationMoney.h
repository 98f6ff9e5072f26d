#pragma once
// The money rules of the case-rate computation windows, without a window or a database: the
// spreads of a case rate and of the compensable total over the charge categories and the fit of
// the PhilHealth total to the case-rate total (platform/db/CaseRateSpread.h, which the sample
// writer computes with too), the split of two case rates, the ceilings by case type and the
// amount offered for manual allocation. Every amount is exact (shared::Money).
#include "platform/db/CaseRateSpread.h"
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
