/*
 * Turns typed text and database values into numbers and dates, and turns those back into the texts
 * shown on screen and paper. Reading is left to the db converters, so typed and stored values
 * follow the same rules. Both rounding functions start from the same scaled value and differ only
 * in how they treat a half. The date texts share one test for an empty date, and a text written by
 * dateAndTimeText can be read back by timeOfDateAndTime.
 */
#include "shared/Numbers.h"

#include "platform/db/Recordset.h"

#include <QLocale>
#include <cmath>

namespace shared {

double val(const QString &text) { return db::valueDouble(QVariant(text)); }
double val(const QVariant &value) { return db::valueDouble(value); }

namespace {
// Scales with a small guard so that values such as 2.675 (stored as 2.67499999...) round as written.
double scaled(double value, int digits)
{
    // For example, 1.005 times 100 comes out as 100.49999999999999; rounding at the sixth decimal
    // makes it 100.5, so the callers see a true half.
    const double f = std::pow(10.0, digits);
    const double s = value * f;
    const double r = std::round(s * 1e6) / 1e6; // drop binary noise below a millionth of a unit
    return r;
}
} // namespace

double roundHalfEven(double value, int digits)
{
    const double f = std::pow(10.0, digits);
    const double s = scaled(value, digits);
    const double fl = std::floor(s);
    // The comparison with exactly 0.5 works only because scaled has removed the noise. For a
    // negative half such as -2.5 the floor is -3, which is odd, so the result is the even -2.
    const double diff = s - fl;
    double r;
    if (diff > 0.5)
        r = fl + 1.0;
    else if (diff < 0.5)
        r = fl;
    else
        r = std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
    return r / f;
}

double roundHalfAway(double value, int digits)
{
    const double f = std::pow(10.0, digits);
    const double s = scaled(value, digits);
    // Works on the magnitude and puts the sign back, since floor alone would take -2.5 to -2 and
    // not to -3.
    return (s < 0 ? -std::floor(-s + 0.5) : std::floor(s + 0.5)) / f;
}

bool isNumericText(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

QString groupedNumber(double value, int decimals)
{
    const double r = roundHalfAway(value, decimals);
    QLocale c(QLocale::C);
    // Qt's C locale leaves out group separators by default; resetting the options brings them
    // back, so 1234 prints as "1,234".
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    QString s = c.toString(std::fabs(r), 'f', decimals);
    // The sign comes from the rounded value, so -0.4 without decimals prints "0" and not "-0".
    return (r < 0 ? QStringLiteral("-") : QString()) + s;
}

QDate unsetDate() { return QDate(1900, 1, 1); }
bool isUnsetDate(const QDate &date) { return !date.isValid() || date == unsetDate(); }

// Wider than isUnsetDate: 30 December 1899 is empty here but is not the unset date.
bool isEmptyDate(const QDate &date) { return !date.isValid() || date <= unsetDate(); }

QString dateText(const QDate &date) { return isEmptyDate(date) ? QString() : date.toString(QStringLiteral("MM/dd/yyyy")); }

QString dateText(const QDateTime &dateTime) { return dateTime.isValid() ? dateText(dateTime.date()) : QString(); }

QString dateTimeText(const QDateTime &dateTime)
{
    if (!dateTime.isValid() || isEmptyDate(dateTime.date()))
        return {};
    return dateTime.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

QString dateAndTimeText(const QDate &date, const QTime &time)
{
    if (isEmptyDate(date))
        return {};
    return dateText(date) + (time.isValid() ? QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss")) : QString());
}

QTime timeOfDateAndTime(const QString &text)
{
    // What follows the date: "22:00:00" as written, or a time of the workstation's older forms.
    const QString t = text.trimmed().section(QLatin1Char(' '), 1).trimmed();
    if (t.isEmpty())
        return {};
    // A form must match the whole text, so "10:00 PM" is not taken by "HH:mm" and goes on to the
    // AP forms.
    for (const char *form : {"HH:mm:ss", "HH:mm", "h:mm:ss AP", "h:mm AP", "h:mm:ss ap", "h:mm ap"}) {
        const QTime time = QTime::fromString(t, QLatin1String(form));
        if (time.isValid())
            return time;
    }
    return {};
}

QString printedDateAndTime(const QString &text)
{
    const QDate date = parseDate(text.trimmed().section(QLatin1Char(' '), 0, 0));
    if (isEmptyDate(date))
        return {};
    const QTime time = timeOfDateAndTime(text);
    return dateText(date) + (time.isValid() ? QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm ap")) : QString());
}

QDate parseDate(const QString &text)
{
    QString t = text.trimmed();
    // Blanks are removed only to recognize an unfilled masked box, which shrinks to "//". The
    // conversion below gets the text with its inner blanks, which separate a date from its time.
    t.remove(QLatin1Char(' '));
    if (t.isEmpty() || t == QLatin1String("//"))
        return {};
    const QDateTime dt = db::toDateTime(QVariant(text.trimmed()));
    return dt.isValid() ? dt.date() : QDate();
}

} // namespace shared
