// The all-case-rate era's rules: the benefit schedule of the 2009 rate tables by applied date,
// the claim's two case rates loaded at opening and shown in the case-rate grid, the compute
// trigger that reloads a saved computation or asks before computing another case type, the grid
// pass with the fit to the case-rate total, and the save's statements with the case-rate figures.
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/ComputationLogic.h"
#include "platform/db/CaseRateShare.h"
#include "claims/computation/EraRules.h"

#include "platform/db/Connection.h"
#include "platform/ui/StatusText.h"

namespace claims::computation {

using namespace detail;

namespace {

// The description the case-rate picker shows for a package's ICD or RVS code; empty when the
// package has no such code.
QString codeDescription(db::Connection &db, const QString &code, const QString &packageId)
{
    for (const char *sql : {"SELECT Description FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = ? AND PackageID = ?",
                            "SELECT Description FROM Medicare..tbMed_procedures WHERE rvscode = ? AND PackageID = ?"}) {
        const QString d = db.scalar(QString::fromLatin1(sql), {code.trimmed(), packageId.trimmed()}).toString().trimmed();
        if (!d.isEmpty())
            return d;
    }
    return {};
}

class AllCaseRateRules : public EraRules {
public:
    std::optional<CaseTypeRates> rates(const ComputationLogic &l, const QDateTime &ratesDate) const override;
    void loadPackages(ComputationLogic &l) override;
    void beforeCompute(ComputationLogic &l) override;
    void openingCommands(ComputationLogic &l) override;
    void finishOpening(ComputationLogic &l) override;
    void computeByCaseType(ComputationLogic &l, bool roomOnly) override;
    void savedAmountsShown(ComputationLogic &l) override;
    void gridPass(ComputationLogic &l) override { l.gridPass(ComputationLogic::GridPass::FitToCaseRate); }
    void storeAmounts(ComputationLogic &l, ComputationStore &store) override;
    void storeChoices(ComputationLogic &l, ComputationStore &store) override;
    void storeFigures(ComputationLogic &l, ComputationStore &store) override;

private:
    // The saved amounts come back at the next other case type without the REMARKS question:
    // in-patient after each time they were shown, out-patient once, granted at opening.
    bool reloadWithoutAsking_ = false;
};

std::optional<CaseTypeRates> AllCaseRateRules::rates(const ComputationLogic &l, const QDateTime &ratesDate) const { return newRatesSchedule(l, ratesDate); }

} // namespace

std::optional<CaseTypeRates> newRatesSchedule(const ComputationLogic &l, const QDateTime &ratesDate)
{
    // The member type stored for the claim: a type chosen in the window counts once saved.
    return shared::newRatesSchedule(l.connection(), l.claim().caseIndex, l.storedMemberType(), ratesDate);
}

namespace {

// The claim's multipliers and its two case rates as saved.
void AllCaseRateRules::loadPackages(ComputationLogic &l)
{
    db::Connection &db = l.connection();
    OpenClaim &c = l.claim();
    const db::Recordset multipliers = db.open(QStringLiteral("SELECT COALESCE(FirstMultiplier,1) AS FirstMultiplier, COALESCE(SecondMultiplier,1) AS SecondMultiplier "
                                                             "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                              {l.claimNumber()});
    // A stored 0 (or none) reads as 1; a claim not computed yet starts from 1 too, so that its
    // first save stores what the next opening reads back.
    const int first = multipliers.isEmpty() ? 1 : multipliers.toInt(QStringLiteral("FirstMultiplier"));
    const int second = multipliers.isEmpty() ? 1 : multipliers.toInt(QStringLiteral("SecondMultiplier"));
    c.firstMultiplier = first == 0 ? 1 : first;
    c.secondMultiplier = second == 0 ? 1 : second;
    const db::Recordset ids = db.open(QStringLiteral("SELECT COALESCE(PackageID,'1') AS PackageID, COALESCE(PackageIDSecondary,'1') AS PackageIDSecondary "
                                                     "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {l.claimNumber()});
    l.loadCaseRate(0, ids.isEmpty() ? QStringLiteral("1") : ids.text(QStringLiteral("PackageID")));
    l.loadCaseRate(1, ids.isEmpty() ? QStringLiteral("1") : ids.text(QStringLiteral("PackageIDSecondary")));
    // A computed claim's case rates are the figures its save stored with them, whatever their
    // packages say now: a package edited in set-up since reaches the claim when the clerk picks it
    // again (or recomputes).
    for (int index = 0; index < 2; ++index) {
        CaseRateState &rate = c.caseRates[index];
        if (rate.caption == kNone || noPackage(rate.packageId))
            continue;
        if (const std::optional<shared::StoredCaseRate> stored = shared::storedCaseRate(db, l.claimNumber(), index);
            stored && stored->fromFigures && stored->packageId == rate.packageId.trimmed()) {
            rate.hospital = stored->share.hospital;
            rate.pf = rate.pfLabel = stored->share.fee;
        }
    }
    c.totalPF = c.caseRates[0].pf + (c.caseRates[1].caption == kNone ? Money() : c.caseRates[1].pf);
    c.commands.secondPackage = !noPackage(c.caseRates[0].packageId);
}

void AllCaseRateRules::beforeCompute(ComputationLogic &l)
{
    if (!l.inPatient())
        reloadWithoutAsking_ = true;
}

// The commands by case rate and site.
void AllCaseRateRules::openingCommands(ComputationLogic &l)
{
    OpenClaim &c = l.claim();
    CommandStates &k = c.commands;
    const bool hasCaseRate = c.caseRates[0].caption != kNone;
    if (!l.site().manualAllocation) {
        k.save = false;
        if (hasCaseRate) {
            k.print34 = true;
            k.slashing = false;
            k.save = l.inPatient();
        } else {
            k.slashing = true;
            k.print34 = false;
        }
    } else {
        l.LoadSavedAmounts();
        k.slashing = k.manual = k.save = false;
        k.print34 = hasCaseRate;
        k.save = hasCaseRate && l.inPatient();
    }
}

// The case-rate grid and codes as saved; the save stays closed when the saved computation
// already carries a first code.
void AllCaseRateRules::finishOpening(ComputationLogic &l)
{
    db::Connection &db = l.connection();
    OpenClaim &c = l.claim();
    const db::Recordset grid = db.open(QStringLiteral("SELECT COALESCE(FirstICDRVS,'') AS FirstICDRVS, COALESCE(SecondICDRVS,'') AS SecondICDRVS, "
                                                      "COALESCE(FirstCaseRate,0) AS FirstCaseRate, COALESCE(SecondCaseRate,0) AS SecondCaseRate, "
                                                      "COALESCE(FirstPF,0) AS FirstPF, COALESCE(SecondPF,0) AS SecondPF FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                       {l.claimNumber()});
    if (!grid.isEmpty()) {
        c.caseRates[0].gridCode = grid.text(QStringLiteral("FirstICDRVS"));
        c.caseRates[1].gridCode = grid.text(QStringLiteral("SecondICDRVS"));
        c.caseRates[0].gridHospital = grid.money(QStringLiteral("FirstCaseRate"));
        c.caseRates[1].gridHospital = grid.money(QStringLiteral("SecondCaseRate"));
        c.gridHospitalTotal = c.caseRates[0].gridHospital + c.caseRates[1].gridHospital;
        c.caseRates[0].pfLabel = grid.money(QStringLiteral("FirstPF"));
        c.caseRates[1].pfLabel = grid.money(QStringLiteral("SecondPF"));
    }
    // No second code stored shows none (not the NONE package's id "1", which a save would then
    // store as the claim's second code).
    const db::Recordset codes = db.open(QStringLiteral("SELECT COALESCE(FirstICDRVS,'') AS FirstICDRVS, COALESCE(SecondICDRVS,'') AS SecondICDRVS "
                                                       "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                        {l.claimNumber()});
    c.caseRates[0].code = codes.isEmpty() ? QString() : codes.text(QStringLiteral("FirstICDRVS"));
    c.caseRates[1].code = codes.isEmpty() ? QString() : codes.text(QStringLiteral("SecondICDRVS"));
    // A saved case rate reads as it was picked: the description of its saved code, not the
    // package's own name.
    for (int i = 0; i < 2; ++i)
        if (c.caseRates[i].caption != kNone && !c.caseRates[i].code.trimmed().isEmpty())
            if (const QString d = codeDescription(db, c.caseRates[i].code, c.caseRates[i].packageId); !d.isEmpty())
                l.setCaseRateDescription(i, d);
    c.commands.save = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ? AND COALESCE(FirstICDRVS,'') <> ''"),
                                {l.claimNumber()})
                          .toInt()
                      == 0;
}

void AllCaseRateRules::computeByCaseType(ComputationLogic &l, bool roomOnly)
{
    OpenClaim &c = l.claim();
    const bool saved = l.HasSavedComputation();
    bool computeFresh = !saved;
    if (saved) {
        computeFresh = l.savedOrFresh(reloadWithoutAsking_);
        c.savedComputationFound = true;
    } else if (c.cataract) {
        c.commands.slashing = false;
        c.commands.print34 = c.commands.save = true;
    }
    if (computeFresh) {
        // PhilHealth pays this era's claims by case rate alone: until one is chosen nothing shows
        // as PhilHealth's (the case type's old ceilings would show a benefit nobody claims).
        if (noPackage(c.caseRates[0].packageId)) {
            for (ComputeRow &r : c.rows) {
                r.philHealth = Money();
                r.patient = r.actualHB;
            }
        } else {
            l.computeFromRates(roomOnly);
        }
    }
    // The in-patient window runs its grid pass; the out-patient computation only totals.
    if (l.inPatient())
        l.recompute();
}

void AllCaseRateRules::savedAmountsShown(ComputationLogic &l)
{
    if (l.inPatient())
        reloadWithoutAsking_ = true;
    // A computation saved under a case rate reopens as it was computed: the spread of the case
    // rate in the Actual column as in the PhilHealth column, not the charges.
    OpenClaim &c = l.claim();
    if (!noPackage(c.caseRates[0].packageId) && c.caseRates[0].caption != kNone)
        for (ComputeRow &r : c.rows)
            r.actual = r.philHealth;
}

// A hospital claim (every out-patient claim) with its filing status and patient type, with the
// case rates' hospital amounts beside it under split case rates; any other claim without them.
void AllCaseRateRules::storeAmounts(ComputationLogic &l, ComputationStore &store)
{
    const OpenClaim &c = l.claim();
    const ComputationSiteRules &s = l.site();
    const bool in = l.inPatient();
    if (c.ptb || !in) {
        db::calls::SaveActualComputation call = hospitalClaimCall(l);
        call.filing = c.late && s.isAllowLateSubmission ? 2 : (in || c.ptb ? 1 : 2);
        call.patientType = in && !c.erCase ? 1 : 2;
        store.saveActualComputation(call);
        if (s.isallowSplitCaserate && !c.erCase)
            store.saveActualComputationPackage({call, c.caseRates[0].hospital, c.caseRates[1].hospital});
        return;
    }
    store.saveDirectComputation(directClaimCall(l));
}

// The two multipliers' assignments, each taking its multiplier twice: a stored value that reads
// as the multiplier (an earlier version's 0 reads as 1) stays as it is stored, so that a save
// without an edit changes nothing of them; a row the save has just made (none stored) takes it.
QString keptMultipliers()
{
    const auto kept = [](const char *column) {
        return QStringLiteral("%1 = CASE WHEN %1 IS NOT NULL AND COALESCE(NULLIF(%1, 0), 1) = ? THEN %1 ELSE ? END").arg(QLatin1String(column));
    };
    return kept("FirstMultiplier") + QStringLiteral(", ") + kept("SecondMultiplier");
}

// Flags and case-rate choice. An empty code (nothing picked, or the picker cancelled) keeps the
// stored one.
void AllCaseRateRules::storeChoices(ComputationLogic &l, ComputationStore &store)
{
    const OpenClaim &c = l.claim();
    const ComputationSiteRules &s = l.site();
    db::Connection &db = store.connection();
    const QString claim = l.claimNumber();
    QString sql = QStringLiteral("UPDATE Medicare..tbMedActual SET isPTB = ?, isCataract = ?, PackageID = ?, PackageIDSecondary = ?, %1, "
                                 "FirstICDRVSAmount = ?, SecondICDRVSAmount = ?")
                      .arg(keptMultipliers());
    QVariantList params{c.ptb ? QStringLiteral("Y") : QStringLiteral("N"), c.cataract ? 1 : 0, c.caseRates[0].packageId.trimmed(),
                        c.caseRates[1].packageId.trimmed(), c.firstMultiplier, c.firstMultiplier, c.secondMultiplier, c.secondMultiplier,
                        c.caseRates[0].hospital.toVariant(), c.caseRates[1].hospital.toVariant()};
    if (s.isAllowMaximize) {
        sql += QStringLiteral(", isMaximize = ?");
        params << (c.maximize ? 1 : 0);
    }
    if (l.inPatient()) {
        sql += QStringLiteral(", FirstICDRVS = COALESCE(NULLIF(?, ''), FirstICDRVS), SecondICDRVS = COALESCE(NULLIF(?, ''), SecondICDRVS), OperationType = ?");
        params << c.firstICDRVS << c.secondICDRVS << keptOperationType(db, claim, c.operationType);
    }
    db.execute(sql + QStringLiteral(" WHERE IDNum = ?"), params << claim);
    // The split case rates' row: the same choice (in-patient only for a hospital claim).
    if (s.isallowSplitCaserate && (c.ptb || !l.inPatient()))
        db.execute(QStringLiteral("UPDATE Medicare..tbMedActual_Package SET PackageID = ?, PackageIDSecondary = ?, %1, "
                                  "FirstICDRVS = COALESCE(NULLIF(?, ''), FirstICDRVS), SecondICDRVS = COALESCE(NULLIF(?, ''), SecondICDRVS) WHERE IDNum = ?")
                       .arg(keptMultipliers()),
                   {c.caseRates[0].packageId.trimmed(), c.caseRates[1].packageId.trimmed(), c.firstMultiplier, c.firstMultiplier, c.secondMultiplier,
                    c.secondMultiplier, c.firstICDRVS, c.secondICDRVS, claim});
}

// Case-rate figures: the summary grid, the fees and the totals, as numbers. Codes kept when empty.
// Written by every save, whatever the slashing setting: the case rate chosen here is the one the
// claim forms and the claim file state (a save that left figures of an earlier case rate would
// send them with the new package).
void AllCaseRateRules::storeFigures(ComputationLogic &l, ComputationStore &store)
{
    const OpenClaim &c = l.claim();
    store.connection().execute(
        QStringLiteral("UPDATE Medicare..tbMedActual SET FirstICDRVS = COALESCE(NULLIF(?, ''), FirstICDRVS), "
                       "SecondICDRVS = COALESCE(NULLIF(?, ''), SecondICDRVS), FirstCaseRate = ?, SecondCaseRate = ?, FirstPF = ?, SecondPF = ?, "
                       "PackageAmount = ?, PackagePF = ? WHERE IDNum = ?"),
        {c.caseRates[0].gridCode, c.caseRates[1].gridCode, c.caseRates[0].gridHospital.toVariant(), c.caseRates[1].gridHospital.toVariant(),
         c.caseRates[0].pfLabel.toVariant(), c.caseRates[1].pfLabel.toVariant(), l.caseRateTotal().toVariant(), c.totalPF.toVariant(), l.claimNumber()});
}

} // namespace

std::unique_ptr<EraRules> allCaseRateRules() { return std::make_unique<AllCaseRateRules>(); }

} // namespace claims::computation
