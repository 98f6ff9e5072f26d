#pragma once
// A window's date boxes are the program's own (ui::DateBox, DateTimeBox, MaskedDateBox), and a
// whole date typed after a click on a box's day gives that date in the window as it is.
#include "platform/ui/DateBoxes.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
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

// The point of the day ("dd" of "mm/dd/yyyy") in a date box's text.
inline QPoint dayOf(QWidget *box)
{
    auto *line = qobject_cast<QLineEdit *>(box);
    if (!line)
        line = box->findChild<QLineEdit *>();
    const int x = line->contentsRect().left() + line->textMargins().left() + 2 + line->fontMetrics().horizontalAdvance(QStringLiteral("12/1"));
    return {x, line->height() / 2};
}

// Clicks the day of `box` (shown in its active window) and types `keys`, as the clerk does.
inline void clickDayAndType(QWidget *box, const QString &keys)
{
    QApplication::setActiveWindow(box->window());
    auto *line = qobject_cast<QLineEdit *>(box);
    if (!line)
        line = box->findChild<QLineEdit *>();
    QTest::mouseClick(line, Qt::LeftButton, {}, dayOf(box));
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

} // namespace testing_support
