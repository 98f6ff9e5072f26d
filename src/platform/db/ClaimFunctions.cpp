#include "platform/db/ClaimFunctions.h"

#include "platform/db/ClaimForms.h"
#include "platform/db/SqlText.h"

namespace db {

namespace {

// Whether the claim number is a direct filer's: it ends in an upper-case "D" (shared::claimKindOf).
QString directFiler(const QString &claim) { return QStringLiteral("SUBSTR(TRIM(%1), LENGTH(TRIM(%1)), 1) = 'D'").arg(claim); }

// The names the statement gives its tables: no calling statement's argument uses one
// (writableInline), since the statement is also written inline into the caller's.
const QString kOne = QStringLiteral("claim_one_");
const QString kForm = QStringLiteral("claim_form_");         // claim form 2's charges, Medicare..tbMedClaim
const QString kComputed = QStringLiteral("claim_computed_"); // the computation, Medicare..tbMedActual

// The sum of columns of one of the claim's rows (each table holds one row per claim), 0 where it
// has none.
QString sumOf(const QString &alias, const QStringList &columns)
{
    QStringList terms;
    for (const QString &c : columns)
        terms << QStringLiteral("COALESCE(%1.%2, 0)").arg(alias, c);
    return terms.join(QStringLiteral(" + "));
}

// Whether the claim's computation holds charges (suite::charge_homes::followsComputation): a row
// of the case type or case rates alone computed none.
QString computed()
{
    QStringList held;
    for (const char *c : {"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR", "MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "PatientRoomBoard",
                          "PatientDrug", "PatientOthers", "PatientOR"})
        held << QStringLiteral("COALESCE(%1.%2, 0) <> 0").arg(kComputed, QLatin1String(c));
    return QLatin1Char('(') + held.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Whether the claim's computation holds a case rate (suite::outside_homes::caseRateOf): its first
// package is neither none nor "1". A direct filer is never computed.
QString underCaseRate(const QString &claim)
{
    return QStringLiteral("(NOT %1 AND COALESCE(TRIM(%2.PackageID), '') NOT IN ('', '1'))").arg(directFiler(claim), kComputed);
}

// Claim form 2's five lines as every form reads them: rows a to d its own where it does not follow a
// computation (a direct filer, a claim not computed), else the computation's; row e (what was
// bought or done outside, of which the computation has no row) always its own, read by its rule:
// none on the forms where it is the purchases made outside, apart from the hospital's charges
// (db::outsideInCharges), else `outside` (and `outsideUnderCaseRate` under a case rate). The
// claim's two rows are read once, each by its key: the database reads a list's claims as fast as a
// join. The claim's forms (its admission's record and the hospital's settings) are read only for a
// claim whose row e holds an amount this function can answer: every branch answers 0 or one of
// those amounts, so a row e that holds none of them is 0 whatever the forms (a hospital part of
// purchases that carry no PhilHealth part, the usual row e, reads no forms).
QString byKind(const QString &claim, const QStringList &form2, const QString &outside, const QString &outsideUnderCaseRate, const QStringList &computation)
{
    QStringList answered{outside};
    QString underRate;
    if (outsideUnderCaseRate == QLatin1String("0")) {
        underRate = QStringLiteral("WHEN %1 THEN 0 ").arg(underCaseRate(claim));
    } else if (!outsideUnderCaseRate.isEmpty()) {
        underRate = QStringLiteral("WHEN %1 THEN %2 ").arg(underCaseRate(claim), sumOf(kForm, {outsideUnderCaseRate}));
        answered << outsideUnderCaseRate;
    }
    QStringList none;
    for (const QString &column : answered)
        none << QStringLiteral("%1 = 0").arg(sumOf(kForm, {column}));
    const QString rowE = QStringLiteral("CASE WHEN %1 THEN 0 WHEN %2 THEN 0 %3ELSE %4 END")
                             .arg(none.join(QStringLiteral(" AND ")), outsideApartSql(claim), underRate, sumOf(kForm, {outside}));
    return QStringLiteral("SELECT CASE WHEN %1 OR NOT %2 THEN %3 ELSE %4 END + %5 FROM (SELECT 1 AS one) %6 "
                          "LEFT JOIN Medicare..tbMedClaim %7 ON %7.IDNum = %8 LEFT JOIN Medicare..tbMedActual %9 ON %9.IDNum = %8")
        .arg(directFiler(claim), computed(), sumOf(kForm, form2), sumOf(kComputed, computation), rowE, kOne, kForm, claim, kComputed);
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

// The position of the parenthesis that closes the one at `open`, or -1.
int closingParenthesis(const QString &sql, int open)
{
    int depth = 0;
    for (int i = open; i < sql.size();) {
        const QChar c = sql[i];
        if (const int j = afterVerbatimRun(sql, i); j > i) {
            i = j;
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

QChar nextNonSpace(const QString &s, int from)
{
    while (from < s.size() && s[from].isSpace())
        ++from;
    return from < s.size() ? s[from] : QChar();
}

QChar previousNonSpace(const QString &s, int before)
{
    while (before > 0 && s[before - 1].isSpace())
        --before;
    return before > 0 ? s[before - 1] : QChar();
}

// Whether a call's argument, written into the function's statement, gives the figure the call
// gives: a claim column named with its table ("p.IDNum"), a text, or an expression of them and of
// functions ("TRIM(p.IDNum)"). Anything else stays a call of the function:
//  - a bound value: the statement would take it more than once;
//  - a name without its table ("IDNum"), or a quoted name: inside the statement it may name a
//    column of the statement's own table, every claim's rows;
//  - a name the statement gives its own tables (claimFunctionAliases): it would name them, not
//    the caller's;
//  - a comment: a "--" would end the statement's line, and a parenthesis or quote inside one
//    would be read as the statement's.
bool writableInline(const QString &arg)
{
    if (arg.isEmpty())
        return false;
    const int n = int(arg.size());
    for (int i = 0; i < n;) {
        const QChar c = arg[i];
        if (c == QLatin1Char('?') || c == QLatin1Char('"') || commentAt(arg, i))
            return false;
        if (c == QLatin1Char('\'')) {
            i = afterVerbatimRun(arg, i);
            continue;
        }
        if (!identifierChar(c)) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && identifierChar(arg[j]))
            ++j;
        const QString word = arg.mid(i, j - i);
        if (claimFunctionAliases().contains(word, Qt::CaseInsensitive))
            return false;
        const bool number = c.isDigit();
        const bool qualified = previousNonSpace(arg, i) == QLatin1Char('.') || nextNonSpace(arg, j) == QLatin1Char('.');
        const bool function = nextNonSpace(arg, j) == QLatin1Char('(');
        if (!number && !qualified && !function)
            return false;
        i = j;
    }
    return true;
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
        if (const int j = afterVerbatimRun(sql, i); j > i) {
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
        if (!writableInline(claim)) {
            out += word;
            i = j;
            continue;
        }
        out += QLatin1Char('(') + f->select(inlineClaimFunctions(claim)) + QLatin1Char(')');
        i = close + 1;
    }
    return out;
}

const QStringList &claimFunctionAliases()
{
    static const QStringList aliases = QStringList{kOne, kForm, kComputed} + claimFormsAliases();
    return aliases;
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
