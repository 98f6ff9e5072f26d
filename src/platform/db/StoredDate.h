#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

namespace db {

// The date and time of a value as the database handed it over: "yyyy-MM-dd[ HH:mm:ss]" text (how
// SQLite stores dates) is taken apart digit by digit, and QDate/QDateTime values (PostgreSQL) are
// read as they are, so that a long list's dates cost no parsing and no time-zone conversion.
// `valid` is false for NULL and for any other value (which db::toDateTime may still read).
struct StoredDateTime {
    QDate date;
    QTime time;
    bool valid = false;
};
StoredDateTime storedDateTime(const QVariant &value);

// "MM/dd/yyyy", with " hh:mm AM" after it when `withTime`.
QString listDateText(const QDate &date, const QTime &time, bool withTime);

} // namespace db
