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

} // namespace shared
