#include "platform/suite/RvsHomes.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace suite::rvs_homes {

namespace {

bool directFiler(const QString &id) { return id.endsWith(QLatin1Char('D')); }

bool claimFormStored(db::Connection &c, const QString &id)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id}).toInt() > 0;
}

QString boxCode(db::Connection &c, const QString &id)
{
    return c.scalar(QStringLiteral("SELECT COALESCE(RVS, '') FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id}).toString().trimmed();
}

struct Line {
    QString diagId, code;
};

// The operation line and its stored code: the first line holding a code, else the first line.
Line operation(db::Connection &c, const QString &id)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT DiagID, COALESCE(TRIM(RVSCode), '') AS RVSCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ? "
                                                   "ORDER BY CASE WHEN COALESCE(TRIM(RVSCode), '') <> '' THEN 0 ELSE 1 END, LENGTH(DiagID), DiagID LIMIT 1"),
                                    {id});
    if (rs.isEmpty())
        return {};
    return {rs.text(QStringLiteral("DiagID")), rs.text(QStringLiteral("RVSCode"))};
}

} // namespace

QString computed(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (id.isEmpty() || directFiler(id))
        return {};
    return c.scalar(QStringLiteral("SELECT COALESCE(RVS, '') FROM Medicare..tbMedActual WHERE IDNum = ?"), {id}).toString().trimmed();
}

QString claimRvs(db::Connection &c, const QString &idNum)
{
    const QString held = computed(c, idNum);
    return held.isEmpty() ? boxCode(c, idNum.trimmed()) : held;
}

QString operationLine(db::Connection &c, const QString &idNum) { return operation(c, idNum.trimmed()).diagId; }

QString lineCode(db::Connection &c, const QString &idNum, const QString &diagId, const QString &stored)
{
    const QString held = computed(c, idNum);
    if (held.isEmpty() || diagId.trimmed() != operationLine(c, idNum).trimmed())
        return stored;
    return held;
}

QString changesQuestion(db::Connection &c, const QString &idNum, const QString &code)
{
    const QString id = idNum.trimmed(), next = code.trimmed();
    if (next.isEmpty() || directFiler(id) || !claimFormStored(c, id))
        return {};
    const QString held = computed(c, id);
    // A place holds the clerk's own code when it is neither the computation's as stored nor the
    // code this save stores.
    const auto own = [&](const QString &stored) { return !stored.isEmpty() && stored != held && stored != next; };
    QStringList places;
    if (const QString box = boxCode(c, id); own(box))
        places << QStringLiteral("the RVS code %1 in its \"Relative Values Scale\" box").arg(box);
    if (const Line line = operation(c, id); own(line.code))
        places << QStringLiteral("the RVS code %1 on its diagnosis line %2").arg(line.code, line.diagId.trimmed());
    if (places.isEmpty())
        return {};
    return QStringLiteral("Claim form 2 holds %1, which this computation's RVS code %2 replaces (the RVS code of the claim's operation is its "
                          "computation's once it holds one).\n\nSave this computation and claim form 2 alike?\n\nYes saves both with %2; No saves "
                          "nothing, neither this computation nor claim form 2.")
        .arg(places.join(QStringLiteral(" and ")), next);
}

void claimFormFollowsComputation(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const QString held = computed(c, id);
    if (held.isEmpty() || !claimFormStored(c, id))
        return;
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET RVS = ? WHERE IDNum = ? AND COALESCE(TRIM(RVS), '') <> ?"), {held, id, held});
    const Line line = operation(c, id);
    if (!line.diagId.isEmpty() && line.code != held)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedDiagnosis SET RVSCode = ? WHERE IDNum = ? AND DiagID = ?"), {held, id, line.diagId});
}

void operationLineTakes(db::Connection &c, const QString &idNum, const QString &code)
{
    const QString id = idNum.trimmed(), typed = code.trimmed();
    const Line line = operation(c, id);
    if (!line.diagId.isEmpty() && line.code != typed)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedDiagnosis SET RVSCode = ? WHERE IDNum = ? AND DiagID = ?"), {typed, id, line.diagId});
}

QString followNote()
{
    return QStringLiteral("The RVS code of the operation is this claim's computation's: change it with the computation window's RVS button.");
}

} // namespace suite::rvs_homes
