/*
 * Reads a stored date out of a database value by fixed character positions, and writes a date in
 * the form the lists show, both without a format parser.
 */
#include "platform/db/StoredDate.h"

#include <QDateTime>

namespace db {

namespace {

// The number written by the digits s[from, from + n), or -1.
int digits(const QString &s, int from, int n)
{
    int v = 0;
    for (int i = from; i < from + n; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// Expects 0 to 99, and writes 7 as "07".
void two(QString &out, int v)
{
    out += QChar(u'0' + v / 10);
    out += QChar(u'0' + v % 10);
}

} // namespace

StoredDateTime storedDateTime(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return {dt.date(), dt.time(), dt.isValid()};
    }
    case QMetaType::QDate: return {value.toDate(), QTime(0, 0), value.toDate().isValid()};
    case QMetaType::QString: break;
    default: return {};
    }
    const QString s = value.toString();
    // The length is tested first, because the separators and digits are then read by index.
    if ((s.size() != 10 && s.size() != 19) || s[4] != u'-' || s[7] != u'-')
        return {};
    // QDate refuses a day the calendar lacks, such as 2023-02-30.
    const QDate date(digits(s, 0, 4), digits(s, 5, 2), digits(s, 8, 2));
    if (!date.isValid())
        return {};
    if (s.size() == 10)
        return {date, QTime(0, 0), true};
    if ((s[10] != u' ' && s[10] != u'T') || s[13] != u':' || s[16] != u':')
        return {};
    const QTime time(digits(s, 11, 2), digits(s, 14, 2), digits(s, 17, 2));
    // A part that is not digits comes back as -1, which QTime refuses; `valid` is then false
    // although the date is filled in.
    return {date, time, time.isValid()};
}

// Expects a valid date, and a valid time when `withTime` is set. Seconds are not shown: 14:07:09
// gives "02:07 PM".
QString listDateText(const QDate &date, const QTime &time, bool withTime)
{
    QString out;
    out.reserve(withTime ? 19 : 10);
    two(out, date.month());
    out += u'/';
    two(out, date.day());
    out += u'/';
    out += QString::number(date.year()).rightJustified(4, u'0');
    if (withTime) {
        // Hours 0 and 12 both leave 0 and are shown as 12; 13 becomes 1.
        const int h = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        out += u' ';
        two(out, h);
        out += u':';
        two(out, time.minute());
        out += time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM");
    }
    return out;
}

} // namespace db
