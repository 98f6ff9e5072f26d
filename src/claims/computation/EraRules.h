#pragma once
// What one era of the computation does where the eras differ and data cannot say it. The
// logic's shared sequences call these at fixed points, in this order:
//
//   open():          reset, slashing gate, header, loadPackages, member types, late preset,
//                    actual charges, case type, beforeCompute, computeByCaseType, saved flags,
//                    the shared commands, openingCommands, grid reset, consumed days,
//                    finishOpening
//   a case type, the days or the member type changes: computeByCaseType
//   an amount changes: gridPass
//   the window is activated: activated (after the shared activation checks)
//   storeComputation(): storeAmounts, storeChoices, the shared writes (case type, credit memo,
//                    member type, late mark, statement of account), storeFigures, fee lines
//
// An era's rules do their part with the logic's shared steps (ComputationLogic's "for the era
// rules" section) and keep the state only their era has. The rules start fresh with each
// opening. How an era plugs in: see ComputationProfile.h.
#include "claims/computation/ComputationMoney.h"
#include "claims/computation/ComputationRequests.h"
#include "platform/db/ComputationCalls.h"

#include <QDateTime>
#include <memory>
#include <optional>

namespace claims::computation {

class ComputationLogic;
class ComputationStore;
struct ComputationProfile;

class EraRules {
public:
    virtual ~EraRules() = default;

    // The rate source: the benefit schedule of the claim's case letter and stored member type
    // that applies on `ratesDate`; nullopt when there is none.
    virtual std::optional<CaseTypeRates> rates(const ComputationLogic &l, const QDateTime &ratesDate) const = 0;

    // Opening steps.
    virtual void loadPackages(ComputationLogic &l) = 0;    // the claim's packages or case rates
    virtual void beforeCompute(ComputationLogic &l) = 0;   // the trigger's state before the first computation
    virtual void openingCommands(ComputationLogic &l) = 0; // the commands the era's choices open or close
    virtual void finishOpening(ComputationLogic &l) = 0;

    // The compute trigger: the saved computation reloaded (or the clerk asked) or the case
    // type's rates computed; `roomOnly` recomputes room and board alone.
    virtual void computeByCaseType(ComputationLogic &l, bool roomOnly) = 0;
    // Told when the saved amounts were put into the grid.
    virtual void savedAmountsShown(ComputationLogic &l) = 0;

    // The grid pass after an amount changed.
    virtual void gridPass(ComputationLogic &l) = 0;

    // Told at the end of every activation of the window.
    virtual void activated(ComputationLogic &) {}
    // The confinement strips the window shows; nullopt: the later eras' choice.
    virtual std::optional<LayoutChoice> noticeLayout(const ComputationLogic &) const { return std::nullopt; }

    // The save's statements where the eras differ.
    virtual void storeAmounts(ComputationLogic &l, ComputationStore &store) = 0;  // the computed amounts
    virtual void storeChoices(ComputationLogic &l, ComputationStore &store) = 0;  // flags and packages
    virtual void storeFigures(ComputationLogic &l, ComputationStore &store) = 0;  // what the statement of account leaves to write
};

// The save calls of the claim as computed, for the eras' storeAmounts: a hospital claim (filed
// in time, an admission: the era sets filing and patient type) and any other claim.
db::calls::SaveActualComputation hospitalClaimCall(const ComputationLogic &l);
db::calls::SaveDirectComputation directClaimCall(const ComputationLogic &l);

// The rules of a profile's era, fresh.
std::unique_ptr<EraRules> makeEraRules(const ComputationProfile &profile);

// Each era's rules (AllCaseRateRules.cpp, Rates2009Rules.cpp, ...). The pre-2009 era plugs in
// beside the 2009 rules, which are the closest to it: its rules return its own rate source (the
// membership type's ceilings, case D from Medicare..tbMedRates), keep the grid pass without the
// case-rate fit (ComputationLogic::GridPass::WithoutFit), and reuse the 2009 trigger's shape
// (ComputationLogic::savedOrFresh) with its own state; its profiles go into
// computationProfile(), which throws for an era without windows until then.
std::unique_ptr<EraRules> allCaseRateRules();
std::unique_ptr<EraRules> rates2009Rules();
std::unique_ptr<EraRules> preRatesRules();

// The benefit schedule of the 2009 rate tables (Medicare..tbMedNewRates) that applies on a date,
// for the claim's case letter ("O" without one) and stored member type: the rate source of the
// 2009 and the all-case-rate eras.
std::optional<CaseTypeRates> newRatesSchedule(const ComputationLogic &l, const QDateTime &ratesDate);

// The benefit schedule of claims admitted before 5 April 2009: cases A to C and the O.R. list
// from the membership type stored for the claim (nullopt when the type is unknown), case D from
// the case-D rates (`caseD`, ComputationLogic::CaseTypeD) whatever the type.
std::optional<CaseTypeRates> membershipSchedule(const ComputationLogic &l, const CaseTypeRates &caseD);

} // namespace claims::computation
