// The 2009-rate era's rules: the benefit schedule of the 2009 rate tables, one package list
// instead of case rates, the compute trigger that reloads a saved computation or asks before
// computing another case type, the grid pass without a case-rate fit, and the save's statements.
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/EraRules.h"

#include "platform/db/Connection.h"

namespace claims::computation {

using namespace detail;

namespace {

class Rates2009Rules : public EraRules {
public:
    std::optional<CaseTypeRates> rates(const ComputationLogic &l, const QDateTime &ratesDate) const override { return newRatesSchedule(l, ratesDate); }
    void loadPackages(ComputationLogic &l) override;
    void beforeCompute(ComputationLogic &l) override;
    void openingCommands(ComputationLogic &l) override;
    void finishOpening(ComputationLogic &) override {}
    void computeByCaseType(ComputationLogic &l, bool roomOnly) override;
    void savedAmountsShown(ComputationLogic &l) override;
    void activated(ComputationLogic &l) override;
    void gridPass(ComputationLogic &l) override { l.gridPass(ComputationLogic::GridPass::WithoutFit); }
    void storeAmounts(ComputationLogic &l, ComputationStore &store) override;
    void storeChoices(ComputationLogic &l, ComputationStore &store) override;
    void storeFigures(ComputationLogic &, ComputationStore &) override {}

private:
    // The saved amounts come back at the next other case type without the question: in-patient
    // after each activation and each time they were shown (ActivationDone), out-patient once,
    // granted at opening (SuppressCasePrompt).
    bool reloadWithoutAsking_ = false;
};

// The package list, and the claim's stored package shown (not applied).
void Rates2009Rules::loadPackages(ComputationLogic &l)
{
    l.LoadPackageList();
    const QVariant stored = l.connection().scalar(QStringLiteral("SELECT COALESCE(PackageID,'1') FROM Medicare..tbMedActual WHERE IDNum = ?"), {l.claimNumber()});
    l.LoadClaimPackage(stored.isNull() ? QStringLiteral("1") : stored.toString());
}

void Rates2009Rules::beforeCompute(ComputationLogic &l)
{
    if (!l.inPatient())
        reloadWithoutAsking_ = true;
}

// At TWQ the saved amounts come back under the package, which decides between slashing and
// manual allocation; Save and Part 3 and 4 wait for either.
void Rates2009Rules::openingCommands(ComputationLogic &l)
{
    if (!l.site().manualAllocation)
        return;
    OpenClaim &c = l.claim();
    l.LoadSavedAmounts();
    c.commands.slashing = c.caseRates[0].allowSlashing;
    c.commands.manual = !c.caseRates[0].allowSlashing;
    c.commands.save = c.commands.print34 = false;
}

void Rates2009Rules::computeByCaseType(ComputationLogic &l, bool roomOnly)
{
    OpenClaim &c = l.claim();
    const bool saved = l.HasSavedComputation();
    bool computeFresh = !saved;
    if (saved) {
        computeFresh = l.savedOrFresh(reloadWithoutAsking_);
        c.savedComputationFound = true;
    } else if (c.cataract && l.inPatient()) {
        c.commands.slashing = false;
        c.commands.print34 = c.commands.save = true;
    }
    if (computeFresh) {
        // The grid now holds the amounts of this letter, whether or not rates were found.
        c.savedCaseType = c.caseIndex >= 0 ? caseLetter(c.caseIndex) : QStringLiteral("O");
        l.computeFromRates(roomOnly);
    }
    if (l.inPatient())
        l.recompute();
}

void Rates2009Rules::savedAmountsShown(ComputationLogic &l)
{
    if (l.inPatient())
        reloadWithoutAsking_ = true;
}

void Rates2009Rules::activated(ComputationLogic &l)
{
    if (l.inPatient())
        reloadWithoutAsking_ = true;
}

// In-patient: a hospital claim with its filing status and patient type, any other claim without
// them. Out-patient: through the claim library, as a visit.
void Rates2009Rules::storeAmounts(ComputationLogic &l, ComputationStore &store)
{
    const OpenClaim &c = l.claim();
    const ComputationSiteRules &s = l.site();
    const bool in = l.inPatient();
    db::calls::SaveActualComputation call = hospitalClaimCall(l);
    call.filing = c.late && s.isAllowLateSubmission ? 2 : (c.ptb ? 1 : 2);
    if (!in) {
        call.patientType = 2;
        store.saveBenefitComputation(call);
        return;
    }
    if (c.ptb) {
        call.patientType = c.erCase ? 2 : 1;
        store.saveActualComputation(call);
        return;
    }
    store.saveDirectComputation(directClaimCall(l));
}

// Flags, the package (the stored one unless the clerk picked another) and, in-patient, the
// operation size.
void Rates2009Rules::storeChoices(ComputationLogic &l, ComputationStore &store)
{
    const OpenClaim &c = l.claim();
    QString sql = QStringLiteral("UPDATE Medicare..tbMedActual SET isPTB = ?, isCataract = ?, PackageID = ?");
    QVariantList params{c.ptb ? QStringLiteral("Y") : QStringLiteral("N"), c.cataract ? 1 : 0, l.packageToStore()};
    if (l.site().isAllowMaximize) {
        sql += QStringLiteral(", isMaximize = ?");
        params << (c.maximize ? 1 : 0);
    }
    if (l.inPatient()) {
        sql += QStringLiteral(", OperationType = ?");
        params << c.operationType;
    }
    store.connection().execute(sql + QStringLiteral(" WHERE IDNum = ?"), params << l.claimNumber());
}

} // namespace

std::unique_ptr<EraRules> rates2009Rules() { return std::make_unique<Rates2009Rules>(); }

} // namespace claims::computation
