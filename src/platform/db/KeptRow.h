#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

class Connection;

// The values a save writes over one stored row, each with whether the clerk left it as the screen
// showed it on opening. A value left alone is written back as it is stored (its text, its form,
// its NULL), never as the screen reads it: a blank date box over a NULL date stays NULL, a
// telephone number stays as typed, so that a save without an edit changes no stored value.
// Table and column names are the program's own, never input.
class KeptRow {
public:
    KeptRow(QString table, QString keyColumn, QVariant key);

    // The next value of the row: `shown` is what the screen holds now, `unedited` that the clerk
    // left it as it opened.
    KeptRow &add(const char *column, const QVariant &shown, bool unedited);

    // Reads the stored row and puts its value in place of each unedited one. Answers whether
    // anything is left to write: false when every value was left alone, or when no row is stored
    // and the clerk entered nothing (a record never entered stays unentered).
    bool keepStored(Connection &c);
    // The stored row was found by keepStored.
    bool stored() const { return stored_; }

    // The values in the order they were added (after keepStored: the stored ones in place).
    QVariantList values() const;
    // Writes the edited values over the stored row (UPDATE of those columns only); the rows changed.
    int update(Connection &c) const;

private:
    struct Value {
        QString column;
        QVariant value;
        bool unedited;
    };
    QString table_, keyColumn_;
    QVariant key_;
    QVector<Value> values_;
    bool stored_ = false;
};

// The values a save is about to write over the stored row that `where` finds (one row), each
// blank one (NULL or empty text) over a blank stored value replaced by the stored one: a box
// shows NULL and empty text alike, so a save that left it blank neither turns a stored NULL
// into empty text nor the other way. Answers `values` as they are when no row is stored.
QVariantList keptBlanks(Connection &c, const QString &table, const QStringList &columns, QVariantList values, const QString &where,
                        const QVariantList &whereParams);

// What a date box's day stores over a column's stored value: the stored value itself when the box
// shows the stored day (its time of day kept) or is blank (`day` invalid: a stored none, NULL or
// the unset date, stays as it is stored), else `day` at midnight.
QVariant keptDay(const QVariant &stored, const QDate &day);

} // namespace db
