#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "platform/db/Money.h"

namespace db {

// The unset date of the claim tables.
QDate unsetDate();
QDateTime unsetDateTime();

// Converts a stored value to a date and time: QDateTime/QDate values as they are, text in
// "yyyy-MM-dd[ HH:mm:ss]", "yyyy-MM-ddTHH:mm:ss" or "MM/dd/yyyy[ HH:mm:ss]" form. Invalid for anything else.
QDateTime toDateTime(const QVariant &value);

// A client-side snapshot of the rows a statement or procedure returned. Fields are found by
// name without regard to case; the typed getters give the neutral value for NULL or a missing
// field (empty text, 0, false, the unset date). Copies share the rows; the position is per copy.
class Recordset {
public:
    Recordset();
    explicit Recordset(const QStringList &columns);

    // Building a result (used by procedures that compute their rows).
    void addRow(const QVariantList &values);
    void addRow(std::initializer_list<QVariant> values) { addRow(QVariantList(values)); }

    int RecordCount() const;
    bool eof() const; // past the last row (the recordset's EOF)
    bool BOF() const;
    bool isEmpty() const { return RecordCount() == 0; }
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    int AbsolutePosition() const { return pos_; } // 0-based row index
    void setAbsolutePosition(int row);

    int fieldCount() const;
    QString fieldName(int index) const;
    QStringList fieldNames() const;
    int fieldIndex(const QString &name) const; // -1 when absent
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    // Current row.
    QVariant value(const QString &name) const;
    QVariant value(int index) const;
    bool isNull(const QString &name) const;
    QString text(const QString &name) const;
    QString text(int index) const;
    int toInt(const QString &name) const;
    qint64 toInt64(const QString &name) const;
    double toDouble(const QString &name) const;
    shared::Money money(const QString &name) const; // an amount, exact to the centavo
    bool toBool(const QString &name) const;
    QDate toDate(const QString &name) const;
    QDateTime toDateTime(const QString &name) const;

    // Any row, without moving.
    QVariant valueAt(int row, int column) const;
    QVariant valueAt(int row, const QString &name) const;
    // The rows and column names of a named recordset. Those of a temporary one are copies (shared
    // until written), so that `for (row : c.open(...).rows())` never reads rows freed with it.
    const QVector<QVariantList> &rows() const &;
    QVector<QVariantList> rows() const &&;
    const QStringList &columns() const &;
    QStringList columns() const &&;

private:
    struct Data {
        QStringList columns;
        QHash<QString, int> index; // lower-case name -> column
        QVector<QVariantList> rows;
    };
    QSharedPointer<Data> d_;
    int pos_ = 0;
};

// Text form of a value as the screens show it: dates as "yyyy-MM-dd HH:mm:ss", NULL as "".
QString valueText(const QVariant &value);
double valueDouble(const QVariant &value);
bool valueBool(const QVariant &value);

} // namespace db
