#pragma once
// A window's date boxes are the program's own (ui::DateBox, DateTimeBox, MaskedDateBox), a
// whole date typed after a click anywhere in a box, with or without its slashes, gives that date
// in the window as it is, and every box takes the table of keys of the program's date boxes.
#include "platform/ui/DateBoxes.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "support/TimeZone.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace testing_support {

// Every box of `window` that shows or takes a date; returns how many it has.
inline int expectDateBoxesOfTheSeam(const QWidget *window)
{
    int boxes = 0;
    for (const QDateTimeEdit *box : window->findChildren<QDateTimeEdit *>()) {
        if (!(box->displayedSections() & QDateTimeEdit::DateSections_Mask))
            continue; // a time box
        ++boxes;
        EXPECT_TRUE(ui::isDateBox(box)) << box->objectName().toStdString() << " is a plain date box";
    }
    for (const QLineEdit *line : window->findChildren<QLineEdit *>()) {
        if (qobject_cast<const QAbstractSpinBox *>(line->parentWidget()) || !line->inputMask().contains(QLatin1Char('/')))
            continue;
        ++boxes;
        EXPECT_TRUE(ui::isDateBox(line)) << line->objectName().toStdString() << " is a plain masked date box";
    }
    return boxes;
}

inline QLineEdit *textOf(QWidget *box)
{
    auto *line = qobject_cast<QLineEdit *>(box);
    return line ? line : box->findChild<QLineEdit *>();
}

// The middle of character `n` (0-based) of a box's text, inside its text box.
inline QPoint charAt(QLineEdit *line, int n)
{
    const QString t = line->displayText();
    const int x = line->contentsRect().left() + line->textMargins().left() + 2 + line->fontMetrics().horizontalAdvance(t.left(n));
    return {x + line->fontMetrics().horizontalAdvance(t.mid(n, 1)) / 2, line->height() / 2};
}

// Clicks character `n` of `box` (shown in its active window) and types `keys`, as the clerk does.
inline void clickAndType(QWidget *box, int n, const QString &keys)
{
    QApplication::setActiveWindow(box->window());
    QTest::mouseClick(textOf(box), Qt::LeftButton, {}, charAt(textOf(box), n));
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

// `text` with its digits fullwidth ("０１/１５/２０１０"), as a document of another script has them.
inline QString fullwidthDigits(const QString &text)
{
    QString out;
    for (const QChar ch : text)
        out += ch >= QLatin1Char('0') && ch <= QLatin1Char('9') ? QChar(0xFF10 + ch.digitValue()) : ch;
    return out;
}

// Clicks character `n` of `box` and types `keys` as a keyboard sends them, a digit of another
// script too: each character a key press carrying its text (QTest types Latin-1 only).
inline void clickAndTypeChars(QWidget *box, int n, const QString &keys)
{
    QApplication::setActiveWindow(box->window());
    QTest::mouseClick(textOf(box), Qt::LeftButton, {}, charAt(textOf(box), n));
    for (const QChar ch : keys) {
        QWidget *w = QApplication::focusWidget();
        const int key = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : ch == QLatin1Char('/') ? Qt::Key_Slash : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// A point inside the box's text box to the right of its text.
inline QPoint pastText(QLineEdit *line)
{
    const int end = line->contentsRect().left() + line->textMargins().left() + 2 + line->fontMetrics().horizontalAdvance(line->displayText());
    return {std::min(end + 8, line->width() - 3), line->height() / 2};
}

// Clicks inside `box` to the right of its text and types `keys`.
inline void clickPastTextAndType(QWidget *box, const QString &keys)
{
    QApplication::setActiveWindow(box->window());
    QTest::mouseClick(textOf(box), Qt::LeftButton, {}, pastText(textOf(box)));
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

// Whether a refusal names the box by a caption the clerk sees (its label, the label in front of
// it, or the name of a box of a row under one caption), never by its program name.
inline bool hasCaption(const QWidget *box) { return !ui::boxName(box).isEmpty() && ui::boxName(box) != box->objectName(); }

// A date typed into `box` after a click on each of its parts (month, day, year), with and
// without the separators: each time the box holds that date (a whole date as it is typed), and
// keeps it when Tab leaves the date. Each row starts from the date the box shows (today's for a
// blank box); the date typed is earlier (a box may take no day after today) and differs from it
// in every part, its day "01" or "02". The box shows its date as "MM/dd/yyyy", or a part of that
// such as "yyyy".
inline void expectTakesTypedDate(QDateTimeEdit *box)
{
    ASSERT_TRUE(box->isVisible() && box->isEnabled() && !box->isReadOnly()) << box->objectName().toStdString();
    const QString format = box->displayFormat().left(box->displayFormat().lastIndexOf(QLatin1String("yyyy")) + 4);
    const QStringList parts{QStringLiteral("MM"), QStringLiteral("dd"), QStringLiteral("yyyy")};
    QString rest = format;
    for (const QString &part : parts)
        rest.remove(part);
    ASSERT_TRUE(format.contains(QLatin1String("yyyy")) && !rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << box->displayFormat().toStdString();
    const QDateTime start = box->dateTime();
    auto *dateBox = qobject_cast<ui::DateBox *>(box);
    auto *dateTimeBox = qobject_cast<ui::DateTimeBox *>(box);
    const bool blank = (dateBox && dateBox->isBlank()) || (dateTimeBox && dateTimeBox->isBlank());
    const QDate from = blank ? QDate::currentDate() : start.date(); // a blank box starts from today
    const QDate date(from.year() - 2, from.month() == 1 ? 2 : from.month() - 1, from.day() == 1 ? 2 : 1);
    const QString separated = date.toString(format);
    QString digits = separated;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const QStringList keys = digits == separated ? QStringList{digits} : QStringList{digits, separated};
    const auto inFormat = [&](const QDate &d) { return d.toString(format); };
    // The rows take turns at the machine's zone and zones east and west of it, so that every
    // window's boxes are typed into where an offset would move the date.
    int row = 0;
    for (const QString &part : parts) {
        if (!format.contains(part))
            continue;
        for (const QString &typed : keys) {
            const char *zone = zoneOfRow(row++);
            const InTimeZone in(zone);
            SCOPED_TRACE(box->objectName().toStdString() + ": a click on " + part.toStdString() + ", then " + typed.toStdString() +
                         " in " + (zone ? zone : "the machine's zone"));
            box->setDateTime(start);
            clickAndType(box, int(format.indexOf(part)) + 1, typed);
            // A whole date is taken as it is typed; a part when the clerk leaves the typing.
            if (format.contains(QLatin1String("MM")) && format.contains(QLatin1String("dd")))
                EXPECT_EQ(inFormat(box->date()), separated) << textOf(box)->displayText().toStdString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(inFormat(box->date()), separated) << "after Tab";
        }
    }
}

// The same for every date box of `window` that is shown and takes typing; returns how many.
inline int expectShownDateBoxesTakeTypedDates(QWidget *window)
{
    int boxes = 0;
    for (QDateTimeEdit *box : window->findChildren<QDateTimeEdit *>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || !(box->displayedSections() & QDateTimeEdit::DateSections_Mask))
            continue;
        ++boxes;
        expectTakesTypedDate(box);
    }
    return boxes;
}

// The same on each page of `pages` in turn; returns how many boxes were typed into.
inline int expectEachPagesDateBoxesTakeTypedDates(QWidget *window, QTabWidget *pages)
{
    int boxes = 0;
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->tabText(i).toStdString());
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        boxes += expectShownDateBoxesTakeTypedDates(window);
    }
    return boxes;
}

// `shown` ("01/15/10", or a period) typed into a masked date box after a click on its start, its
// middle and its end, with and without its separators, is what the box shows. Each row starts
// from the box's text as it was.
inline void expectTakesTypedDate(QLineEdit *box, const QString &shown)
{
    ASSERT_TRUE(box->isVisible() && box->isEnabled() && !box->isReadOnly()) << box->objectName().toStdString();
    const QString start = box->text();
    QString digits = shown;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const int length = box->displayText().size();
    for (const int at : {0, length / 2, length - 1}) {
        for (const QString &keys : {digits, shown}) {
            SCOPED_TRACE(box->objectName().toStdString() + ": a click on character " + std::to_string(at) + ", then " + keys.toStdString());
            box->setText(start);
            clickAndType(box, at, keys);
            EXPECT_EQ(box->displayText(), shown);
        }
    }
}

// The roads by which a text other than keys arrives in a box: a clerk's paste, a drop, and an
// input method's commit of the whole text at once.
enum class PasteRoad { CtrlV, ShiftInsert, Menu, Drop, InputMethod };
inline const PasteRoad kPasteRoads[] = {PasteRoad::CtrlV, PasteRoad::ShiftInsert, PasteRoad::Menu, PasteRoad::Drop, PasteRoad::InputMethod};

inline std::string roadName(PasteRoad road)
{
    switch (road) {
    case PasteRoad::CtrlV: return "Ctrl+V";
    case PasteRoad::ShiftInsert: return "Shift+Insert";
    case PasteRoad::Menu: return "the context menu's Paste";
    case PasteRoad::Drop: return "a drop";
    case PasteRoad::InputMethod: return "an input method's commit";
    }
    return {};
}

// `text` committed whole by an input method where the focus is, as the system delivers it.
inline void commitByInputMethod(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus) << "nothing has the focus";
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(focus, &commit);
}

// Clicks the Paste of the context menu that is open, as the clerk clicks it.
inline void clickMenuPaste()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return;
    for (QAction *action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    menu->close();
}

// `text` pasted by `road` where the caret of `box` (shown, with the focus) stands: with the keys or
// the context menu; a drop lands at the caret.
inline void pasteHere(QWidget *box, const QString &text, PasteRoad road)
{
    QLineEdit *line = textOf(box);
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : line;
    if (road != PasteRoad::Drop && road != PasteRoad::InputMethod)
        QGuiApplication::clipboard()->setText(text);
    switch (road) {
    case PasteRoad::InputMethod: commitByInputMethod(text); break;
    case PasteRoad::CtrlV: QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier); break;
    case PasteRoad::ShiftInsert: QTest::keyClick(focus, Qt::Key_Insert, Qt::ShiftModifier); break;
    case PasteRoad::Menu: {
        const QPoint at = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QTimer::singleShot(0, [] { clickMenuPaste(); });
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, line->mapToGlobal(at));
        QApplication::sendEvent(line, &menu);
        QApplication::processEvents();
        QApplication::setActiveWindow(box->window());
        break;
    }
    case PasteRoad::Drop: {
        QWidget *target = line;
        while (target && !target->acceptDrops())
            target = target->parentWidget();
        ASSERT_TRUE(target) << box->objectName().toStdString() << " takes no drop";
        QMimeData data;
        data.setText(text);
        const QPoint there = line->mapTo(target, line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        QDragEnterEvent enter(there, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(there), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        break;
    }
    }
}

// A click on character `n` of `box`, then `text` pasted there by `road`: copied and pasted with
// the keys or the context menu, or dragged from elsewhere and dropped on the box.
inline void pasteInto(QWidget *box, int n, const QString &text, PasteRoad road)
{
    QApplication::setActiveWindow(box->window());
    QLineEdit *line = textOf(box);
    const QPoint at = charAt(line, n);
    QTest::mouseClick(line, Qt::LeftButton, {}, at);
    if (road != PasteRoad::Drop && road != PasteRoad::InputMethod)
        QGuiApplication::clipboard()->setText(text);
    switch (road) {
    case PasteRoad::InputMethod: commitByInputMethod(text); break;
    case PasteRoad::CtrlV: QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier); break;
    case PasteRoad::ShiftInsert: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier); break;
    case PasteRoad::Menu: {
        // The menu may run a loop of its own until it closes.
        QTimer::singleShot(0, [] { clickMenuPaste(); });
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
        QApplication::sendEvent(line, &menu);
        QApplication::processEvents();
        // The window comes back active once the menu closed, as the window system has it.
        QApplication::setActiveWindow(box->window());
        break;
    }
    case PasteRoad::Drop: {
        // Delivered as the system delivers a drag: to the box under the cursor that takes drops.
        QWidget *target = line;
        while (target && !target->acceptDrops())
            target = target->parentWidget();
        ASSERT_TRUE(target && (target == line || target->isAncestorOf(line))) << box->objectName().toStdString() << " takes no drop";
        QMimeData data;
        data.setText(text);
        const QPoint there = line->mapTo(target, at);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(there, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted()) << box->objectName().toStdString() << " refuses the drag";
        QDragMoveEvent move(there, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(there), actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        // The text stays where it was dragged from.
        EXPECT_NE(drop.dropAction(), Qt::MoveAction);
        break;
    }
    }
}

// Where the caret stands for a paste: a click on the month, on its second digit, on the day, on
// the year, or past the text (-1).
inline const int kPasteCarets[] = {0, 1, 3, 8, -1};

// A click that puts the caret of `box` at `caret` (kPasteCarets), then `text` pasted there by `road`.
inline void pasteAtCaret(QWidget *box, int caret, const QString &text, PasteRoad road)
{
    if (caret >= 0) {
        pasteInto(box, caret, text, road);
        return;
    }
    QApplication::setActiveWindow(box->window());
    QTest::mouseClick(textOf(box), Qt::LeftButton, {}, pastText(textOf(box)));
    pasteHere(box, text, road);
}

inline std::string caretName(int caret) { return caret < 0 ? "past the text" : "at character " + std::to_string(caret); }

} // namespace testing_support

namespace testing_support {

// The one refusal of a part of a date typed into an empty box.
// How a refusal of the box begins: the box's caption, after the window's own words where it has
// them ("Invalid date! Date Denied").
inline QString refusedBoxName(const QWidget *box)
{
    const QString lead = ui::refusalLead(box);
    return (lead.isEmpty() ? QString() : lead + QLatin1Char(' ')) + ui::boxName(box);
}

inline QString partOfAnEmptyDate(const QString &name, const QString &form)
{
    return name + QStringLiteral(": the box is empty, so type the whole date (") + form +
           QStringLiteral("); a part of a date is not taken and the box stays empty.");
}

// Whether a message of `prompt` names the box `name` first, as a refusal of typed text does (a
// window may have told something else of the same keys besides).
inline bool namesTheBox(const ui::ScriptedPrompt &prompt, const QString &name)
{
    for (const QString &text : prompt.texts())
        if (text.startsWith(name + QStringLiteral(": ")))
            return true;
    return false;
}

// The table of keys every date box takes, besides a whole date typed after a click on each of its
// parts (expectTakesTypedDate): four digits after a click on the year edit the year alone; keys
// that make no date (February 30, month 13, November 31, a year of two digits) are refused by a
// message that names the box (through `prompt`), and the box keeps its date; a text pasted or
// dropped by every road is taken when it is a whole date and refused the same way otherwise; a date
// in the digits of another script, typed or pasted, is that date. Each row starts from the date the
// box shows.
inline void expectTakesTheTable(QDateTimeEdit *box, ui::ScriptedPrompt &prompt)
{
    ASSERT_TRUE(box->isVisible() && box->isEnabled() && !box->isReadOnly()) << box->objectName().toStdString();
    const QString format = box->displayFormat();
    const int yearAt = int(format.indexOf(QLatin1String("yyyy")));
    ASSERT_GE(yearAt, 0) << format.toStdString();
    const bool wholeDates = format.startsWith(QLatin1String("MM/dd/yyyy"));
    const QDateTime start = box->dateTime();
    auto *dateBox = qobject_cast<ui::DateBox *>(box);
    const QDate from = dateBox && dateBox->isBlank() ? QDate::currentDate() : start.date();
    const QString name = refusedBoxName(box);
    const std::string trace = box->objectName().toStdString() + " (\"" + name.toStdString() + "\")";
    EXPECT_TRUE(hasCaption(box)) << trace << " has no caption of its own";
    // The year alone, four years back (the same day exists then), in a box that shows a year:
    // after a click on the year, and after a click to the right of the text.
    const QDate edited = from.addYears(-4);
    const bool blank = dateBox && dateBox->isBlank();
    for (const bool past : {false, true}) {
        if (blank || edited < box->minimumDate() || edited > box->maximumDate())
            break;
        SCOPED_TRACE(trace + (past ? ": a click past the text, then " : ": a click on the year, then ") + std::to_string(edited.year()));
        box->setDateTime(start);
        prompt.clear();
        if (past)
            clickPastTextAndType(box, QString::number(edited.year()));
        else
            clickAndType(box, yearAt + 1, QString::number(edited.year()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // (A window may refuse the date by a rule of its own: an end before its start.)
        if (prompt.texts().isEmpty()) {
            EXPECT_EQ(box->date().year(), edited.year()) << textOf(box)->displayText().toStdString();
            if (wholeDates)
                EXPECT_EQ(box->date(), edited);
        }
    }
    // Four digits after a click past the text are a year, never a month and a day.
    if (!blank && wholeDates) {
        SCOPED_TRACE(trace + ": a click past the text, then 0305");
        box->setDateTime(start);
        prompt.clear();
        clickPastTextAndType(box, QStringLiteral("0305"));
        if (prompt.texts().isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(box->dateTime(), start) << textOf(box)->displayText().toStdString();
    }
    // A box that may be empty, empty: part of a date is refused and the box stays empty.
    if (!box->specialValueText().isEmpty()) {
        SCOPED_TRACE(trace + ": empty, a click on the month, then 1");
        box->setDateTime(box->minimumDateTime());
        prompt.clear();
        clickAndType(box, 0, QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(prompt.texts().value(0), partOfAnEmptyDate(name, QStringLiteral("mm/dd/yyyy")));
        EXPECT_EQ(box->dateTime(), box->minimumDateTime()) << textOf(box)->displayText().toStdString();
        QTest::mouseClick(textOf(box), Qt::LeftButton, {}, charAt(textOf(box), 0));
    }
    // A date after the last the box takes (today, where it takes no later day), typed or pasted,
    // is refused in the one wording, with the box's own first and last dates.
    if (wholeDates && box->maximumDate() < QDate(9999, 12, 31)) {
        const QDate after = box->maximumDate().addDays(1);
        const QDate first = std::max(box->specialValueText().isEmpty() ? box->minimumDate() : box->minimumDate().addDays(1), QDate(1900, 1, 1));
        const auto shown = [](const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); };
        for (const bool pasting : {false, true}) {
            SCOPED_TRACE(trace + (pasting ? ": pasted " : ": typed ") + shown(after).toStdString());
            box->setDateTime(start);
            prompt.clear();
            if (pasting)
                pasteInto(box, 0, shown(after), PasteRoad::CtrlV);
            else
                clickAndType(box, 1, shown(after));
            if (prompt.texts().isEmpty())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString told = prompt.texts().value(0);
            EXPECT_TRUE(told.startsWith(name + QStringLiteral(": \"") + shown(after) + QStringLiteral("\" is not a date this box takes. Type it as mm/dd/yyyy")) &&
                        told.endsWith(QStringLiteral(", from %1 to %2.").arg(shown(first), shown(box->maximumDate()))))
                << told.toStdString();
            EXPECT_EQ(box->dateTime(), start) << textOf(box)->displayText().toStdString();
            QTest::mouseClick(textOf(box), Qt::LeftButton, {}, charAt(textOf(box), 0));
        }
    }
    const QString year = QString::number(from.year());
    const QStringList none = wholeDates ? QStringList{QStringLiteral("02/30/") + year, QStringLiteral("13012026"), QStringLiteral("11/31/") + year,
                                                      QStringLiteral("11/30/24")}
                                        : QStringList{QStringLiteral("24")};
    for (const QString &keys : none) {
        SCOPED_TRACE(trace + ": " + keys.toStdString());
        box->setDateTime(start);
        prompt.clear();
        clickAndType(box, wholeDates ? 1 : yearAt + 1, keys);
        if (prompt.texts().isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(box->dateTime(), start) << textOf(box)->displayText().toStdString();
    }
    // A paste by every road goes through the same reader: a whole date is taken at once (a date and
    // time box keeps its time), anything else is refused naming the box, which keeps its date.
    const QString dateFormat = format.left(yearAt + 4);
    const QDate pasted(from.year() - 2, from.month() == 1 ? 2 : from.month() - 1, from.day() == 1 ? 2 : 1);
    const QStringList refused = wholeDates ? QStringList{QStringLiteral("02/30/") + year, year, QStringLiteral("PAID")}
                                           : QStringList{QStringLiteral("24"), QStringLiteral("PAID")};
    // The caret anywhere: on each part, or past the text; the rows of a whole date take turns at
    // the machine's zone and the others.
    int row = 0;
    for (const PasteRoad road : kPasteRoads) {
        for (const int caret : kPasteCarets) {
            if (pasted >= box->minimumDate() && pasted <= box->maximumDate()) {
                const char *zone = zoneOfRow(row++);
                const InTimeZone in(zone);
                SCOPED_TRACE(trace + ": " + pasted.toString(dateFormat).toStdString() + " pasted by " + roadName(road) + ", the caret " +
                             caretName(caret) + " in " + (zone ? zone : "the machine's zone"));
                box->setDateTime(start);
                prompt.clear();
                pasteAtCaret(box, caret, pasted.toString(dateFormat), road);
                EXPECT_FALSE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
                // (A window may refuse the date by a rule of its own: an end before its start.)
                if (prompt.texts().isEmpty()) {
                    EXPECT_EQ(box->date().toString(dateFormat), pasted.toString(dateFormat)) << textOf(box)->displayText().toStdString();
                    if (!blank && format.size() > dateFormat.size())
                        EXPECT_EQ(box->time().toString(QStringLiteral("HH:mm:ss")), start.time().toString(QStringLiteral("HH:mm:ss")));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    if (prompt.texts().isEmpty())
                        EXPECT_EQ(box->date().toString(dateFormat), pasted.toString(dateFormat)) << "after Tab";
                }
            }
            // Every road with a date that is none; the other texts by the keys.
            for (const QString &text : road == PasteRoad::CtrlV ? refused : refused.mid(0, 1)) {
                SCOPED_TRACE(trace + ": " + text.toStdString() + " pasted by " + roadName(road) + ", the caret " + caretName(caret));
                box->setDateTime(start);
                prompt.clear();
                pasteAtCaret(box, caret, text, road);
                EXPECT_TRUE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
                EXPECT_EQ(box->dateTime(), start) << textOf(box)->displayText().toStdString();
            }
        }
    }
    // A date in the digits of another script (fullwidth), typed after a click on the month and
    // pasted by every road, is that date.
    if (pasted >= box->minimumDate() && pasted <= box->maximumDate()) {
        const QString other = fullwidthDigits(pasted.toString(dateFormat));
        for (const bool typed : {true, false}) {
            for (const PasteRoad road : kPasteRoads) {
                if (typed && (road != PasteRoad::CtrlV || !wholeDates))
                    continue;
                SCOPED_TRACE(trace + ": " + other.toStdString() + (typed ? " typed" : " pasted by " + roadName(road)));
                box->setDateTime(start);
                prompt.clear();
                if (typed)
                    clickAndTypeChars(box, 1, other);
                else
                    pasteInto(box, 0, other, road);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_FALSE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
                if (prompt.texts().isEmpty())
                    EXPECT_EQ(box->date().toString(dateFormat), pasted.toString(dateFormat)) << textOf(box)->displayText().toStdString();
            }
        }
    }
    // Back in the box, the clerk's next click elsewhere goes where it was meant.
    QTest::mouseClick(textOf(box), Qt::LeftButton, {}, charAt(textOf(box), 0));
    box->setDateTime(start);
}

// The same table for a masked date box ("99/99/99", "99/99/9999" or a period of two such dates):
// a whole date typed after a click anywhere fills the date (expectTakesTypedDate), digits after a
// click on the year of a box that shows a date edit the year, keys or a pasted text that make no
// date are refused naming the box, which keeps its text, and a date in the digits of another
// script, typed or pasted, is that date.
inline void expectTakesTheTable(QLineEdit *box, ui::ScriptedPrompt &prompt)
{
    ASSERT_TRUE(box->isVisible() && box->isEnabled() && !box->isReadOnly()) << box->objectName().toStdString();
    const QString mask = box->inputMask().section(QLatin1Char(';'), 0, 0);
    const bool shortYear = mask.startsWith(QLatin1String("99/99/99")) && !mask.startsWith(QLatin1String("99/99/9999"));
    const QString name = refusedBoxName(box);
    const std::string trace = box->objectName().toStdString() + " (\"" + name.toStdString() + "\")";
    EXPECT_TRUE(hasCaption(box)) << trace << " has no caption of its own";
    const QString start = box->text();
    box->setText(shortYear ? QStringLiteral("03/07/22") : mask.size() > 10 ? QStringLiteral("03/07/2022-03/09/2022") : QStringLiteral("03/07/2022"));
    const QString shown = box->displayText();
    const QString year = shortYear ? QStringLiteral("75") : QStringLiteral("1975");
    {
        SCOPED_TRACE(trace + ": a click on the year, then the year");
        clickAndType(box, 7, year);
        // A click in the box ends the typing (a box that floats over a grid's cell stays shown).
        QTest::mouseClick(box, Qt::LeftButton, {}, charAt(box, 0));
        EXPECT_EQ(box->displayText().left(shortYear ? 8 : 10), shortYear ? QStringLiteral("03/07/75") : QStringLiteral("03/07/1975"));
    }
    {
        // A click past the text is a click on the last part, the year.
        SCOPED_TRACE(trace + ": a click past the text, then the year");
        box->setText(shown);
        clickPastTextAndType(box, year);
        QTest::mouseClick(box, Qt::LeftButton, {}, charAt(box, 0));
        EXPECT_EQ(box->displayText(), shown.left(shown.size() - year.size()) + year);
    }
    if (!shortYear) {
        // Four digits there are never a month and a day: 0305 is no year, refused.
        SCOPED_TRACE(trace + ": a click past the text, then 0305");
        box->setText(shown);
        prompt.clear();
        clickPastTextAndType(box, QStringLiteral("0305"));
        if (prompt.texts().isEmpty())
            QTest::mouseClick(box, Qt::LeftButton, {}, charAt(box, 0));
        EXPECT_TRUE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(box->displayText(), shown);
    }
    {
        // Empty, part of a date is refused and the box stays empty.
        SCOPED_TRACE(trace + ": empty, a click on the month, then 1");
        box->setText(QString());
        const QString empty = box->displayText();
        prompt.clear();
        clickAndType(box, 0, QStringLiteral("1"));
        QTest::mouseClick(box, Qt::LeftButton, {}, charAt(box, 0));
        const QString form = shortYear ? QStringLiteral("mm/dd/yy") : QStringLiteral("mm/dd/yyyy");
        EXPECT_EQ(prompt.texts().value(0), partOfAnEmptyDate(name, form));
        EXPECT_EQ(box->displayText(), empty);
        // The year alone after a click on it, in the same words (never the box's raw text).
        prompt.clear();
        clickAndType(box, 7, shortYear ? QStringLiteral("10") : QStringLiteral("1210"));
        QTest::mouseClick(box, Qt::LeftButton, {}, charAt(box, 0));
        EXPECT_EQ(prompt.texts().value(0), partOfAnEmptyDate(name, form));
        EXPECT_EQ(box->displayText(), empty);
    }
    const QStringList none = shortYear ? QStringList{QStringLiteral("023026"), QStringLiteral("130126"), QStringLiteral("11/31/26"), QStringLiteral("11/30/2")}
                                       : QStringList{QStringLiteral("02302026"), QStringLiteral("13012026"), QStringLiteral("11/31/2026"), QStringLiteral("11/30/24")};
    for (const QString &keys : none) {
        SCOPED_TRACE(trace + ": " + keys.toStdString());
        box->setText(shown);
        prompt.clear();
        clickAndType(box, 1, keys);
        if (prompt.texts().isEmpty())
            QTest::mouseClick(box, Qt::LeftButton, {}, charAt(box, 0));
        EXPECT_TRUE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(box->displayText(), shown);
    }
    // A paste by every road after a click on the month: a whole date fills the date (a box of
    // two-digit years takes the year written whole), a whole period the box; anything else is
    // refused naming the box, which keeps its text.
    const bool period = mask.size() > 10;
    struct Paste {
        QString text, shows; // empty: refused
    };
    QVector<Paste> pastes{{QStringLiteral("01/15/2010"), shortYear ? QStringLiteral("01/15/10") : QStringLiteral("01/15/2010")},
                          {shortYear ? QStringLiteral("02/30/24") : QStringLiteral("02/30/2024"), {}},
                          {shortYear ? QStringLiteral("24") : QStringLiteral("2024"), {}},
                          {QStringLiteral("PAID"), {}}};
    if (shortYear)
        pastes << Paste{QStringLiteral("01/15/10"), QStringLiteral("01/15/10")};
    if (period)
        pastes << Paste{QStringLiteral("01/15/2010-01/20/2010"), QStringLiteral("01/15/2010-01/20/2010")}
               << Paste{QStringLiteral("01/15/2010-02/30/2010"), {}};
    // The caret anywhere: on each part, or past the text (in a period, the second date). A date
    // fills the date the caret is in.
    for (const PasteRoad road : kPasteRoads) {
        for (const int caret : kPasteCarets) {
            for (const Paste &p : pastes) {
                SCOPED_TRACE(trace + ": " + p.text.toStdString() + " pasted by " + roadName(road) + ", the caret " + caretName(caret));
                box->setText(shown);
                prompt.clear();
                pasteAtCaret(box, caret, p.text, road);
                if (p.shows.isEmpty()) {
                    EXPECT_TRUE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
                    EXPECT_EQ(box->displayText(), shown);
                } else {
                    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
                    const bool secondDate = period && caret < 0 && p.shows.size() < shown.size();
                    EXPECT_EQ(box->displayText(), p.shows.size() == shown.size() ? p.shows
                                                  : secondDate                   ? shown.left(shown.size() - p.shows.size()) + p.shows
                                                                                 : p.shows + shown.mid(p.shows.size()));
                }
            }
        }
    }
    // A date in the digits of another script (fullwidth), typed after a click on the month and
    // pasted by every road, is that date.
    const QString other = fullwidthDigits(QStringLiteral("01/15/2010"));
    const QString otherShows = shortYear ? QStringLiteral("01/15/10") : QStringLiteral("01/15/2010");
    for (const bool typed : {true, false}) {
        for (const PasteRoad road : kPasteRoads) {
            if (typed && road != PasteRoad::CtrlV)
                continue;
            SCOPED_TRACE(trace + ": " + other.toStdString() + (typed ? " typed" : " pasted by " + roadName(road)));
            box->setText(shown);
            prompt.clear();
            if (typed) {
                clickAndTypeChars(box, 0, shortYear ? fullwidthDigits(otherShows) : other);
                QTest::mouseClick(box, Qt::LeftButton, {}, charAt(box, 0));
            } else {
                pasteInto(box, 0, other, road);
            }
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
            EXPECT_EQ(box->displayText(), otherShows.size() == shown.size() ? otherShows : otherShows + shown.mid(otherShows.size()));
        }
    }
    QTest::mouseClick(box, Qt::LeftButton, {}, charAt(box, 0));
    box->setText(start);
}

// The table in every date box `window` shows and takes typing in, on each page of each of its tab
// widgets in turn; returns how many boxes took it.
inline int expectEveryDateBoxTakesTheTable(QWidget *window, ui::ScriptedPrompt &prompt)
{
    QSet<QWidget *> done;
    const auto shownBoxes = [&] {
        for (QDateTimeEdit *box : window->findChildren<QDateTimeEdit *>()) {
            if (done.contains(box) || !box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
                !(box->displayedSections() & QDateTimeEdit::DateSections_Mask))
                continue;
            done.insert(box);
            expectTakesTheTable(box, prompt);
        }
        for (QLineEdit *line : window->findChildren<QLineEdit *>()) {
            if (done.contains(line) || !ui::isDateBox(line) || !line->isVisible() || !line->isEnabled() || line->isReadOnly())
                continue;
            done.insert(line);
            expectTakesTheTable(line, prompt);
        }
    };
    shownBoxes();
    for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
        const int was = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            SCOPED_TRACE(pages->tabText(i).toStdString());
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            shownBoxes();
        }
        pages->setCurrentIndex(was);
    }
    return int(done.size());
}

} // namespace testing_support
