// Stored procedures of the batch payment window: the payments stored under one official receipt,
// the claims paid under it and the doctors' net payments under it.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Money.h"
#include "shared/HospitalSettings.h"
#include "shared/lookups/ChargeLookups.h"

namespace {
using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;

// The receipt's stored payments, earliest first: IDNum, ORNumber, DatePaid, PaymentOrder.
Recordset validateORPayment(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT IDNum, ORNumber, DatePaid, PaymentOrder FROM Medicare..tbMedPayment WHERE ORNumber = ? "
                                 "ORDER BY DatePaid, IDNum, PaymentOrder"),
                  {argText(a, 0).trimmed()});
}

// The payments under a receipt, one row per payment: IdNum, PatientName, Confinement, DatePaid,
// Amount (the net paid), Claim (what the claim asks of PhilHealth as its payment list judges it,
// shared::ClaimAccount::hospitalReceivable), Status (the claim's standing by that account), Tax,
// PF (the doctors' payments recorded under the receipt on that claim, on the claim's first row
// only) and the row's own PaymentOrder. The date argument is accepted as the window sends it; the receipt alone names
// the rows.
Recordset loadListORPayment(Connection &c, const QVariantList &a)
{
    const QString receipt = argText(a, 0).trimmed();
    const Recordset rows = c.open(
        QStringLiteral("SELECT p.IDNum, TRIM(COALESCE(t.LastName, '') || ', ' || COALESCE(t.FirstName, '') || ' ' || COALESCE(t.MiddleName, '')) "
                       "AS PatientName, t.AdmDate, t.dcrdate, p.DatePaid, COALESCE(p.Amount, 0) AS Amount, COALESCE(p.Tax, 0) AS Tax, p.PaymentOrder, "
                       "(SELECT COALESCE(SUM(COALESCE(d.Payment, 0)), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum AND d.ornumber = p.ORNumber) "
                       "AS PF "
                       "FROM Medicare..tbMedPayment p LEFT JOIN Medicare..tbMedPatient t ON t.IDNum = p.IDNum "
                       "WHERE p.ORNumber = ? ORDER BY PatientName, p.IDNum, p.PaymentOrder"),
        {receipt});
    Recordset out(QStringList{QStringLiteral("IdNum"), QStringLiteral("PatientName"), QStringLiteral("Confinement"), QStringLiteral("DatePaid"),
                              QStringLiteral("Amount"), QStringLiteral("Claim"), QStringLiteral("Status"), QStringLiteral("Tax"), QStringLiteral("PF"),
                              QStringLiteral("PaymentOrder")});
    const auto day = [](const QVariant &v) {
        const QDateTime d = db::toDateTime(v);
        return d.isValid() && d.date() > QDate(1900, 1, 1) ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    };
    const QString site = shared::storedClientName(c);
    const auto statusOf = [](shared::PaymentStanding s) {
        return s == shared::PaymentStanding::Under ? QStringLiteral("Under Paid") : s == shared::PaymentStanding::Fully ? QStringLiteral("Fully Paid")
                                                                                                                  : QStringLiteral("Over Paid");
    };
    QString previous;
    for (int r = 0; r < rows.RecordCount(); ++r) {
        const QString id = rows.valueAt(r, 0).toString();
        QString confinement = day(rows.valueAt(r, 2));
        if (const QString out = day(rows.valueAt(r, 3)); !out.isEmpty())
            confinement += QLatin1Char('-') + out;
        const Money amount = Money::fromVariant(rows.valueAt(r, 5));
        const shared::ClaimAccount account = shared::claimAccountOf(c, site, id);
        const QString status = statusOf(account.hospitalStanding());
        // The doctors' payments of a claim count once, however many payments it has here.
        const Money pf = id == previous ? Money() : Money::fromVariant(rows.valueAt(r, 8));
        previous = id;
        out.addRow({id, rows.valueAt(r, 1).toString(), confinement, day(rows.valueAt(r, 4)), amount.toVariant(), account.hospitalReceivable().toVariant(), status,
                    Money::fromVariant(rows.valueAt(r, 6)).toVariant(), pf.toVariant(), rows.valueAt(r, 7).toInt()});
    }
    return out;
}

// What the doctors' payments under a receipt take from it: PF_Net, the sum of their payments
// (PhilHealth's tax on them is withheld in the hospital's payment rows; what the hospital then
// withholds from a doctor, his Net, is the hospital's own business with him).
Recordset loadORPFPayment(Connection &c, const QVariantList &a)
{
    const Money net = Money::fromVariant(c.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) FROM Medicare..tbMedDoctors WHERE ornumber = ?"),
                                                  {argText(a, 0).trimmed()}));
    Recordset rs(QStringList{QStringLiteral("PF_Net")});
    rs.addRow({net.toVariant()});
    return rs;
}

const db::ProcedureRegistrar r1("Medicare..Medic_ValidateORPayment", &validateORPayment);
const db::ProcedureRegistrar r2("Medicare..Medic_LoadListORPayment", &loadListORPayment);
const db::ProcedureRegistrar r3("Medicare..Medic_LoadORPFPayment", &loadORPFPayment);

} // namespace
