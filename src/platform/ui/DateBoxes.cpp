#include "platform/ui/DateBoxes.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace ui {

namespace {

const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

bool showsDate(const QDateTimeEdit *box) { return box->displayedSections() & QDateTimeEdit::DateSections_Mask; }

// The left button's release in the text of a date or time box: the text box takes it first (a
// press on selected text ends a possible drag there), then a click that left nothing selected
// selects the part to type: the first part of a box showing a date, the part clicked in a time
// box. True when the release was taken.
bool takeClick(QDateTimeEdit *box, QLineEdit *line, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    static_cast<QObject *>(line)->event(event);
    if (box->isReadOnly() || line->hasSelectedText() || box->currentSection() == QDateTimeEdit::NoSection)
        return true;
    box->setSelectedSection(showsDate(box) ? box->sectionAt(0) : box->currentSection());
    return true;
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// The clicks and keys of date and time boxes. A digit that fills a part moves the box on to the
// next part by itself; the separator the clerk types next ("/" in "11/01/2026", ":" or a space
// in a time) belongs to the part just filled, so it is taken without moving on again, which
// would skip the part the box has just selected. A separator typed before a part is filled
// still moves on to the next part.
class BoxTyping : public QObject {
public:
    // `plainOnly`: only the plain Qt boxes, not those of the seam (which have their own).
    BoxTyping(QObject *parent, bool plainOnly) : QObject(parent), plainOnly_(plainOnly) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::KeyPress)
            return false;
        auto *line = qobject_cast<QLineEdit *>(watched);
        auto *box = qobject_cast<QDateTimeEdit *>(line ? line->parentWidget() : watched);
        if (!box || (plainOnly_ && isDateBox(box)))
            return false;
        if (type == QEvent::MouseButtonPress) {
            typedIn_ = nullptr;
            return false;
        }
        if (type == QEvent::MouseButtonRelease)
            return line && takeClick(box, line, event);
        return !line && takeKey(box, static_cast<QKeyEvent *>(event));
    }

private:
    bool takeKey(QDateTimeEdit *box, QKeyEvent *event)
    {
        if (isModifierKey(event->key()))
            return false;
        const QString text = event->text();
        const bool separator = text.size() == 1 && !text.at(0).isLetterOrNumber() && box->displayFormat().contains(text);
        // Moved on by itself: the next part is selected whole right after a digit or letter.
        const bool movedOn = typedIn_ == box && box->findChild<QLineEdit *>()->hasSelectedText();
        typedIn_ = !text.isEmpty() && text.at(0).isLetterOrNumber() ? box : nullptr;
        if (separator && movedOn && !box->isReadOnly()) {
            event->accept();
            return true;
        }
        return false;
    }

    bool plainOnly_;
    QPointer<QDateTimeEdit> typedIn_; // the box whose last key typed a digit or a letter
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

// A box of the seam takes its own clicks and keys.
void takeTyping(QDateTimeEdit *box)
{
    auto *typing = new BoxTyping(box, false);
    box->installEventFilter(typing);
    box->findChild<QLineEdit *>()->installEventFilter(typing);
}

} // namespace

DateBox::DateBox(QWidget *parent) : QDateEdit(parent) { setUp(); }

DateBox::DateBox(const QDate &date, QWidget *parent) : QDateEdit(date, parent) { setUp(); }

void DateBox::setUp()
{
    setCalendarPopup(true);
    setDisplayFormat(kDateFormat);
    takeTyping(this);
}

void DateBox::setBlankable()
{
    if (blankable_)
        return;
    blankable_ = true;
    setMinimumDate(QDate(1900, 1, 1));
    setSpecialValueText(QStringLiteral(" "));
    setDate(minimumDate());
    if (QCalendarWidget *calendar = calendarWidget())
        new BlankCalendar(this, calendar);
}

bool DateBox::isBlank() const { return blankable_ && date() == minimumDate(); }

void DateBox::keyPressEvent(QKeyEvent *event)
{
    if (isBlank() && !isReadOnly() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        setDate(QDate::currentDate());
        setSelectedSection(sectionAt(0));
    }
    QDateEdit::keyPressEvent(event);
}

DateTimeBox::DateTimeBox(QWidget *parent) : QDateTimeEdit(parent)
{
    setCalendarPopup(true);
    takeTyping(this);
}

MaskedDateBox::MaskedDateBox(const QString &mask, QWidget *parent) : QLineEdit(parent) { setInputMask(mask); }

void MaskedDateBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !isReadOnly() && !hasSelectedText())
        setCursorPosition(0);
}

bool isDateBox(const QWidget *box)
{
    return qobject_cast<const DateBox *>(box) || qobject_cast<const DateTimeBox *>(box) || qobject_cast<const MaskedDateBox *>(box);
}

void installDateBoxTyping(QApplication &app) { app.installEventFilter(new BoxTyping(&app, true)); }

} // namespace ui
