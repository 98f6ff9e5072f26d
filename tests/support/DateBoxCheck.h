#pragma once
// A window's date boxes are the program's own (ui::DateBox, DateTimeBox, MaskedDateBox), and a
// whole date typed after a click anywhere in a box, with or without its slashes, gives that date
// in the window as it is.
#include "platform/ui/DateBoxes.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRegularExpression>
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

// A date typed into `box` after a click on each of its parts (month, day, year), with and
// without the separators: each time the box holds that date, and keeps it when Tab leaves the
// date. Each row starts from the date the box shows (today's for a blank box); the date typed is
// earlier (a box may take no day after today) and differs from it in every part, its day "01" or
// "02". The box shows its date as "MM/dd/yyyy", or a part of that such as "yyyy".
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
