#include "platform/ui/DateBoxes.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>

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

// Takes the clicks for a box of the seam.
class ClickTaker : public QObject {
public:
    ClickTaker(QDateTimeEdit *box, QLineEdit *line) : QObject(box), box_(box)
    {
        line->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return takeClick(box_, static_cast<QLineEdit *>(watched), event);
    }

private:
    QDateTimeEdit *box_;
};

// The same for the plain Qt boxes of other windows.
class PlainBoxClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *line = qobject_cast<QLineEdit *>(watched);
        auto *box = line ? qobject_cast<QDateTimeEdit *>(line->parentWidget()) : nullptr;
        if (!box || isDateBox(box))
            return false;
        return takeClick(box, line, event);
    }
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
    new ClickTaker(this, lineEdit());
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
    new ClickTaker(this, lineEdit());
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

void installDateBoxTyping(QApplication &app) { app.installEventFilter(new PlainBoxClicks(&app)); }

} // namespace ui
