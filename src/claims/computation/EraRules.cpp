#include "claims/computation/EraRules.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationProfile.h"

#include "claims/entry/ClaimLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/KeptRow.h"
#include "platform/suite/FiledMoney.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/PaidClaim.h"

#include <stdexcept>

namespace claims::computation {

using ui::Prompt;
using namespace detail;

std::unique_ptr<EraRules> makeEraRules(const ComputationProfile &profile)
{
    switch (profile.era) {
    case shared::RatesEra::AllCaseRate: return allCaseRateRules();
    case shared::RatesEra::Rates2009: return rates2009Rules();
    case shared::RatesEra::Pre2009: return preRatesRules();
    case shared::RatesEra::Unknown: break;
    }
    throw std::invalid_argument("no computation rules of this era yet");
}

db::calls::SaveActualComputation hospitalClaimCall(const ComputationLogic &l)
{
    const OpenClaim &c = l.claim();
    return {l.claimNumber(), c.hospNum, l.computedAmounts(), l.employee(), 1, 1, shared::leadingNumber(c.ruv), c.rvs.trimmed()};
}

db::calls::SaveDirectComputation directClaimCall(const ComputationLogic &l)
{
    const OpenClaim &c = l.claim();
    return {l.claimNumber(), c.hospNum, l.computedAmounts(), l.employee(), shared::leadingNumber(c.ruv), c.rvs};
}

// ------------------------------------------------------------------------------------------
// The current era's steps, which the older eras replace where their windows differ.

QVariant keptOperationType(db::Connection &c, const QString &claim, const QString &operationType)
{
    return db::keptBlanks(c, QStringLiteral("Medicare..tbMedActual"), {QStringLiteral("OperationType")}, {operationType}, QStringLiteral("IDNum = ?"),
                          {claim})
        .value(0);
}

void EraRules::defaultCaseType(ComputationLogic &l, bool)
{
    if (l.site().caseTypeAByDefault)
        l.claim().caseIndex = 0;
}

// The patient's share of hospital and direct claims in-patient, of every claim out-patient, as
// the hospital's settings ask.
bool EraRules::patientSharesComputed(const ComputationLogic &l) const
{
    const ComputationSiteRules &s = l.site();
    const bool ptb = l.claim().ptb;
    return l.inPatient() ? ((ptb && s.isAllowPatientAutomaticCompute) || (!ptb && s.isAllowDirectAutomaticCompute)) : s.isAllowPatientAutomaticCompute;
}

// With a case rate the grid pass runs again; without one the in-patient window re-rates the typed
// drugs and X-ray/lab/others amounts.
void EraRules::geCompute_Validate(ComputationLogic &l)
{
    if (l.claim().caseRates[0].caption != kNone)
        l.recompute();
    else if (l.inPatient())
        l.LoadMedAmount();
}

void EraRules::resetComputation(ComputationLogic &l) { l.ResetComputationGrid(); }

// The selected case letter becomes the grid's (kept when none is selected): the letter whose
// amounts come back without the question afterwards.
QString EraRules::slashingCaseType(ComputationLogic &l)
{
    OpenClaim &c = l.claim();
    if (c.caseIndex >= 0)
        c.savedCaseType = caseLetter(c.caseIndex);
    return c.savedCaseType;
}

// The department's form always gives its totals back; the others unless only viewed.
bool EraRules::slashingRefreshes(const ComputationLogic &, const QString &form, bool viewingOnly) const
{
    return form == QLatin1String("frmSlashingNew") || !viewingOnly;
}

// The current era's Recompute: a transmitted claim is asked about first, the server redoes the
// clerk's slashing (and takes the claim out of its batch), the command is logged. A claim PhilHealth
// paid keeps its batch: the question says so, naming the receipt. It throws away the slashing the
// window showed: refused (suite::ClaimChangedError) when a save elsewhere changed the claim since.
bool EraRules::cmdRecompute_Click(ComputationLogic &l)
{
    db::Connection &db = l.connection();
    const QString claim = l.claimNumber();
    const auto batchOf = [&] {
        return db.scalar(QStringLiteral("SELECT COALESCE(TransmittalNum,'') FROM Medicare..tbMedPatient WHERE IDNum = ?"), {claim}).toString();
    };
    const QString transmittal = batchOf();
    if (!claims::lookups::validateUser(QStringLiteral("Computation - Recompute")))
        return false;
    if (!transmittal.isEmpty()) {
        // A claim saved elsewhere since the window opened it is refused before the question.
        db.transaction([&] { l.openedClaim().lockUnchanged(db); });
        const shared::ClaimPayment payment = shared::claimPayment(db, claim);
        const QString question = payment.paid ? QStringLiteral("Patient have been already transmitted and %1: the claim stays in transmittal batch no: %2. "
                                                               "Do you want to Recompute?")
                                                    .arg(shared::paidUnder(payment), transmittal)
                                              : QStringLiteral("Patient have been already transmitted, Do you want to Recompute?");
        if (Prompt::message(question, QStringLiteral("REMINDER"), Prompt::Icon::None, Prompt::Buttons::YesNo, Prompt::Answer::No) != Prompt::Answer::Yes)
            return false;
        // The question named the transmittal (and the payment): the clerk agreed to the claim's
        // money changing, which the save's guard would otherwise ask again.
        suite::filed_money::agreeBeforehand(db, claim);
    }
    l.openedClaim().save(db, [&] {
        db.call(QStringLiteral("Medicare..Medic_ReSlashing"), db::calls::ClaimAndUser{claim, l.employee()}.toArgs());
        shared::SaveLog(db, l.employee(), QStringLiteral("Click Recompute"), l.claim().idNum);
    });
    // The message comes after the procedure that took the claim out of its batch, when it did.
    if (!transmittal.isEmpty() && batchOf().isEmpty())
        Prompt::message(QStringLiteral("Patient has been remove from transmittal batch no: ") + transmittal + QStringLiteral("."), QStringLiteral("Message"),
                        Prompt::Icon::Information);
    Prompt::message(QStringLiteral("Patient Recompute Slashing Successfully Done..!"), QStringLiteral("Message"), Prompt::Icon::Information);
    return true;
}

bool olderRecompute(ComputationLogic &l)
{
    if (!claims::lookups::validateUser(QStringLiteral("Computation - Recompute")))
        return false;
    db::Connection &db = l.connection();
    // Every clerk's slashing of the claim goes: only as the window showed it.
    l.openedClaim().save(db, [&] { db.call(QStringLiteral("Medicare..Medic_ReSlashing"), {l.claimNumber()}); });
    Prompt::message(QStringLiteral("Patient Recompute Slashing Successfully Done..!"), QStringLiteral("Message"), Prompt::Icon::Information);
    return true;
}

Part34Report EraRules::part34Report(const ComputationLogic &l, bool packageTicked) const
{
    const ComputationSiteRules &s = l.site();
    return choosePart34Report(l.kind(), s.isAllowDistributeSlashing, s.distributedPart34Layouts, [&] { return l.CheckisDistribute(); },
                              l.claim().caseRates[0].packageId, packageTicked);
}

} // namespace claims::computation
