#pragma once
#include <QString>
#include <QStringView>

// The one rule for a digit of another script in what a clerk types or pastes: a decimal digit of
// any script (a fullwidth "１", an Arabic-Indic "٣", a Devanagari "७") is read as the ASCII digit
// of its value. Every reader of a typed number (amounts, counts, rates, dates, member numbers)
// maps its text through asciiDigits first and then takes ASCII 0-9 only, so that one number is
// read, shown and stored in one form whichever keyboard or document it came from.
namespace shared {

// `text` with every decimal digit of another script replaced by its ASCII digit; everything else,
// other numerals ("²", "Ⅻ") included, stays as it is.
QString asciiDigits(QStringView text);

// ASCII 0-9 only: what a reader takes as a digit after asciiDigits.
constexpr bool isAsciiDigit(QChar ch) { return ch.unicode() >= u'0' && ch.unicode() <= u'9'; }

// The separators written between a number's digits: a dash, a blank or a slash, ASCII or in the
// fullwidth forms an input method types ("－", "／", the ideographic space).
bool isNumberSeparator(QChar ch);
// The fullwidth separators, which the database function drops besides the ASCII ones.
const QString &fullwidthSeparators();

// The key every written form of one number shares: asciiDigits(text) without its separators
// ("19-076543210-8", "1907 6543 2108" and a fullwidth "１９－０７６５４３２１０－８" give
// "190765432108"). The database function NumberDigits(text) gives the same key on both backends
// (NULL for NULL), so that an index over it finds a number stored in any of those forms.
QString numberDigits(QStringView text);

// The decimal digits of every script but ASCII, in code-point order, and the ASCII digit of each
// at the same place: what the database function folds.
const QString &otherScriptDigits();
const QString &theirAsciiDigits();

} // namespace shared
