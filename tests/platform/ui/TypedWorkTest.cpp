// What a window holds typed and not saved: every kind of box the clerk types in or chooses with
// counts, a box it names as holding no work (a search box) and a dialog it opened over itself do
// not; the close box and Escape ask while work is pending, No keeps the window, Yes closes it.
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedWork.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Window {
    QDialog dialog;
    QLineEdit *box = new QLineEdit(&dialog), *search = new QLineEdit(&dialog);
    QPlainTextEdit *remarks = new QPlainTextEdit(&dialog);
    QComboBox *choice = new QComboBox(&dialog);
    QCheckBox *tick = new QCheckBox(&dialog);
    QDateEdit *date = new QDateEdit(QDate(2024, 3, 1), &dialog);
    QTableWidget *grid = new QTableWidget(2, 2, &dialog);
    ui::TypedWork *typed = nullptr;
    Window()
    {
        box->setObjectName(QStringLiteral("txtBox"));
        search->setObjectName(QStringLiteral("txtSearch"));
        remarks->setObjectName(QStringLiteral("txtRemarks"));
        choice->setObjectName(QStringLiteral("cmbChoice"));
        choice->addItems({QStringLiteral("A"), QStringLiteral("B")});
        tick->setObjectName(QStringLiteral("chkTick"));
        date->setObjectName(QStringLiteral("dtpDate"));
        grid->setObjectName(QStringLiteral("grdLines"));
        typed = new ui::TypedWork(&dialog, QStringLiteral("the lines"), {QStringLiteral("txtSearch")});
        dialog.show();
        typed->markSaved();
    }
};

TEST(TypedWork, EveryKindOfBoxCountsButTheSkippedAndADialogOverTheWindow)
{
    struct Case {
        const char *what;
        std::function<void(Window &)> change;
        bool pending;
    } cases[] = {
        {"a box typed in", [](Window &w) { QTest::keyClicks(w.box, "1"); }, true},
        {"remarks typed", [](Window &w) { QTest::keyClicks(w.remarks, "x"); }, true},
        {"a choice", [](Window &w) { w.choice->setCurrentIndex(1); }, true},
        {"a tick", [](Window &w) { w.tick->click(); }, true},
        {"a date", [](Window &w) { w.date->setDate(QDate(2024, 3, 2)); }, true},
        {"a grid cell", [](Window &w) { w.grid->setItem(1, 1, new QTableWidgetItem(QStringLiteral("5"))); }, true},
        {"the search box", [](Window &w) { QTest::keyClicks(w.search, "SANTOS"); }, false},
        {"a dialog over the window, typed in", [](Window &w) {
             auto *over = new QDialog(&w.dialog);
             QTest::keyClicks(new QLineEdit(over), "9");
         }, false},
        {"typed, then put back as it was", [](Window &w) {
             QTest::keyClicks(w.box, "1");
             QTest::keyClick(w.box, Qt::Key_Backspace);
         }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        EXPECT_FALSE(w.typed->pending());
        c.change(w);
        EXPECT_EQ(w.typed->pending(), c.pending);
        w.typed->markSaved();
        EXPECT_FALSE(w.typed->pending()) << "saved";
    }
}

TEST(TypedWork, TheCloseBoxAndEscapeAskWhileWorkIsPending)
{
    ui::ScriptedPrompt prompt;
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "the close box");
        Window w;
        const auto close = [&] {
            if (escape)
                QTest::keyClick(w.box, Qt::Key_Escape);
            else
                w.dialog.close();
        };
        // Nothing typed: closes without a word.
        prompt.clear();
        close();
        EXPECT_TRUE(prompt.texts().isEmpty());
        EXPECT_FALSE(w.dialog.isVisible());
        w.dialog.show();
        QTest::keyClicks(w.box, "123");
        prompt.answer(ui::Prompt::Answer::No);
        close();
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_EQ(prompt.texts().first(), "What was typed in this window (the lines) is not saved.\n\nClose the window without saving it? Yes closes it "
                                          "and drops what was typed; No keeps the window open, so that you can save it.");
        EXPECT_EQ(prompt.requests().first().defaultAnswer, ui::Prompt::Answer::No);
        EXPECT_TRUE(w.dialog.isVisible());
        EXPECT_EQ(w.box->text(), "123");
        prompt.clear();
        prompt.answer(ui::Prompt::Answer::Yes);
        close();
        EXPECT_EQ(prompt.texts().size(), 1);
        EXPECT_FALSE(w.dialog.isVisible());
    }
}

} // namespace
