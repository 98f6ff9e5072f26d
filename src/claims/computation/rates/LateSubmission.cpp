/*
 * Asks and records a claim's late-filing facts, one stored procedure call per method on the
 * default connection, which is looked up anew for each call; no answer is kept between calls.
 */
#include "claims/computation/rates/LateSubmission.h"

#include "platform/db/DefaultConnection.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

namespace claims::computation::rates {

namespace {
db::Connection &conn() { return db::requireDefaultConnection(); }
} // namespace

bool LateSubmission::isLate(const QString &strIdNum) const
{
    const db::Recordset rs = conn().call(QStringLiteral("Medicare..Medic_LateSubmissionInfo"), {strIdNum.trimmed()});
    if (rs.RecordCount() == 0)
        return false;
    const QVariant v = rs.valueAt(0, QStringLiteral("LateSubmission"));
    bool ok = false;
    const double n = v.toDouble(&ok);
    // A null or non-numeric value counts as not late, and so does a number other than exactly 1,
    // such as 2.
    return !v.isNull() && ok && n == 1.0;
}

bool LateSubmission::ComputationInBilling(const QString &strIdNum) const
{
    return conn().call(QStringLiteral("Medicare..Medic_ComputationInBilling"), {strIdNum.trimmed()}).RecordCount() > 0;
}

void LateSubmission::UpdateLateSubmission(const QString &strIdNum, bool blnLateSubmission) const
{
    conn().call(QStringLiteral("Medicare..Medic_UpdateLateSubmission"),
                {strIdNum.trimmed(), blnLateSubmission ? QStringLiteral("1") : QStringLiteral("0")});
}

LateSubmission &LateSubmissionCheck()
{
    // Built on the first call; the class has no fields, so callers share no state through it.
    static LateSubmission instance;
    return instance;
}

} // namespace claims::computation::rates
