// An amount box typed key by key: what it takes and refuses, that nothing rewrites it while the
// clerk types, and the format it takes when the clerk leaves it.
#include "platform/ui/AmountBox.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using shared::Money;
using ui::AmountBox;

namespace {

// Two boxes in a window, the first an amount box, the focus in it.
struct Window {
    QWidget window;
    QLineEdit *amount = new QLineEdit(&window);
    QLineEdit *next = new QLineEdit(&window);
    explicit Window(const AmountBox::Options &options = {})
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(amount);
        layout->addWidget(next);
        AmountBox::attach(amount, options);
        window.show();
        QApplication::setActiveWindow(&window);
        amount->setFocus();
    }
    AmountBox &box() { return *AmountBox::of(amount); }
};

TEST(AmountBox, TakesWhatCanContinueAnAmountAndRefusesTheRest)
{
    struct Case {
        const char *typed, *shown;
    };
    const Case cases[] = {
        {"24.68", "24.68"},     {"12.345", "12.34"},   // a third decimal is refused
        {"1.2.3", "1.23"},      {"4x00", "400"},       // a second point, a letter
        {"-5", "5"},            {"1,250.50", "1250.50"}, // no sign, no grouping comma
        {"12345678901", "1234567890"},                   // ten characters at most
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Window w;
        // A key past the box's length is refused with a word, never cut silently.
        const bool tooLong = qstrlen(c.typed) > 10;
        ui::ScriptedPrompt prompt;
        if (tooLong)
            prompt.answer(ui::Prompt::Answer::Ok);
        QTest::keyClicks(w.amount, QString::fromLatin1(c.typed));
        EXPECT_EQ(w.amount->text(), QString::fromLatin1(c.shown));
        if (tooLong) {
            ASSERT_EQ(prompt.texts().size(), 1);
            EXPECT_TRUE(prompt.texts().first().contains(QStringLiteral("takes at most 10 characters"))) << prompt.texts().first().toStdString();
        }
        EXPECT_EQ(w.box().value(), Money::readOrZero(QString::fromLatin1(c.shown)));
    }
    AmountBox::Options negative;
    negative.negative = true;
    Window w(negative);
    QTest::keyClicks(w.amount, "-5.5");
    EXPECT_EQ(w.box().value(), -Money::fromCentavos(550));
}

TEST(AmountBox, TypingIsNeverRewrittenAndLeavingFormats)
{
    Window w;
    QSignalSpy edited(&w.box(), &AmountBox::edited);
    QSignalSpy left(&w.box(), &AmountBox::left);
    QTest::keyClicks(w.amount, "3809.8");
    EXPECT_EQ(w.amount->text(), "3809.8");
    ASSERT_EQ(edited.count(), 6);
    EXPECT_EQ(edited.last().at(0).value<Money>(), Money::fromCentavos(380980));
    EXPECT_EQ(left.count(), 0);

    // Tab moves on: the box takes its format, and what is typed next goes to the next box.
    QTest::keyClick(w.amount, Qt::Key_Tab);
    EXPECT_TRUE(w.next->hasFocus());
    EXPECT_EQ(w.amount->text(), "3809.80");
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left.last().at(0).value<Money>(), Money::fromCentavos(380980));
    QTest::keyClicks(w.next, "140");
    EXPECT_EQ(w.amount->text(), "3809.80");
    EXPECT_EQ(w.next->text(), "140");

    // Set from code: formatted, no `edited`; blank for zero when the box asks for it.
    w.box().show(Money::fromCentavos(5));
    EXPECT_EQ(w.amount->text(), "0.05");
    EXPECT_EQ(edited.count(), 6);
    AmountBox::Options blank;
    blank.blankZero = true;
    Window b(blank);
    b.box().show(Money());
    EXPECT_EQ(b.amount->text(), "");
    QTest::keyClicks(b.amount, "0");
    QTest::keyClick(b.amount, Qt::Key_Tab);
    EXPECT_EQ(b.amount->text(), "");
}

// A text that is not an amount yet ("-", ".") is left as typed, never shown as 0.00, and the
// save's check refuses it naming the box; so does a negative amount put into a box without a sign.
TEST(AmountBox, WhatIsNotAnAmountIsKeptOnLeavingAndRefusedBeforeASave)
{
    AmountBox::Options negative;
    negative.negative = true;
    for (const char *typed : {".", "-", "-."}) {
        SCOPED_TRACE(typed);
        Window w(negative);
        w.amount->setObjectName(QStringLiteral("Tax"));
        QSignalSpy left(&w.box(), &AmountBox::left);
        QTest::keyClicks(w.amount, QString::fromLatin1(typed));
        QTest::keyClick(w.amount, Qt::Key_Tab);
        EXPECT_EQ(w.amount->text(), QString::fromLatin1(typed)) << "leaving rewrote a text that is not an amount";
        EXPECT_EQ(left.count(), 0);
        EXPECT_TRUE(w.box().value().isZero());
        ui::ScriptedPrompt prompt;
        EXPECT_FALSE(ui::checkAmountBoxes({w.next, w.amount}));
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Tax: \"%1\" is not an amount").arg(QString::fromLatin1(typed))))
            << prompt.texts()[0].toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w.amount);
    }
    Window w;
    w.amount->setObjectName(QStringLiteral("Payment"));
    w.amount->setText(QStringLiteral("-5")); // set around the box's key rules
    ui::ScriptedPrompt prompt;
    EXPECT_FALSE(ui::checkAmountBoxes({w.amount}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Payment cannot be negative.")});

    // A box that shows a negative amount its window computes reads it as it stands, and still
    // refuses a minus typed or pasted.
    AmountBox::Options shown;
    shown.negativeShown = true;
    Window computed(shown);
    computed.amount->setObjectName(QStringLiteral("Payment"));
    computed.box().show(-Money::fromCentavos(3440));
    EXPECT_EQ(computed.amount->text(), QStringLiteral("-34.40"));
    EXPECT_EQ(computed.box().value(), -Money::fromCentavos(3440));
    prompt.clear();
    EXPECT_TRUE(ui::checkAmountBoxes({computed.amount}));
    computed.amount->clear();
    QTest::keyClicks(computed.amount, "-5");
    EXPECT_EQ(computed.amount->text(), QStringLiteral("5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
    computed.amount->selectAll();
    QTest::keyClick(computed.amount, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(computed.amount->text(), QStringLiteral("5"));
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_EQ(prompt.texts()[0], QStringLiteral("Payment cannot be negative."));
}

// A paste arrives by four roads; each reads the box's whole text as it would be by the box's rule:
// an amount the box can hold is put in as its keys would have typed it (a digit of another script
// as its ASCII digit), anything else is refused naming the box, which keeps what it held, never a
// cut or dropped text.
TEST(AmountBox, APasteIsReadWholeOnEveryRoad)
{
    enum class Road { CtrlV, ShiftInsert, ContextMenu, Drop };
    const auto paste = [](QLineEdit *box, Road road, const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        switch (road) {
        case Road::CtrlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
        case Road::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); break;
        case Road::ContextMenu: {
            QTimer::singleShot(0, [] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                for (QAction *a : menu->actions())
                    if (a->text().startsWith(QLatin1String("&Paste")))
                        a->trigger();
                menu->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(box, &event);
            break;
        }
        case Road::Drop: {
            QMimeData data;
            data.setText(text);
            box->selectAll(); // a drop goes in where it is dropped: here, at the start of an empty box
            box->clear();
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &event);
            break;
        }
        }
    };
    struct Case {
        const char *what;
        QString pasted;
        QString kept;    // the box's text after the paste
        QString refusal; // empty: taken
    };
    const QString over = QStringLiteral("12345678901");
    const Case cases[] = {
        {"an amount with grouping", QStringLiteral("1,250.50"), QStringLiteral("1250.5"), {}},
        {"fullwidth digits", QStringLiteral("\uFF11\uFF12"), QStringLiteral("12"), {}},
        {"a negative", QStringLiteral("-5"), QStringLiteral("7"), QStringLiteral("Payment cannot be negative.")},
        {"an exponent", QStringLiteral("1e5"), QStringLiteral("7"), QStringLiteral("Payment: \"1e5\" is not an amount.")},
        {"a NUL", QStringLiteral("5") + QChar(0) + QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("Payment: \"5?0\" is not an amount.")},
        {"a third decimal", QStringLiteral("12.345"), QStringLiteral("7"), QStringLiteral("Payment: \"12.345\" has more than two decimals.")},
        {"more than the box takes", over, QStringLiteral("7"), QStringLiteral("Payment takes at most 10 characters: \"12345678901\" has 11.")},
        {"more than an amount can be", QStringLiteral("10000000000000000"), QStringLiteral("7"), QStringLiteral("Payment: 10000000000000000 is more than an amount can be")},
    };
    for (const Road road : {Road::CtrlV, Road::ShiftInsert, Road::ContextMenu, Road::Drop}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " by road " + std::to_string(int(road)));
            Window w;
            w.amount->setObjectName(QStringLiteral("Payment"));
            QSignalSpy edited(&w.box(), &AmountBox::edited);
            w.box().show(Money::fromPesos(7));
            w.amount->setText(QStringLiteral("7"));
            if (road != Road::Drop)
                w.amount->selectAll();
            ui::ScriptedPrompt prompt;
            paste(w.amount, road, c.pasted);
            if (road == Road::Drop && c.refusal.isEmpty()) {
                EXPECT_EQ(w.amount->text(), c.kept);
                continue;
            }
            if (c.refusal.isEmpty()) {
                EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
                EXPECT_EQ(w.amount->text(), c.kept);
                EXPECT_EQ(edited.count(), 1) << "a paste is the clerk's edit";
            } else {
                ASSERT_EQ(prompt.texts().size(), 1);
                EXPECT_TRUE(prompt.texts()[0].startsWith(c.refusal)) << prompt.texts()[0].toStdString();
                EXPECT_EQ(w.amount->text(), road == Road::Drop ? QString() : c.kept);
                EXPECT_EQ(edited.count(), 0);
            }
        }
    }
    // Typed, a digit of another script goes in as its ASCII digit.
    Window w;
    for (const QChar ch : QStringLiteral("\uFF13\uFF14")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w.amount, &press);
    }
    EXPECT_EQ(w.amount->text(), QStringLiteral("34"));
}

} // namespace
