// The package grid's operations of the case-rate windows: its layout and change pass, the
// claim's stored package amounts and the case type's 2009 ceilings.
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/EraRules.h"
#include "claims/computation/PackageGrid.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/StatusText.h"

namespace claims::computation {

namespace {
// The result columns of the stored package amounts by charge category.
const char *const kFirstColumns[4] = {"FirstMedRoomBoard", "FirstMedDrug", "FirstMedOthers", "FirstMedOR"};
const char *const kSecondColumns[4] = {"SecondMedRoomBoard", "SecondMedDrug", "SecondMedOthers", "SecondMedOR"};
const char *const kPatColumns[4] = {"PatRoomBoard", "PatDrug", "PatOthers", "PatOR"};
} // namespace

// The qualified name is needed: inside the class, the member of the same name hides the free
// function.
void ComputationLogic::InitPackageGrid() { claims::computation::InitPackageGrid(claim_.packageGrid, inPatient()); }

void ComputationLogic::geCompute_Package_CellChanged()
{
    packageCellChanged(claim_.packageGrid, claim_.packageGrid.Row(), !detail::noPackage(claim_.caseRates[0].packageId), patientSharesComputed());
}

// An empty result leaves both the grid and the prompt flag as they were. The flag is set only once
// stored amounts have been written, and ComputeUnderCaseType hands it to savedOrFresh.
void ComputationLogic::LoadTempActualAmount_Package()
{
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_ChargesInfo_Package"), {claim_.idNum});
    if (rs.isEmpty())
        return;
    ui::GridModel &g = claim_.packageGrid;
    for (int r = 0; r < claim_.rows.size(); ++r) {
        // The category's numeric value picks the result column, while the grid row follows the
        // position in claim_.rows. The column arrays must therefore stay in the order of the
        // Category values, whichever rows the claim has.
        const int k = int(claim_.rows[r].category);
        setPackageCell(g, r + 1, kPackageFirst, rs.money(QString::fromLatin1(kFirstColumns[k])));
        setPackageCell(g, r + 1, kPackageSecond, rs.money(QString::fromLatin1(kSecondColumns[k])));
        setPackageCell(g, r + 1, kPackagePatient, rs.money(QString::fromLatin1(kPatColumns[k])));
    }
    claim_.suppressCasePrompt = true;
}

// The in-patient branch works on the package grid, the out-patient one on the claim's computation
// rows. With roomOnly the in-patient run stops at row 1 and the out-patient run changes no
// amounts. Without a rate schedule nothing is touched.
void ComputationLogic::LoadTempAmounts_Package(bool roomOnly)
{
    const std::optional<CaseTypeRates> rates = newRatesSchedule(*this, inPatient() ? ceilingsDate() : claim_.admission);
    if (!rates)
        return;
    ui::setStatusText(QStringLiteral("Computing Medicare Deduction..."));
    const int n = claim_.caseIndex;
    if (!inPatient()) {
        // Out-patient: the computation grid's PhilHealth column, capped at its Actual column;
        // the X-ray/lab/others and O.R. rows' Actual cells then take what the bill leaves.
        if (!roomOnly) {
            for (ComputeRow &r : claim_.rows) {
                // With no case type chosen (a negative index) no ceiling is written, but the cap
                // below still applies to the amounts already there.
                if (n >= 0) {
                    if (r.category == Category::Drugs)
                        r.philHealth = rates->drugs;
                    else if (r.category == Category::Others)
                        r.philHealth = rates->others;
                    else if (r.category == Category::OperatingRoom)
                        r.philHealth = rates->orRatesCount <= 0 ? rates->orRates[n] : orRateByRuv(QStringLiteral("1"), claim_.ruv, rates->orBandsDate).value_or(Money());
                }
                if (r.actual < r.philHealth)
                    r.philHealth = r.actual;
            }
            // This needs its own loop after the cap, since it uses the final PhilHealth amount: a
            // bill of 4000 with PhilHealth 3000 and patient 200 leaves Actual 800.
            for (ComputeRow &r : claim_.rows)
                if (r.category == Category::Others || r.category == Category::OperatingRoom)
                    r.actual = r.actualHB - r.philHealth - r.patient;
        }
        ui::setStatusText(QString());
        return;
    }
    ui::GridModel &g = claim_.packageGrid;
    const int last = roomOnly ? 1 : 4;
    if (n >= 0) {
        // The room ceiling grows with the stay: 400 a day over 5 days gives 2000.
        claim_.roomBoardCeiling = rates->roomPerDay.times(claim_.days);
        setPackageCell(g, 1, kPackageFirst, claim_.roomBoardCeiling);
        if (!roomOnly) {
            setPackageCell(g, 2, kPackageFirst, rates->drugs);
            setPackageCell(g, 3, kPackageFirst, rates->others);
            // Without an RUV the rate comes from the case type's own entry. With one it comes from
            // the RUV bands, where the case type counts from 1, hence n + 1. If no band matches,
            // the cell is blanked, which later reads as zero.
            if (rates->orRatesCount > 0) {
                if (claim_.ruv.trimmed().isEmpty()) {
                    setPackageCell(g, 4, kPackageFirst, rates->orRates[n]);
                } else if (const std::optional<Money> orRate = orRateByRuv(QString::number(n + 1), claim_.ruv.trimmed(), rates->orBandsDate)) {
                    setPackageCell(g, 4, kPackageFirst, *orRate);
                } else {
                    g.setTextMatrix(4, kPackageFirst, QString());
                }
            }
        }
    }
    // The caps read the Patient cells as the actual charges wrote them: kept apart at the first
    // run, since the run itself writes the patient's rest there.
    if (claim_.packageLimits.isEmpty())
        for (int r = 1; r <= 4; ++r)
            claim_.packageLimits << g.TextMatrix(r, kPackagePatient);
    for (int r = 1; r <= last; ++r) {
        const QString limitText = claim_.packageLimits.value(r - 1);
        const Money limit = Money::readOrZero(limitText);
        // A 1st Case of 2000 against a limit of 1500 becomes 1500. A blank limit reads as zero, so
        // it removes any positive share.
        if (limit < packageCell(g, r, kPackageFirst)) {
            // The O.R. row is written as an amount, so a blank limit shows there as zero. The
            // other rows copy the limit's text, and a blank stays blank.
            if (r == 4)
                setPackageCell(g, r, kPackageFirst, limit);
            else
                g.setTextMatrix(r, kPackageFirst, limitText);
        }
        setPackageCell(g, r, kPackagePatient,
                       packageCell(g, r, kPackageActualHB) - packageCell(g, r, kPackageFirst) - packageCell(g, r, kPackageSecond));
    }
    ui::setStatusText(QString());
}

void ComputationLogic::LoadPackageActualCharges()
{
    ui::setStatusText(QStringLiteral("Computing Actual Charges..."));
    suite::ClaimLibrary library(&db_);
    if (!library.ActualCharges.Compute(claim_.idNum, employee_, inPatient() ? 1 : 2))
        return;
    ui::GridModel &g = claim_.packageGrid;
    for (int r = 0; r < claim_.rows.size(); ++r)
        setPackageCell(g, r + 1, kPackageActualHB, claim_.rows[r].actualHB);
    // The change pass does not total Actual HB, so the out-patient total is written here.
    if (!inPatient())
        setPackageCell(g, packageTotalRow(g), kPackageActualHB, totalActualHB());
    // The limits are rebuilt in row order from the new charges. They must be stored before the
    // change pass at the end, which can overwrite the current row's Patient cell with its 1st
    // Case.
    claim_.packageLimits.clear();
    for (int r = 0; r < claim_.rows.size(); ++r) {
        bool found = false;
        const Money total = tempActualTotal(claim_.rows[r].category, &found);
        // A category without a charge record gives a blank, which stays distinct from a recorded
        // zero.
        const QString text = found ? total.format(u"###,##0.00") : QString();
        g.setTextMatrix(r + 1, kPackagePatient, text);
        claim_.packageLimits << text;
    }
    geCompute_Package_CellChanged();
}

void ComputationLogic::ComputeUnderCaseType(bool roomOnly)
{
    // Stays true for a claim with no saved computation. When savedOrFresh returns false, neither
    // the ceilings nor the patient's rest are recomputed, so the Patient cells are not derived
    // again below.
    bool fresh = true;
    if (HasSavedComputation()) {
        fresh = savedOrFresh(claim_.suppressCasePrompt, [this] { LoadTempActualAmount_Package(); });
        if (fresh)
            LoadTempAmounts_Package(roomOnly);
        claim_.caseTypeComputed = true;
        if (inPatient())
            claim_.suppressFPCopy = true;
    } else {
        if (claim_.cataract) {
            claim_.commands.slashing = false;
            claim_.commands.print34 = true;
            claim_.commands.save = true;
        }
        LoadTempAmounts_Package(roomOnly);
    }
    ui::GridModel &g = claim_.packageGrid;
    // Summed separately because the change pass totals only the other three amount columns.
    g.SumColumn(kPackageActualHB, packageTotalRow(g), kPackageActualHB);
    geCompute_Package_CellChanged();
    // The patient's rest is taken after the change pass, which may rewrite the 2nd Case from
    // the bill: taken before, a row whose 1st Case is capped below its bill read negative.
    if (fresh) {
        // A bill of 5000 with 3000 and 1500 leaves the patient 500. Where the change pass has set
        // the 2nd Case to 2000, the rest is zero.
        for (int r = 1; r <= claim_.rows.size(); ++r)
            setPackageCell(g, r, kPackagePatient,
                           packageCell(g, r, kPackageActualHB) - packageCell(g, r, kPackageFirst) - packageCell(g, r, kPackageSecond));
        // The change pass totalled the Patient column before the cells above were rewritten, so
        // the totals are taken again.
        sumPackageTotals(g);
    }
}

// Adds up column 2 of the doctors' fee grid for rows whose column 3 is positive: rows of 2000 with
// 500 and 1500 with 0 give 2000. Without a fee grid the sum is zero.
Money ComputationLogic::SumCoveredActualPF() const
{
    Money total;
    if (!doctorFees_)
        return total;
    const ui::GridModel &g = doctorFees_->grid();
    // Starts at 1 to pass over the header row.
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, 3).isEmpty() && Money::readOrZero(g.TextMatrix(r, 3)).isPositive())
            total += Money::readOrZero(g.TextMatrix(r, 2));
    return total;
}

} // namespace claims::computation
