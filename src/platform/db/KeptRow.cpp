/*
 * Writes one stored row back so that values the clerk left alone keep their stored form. Values
 * are queued with add, keepStored swaps the stored value into each unedited one, and values or
 * update hand on the result, so keepStored has to run before values is read. The free functions
 * apply the same idea to blank texts and to dates without a KeptRow.
 */
#include "platform/db/KeptRow.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDateTime>

#include <utility>

namespace db {

KeptRow::KeptRow(QString table, QString keyColumn, QVariant key) : table_(std::move(table)), keyColumn_(std::move(keyColumn)), key_(std::move(key)) {}

KeptRow &KeptRow::add(const char *column, const QVariant &shown, bool unedited)
{
    values_.append({QString::fromLatin1(column), shown, unedited});
    return *this;
}

bool KeptRow::keepStored(Connection &c)
{
    bool edited = false;
    QStringList columns;
    for (const Value &v : values_) {
        edited = edited || !v.unedited;
        columns << v.column;
    }
    // The columns are listed in the order of values_, so field i of the row belongs to values_[i].
    // At least one value must have been added, or the SELECT has no columns.
    const Recordset rs = c.open(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(columns.join(QStringLiteral(", ")), table_, keyColumn_), {key_});
    stored_ = !rs.isEmpty();
    if (!stored_)
        return edited;
    for (int i = 0; i < values_.size(); ++i)
        if (values_[i].unedited)
            values_[i].value = rs.valueAt(0, i);
    return edited;
}

QVariantList KeptRow::values() const
{
    QVariantList out;
    for (const Value &v : values_)
        out << v.value;
    return out;
}

int KeptRow::update(Connection &c) const
{
    QStringList sets;
    QVariantList params;
    for (const Value &v : values_)
        if (!v.unedited) {
            sets << v.column + QStringLiteral(" = ?");
            params << v.value;
        }
    // An UPDATE with an empty SET list is not valid SQL, so nothing is sent.
    if (sets.isEmpty())
        return 0;
    // The key comes last because its placeholder stands in the WHERE, after those of the SET list.
    params << key_;
    return c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table_, sets.join(QStringLiteral(", ")), keyColumn_), params);
}

namespace {
bool blank(const QVariant &v) { return v.isNull() || !v.isValid() || ((v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) && v.toString().isEmpty()); }
} // namespace

QVariantList keptBlanks(Connection &c, const QString &table, const QStringList &columns, QVariantList values, const QString &where,
                        const QVariantList &whereParams)
{
    const Recordset rs = c.open(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns.join(QStringLiteral(", ")), table, where), whereParams);
    if (rs.isEmpty())
        return values;
    for (int i = 0; i < columns.size() && i < values.size(); ++i)
        if (blank(values[i]) && blank(rs.valueAt(0, i)))
            values[i] = rs.valueAt(0, i);
    return values;
}

QVariant keptDay(const QVariant &stored, const QDate &day)
{
    // With 5 March 14:30 stored, a box showing 5 March returns the stored value with its 14:30,
    // while 6 March returns 6 March 00:00.
    if (!day.isValid() || (!stored.isNull() && toDateTime(stored).date() == day))
        return stored;
    return QDateTime(day, QTime(0, 0));
}

} // namespace db
