// Stored procedures of the payment registers window: the receipts (or accounts-payable vouchers)
// under which claims were paid, narrowed by member type, a number prefix and a payment-date range,
// and the claims paid under one receipt or voucher.
//
// Lists: the number, the first payment date ("MM/dd/yyyy") and the total paid, one row per number.
// Breakdowns: Adm. #, patient, amount paid, confinement and hospital number, one row per claim.
// The search text matches the start of the number as typed (no wildcards). Date texts may be
// empty (no range).
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Money.h"

#include <QMap>

namespace {
using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;

// Selects which column of the payment table supplies the number, and how the first column of a
// list is named.
enum class By { Receipt, Voucher };

// One payment with its claim's details. In the breakdown the same structure carries a claim's
// running total: the first payment met is kept and later amounts are added to it.
struct Payment {
    QString number, idNum, patient, memberType, confinement, hospNum;
    QDateTime paid;
    Money amount;
};

// Reads all payments that carry a number of the chosen kind; both callers then filter them in
// memory. A payment whose claim row is missing is kept by the left join, with a blank member type,
// so it can appear in the lists of every type.
QVector<Payment> payments(Connection &c, By by)
{
    const QString number = by == By::Receipt ? QStringLiteral("p.ORNumber") : QStringLiteral("p.APVNum");
    // The loop below reads these columns by position, 0 to 8, so a change to the SELECT order must
    // be repeated there. Sorting by claim within a number also sets the row order of the
    // breakdown.
    const Recordset rs = c.open(
        QStringLiteral("SELECT COALESCE(%1, ''), p.IDNum, TRIM(COALESCE(t.LastName, '') || ', ' || COALESCE(t.FirstName, '') || ' ' || "
                       "COALESCE(t.MiddleName, '')), COALESCE(t.MemberType, ''), t.AdmDate, t.dcrdate, COALESCE(t.HospNum, ''), p.DatePaid, "
                       "COALESCE(p.Amount, 0) FROM Medicare..tbMedPayment p LEFT JOIN Medicare..tbMedPatient t ON t.IDNum = p.IDNum "
                       "ORDER BY 1, p.IDNum, p.PaymentOrder")
            .arg(number));
    QVector<Payment> out;
    // Dates up to 1 January 1900 stand for no date and give a blank.
    const auto day = [](const QVariant &v) {
        const QDateTime d = db::toDateTime(v);
        return d.isValid() && d.date() > QDate(1900, 1, 1) ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    };
    for (int r = 0; r < rs.RecordCount(); ++r) {
        Payment p;
        p.number = rs.valueAt(r, 0).toString().trimmed();
        // A payment without this kind of number is left out, so one that has only a voucher number
        // does not appear among the receipts.
        if (p.number.isEmpty())
            continue;
        p.idNum = rs.valueAt(r, 1).toString();
        p.patient = rs.valueAt(r, 2).toString();
        p.memberType = rs.valueAt(r, 3).toString().trimmed();
        // The dash is written even when a date is blank, so a claim without a discharge date reads
        // "03/01/2009-".
        p.confinement = day(rs.valueAt(r, 4)) + QLatin1Char('-') + day(rs.valueAt(r, 5));
        p.hospNum = rs.valueAt(r, 6).toString();
        p.paid = db::toDateTime(rs.valueAt(r, 7));
        p.amount = Money::fromVariant(rs.valueAt(r, 8));
        out.append(p);
    }
    return out;
}

// (member type?), search, (start, end?)
Recordset list(Connection &c, const QVariantList &a, By by, bool oneType, bool range)
{
    // The index moves only past arguments the variant really has. With type and range the order is
    // type 0, search 1, start 2, end 3; without a type the search is 0 and the dates are 1 and 2.
    // These reads must therefore stay in this order.
    int i = 0;
    const QString memberType = oneType ? argText(a, i++).trimmed() : QString();
    const QString search = argText(a, i++).trimmed();
    const QDateTime from = range ? db::toDateTime(argText(a, i++).trimmed()) : QDateTime();
    const QDateTime to = range ? db::toDateTime(argText(a, i++).trimmed()) : QDateTime();
    // The map groups payments by number and keeps the numbers sorted as text, so "10" comes before
    // "9". Keys differ by letter case, although the search below ignores it.
    QMap<QString, QPair<QDateTime, Money>> numbers;
    for (const Payment &p : payments(c, by)) {
        if (oneType && p.memberType != memberType)
            continue;
        // An empty search text is a prefix of every number, so it filters nothing out.
        if (!p.number.startsWith(search, Qt::CaseInsensitive))
            continue;
        // Each bound applies only when it holds a valid date, so a range can be open at either
        // end. Whole days are compared: a payment made at 3 PM on the end date still counts.
        if (from.isValid() && p.paid.date() < from.date())
            continue;
        if (to.isValid() && p.paid.date() > to.date())
            continue;
        auto it = numbers.find(p.number);
        if (it == numbers.end())
            numbers.insert(p.number, {p.paid, p.amount});
        else {
            // Payments arrive by claim and payment order, not by date, so the earliest date has to
            // be searched for; a missing date gives way to the first valid one.
            if (p.paid.isValid() && (!it->first.isValid() || p.paid < it->first))
                it->first = p.paid;
            // Only payments that passed the filters are added. A receipt with 1,000 inside the
            // date range and 500 outside it shows 1,000.
            it->second += p.amount;
        }
    }
    Recordset out(QStringList{by == By::Receipt ? QStringLiteral("ORNumber") : QStringLiteral("APVNum"), QStringLiteral("DatePaid"),
                              QStringLiteral("Amount")});
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        out.addRow({it.key(), it->first.isValid() ? it->first.toString(QStringLiteral("MM/dd/yyyy")) : QString(), it->second.toVariant()});
    return out;
}

// number, (member type?)
Recordset breakdown(Connection &c, const QVariantList &a, By by, bool oneType)
{
    // Unlike the search in the lists, this must equal the whole number, including letter case. An
    // empty number finds nothing, because payments() drops blank numbers.
    const QString number = argText(a, 0).trimmed();
    const QString memberType = oneType ? argText(a, 1).trimmed() : QString();
    Recordset out(QStringList{QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("Amount"), QStringLiteral("Confinement"),
                              QStringLiteral("HospNum")});
    // Maps each claim to its index in claims, so the vector keeps the order in which claims were
    // first met. Two payments of 1,000 and 500 for one claim under the receipt become one row of
    // 1,500.
    QMap<QString, int> rowOf;
    QVector<Payment> claims;
    for (const Payment &p : payments(c, by)) {
        if (p.number != number || (oneType && p.memberType != memberType))
            continue;
        if (rowOf.contains(p.idNum)) {
            claims[rowOf[p.idNum]].amount += p.amount;
        } else {
            // The size is taken before the append, so it is the index the new entry is about to
            // get.
            rowOf.insert(p.idNum, int(claims.size()));
            claims.append(p);
        }
    }
    for (const Payment &p : claims)
        out.addRow({p.idNum, p.patient, p.amount.toVariant(), p.confinement, p.hospNum});
    return out;
}

// The registrar is given a plain function, which has no room for extra settings. As template
// arguments the flags make each combination a function of its own that can be registered.
template <By B, bool OneType, bool Range>
Recordset lister(Connection &c, const QVariantList &a)
{
    return list(c, a, B, OneType, Range);
}
template <By B, bool OneType>
Recordset breaker(Connection &c, const QVariantList &a)
{
    return breakdown(c, a, B, OneType);
}

constexpr By R = By::Receipt;
constexpr By V = By::Voucher;

// The OneType and Range flags must agree with what the callers pass, because they decide the
// argument positions. The names with "All" take no member type, so the search text is their first
// argument.
const db::ProcedureRegistrar r1("Medicare..Medic_ORList", &lister<R, true, false>);
const db::ProcedureRegistrar r2("Medicare..Medic_ORListByDateRange", &lister<R, true, true>);
const db::ProcedureRegistrar r3("Medicare..Medic_APVList", &lister<V, true, false>);
const db::ProcedureRegistrar r4("Medicare..Medic_APVListByDateRange", &lister<V, true, true>);
const db::ProcedureRegistrar r5("Medicare..Medic_ORListAll", &lister<R, false, false>);
const db::ProcedureRegistrar r6("Medicare..Medic_ORListAllByDateRange", &lister<R, false, true>);
const db::ProcedureRegistrar r7("Medicare..Medic_APVListAll", &lister<V, false, false>);
const db::ProcedureRegistrar r8("Medicare..Medic_APVListAllByDateRange", &lister<V, false, true>);
// In the breakdowns the number always comes first; only the two names without "All" read a member
// type after it.
const db::ProcedureRegistrar r9("Medicare..Medic_ORBreakDownList", &breaker<R, true>);
const db::ProcedureRegistrar r10("Medicare..Medic_APVBreakDownList", &breaker<V, true>);
const db::ProcedureRegistrar r11("Medicare..Medic_ORBreakDownListAll", &breaker<R, false>);
const db::ProcedureRegistrar r12("Medicare..Medic_APVBreakDownListAll", &breaker<V, false>);

} // namespace
