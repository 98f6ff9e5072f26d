#include "platform/db/ListQuery.h"

#include "platform/db/Connection.h"

namespace db {

namespace {

QString keyAlias(int i) { return QStringLiteral("Key%1").arg(i + 1); }

QString tuple(const QStringList &items) { return QLatin1Char('(') + items.join(QStringLiteral(", ")) + QLatin1Char(')'); }

QString marks(int n) { return tuple(QStringList(n, QStringLiteral("?"))); }

// The rows whose key comes after `after`. The keys before the last tell a group of rows apart (a
// patient), the last one a row within its group (a claim): the group's part compares as one row
// value, which a database walks its index by (PostgreSQL also estimates it by that index's
// statistics, and so keeps walking the index rather than sorting the rest of a long list). SQLite
// starts its walk from a plain comparison of the first key, which is added for it.
QString afterKey(const QStringList &keys, const QVariantList &after, Backend backend, QVariantList &params)
{
    const int n = int(keys.size());
    if (after.isEmpty() || n == 0)
        return {};
    if (n == 1) {
        params << after.value(0);
        return QStringLiteral(" AND %1 > ?").arg(keys[0]);
    }
    QString sql;
    if (backend == Backend::SQLite) {
        sql = QStringLiteral(" AND %1 >= ?").arg(keys[0]);
        params << after.value(0);
    }
    const QStringList group = keys.mid(0, n - 1);
    const QVariantList groupValues = after.mid(0, n - 1);
    sql += QStringLiteral(" AND %1 >= %2 AND (%1 > %2 OR %3 > ?)").arg(tuple(group), marks(n - 1), keys[n - 1]);
    params << groupValues << groupValues << after.value(n - 1);
    return sql;
}

QStringList keyColumns(const QStringList &keys)
{
    QStringList cols;
    for (int i = 0; i < keys.size(); ++i)
        cols << keys[i] + QStringLiteral(" AS ") + keyAlias(i);
    return cols;
}

QStringList keyAliases(int n)
{
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << keyAlias(i);
    return names;
}

} // namespace

QString nextPrefix(const QString &prefix)
{
    QString p = prefix;
    while (!p.isEmpty()) {
        const char16_t c = p.back().unicode();
        p.chop(1);
        if ((c >= u'0' && c < u'9') || (c >= u'A' && c < u'Z') || (c >= u'a' && c < u'z'))
            return p + QChar(c + 1);
        // 9, Z, z and anything else: carry to the character before.
    }
    return {};
}

QString likeLiteral(const QString &text)
{
    QString pattern = text;
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return pattern;
}

QString startsWith(const QString &expression, const QString &prefix, QVariantList &params)
{
    QString pattern = likeLiteral(prefix);
    pattern += QLatin1Char('%');
    QString sql = QStringLiteral("%1 >= ?").arg(expression);
    params << prefix;
    const QString next = nextPrefix(prefix);
    if (!next.isEmpty()) {
        sql += QStringLiteral(" AND %1 < ?").arg(expression);
        params << next;
    }
    sql += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(expression);
    params << pattern;
    return sql;
}

QString firstKeyColumn() { return keyAlias(0); }

void ListQuery::addCondition(const QString &sql, const QVariantList &values, const QString &from) { anyOf.append({sql, values, from}); }

ListQuery::Statement ListQuery::pageStatement(const QVariantList &after, int limit, Backend backend) const
{
    const QString select = QStringLiteral("SELECT ") + (QStringList{columns} + keyColumns(keys) + extras).join(QStringLiteral(", ")) +
                           QLatin1Char(' ');
    Statement s;
    auto branch = [&](const Condition *condition) {
        QString sql = select + (condition && !condition->from.isEmpty() ? condition->from : from);
        s.params << columnParams << params;
        if (condition) {
            sql += QStringLiteral(" AND (%1)").arg(condition->sql);
            s.params << condition->params;
        }
        sql += afterKey(keys, after, backend, s.params);
        return sql;
    };
    if (anyOf.size() <= 1) {
        s.sql = branch(anyOf.isEmpty() ? nullptr : &anyOf[0]) + QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
    } else {
        // Each branch stops after its own first rows: the page is among them.
        const QString order = keyAliases(int(keys.size())).join(QStringLiteral(", "));
        QStringList branches;
        for (int i = 0; i < anyOf.size(); ++i) {
            QString sql = branch(&anyOf[i]);
            if (limit > 0) {
                sql = QStringLiteral("SELECT * FROM (%1 ORDER BY %2 LIMIT ?) b%3").arg(sql, keys.join(QStringLiteral(", ")), QString::number(i));
                s.params << limit;
            }
            branches << sql;
        }
        s.sql = QStringLiteral("SELECT * FROM (%1) u ORDER BY %2").arg(branches.join(QStringLiteral(" UNION ")), order);
    }
    if (limit > 0) {
        s.sql += QStringLiteral(" LIMIT ?");
        s.params << limit;
    }
    return s;
}

ListQuery::Statement ListQuery::allStatement() const
{
    if (anyOf.size() > 1)
        return pageStatement({}, 0, Backend::SQLite);
    const QString rows = !anyOf.isEmpty() && !anyOf[0].from.isEmpty() ? anyOf[0].from : from;
    Statement s{QStringLiteral("SELECT %1 %2").arg(columns, rows), columnParams + params};
    if (!anyOf.isEmpty()) {
        s.sql += QStringLiteral(" AND (%1)").arg(anyOf[0].sql);
        s.params << anyOf[0].params;
    }
    s.sql += QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
    return s;
}

ListQuery::Statement ListQuery::countStatement() const
{
    if (anyOf.size() <= 1) {
        const QString rows = !anyOf.isEmpty() && !anyOf[0].from.isEmpty() ? anyOf[0].from : from;
        Statement s{QStringLiteral("SELECT COUNT(*) AS RecordCount ") + rows, params};
        if (!anyOf.isEmpty()) {
            s.sql += QStringLiteral(" AND (%1)").arg(anyOf[0].sql);
            s.params << anyOf[0].params;
        }
        return s;
    }
    // The key tells the rows apart: the union of the branches' keys counts each row once.
    Statement s;
    QStringList branches;
    for (const Condition &c : anyOf) {
        branches << QStringLiteral("SELECT %1 %2 AND (%3)").arg(keyColumns(keys).join(QStringLiteral(", ")), c.from.isEmpty() ? from : c.from, c.sql);
        s.params << params << c.params;
    }
    s.sql = QStringLiteral("SELECT COUNT(*) AS RecordCount FROM (%1) u").arg(branches.join(QStringLiteral(" UNION ")));
    return s;
}

QVector<ListQuery::Statement> ListQuery::anyRowStatements() const
{
    QVector<Statement> out;
    auto one = [&](const Condition *condition) {
        Statement s{QStringLiteral("SELECT %1 %2").arg(columns, condition && !condition->from.isEmpty() ? condition->from : from), columnParams + params};
        if (condition) {
            s.sql += QStringLiteral(" AND (%1)").arg(condition->sql);
            s.params << condition->params;
        }
        s.sql += QStringLiteral(" LIMIT 1");
        out << s;
    };
    if (anyOf.isEmpty())
        one(nullptr);
    for (const Condition &condition : anyOf)
        one(&condition);
    return out;
}

Recordset ListQuery::anyRow(Connection &c) const
{
    Recordset rs;
    for (const Statement &s : anyRowStatements()) {
        rs = c.open(s.sql, s.params);
        if (rs.RecordCount() > 0)
            break;
    }
    return rs;
}

Recordset ListQuery::page(Connection &c, const QVariantList &after, int limit) const
{
    const Statement s = pageStatement(after, limit, c.backend());
    if (c.backend() != Backend::PostgreSQL)
        return c.open(s.sql, s.params);
    // A page reads a few rows by their indexes, whose pages a working server holds in memory.
    // PostgreSQL's default costs take each index read for a disk seek and, near the end of a long
    // list or for a narrow filter, would rather read whole tables and sort them: for the page's
    // statement its index reads are costed as cheap as they are.
    c.execute(QStringLiteral("SET random_page_cost = 1.1"));
    try {
        Recordset rs = c.open(s.sql, s.params);
        c.execute(QStringLiteral("RESET random_page_cost"));
        return rs;
    } catch (const Error &) {
        try {
            c.execute(QStringLiteral("RESET random_page_cost"));
        } catch (const Error &) {
        }
        throw;
    }
}

Recordset ListQuery::all(Connection &c) const
{
    const Statement s = allStatement();
    Recordset rs = c.open(s.sql, s.params);
    if (anyOf.size() <= 1)
        return rs;
    // The union carries the keys and extras: keep the list's own columns.
    const int own = rs.fieldIndex(firstKeyColumn());
    Recordset out(rs.columns().mid(0, own));
    for (const QVariantList &row : rs.rows())
        out.addRow(row.mid(0, own));
    return out;
}

int ListQuery::count(Connection &c) const
{
    const Statement s = countStatement();
    return int(valueDouble(c.scalar(s.sql, s.params)));
}

QVariantList PageRequest::arguments() const
{
    switch (kind) {
    case Kind::All: return {};
    case Kind::Count: return {-1};
    case Kind::AnyRow: return {-2};
    case Kind::Page: break;
    }
    return QVariantList{limit} + after;
}

PageRequest PageRequest::fromArguments(const QVariantList &args, int ownArguments)
{
    if (args.size() <= ownArguments)
        return {};
    const int limit = int(valueDouble(args[ownArguments]));
    if (limit == -2)
        return anyRow();
    if (limit < 0)
        return rowCount();
    if (limit == 0)
        return {};
    return pageAfter(args.mid(ownArguments + 1), limit);
}

Recordset read(Connection &c, const ListQuery &query, const PageRequest &request)
{
    switch (request.kind) {
    case PageRequest::Kind::All: return query.all(c);
    case PageRequest::Kind::Page: return query.page(c, request.after, request.limit);
    case PageRequest::Kind::Count: {
        Recordset rs(QStringList{QStringLiteral("RecordCount")});
        rs.addRow({query.count(c)});
        return rs;
    }
    case PageRequest::Kind::AnyRow: return query.anyRow(c);
    }
    return {};
}

} // namespace db
