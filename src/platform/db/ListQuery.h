#pragma once
#include "platform/db/Recordset.h"
#include "platform/db/SqlDialect.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace db {

class Connection;

// A long list that can be read whole, counted, or read a page at a time in the order of its key.
//
// A page is the rows whose key comes after the key of the last row read ("keyset" paging), so a
// page costs the same at the end of a long list as at its start, where an OFFSET would make the
// database walk past every row before it. With an index on the key the database walks straight to
// the page instead of sorting the whole list.
struct ListQuery {
    // The list's own columns: "a AS \"Name\", b AS \"Date\"", with a `?` for each of `columnParams`.
    QString columns;
    QVariantList columnParams;
    // The rows: "FROM ... WHERE ...", with a `?` for each value of `params`. The WHERE is required
    // ("WHERE 1 = 1" will do): conditions are added to it with AND.
    QString from;
    QVariantList params;
    // Further conditions of which a row must meet at least one (a search by name or by number).
    // Each is read by its own branch of a UNION, so that each can use its own index. A condition
    // may name its own `from`: the same tables, filters and values as the list's, in the order its
    // rows are best read in.
    struct Condition {
        QString sql;
        QVariantList params;
        QString from;
    };
    QVector<Condition> anyOf;
    // The order: expressions that are never NULL and that together tell every row apart,
    // ascending. The last is the row's own number; those before it tell a group of rows apart
    // (a patient, whose claims the rows are) and should be what an index of the table read first
    // holds, in its order.
    QStringList keys;
    // Values a page carries after its key for the caller's own use (a row's colour): "expr AS Name".
    QStringList extras;

    void addCondition(const QString &sql, const QVariantList &values = {}, const QString &from = {});

    // The whole list, in key order, with the list's columns only.
    Recordset all(Connection &c) const;
    // The number of rows of the whole list.
    int count(Connection &c) const;
    // A row of the list, the first one found (in no order), with the list's columns only; none
    // when the list is empty. Each condition's rows are asked in turn until one has a row, so a
    // list whose first branch has one reads nothing more.
    Recordset anyRow(Connection &c) const;
    // At most `limit` rows after the key `after` (empty: from the start): the list's columns, then
    // the keys as "Key1", "Key2"..., then the extras.
    Recordset page(Connection &c, const QVariantList &after, int limit) const;

    // The statements with their values (the benchmark reads them bare).
    struct Statement {
        QString sql;
        QVariantList params;
    };
    Statement allStatement() const;
    Statement countStatement() const;
    // Each branch's first row found (one statement a condition, or one for the whole list).
    QVector<Statement> anyRowStatements() const;
    Statement pageStatement(const QVariantList &after, int limit, Backend backend) const;
};

// The column of a page that holds its first key.
QString firstKeyColumn();

// A request for part of a list. List procedures take it after their own arguments: the page size,
// then the key of the last row read; a page size of -1 asks for the count (one row, one column
// "RecordCount"), -2 for any one row (whether the list has one: a row of its own columns, or
// none); none or 0 asks for the whole list.
struct PageRequest {
    enum class Kind { All, Page, Count, AnyRow };
    Kind kind = Kind::All;
    int limit = 0;
    QVariantList after;

    static PageRequest firstPage(int limit) { return {Kind::Page, limit, {}}; }
    static PageRequest pageAfter(const QVariantList &key, int limit) { return {Kind::Page, limit, key}; }
    static PageRequest rowCount() { return {Kind::Count, 0, {}}; }
    static PageRequest anyRow() { return {Kind::AnyRow, 0, {}}; }

    // The request as trailing arguments of a procedure call, and read back from them.
    QVariantList arguments() const;
    static PageRequest fromArguments(const QVariantList &args, int ownArguments);
};

// A condition that `expression` starts with `prefix`, written so that an index on the expression
// can serve it: the range of texts from the prefix up to the next prefix (which a database walks
// in its index), checked again with LIKE (for what a language's ordering puts into that range).
// A % or _ in the prefix matches itself.
QString startsWith(const QString &expression, const QString &prefix, QVariantList &params);
// A search text made literal for a LIKE pattern written with ESCAPE '\': %, _ and \ match
// themselves. Searches in lists and pickers take the clerk's text literally.
QString likeLiteral(const QString &text);
// The smallest text after every text that starts with `prefix`, counting on letters and digits
// only ("CRUZ" -> "CRV", "2019" -> "202"); empty when there is none ("ZZ", "-").
QString nextPrefix(const QString &prefix);

// Reads what the request asks for.
Recordset read(Connection &c, const ListQuery &query, const PageRequest &request);

} // namespace db
