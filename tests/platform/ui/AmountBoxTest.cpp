// An amount box typed key by key: what it takes and refuses, that nothing rewrites it while the
// clerk types, and the format it takes when the clerk leaves it.
#include "platform/ui/AmountBox.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"

#include <QApplication>
#include <QLineEdit>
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
        QTest::keyClicks(w.amount, QString::fromLatin1(c.typed));
        EXPECT_EQ(w.amount->text(), QString::fromLatin1(c.shown));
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
}

} // namespace
