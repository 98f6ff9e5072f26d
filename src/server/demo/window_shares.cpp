// The sample's computations worked out by the computation window of each claim's era, by its own
// rules.
#include "platform/db/CaseTypeCeilings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/demo/SampleData.h"
#include "shared/Eras.h"

#include <stdexcept>

namespace server::demo {

using shared::Money;

namespace {
QDate hospitalDate(db::Connection &c, const char *column)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedHospital").arg(QLatin1String(column)));
    return v.isNull() ? QDate() : db::toDateTime(v).date();
}
} // namespace

shared::RatesEra sampleRatesEra(db::Connection &c, const QDate &admitted)
{
    return shared::ratesEra(admitted, hospitalDate(c, "ACRFormsImplementationDate"));
}

QVector<Money> windowShares(db::Connection &c, const QString &claim, const QVector<Money> &actual, const WindowChoice &k)
{
    const shared::RatesEra era = sampleRatesEra(c, k.admitted.date());
    if (era == shared::RatesEra::AllCaseRate)
        return k.rates.first == QLatin1String(packages::None) ? QVector<Money>(4) : caseRateShares(c, k.inPatient, actual, k.rates);
    if (era != shared::RatesEra::Rates2009)
        throw std::invalid_argument("the sample computes no claim of its era through the window's rules");
    // The window's rows: the four categories in-patient, without room and board out-patient; each
    // category's allowed amount is its bill (nobody slashed the sample's claims).
    QVector<shared::ComputeRow> rows;
    for (int i = k.inPatient ? 0 : 1; i < 4; ++i)
        rows.append({shared::ComputeCategory(i), actual[i], Money(), actual[i], actual[i]});
    const auto shares = [&] {
        QVector<Money> out(4);
        for (const shared::ComputeRow &r : rows)
            out[int(r.category)] = r.philHealth;
        return out;
    };
    // A package of the list applies to an admission after the benefits date (without that date to
    // every admission).
    const QDate benefits = hospitalDate(c, "BenefitsImplementationDate");
    const bool listed = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE Status = 1 AND PackageID = ?"), {k.rates.first}).toInt() > 0;
    if (k.rates.first != QLatin1String(packages::None) && listed && (!benefits.isValid() || k.admitted.date() > benefits)) {
        // The sample site's package leaves the window's commands as they are (no fixed split for a
        // visit whose bill is below the package).
        if (const auto spread = shared::packageShares(rows, shared::packageAmounts(c, k.rates.first), k.inPatient, false))
            for (int r = 0; r < rows.size(); ++r)
                rows[r].philHealth = (*spread)[r];
        return shares();
    }
    // The case type's ceilings for the claim's member type (its claim row's, else its member's),
    // over the days of the stay the in-patient window counts (at most 45; a stay not discharged
    // yet counts to today).
    const db::Recordset type = c.call(QStringLiteral("Medicare..Medic_GetMemberType"), {claim});
    const int memberType = type.isEmpty() ? 0 : type.text(QStringLiteral("MemberType")).trimmed().toInt();
    if (const auto rates = shared::newRatesSchedule(c, k.caseIndex, memberType, k.admitted)) {
        const QDate end = k.discharged.isValid() && k.discharged.date().year() > 1900 ? k.discharged.date() : c.serverToday();
        const int days = k.inPatient ? int(std::min<qint64>(45, k.admitted.date().daysTo(end))) : 0;
        shared::applyCaseTypeCeilings(c, rows, *rates, {k.caseIndex, days, k.inPatient, QString()}, false);
    }
    return shares();
}

QVector<Centavos> windowShares(db::Connection &c, const QString &claim, const QVector<Centavos> &actual, const WindowChoice &choice)
{
    return centavosOf(windowShares(c, claim, moneyOf(actual), choice));
}

} // namespace server::demo
