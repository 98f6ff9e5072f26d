/*
 * Holds query rows in memory with a cursor over them, and converts loosely typed database values
 * to dates, texts, numbers and flags. Named getters look the column up without regard to case,
 * fetch the value at the cursor through valueAt, and pass it to one of the free conversion
 * functions. A missing column or a cursor outside the rows gives an invalid value, which the
 * conversions turn into a neutral result instead of an error.
 */
#include "platform/db/Recordset.h"


namespace db {

// Stands for a missing or unreadable date in the Recordset getters; the free toDateTime returns an
// invalid one instead.
QDate unsetDate() { return QDate(1900, 1, 1); }
QDateTime unsetDateTime() { return QDateTime(unsetDate(), QTime(0, 0)); }

namespace {

// The stored form "yyyy-MM-dd HH:mm:ss" (or its date alone), read by position: a list of
// thousands of dates spends most of its time in the general text parser otherwise. Anything
// else, or a date or time that does not exist, is left to the parser (invalid result here).
QDateTime storedDateTime(const QString &s)
{
    // The length check comes first because the tests below index fixed positions.
    if (s.size() != 10 && s.size() != 19)
        return {};
    auto digits = [&s](int from, int count, int &out) {
        out = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = s.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            out = out * 10 + (c - u'0');
        }
        return true;
    };
    // The time parts start at zero, so a date alone becomes midnight.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    if (s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-') || !digits(0, 4, y) || !digits(5, 2, mo) || !digits(8, 2, d))
        return {};
    if (s.size() == 19
        && (s.at(10) != QLatin1Char(' ') || s.at(13) != QLatin1Char(':') || s.at(16) != QLatin1Char(':') || !digits(11, 2, h) || !digits(14, 2, mi)
            || !digits(17, 2, se)))
        return {};
    const QDate date(y, mo, d);
    const QTime time(h, mi, se);
    // Digits in the right places can still name no real day, such as "2009-02-30".
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

} // namespace

QDateTime toDateTime(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
    default: break;
    }
    const QString s = value.toString().trimmed();
    if (s.isEmpty())
        return {};
    // The quick reader goes first; the formats below are tried only when it gives up.
    if (const QDateTime stored = storedDateTime(s); stored.isValid())
        return stored;
    // Tried in order, first match wins. Slashed dates are read month first, so "03/04/2009" is
    // March 4.
    static const char *formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
                                    "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd", "MM/dd/yyyy HH:mm:ss",
                                    "MM/dd/yyyy", "M/d/yyyy", "M/d/yyyy h:mm:ss AP", "yyyy/MM/dd"};
    for (const char *f : formats) {
        QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
        if (dt.isValid())
            return dt;
        QDate d = QDate::fromString(s, QLatin1String(f));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return QDateTime::fromString(s, Qt::ISODate);
}

QString valueText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: return value.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    // Gives a date the same shape as a date with time, so both kinds of column yield comparable
    // texts.
    case QMetaType::QDate: return value.toDate().toString("yyyy-MM-dd") + " 00:00:00";
    case QMetaType::Double: {
        // Whole numbers read back without a decimal tail, as the server shows them.
        const double v = value.toDouble();
        // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0.3", and 1500.0 gives "1500". From
        // 1e15 on the text has an exponent.
        return QString::number(v, 'g', 15);
    }
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return value.toString();
    }
}

double valueDouble(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0.0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool: return value.toDouble();
    default: break;
    }
    // Text: its leading number, grouping commas read right.
    return shared::leadingNumber(value.toString());
}

bool valueBool(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString s = value.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("y"))
        return true;
    if (s == QLatin1String("false") || s.isEmpty())
        return false;
    // Other texts count by their leading number: "1" and "-1" are true, while "0.00", "no" and "n"
    // are false.
    return valueDouble(value) != 0.0;
}

Recordset::Recordset() : d_(QSharedPointer<Data>::create()) {}

Recordset::Recordset(const QStringList &columns) : d_(QSharedPointer<Data>::create())
{
    d_->columns = columns;
    for (int i = 0; i < columns.size(); ++i) {
        const QString key = columns[i].toLower();
        // When two columns share a name, the name finds the first; the later one is reached by its
        // index only.
        if (!d_->index.contains(key))
            d_->index.insert(key, i);
    }
}


void Recordset::addRow(const QVariantList &values)
{
    QVariantList row = values;
    // A short row is filled with null values up to the column count. A longer row keeps its extra
    // values, which have an index but no name.
    while (row.size() < d_->columns.size())
        row.append(QVariant());
    d_->rows.append(row);
}

int Recordset::RecordCount() const { return int(d_->rows.size()); }
bool Recordset::eof() const { return pos_ >= RecordCount(); }
// With no rows both BOF and eof are true, wherever the cursor stands.
bool Recordset::BOF() const { return pos_ < 0 || RecordCount() == 0; }
void Recordset::MoveFirst() { pos_ = 0; }
void Recordset::MoveNext()
{
    // The cursor stops one past the last row, so repeated calls at the end do not move it further.
    if (pos_ < RecordCount())
        ++pos_;
}
void Recordset::MovePrevious()
{
    // Stops at -1, one before the first row, where BOF is true.
    if (pos_ >= 0)
        --pos_;
}
// Without rows the cursor goes to 0, which eof reports as the end.
void Recordset::MoveLast() { pos_ = RecordCount() > 0 ? RecordCount() - 1 : 0; }
// Counts from 0 and is not checked; outside the rows the getters see invalid values.
void Recordset::setAbsolutePosition(int row) { pos_ = row; }

int Recordset::fieldCount() const { return int(d_->columns.size()); }
QString Recordset::fieldName(int index) const { return d_->columns.value(index); }
QStringList Recordset::fieldNames() const { return d_->columns; }
// The -1 for an unknown name is what valueAt turns into an invalid value.
int Recordset::fieldIndex(const QString &name) const { return d_->index.value(name.toLower(), -1); }

QVariant Recordset::valueAt(int row, int column) const
{
    if (row < 0 || row >= RecordCount() || column < 0)
        return {};
    return d_->rows[row].value(column);
}
QVariant Recordset::valueAt(int row, const QString &name) const { return valueAt(row, fieldIndex(name)); }

QVariant Recordset::value(int index) const { return valueAt(pos_, index); }
QVariant Recordset::value(const QString &name) const { return valueAt(pos_, fieldIndex(name)); }
bool Recordset::isNull(const QString &name) const
{
    // True as well for an unknown column or a cursor outside the rows.
    const QVariant v = value(name);
    return !v.isValid() || v.isNull();
}
QString Recordset::text(const QString &name) const { return valueText(value(name)); }
QString Recordset::text(int index) const { return valueText(value(index)); }
// The fraction is cut, not rounded: "12.9" gives 12.
int Recordset::toInt(const QString &name) const { return int(valueDouble(value(name))); }
qint64 Recordset::toInt64(const QString &name) const { return qint64(valueDouble(value(name))); }
double Recordset::toDouble(const QString &name) const { return valueDouble(value(name)); }
bool Recordset::toBool(const QString &name) const { return valueBool(value(name)); }
QDate Recordset::toDate(const QString &name) const
{
    const QDateTime dt = toDateTime(name);
    return dt.isValid() ? dt.date() : unsetDate();
}
shared::Money Recordset::money(const QString &name) const { return shared::Money::fromVariant(value(name)); }
QDateTime Recordset::toDateTime(const QString &name) const
{
    const QDateTime dt = db::toDateTime(value(name));
    return dt.isValid() ? dt : unsetDateTime();
}

// A named Recordset lends its rows by reference. A temporary one returns them by value, since a
// reference could outlive the data it points to.
const QVector<QVariantList> &Recordset::rows() const & { return d_->rows; }
QVector<QVariantList> Recordset::rows() const && { return d_->rows; }
const QStringList &Recordset::columns() const & { return d_->columns; }
QStringList Recordset::columns() const && { return d_->columns; }

} // namespace db
