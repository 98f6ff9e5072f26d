#include "platform/db/SqlDialect.h"
#include "platform/db/ClaimFunctions.h"

#include <QRegularExpression>

namespace db {

namespace {

QString rewriteCode(QString code, Backend backend)
{
    static const QRegularExpression brackets(QStringLiteral("\\[([^\\]\\[]*)\\]"));
    static const QRegularExpression dbDotDot(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*\\.\\s*([A-Za-z_])"));
    static const QRegularExpression dbDbo(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\.dbo\\.([A-Za-z_])"),
                                          QRegularExpression::CaseInsensitiveOption);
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
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            out += rewriteCode(code, backend);
            code.clear();
            // Copy the quoted run verbatim; a doubled quote stays inside it.
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        code += c;
        ++i;
    }
    out += rewriteCode(code, backend);
    return out;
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
    if (parts.size() == 2 && parts[0].compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0)
        return {};
    return parts[0];
}

} // namespace db
