#include "platform/db/ClaimFunctions.h"

namespace db {

namespace {

// Whether the claim number is a direct filer's: it ends in an upper-case "D" (shared::claimKindOf).
QString directFiler(const QString &claim) { return QStringLiteral("SUBSTR(TRIM(%1), LENGTH(TRIM(%1)), 1) = 'D'").arg(claim); }

// The sum of a claim's columns in a table, 0 when it has no row there. The table's alias is one no
// calling statement uses, since the statement is also written inline into the caller's.
QString sumOf(const QStringList &columns, const QString &table, const QString &claim)
{
    QStringList terms;
    for (const QString &c : columns)
        terms << QStringLiteral("COALESCE(claim_rows_.%1, 0)").arg(c);
    return QStringLiteral("(SELECT COALESCE(SUM(%1), 0) FROM %2 claim_rows_ WHERE claim_rows_.IDNum = %3)")
        .arg(terms.join(QStringLiteral(" + ")), table, claim);
}

// Whether the claim's computation holds charges (suite::charge_homes::followsComputation): a row
// of the case type or case rates alone computed none.
QString computed(const QString &claim)
{
    QStringList held;
    for (const char *c : {"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR", "MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "PatientRoomBoard",
                          "PatientDrug", "PatientOthers", "PatientOR"})
        held << QStringLiteral("COALESCE(claim_computed_.%1, 0) <> 0").arg(QLatin1String(c));
    // An alias no calling statement uses, as in sumOf.
    return QStringLiteral("EXISTS (SELECT 1 FROM Medicare..tbMedActual claim_computed_ WHERE claim_computed_.IDNum = %1 AND (%2))").arg(claim, held.join(QStringLiteral(" OR ")));
}

// Whether the claim's computation holds a case rate (suite::outside_homes::caseRateOf): its first
// package is neither none nor "1". A direct filer is never computed.
QString underCaseRate(const QString &claim)
{
    return QStringLiteral("(NOT %1 AND EXISTS (SELECT 1 FROM Medicare..tbMedActual claim_rate_ WHERE claim_rate_.IDNum = %2 "
                          "AND COALESCE(TRIM(claim_rate_.PackageID), '') NOT IN ('', '1')))")
        .arg(directFiler(claim), claim);
}

// Claim form 2's five lines as every form reads them: rows a to d its own where it does not follow a
// computation (a direct filer, a claim not computed), else the computation's; row e (what was
// bought or done outside, of which the computation has no row) always its own, read by its rule
// (`outside`, and `outsideUnderCaseRate` under a case rate).
QString byKind(const QString &claim, const QStringList &form2, const QString &outside, const QString &outsideUnderCaseRate, const QStringList &computation)
{
    const QString rowE = outsideUnderCaseRate.isEmpty() ? sumOf({outside}, QStringLiteral("Medicare..tbMedClaim"), claim)
                                                        : QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END")
                                                              .arg(underCaseRate(claim), outsideUnderCaseRate == QLatin1String("0")
                                                                                             ? QStringLiteral("0")
                                                                                             : sumOf({outsideUnderCaseRate}, QStringLiteral("Medicare..tbMedClaim"), claim),
                                                                   sumOf({outside}, QStringLiteral("Medicare..tbMedClaim"), claim));
    return QStringLiteral("SELECT CASE WHEN %1 OR NOT %2 THEN %3 ELSE %4 END + %5")
        .arg(directFiler(claim), computed(claim), sumOf(form2, QStringLiteral("Medicare..tbMedClaim"), claim),
             sumOf(computation, QStringLiteral("Medicare..tbMedActual"), claim), rowE);
}

// The sum of one of the three columns (actual, PhilHealth's, the patient's) of a claim's charges.
// Under a case rate row e carries no PhilHealth part: the patient's is its actual charge.
QString claimAmount(const QString &claim, const char *prefix)
{
    const QString p = QLatin1String(prefix);
    const QString underCaseRate = p == QLatin1String("Med") ? QStringLiteral("0") : p == QLatin1String("Patient") ? QStringLiteral("ActualOutside") : QString();
    return byKind(claim, {p + QStringLiteral("RoomBoard"), p + QStringLiteral("Drugs"), p + QStringLiteral("Others"), p + QStringLiteral("OR")},
                  p + QStringLiteral("Outside"), underCaseRate,
                  {p + QStringLiteral("RoomBoard"), p + QStringLiteral("Drug"), p + QStringLiteral("Others"), p + QStringLiteral("OR")});
}

QString hospitalPart(const QString &claim) { return claimAmount(claim, "Med"); }

QString actualCharges(const QString &claim) { return claimAmount(claim, "Actual"); }

QString patientPart(const QString &claim) { return claimAmount(claim, "Patient"); }

bool identifierChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The position after a quoted run starting at `i` (a doubled quote stays inside it).
int afterQuoted(const QString &sql, int i)
{
    const QChar quote = sql[i];
    int j = i + 1;
    while (j < sql.size()) {
        if (sql[j] == quote) {
            if (j + 1 < sql.size() && sql[j + 1] == quote) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return j;
}

// The position of the parenthesis that closes the one at `open`, or -1.
int closingParenthesis(const QString &sql, int open)
{
    int depth = 0;
    for (int i = open; i < sql.size();) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            i = afterQuoted(sql, i);
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return i;
        }
        ++i;
    }
    return -1;
}

const ClaimFunction *claimFunctionNamed(QStringView word)
{
    for (const ClaimFunction &f : claimFunctions())
        if (word.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace

QString inlineClaimFunctions(const QString &sql)
{
    bool named = false;
    for (const ClaimFunction &f : claimFunctions())
        named = named || sql.contains(QLatin1String(f.name), Qt::CaseInsensitive);
    if (!named)
        return sql;
    QString out;
    out.reserve(sql.size() * 4);
    const int n = int(sql.size());
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int j = afterQuoted(sql, i);
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (!identifierChar(c) || (i > 0 && (identifierChar(sql[i - 1]) || sql[i - 1] == QLatin1Char('.')))) {
            out += c;
            ++i;
            continue;
        }
        int j = i;
        while (j < n && identifierChar(sql[j]))
            ++j;
        const QStringView word = QStringView(sql).mid(i, j - i);
        int open = j;
        while (open < n && sql[open].isSpace())
            ++open;
        const ClaimFunction *f = open < n && sql[open] == QLatin1Char('(') ? claimFunctionNamed(word) : nullptr;
        const int close = f ? closingParenthesis(sql, open) : -1;
        const QString claim = close > 0 ? sql.mid(open + 1, close - open - 1).trimmed() : QString();
        // A bound claim number stays a call: the statement would take its value more than once.
        if (claim.isEmpty() || claim.contains(QLatin1Char('?'))) {
            out += word;
            i = j;
            continue;
        }
        out += QLatin1Char('(') + f->select(inlineClaimFunctions(claim)) + QLatin1Char(')');
        i = close + 1;
    }
    return out;
}

const QVector<ClaimFunction> &claimFunctions()
{
    static const QVector<ClaimFunction> functions{{"HospitalPart", &hospitalPart}, {"ActualCharges", &actualCharges}, {"PatientPart", &patientPart}};
    return functions;
}

QStringList postgresClaimFunctions()
{
    QStringList out;
    for (const ClaimFunction &f : claimFunctions()) {
        // plpgsql reads the tables when called, so the function can be made before them.
        QString body = translateSql(f.select(QStringLiteral("$1")), Backend::PostgreSQL);
        body.replace(QLatin1Char('\''), QStringLiteral("''"));
        out << QStringLiteral("CREATE OR REPLACE FUNCTION medicare.%1(text) RETURNS numeric AS 'BEGIN RETURN (%2); END' LANGUAGE plpgsql STABLE")
                   .arg(QLatin1String(f.name), body);
    }
    return out;
}

} // namespace db
