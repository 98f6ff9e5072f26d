#pragma once
// A double-click as a mouse gives it: each press goes to the widget under the pointer at that
// moment (an editor the first click opened over a cell takes the second), its release to the same
// widget, and the second press is followed by the double-click event.
#include <QTest>
#include <QWidget>

namespace testing_support {

inline void doubleClickAt(QWidget *top, QPoint pos)
{
    const auto under = [top, pos] {
        QWidget *w = top->childAt(pos);
        return w ? w : top;
    };
    QWidget *first = under();
    const QPoint at1 = first->mapFrom(top, pos);
    QTest::mousePress(first, Qt::LeftButton, {}, at1);
    QTest::mouseRelease(first, Qt::LeftButton, {}, at1);
    QCoreApplication::processEvents();
    QWidget *second = under();
    const QPoint at2 = second->mapFrom(top, pos);
    QTest::mousePress(second, Qt::LeftButton, {}, at2);
    QTest::mouseDClick(second, Qt::LeftButton, {}, at2);
    QTest::mouseRelease(second, Qt::LeftButton, {}, at2);
    QCoreApplication::processEvents();
}

} // namespace testing_support
