/*
 * Settles which row a claim's two case-rate codes are read from, and copies the computation's
 * codes to the rows that repeat them. The first code alone decides: a computation holding only a
 * second code counts as holding none. claimFormFollowsComputation reads the stored computation, so
 * it has to run after that row is saved.
 */
#include "platform/suite/CaseRateHomes.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace suite::case_rate_homes {

namespace {

Codes read(db::Connection &c, const char *table, const QString &id)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(FirstICDRVS, '') AS FirstICDRVS, COALESCE(SecondICDRVS, '') AS SecondICDRVS "
                                                   "FROM Medicare..%1 WHERE IDNum = ?")
                                        .arg(QLatin1String(table)),
                                    {id});
    if (rs.isEmpty())
        return {};
    // Trimmed here, with NULL already turned to '', so padding or a NULL second code is no
    // difference to claimFormFollowsComputation and causes no update.
    return {rs.text(QStringLiteral("FirstICDRVS")).trimmed(), rs.text(QStringLiteral("SecondICDRVS")).trimmed()};
}

} // namespace

Codes computed(db::Connection &c, const QString &idNum)
{
    const Codes held = read(c, "tbMedActual", idNum.trimmed());
    return held.first.isEmpty() ? Codes{} : held;
}

Codes codes(db::Connection &c, const QString &idNum)
{
    const Codes held = computed(c, idNum);
    return held.first.isEmpty() ? read(c, "tbMedPatient", idNum.trimmed()) : held;
}

void claimFormFollowsComputation(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const Codes held = computed(c, id);
    if (held.first.isEmpty())
        return;
    // claim form 2's codes and the split case rates' row (where the claim has one)
    for (const char *table : {"tbMedPatient", "tbMedActual_Package"})
        if (read(c, table, id) != held)
            c.execute(QStringLiteral("UPDATE Medicare..%1 SET FirstICDRVS = ?, SecondICDRVS = ? WHERE IDNum = ?").arg(QLatin1String(table)),
                      {held.first, held.second.isEmpty() ? QVariant() : QVariant(held.second), id});
}

} // namespace suite::case_rate_homes
