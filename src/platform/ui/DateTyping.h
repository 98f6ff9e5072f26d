#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>

// What the keys a clerk types into a date box make of it, without a widget. A box's text is a row
// of parts (month, day, year, and the parts of a time) between separators. The keys typed since
// the typing began (a click on a part, or the keyboard choosing one) fill the parts one after the
// other from where it began: a part takes its digits until it is full ("11" of a month, "2026" of
// a year), and a separator typed then closes a part typed short ("2/5/2025") or, typed before
// anything else of a part, passes over it ("/05" gives the day). A separator right after a part
// filled by its digits belongs to that part.
//
// The rule of a typing: keys that make a whole date from the box's first part (month, day and
// year, "12102026" or "12/10/2026") give that date wherever the typing began; any other keys edit
// the part where the typing began and those after it ("1975" after a click on the year). A date
// that is none (02/30/2026, 13/01/2026, a year of two digits) is refused, and nothing of it is
// taken: the box keeps the date it had. An empty box takes a whole date only: a part typed alone
// has no date to complete, so it is refused and the box stays empty.
namespace ui::typing {

enum class PartKind { Month, Day, Year, Hour12, Hour24, Minute, Second, AmPm };

struct Part {
    PartKind kind;
    int width; // the digits the part takes (a year 4; the letter of AM or PM 1)
};

// The parts of a box in their order.
struct Layout {
    QVector<Part> parts;
    bool hasDate() const;
    // The first part of the date that part `index` belongs to (a period box holds two dates).
    int dateStart(int index) const;
    // Whether the parts from `from` on make one whole date (a month, a day and a year).
    bool isDateAt(int from) const;
};

// The parts of a display format ("MM/dd/yyyy", "M/yyyy", "MM/dd/yyyy hh:mm:ss AP").
Layout layoutOfFormat(const QString &format);
// The parts of an input mask of dates ("99/99/99", "99/99/9999-99/99/9999"): month, day and year
// over and over.
Layout layoutOfMask(const QString &mask);

// The parts that the keys fill, from part `from` on.
struct Filled {
    QVector<QString> text; // per part: the digits typed (a letter "AM"/"PM"), empty when untouched
    int partial = -1;      // the part whose typing is not finished (-1: none)
    bool overflow = false; // keys beyond the last part, or keys no part takes
    bool touched(int part) const { return !text.value(part).isEmpty(); }
};
Filled fill(const Layout &layout, int from, const QString &keys);

// Whether the keys make a whole date from date part `from` (its month, day and year each closed).
bool isWholeDate(const Layout &layout, const Filled &filled, int from);

// What a date and time box makes of the keys. The dates and times here are read as a box shows
// them, by their date and time alone: a box keeps its value in its own zone (Qt's date box in UTC,
// its date and time box in local time), and an offset between two zones would move the date
// typed. `value` is such a clock (its zone is no part of it): the box takes its date and time as
// they stand.
struct Outcome {
    enum Kind { Pending, Take, Refuse } kind = Pending;
    QDateTime value;  // Take: the box's new date and time, as shown
    QString message;  // Refuse: why, naming the box
};

struct Typing {
    Layout layout;
    int entry = 0;          // the part where the typing began
    QString keys;           // the keys typed since
    QDateTime base;         // what the parts not typed keep (a blank box: today)
    QDateTime earliest, latest; // the dates the box takes
    QString field;          // the box's name in a refusal
    bool blank = false;     // the box was empty when the typing began
};

// `finished`: the clerk left the typing (Tab, Enter, a click elsewhere); until then a typing that
// may still become a date is Pending, a whole date is taken, and one that can become none is
// refused at once.
Outcome judge(const Typing &typing, bool finished);

// What a box makes of a text pasted or dropped into it (Ctrl+V, Shift+Insert, the context menu's
// Paste, a drop), read as keys typed from the box's first part: the text must give the box's whole
// value. That is every part of its date (its month, day and year as far as it shows them), with
// the time whole or left out (the box keeps its time) in a box that shows both; in a time box, the
// whole time (hour, minute, and AM or PM where it shows them). A whole value that is none or
// outside the box's dates is refused as typed keys are; anything else ("2024", "02/30", a
// sentence) is refused naming the box, and the box keeps its value. `typing.keys` is the text.
Outcome judgePaste(const Typing &typing);

// The text a masked box shows for a typing (untyped parts as `current` shows them), and whether
// every date in it is whole or wholly blank. A date that is none gives its refusal.
struct MaskedText {
    QString text;
    QString refusal; // empty when every date is a date or blank
    int cursor = 0;  // the place after the last digit typed
};
MaskedText maskedText(const Layout &layout, const QString &mask, const QString &current, int entry, const QString &keys,
                      const QString &field, bool finished);

// What a masked box shows after a paste or a drop that lands in part `entry`: the text fills the
// date that part belongs to, or every date of the box when it holds them all (a period). Each
// date it fills must be whole and a date; else it is refused (`refusal`) and `text` is `current`.
// A box of two-digit years takes a date pasted with its year of 2000 to 2099 written whole
// ("01/15/2010" fills "01/15/10").
MaskedText maskedPaste(const Layout &layout, const QString &mask, const QString &current, int entry, const QString &pasted,
                       const QString &field);

} // namespace ui::typing
