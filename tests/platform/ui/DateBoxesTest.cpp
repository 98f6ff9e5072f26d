// A date typed after a click in a date box gives that date wherever the click landed, with or
// without its separators; other digits edit the part clicked, or the part the keyboard chose; keys
// that make no date are refused naming the box, which keeps its date.
#include "platform/ui/DateBoxes.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "support/DateBoxCheck.h"
#include "support/TimeZone.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QStyleOptionComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a box before the date box (captioned "Date Seen"), the focus in that first box,
// and a Save button that counts its clicks.
struct Window {
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    QWidget *box;
    QPushButton *save = nullptr; // after the box in the tab order
    int saves = 0;
    explicit Window(QWidget *dateBox) : box(dateBox)
    {
        auto *layout = new QVBoxLayout(&window);
        auto *caption = new QLabel(QStringLiteral("Date &Seen"), &window);
        caption->setBuddy(box);
        layout->addWidget(before);
        layout->addWidget(caption);
        layout->addWidget(box);
        save = new QPushButton(QStringLiteral("Save"), &window);
        layout->addWidget(save);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saves; });
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
    }
    QLineEdit *line() const { return testing_support::textOf(box); }
    // The point of the text's character `n` (0-based), inside the box.
    QPoint charAt(int n) const { return testing_support::charAt(line(), n); }
    void click(int n) { QTest::mouseClick(line(), Qt::LeftButton, {}, charAt(n)); }
    void type(const char *keys) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(keys)); }
};

// The clerk's way into the box before typing: a click on a character, or Tab from the box
// before and then Tab within the box `tabs` times.
struct Entry {
    int click = -1; // the character clicked (0-1 month, 3-4 day, 6-9 year), or -1 for Tab
    int tabs = 0;   // Tabs after entering, each selecting the next part
};

const QDate kShown(2026, 12, 15);

// The date box of each kind that windows build, holding 12/15/2026.
struct Kind {
    const char *name;
    std::function<QDateTimeEdit *()> make;
};
const Kind kinds[] = {
    {"date box", [] { return new ui::DateBox(kShown); }},
    {"date box with a latest date (report dialogs)",
     [] {
         auto *b = new ui::DateBox(kShown);
         b->setMaximumDate(QDate(2026, 12, 31));
         return b;
     }},
    {"blankable date box", [] {
         auto *b = new ui::DateBox;
         b->setBlankable();
         b->setDate(kShown);
         return b;
     }},
    {"date and time box", [] {
         auto *b = new ui::DateTimeBox;
         b->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
         b->setDateTime(QDateTime(kShown, QTime(9, 30)));
         return b;
     }},
    {"plain Qt date box of another window", [] {
         auto *b = new QDateEdit(kShown);
         b->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
         return b;
     }},
};

TEST(DateBoxes, AWholeDateTypedAfterAClickGivesThatDateAndTheKeyboardChoosesAPart)
{
    struct Case {
        const char *name;
        Entry entry;
        const char *keys;
        QDate expected;
    } cases[] = {
        {"a click on the month, the whole date", {0, 0}, "11302026", QDate(2026, 11, 30)},
        {"a click on the day, the whole date", {3, 0}, "11302026", QDate(2026, 11, 30)},
        {"a click on the day's second digit, the whole date", {4, 0}, "11302026", QDate(2026, 11, 30)},
        {"a click on a separator, the whole date", {5, 0}, "01022026", QDate(2026, 1, 2)},
        {"a click on the year, the whole date", {8, 0}, "11302026", QDate(2026, 11, 30)},
        {"a click on the year, the year alone", {8, 0}, "1975", QDate(1975, 12, 15)},
        {"a click on the month, the month alone", {0, 0}, "07", QDate(2026, 7, 15)},
        {"a click on the day, the day alone", {3, 0}, "09", QDate(2026, 12, 9)},
        {"a click on the year, a whole date without slashes", {8, 0}, "12102026", QDate(2026, 12, 10)},
        {"a click on the day, a whole date without slashes", {3, 0}, "01022025", QDate(2025, 1, 2)},
        {"Tab, the whole date", {-1, 0}, "11302026", QDate(2026, 11, 30)},
        {"Tab to the day, the day", {-1, 1}, "05", QDate(2026, 12, 5)},
        {"Tab to the year, the year", {-1, 2}, "2025", QDate(2025, 12, 15)},
        {"a click on the month, Tab to the day, the day", {0, 1}, "05", QDate(2026, 12, 5)},
        {"a click on the month, the date with slashes", {0, 0}, "11/01/2026", QDate(2026, 11, 1)},
        {"a click on the day, the date with slashes", {3, 0}, "11/30/2026", QDate(2026, 11, 30)},
        {"a click on the year, the date with slashes", {8, 0}, "10/31/2025", QDate(2025, 10, 31)},
        {"a click on the day, one-digit parts with slashes", {3, 0}, "2/5/2025", QDate(2025, 2, 5)},
        {"Tab, the date with slashes", {-1, 0}, "03/04/2025", QDate(2025, 3, 4)},
        {"Tab, a slash moves on to the day", {-1, 0}, "/05", QDate(2026, 12, 5)},
    };
    for (const Kind &kind : kinds) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            QDateTimeEdit *box = kind.make();
            const QTime time = box->time();
            Window w(box);
            if (c.entry.click >= 0) {
                w.click(c.entry.click);
            } else {
                QTest::keyClick(w.before, Qt::Key_Tab);
            }
            ASSERT_TRUE(box->hasFocus());
            for (int i = 0; i < c.entry.tabs; ++i)
                QTest::keyClick(box, Qt::Key_Tab);
            w.type(c.keys);
            // Tab ends the typing: what the keys make is taken as a whole.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(box->date(), c.expected) << w.line()->text().toStdString();
            EXPECT_EQ(box->time(), time) << "the time is not typed over";
        }
    }
}

// A blank box clicked anywhere takes the whole date typed, with or without its slashes; left
// untyped it stays blank.
TEST(DateBoxes, ABlankBoxTakesTheDateTypedAfterAClickAnywhere)
{
    for (const int at : {0, 3, 8}) {
        for (const char *keys : {"02102011", "02/10/2011", "2/10/2011"}) {
            SCOPED_TRACE(std::to_string(at) + ": " + keys);
            auto *box = new ui::DateBox;
            box->setBlankable();
            Window w(box);
            ASSERT_TRUE(box->isBlank());
            w.click(at);
            w.type(keys);
            EXPECT_EQ(box->date(), QDate(2011, 2, 10));
        }
    }
    auto *box = new ui::DateBox;
    box->setBlankable();
    Window w(box);
    w.click(3);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(box->isBlank());
}

// The calendar popup, opened with a click on the box's arrow: a blank box's on today's month, a
// box with a date on that date's month (the calendar is made when the clerk first reaches the box,
// so the first opening is the one that counts).
TEST(DateBoxes, TheCalendarOfABlankBoxOpensOnTodaysMonth)
{
    const QDate today = QDate::currentDate(), shown(2011, 2, 10);
    for (const bool blank : {true, false}) {
        SCOPED_TRACE(blank ? "blank" : "holding 02/10/2011");
        auto *box = new ui::DateBox;
        box->setBlankable();
        if (!blank)
            box->setDate(shown);
        Window w(box);
        // the arrow as the box finds it under the mouse
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        ASSERT_TRUE(arrow.isValid());
        QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
        QCalendarWidget *calendar = box->calendarWidget();
        ASSERT_TRUE(calendar && calendar->isVisible()) << "the calendar opened";
        const QDate page = blank ? today : shown;
        EXPECT_EQ(calendar->yearShown(), page.year());
        EXPECT_EQ(calendar->monthShown(), page.month());
        calendar->window()->hide();
        EXPECT_EQ(box->isBlank(), blank) << "opening the calendar picks no date";
    }
}

// Keys that make no date are refused naming the box, at once when they can make none any more or
// when the clerk leaves the typing with Tab, and the box keeps the date it had; the click on Save
// right after a refusal saves nothing (the clerk sees the kept date first), the next one does.
TEST(DateBoxes, KeysThatMakeNoDateAreRefusedAndTheBoxKeepsItsDate)
{
    struct Case {
        const char *name;
        int click; // the character clicked
        const char *keys;
    } cases[] = {
        {"February 30", 0, "02/30/2026"},
        {"month 13", 0, "13012026"},
        {"November 31", 3, "11/31/2026"},
        {"a two-digit year", 0, "11/30/24"},
        {"a year of two digits after a click on the year", 8, "07"},
        {"a whole date of month 13 after a click on the year", 8, "13012026"},
    };
    for (const Kind &kind : kinds) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            ui::ScriptedPrompt prompt;
            QDateTimeEdit *box = kind.make();
            const QDateTime kept = box->dateTime();
            Window w(box);
            w.click(c.click);
            w.type(c.keys);
            // Keys that may still become a date are judged when the clerk leaves the typing.
            if (prompt.texts().isEmpty())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join("|").toStdString();
            EXPECT_TRUE(prompt.texts().first().startsWith("Date Seen: ")) << prompt.texts().first().toStdString();
            EXPECT_EQ(box->dateTime(), kept) << w.line()->text().toStdString();
            EXPECT_TRUE(box->hasFocus());
            QTest::mouseClick(w.save, Qt::LeftButton);
            EXPECT_EQ(w.saves, 0) << "no save right after a refused date";
            EXPECT_TRUE(box->hasFocus());
            QTest::mouseClick(w.save, Qt::LeftButton);
            EXPECT_EQ(w.saves, 1);
            EXPECT_EQ(prompt.texts().size(), 1);
        }
    }
    // A blank box stays blank: given a date that is none, or a part of a date (nothing makes up
    // the rest from today).
    for (const char *keys : {"02302011", "1", "2024"}) {
        SCOPED_TRACE(keys);
        ui::ScriptedPrompt prompt;
        auto *blank = new ui::DateBox;
        blank->setBlankable();
        Window w(blank);
        w.click(std::string(keys) == "2024" ? 8 : 0);
        w.type(keys);
        if (prompt.texts().isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().startsWith("Date Seen: ")) << prompt.texts().first().toStdString();
        EXPECT_TRUE(blank->isBlank()) << blank->date().toString().toStdString();
    }
}

// Keys left part-way in a box are judged when the clerk clicks elsewhere: refused, the click does
// nothing and the focus stays in the box; taken, the click goes on.
TEST(DateBoxes, AClickElsewhereEndsTheTyping)
{
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        ui::ScriptedPrompt prompt;
        QDateTimeEdit *box = kind.make();
        const QDateTime kept = box->dateTime();
        Window w(box);
        w.click(0);
        w.type("11/30/24");
        QTest::mouseClick(w.save, Qt::LeftButton);
        EXPECT_EQ(prompt.texts().size(), 1) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(w.saves, 0);
        EXPECT_EQ(box->dateTime(), kept);
        EXPECT_TRUE(box->hasFocus());
        w.click(8);
        w.type("1975");
        QTest::mouseClick(w.save, Qt::LeftButton);
        EXPECT_EQ(w.saves, 1);
        EXPECT_EQ(box->date(), QDate(1975, 12, 15));
        EXPECT_EQ(prompt.texts().size(), 1);
    }
}

// A whole date typed into a masked date box ("mm/dd/yy") after a click anywhere fills it; the
// arrows place the cursor on a part.
TEST(DateBoxes, AMaskedDateBoxTakesAWholeDateAfterAClickAnywhere)
{
    struct Case {
        const char *shown;
        int click;
        int rights; // Right arrows after the click (Home first)
        const char *keys;
        const char *expected;
    } cases[] = {
        {"12/15/26", 3, -1, "113026", "11/30/26"},
        {"12/15/26", 7, -1, "113026", "11/30/26"},
        {"", 4, -1, "113026", "11/30/26"},
        {"12/15/26", 7, 2, "05", "12/05/26"},
        {"12/15/26", 4, -1, "11/30/26", "11/30/26"},
        {"", 4, -1, "01/02/03", "01/02/03"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " clicked at " + std::to_string(c.click));
        auto *box = new ui::MaskedDateBox(QStringLiteral("99/99/99; "));
        box->setText(QString::fromLatin1(c.shown));
        Window w(box);
        w.click(c.click);
        if (c.rights >= 0) {
            QTest::keyClick(box, Qt::Key_Home);
            for (int i = 0; i < c.rights; ++i)
                QTest::keyClick(box, Qt::Key_Right);
        }
        w.type(c.keys);
        EXPECT_EQ(box->displayText(), QString::fromLatin1(c.expected));
    }
}

// The masked boxes of four-digit years (denied claims' details, the petty cash voucher, a period
// of claim form 1) take the same table: a whole date after a click anywhere, the part clicked
// otherwise, and keys that make no date refused naming the box, which keeps its text.
TEST(DateBoxes, AMaskedDateBoxTakesTheTableOfTheDateBoxes)
{
    struct Case {
        const char *mask;
        const char *shown;
        int click;
        const char *keys;
        bool tab;
        const char *expected; // null: refused, the box keeps what it showed
    } cases[] = {
        {"99/99/9999; ", "03/07/2022", 1, "12102026", false, "12/10/2026"},
        {"99/99/9999; ", "03/07/2022", 8, "12102026", false, "12/10/2026"},
        {"99/99/9999;_", "03/07/2022", 8, "1975", true, "03/07/1975"},
        {"99/99/9999;_", "", 7, "12102026", false, "12/10/2026"},
        {"99/99/9999;_", "03/07/2022", 4, "25", true, "03/25/2022"},
        {"99/99/9999; ", "03/07/2022", 0, "02302026", false, nullptr},
        {"99/99/9999;_", "03/07/2022", 3, "13012026", false, nullptr},
        {"99/99/9999; ", "03/07/2022", 0, "11/31/2026", false, nullptr},
        {"99/99/9999;_", "03/07/2022", 0, "11/30/24", true, nullptr},
        {"99/99/9999;_", "03/07/2022", 8, "07", true, nullptr},
        // a click past the text is a click on the year
        {"99/99/9999; ", "12/10/2025", 10, "2024", true, "12/10/2024"},
        {"99/99/9999; ", "12/10/2025", 10, "0305", true, nullptr},
        {"99/99/9999-99/99/9999;_", "01/05/2024-01/10/2024", 19, "12102026", false, "01/05/2024-12/10/2026"},
        {"99/99/9999-99/99/9999;_", "01/05/2024-01/10/2024", 2, "0102202401032024", false, "01/02/2024-01/03/2024"},
        {"99/99/9999-99/99/9999;_", "01/05/2024-01/10/2024", 14, "02302024", false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.shown + " clicked at " + std::to_string(c.click) + ", then " + c.keys);
        ui::ScriptedPrompt prompt;
        auto *box = new ui::MaskedDateBox(QString::fromLatin1(c.mask));
        box->setText(QString::fromLatin1(c.shown));
        const QString kept = box->displayText();
        Window w(box);
        w.click(c.click);
        w.type(c.keys);
        if (c.tab)
            QTest::keyClick(box, Qt::Key_Tab);
        if (c.expected) {
            EXPECT_EQ(box->displayText(), QString::fromLatin1(c.expected));
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
            continue;
        }
        EXPECT_EQ(box->displayText(), kept);
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().startsWith("Date Seen: ")) << prompt.texts().first().toStdString();
        QTest::mouseClick(w.save, Qt::LeftButton);
        EXPECT_EQ(w.saves, 0) << "no save right after a refused date";
    }
}

// A paste is read as one whole date wherever the caret stands: a click on any character of the
// month, day or year, the caret between two parts, a click past the text, Tab into the box, Home
// or End. A whole date replaces the box's date (in a period box, the date the caret is in); any
// other text is refused naming the box, which keeps its date. Every road of a paste reads it so,
// and so does an input method's commit of the text.
TEST(DateBoxes, APasteIsOneWholeDateWhereverTheCaretStands)
{
    using testing_support::PasteRoad;
    struct Box {
        const char *name;
        std::function<QWidget *()> make;
    };
    std::vector<Box> boxes;
    for (const Kind &kind : kinds)
        boxes.push_back({kind.name, [&kind] { return kind.make(); }});
    for (const char *mask : {"99/99/9999; ", "99/99/9999;_", "99/99/99; ", "99/99/9999-99/99/9999;_"})
        boxes.push_back({mask, [mask] {
                             auto *box = new ui::MaskedDateBox(QString::fromLatin1(mask));
                             const bool shortYear = QByteArray(mask).startsWith("99/99/99;");
                             box->setText(shortYear ? QStringLiteral("12/15/26")
                                                    : QByteArray(mask).contains('-') ? QStringLiteral("12/15/2026-12/20/2026") : QStringLiteral("12/15/2026"));
                             return box;
                         }});
    struct Caret {
        const char *name;
        int at; // the character the caret stands before (clicked at its left edge), or -1
        std::function<void(Window &)> place;
    };
    // The left edge of character `n`: the caret between character n-1 and n.
    const auto edge = [](QLineEdit *line, int n) {
        const QPoint middle = testing_support::charAt(line, n);
        return QPoint(middle.x() - line->fontMetrics().horizontalAdvance(line->displayText().mid(n, 1)) / 2 + 1, middle.y());
    };
    const std::vector<Caret> carets = {
        {"a click on the month's first digit", 0, [](Window &w) { w.click(0); }},
        {"a click on the month's second digit", 1, [](Window &w) { w.click(1); }},
        {"the caret right after the month", 2, [&](Window &w) { QTest::mouseClick(w.line(), Qt::LeftButton, {}, edge(w.line(), 2)); }},
        {"a click on the separator", 2, [](Window &w) { w.click(2); }},
        {"a click on the day", 3, [](Window &w) { w.click(3); }},
        {"the caret between the day's digits", 4, [&](Window &w) { QTest::mouseClick(w.line(), Qt::LeftButton, {}, edge(w.line(), 4)); }},
        {"a click on the year", 8, [](Window &w) { w.click(8); }},
        {"a click past the text", 99, [](Window &w) { QTest::mouseClick(w.line(), Qt::LeftButton, {}, testing_support::pastText(w.line())); }},
        {"Tab into the box", 0, [](Window &w) { QTest::keyClick(w.before, Qt::Key_Tab); }},
        {"a click on the day, then Home", 0, [](Window &w) { w.click(3), QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home); }},
        {"a click on the month, then End", 99, [](Window &w) { w.click(0), QTest::keyClick(QApplication::focusWidget(), Qt::Key_End); }},
    };
    struct Text {
        const char *text;
        bool whole; // a whole date, taken
    };
    const Text texts[] = {{"02/30/2024", false}, {"01/15/2010", true}, {"1/5/2010", true}, {"2024", false}, {"15", false}, {"12/15", false}, {"PAID", false}};
    const PasteRoad roads[] = {PasteRoad::CtrlV, PasteRoad::ShiftInsert, PasteRoad::Menu, PasteRoad::InputMethod};
    for (const Box &b : boxes) {
        for (const Caret &caret : carets) {
            for (const PasteRoad road : roads) {
                for (const Text &t : texts) {
                    SCOPED_TRACE(std::string(b.name) + ", " + caret.name + ": " + t.text + " pasted by " + testing_support::roadName(road));
                    ui::ScriptedPrompt prompt;
                    QWidget *box = b.make();
                    Window w(box);
                    auto *dates = qobject_cast<QDateTimeEdit *>(box);
                    const QDateTime kept = dates ? dates->dateTime() : QDateTime();
                    const QString shown = w.line()->displayText();
                    caret.place(w);
                    ASSERT_TRUE(box->hasFocus() || w.line()->hasFocus());
                    testing_support::pasteHere(box, QString::fromLatin1(t.text), road);
                    const QStringList mdy = QString::fromLatin1(t.text).split(QLatin1Char('/'));
                    const QDate date(mdy.value(2).toInt(), mdy.value(0).toInt(), mdy.value(1).toInt());
                    if (!t.whole) {
                        EXPECT_TRUE(testing_support::namesTheBox(prompt, QStringLiteral("Date Seen"))) << prompt.texts().join("|").toStdString();
                        EXPECT_EQ(w.line()->displayText(), shown);
                        if (dates)
                            EXPECT_EQ(dates->dateTime(), kept);
                        continue;
                    }
                    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
                    if (dates) {
                        EXPECT_EQ(dates->date(), date) << w.line()->displayText().toStdString();
                        EXPECT_EQ(dates->time(), kept.time());
                        continue;
                    }
                    // A masked box: the date the caret is in (a period's second date after its dash).
                    const bool shortYear = shown.size() == 8;
                    const QString one = date.toString(shortYear ? QStringLiteral("MM/dd/yy") : QStringLiteral("MM/dd/yyyy"));
                    const QString expected = shown.size() <= 10 ? one : caret.at > 10 ? shown.left(11) + one : one + shown.mid(10);
                    EXPECT_EQ(w.line()->displayText(), expected);
                }
            }
        }
    }
}

// An input method that commits each key's character on its own (a digit, a "/") types it: after
// a click on the month the characters make the date as the keys would, and characters that make
// no date are refused naming the box, which keeps its date.
TEST(DateBoxes, AnInputMethodsCharactersCommittedOneByOneAreTheKeysTyped)
{
    struct Box {
        const char *name;
        std::function<QWidget *()> make;
        const char *commits, *shows; // shows null: refused
    };
    const auto masked = [](const char *mask, const char *text) {
        return [mask, text] {
            auto *box = new ui::MaskedDateBox(QString::fromLatin1(mask));
            box->setText(QString::fromLatin1(text));
            return static_cast<QWidget *>(box);
        };
    };
    const Box boxes[] = {
        {"date box", [] { return new ui::DateBox(kShown); }, "11/30/2024", "11/30/2024"},
        {"date box", [] { return new ui::DateBox(kShown); }, "02302024", nullptr},
        {"masked box", masked("99/99/9999;_", "12/15/2026"), "11302024", "11/30/2024"},
        {"masked box", masked("99/99/9999;_", "12/15/2026"), "02/30/2024", nullptr},
        {"masked box of two-digit years", masked("99/99/99; ", "12/15/26"), "113024", "11/30/24"},
    };
    for (const Box &b : boxes) {
        SCOPED_TRACE(std::string(b.name) + ": " + b.commits);
        ui::ScriptedPrompt prompt;
        Window w(b.make());
        const QString shown = w.line()->displayText();
        w.click(0);
        for (const char ch : std::string(b.commits))
            testing_support::commitByInputMethod(QString(QLatin1Char(ch)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (b.shows) {
            EXPECT_EQ(w.line()->displayText(), QString::fromLatin1(b.shows));
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
        } else {
            EXPECT_TRUE(testing_support::namesTheBox(prompt, QStringLiteral("Date Seen"))) << prompt.texts().join("|").toStdString();
            EXPECT_EQ(w.line()->displayText(), shown);
        }
    }
}

// A date that is none is refused in one wording wherever it arrives, the box named by its
// caption: typed into a date box or a masked box of either year width, or read from a text by
// the date readers (as the windows that check a saved text do).
TEST(DateBoxes, EveryRefusedDateHasTheOneWording)
{
    const auto oneWording = [](const QString &caption, const char *form) {
        const QString years = QByteArray(form).contains("yyyy") ? QStringLiteral("1900 to 9999") : QStringLiteral("2000 to 2099");
        return QRegularExpression(QStringLiteral("^%1: \"[^\"]+\" is not a valid date\\. Type it as %2, with a year from %3\\.$")
                                      .arg(QRegularExpression::escape(caption), QRegularExpression::escape(QString::fromLatin1(form)), years));
    };
    struct Box {
        const char *what;
        std::function<QWidget *()> make;
        const char *keys;
        const char *form;
    };
    const Box boxes[] = {
        {"date box", [] { return new ui::DateBox(kShown); }, "02302026", "mm/dd/yyyy"},
        {"masked box of four-digit years", [] { return new ui::MaskedDateBox(QStringLiteral("99/99/9999;_")); }, "02302026", "mm/dd/yyyy"},
        {"masked box of two-digit years", [] { return new ui::MaskedDateBox(QStringLiteral("99/99/99; ")); }, "023026", "mm/dd/yy"},
    };
    for (const Box &b : boxes) {
        SCOPED_TRACE(b.what);
        ui::ScriptedPrompt prompt;
        Window w(b.make());
        w.click(0);
        w.type(b.keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(oneWording(QStringLiteral("Date Seen"), b.form).match(prompt.texts().first()).hasMatch()) << prompt.texts().first().toStdString();
    }
    const auto longDate = ui::readDate(QStringLiteral("02/30/2026"), QStringLiteral("Payment Date"));
    ASSERT_FALSE(longDate.ok());
    EXPECT_TRUE(oneWording(QStringLiteral("Payment Date"), "mm/dd/yyyy").match(longDate.refusal).hasMatch()) << longDate.refusal.toStdString();
    const auto shortDate = ui::readShortDate(QStringLiteral("02/30/26"), QStringLiteral("Date of visit"));
    ASSERT_FALSE(shortDate.ok());
    EXPECT_TRUE(oneWording(QStringLiteral("Date of visit"), "mm/dd/yy").match(shortDate.refusal).hasMatch()) << shortDate.refusal.toStdString();
}

// The time parts take their separators as the date parts do: a colon or a space typed after a
// filled part is that part's own.
TEST(DateBoxes, ATimeTypedWithItsSeparatorsIsThatTime)
{
    auto *both = new ui::DateTimeBox;
    both->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    both->setDateTime(QDateTime(kShown, QTime(9, 30)));
    Window b(both);
    b.click(3);
    b.type("11/30/2025 10:45:30 PM");
    EXPECT_EQ(both->dateTime(), QDateTime(QDate(2025, 11, 30), QTime(22, 45, 30))) << b.line()->text().toStdString();

    auto *time = new QTimeEdit(QTime(9, 30));
    time->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    Window t(time);
    t.click(0);
    t.type("10:45:30");
    EXPECT_EQ(time->time(), QTime(10, 45, 30)) << t.line()->text().toStdString();
}

// A time box keeps selecting the part clicked; a drag keeps its selection.
TEST(DateBoxes, ATimeBoxSelectsThePartClickedAndADragStaysAsMade)
{
    auto *time = new QTimeEdit(QTime(9, 30));
    time->setDisplayFormat(QStringLiteral("hh:mm"));
    Window t(time);
    t.click(4);
    t.type("45");
    EXPECT_EQ(time->time(), QTime(9, 45));

    auto *box = new ui::DateBox(kShown);
    Window d(box);
    QTest::mousePress(d.line(), Qt::LeftButton, {}, d.charAt(6));
    QMouseEvent move(QEvent::MouseMove, d.charAt(9), d.line()->mapToGlobal(d.charAt(9)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.line(), &move);
    QTest::mouseRelease(d.line(), Qt::LeftButton, {}, d.charAt(9));
    EXPECT_FALSE(d.line()->selectedText().isEmpty());
    EXPECT_GE(d.line()->selectionStart(), 6) << "the drag's selection in the year";
}

} // namespace

namespace {

// A time box that may be blank (the maternity screen's) opens blank and reads as no time, and Tab
// passes through it without a time; a time typed, reached with the arrows or pasted whole by any
// road is that time, midnight too; a paste that is no whole time is refused naming the box, which
// stays blank. A plain time box of another window reads a paste by the same rule.
TEST(DateBoxes, ABlankTimeBoxTakesOnlyATimeTypedSteppedOrPastedWhole)
{
    ui::ScriptedPrompt prompt;
    auto *box = new ui::TimeBox(QStringLiteral("hh:mm AP"));
    Window w(box);
    EXPECT_TRUE(box->isBlank());
    EXPECT_FALSE(box->timeOrNone().isValid());
    EXPECT_EQ(w.line()->text().trimmed(), "");
    QTest::keyClick(w.before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(box->isBlank());

    using testing_support::PasteRoad;
    struct Case {
        std::string how;
        std::function<void()> enter;
        QTime expected; // invalid: refused, the box stays blank
    };
    std::vector<Case> cases = {
        {"typed 1030pm", [&] { w.click(0), w.type("1030pm"); }, QTime(22, 30)},
        {"typed 1200am", [&] { w.click(0), w.type("1200am"); }, QTime(0, 0)},
        {"the up arrow", [&] { w.click(0), QTest::keyClick(box, Qt::Key_Up); }, QTime(1, 0)},
    };
    for (const PasteRoad road : testing_support::kPasteRoads) {
        const std::string by = " pasted by " + testing_support::roadName(road);
        cases.push_back({"10:30 PM" + by, [&, road] { testing_support::pasteInto(box, 0, QStringLiteral("10:30 PM"), road); }, QTime(22, 30)});
        cases.push_back({"25:00 PM" + by, [&, road] { testing_support::pasteInto(box, 0, QStringLiteral("25:00 PM"), road); }, QTime()});
    }
    for (const char *text : {"12:00 AM", "10:30", "PAID", "05/03/2011"})
        cases.push_back({std::string(text) + " pasted by Ctrl+V",
                         [&, text] { testing_support::pasteInto(box, 0, QString::fromLatin1(text), PasteRoad::CtrlV); },
                         QLatin1String(text) == QLatin1String("12:00 AM") ? QTime(0, 0) : QTime()});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        box->setTimeOrNone(QTime());
        prompt.clear();
        c.enter();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(box->timeOrNone(), c.expected) << w.line()->text().toStdString();
        if (c.expected.isValid())
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
        else
            EXPECT_TRUE(testing_support::namesTheBox(prompt, QStringLiteral("Date Seen"))) << prompt.texts().join("|").toStdString();
        QTest::mouseClick(w.line(), Qt::LeftButton, {}, w.charAt(0));
    }

    auto *plain = new QTimeEdit(QTime(9, 30));
    plain->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    Window p(plain);
    prompt.clear();
    testing_support::pasteInto(plain, 0, QStringLiteral("10:45:30"), PasteRoad::CtrlV);
    EXPECT_EQ(plain->time(), QTime(10, 45, 30));
    testing_support::pasteInto(plain, 0, QStringLiteral("10:99:00"), PasteRoad::CtrlV);
    EXPECT_EQ(plain->time(), QTime(10, 45, 30));
    EXPECT_TRUE(testing_support::namesTheBox(prompt, QStringLiteral("Date Seen"))) << prompt.texts().join("|").toStdString();
}

} // namespace

namespace {

// A box keeps its value in its own zone (Qt's date box in UTC, its date and time box in local
// time): whatever the machine's zone, a date typed, pasted or committed is the date the clerk
// typed, a time the time typed, at either end of a box's range too.
TEST(DateBoxes, WhatIsTypedIsTheDateAndTimeTypedInEveryTimeZone)
{
    using testing_support::PasteRoad;
    struct Case {
        const char *name;
        std::function<QDateTimeEdit *()> make; // null: each kind of date box
        std::function<void(Window &)> enter;
        QDate date;
        QTime time; // invalid: the time the box had (a time box's times carry a millisecond)
    };
    const auto typed = [](int click, const char *keys) {
        return [click, keys](Window &w) { w.click(click), w.type(keys); };
    };
    const auto blankable = [] {
        auto *b = new ui::DateBox;
        b->setBlankable();
        return static_cast<QDateTimeEdit *>(b);
    };
    const Case cases[] = {
        {"a whole date after a click on the month", {}, typed(0, "11302026"), QDate(2026, 11, 30), {}},
        {"the year alone after a click on the year", {}, typed(8, "1975"), QDate(1975, 12, 15), {}},
        {"a paste", {}, [](Window &w) { testing_support::pasteInto(w.box, 3, QStringLiteral("01/15/2010"), PasteRoad::CtrlV); },
         QDate(2010, 1, 15), {}},
        {"an input method's characters one by one", {},
         [](Window &w) {
             w.click(0);
             for (const QChar ch : QStringLiteral("11/30/2024"))
                 testing_support::commitByInputMethod(QString(ch));
         },
         QDate(2024, 11, 30), {}},
        // a day no clock of Kiritimati showed, a date for a box of dates alone
        {"the day Kiritimati skipped", [] { return static_cast<QDateTimeEdit *>(new ui::DateBox(kShown)); }, typed(0, "12311994"),
         QDate(1994, 12, 31), {}},
        {"a blank box, a whole date", blankable, typed(3, "02102011"), QDate(2011, 2, 10), {}},
        {"a blank box, its earliest date", blankable, typed(0, "01021900"), QDate(1900, 1, 2), {}},
        {"the latest date of a box",
         [] {
             auto *b = new ui::DateBox(kShown);
             b->setMaximumDate(QDate(2026, 12, 31));
             return static_cast<QDateTimeEdit *>(b);
         },
         typed(0, "12312026"), QDate(2026, 12, 31), {}},
        {"a date and a late time",
         [] {
             auto *b = new ui::DateTimeBox;
             b->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
             b->setDateTime(QDateTime(kShown, QTime(9, 30)));
             return static_cast<QDateTimeEdit *>(b);
         },
         typed(3, "11/30/2025 11:45:30 PM"), QDate(2025, 11, 30), QTime(23, 45, 30)},
        {"a blank time box, a time of the evening pasted", [] { return static_cast<QDateTimeEdit *>(new ui::TimeBox(QStringLiteral("hh:mm AP"))); },
         [](Window &w) { testing_support::pasteInto(w.box, 0, QStringLiteral("10:30 PM"), PasteRoad::CtrlV); }, {}, QTime(22, 30, 0, 1)},
        {"a blank time box, midnight pasted", [] { return static_cast<QDateTimeEdit *>(new ui::TimeBox(QStringLiteral("hh:mm AP"))); },
         [](Window &w) { testing_support::pasteInto(w.box, 0, QStringLiteral("12:00 AM"), PasteRoad::CtrlV); }, {}, QTime(0, 0, 0, 1)},
    };
    for (const char *zone : testing_support::kOtherTimeZones) {
        const testing_support::InTimeZone in(zone);
        for (const Case &c : cases) {
            for (const Kind &kind : kinds) {
                if (c.make && &kind != &kinds[0])
                    continue; // a box of its own, once
                SCOPED_TRACE(std::string(zone) + ", " + (c.make ? "" : std::string(kind.name) + ", ") + c.name);
                ui::ScriptedPrompt prompt;
                QDateTimeEdit *box = c.make ? c.make() : kind.make();
                const QTime time = box->time();
                Window w(box);
                c.enter(w);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
                if (c.date.isValid())
                    EXPECT_EQ(box->date(), c.date) << w.line()->text().toStdString();
                EXPECT_EQ(box->time(), c.time.isValid() ? c.time : time) << w.line()->text().toStdString();
            }
        }
    }
}

} // namespace
