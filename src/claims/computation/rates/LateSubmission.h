#pragma once
#include <QString>

namespace claims::computation::rates {

// The late-filing questions of a claim, each through its stored procedure; the claim is passed
// trimmed. Database errors reach the caller as db::Error.
class LateSubmission {
public:
    // True when the claim is marked as filed late (the first row's LateSubmission is 1).
    bool isLate(const QString &strIdNum) const;
    // True when billing already computed the claim (the procedure returns a row).
    bool ComputationInBilling(const QString &strIdNum) const;
    // Stores the clerk's late-filing mark ("1" or "0").
    void UpdateLateSubmission(const QString &strIdNum, bool blnLateSubmission) const;
};

// The one instance of the run.
LateSubmission &LateSubmissionCheck();

} // namespace claims::computation::rates
