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

namespace {

// The RVS code and RUV recorded with the claim's computation; no row without a code.
Recordset medicGetAutomaticRUVPoint(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT RVS AS code, RUV AS Unit FROM Medicare..tbMedActual WHERE IDNum = ? AND COALESCE(RVS, '') <> ''"),
                  {argText(args, 0)});
}

// The peso amount of a relative unit value: the RUV (read from the caption's leading number)
// times the hospital's PCF, to the centavo. The surgeon's fee (Medic_GetNewRVUPts) and the
// shown amount (Medic_GetRVUPts) are the same conversion.
Recordset rvuAmount(Connection &c, const QVariantList &args)
{
    const shared::Money ruv = shared::Money::readOrZero(argText(args, 0));
    const shared::Money pcf = shared::Money::fromVariant(c.scalar(QStringLiteral("SELECT PCF FROM Medicare..tbMedHospital LIMIT 1")));
    Recordset out({QStringLiteral("Amount")});
    out.addRow({pcf.times(ruv.centavos(), 100, shared::Rounding::HalfAway).toVariant()});
    return out;
}

const db::ProcedureRegistrar r4("Medicare..Medic_GetAutomaticRUVPoint", &medicGetAutomaticRUVPoint);
const db::ProcedureRegistrar r5("Medicare..Medic_GetNewRVUPts", &rvuAmount);
const db::ProcedureRegistrar r6("Medicare..Medic_GetRVUPts", &rvuAmount);

} // namespace
