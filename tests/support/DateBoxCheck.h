#pragma once
// A window's date boxes are the program's own (ui::DateBox, DateTimeBox, MaskedDateBox), a
// whole date typed after a click anywhere in a box, with or without its slashes, gives that date
// in the window as it is, and every box takes the table of keys of the program's date boxes.
#include "platform/ui/DateBoxes.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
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
    const QDate from = dateBox && dateBox->isBlank() ? QDate::currentDate() : start.date(); // a blank box starts from today
    const QDate date(from.year() - 2, from.month() == 1 ? 2 : from.month() - 1, from.day() == 1 ? 2 : 1);
    const QString separated = date.toString(format);
    QString digits = separated;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const QStringList keys = digits == separated ? QStringList{digits} : QStringList{digits, separated};
    const auto inFormat = [&](const QDate &d) { return d.toString(format); };
    for (const QString &part : parts) {
        if (!format.contains(part))
            continue;
        for (const QString &typed : keys) {
            SCOPED_TRACE(box->objectName().toStdString() + ": a click on " + part.toStdString() + ", then " + typed.toStdString());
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

} // namespace testing_support

namespace testing_support {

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
// message that names the box (through `prompt`), and the box keeps its date. Each row starts from
// the date the box shows.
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
    const QString name = ui::boxName(box);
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
        EXPECT_TRUE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(box->dateTime(), box->minimumDateTime()) << textOf(box)->displayText().toStdString();
        QTest::mouseClick(textOf(box), Qt::LeftButton, {}, charAt(textOf(box), 0));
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
    // Back in the box, the clerk's next click elsewhere goes where it was meant.
    QTest::mouseClick(textOf(box), Qt::LeftButton, {}, charAt(textOf(box), 0));
    box->setDateTime(start);
}

// The same table for a masked date box ("99/99/99", "99/99/9999" or a period of two such dates):
// a whole date typed after a click anywhere fills the date (expectTakesTypedDate), digits after a
// click on the year of a box that shows a date edit the year, and keys that make no date are
// refused naming the box, which keeps its text.
inline void expectTakesTheTable(QLineEdit *box, ui::ScriptedPrompt &prompt)
{
    ASSERT_TRUE(box->isVisible() && box->isEnabled() && !box->isReadOnly()) << box->objectName().toStdString();
    const QString mask = box->inputMask().section(QLatin1Char(';'), 0, 0);
    const bool shortYear = mask.startsWith(QLatin1String("99/99/99")) && !mask.startsWith(QLatin1String("99/99/9999"));
    const QString name = ui::boxName(box);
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
        EXPECT_TRUE(namesTheBox(prompt, name)) << prompt.texts().join("|").toStdString();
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
