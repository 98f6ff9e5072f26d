#pragma once
// What one era of the computation does where the eras differ and data cannot say it. The
// logic's shared sequences call these at fixed points, in this order:
//
//   open():          reset, slashing gate, header, loadPackages, member types, late preset,
//                    actual charges, defaultCaseType, the stored case type, beforeCompute,
//                    computeByCaseType, saved flags, the shared commands, openingCommands,
//                    resetComputation (a bill with a 'CF' line), consumed days, finishOpening
//   a case type, the days or the member type changes: computeByCaseType
//   an amount changes: gridPass (its patient step asks patientSharesComputed)
//   the clerk leaves the charges grid: geCompute_Validate
//   the window is activated: activated (after the shared activation checks); the window asks
//                    reloadsRvsOnActivation
//   Slashing: slashingCaseType before the form, slashingRefreshes after it, reloadCaseRates
//                    before the re-cap (also before LoadMedAmount's); Recompute:
//                    cmdRecompute_Click; Part 3 and 4: part34Report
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

    // The opening's default case type (case A at every site but QAH, before the stored case type
    // is read). `chargesComputed`: the claim's bill gave its actual charges. An era whose opening
    // runs the compute trigger for this option while the grid's case letter is still empty spends
    // there the one reload the trigger grants without the REMARKS question.
    virtual void defaultCaseType(ComputationLogic &l, bool chargesComputed);
    // The grid pass's patient step (geCompute_CellChanged): whether every row's Patient becomes its
    // Actual HB less its PhilHealth. The later eras follow the hospital's settings.
    virtual bool patientSharesComputed(const ComputationLogic &l) const;
    // geCompute_Validate: the clerk leaves the charges grid for another control.
    virtual void geCompute_Validate(ComputationLogic &l);
    // The era's reset of the charges grid: at the opening of a claim not saved yet whose bill
    // carries a 'CF' line, and (2009 era) for a package picked at TWQ.
    virtual void resetComputation(ComputationLogic &l);
    // Slashing: the case letter the slashing form is given (an era may keep it as the letter of
    // the grid), and whether the grid takes the slashed totals back once the form closed.
    virtual QString slashingCaseType(ComputationLogic &l);
    virtual bool slashingRefreshes(const ComputationLogic &l, const QString &form, bool viewingOnly) const;
    // Recompute: the server redoes the claim's slashing; true when it ran (the window then closes).
    // Throws suite::ClaimChangedError when the claim changed since the window showed it.
    virtual bool cmdRecompute_Click(ComputationLogic &l);
    // Part 3 and 4: the report code and type.
    virtual Part34Report part34Report(const ComputationLogic &l, bool packageTicked) const;
    // The rates a re-cap (LoadTypeFixedAmount after slashing, LoadMedAmount) reads that the era
    // loads anew each time, reopened claim or not: the oldest era's case D (CaseTypeD).
    virtual void reloadCaseRates(ComputationLogic &) {}
    // Whether an activation of the window (the first, or a later one) shows the claim's recorded
    // RVS and RUV again while the labels show the recorded ones (never over a code the clerk
    // picked and has not saved). An activation never shares the fees again: a fee the clerk
    // typed stays.
    virtual bool reloadsRvsOnActivation(bool first) const
    {
        Q_UNUSED(first);
        return true;
    }

    // The save's statements where the eras differ.
    virtual void storeAmounts(ComputationLogic &l, ComputationStore &store) = 0;  // the computed amounts
    virtual void storeChoices(ComputationLogic &l, ComputationStore &store) = 0;  // flags and packages
    virtual void storeFigures(ComputationLogic &l, ComputationStore &store) = 0;  // what the statement of account leaves to write
};

// The save calls of the claim as computed, for the eras' storeAmounts: a hospital claim (filed
// in time, an admission: the era sets filing and patient type) and any other claim.
db::calls::SaveActualComputation hospitalClaimCall(const ComputationLogic &l);
db::calls::SaveDirectComputation directClaimCall(const ComputationLogic &l);

// The operation size to store over the claim's computation: a blank one where the stored one is
// blank too keeps the stored (NULL or empty text), as the window showed it.
QVariant keptOperationType(db::Connection &c, const QString &claim, const QString &operationType);

// The Recompute of the older eras: after the access code, the server redoes the slashing of the
// claim (the claim only: its transmittal stays), the clerk is told, and the window closes; refused
// as the current era's is when the claim changed since the window showed it.
bool olderRecompute(ComputationLogic &l);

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
// 2009 and the all-case-rate eras. An RUV reads the O.R. band of the schedule in force on that
// schedule's applied date, whatever order the bands are stored in.
std::optional<CaseTypeRates> newRatesSchedule(const ComputationLogic &l, const QDateTime &ratesDate);

// The benefit schedule of claims admitted before 5 April 2009: cases A to C and the O.R. list
// from the membership type stored for the claim (nullopt when the type is unknown), case D from
// the case-D rates (`caseD`, ComputationLogic::CaseTypeD) whatever the type.
std::optional<CaseTypeRates> membershipSchedule(const ComputationLogic &l, const CaseTypeRates &caseD);

} // namespace claims::computation
