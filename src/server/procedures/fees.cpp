// Stored procedures of the computation's support dialogs: late filing, relative values, the
// PhilHealth amount distribution and the manual allocation.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"

namespace {

using db::argText;
using db::Connection;
using db::Recordset;

// LateSubmission of the claim's mark; no row when the claim has none.
Recordset medicLateSubmissionInfo(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT LateSubmission FROM Medicare..tbMedLateSubmission WHERE IDNum = ?"), {argText(args, 0)});
}

// A row when billing computed the claim.
Recordset medicComputationInBilling(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedLateSubmission WHERE IDNum = ? AND ComputedInBilling = 1"),
                  {argText(args, 0)});
}

// Stores the mark ("1" late, anything else not late), keeping the billing flag.
Recordset medicUpdateLateSubmission(Connection &c, const QVariantList &args)
{
    db::schema::upsert(c, QStringLiteral("Medicare"), QStringLiteral("tbMedLateSubmission"),
                       {{QStringLiteral("IDNum"), argText(args, 0)}},
                       {{QStringLiteral("LateSubmission"), argText(args, 1) == QLatin1String("1") ? 1 : 0}});
    return {};
}

const db::ProcedureRegistrar r1("Medicare..Medic_LateSubmissionInfo", &medicLateSubmissionInfo);
const db::ProcedureRegistrar r2("Medicare..Medic_ComputationInBilling", &medicComputationInBilling);
const db::ProcedureRegistrar r3("Medicare..Medic_UpdateLateSubmission", &medicUpdateLateSubmission);

} // namespace
