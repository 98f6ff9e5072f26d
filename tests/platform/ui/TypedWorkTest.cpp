// What a window holds typed and not saved: every kind of box the clerk types in or chooses with
// counts, a box it names as holding no work (a search box) and a dialog it opened over itself do
// not; the close box and Escape ask while work is pending, No keeps the window, Yes closes it.
#include "platform/ui/EntryGrid.h"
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

// A cell entered for typing is no work until something other than the cell's text is typed in
// it: the editor a grid opens on the cell, an entry grid's own editor and the floating box a form
// lays over an entry grid's cells are read against the cell they edit. What is typed and not yet
// stored in the cell is work, and so is the cell once it stores it.
TEST(TypedWork, ACellEnteredIsNoWorkUntilSomethingElseIsTypedInIt)
{
    struct Grid {
        const char *what;
        std::function<QWidget *(QDialog &)> make;      // the grid, its cell showing 0.00
        std::function<QLineEdit *(QWidget *)> enter;   // the cell entered: its editor
        std::function<void(QWidget *)> store;          // Enter, the editor's text stored in the cell
    };
    const Grid grids[] = {
        {"a table's cell editor",
         [](QDialog &d) {
             auto *t = new QTableWidget(2, 2, &d);
             t->setObjectName(QStringLiteral("grdTable"));
             t->setItem(0, 1, new QTableWidgetItem(QStringLiteral("0.00")));
             return t;
         },
         [](QWidget *g) {
             auto *t = static_cast<QTableWidget *>(g);
             t->setCurrentCell(0, 1);
             t->editItem(t->item(0, 1));
             return t->viewport()->findChild<QLineEdit *>();
         },
         [](QWidget *g) { QTest::keyClick(static_cast<QTableWidget *>(g)->viewport()->findChild<QLineEdit *>(), Qt::Key_Return); }},
        {"an entry grid's cell editor",
         [](QDialog &d) {
             auto *e = new ui::EntryGrid(&d);
             e->setObjectName(QStringLiteral("grdEntry"));
             e->setCols(2);
             e->setRows(2);
             e->setFixedRows(1);
             e->setFixedCols(1);
             e->setTextMatrix(1, 1, QStringLiteral("0.00"));
             return e;
         },
         [](QWidget *g) {
             auto *e = static_cast<ui::EntryGrid *>(g);
             e->setFocus();
             e->setRow(1);
             e->setCol(1);
             QTest::keyClick(e, Qt::Key_F2);
             return e->viewport()->findChild<QLineEdit *>();
         },
         [](QWidget *g) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"a form's box floating over an entry grid",
         [](QDialog &d) {
             auto *e = new ui::EntryGrid(&d);
             e->setObjectName(QStringLiteral("grdFloating"));
             e->setCols(2);
             e->setRows(2);
             e->setFixedRows(1);
             e->setFixedCols(1);
             e->setTextMatrix(1, 1, QStringLiteral("0.00"));
             auto *box = new QLineEdit(&d);
             box->setObjectName(QStringLiteral("txtEntry"));
             box->hide();
             e->setFloatingEditor(box, 1);
             return e;
         },
         [](QWidget *g) {
             auto *e = static_cast<ui::EntryGrid *>(g);
             e->setFocus();
             e->setRow(1);
             e->setCol(1);
             return e->window()->findChild<QLineEdit *>(QStringLiteral("txtEntry"));
         },
         [](QWidget *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
    };
    for (const Grid &g : grids) {
        SCOPED_TRACE(g.what);
        QDialog dialog;
        QWidget *grid = g.make(dialog);
        auto *typed = new ui::TypedWork(&dialog, QStringLiteral("the lines"));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        typed->markSaved();
        QLineEdit *editor = g.enter(grid);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->text(), QStringLiteral("0.00"));
        EXPECT_FALSE(typed->pending()) << "a cell only entered";
        editor->selectAll();
        QTest::keyClicks(editor, "45");
        EXPECT_TRUE(typed->pending()) << "typed, not yet stored in the cell";
        editor->setText(QStringLiteral("0.00"));
        EXPECT_FALSE(typed->pending()) << "typed back as the cell holds it";
        editor->selectAll();
        QTest::keyClicks(editor, "45");
        g.store(grid);
        EXPECT_TRUE(typed->pending()) << "stored in the cell";
    }
}

// A window whose boxes count only while they hold what its save would store: a receipt number
// alone, with no amount, is no payment to lose.
TEST(TypedWork, WhatTheWindowShowsCountsOnlyWhileItHoldsWork)
{
    Window w;
    bool holds = false;
    w.typed->onlyWhile([&holds] { return holds; });
    QTest::keyClicks(w.box, "OR100");
    EXPECT_FALSE(w.typed->pending());
    holds = true;
    EXPECT_TRUE(w.typed->pending());
    w.typed->markSaved();
    EXPECT_FALSE(w.typed->pending()) << "saved";
}

} // namespace
