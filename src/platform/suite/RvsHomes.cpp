/*
 * Keeps the RVS code of a claim's operation alike in the computation, the claim form 2 box and one
 * diagnosis line. Readers go through computed() and claimRvs(), where the computation's code wins
 * over the box, and follower() decides which line belongs to the code. The writers read the stored
 * computation again, so the computation's row must be saved before they run. When a computation's
 * code changes, operationLineMoves goes before claimFormFollowsComputation, with the previous code
 * fetched by claimRvs before the save.
 */
#include "platform/suite/RvsHomes.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>
#include <QVector>

namespace suite::rvs_homes {

namespace {

// Only a capital D at the very end counts, so callers pass the number already trimmed.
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

// The claim's diagnosis lines in line order (line 2 before line 10), with their codes trimmed.
QVector<Line> lines(db::Connection &c, const QString &id)
{
    QVector<Line> out;
    for (const QVariantList &r : c.open(QStringLiteral("SELECT DiagID, COALESCE(TRIM(RVSCode), '') FROM Medicare..tbMedDiagnosis WHERE IDNum = ? "
                                                       "ORDER BY LENGTH(DiagID), DiagID"),
                                        {id})
                                     .rows())
        out.push_back({db::valueText(r[0]), db::valueText(r[1]).trimmed()});
    return out;
}

// The line that follows `code` (none: an empty Line).
Line followerOf(const QVector<Line> &all, const QString &code, const QString &previous = {})
{
    QStringList codes;
    for (const Line &l : all)
        codes << l.code;
    const int at = follower(codes, code, previous);
    // An empty Line stands for "no line follows"; its empty diagId makes store() do nothing.
    return at < 0 ? Line{} : all[at];
}

void store(db::Connection &c, const QString &id, const Line &line, const QString &code)
{
    // The comparison uses the code as read by lines(), so a line already holding the code is not
    // written again.
    if (!line.diagId.isEmpty() && line.code != code)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedDiagnosis SET RVSCode = ? WHERE IDNum = ? AND DiagID = ?"), {code, id, line.diagId});
}

} // namespace

QString computed(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // A direct filer's claim answers empty here, so the functions that depend on a held code leave
    // its claim form 2 alone.
    if (id.isEmpty() || directFiler(id))
        return {};
    return c.scalar(QStringLiteral("SELECT COALESCE(RVS, '') FROM Medicare..tbMedActual WHERE IDNum = ?"), {id}).toString().trimmed();
}

QString claimRvs(db::Connection &c, const QString &idNum)
{
    const QString held = computed(c, idNum);
    return held.isEmpty() ? boxCode(c, idNum.trimmed()) : held;
}

int follower(const QStringList &codes, const QString &code, const QString &previous)
{
    const QString wanted = code.trimmed(), before = previous.trimmed();
    if (codes.isEmpty())
        return -1;
    // The new code is looked for on every line before the previous one is tried. With lines A1 and
    // C3, code B2 and previous C3, the second line (index 1) follows. If several lines hold the
    // same code, the first is taken.
    for (const QString &held : {wanted, before})
        if (!held.isEmpty())
            for (int i = 0; i < codes.size(); ++i)
                if (codes[i].trimmed() == held)
                    return i;
    // No line holds it: the one line holding a code follows, or the first where none does; a line
    // holding another procedure's code beside a second such line is that procedure's alone.
    int coded = -1;
    // Lines "", A1, "" give index 1 for an unknown code, as only one is coded; A1 and C3 give -1;
    // lines without codes give 0.
    for (int i = 0; i < codes.size(); ++i)
        if (!codes[i].trimmed().isEmpty()) {
            if (coded >= 0)
                return -1;
            coded = i;
        }
    return coded >= 0 ? coded : 0;
}

QString operationLine(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    return followerOf(lines(c, id), claimRvs(c, id)).diagId;
}

QString lineCode(db::Connection &c, const QString &idNum, const QString &diagId, const QString &stored)
{
    const QString id = idNum.trimmed(), held = computed(c, id);
    if (held.isEmpty())
        return stored;
    const Line line = followerOf(lines(c, id), held);
    // The computation's code replaces the stored one on the operation line only; other lines and
    // claims without a held code answer `stored` unchanged.
    return !line.diagId.isEmpty() && diagId.trimmed() == line.diagId.trimmed() ? held : stored;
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
    // The same choice of line is made as in operationLineMoves, so the question names the line the
    // save would overwrite. No following line means an empty code, which own() rejects.
    if (const Line line = followerOf(lines(c, id), next, claimRvs(c, id)); own(line.code))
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
    // The last condition leaves a box that already holds the code unwritten.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET RVS = ? WHERE IDNum = ? AND COALESCE(TRIM(RVS), '') <> ?"), {held, id, held});
    store(c, id, followerOf(lines(c, id), held), held);
}

void operationLineMoves(db::Connection &c, const QString &idNum, const QString &previous)
{
    const QString id = idNum.trimmed();
    const QString held = computed(c, id);
    if (held.isEmpty() || !claimFormStored(c, id))
        return;
    // Passing `previous` settles what the keeper alone cannot. With lines A1 and C3, a claim that
    // held A1 and a computation now at B2, the first line becomes B2; without it two foreign codes
    // would mean no line follows. The keeper then finds B2 in place.
    store(c, id, followerOf(lines(c, id), held, previous), held);
}

void operationLineTakes(db::Connection &c, const QString &idNum, const QString &code, const QString &previous)
{
    const QString id = idNum.trimmed(), typed = code.trimmed(), before = previous.trimmed();
    const QVector<Line> all = lines(c, id);
    // A box emptied empties only the line that held its code.
    if (typed.isEmpty()) {
        // Without a previous code there is no line to empty. Otherwise only the first line holding
        // it is cleared, and duplicates further down keep theirs.
        if (!before.isEmpty())
            for (const Line &l : all)
                if (l.code == before) {
                    store(c, id, l, typed);
                    break;
                }
        return;
    }
    store(c, id, followerOf(all, typed, before), typed);
}

QString followNote()
{
    return QStringLiteral("The RVS code of the operation is this claim's computation's: change it with the computation window's RVS button.");
}

} // namespace suite::rvs_homes
