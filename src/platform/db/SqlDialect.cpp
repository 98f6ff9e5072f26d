/*
 * Turns a statement in the hospital's SQL spelling into one for SQLite or PostgreSQL by splitting
 * it into code and verbatim runs. translateSql inlines the claim functions first, then gathers
 * characters as code until afterVerbatimRun finds a quoted run or a comment, and rewriteCode edits
 * the gathered code alone. The two name helpers at the end take a single qualified name and have
 * no part in that walk.
 */
#include "platform/db/SqlDialect.h"
#include "platform/db/ClaimFunctions.h"
#include "platform/db/SqlText.h"

#include <QRegularExpression>

namespace db {

namespace {

// Brackets go first, so that "[Medicare]..[tbMedPatient]" becomes "Medicare..tbMedPatient", which
// the next pattern can read. The name patterns take in the first letter of the name that follows
// and put it back.
QString rewriteCode(QString code, Backend backend)
{
    static const QRegularExpression brackets(QStringLiteral("\\[([^\\]\\[]*)\\]"));
    static const QRegularExpression dbDotDot(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*\\.\\s*([A-Za-z_])"));
    static const QRegularExpression dbDbo(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\.dbo\\.([A-Za-z_])"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The character before "dbo." must not be a letter, digit, underscore or dot, so a longer name
    // that ends in dbo stays whole.
    static const QRegularExpression bareDbo(QStringLiteral("(^|[^A-Za-z0-9_.])dbo\\.([A-Za-z_])"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression isNull(QStringLiteral("\\bisnull\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression getDate(QStringLiteral("\\bgetdate\\s*\\(\\s*\\)"), QRegularExpression::CaseInsensitiveOption);

    code.replace(brackets, QStringLiteral("\\1"));
    code.replace(dbDotDot, QStringLiteral("\\1.\\2"));
    code.replace(dbDbo, QStringLiteral("\\1.\\2"));
    code.replace(bareDbo, QStringLiteral("\\1\\2"));
    code.replace(isNull, QStringLiteral("COALESCE("));
    code.replace(getDate, backend == Backend::SQLite ? QStringLiteral("datetime('now','localtime')")
                                                     : QStringLiteral("LOCALTIMESTAMP(0)"));
    return code;
}

} // namespace

QString translateSql(const QString &statement, Backend backend)
{
    const QString sql = inlineClaimFunctions(statement);
    QString out;
    out.reserve(sql.size() + 16);
    QString code;
    int i = 0;
    const int n = int(sql.size());
    while (i < n) {
        // A quoted run or a comment is copied verbatim: a name or quote inside it is no code.
        if (const int j = afterVerbatimRun(sql, i); j > i) {
            // The gathered code goes out before the run, which keeps the parts in order; no
            // pattern can match across a quoted run.
            out += rewriteCode(code, backend);
            code.clear();
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        code += sql[i];
        ++i;
    }
    out += rewriteCode(code, backend);
    return out;
}

bool commentAt(const QString &sql, int i)
{
    return i + 1 < sql.size() && ((sql[i] == QLatin1Char('-') && sql[i + 1] == QLatin1Char('-')) || (sql[i] == QLatin1Char('/') && sql[i + 1] == QLatin1Char('*')));
}

int afterVerbatimRun(const QString &sql, int i)
{
    const int n = int(sql.size());
    if (i >= n)
        return i;
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        int j = i + 1;
        while (j < n) {
            if (sql[j] == c) {
                // A doubled quote is text: in 'O''Brien' the scan steps over both and stops after
                // the last quote.
                if (j + 1 < n && sql[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        // An unclosed quote takes the rest of the statement.
        return n;
    }
    if (!commentAt(sql, i))
        return i;
    if (c == QLatin1Char('-')) {
        const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
        return end < 0 ? n : int(end) + 1;
    }
    const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
    return end < 0 ? n : int(end) + 2;
}

QString bareName(const QString &qualifiedName)
{
    QString s = qualifiedName.trimmed();
    s.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const int dot = int(s.lastIndexOf(QLatin1Char('.')));
    return dot >= 0 ? s.mid(dot + 1) : s;
}

QString databaseOf(const QString &qualifiedName)
{
    QString s = qualifiedName.trimmed();
    s.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const QStringList parts = s.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return {};
    // "dbo.tbX" names an owner and no database, while "Medicare.tbX" gives "Medicare".
    if (parts.size() == 2 && parts[0].compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0)
        return {};
    return parts[0];
}

} // namespace db
