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

// The separators written between a number's digits, or around them: a dash of any kind ("-", the
// fullwidth "－", an en dash), a slash ("/", "／"), a blank of any kind (a space, a tab, a line
// break, a no-break space, the ideographic space) or an invisible format character, which shows
// nothing and is read as the blank it stands for (a byte-order mark, a zero-width space or joiner,
// a soft hyphen, a word joiner, a direction mark, of any plane), as an input method types them or
// a document pasted into an earlier version left them.
bool isNumberSeparator(char32_t point);
inline bool isNumberSeparator(QChar ch) { return isNumberSeparator(char32_t(ch.unicode())); }
// The ASCII separators ("-", "/" and the ASCII blanks: space, tab, line feed, vertical tab, form
// feed, carriage return) and the others, in code-point order (those above the basic plane as
// surrogate pairs): what the database function drops.
const QString &asciiSeparators();
const QString &otherSeparators();

// The key every written form of one number shares: asciiDigits(text) without its separators
// ("19-076543210-8", "1907 6543 2108", a tab, a no-break space or a byte-order mark around it, a
// zero-width space inside it and a fullwidth
// "１９－０７６５４３２１０－８" give "190765432108"). The database function NumberDigits(text) gives the same key on both backends
// (NULL for NULL), so that an index over it finds a number stored in any of those forms.
QString numberDigits(QStringView text);

// The decimal digits of every script but ASCII, in code-point order, and the ASCII digit of each
// at the same place: what the database function folds.
const QString &otherScriptDigits();
const QString &theirAsciiDigits();

} // namespace shared
