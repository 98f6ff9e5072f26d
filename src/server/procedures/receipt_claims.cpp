// MedicRep_ClaimsOfReceipt (receipt, membership type): the claims paid under one official receipt,
// each judged by all its payments as the payment windows take them, for the refundable and the
// underpayment schedules of a receipt. The receipt chooses the claims; a claim's figures are the
// claim's, as its payment list judges it: the hospital claim, what every receipt paid (with the tax
// withheld; under a case rate the doctors' payments too), what was refunded, the balance (the one rule of the lists and reports), what is still
// to be refunded and what is still owed. The membership type is the position the payment register
// window passes ("" or "0": every type). One row per claim, by patient and claim.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Money.h"
#include "shared/HospitalSettings.h"
#include "shared/Receivables.h"
#include "shared/lookups/ChargeLookups.h"

namespace {

using db::Connection;
using db::Recordset;
using shared::Money;

Recordset claimsOfReceipt(Connection &c, const QVariantList &args)
{
    const QString receipt = db::argText(args, 0).trimmed(), type = db::argText(args, 1).trimmed();
    const Recordset claims = c.open(
        QStringLiteral("SELECT t.IDNum, CASE WHEN COALESCE(t.LastName, '') = '' THEN COALESCE(t.PatientName, '') "
                       "ELSE TRIM(t.LastName || ', ' || COALESCE(t.FirstName, '')) END AS PatientName, COALESCE(t.TotalRefunded, 0) AS Refunded "
                       "FROM Medicare..tbMedPatient t WHERE t.IDNum IN (SELECT p.IDNum FROM Medicare..tbMedPayment p WHERE p.ORNumber = ?) "
                       "AND (? IN ('', '0') OR COALESCE(t.MemberType, '') = ?) ORDER BY PatientName, t.IDNum"),
        {receipt, type, type});
    const QString site = shared::storedClientName(c);
    Recordset out(QStringList{QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("Claimed"), QStringLiteral("Paid"),
                              QStringLiteral("Refunded"), QStringLiteral("Balance"), QStringLiteral("Refundable"), QStringLiteral("Underpaid")});
    for (int r = 0; r < claims.RecordCount(); ++r) {
        const QString id = db::valueText(claims.valueAt(r, 0)).trimmed();
        const shared::ClaimAccount account = shared::claimAccountOf(c, site, id);
        const Money claimed = account.hospitalReceivable(), paid = account.hospitalReceived(), refunded = Money::fromVariant(claims.valueAt(r, 2));
        const Money balance = shared::claimBalance(claimed, paid, refunded);
        out.addRow({id, db::valueText(claims.valueAt(r, 1)), claimed.toVariant(), paid.toVariant(), refunded.toVariant(), balance.toVariant(),
                    (balance.isNegative() ? -balance : Money()).toVariant(), (balance.isPositive() ? balance : Money()).toVariant()});
    }
    return out;
}

const db::ProcedureRegistrar kClaimsOfReceipt("Medicare..MedicRep_ClaimsOfReceipt", &claimsOfReceipt);

} // namespace
