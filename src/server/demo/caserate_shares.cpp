// The sample's case-rate computations, worked out by the computation window's own rules.
#include "platform/db/CaseRateSpread.h"
#include "platform/db/ComputationCalls.h"
#include "platform/db/Connection.h"
#include "server/demo/SampleData.h"

namespace server::demo {

using shared::Money;

namespace {
// The hospital share of the case rates asked for: the procedure's four categories added.
Money hospitalShare(const db::calls::CaseRateAmounts &a)
{
    Money total;
    for (Money m : a.both)
        total += m;
    return total;
}
} // namespace

QVector<Money> caseRateShares(db::Connection &c, bool inPatient, const QVector<Money> &actual, const CaseRateChoice &k)
{
    using db::calls::CaseRateAmounts;
    using db::calls::CaseRateComputation;
    const auto amounts = [&](const CaseRateComputation &call) {
        return CaseRateAmounts::fromRecordset(c.call(QStringLiteral("Medicare..Medic_CaseRateComputation"), call.toArgs()));
    };
    // What the window's spread divides (both case rates together), and the total its recompute
    // fits to (each case rate's hospital share alone, added).
    const CaseRateAmounts both = amounts({k.first, k.second, k.firstMultiplier, k.secondMultiplier});
    const Money caseRateTotal = hospitalShare(amounts({k.first, QStringLiteral("1"), k.firstMultiplier, 1}))
                                + hospitalShare(amounts({QStringLiteral("1"), k.second, 1, k.secondMultiplier}));
    // The window's rows: the four categories in-patient, without room and board out-patient.
    const int from = inPatient ? 0 : 1;
    const QVector<Money> rows = actual.mid(from, 4 - from);
    QVector<Money> fallback;
    for (int i = from; i < 4; ++i)
        fallback << both.both[i];
    QVector<Money> shares(rows.size());
    if (inPatient) {
        shares = shared::spreadCaseRateInPatient(rows, both.both[0], fallback).shares;
    } else if (const auto spread = shared::spreadCaseRateOutPatient(rows, both.both[0])) {
        shares = spread->shares;
    }
    shared::fitToCaseRate(shares, rows, shared::caseRateAbsorbingCategory(inPatient) - from, caseRateTotal);
    QVector<Money> out(4);
    for (int i = 0; i < shares.size(); ++i)
        out[from + i] = shares[i];
    return out;
}

QVector<Money> moneyOf(const QVector<Centavos> &amounts)
{
    QVector<Money> out;
    for (Centavos a : amounts)
        out << Money::fromCentavos(a);
    return out;
}

QVector<Centavos> centavosOf(const QVector<Money> &amounts)
{
    QVector<Centavos> out;
    for (Money m : amounts)
        out << m.centavos();
    return out;
}

QVector<Centavos> caseRateShares(db::Connection &c, bool inPatient, const QVector<Centavos> &actual, const CaseRateChoice &rates)
{
    return centavosOf(caseRateShares(c, inPatient, moneyOf(actual), rates));
}

} // namespace server::demo
