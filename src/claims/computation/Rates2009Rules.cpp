// The 2009-rate era's rules: the benefit schedule of the 2009 rate tables (the O.R. band of the
// claim's schedule), one package list instead of case rates, the compute trigger that reloads a
// saved computation or asks before computing another case type, the grid pass without a
// case-rate fit, the re-rating on leaving the grid, the slashing, recompute and activation steps
// of these windows, the out-patient window's confinement notices, and the save's statements.
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/EraRules.h"

#include "platform/db/Connection.h"

namespace claims::computation {

using namespace detail;

namespace {

class Rates2009Rules : public EraRules {
public:
    std::optional<CaseTypeRates> rates(const ComputationLogic &l, const QDateTime &ratesDate) const override
    {
        return newRatesSchedule(l, ratesDate);
    }
    void loadPackages(ComputationLogic &l) override;
    void defaultCaseType(ComputationLogic &l, bool chargesComputed) override;
    void geCompute_Validate(ComputationLogic &l) override;
    void resetComputation(ComputationLogic &l) override;
    bool slashingRefreshes(const ComputationLogic &l, const QString &form, bool viewingOnly) const override;
    bool cmdRecompute_Click(ComputationLogic &l) override { return olderRecompute(l); }
    bool reloadsRvsOnActivation(bool first) const override { return first; }
    std::optional<LayoutChoice> noticeLayout(const ComputationLogic &l) const override;
    void beforeCompute(ComputationLogic &l) override;
    void openingCommands(ComputationLogic &l) override;
    void finishOpening(ComputationLogic &) override {}
    // The compute trigger, ComputeCaseType as these windows name it.
    void computeByCaseType(ComputationLogic &l, bool roomOnly) override { ComputeCaseType(l, roomOnly); }
    void savedAmountsShown(ComputationLogic &l) override;
    void activated(ComputationLogic &l) override;
    void gridPass(ComputationLogic &l) override { l.gridPass(ComputationLogic::GridPass::WithoutFit); }
    void storeAmounts(ComputationLogic &l, ComputationStore &store) override;
    void storeChoices(ComputationLogic &l, ComputationStore &store) override;
    void storeFigures(ComputationLogic &, ComputationStore &) override {}

private:
    void ComputeCaseType(ComputationLogic &l, bool roomOnly);
    // The saved amounts come back at the next other case type without the question: in-patient
    // after each activation and each time they were shown (ActivationDone), out-patient once,
    // granted at opening (SuppressCasePrompt) unless the opening's default case A spent it.
    bool reloadWithoutAsking_ = false;
    bool casePromptSpent_ = false;
};

// The package list, and the claim's stored package shown (not applied).
void Rates2009Rules::loadPackages(ComputationLogic &l)
{
    l.LoadPackageList();
    const QVariant stored = l.connection().scalar(QStringLiteral("SELECT COALESCE(PackageID,'1') FROM Medicare..tbMedActual WHERE IDNum = ?"), {l.claimNumber()});
    l.LoadClaimPackage(stored.isNull() ? QStringLiteral("1") : stored.toString());
}

// Case A at every site but QAH. Out-patient, the option's trigger meets a saved computation
// before the stored case letter is read, and spends the one reload without the question.
void Rates2009Rules::defaultCaseType(ComputationLogic &l, bool)
{
    if (!l.site().caseTypeAByDefault)
        return;
    l.claim().caseIndex = 0;
    if (!l.inPatient())
        casePromptSpent_ = l.HasSavedComputation();
}

void Rates2009Rules::beforeCompute(ComputationLogic &l)
{
    if (!l.inPatient())
        reloadWithoutAsking_ = !casePromptSpent_;
}

// LoadMedAmount re-rates the typed drugs and X-ray/lab/others amounts; the grid pass follows in
// both windows, so that a re-rated row's patient share follows it.
void Rates2009Rules::geCompute_Validate(ComputationLogic &l)
{
    l.LoadMedAmount();
    l.recompute();
}

void Rates2009Rules::resetComputation(ComputationLogic &l)
{
    if (l.inPatient())
        l.ResetComputationRows();
    else
        l.ClearPhilHealthShare();
}

// The late-charges form gives its totals back only at QELT and only to a claim without a package.
bool Rates2009Rules::slashingRefreshes(const ComputationLogic &l, const QString &form, bool viewingOnly) const
{
    if (form == QLatin1String("frmNewSlashing"))
        return l.site().lateChargesRefresh && noPackage(l.claim().caseRates[0].packageId) && !viewingOnly;
    return EraRules::slashingRefreshes(l, form, viewingOnly);
}

// The out-patient window's notices: its own count of the patient's paid visits (in this visit's
// year or at most 90 days before it, any later one too, this visit among them once saved), and no
// notice from the server's 90-day list.
std::optional<LayoutChoice> Rates2009Rules::noticeLayout(const ComputationLogic &l) const
{
    if (l.inPatient())
        return std::nullopt;
    LayoutQuestions q;
    q.checkOtherConfinement = [&l] {
        const QDate admitted = l.admissionDate().date();
        const db::Recordset stays = l.connection().open(QStringLiteral("SELECT a.AdmDate FROM Patient_Data..tbOutPatient a INNER JOIN Medicare..tbMedActual c "
                                                                       "ON c.IDNum = a.IDNum WHERE a.HospNum = ? "
                                                                       "AND COALESCE(c.MedDrug,0) + COALESCE(c.MedOthers,0) + COALESCE(c.MedOR,0) > 0"),
                                                        {l.hospNum()});
        int count = 0;
        for (int r = 0; r < stays.RecordCount(); ++r) {
            const QDate d = db::toDateTime(stays.valueAt(r, 0)).date();
            if (admitted.isValid() && d.isValid() && (d.year() == admitted.year() || d.daysTo(admitted) <= 90))
                ++count;
        }
        return count > 1;
    };
    q.hasOtherHospitalConfinement = [&l] {
        return !l.connection().call(QStringLiteral("Medicare..Medic_ConfinementinOtherHospital"), {l.claim().idNum}).isEmpty();
    };
    q.daysDiffer = [&l] { return l.GetDaysDiffer(); };
    q.hasConfinementWithin90Days = [] { return false; };
    return chooseLayout(PatientKind::OutPatient, q);
}

// At TWQ the saved amounts come back under the package, which decides between slashing and
// manual allocation; Save and Part 3 and 4 wait for either.
void Rates2009Rules::openingCommands(ComputationLogic &l)
{
    if (!l.site().manualAllocation)
        return;
    OpenClaim &c = l.claim();
    l.inPatient() ? l.LoadPackageSplit() : l.LoadSavedPackageShares();
    c.commands.slashing = c.caseRates[0].allowSlashing;
    c.commands.manual = !c.caseRates[0].allowSlashing;
    c.commands.save = c.commands.print34 = false;
}

void Rates2009Rules::ComputeCaseType(ComputationLogic &l, bool roomOnly)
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
        params << keptOperationType(store.connection(), l.claimNumber(), c.operationType);
    }
    store.connection().execute(sql + QStringLiteral(" WHERE IDNum = ?"), params << l.claimNumber());
}

} // namespace

std::unique_ptr<EraRules> rates2009Rules() { return std::make_unique<Rates2009Rules>(); }

} // namespace claims::computation
