#include "platform/ui/DateTyping.h"

#include "platform/db/Digits.h"
#include "platform/ui/TypedInput.h"

#include <QRegularExpression>

#include <algorithm>

namespace ui::typing {

namespace {

bool isDatePart(PartKind k) { return k == PartKind::Month || k == PartKind::Day || k == PartKind::Year; }

// How the box's value is typed, as a refusal tells it: "mm/dd/yyyy", "mm/yyyy", "hh:mm AM/PM".
QString typedForm(const Layout &layout)
{
    QString form;
    PartKind last = PartKind::Month;
    for (int i = 0; i < layout.parts.size(); ++i) {
        const Part &p = layout.parts[i];
        if (i > 0)
            form += p.kind == PartKind::Month && last == PartKind::Year ? QStringLiteral("-") // a period's second date
                    : isDatePart(p.kind) && isDatePart(last)            ? QStringLiteral("/")
                    : p.kind == PartKind::AmPm || isDatePart(last) != isDatePart(p.kind) ? QStringLiteral(" ")
                                                                                          : QStringLiteral(":");
        switch (p.kind) {
        case PartKind::Month: form += QStringLiteral("mm"); break;
        case PartKind::Day: form += QStringLiteral("dd"); break;
        case PartKind::Year: form += p.width == 4 ? QStringLiteral("yyyy") : QStringLiteral("yy"); break;
        case PartKind::Hour12:
        case PartKind::Hour24: form += QStringLiteral("hh"); break;
        case PartKind::Minute: form += QStringLiteral("mm"); break;
        case PartKind::Second: form += QStringLiteral("ss"); break;
        case PartKind::AmPm: form += QStringLiteral("AM/PM"); break;
        }
        last = p.kind;
    }
    return form;
}

// The parts of the box's time.
Layout timeOf(const Layout &layout)
{
    Layout time;
    for (const Part &p : layout.parts)
        if (!isDatePart(p.kind))
            time.parts << p;
    return time;
}

bool hasTwoDigitYear(const Layout &layout)
{
    for (const Part &p : layout.parts)
        if (p.kind == PartKind::Year)
            return p.width == 2;
    return false;
}

// The refusals of the date boxes, one wording for every box, named by its caption.
QString notAValue(const QString &field, const QString &text, const Layout &layout)
{
    if (!layout.hasDate())
        return QStringLiteral("%1: \"%2\" is not a time of day. Type it as %3.").arg(field, ui::quotedAsTyped(text), typedForm(layout));
    return ui::dateRefusal(field, ui::quotedAsTyped(text), typedForm(layout));
}

QString partOfABlankDate(const QString &field, const Layout &layout)
{
    QString form = typedForm(layout);
    form = form.left(form.indexOf(QLatin1String("yy")) + (hasTwoDigitYear(layout) ? 2 : 4)); // the date of a period
    return QStringLiteral("%1: the box is empty, so type the whole date (%2); a part of a date is not taken and the box stays empty.")
        .arg(field, form);
}

// A date and time as a box shows it, whatever the zone the box keeps it in: compared and built
// on a clock that no zone's offset or skipped day moves.
QDateTime clock(const QDate &date, const QTime &time) { return QDateTime(date, time, Qt::UTC); }
QDateTime clock(const QDateTime &shown) { return shown.isValid() ? clock(shown.date(), shown.time()) : shown; }

// The dates every date box can hold at most, whatever its own range.
const QDateTime &firstDay()
{
    static const QDateTime d = clock(QDate(1900, 1, 1), QTime(0, 0));
    return d;
}
const QDateTime &lastDay()
{
    static const QDateTime d = clock(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    return d;
}

// The parts of a date the keys filled, read as numbers; a part not typed keeps `base`'s.
struct Reading {
    QDate date;       // invalid when the parts make no date
    QTime time;
    QString dateText; // the date as typed, month/day/year, for the refusal
    bool timeOk = true;
};

Reading readParts(const Layout &layout, const Filled &f, const QDateTime &base)
{
    int month = base.date().month(), day = base.date().day(), year = base.date().year();
    QString monthText, dayText, yearText; // as typed
    int hour = base.time().hour(), minute = base.time().minute(), second = base.time().second();
    int hour12 = -1;
    bool pm = hour >= 12, timeOk = true;
    for (int i = 0; i < layout.parts.size(); ++i) {
        if (!f.touched(i))
            continue;
        const QString t = f.text[i];
        const int n = t.toInt();
        switch (layout.parts[i].kind) {
        case PartKind::Month: month = n; monthText = t; break;
        case PartKind::Day: day = n; dayText = t; break;
        case PartKind::Year: year = t.size() == 4 ? n : -1; yearText = t; break;
        case PartKind::Hour12: hour12 = n; timeOk = timeOk && n >= 1 && n <= 12; break;
        case PartKind::Hour24: hour = n; timeOk = timeOk && n <= 23; break;
        case PartKind::Minute: minute = n; timeOk = timeOk && n <= 59; break;
        case PartKind::Second: second = n; timeOk = timeOk && n <= 59; break;
        case PartKind::AmPm: pm = t.startsWith(QLatin1Char('P')); break;
        }
    }
    bool hasAmPm = false, hasDay = false;
    for (const Part &p : layout.parts) {
        hasAmPm = hasAmPm || p.kind == PartKind::AmPm;
        hasDay = hasDay || p.kind == PartKind::Day;
    }
    // A box that shows no day (a month and year) keeps a day its month has.
    if (!hasDay && year > 0 && month >= 1 && month <= 12)
        day = std::min(day, QDate(year, month, 1).daysInMonth());
    if (hasAmPm) {
        const int h12 = hour12 >= 0 ? hour12 : (hour % 12 == 0 ? 12 : hour % 12);
        hour = h12 % 12 + (pm ? 12 : 0);
    }
    const auto shown = [](const QString &typed, int n, int width) {
        return typed.isEmpty() ? QString::number(n).rightJustified(width, QLatin1Char('0')) : typed;
    };
    Reading r;
    r.dateText = shown(monthText, month, 2) + QLatin1Char('/') + shown(dayText, day, 2) + QLatin1Char('/') + shown(yearText, year, 4);
    r.date = year > 0 ? QDate(year, month, day) : QDate();
    r.timeOk = timeOk;
    r.time = timeOk ? QTime(hour, minute, second) : QTime();
    return r;
}

// The date and time the keys make, or the refusal that names the box.
Outcome reading(const Typing &t, const Filled &f)
{
    const Reading r = readParts(t.layout, f, t.base);
    // The date part goes through the one reader of typed dates, which refuses what is no day of
    // the calendar; the refusal names the box in the date boxes' one wording.
    const auto date = ui::readDate(r.dateText, t.field, BlankIs::Refused);
    if (!date || !r.date.isValid())
        return {Outcome::Refuse, {}, notAValue(t.field, r.dateText, t.layout)};
    if (!r.timeOk)
        return {Outcome::Refuse, {}, notAValue(t.field, t.keys, timeOf(t.layout))};
    const QDateTime value = clock(*date.value, r.time.isValid() ? r.time : t.base.time());
    // The box's own range within the dates any box holds.
    const QDateTime earliest = t.earliest.isValid() ? std::max(clock(t.earliest), firstDay()) : firstDay();
    const QDateTime latest = t.latest.isValid() ? std::min(clock(t.latest), lastDay()) : lastDay();
    if (value < earliest || value > latest) {
        const QString shown = QStringLiteral("MM/dd/yyyy");
        return {Outcome::Refuse, {},
                QStringLiteral("%1: \"%2\" is not a date this box takes. Type it as %3, from %4 to %5.")
                    .arg(t.field, value.toString(shown), typedForm(t.layout), earliest.toString(shown), latest.toString(shown))};
    }
    return {Outcome::Take, value, {}};
}

// A part left unfinished may still be taken when the typing ends: a month, a day or a time part
// of one digit; a year only whole.
bool finishedPartsAreWhole(const Layout &layout, const Filled &f)
{
    return f.partial < 0 || layout.parts[f.partial].kind != PartKind::Year;
}

// Whether the keys typed every part of the box's date, each closed.
bool everyDatePartTyped(const Layout &layout, const Filled &f)
{
    for (int i = 0; i < layout.parts.size(); ++i)
        if (isDatePart(layout.parts[i].kind) && (!f.touched(i) || f.partial == i))
            return false;
    return true;
}

// An empty box: the keys from its first part make a whole date, or nothing is taken.
Outcome judgeBlank(const Typing &t, bool finished)
{
    const Filled f = fill(t.layout, 0, t.keys);
    if (!f.overflow && everyDatePartTyped(t.layout, f))
        return reading(t, f);
    if (!f.overflow && !finished)
        return {};
    return {Outcome::Refuse, {}, partOfABlankDate(t.field, t.layout)};
}

// Whether the keys give the box's whole value: every part of its date (a year with its digits
// whole); its time whole, or left out in a box that shows a date.
bool isWholeValue(const Layout &layout, const Filled &f)
{
    bool timeTyped = false;
    for (int i = 0; i < layout.parts.size(); ++i)
        timeTyped = timeTyped || (!isDatePart(layout.parts[i].kind) && f.touched(i));
    for (int i = 0; i < layout.parts.size(); ++i) {
        const PartKind kind = layout.parts[i].kind;
        if (!isDatePart(kind) && layout.hasDate() && !timeTyped)
            continue;
        if (!f.touched(i) || (kind == PartKind::Year && f.partial == i))
            return false;
    }
    return true;
}

} // namespace

bool Layout::hasDate() const
{
    for (const Part &p : parts)
        if (isDatePart(p.kind))
            return true;
    return false;
}

int Layout::dateStart(int index) const
{
    if (parts.isEmpty())
        return 0;
    int start = std::clamp(index, 0, int(parts.size()) - 1);
    while (start > 0 && isDatePart(parts[start - 1].kind) && parts[start].kind != PartKind::Month)
        --start;
    return start;
}

bool Layout::isDateAt(int from) const
{
    return from + 2 < parts.size() && parts[from].kind == PartKind::Month && parts[from + 1].kind == PartKind::Day &&
           parts[from + 2].kind == PartKind::Year;
}

Layout layoutOfFormat(const QString &format)
{
    Layout l;
    const bool amPm = format.contains(QLatin1String("AP"), Qt::CaseInsensitive) || format.contains(QLatin1Char('A')) ||
                      format.contains(QLatin1Char('a'));
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        int n = 1;
        while (i + n < format.size() && format[i + n] == c)
            ++n;
        switch (c.unicode()) {
        case 'M': l.parts << Part{PartKind::Month, 2}; break;
        case 'd': l.parts << Part{PartKind::Day, 2}; break;
        case 'y': l.parts << Part{PartKind::Year, n >= 4 ? 4 : 2}; break;
        case 'h': l.parts << Part{amPm ? PartKind::Hour12 : PartKind::Hour24, 2}; break;
        case 'H': l.parts << Part{PartKind::Hour24, 2}; break;
        case 'm': l.parts << Part{PartKind::Minute, 2}; break;
        case 's': l.parts << Part{PartKind::Second, 2}; break;
        case 'A':
        case 'a':
            l.parts << Part{PartKind::AmPm, 1};
            // "AP" is one part
            if (i + n < format.size() && (format[i + n] == QLatin1Char('P') || format[i + n] == QLatin1Char('p')))
                ++n;
            break;
        default: break;
        }
        i += n;
    }
    return l;
}

Layout layoutOfMask(const QString &mask)
{
    Layout l;
    const QString m = mask.section(QLatin1Char(';'), 0, 0);
    const PartKind order[] = {PartKind::Month, PartKind::Day, PartKind::Year};
    for (int i = 0; i < m.size();) {
        int n = 0;
        while (i + n < m.size() && m[i + n] == QLatin1Char('9'))
            ++n;
        if (n == 0) {
            ++i;
            continue;
        }
        l.parts << Part{order[l.parts.size() % 3], n};
        i += n;
    }
    return l;
}

Filled fill(const Layout &layout, int from, const QString &typed)
{
    // A digit of another script is its ASCII digit, typed or pasted.
    const QString keys = shared::asciiDigits(typed);
    Filled f;
    const int n = int(layout.parts.size());
    f.text.resize(n);
    int i = std::max(0, from);
    QString cur;
    bool filledJustNow = false; // the last key filled a part, which moved on by itself
    for (const QChar ch : keys) {
        if (ch.toUpper() == QLatin1Char('M') && i > 0 && i <= n && layout.parts[i - 1].kind == PartKind::AmPm && filledJustNow) {
            filledJustNow = false; // the M of "PM"
            continue;
        }
        if (i >= n) {
            // A separator after the last part is that part's own; anything else is too much.
            if (!ch.isLetterOrNumber() && filledJustNow)
                continue;
            f.overflow = true;
            break;
        }
        const Part &p = layout.parts[i];
        if (shared::isAsciiDigit(ch)) {
            if (p.kind == PartKind::AmPm) {
                f.overflow = true;
                break;
            }
            cur += ch;
            filledJustNow = cur.size() == p.width;
            if (filledJustNow) {
                f.text[i++] = cur;
                cur.clear();
            }
        } else if (ch.isLetter()) {
            const QChar u = ch.toUpper();
            if (p.kind == PartKind::AmPm && (u == QLatin1Char('A') || u == QLatin1Char('P'))) {
                f.text[i++] = QString(u) + QLatin1Char('M');
                filledJustNow = true;
            } else {
                f.overflow = true;
                break;
            }
        } else if (!cur.isEmpty()) {
            // A separator closes a part typed short ("2/5/2025").
            f.text[i++] = cur;
            cur.clear();
            filledJustNow = false;
        } else if (filledJustNow) {
            filledJustNow = false; // the separator of the part just filled
        } else {
            ++i; // typed before the part: passes over it
        }
    }
    if (!f.overflow && !cur.isEmpty()) {
        f.text[i] = cur;
        f.partial = i;
    }
    return f;
}

bool isWholeDate(const Layout &layout, const Filled &f, int from)
{
    if (!layout.isDateAt(from))
        return false;
    for (int i = from; i < from + 3; ++i)
        if (!f.touched(i) || f.partial == i)
            return false;
    return true;
}

Outcome judge(const Typing &t, bool finished)
{
    if (t.keys.isEmpty())
        return {};
    if (t.blank)
        return judgeBlank(t, finished);
    const int dateStart = t.layout.dateStart(t.entry);
    const Filled fromEntry = fill(t.layout, t.entry, t.keys);
    const Filled fromDate = fill(t.layout, dateStart, t.keys);
    const bool whole = isWholeDate(t.layout, fromDate, dateStart);
    // A whole date typed gives that date, wherever the typing began.
    if (whole && !fromDate.overflow) {
        const Outcome o = reading(t, fromDate);
        if (o.kind == Outcome::Take || t.entry == dateStart || fromEntry.overflow)
            return o;
    }
    // Keys that can make no date: the refusal of what they make, else of the keys themselves.
    const auto refused = [&](const Filled &f) {
        const Outcome o = reading(t, f);
        return o.kind == Outcome::Refuse ? o : Outcome{Outcome::Refuse, {}, notAValue(t.field, t.keys, t.layout)};
    };
    if (!finished)
        return fromEntry.overflow && (whole || fromDate.overflow) ? refused(fromDate) : Outcome{};
    // The typing ends: the parts typed from where it began, each whole.
    if (!fromEntry.overflow && finishedPartsAreWhole(t.layout, fromEntry))
        return reading(t, fromEntry);
    return refused(whole || fromEntry.overflow ? fromDate : fromEntry);
}

MaskedText maskedText(const Layout &layout, const QString &mask, const QString &current, int entry, const QString &keys,
                      const QString &field, bool finished)
{
    const QString m = mask.section(QLatin1Char(';'), 0, 0);
    const QString blankSpec = mask.section(QLatin1Char(';'), 1);
    const QChar blank = blankSpec.isEmpty() ? QLatin1Char(' ') : blankSpec[0];
    // Where each part's digits stand in the text.
    QVector<int> at;
    for (int i = 0; i < m.size(); ++i)
        if (m[i] == QLatin1Char('9') && (i == 0 || m[i - 1] != QLatin1Char('9')))
            at << i;
    const int dateStart = layout.dateStart(entry);
    Filled f = fill(layout, entry, keys);
    const Filled fromDate = fill(layout, dateStart, keys);
    const Filled fromStart = fill(layout, 0, keys);
    bool everyDateWhole = !fromStart.overflow;
    for (int d = 0; d + 2 < layout.parts.size(); d += 3)
        everyDateWhole = everyDateWhole && isWholeDate(layout, fromStart, d);
    // The whole box typed (both dates of a period), a whole date typed, or else the part where
    // the typing began, as far as the keys reach.
    if (everyDateWhole)
        f = fromStart;
    else if ((isWholeDate(layout, fromDate, dateStart) && !fromDate.overflow) || (f.overflow && !fromDate.overflow))
        f = fromDate;
    else if (f.overflow && !fromStart.overflow)
        f = fromStart;
    QString text = current.leftJustified(m.size(), blank).left(m.size());
    int cursor = 0;
    for (int i = 0; i < layout.parts.size() && i < at.size(); ++i) {
        if (!f.touched(i))
            continue;
        QString digits = f.text[i];
        // A part closed short by its separator shows its leading zero ("2/" is "02").
        if (f.partial != i && digits.size() < layout.parts[i].width)
            digits = digits.rightJustified(layout.parts[i].width, QLatin1Char('0'));
        text.replace(at[i], layout.parts[i].width, digits.leftJustified(layout.parts[i].width, blank));
        cursor = at[i] + int(digits.size());
    }
    MaskedText out{text, {}, cursor};
    if (f.overflow) {
        out.refusal = notAValue(field, keys, layout);
        return out;
    }
    // Each date of the box is whole or wholly blank once the typing ends; a whole date typed is
    // judged at once.
    for (int d = 0; d + 2 < layout.parts.size() && d + 2 < at.size() && out.refusal.isEmpty(); d += 3) {
        if (!finished && !isWholeDate(layout, f, d))
            continue;
        const int from = at[d], to = at[d + 2] + layout.parts[d + 2].width;
        QString plain = text.mid(from, to - from);
        plain.replace(blank, QLatin1Char(' '));
        QString digits = plain;
        digits.remove(QLatin1Char(' ')).remove(QLatin1Char('/'));
        if (digits.isEmpty())
            continue;
        const auto read = layout.parts[d + 2].width == 4 ? ui::readDate(plain, field, BlankIs::Refused)
                                                          : ui::readShortDate(plain, field, BlankIs::Refused);
        if (read)
            continue;
        // A part typed into a date that was blank has no date to complete.
        const QString was = current.leftJustified(m.size(), blank).mid(from, to - from);
        const bool wasBlank = std::none_of(was.cbegin(), was.cend(), [](QChar ch) { return ch.isDigit(); });
        out.refusal = wasBlank && !isWholeDate(layout, f, d) ? partOfABlankDate(field, layout)
                                                              : notAValue(field, plain, Layout{layout.parts.mid(d, 3)});
    }
    return out;
}

Outcome judgePaste(const Typing &typing)
{
    Typing t = typing;
    t.keys = shared::asciiDigits(typing.keys).trimmed();
    t.entry = 0;
    const Filled f = fill(t.layout, 0, t.keys);
    if (t.keys.isEmpty() || f.overflow || !isWholeValue(t.layout, f))
        return {Outcome::Refuse, {}, notAValue(t.field, t.keys, t.layout)};
    return reading(t, f);
}

MaskedText maskedPaste(const Layout &layout, const QString &mask, const QString &current, int entry, const QString &pasted,
                       const QString &field)
{
    QString keys = shared::asciiDigits(pasted).trimmed();
    if (hasTwoDigitYear(layout)) {
        static const QRegularExpression wholeYear(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/20([0-9]{2})$"));
        if (const auto m = wholeYear.match(keys); m.hasMatch())
            keys = m.captured(1) + QLatin1Char('/') + m.captured(2) + QLatin1Char('/') + m.captured(3);
    }
    const int n = int(layout.parts.size());
    // Every date of the box, else the date the paste landed in.
    const Filled fromStart = fill(layout, 0, keys);
    bool everyDate = !fromStart.overflow;
    for (int d = 0; d + 2 < n; d += 3)
        everyDate = everyDate && isWholeDate(layout, fromStart, d);
    const int from = everyDate ? 0 : layout.dateStart(entry);
    const Filled f = everyDate ? fromStart : fill(layout, from, keys);
    bool whole = !keys.isEmpty() && !f.overflow && isWholeDate(layout, f, from);
    for (int d = from; whole && d + 2 < n; d += 3)
        whole = isWholeDate(layout, f, d) || !(f.touched(d) || f.touched(d + 1) || f.touched(d + 2));
    if (!whole)
        return {current, notAValue(field, pasted, layout), 0};
    MaskedText out = maskedText(layout, mask, current, from, keys, field, true);
    if (!out.refusal.isEmpty())
        out.text = current;
    return out;
}

} // namespace ui::typing
