// A date box entered with the mouse takes typed digits as after Tab: the click selects the
// section clicked, and the digits fill it and the sections after it.
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window with a box before the date box, the focus in that first box.
struct Window {
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    QDateEdit *date = new QDateEdit(QDate(2025, 12, 13), &window);
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(date);
        date->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        date->setCalendarPopup(true);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
    }
    QLineEdit *line() const { return date->findChild<QLineEdit *>(); }
    // The point of the text's character `n` (0-based), inside the box.
    QPoint charAt(int n) const
    {
        QLineEdit *l = line();
        const QString t = l->text();
        const int x = l->contentsRect().left() + l->textMargins().left() + 2 + l->fontMetrics().horizontalAdvance(t.left(n));
        return {x + l->fontMetrics().horizontalAdvance(t.mid(n, 1)) / 2, l->height() / 2};
    }
};

TEST(DateBoxes, AClickSelectsTheSectionClickedAndTypingFillsIt)
{
    struct Case {
        const char *name;
        int character; // clicked: 0-1 month, 3-4 day, 6-9 year
        const char *keys;
        QDate expected;
    } cases[] = {
        {"the month, then the whole date", 0, "11302026", QDate(2026, 11, 30)},
        {"the month's second digit", 1, "07", QDate(2025, 7, 13)},
        {"the day", 3, "05", QDate(2025, 12, 5)},
        {"the year", 8, "2027", QDate(2027, 12, 13)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        QTest::mouseClick(w.line(), Qt::LeftButton, {}, w.charAt(c.character));
        ASSERT_TRUE(w.date->hasFocus());
        QTest::keyClicks(w.date, QString::fromLatin1(c.keys));
        EXPECT_EQ(w.date->date(), c.expected) << w.line()->text().toStdString();
    }
}

// A click in a box that already has the focus, and Tab, give the same: the section selected.
TEST(DateBoxes, TabAndASecondClickTypeAlike)
{
    Window tab;
    QTest::keyClick(tab.before, Qt::Key_Tab);
    QTest::keyClicks(tab.date, QStringLiteral("11302026"));
    EXPECT_EQ(tab.date->date(), QDate(2026, 11, 30));

    Window twice;
    QTest::mouseClick(twice.line(), Qt::LeftButton, {}, twice.charAt(8));
    QTest::mouseClick(twice.line(), Qt::LeftButton, {}, twice.charAt(0));
    QTest::keyClicks(twice.date, QStringLiteral("0102"));
    EXPECT_EQ(twice.date->date(), QDate(2025, 1, 2));
}

} // namespace
