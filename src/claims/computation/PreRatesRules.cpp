// The rules of claims admitted before 5 April 2009: the membership type's ceilings of cases A
// to C, the case-D rates of the rate table, the O.R. amount by RUV band (in-patient) or by the
// case's entry of the membership type's O.R. list, the compute trigger that shows a saved
// computation (once without asking at the first other case type, unless the opening's default
// case A spent it, then after the REMARKS question), the grid pass without a case-rate fit that
// always gives the patient the rest of the bill, nothing on leaving the grid or at a 'CF' line,
// the slashing, recompute and Part 3 and 4 steps of these windows, and the save's statements.
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/EraRules.h"

#include "platform/db/Connection.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/ui/StatusText.h"

#include <algorithm>

namespace claims::computation {

using namespace detail;

void ComputationLogic::CaseTypeD()
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT RoomAndBoard, Drugs, Others FROM Medicare..tbMedRates WHERE Category = ? AND Type = ?"),
                                      {QStringLiteral("D"), QStringLiteral("1")});
    if (rs.isEmpty())
        return;
    claim_.caseD.roomPerDay = rs.money(QStringLiteral("RoomAndBoard"));
    claim_.caseD.drugs = rs.money(QStringLiteral("Drugs"));
    claim_.caseD.others = rs.money(QStringLiteral("Others"));
}

std::optional<CaseTypeRates> membershipSchedule(const ComputationLogic &l, const CaseTypeRates &caseD)
{
    // A library of its own on the window's connection: the type the claim stores now.
    suite::MembershipTypeLibrary types;
    types.setConnection(&l.connection());
    if (!types.OpenType(QString::number(l.storedMemberType())))
        return std::nullopt;
    const int caseIndex = l.claim().caseIndex;
    CaseTypeRates r;
    if (caseIndex == 3) {
        r = caseD;
    } else if (caseIndex >= 0) {
        const suite::BenefitCeilings &c = caseIndex == 0 ? types.OrdinaryRates() : caseIndex == 1 ? types.IntensiveRates() : types.CatastrophicRates();
        r.roomPerDay = c.RoomBoardPerDay;
        r.drugs = c.DrugsCeiling;
        r.others = c.XrayLabOthersCeiling;
    }
    // The O.R. amounts of cases A to D; a list shorter than the case's entry gives 0.00.
    const suite::OperatingRoomRateList &orList = types.OperatingRoomRates();
    r.orRatesCount = orList.Count();
    for (int k = 1; k <= std::min(orList.Count(), 4); ++k)
        r.orRates[k - 1] = orList.Item(k).Amount;
    return r;
}

namespace {

class PreRatesRules : public EraRules {
public:
    std::optional<CaseTypeRates> rates(const ComputationLogic &l, const QDateTime &) const override { return membershipSchedule(l, l.caseDRates()); }
    void loadPackages(ComputationLogic &) override {}
    void beforeCompute(ComputationLogic &) override {}
    void openingCommands(ComputationLogic &) override {}
    void finishOpening(ComputationLogic &) override {}
    void computeByCaseType(ComputationLogic &l, bool roomOnly) override;
    void savedAmountsShown(ComputationLogic &) override {}
    void gridPass(ComputationLogic &l) override { l.gridPass(ComputationLogic::GridPass::WithoutFit); }
    void defaultCaseType(ComputationLogic &l, bool chargesComputed) override;
    // Patient = Actual HB less PhilHealth on every change, whatever the hospital's settings.
    bool patientSharesComputed(const ComputationLogic &) const override { return true; }
    // Leaving the grid re-rates nothing, and no 'CF' line resets the grid.
    void geCompute_Validate(ComputationLogic &) override {}
    void resetComputation(ComputationLogic &) override {}
    QString slashingCaseType(ComputationLogic &l) override;
    bool cmdRecompute_Click(ComputationLogic &l) override { return olderRecompute(l); }
    // Case D's ceilings are read again wherever they cap, also on a claim reopened under D whose
    // opening computed nothing afresh.
    void reloadCaseRates(ComputationLogic &l) override
    {
        if (l.claim().caseIndex == 3)
            l.CaseTypeD();
    }
    Part34Report part34Report(const ComputationLogic &l, bool packageTicked) const override;
    void storeAmounts(ComputationLogic &l, ComputationStore &store) override;
    void storeChoices(ComputationLogic &l, ComputationStore &store) override;
    void storeFigures(ComputationLogic &, ComputationStore &) override {}
    std::optional<LayoutChoice> noticeLayout(const ComputationLogic &l) const override;

private:
    void computeFresh(ComputationLogic &l, bool roomOnly);
    // The first run that meets the saved computation under another case type shows it without
    // asking; later ones ask.
    bool LoadSavedOnMismatch = true;
};

// The in-patient window selects case A at every site but QAH, the out-patient window only when the
// claim's charges could not be computed. The option's trigger meets a saved computation before
// the stored case letter is read: it shows the saved amounts without asking, and the later case
// types ask.
void PreRatesRules::defaultCaseType(ComputationLogic &l, bool chargesComputed)
{
    if (!l.site().caseTypeAByDefault || (!l.inPatient() && chargesComputed))
        return;
    l.claim().caseIndex = 0;
    if (l.HasSavedComputation())
        LoadSavedOnMismatch = false;
}

// The in-patient window passes the selected letter (none: empty) and keeps the stored one; the
// out-patient window's letter becomes the one the trigger compares with.
QString PreRatesRules::slashingCaseType(ComputationLogic &l)
{
    if (l.inPatient())
        return caseLetter(l.claim().caseIndex);
    return EraRules::slashingCaseType(l);
}

// Distributed: 61 at every site; in-patient with "&Package" ticked: the newborn edition 72.
Part34Report PreRatesRules::part34Report(const ComputationLogic &l, bool packageTicked) const
{
    if (!l.site().isAllowDistributeSlashing)
        return {2, 0};
    if (l.CheckisDistribute())
        return {61, 0};
    return {l.inPatient() && packageTicked ? 72 : 2, 0};
}

void PreRatesRules::computeByCaseType(ComputationLogic &l, bool roomOnly)
{
    OpenClaim &c = l.claim();
    bool fresh = true;
    if (l.HasSavedComputation()) {
        fresh = l.savedOrFresh(LoadSavedOnMismatch);
        c.savedComputationFound = true;
    }
    if (fresh)
        computeFresh(l, roomOnly);
    l.recompute();
}

// The ceilings of the selected case type (room and board alone with `roomOnly`), each capped at
// the category's allowed amount, and the patient shares. A claim whose membership type is
// unknown keeps the grid as it is.
void PreRatesRules::computeFresh(ComputationLogic &l, bool roomOnly)
{
    OpenClaim &c = l.claim();
    l.tellWhenRatesAreMissing();
    if (c.caseIndex == 3)
        l.CaseTypeD();
    const std::optional<CaseTypeRates> rates = membershipSchedule(l, c.caseD);
    if (!rates)
        return;
    const bool in = l.inPatient();
    CaseTypeInput input{c.caseIndex, c.days, roomOnly, in && !c.ruv.trimmed().isEmpty(), std::nullopt, !in};
    if (input.ruvShown && c.caseIndex >= 0) {
        // The band of the shown RUV for the case's index; an RUV in no band gives 0.00.
        const db::Recordset band = l.connection().open(QStringLiteral("SELECT RUVRate FROM Medicare..tbMedORRates WHERE Type = ? AND ? BETWEEN FromRUV AND ToRUV"),
                                                       {QString::number(c.caseIndex + 1), shared::leadingNumber(c.ruv)});
        if (!band.isEmpty() && !band.isNull(QStringLiteral("RUVRate")))
            input.orByRuv = band.money(QStringLiteral("RUVRate"));
    }
    ui::setStatusText(QStringLiteral("Computing Medicare Deduction..."));
    loadTempAmounts(c.rows, *rates, input);
    ui::setStatusText(QString());
}

// In-patient: a hospital claim with its filing status, any other claim as a direct filing, both
// with the allowed amounts after the patient's share. Out-patient: through the claim library,
// as a visit.
void PreRatesRules::storeAmounts(ComputationLogic &l, ComputationStore &store)
{
    const OpenClaim &c = l.claim();
    const ComputationSiteRules &s = l.site();
    db::calls::SaveActualComputation call = hospitalClaimCall(l);
    call.filing = c.late && s.isAllowLateSubmission ? 2 : (c.ptb ? 1 : 2);
    if (!l.inPatient()) {
        call.patientType = 2;
        store.saveBenefitComputation(call);
        return;
    }
    db::calls::CategoryAmounts allowed;
    for (const ComputeRow &r : c.rows)
        allowed[int(r.category)] = r.actual;
    if (c.ptb) {
        call.allowed = allowed;
        store.saveActualComputation(call);
        return;
    }
    db::calls::SaveDirectComputation direct = directClaimCall(l);
    direct.allowed = allowed;
    store.saveDirectComputation(direct);
}

// The hospital-claim flag, the maximize choice where the site offers it and, out-patient, the
// cataract answer.
void PreRatesRules::storeChoices(ComputationLogic &l, ComputationStore &store)
{
    const OpenClaim &c = l.claim();
    QString sql = QStringLiteral("UPDATE Medicare..tbMedActual SET isPTB = ?");
    QVariantList params{c.ptb ? QStringLiteral("Y") : QStringLiteral("N")};
    if (!l.inPatient()) {
        sql += QStringLiteral(", isCataract = ?");
        params << (c.cataract ? 1 : 0);
    }
    if (l.site().isAllowMaximize) {
        sql += QStringLiteral(", isMaximize = ?");
        params << (c.maximize ? 1 : 0);
    }
    store.connection().execute(sql + QStringLiteral(" WHERE IDNum = ?"), params << l.claimNumber());
}

// The 90-day strip counts the patient's admissions in the year of this one (this one too); the
// other-hospital strip asks the server.
std::optional<LayoutChoice> PreRatesRules::noticeLayout(const ComputationLogic &l) const
{
    LayoutQuestions q;
    q.checkOtherConfinement = [&l] {
        const QDate admitted = l.admissionDate().date();
        if (!admitted.isValid())
            return false;
        const QVariant n = l.connection().scalar(QStringLiteral("SELECT COUNT(HospNum) FROM Patient_Data..tbPatient WHERE HospNum = ? AND AdmDate >= ? AND AdmDate < ?"),
                                                 {l.hospNum(), QDateTime(QDate(admitted.year(), 1, 1), QTime(0, 0)),
                                                  QDateTime(QDate(admitted.year() + 1, 1, 1), QTime(0, 0))});
        return n.toInt() > 1;
    };
    q.hasOtherHospitalConfinement = [&l] {
        return !l.connection().call(QStringLiteral("Medicare..Medic_ConfinementinOtherHospital"), {l.claimNumber()}).isEmpty();
    };
    q.daysDiffer = [&l] { return l.GetDaysDiffer(); };
    return chooseStripLayout(l.profile().kind, q);
}

} // namespace

std::unique_ptr<EraRules> preRatesRules() { return std::make_unique<PreRatesRules>(); }

} // namespace claims::computation
