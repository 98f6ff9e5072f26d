#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// The number and date conversions that every screen relies on, for numbers that are not
// amounts (days, counts, units, ratios). Amounts are shared::Money (platform/db/Money.h), which reads,
// rounds and formats them exactly.
namespace shared {

// The leading number of a text, as the clerk's entries are read: grouping commas are ignored
// ("1,234.50" reads 1234.50), reading stops at the first character that cannot continue a number
// ("12abc" reads 12), and a text without a leading number reads 0.
double val(const QString &text);
double val(const QVariant &value);

// Rounds a number that is not an amount half to even ("banker's rounding"), as the program's
// Round does: 2.345 -> 2.34, 2.355 -> 2.36.
double roundHalfEven(double value, int digits = 0);
// Rounds half away from zero, as the format masks do: 2.345 -> 2.35, -2.345 -> -2.35.
double roundHalfAway(double value, int digits = 0);

// Whether the trimmed text reads as a finite number ("12", "-1.5", "1e3"); "NAN", "INF" and the
// like, which the number reader accepts, are not numbers here.
bool isNumericText(const QString &text);

// A whole or fixed-decimals number that is not an amount (days, counts) with grouping ("#,##0"
// with decimals digits). Amounts are shared::Money and format themselves.
QString groupedNumber(double value, int decimals);

// The unset date (1 January 1900) and its test.
QDate unsetDate();
bool isUnsetDate(const QDate &date);
// The one rule for a date nobody entered: invalid (NULL), the unset 1 January 1900 or the zero
// date before it. Every screen and printout shows such a date blank, through the texts below.
bool isEmptyDate(const QDate &date);
// "MM/dd/yyyy" on screen and paper; an empty date gives an empty text.
QString dateText(const QDate &date);
QString dateText(const QDateTime &dateTime);
QString dateTimeText(const QDateTime &dateTime); // "MM/dd/yyyy hh:mm:ss AP"
// Reads "MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd" (with or without a time); invalid when blank.
QDate parseDate(const QString &text);
// A date with a time of day that may be none, kept as one text (the maternity record's delivery
// and discharge): the date "MM/dd/yyyy", then a blank and the time "HH:mm:ss" when one was
// entered; the date alone when nobody entered a time. No date gives the empty text.
QString dateAndTimeText(const QDate &date, const QTime &time);
// The time of such a text, to the second; invalid when it holds none (the date alone, or no date).
QTime timeOfDateAndTime(const QString &text);
// Such a text as the printed forms show it: "05/03/2011 10:00 pm", or "05/03/2011" without a time.
QString printedDateAndTime(const QString &text);
// The masked date box's blank text.
inline const char *blankMaskedDate() { return "  /  /    "; }

} // namespace shared
