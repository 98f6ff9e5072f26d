// Stored procedures of the computation's support dialogs: late filing, relative values, the
// PhilHealth amount distribution and the manual allocation.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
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

namespace {

// The claim's compensable items for the distribution: revenue, item, description, quantity,
// amount, reference number (a column the dialog keeps hidden; two charges of one item are two
// rows), category code (the row's Position: "2" drugs, "3" x-ray/lab/others, "4" O.R.),
// PhilHealth share and type, in a stable order. The filter keeps one category; empty keeps all.
Recordset medicGetCompensablePHIC(Connection &c, const QVariantList &args)
{
    const QString filter = argText(args, 1).trimmed();
    QString sql = QStringLiteral("SELECT RevenueID AS Revenue, Code AS ItemID, Description, Quantity, Amount, COALESCE(RefNum, '') AS RefNum, "
                                 "Position AS Category, PHICAmount AS PHIC, '' AS Type FROM Medicare..Medic_Compensable "
                                 "WHERE IDNum = ? AND isCompensable = 0");
    QVariantList params{argText(args, 0)};
    if (!filter.isEmpty()) {
        sql += QStringLiteral(" AND Position = ?");
        params << filter;
    }
    sql += QStringLiteral(" ORDER BY Position, RevenueID, Code, RefNum");
    return c.open(sql, params);
}

const db::ProcedureRegistrar r7("Medic_GetCompensablePHIC", &medicGetCompensablePHIC);

} // namespace

namespace {

bool endsInDigit(const QString &id) { return !id.isEmpty() && id.back().unicode() < 128 && id.back().isDigit(); }

// The items of one revenue centre of a claim for the manual allocation, one row per item code and
// charging location (the claim's bill lines added up), in item order:
//   0 marker (blank), 1 ItemID, 2 Description, 3 PHICAmount (allocated so far to this claim,
//   revenue centre, item and location; 0 when none), 4 LocationID, 5 Amount (billed, net of
//   discount), 6 GrossAmount (before the discount), 7 spare, 8 isSenior, 9 InitialSenior
//   ("True" when the bill already carries a discount).
// The employee code and package are accepted for the caller's argument list; the items are the
// same for every user and package.
Recordset medicGetLoadRev(Connection &c, const QVariantList &args)
{
    const QString claim = argText(args, 0).trimmed();
    const QString revenue = argText(args, 2).trimmed();
    const QString table = endsInDigit(claim) ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOPDailyOut");
    const Recordset lines = c.open(
        QStringLiteral("SELECT b.ItemID AS ItemID, COALESCE(b.LocationID, '') AS LocationID, "
                       "COALESCE((SELECT MIN(i.Description) FROM Build_File..tbCoReferenceItem i WHERE i.ItemID = b.ItemID), b.ItemID) AS Description, "
                       "SUM(COALESCE(b.Amount, 0)) AS Amount, SUM(COALESCE(b.Discount, 0)) AS Discount "
                       "FROM %1 b WHERE b.IDNum = ? AND b.RevenueID = ? "
                       "GROUP BY b.ItemID, COALESCE(b.LocationID, '') ORDER BY b.ItemID, COALESCE(b.LocationID, '')")
            .arg(table),
        {claim, revenue});
    Recordset out({QStringLiteral("Marker"), QStringLiteral("ItemID"), QStringLiteral("Description"), QStringLiteral("PHICAmount"),
                   QStringLiteral("LocationID"), QStringLiteral("Amount"), QStringLiteral("GrossAmount"), QStringLiteral("Spare"),
                   QStringLiteral("isSenior"), QStringLiteral("InitialSenior")});
    for (int r = 0; r < lines.RecordCount(); ++r) {
        const shared::Money amount = shared::Money::fromVariant(lines.valueAt(r, QStringLiteral("Amount")));
        if (!amount.isPositive())
            continue; // credited in full: nothing to allocate
        const shared::Money discount = shared::Money::fromVariant(lines.valueAt(r, QStringLiteral("Discount"))).abs();
        const QString item = db::valueText(lines.valueAt(r, QStringLiteral("ItemID")));
        const QString location = db::valueText(lines.valueAt(r, QStringLiteral("LocationID")));
        const shared::Money allocated = shared::Money::fromVariant(
            c.scalar(QStringLiteral("SELECT COALESCE(SUM(PHICAmount), 0) FROM Medicare..tbmedsoa "
                                    "WHERE idnum = ? AND RevenueID = ? AND ItemID = ? AND COALESCE(LocationID, '') = ?"),
                     {claim, revenue, item, location}));
        const QString senior = discount.isPositive() ? QStringLiteral("True") : QStringLiteral("False");
        out.addRow({QString(), item, db::valueText(lines.valueAt(r, QStringLiteral("Description"))),
                    allocated.isZero() ? QStringLiteral("0") : allocated.plainText(), location, amount.plainText(),
                    (amount + discount).plainText(), QString(), senior, senior});
    }
    return out;
}

const db::ProcedureRegistrar r9("Medicare..Medic_GetLoadRev", &medicGetLoadRev);

} // namespace
