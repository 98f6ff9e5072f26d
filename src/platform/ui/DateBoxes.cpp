#include "platform/ui/DateBoxes.h"

#include "platform/db/Digits.h"
#include "platform/ui/DateTyping.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace ui {

namespace {

const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

bool showsDate(const QDateTimeEdit *box) { return box->displayedSections() & QDateTimeEdit::DateSections_Mask; }

// A box that may be empty shows its lowest date as its special text (blank): that date stands
// for "no date".
bool mayBeEmpty(const QDateTimeEdit *box) { return !box->specialValueText().isEmpty(); }
bool isEmptyBox(const QDateTimeEdit *box) { return mayBeEmpty(box) && box->dateTime() == box->minimumDateTime(); }

// A key typed as a digit (of any script: it is read as its ASCII digit).
bool startsWithDigit(const QKeyEvent *event)
{
    const QString text = shared::asciiDigits(event->text());
    return !text.isEmpty() && shared::isAsciiDigit(text.at(0));
}

// A focus the clerk took elsewhere: a click, Tab, or the window's own move on Enter. A popup (the
// calendar) or another window coming up (a message) leaves the typing as it is.
bool clerkLeft(const QFocusEvent *event)
{
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

// The dynamic property holding a window's own words before a box's refusals.
constexpr char kRefusalLead[] = "dateRefusalLead";
constexpr char kRefusalTitle[] = "dateRefusalTitle";

// Tells the clerk why the box refused what was typed (the box already shows its date again) and
// watches the clerk's next step out of it. When the focus was leaving by the keyboard it comes back.
void tellRefused(QWidget *box, const QString &message, bool focusLeaving, Qt::FocusReason reason)
{
    const QString lead = refusalLead(box), title = box->property(kRefusalTitle).toString();
    Prompt::warning(lead.isEmpty() ? message : lead + QLatin1Char(' ') + message, title.isEmpty() ? QStringLiteral("Warning") : title,
                    box->window());
    holdAfterRefusal(box);
    if (focusLeaving && reason != Qt::MouseFocusReason)
        QTimer::singleShot(0, box, [box] { focusBack(box); });
}

QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard) { return QGuiApplication::clipboard()->text(mode); }

// What an input method commits into a date box (digits of another script made ASCII): one
// character is a key typed (a digit, a separator), read by the typing as the key would be; more
// than one is read whole, as a paste is. Empty while it only composes.
QString committed(const QInputMethodEvent *event) { return shared::asciiDigits(event->commitString()); }

// The key press `text` (one character) stands for.
QKeyEvent keyOf(const QString &text)
{
    const QChar ch = text.at(0);
    const int key = shared::isAsciiDigit(ch) ? Qt::Key_0 + (ch.unicode() - u'0') : ch.toUpper().unicode();
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text);
}

// The Paste of a text box's own context menu goes to `paste` instead of into the text.
template <class Paste>
void routeMenuPaste(QMenu *menu, QLineEdit *line, Paste paste)
{
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste") && action->text().section(QLatin1Char('\t'), 0, 0) != caption)
            continue;
        QObject::disconnect(action, nullptr, line, nullptr);
        QObject::connect(action, &QAction::triggered, line, paste);
    }
}

// A drag of text over an editable box: taken as a copy, so the text stays where it was dragged from.
bool takesDrop(QWidget *box, QDropEvent *event, bool readOnly)
{
    if (readOnly || !box->isEnabled() || !event->mimeData()->hasText() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

// The typing under way in a date box: where it began, the keys typed since, the box's date and
// time when it began, and what the box showed after the last key (a change by the program since
// ends the typing).
struct BoxTypingState {
    int entry = 0;
    QString keys;
    QDateTime before;
    QDateTime base;
    QDateTime lastShown;
    bool blank = false; // the box was empty
};

// The clicks and keys of every date and time box of the program. A click (not a drag) selects
// the part clicked. The keys typed into a box that shows a date are read as a whole by
// ui::typing's rule (a whole date gives that date wherever the typing began, other keys edit the
// part where it began), as the box shows them; when the clerk leaves the typing (Tab, Enter, a
// click elsewhere, a shortcut) what was typed is taken, or refused with the box's date kept.
// A digit that fills a part moves the box on to the next part by itself; the separator the clerk
// types next ("/" in "11/01/2026", ":" or a space in a time) belongs to the part just filled, so
// the box does not move on again (a time box too).
class BoxTyping : public QObject {
public:
    static BoxTyping *instance()
    {
        static QPointer<BoxTyping> typing;
        if (!typing && qApp) {
            typing = new BoxTyping(qApp);
            qApp->installEventFilter(typing);
        }
        return typing;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show) {
            if (auto *menu = qobject_cast<QMenu *>(watched))
                routeBoxMenu(menu);
            return false;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::KeyPress &&
            type != QEvent::ShortcutOverride && type != QEvent::FocusOut && type != QEvent::Polish && type != QEvent::DragEnter &&
            type != QEvent::DragMove && type != QEvent::Drop && type != QEvent::InputMethod)
            return false;
        auto *line = qobject_cast<QLineEdit *>(watched);
        auto *box = qobject_cast<QDateTimeEdit *>(line ? line->parentWidget() : watched);
        if (!box || forwarding_ == box)
            return false;
        switch (type) {
        case QEvent::Polish:
            // A box takes text dropped on it (its own text box passes drops on to it).
            if (!line)
                box->setAcceptDrops(true);
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (line)
                return false;
            takesDrop(box, static_cast<QDropEvent *>(event), box->isReadOnly());
            return true;
        case QEvent::Drop:
            if (line)
                return false;
            if (takesDrop(box, static_cast<QDropEvent *>(event), box->isReadOnly()))
                paste(box, static_cast<QDropEvent *>(event)->mimeData()->text());
            return true;
        case QEvent::MouseButtonPress:
            typedIn_ = nullptr;
            // A click in the box ends the typing under way, as a click elsewhere does.
            return !finish(box, false, Qt::OtherFocusReason);
        case QEvent::MouseButtonRelease: return line && takeClick(box, line, event);
        case QEvent::FocusOut: {
            auto *focus = static_cast<QFocusEvent *>(event);
            if (!line && clerkLeft(focus))
                finish(box, true, focus->reason());
            return false;
        }
        case QEvent::InputMethod: return takeCommit(box, static_cast<QInputMethodEvent *>(event));
        case QEvent::ShortcutOverride:
            // A shortcut (Alt+S of Save) ends the typing first; refused, the shortcut does nothing.
            if (!line && mayBeShortcut(event) && !finish(box, false, Qt::OtherFocusReason)) {
                event->accept();
                return true;
            }
            return false;
        default: return !line && takeKey(box, static_cast<QKeyEvent *>(event));
        }
    }

private:
    explicit BoxTyping(QObject *parent) : QObject(parent) {}

    // The left button's release in the text of a box: the text box takes it first (a press on
    // selected text ends a possible drag there), then a click that left nothing selected selects
    // the part clicked. True when the release was taken.
    bool takeClick(QDateTimeEdit *box, QLineEdit *line, QEvent *event)
    {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        // The middle button pastes the selection where the system keeps one.
        if (button == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            paste(box, clipboardText(QClipboard::Selection));
            return true;
        }
        if (button != Qt::LeftButton)
            return false;
        static_cast<QObject *>(line)->event(event);
        if (box->isReadOnly() || line->hasSelectedText() || box->currentSection() == QDateTimeEdit::NoSection)
            return true;
        box->setSelectedSection(box->currentSection());
        return true;
    }

    static bool isTyped(const QDateTimeEdit *box, const QString &text)
    {
        if (text.size() != 1)
            return false;
        const QChar c = text[0];
        if (shared::isAsciiDigit(c))
            return true;
        if (c.isLetter())
            return box->displayFormat().contains(QLatin1String("AP"), Qt::CaseInsensitive) &&
                   QStringLiteral("APMapm").contains(c);
        return c == QLatin1Char(' ') || box->displayFormat().contains(c);
    }

    static typing::Typing typingOf(QDateTimeEdit *box, const BoxTypingState &s)
    {
        typing::Typing t;
        t.layout = typing::layoutOfFormat(box->displayFormat());
        t.entry = s.entry;
        t.keys = s.keys;
        t.base = s.base;
        t.blank = s.blank;
        t.earliest = box->minimumDateTime();
        t.latest = box->maximumDateTime();
        if (mayBeEmpty(box) && showsDate(box))
            t.earliest = t.earliest.addDays(1); // the lowest date stands for "no date"
        t.field = boxName(box);
        return t;
    }

    // Puts a date and time the clerk typed into the box as it stands. A box keeps its value in its
    // own zone (Qt's date box in UTC, its date and time box in local time) and takes a value of
    // another zone at the same instant: 11/30/2026 midnight in Manila would be 11/29 in UTC.
    static void show(QDateTimeEdit *box, const QDateTime &typed)
    {
        if (box->date() == typed.date() && box->time() == typed.time())
            return;
        QDateTime value = box->dateTime();
        value.setDate(typed.date());
        value.setTime(typed.time());
        box->setDateTime(value);
    }

    // Shows the outcome of the keys: a date taken, or the refusal and the box's date again.
    bool apply(QDateTimeEdit *box, BoxTypingState &s, const typing::Outcome &o, bool focusLeaving, Qt::FocusReason reason)
    {
        if (o.kind == typing::Outcome::Take) {
            show(box, o.value);
            s.lastShown = box->dateTime();
            return true;
        }
        if (o.kind == typing::Outcome::Refuse) {
            const QDateTime before = s.before;
            const int entry = s.entry;
            states_.remove(box);
            box->setDateTime(before);
            if (!focusLeaving)
                box->setSelectedSection(box->sectionAt(std::min(entry, box->sectionCount() - 1)));
            tellRefused(box, o.message, focusLeaving, reason);
            return false;
        }
        return true;
    }

    // Ends the typing under way in `box`: what was typed is taken, or refused (false).
    bool finish(QDateTimeEdit *box, bool focusLeaving, Qt::FocusReason reason)
    {
        const auto it = states_.find(box);
        if (it == states_.end())
            return true;
        BoxTypingState s = *it;
        states_.erase(it);
        // The program put another date in the box meanwhile: the typing is over.
        if (s.keys.isEmpty() || box->dateTime() != s.lastShown)
            return true;
        typedIn_ = nullptr;
        return apply(box, s, typing::judge(typingOf(box, s), true), focusLeaving, reason);
    }

    // A text pasted or dropped into the box, read whole (typing::judgePaste): taken, or refused
    // (told) with the box's value kept. A typing under way ends first.
    void paste(QDateTimeEdit *box, const QString &text)
    {
        if (box->isReadOnly() || !box->isEnabled() || !finish(box, false, Qt::OtherFocusReason))
            return;
        typedIn_ = nullptr;
        BoxTypingState s;
        s.blank = isEmptyBox(box);
        s.before = box->dateTime();
        s.base = s.blank && showsDate(box) ? QDateTime(QDate::currentDate(), box->time()) : s.before;
        s.keys = text;
        const typing::Outcome o = typing::judgePaste(typingOf(box, s));
        if (o.kind != typing::Outcome::Take) {
            tellRefused(box, o.message, false, Qt::OtherFocusReason);
            return;
        }
        if (auto *time = qobject_cast<TimeBox *>(box))
            time->setTimeOrNone(o.value.time());
        else
            show(box, o.value);
    }

    // An input method's commit: one character typed as its key, a longer text read whole as a
    // paste (never put into the box's parts where the caret stands). True: the box had it.
    bool takeCommit(QDateTimeEdit *box, QInputMethodEvent *event)
    {
        const QString text = committed(event);
        if (text.isEmpty() || box->isReadOnly())
            return false; // composing (shown, nothing is the box's yet), or a box that takes nothing
        event->accept();
        if (text.size() == 1) {
            QKeyEvent key = keyOf(text);
            QCoreApplication::sendEvent(box, &key);
        } else {
            paste(box, text);
        }
        return true;
    }

    // The context menu of a date box's text: its Paste goes to the reader.
    void routeBoxMenu(QMenu *menu)
    {
        auto *line = qobject_cast<QLineEdit *>(menu->parentWidget());
        QPointer<QDateTimeEdit> box = line ? qobject_cast<QDateTimeEdit *>(line->parentWidget()) : nullptr;
        if (box)
            routeMenuPaste(menu, line, [this, box] {
                if (box)
                    paste(box, clipboardText());
            });
    }

    // Passes a key on to the box as if this filter were not there.
    void forward(QDateTimeEdit *box, QKeyEvent *event)
    {
        forwarding_ = box;
        QCoreApplication::sendEvent(box, event);
        forwarding_ = nullptr;
    }

    bool takeKey(QDateTimeEdit *box, QKeyEvent *event)
    {
        if (isModifierKey(event->key()) || box->isReadOnly())
            return false;
        // A digit of another script is typed as its ASCII digit, into the typing and the box.
        if (const std::unique_ptr<QKeyEvent> ascii = asciiDigitKey(*event)) {
            if (!takeKey(box, ascii.get()))
                forward(box, ascii.get());
            event->setAccepted(ascii->isAccepted());
            return true;
        }
        if (event->matches(QKeySequence::Paste)) {
            paste(box, clipboardText());
            event->accept();
            return true;
        }
        const QString text = event->text();
        // Moved on by itself: the next part is selected whole right after a digit or letter.
        const bool movedOn = typedIn_ == box && box->findChild<QLineEdit *>()->hasSelectedText();
        const bool letterOrDigit = !text.isEmpty() && text.at(0).isLetterOrNumber();
        if (!showsDate(box)) {
            // A time box: a separator after a filled part is that part's own.
            typedIn_ = letterOrDigit ? box : nullptr;
            const bool separator = text.size() == 1 && !letterOrDigit && box->displayFormat().contains(text);
            if (separator && movedOn) {
                event->accept();
                return true;
            }
            return false;
        }
        if (!isTyped(box, text)) {
            if (event->key() == Qt::Key_Backspace && states_.contains(box) && !states_[box].keys.isEmpty()) {
                states_[box].keys.chop(1);
                forward(box, event);
                states_[box].lastShown = box->dateTime();
                return true;
            }
            typedIn_ = nullptr;
            // Any other key (Tab, Enter, an arrow) ends the typing; refused, the key does nothing.
            return !finish(box, false, Qt::OtherFocusReason);
        }
        auto it = states_.find(box);
        if (it == states_.end() || it->keys.isEmpty()) {
            // The box takes no value from its text while the clerk types: what the keys make is
            // taken as a whole, once (a window that follows the box's date sees no date on the way).
            box->setKeyboardTracking(false);
            BoxTypingState s;
            s.blank = isEmptyBox(box);
            s.before = box->dateTime();
            s.base = s.blank ? QDateTime(QDate::currentDate(), box->time()) : s.before;
            s.entry = s.blank ? 0 : std::max(0, box->currentSectionIndex());
            it = states_.insert(box, s);
            if (!watched_.contains(box)) {
                watched_.insert(box);
                connect(box, &QObject::destroyed, this, [this, box] {
                    states_.remove(box);
                    watched_.remove(box);
                });
            }
        }
        it->keys += text;
        const bool separator = !letterOrDigit;
        typedIn_ = letterOrDigit ? box : nullptr;
        if (!(separator && movedOn))
            forward(box, event);
        event->accept();
        BoxTypingState &s = states_[box];
        s.lastShown = box->dateTime();
        apply(box, s, typing::judge(typingOf(box, s), false), false, Qt::OtherFocusReason);
        return true;
    }

    QHash<QDateTimeEdit *, BoxTypingState> states_;
    QSet<QDateTimeEdit *> watched_; // the boxes whose end removes their typing
    QPointer<QDateTimeEdit> typedIn_;  // the box whose last key typed a digit or a letter
    QDateTimeEdit *forwarding_ = nullptr; // the box a key is being passed on to
};

// The calendar of a blank box opens on today's month.
class BlankCalendar : public QObject {
public:
    BlankCalendar(DateBox *box, QCalendarWidget *calendar) : QObject(box), box_(box) { calendar->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && box_->isBlank())
            static_cast<QCalendarWidget *>(watched)->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
        return false;
    }

private:
    DateBox *box_;
};

} // namespace

DateBox::DateBox(QWidget *parent) : QDateEdit(parent) { setUp(); }

DateBox::DateBox(const QDate &date, QWidget *parent) : QDateEdit(date, parent) { setUp(); }

void DateBox::setUp()
{
    setCalendarPopup(true);
    setDisplayFormat(kDateFormat);
    BoxTyping::instance();
}

void DateBox::setBlankable()
{
    if (blankable_)
        return;
    blankable_ = true;
    setMinimumDate(QDate(1900, 1, 1));
    setSpecialValueText(QStringLiteral(" "));
    setDate(minimumDate());
}

// The calendar is made when the clerk first reaches the box with the mouse or a key (the ways its
// popup opens), not with the box: a window of many date boxes opens without making a calendar
// for each.
bool DateBox::event(QEvent *event)
{
    if (blankable_ && !calendarWatched_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
        calendarWatched_ = true;
        if (QCalendarWidget *calendar = calendarWidget())
            new BlankCalendar(this, calendar);
    }
    return QDateEdit::event(event);
}

bool DateBox::isBlank() const { return blankable_ && isEmptyBox(this); }

void DateBox::keyPressEvent(QKeyEvent *event)
{
    if (isBlank() && !isReadOnly() && startsWithDigit(event)) {
        setDate(QDate::currentDate());
        setSelectedSection(sectionAt(0));
    }
    QDateEdit::keyPressEvent(event);
}

DateTimeBox::DateTimeBox(QWidget *parent) : QDateTimeEdit(parent)
{
    setCalendarPopup(true);
    BoxTyping::instance();
}

void DateTimeBox::setBlankable()
{
    if (blankable_)
        return;
    blankable_ = true;
    setMinimumDateTime(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    setSpecialValueText(QStringLiteral(" "));
    setDateTime(minimumDateTime());
}

bool DateTimeBox::isBlank() const { return blankable_ && isEmptyBox(this); }

QDateTime DateTimeBox::dateTimeOrNone() const { return isBlank() ? QDateTime() : dateTime(); }

void DateTimeBox::setDateTimeOrNone(const QDateTime &moment)
{
    setDateTime(moment.isValid() && moment > minimumDateTime() ? moment : minimumDateTime());
}

void DateTimeBox::keyPressEvent(QKeyEvent *event)
{
    // As a blank DateBox: typing starts from today, midnight, the first part selected.
    if (isBlank() && !isReadOnly() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        setSelectedSection(sectionAt(0));
    }
    QDateTimeEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Time boxes
//
// The box's lowest time, 00:00:00.000, shows blank and stands for "no time"; every time of the
// clerk's carries a millisecond, so that midnight typed (00:00:00.001) is a time.

namespace {
const QTime kNoTime(0, 0);
QTime withMillisecond(const QTime &t) { return QTime(t.hour(), t.minute(), t.second(), 1); }
} // namespace

TimeBox::TimeBox(const QString &format, QWidget *parent) : QTimeEdit(parent)
{
    setDisplayFormat(format);
    setSpecialValueText(QStringLiteral(" "));
    setTime(kNoTime);
    // A time reached by the arrows from blank is a time too.
    connect(this, &QDateTimeEdit::timeChanged, this, [this](const QTime &t) {
        if (t != kNoTime && t.msec() != 1)
            setTime(withMillisecond(t));
    });
    BoxTyping::instance();
}

bool TimeBox::isBlank() const { return time() == kNoTime; }

QTime TimeBox::timeOrNone() const
{
    const QTime t = time();
    return isBlank() ? QTime() : QTime(t.hour(), t.minute(), t.second());
}

void TimeBox::setTimeOrNone(const QTime &time) { setTime(time.isValid() ? withMillisecond(time) : kNoTime); }

void TimeBox::keyPressEvent(QKeyEvent *event)
{
    // A blank box typed into starts from 12:00 AM, the hour selected.
    if (isBlank() && !isReadOnly() && startsWithDigit(event)) {
        setTime(withMillisecond(kNoTime));
        setSelectedSection(sectionAt(0));
    }
    QTimeEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Masked date boxes

namespace {
// A key the typing of a masked box takes: a digit (a digit of another script made ASCII) or a
// separator.
bool isTypedInMask(const QString &text)
{
    return text.size() == 1 && (shared::isAsciiDigit(text[0]) || text[0] == QLatin1Char('/') || text[0] == QLatin1Char('-'));
}
} // namespace

MaskedDateBox::MaskedDateBox(const QString &mask, QWidget *parent) : QLineEdit(parent), mask_(mask) { setInputMask(mask); }

int MaskedDateBox::partAt(int position) const
{
    // The part the position is in, or the next one; past the text, the last part (a click to the
    // right of the text is a click on the year, as in the other date boxes).
    const QString m = mask_.section(QLatin1Char(';'), 0, 0);
    int part = -1;
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] == QLatin1Char('9') && (i == 0 || m[i - 1] != QLatin1Char('9')))
            ++part;
        if (i >= position && m[i] == QLatin1Char('9'))
            return std::max(0, part);
    }
    return std::max(0, part);
}

void MaskedDateBox::selectPart(int part)
{
    const QString m = mask_.section(QLatin1Char(';'), 0, 0);
    int n = -1;
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] != QLatin1Char('9') || (i > 0 && m[i - 1] == QLatin1Char('9')))
            continue;
        if (++n != part)
            continue;
        int end = i;
        while (end < m.size() && m[end] == QLatin1Char('9'))
            ++end;
        setSelection(i, end - i);
        return;
    }
}

bool MaskedDateBox::showTyping(bool finished, bool focusLeaving, Qt::FocusReason reason)
{
    if (keys_.isEmpty())
        return true;
    // The program put another text in the box meanwhile: the typing is over.
    if (displayText() != shown_) {
        keys_.clear();
        return true;
    }
    const typing::MaskedText shown =
        typing::maskedText(typing::layoutOfMask(mask_), mask_, before_, entry_, keys_, boxName(this), finished);
    if (!shown.refusal.isEmpty()) {
        const int entry = entry_;
        keys_.clear();
        setText(before_);
        if (!focusLeaving)
            selectPart(entry);
        tellRefused(this, shown.refusal, focusLeaving, reason);
        return false;
    }
    setText(shown.text);
    shown_ = displayText();
    if (finished) {
        keys_.clear();
        return true;
    }
    setCursorPosition(shown.cursor);
    return true;
}

int MaskedDateBox::pastePart() const
{
    if (hasSelectedText() && selectedText().size() == displayText().size())
        return 0;
    return partAt(hasSelectedText() ? selectionStart() : cursorPosition());
}

void MaskedDateBox::takePaste(const QString &text, int part)
{
    if (isReadOnly() || !showTyping(true, false, Qt::OtherFocusReason))
        return;
    const typing::MaskedText shown = typing::maskedPaste(typing::layoutOfMask(mask_), mask_, displayText(), part, text, boxName(this));
    if (!shown.refusal.isEmpty()) {
        tellRefused(this, shown.refusal, false, Qt::OtherFocusReason);
        return;
    }
    setText(shown.text);
    shown_ = displayText();
    setCursorPosition(shown.cursor);
}

void MaskedDateBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const int part = pastePart();
    routeMenuPaste(menu, this, [this, part] { takePaste(clipboardText(), part); });
    menu->popup(event->globalPos());
}

void MaskedDateBox::dropEvent(QDropEvent *event)
{
    if (takesDrop(this, event, isReadOnly()))
        takePaste(event->mimeData()->text(), partAt(cursorPositionAt(event->position().toPoint())));
}

void MaskedDateBox::mousePressEvent(QMouseEvent *event)
{
    if (!showTyping(true, false, Qt::OtherFocusReason))
        return;
    QLineEdit::mousePressEvent(event);
}

void MaskedDateBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the system keeps one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        takePaste(clipboardText(QClipboard::Selection), partAt(cursorPositionAt(event->position().toPoint())));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    // A click (not a drag) selects the part clicked.
    if (event->button() == Qt::LeftButton && !isReadOnly() && !hasSelectedText())
        selectPart(partAt(cursorPosition()));
}

void MaskedDateBox::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        takePaste(clipboardText(), pastePart());
        event->accept();
        return;
    }
    const QString text = shared::asciiDigits(event->text());
    const bool typed = isTypedInMask(text);
    if (isReadOnly() || isModifierKey(event->key())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed) {
        if (keys_.isEmpty()) {
            // First among the box's filters, so that the keys that end the typing (Enter, Tab, an
            // arrow) reach it before a window's or a grid's own handling of them.
            installEventFilter(this);
            before_ = shown_ = displayText();
            entry_ = partAt(hasSelectedText() ? selectionStart() : cursorPosition());
            // The whole text selected (Tab into the box): the typing starts at the first part.
            if (hasSelectedText() && selectedText().size() == displayText().size())
                entry_ = 0;
        }
        keys_ += text;
        showTyping(false, false, Qt::OtherFocusReason);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace && !keys_.isEmpty()) {
        keys_.chop(1);
        if (keys_.isEmpty()) {
            setText(before_);
            shown_ = displayText();
        } else
            showTyping(false, false, Qt::OtherFocusReason);
        event->accept();
        return;
    }
    // Any other key ends the typing; refused, the key does nothing.
    if (!showTyping(true, false, Qt::OtherFocusReason)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool MaskedDateBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this || keys_.isEmpty() || event->type() != QEvent::KeyPress)
        return QLineEdit::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool typed = isTypedInMask(shared::asciiDigits(key->text()));
    if (typed || key->key() == Qt::Key_Backspace || isModifierKey(key->key()))
        return false;
    return !showTyping(true, false, Qt::OtherFocusReason);
}

void MaskedDateBox::inputMethodEvent(QInputMethodEvent *event)
{
    // As the other date boxes: one character typed as its key, a longer text read whole as a
    // paste landing where the caret stands; what is being composed is not the box's yet.
    const QString text = committed(event);
    if (text.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event); // composing: shown, nothing is the box's yet
        return;
    }
    event->accept();
    if (text.size() == 1) {
        QKeyEvent key = keyOf(text);
        keyPressEvent(&key);
        return;
    }
    takePaste(text, pastePart());
}

bool MaskedDateBox::event(QEvent *event)
{
    // Tab and Backtab move the focus before a key press reaches the box: they end the typing too.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !showTyping(true, false, Qt::OtherFocusReason))
            return true;
    }
    if (event->type() == QEvent::ShortcutOverride && !keys_.isEmpty() && mayBeShortcut(event) && !showTyping(true, false, Qt::OtherFocusReason)) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void MaskedDateBox::focusOutEvent(QFocusEvent *event)
{
    if (clerkLeft(event))
        showTyping(true, true, event->reason());
    QLineEdit::focusOutEvent(event);
}

bool isDateBox(const QWidget *box)
{
    return qobject_cast<const DateBox *>(box) || qobject_cast<const DateTimeBox *>(box) || qobject_cast<const MaskedDateBox *>(box);
}

void installDateBoxTyping(QApplication &) { BoxTyping::instance(); }

void setRefusalLead(QWidget *box, const QString &lead, const QString &title)
{
    box->setProperty(kRefusalLead, lead);
    box->setProperty(kRefusalTitle, title);
}

QString refusalLead(const QWidget *box) { return box->property(kRefusalLead).toString(); }

} // namespace ui
