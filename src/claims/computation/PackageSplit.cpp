// The split of the first and the second case rate over the package grid's categories.
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/PackageGrid.h"

#include <stdexcept>

namespace claims::computation {

namespace {
// A cell read whole: a blank or non-numeric text cannot be split.
std::optional<Money> wholeCell(const ui::GridModel &g, int row, int col)
{
    const QString text = g.TextMatrix(row, col);
    if (!shared::isAmountText(text))
        return std::nullopt;
    return Money::readOrZero(text);
}

[[noreturn]] void notAnAmount(const ui::GridModel &g, int row, int col)
{
    throw std::invalid_argument(QStringLiteral("Type mismatch: the package grid's cell (%1, %2) holds \"%3\", not an amount")
                                    .arg(row)
                                    .arg(col)
                                    .arg(g.TextMatrix(row, col))
                                    .toStdString());
}
} // namespace

void ComputationLogic::SplitCaseRate_Package() { splitPackageGrid(false); }

void ComputationLogic::splitcaserate() { splitPackageGrid(true); }

// The case rates' hospital amounts over the category rows: T the total bill (the charges
// grid's, or the package grid's for `baseIsPhilHealth`), each row's base its package bill (or
// its PhilHealth amount). A zero denominator writes no share; a cell that is not an amount
// stops the split before any cell is written, but at the site whose procedure gives the
// category values, where that row keeps its shares. The Patient column follows every row.
void ComputationLogic::splitPackageGrid(bool baseIsPhilHealth)
{
    ui::GridModel &g = claim_.packageGrid;
    const int n = int(claim_.rows.size());
    const bool categoryValues = inPatient() && site_.procedureCategoryValues;
    Money total;
    for (int r = 0; r < n; ++r) {
        if (!baseIsPhilHealth) {
            total += claim_.rows[r].actualHB;
            continue;
        }
        const std::optional<Money> bill = wholeCell(g, r + 1, kPackageActualHB);
        if (!bill)
            notAnAmount(g, r + 1, kPackageActualHB);
        total += *bill;
    }
    if (!inPatient() && total.isZero())
        return;
    const db::calls::CaseRateAmounts rates = store_.caseRateComputation(
        {claim_.caseRates[0].packageId, claim_.caseRates[1].packageId, claim_.firstMultiplier, claim_.secondMultiplier});
    QVector<Money> bill(n), base(n);
    QVector<bool> unreadable(n, false);
    for (int r = 0; r < n; ++r) {
        bill[r] = packageCell(g, r + 1, kPackageActualHB);
        if (baseIsPhilHealth) {
            base[r] = claim_.rows[r].philHealth;
            continue;
        }
        const std::optional<Money> a = wholeCell(g, r + 1, kPackageActualHB);
        if (!a && !categoryValues)
            notAnAmount(g, r + 1, kPackageActualHB);
        unreadable[r] = !a;
        base[r] = a.value_or(Money());
    }
    const QVector<SplitRow> before = split();
    const bool two = claim_.caseRates[1].packageId != QLatin1String("1");
    const int roomBoard = int(Category::RoomBoard);
    const std::optional<QVector<SplitRow>> shares =
        splitCaseRate(bill, base, rates.both[roomBoard], rates.first[roomBoard], rates.second[roomBoard], two, site_.isDistributeWholeCaserate, before, total);
    if (shares) {
        for (int r = 0; r < n; ++r) {
            if (unreadable[r])
                continue;
            const SplitRow &s = (*shares)[r];
            setPackageCell(g, r + 1, kPackageFirst, s.first);
            if (two)
                setPackageCell(g, r + 1, kPackageSecond, s.second);
            else
                g.setTextMatrix(r + 1, kPackageSecond, QStringLiteral("0"));
            // The rows after one whose bill is below its first share keep their cells.
            if (bill[r] < s.first)
                break;
        }
    }
    if (categoryValues) {
        geCompute_Package_CellChanged();
        for (int r = 0; r < n && r < 4; ++r)
            g.setTextMatrix(r + 1, kPackageFirst, rates.both[r].plainText());
        geCompute_Package_CellChanged();
    }
    for (int r = 1; r <= n; ++r)
        setPackageCell(g, r, kPackagePatient, packageCell(g, r, kPackageActualHB) - packageCell(g, r, kPackageFirst) - packageCell(g, r, kPackageSecond));
}

} // namespace claims::computation
