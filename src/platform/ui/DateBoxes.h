#pragma once
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>

class QApplication;

namespace ui {

// The program's date boxes. Typing a date after a click gives that date wherever the click
// landed: a click (not a drag) in a box that shows a date starts the typing at its first part,
// so "11302026" typed after a click on the day or the year of "12/15/2026" gives 11/30/2026. The
// keyboard still chooses a part: Tab, Shift+Tab and the arrows select the month, the day or the
// year, and the digits typed then edit that part and the parts after it. A drag that selected
// part of the text stays as made. The separators may be typed too: "11/01/2026" gives the same
// date as "11012026", a "/" typed after a part filled by its digits being that part's own, not a
// step over the next part (likewise ":" and the space of a time).

// A date box: "MM/dd/yyyy" with a calendar to pick from, unless the window sets another format.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);
    explicit DateBox(const QDate &date, QWidget *parent = nullptr);

    // The box may be blank: its lowest date (1 January 1900) shows empty and stands for "no date".
    // The first digit typed into a blank box starts from today's date with the month selected
    // ("02102011" gives 02/10/2011); the calendar opens on today's month. Passing through the box
    // without typing or picking leaves it blank.
    void setBlankable();
    bool isBlank() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setUp();
    bool blankable_ = false;
};

// A date and time box ("MM/dd/yyyy hh:mm:ss AP" where the window says so), typed as a date box.
class DateTimeBox : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit DateTimeBox(QWidget *parent = nullptr);
};

// A date typed into a text box with an input mask ("99/99/99" for mm/dd/yy, or a period
// "99/99/9999-99/99/9999"); its text is read by ui::readShortDate / readDate. A click (not a
// drag) puts the cursor at the start, so a whole date typed after it fills the box from its
// first digit; the arrows and Home and End still place the cursor for one digit.
class MaskedDateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedDateBox(const QString &mask, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// Whether `box` is one of the date boxes above. Every date box of the claim entry windows, the
// report dialogs and the mandatory report is.
bool isDateBox(const QWidget *box);

// The date and time boxes that windows build as plain Qt boxes (QDateEdit, QDateTimeEdit,
// QTimeEdit) take a click by the same rule: one that shows a date starts at its first part, a
// time box selects the part clicked; and they take typed separators as the boxes above do.
// Installed once on the application (ui::Application does it).
void installDateBoxTyping(QApplication &app);

} // namespace ui
