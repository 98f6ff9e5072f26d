#pragma once
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTimeEdit>

class QApplication;

namespace ui {

// The program's date boxes. The keys typed after a click, or after the keyboard chose a part,
// are read as a whole (ui::typing): keys that make a whole date ("11302026", "11/30/2026") give
// that date wherever the typing began; other keys edit the part where it began and the parts
// after it ("1975" after a click on the year of 03/07/2022 gives 03/07/1975). A click (not a
// drag) selects the part clicked; Tab, Shift+Tab and the arrows choose a part too. The separators
// may be typed: a "/" typed after a part filled by its digits is that part's own, not a step over
// the next part (likewise ":" and the space of a time). Keys that make no date (02/30/2026,
// 13012026, a year of two digits) are refused naming the box, through the prompt, and the box
// keeps the date it had: at once when they can make no date any more, else when the clerk leaves
// the typing (Tab, Enter, a click elsewhere, a shortcut). The box takes the date the keys make
// once: a whole date as it is typed, a part when the clerk leaves the typing; so a window that
// follows the box's date never sees a date on the way. The click or key that left a refused
// typing does nothing more, so no save follows a refused date.
//
// A paste (Ctrl+V, Shift+Insert, the context menu's Paste, the middle button's paste of the
// selection) or a drop of text goes through the same reader (ui::typing::judgePaste): a whole
// date is taken, anything else (02/30/2026, "2024", a sentence) is refused naming the box, which
// keeps its date. A drop never takes the text away from where it was dragged. An input method's
// commit of more than one character is read so too, wherever the caret stands; one character it
// commits is a key typed.

// A date box: "MM/dd/yyyy" with a calendar to pick from, unless the window sets another format.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);
    explicit DateBox(const QDate &date, QWidget *parent = nullptr);

    // The box may be blank: its lowest date (1 January 1900) shows empty and stands for "no date".
    // A blank box takes a whole date typed after a click anywhere ("02102011" gives 02/10/2011); a
    // part of a date typed alone is refused naming the box, which stays blank (nothing makes up
    // the rest). The calendar opens on today's month. Passing through the box without typing or
    // picking leaves it blank. (Any date box whose lowest date shows a special text is typed so.)
    void setBlankable();
    bool isBlankable() const { return blankable_; }
    bool isBlank() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setUp();
    bool blankable_ = false;
    bool calendarWatched_ = false; // the blank box's calendar made and watched
};

// A date and time box ("MM/dd/yyyy hh:mm:ss AP" where the window says so), typed as a date box.
class DateTimeBox : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit DateTimeBox(QWidget *parent = nullptr);

    // The box may be blank, as a blank DateBox: its lowest moment (1 January 1900, midnight)
    // shows empty and stands for "no date"; only a whole date typed or picked fills it.
    void setBlankable();
    bool isBlank() const;
    // The date and time shown; invalid when the box is blank.
    QDateTime dateTimeOrNone() const;
    // Shows `moment`; an invalid one leaves the box blank.
    void setDateTimeOrNone(const QDateTime &moment);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool blankable_ = false;
};

// A time of day that may be none ("hh:mm AP" where the window says so): it opens blank, and stays
// blank, reading as no time, until the clerk types, steps or pastes a time into it. Midnight typed
// is a time like any other. A window reads and sets it through timeOrNone / setTimeOrNone (the
// box's own 00:00:00.000 is its blank).
class TimeBox : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeBox(const QString &format, QWidget *parent = nullptr);
    bool isBlank() const;
    // The time shown, to the second; invalid when the box is blank.
    QTime timeOrNone() const;
    // Shows `time`; an invalid time leaves the box blank.
    void setTimeOrNone(const QTime &time);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A date typed into a text box with an input mask ("99/99/99" for mm/dd/yy, "99/99/9999", or a
// period "99/99/9999-99/99/9999"); its text is read by ui::readShortDate / readDate. Typed as the
// date boxes above: a click selects the part clicked (a click past the text, the last part), a
// whole date typed fills the date the click was in, other digits edit the part clicked and those
// after it, and a date that is none (or a date typed in part into a blank date) is refused naming
// the box, which keeps its text. Home, End and the arrows still place the cursor. A paste, a
// drop or an input method's commit of more than one character fills the date it lands in (a
// whole period pasted fills the box), a whole date or nothing.
class MaskedDateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedDateBox(const QString &mask, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    int partAt(int position) const;
    // The part a paste lands in: the first when the whole text is selected.
    int pastePart() const;
    void selectPart(int part);
    // Takes a pasted or dropped text landing in `part`, or refuses it (told).
    void takePaste(const QString &text, int part);
    // Shows the typing under way; `finished` ends it. False when it was refused (told, the text
    // put back).
    bool showTyping(bool finished, bool focusLeaving, Qt::FocusReason reason);
    QString mask_;
    QString keys_;   // typed since the typing began
    QString before_; // the text then
    QString shown_;  // the text the typing last showed
    int entry_ = 0;  // the part where it began
};

// A window's own words before every refusal of `box` ("Invalid date!"), followed by the refusal
// that names the box and the form it takes, under the window's title for its messages (else
// "Warning").
void setRefusalLead(QWidget *box, const QString &lead, const QString &title = QString());
QString refusalLead(const QWidget *box);

// Whether `box` is one of the date boxes above. Every date box of the claim entry windows, the
// report dialogs and the mandatory report is.
bool isDateBox(const QWidget *box);

// The date and time boxes that windows build as plain Qt boxes (QDateEdit, QDateTimeEdit,
// QTimeEdit) take clicks and keys by the same rules. Installed once on the application
// (ui::Application does it; the first date box does it too).
void installDateBoxTyping(QApplication &app);

} // namespace ui
