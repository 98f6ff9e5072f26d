#pragma once
// A claim's case rates are its computation's: the packages and multipliers chosen, their codes
// (the ICD or RVS code each was picked by) and their figures (each one's hospital part and
// professional fee, the totals) are kept in the computation's row (Medicare..tbMedActual, with
// the split case rates' row tbMedActual_Package beside it, written by the same save). Claim form
// 2 keeps the two codes too (Medicare..tbMedPatient.FirstICDRVS, SecondICDRVS), which the older
// forms and the reports read: they follow the computation's once it holds a first code, written
// by every save of the computation and of claim form 2 (whose code boxes are then shut). A claim
// not computed yet keeps claim form 2's own.
//
// Every reader of the codes reads them here (codes), and of the case rates' amounts through the
// database's MedicRep_CaseRates (server::claimCaseRates), which reads the figures the
// computation's save stored with the case rate it chose.
#include <QString>

namespace db {
class Connection;
}

namespace suite::case_rate_homes {

struct Codes {
    QString first, second;
    bool operator==(const Codes &) const = default;
};

// The codes the claim's computation holds; none (both empty) when it holds no first code.
Codes computed(db::Connection &c, const QString &idNum);

// The claim's case-rate codes as every form reads them: the computation's where it holds a first
// code, else claim form 2's.
Codes codes(db::Connection &c, const QString &idNum);

// Claim form 2's two codes, and the split case rates' row's (tbMedActual_Package), take the
// computation's, where it holds a first code (inside the writer's transaction).
void claimFormFollowsComputation(db::Connection &c, const QString &idNum);

} // namespace suite::case_rate_homes
