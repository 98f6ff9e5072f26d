/*
 * Drives the entry grid as a live widget, with key and mouse events, and checks the cell texts,
 * cursor, signals and prompts that result. Two ways into a cell are kept apart throughout: the
 * program's setTextMatrix() and the clerk's typing, which passes through locks, length limits,
 * amount formatting and code look-ups. Rows and columns count from the fixed header row and label
 * column, so the first data cell is 1,1. A grid must be shown, active and focused before keys are
 * sent, because the first key opens an editor and the later ones go to whichever widget then has
 * the focus. Where a refusal is expected, a scripted prompt or a responder is set up before the
 * typing, so that no box waits for an answer.
 */
#include "platform/db/Money.h"
#include "platform/ui/CodeMaster.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/SelectOnEntry.h"
#include "support/DoubleClick.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using shared::Money;
using ui::EntryGrid;
using namespace shared::money_literals;

namespace {

// A charges-like grid: header, five data rows and a total row, amount columns 1 to 3.
struct ChargesGrid {
    // The grid is built, shown and focused by the constructor, so a test can type into it at once.
    // Data rows are 1 to 5 and the locked total row is 6.
    EntryGrid grid;
    ChargesGrid()
    {
        grid.setCols(4);
        grid.setRows(7);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        grid.setFormatString(QStringLiteral("<Category |>Actual Charges|>Hospital Claim|>Patient Claim"));
        grid.setChargesGridFlag(true);
        for (int c = 1; c <= 3; ++c) {
            grid.SetColumnType(c, EntryGrid::Amount);
            // Twelve characters leave room for the longest amounts typed in these tests, so a
            // refusal there is about the amount and not its length.
            grid.SetColumnMaxLength(c, 12);
        }
        // The lock holds back typing only; program writes and SumColumn() still fill the total
        // row.
        grid.SetRowLocked(6, true);
        grid.resize(600, 300);
        grid.show();
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
    }
};

// Types as a clerk would, after placing the cursor by program, which raises no LeaveCell. With
// "1,500", the "1" goes to the grid and opens the editor, and ",500" goes to the widget that has
// the focus by then. On a locked cell no editor opens, so the remaining keys reach the grid and
// are refused too. Passing false for enter leaves the edit open.
void typeInto(EntryGrid &grid, int row, int col, const QString &text, bool enter = true)
{
    grid.setRow(row);
    grid.setCol(col);
    QTest::keyClicks(&grid, text.left(1));
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &grid;
    if (text.size() > 1)
        QTest::keyClicks(target, text.mid(1));
    // The focus is looked up again, since typing may have moved it into an editor. Enter stores
    // the edit and also moves the cursor on, so callers must not count on the cursor still being
    // in the typed cell.
    if (enter)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &grid, Qt::Key_Return);
}

} // namespace

TEST(EntryGrid, FormatStringFillsHeaderAlignmentAndWidensColumns)
{
    EntryGrid g;
    g.setCols(9);
    g.setRows(30);
    // Ten fields for a grid of nine columns: the format string adds the tenth, whose index is 9.
    g.setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures |<Date of Operation |<Left |<Right |<Both |<NONE"));
    EXPECT_EQ(g.Cols(), 10);
    EXPECT_EQ(g.TextMatrix(0, 9), QStringLiteral("NONE"));
    // The blank at the end of a caption is kept, so comparisons with header text have to include
    // it.
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Final Diagnosis "));
    // Row 0 is also what the model gives the view as its horizontal header.
    EXPECT_EQ(g.model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("ICD-10 Code "));

    EntryGrid c;
    c.setCols(4);
    // Two fields for four columns; "<" aligns a column left and ">" right.
    c.setFormatString(QStringLiteral("<Category |>Actual Charges"));
    EXPECT_EQ(c.columnAlignment(0), Qt::AlignLeft);
    EXPECT_EQ(c.columnAlignment(1), Qt::AlignRight);
    c.setColWidth(1, 1500);
    EXPECT_EQ(c.ColWidth(1), 1500);
}

TEST(EntryGrid, RowsGrowKeepingTextAndShrinkDroppingIt)
{
    EntryGrid g;
    g.setCols(3);
    g.setRows(4);
    g.setTextMatrix(1, 1, QStringLiteral("keep"));
    g.setTextMatrix(3, 2, QStringLiteral("drop"));
    g.setRows(6);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("keep"));
    EXPECT_EQ(g.TextMatrix(5, 1), QString());
    // Four rows are 0 to 3, so cutting to three removes row 3. Growing back must give a blank row,
    // not the old "drop".
    g.setRows(3);
    g.setRows(4);
    EXPECT_EQ(g.TextMatrix(3, 2), QString());
    EXPECT_EQ(g.TextMatrix(9, 9), QString()); // out of range reads empty
}

// Locks, amount formatting and CellChanged belong to the clerk's path. Because setTextMatrix()
// goes past all three, a CellChanged handler can write totals without raising the signal again.
TEST(EntryGrid, ProgramWritesIgnoreLocksAndRaiseNoCellChanged)
{
    ChargesGrid cg;
    QSignalSpy changed(&cg.grid, &EntryGrid::CellChanged);
    cg.grid.setTextMatrix(6, 1, QStringLiteral("99.00"));
    cg.grid.setTextMatrix(1, 1, QStringLiteral("10"));
    EXPECT_EQ(cg.grid.TextMatrix(6, 1), QStringLiteral("99.00"));
    EXPECT_EQ(cg.grid.TextMatrix(1, 1), QStringLiteral("10")); // stored exactly as written
    EXPECT_EQ(changed.count(), 0);
}

TEST(EntryGrid, ClerkEditRaisesCellChangedAndFormatsMoney)
{
    ChargesGrid cg;
    QSignalSpy changed(&cg.grid, &EntryGrid::CellChanged);
    // The comma is dropped and two decimals are added, so "1,500" is stored as "1500.00". Storing
    // the reformatted text is part of the same edit and must raise only one CellChanged.
    typeInto(cg.grid, 1, 1, QStringLiteral("1,500"));
    EXPECT_EQ(cg.grid.TextMatrix(1, 1), QStringLiteral("1500.00"));
    EXPECT_EQ(changed.count(), 1);
    typeInto(cg.grid, 2, 1, QStringLiteral("75"));
    EXPECT_EQ(cg.grid.TextMatrix(2, 1), QStringLiteral("75.00"));
    // Re-typing the same value is no change.
    const int before = int(changed.count());
    // The typed "75" has to be compared after formatting: as "75.00" it equals the cell, while the
    // raw text would look like a change.
    typeInto(cg.grid, 2, 1, QStringLiteral("75"));
    EXPECT_EQ(changed.count(), before);
    typeInto(cg.grid, 3, 1, QStringLiteral("1,234.50"));
    EXPECT_EQ(cg.grid.TextMatrix(3, 1), QStringLiteral("1234.50"));
    // What no amount can hold (pasted, or in a column without a length) is not kept.
    EXPECT_EQ(ui::GridModel::normaliseAmount(QStringLiteral("1e400")), QString());
    // Halves round away from zero here, so -0.005 becomes -0.01 and not 0.00. This function rounds
    // a third decimal, whereas the typing path refuses one.
    EXPECT_EQ(ui::GridModel::normaliseAmount(QStringLiteral("-0.005")), QStringLiteral("-0.01"));
}

TEST(EntryGrid, LockedRowsColumnsAndReadOnlyRefuseTyping)
{
    ChargesGrid cg;
    QSignalSpy changed(&cg.grid, &EntryGrid::CellChanged);
    typeInto(cg.grid, 6, 2, QStringLiteral("5"));
    EXPECT_EQ(cg.grid.TextMatrix(6, 2), QString());
    cg.grid.SetColumnLocked(3, true);
    typeInto(cg.grid, 1, 3, QStringLiteral("5"));
    EXPECT_EQ(cg.grid.TextMatrix(1, 3), QString());
    // Read-only closes a cell that has no lock of its own, and switching it off makes the same
    // cell editable again.
    cg.grid.SetReadOnly(true);
    typeInto(cg.grid, 1, 1, QStringLiteral("5"));
    EXPECT_EQ(cg.grid.TextMatrix(1, 1), QString());
    cg.grid.SetReadOnly(false);
    typeInto(cg.grid, 1, 1, QStringLiteral("5"));
    EXPECT_EQ(cg.grid.TextMatrix(1, 1), QStringLiteral("5.00"));
    // Four attempts were typed and only the last was accepted; a refused one must not report a
    // change.
    EXPECT_EQ(changed.count(), 1);
    // Neither cell was given a lock: the fixed row and column are enough to close them.
    EXPECT_FALSE(cg.grid.isCellEditable(0, 1)); // header
    EXPECT_FALSE(cg.grid.isCellEditable(1, 0)); // label column
}

TEST(EntryGrid, MaxLengthLimitsTypedText)
{
    EntryGrid g;
    g.setCols(3);
    g.setRows(3);
    g.SetColumnMaxLength(1, 4);
    g.show();
    QApplication::setActiveWindow(&g);
    g.setFocus();
    // Each key past the limit is refused naming the cell; the cell keeps what it holds.
    ui::ScriptedPrompt prompt;
    // Seven letters against a limit of four leave E, F and G to be refused, and each refusal uses
    // up one queued answer.
    for (int i = 0; i < 3; ++i)
        prompt.answer(ui::Prompt::Answer::Ok);
    typeInto(g, 1, 1, QStringLiteral("ABCDEFG"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("ABCD"));
    ASSERT_EQ(prompt.texts().size(), 3);
    EXPECT_TRUE(prompt.texts().first().contains(QStringLiteral("row 1 takes at most 4 characters"))) << prompt.texts().first().toStdString();
}

// What the clerk types into an amount cell is taken to the centavo as the cell takes it, a third
// decimal refused; what a screen's arithmetic wrote there (an exact share, "999.999") is read to
// the centavo when a save reads the cell, and a text that is no amount is refused whatever its
// decimals.
TEST(EntryGrid, AnAmountCellTakesTheCentavoTypedAndReadsAnExactProductWrittenToTheCentavo)
{
    ChargesGrid cg;
    ui::ScriptedPrompt prompt;
    // The six characters fit the column's length, so the keys go in one by one and the single
    // refusal comes when Enter tries to store the whole text.
    typeInto(cg.grid, 1, 1, QStringLiteral("12.345"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Actual Charges, row 1: \"12.345\" has more than two decimals. Type the amount to the centavo, "
                                                         "such as 1,250.50.")});
    // A refused edit stays open; Escape drops it, so the cell is still empty and the reads below
    // start without an edit in progress.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(cg.grid.TextMatrix(1, 1), QString());
    // The value expected from each written text, or none where it is refused. Halves round away
    // from zero, so 1,234.505 reads as 1234.51, and -0.004 reads as plain zero. "1.2345abc" is
    // refused as no amount, not for its extra decimals, and "1e400" is beyond what an amount can
    // hold.
    const struct {
        const char *written;
        std::optional<Money> read;
    } cells[] = {{"999.999", 1000_php}, {"1,234.505", 1234.51_php}, {"-0.004", Money()}, {"12.34", 12.34_php}, {"1.2345abc", std::nullopt}, {"1e400", std::nullopt}};
    for (const auto &c : cells) {
        SCOPED_TRACE(c.written);
        cg.grid.setTextMatrix(2, 1, QString::fromLatin1(c.written));
        const auto read = cg.grid.amountAt(2, 1);
        EXPECT_EQ(read.value, c.read);
        // A read gives either a value or a refusal text, never both or neither, so a caller may
        // test whichever it needs.
        EXPECT_EQ(read.refusal.isEmpty(), c.read.has_value()) << read.refusal.toStdString();
    }
}

TEST(EntryGrid, SumColumnAddsDataRowsAboveTheTotalRow)
{
    ChargesGrid cg;
    cg.grid.setTextMatrix(1, 1, QStringLiteral("1,000.10"));
    cg.grid.setTextMatrix(2, 1, QStringLiteral("200.205"));
    cg.grid.setTextMatrix(3, 1, QStringLiteral("abc"));
    cg.grid.setTextMatrix(4, 1, QStringLiteral("-50"));
    cg.grid.setTextMatrix(5, 1, QString());
    // 1000.10 + 200.205 - 50 is 1150.305, written as 1150.31. The text "abc" and the empty cell
    // add nothing and do not stop the sum.
    cg.grid.SumColumn(1, 6, 1);
    EXPECT_EQ(cg.grid.TextMatrix(6, 1), QStringLiteral("1150.31"));
    // A column with nothing in it totals "0.00", not a blank.
    cg.grid.SumColumn(2, 6, 2);
    EXPECT_EQ(cg.grid.TextMatrix(6, 2), QStringLiteral("0.00"));
}

TEST(EntryGrid, CellKeyPressCanDropOrReplaceKeysAndSeesEnter)
{
    EntryGrid g;
    g.setCols(4);
    g.setRows(4);
    g.show();
    QApplication::setActiveWindow(&g);
    g.setFocus();
    QVector<int> seen;
    // The key is passed by reference and the grid uses what the handler leaves in it: 0 drops the
    // key and another value replaces it. So "axb" becomes "A", nothing, "b". This also holds for
    // the first key, which arrives before an editor is open. The list records each key before it
    // is altered.
    QObject::connect(&g, &EntryGrid::CellKeyPress, [&](int &key) {
        seen << key;
        if (key == 'x')
            key = 0;
        else if (key == 'a')
            key = 'A';
    });
    typeInto(g, 1, 1, QStringLiteral("axb"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Ab"));
    ASSERT_FALSE(seen.isEmpty());
    // Enter passes through the same signal, as 13, so a handler that filters characters must let
    // 13 through for Enter to do its work.
    EXPECT_EQ(seen.last(), 13);
    // Enter moved to the next column.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
}

TEST(EntryGrid, KeyPressOnLockedCellIsReportedButNotTyped)
{
    EntryGrid g;
    g.setCols(4);
    g.setRows(3);
    g.SetColumnLocked(3, true);
    g.show();
    QApplication::setActiveWindow(&g);
    g.setFocus();
    int reported = 0;
    QObject::connect(&g, &EntryGrid::CellKeyPress, [&](int &key) {
        if (key == 'z')
            ++reported;
    });
    g.setRow(1);
    g.setCol(3);
    // Key_Z without Shift arrives as a small "z", which is what the handler counts.
    QTest::keyClick(&g, Qt::Key_Z);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(g.TextMatrix(1, 3), QString());
}

TEST(EntryGrid, KeyboardMovesAndLeaveCellSeesTheCellLeft)
{
    EntryGrid g;
    g.setCols(3);
    g.setRows(3);
    g.show();
    QApplication::setActiveWindow(&g);
    g.setFocus();
    QVector<QPair<int, int>> left;
    // LeaveCell is raised before the cursor moves, so Row() and Col() still name the cell being
    // left. A handler can read or check that cell without being told where it was.
    QObject::connect(&g, &EntryGrid::LeaveCell, [&] { left.append({g.Row(), g.Col()}); });
    g.setRow(1);
    g.setCol(1);
    EXPECT_TRUE(left.isEmpty()); // program moves raise nothing
    QTest::keyClick(&g, Qt::Key_Tab);
    EXPECT_EQ(g.Col(), 2);
    QTest::keyClick(&g, Qt::Key_Return); // end of row: first data column of the next row
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    // Backtab mirrors the step before it: from the first data column it goes to the last column of
    // the row above, not into the label column.
    QTest::keyClick(&g, Qt::Key_Backtab);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
    // One entry for each key: 1,1 by Tab, 1,2 by Return, 2,1 by Backtab and 1,2 again by Down.
    ASSERT_EQ(left.size(), 4);
    EXPECT_EQ(left[0], qMakePair(1, 1));
    EXPECT_EQ(left[1], qMakePair(1, 2));
}

TEST(EntryGrid, DeleteEmptiesAnUnlockedCellAsAClerkEdit)
{
    EntryGrid g;
    g.setCols(3);
    g.setRows(3);
    g.show();
    QApplication::setActiveWindow(&g);
    g.setFocus();
    g.setTextMatrix(1, 1, QStringLiteral("x"));
    QSignalSpy changed(&g, &EntryGrid::CellChanged);
    g.setRow(1);
    g.setCol(1);
    // No editor is open: Delete acts on the whole cell at once and reports one change, as a typed
    // edit would.
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    EXPECT_EQ(changed.count(), 1);
}

TEST(EntryGrid, LookupColumnRaisesLookupRequestOnF3)
{
    EntryGrid g;
    g.setCols(3);
    g.setRows(3);
    g.SetColumnLookup(1, 1);
    g.show();
    QApplication::setActiveWindow(&g);
    g.setFocus();
    QSignalSpy lookups(&g, &EntryGrid::LookupRequest);
    // First F3 is pressed in column 2, which has no look-up and must stay silent; the same key in
    // column 1 then raises exactly one request.
    g.setRow(1);
    g.setCol(2);
    QTest::keyClick(&g, Qt::Key_F3);
    EXPECT_EQ(lookups.count(), 0);
    g.setCol(1);
    QTest::keyClick(&g, Qt::Key_F3);
    EXPECT_EQ(lookups.count(), 1);
}

TEST(EntryGrid, ClickMovesTheCursorAndRaisesCellClick)
{
    EntryGrid g;
    g.setCols(4);
    g.setRows(4);
    g.resize(500, 300);
    g.show();
    QApplication::setActiveWindow(&g);
    // No cell has the number -1, so these values would show that the handler never ran.
    int clickedRow = -1, clickedCol = -1;
    QObject::connect(&g, &EntryGrid::CellClick, [&] {
        clickedRow = g.Row();
        clickedCol = g.Col();
    });
    QSignalSpy downs(&g, &EntryGrid::CellMouseDown);
    // The grid and its model number their rows differently, so row 2 goes through modelRow()
    // before the view is asked for the rectangle; the column is passed as it is.
    const QRect r = g.visualRect(g.model()->index(g.modelRow(2), 3));
    // The click is sent to the viewport, where an item view receives its mouse events, and r is in
    // viewport coordinates.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(clickedRow, 2);
    EXPECT_EQ(clickedCol, 3);
    EXPECT_EQ(downs.count(), 1);
}

TEST(EntryGrid, EditTextReadsTheEditorWhileEditingAndTheCellOtherwise)
{
    EntryGrid g;
    g.setCols(3);
    g.setRows(3);
    g.show();
    QApplication::setActiveWindow(&g);
    g.setFocus();
    g.setRow(1);
    g.setCol(1);
    // With no edit open, setEditText() writes to the current cell itself.
    g.setEditText(QStringLiteral("cell"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("cell"));
    QString during;
    QObject::connect(&g, &EntryGrid::CellKeyPress, [&](int &key) {
        if (key == 'q')
            during = g.EditText();
    });
    QTest::keyClicks(&g, QStringLiteral("a"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bq"));
    // The signal comes before the key is put into the editor, so while "q" is handled the text is
    // still "ab". The typed text has also replaced "cell" instead of being added to it.
    EXPECT_EQ(during, QStringLiteral("ab"));
    EXPECT_TRUE(g.isEditing());
    // Escape drops "abq", and the cell shows what it held before the edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("cell"));
}

TEST(EntryGrid, RecalculateAndClearGrid)
{
    ChargesGrid cg;
    QSignalSpy changed(&cg.grid, &EntryGrid::CellChanged);
    // Recalculate() raises CellChanged once although no cell has changed, which lets a screen run
    // its totals handler on demand.
    cg.grid.Recalculate();
    EXPECT_EQ(changed.count(), 1);
    cg.grid.setTextMatrix(1, 0, QStringLiteral("a. Room and Board"));
    cg.grid.setTextMatrix(2, 2, QStringLiteral("5"));
    // Clearing empties the data cells but keeps the header captions that the format string set.
    cg.grid.ClearGrid();
    EXPECT_EQ(cg.grid.TextMatrix(2, 2), QString());
    EXPECT_EQ(cg.grid.TextMatrix(0, 1), QStringLiteral("Actual Charges"));
}

// A refused amount is told once: its warning taking the focus from the cell (as a message box
// does) neither stores the text nor tells it a second time, and the edit stays for the clerk.
TEST(EntryGrid, ARefusedAmountIsToldOnce)
{
    ChargesGrid cg;
    QLineEdit elsewhere;
    elsewhere.show();
    int warnings = 0;
    // Stands in for a message box: the focus goes to another window and back while the refusal is
    // still being handled. The editor's loss of focus would normally try to store the text, which
    // here would warn a second time.
    ui::Prompt::setResponder([&](const ui::Prompt::Request &) {
        ++warnings;
        QApplication::setActiveWindow(&elsewhere);
        elsewhere.setFocus(Qt::ActiveWindowFocusReason);
        QApplication::setActiveWindow(&cg.grid);
        return ui::Prompt::Reply{};
    });
    typeInto(cg.grid, 2, 1, QStringLiteral("1,2,3"));
    // The responder refers to this test's own variables, so it is removed before they go out of
    // scope.
    ui::Prompt::setResponder({});
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(cg.grid.TextMatrix(2, 1), QString());
    EXPECT_TRUE(cg.grid.isEditing());
}

namespace {

// The ways a clerk can start an edit. The last differs from Typing in that no Escape comes between
// the click and the first key.
enum class Opening { DoubleClick, F2, Typing, ClickThenTyping };
const char *openingName(Opening o)
{
    switch (o) {
    case Opening::DoubleClick: return "a double-click";
    case Opening::F2: return "F2";
    case Opening::Typing: return "a key typed";
    case Opening::ClickThenTyping: return "a click, then a key typed";
    }
    return "";
}

// A cell showing 0.00, as a grid or table of some kind shows it, with the clerk elsewhere.
struct AmountCell {
    // These are functions, not stored values, because the cell's place is known only once its
    // window is shown and laid out.
    std::function<QAbstractItemView *()> view;
    std::function<QRect()> rect;        // the cell's place in the viewport
    std::function<void()> reset;        // the cell shows 0.00, the cursor on another cell, no edit
};

} // namespace

// An amount cell opens with its text selected however its editor opens, so that "4500" typed
// into a cell showing 0.00 is 4500, never 0.4500 or 0.004500: in an entry grid with cell editors,
// one with a floating box over the cell, and a plain table whose cells the clerk edits.
TEST(EntryGrid, AnAmountCellOpenedAnyWayTakesWhatIsTypedInPlaceOfItsText)
{
    ChargesGrid cg;
    EntryGrid floating;
    floating.setCols(3);
    floating.setRows(3);
    floating.setFormatString(QStringLiteral("<Item|>PHIC|>Other"));
    floating.SetColumnType(1, EntryGrid::Amount);
    floating.setFloatingEditor(new QLineEdit);
    floating.resize(400, 200);
    QTableWidget table(2, 2);
    // With all triggers on, the table opens an editor as soon as a cell becomes current, which is
    // the hardest case for keeping the text selected.
    table.setEditTriggers(QAbstractItemView::AllEditTriggers);
    ui::selectOnEntry(&table);
    table.resize(400, 200);

    const auto entryCell = [](EntryGrid &g, int col) {
        return AmountCell{[&g] { return static_cast<QAbstractItemView *>(&g); },
                          [&g, col] { return g.visualRect(g.model()->index(g.modelRow(1), col)); },
                          [&g, col] {
                              // The edit from the round before is dropped before the cell is
                              // rewritten. The cursor then goes to row 2, so that reaching row 1
                              // is a fresh entry into the cell.
                              g.dropEdit();
                              g.setTextMatrix(1, col, QStringLiteral("0.00"));
                              g.setRow(2);
                              g.setCol(col);
                              g.setFocus(Qt::OtherFocusReason);
                          }};
    };
    struct Kind {
        const char *name;
        AmountCell cell;
        QWidget *window;
    };
    const Kind kinds[] = {
        {"an entry grid's cell", entryCell(cg.grid, 1), &cg.grid},
        {"a cell under a floating box", entryCell(floating, 1), &floating},
        {"a table's cell",
         {[&] { return static_cast<QAbstractItemView *>(&table); }, [&] { return table.visualItemRect(table.item(0, 1)); },
          [&] {
              // Only an editor inside this table is closed; the focus may still be in another
              // window's line edit.
              if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()); editor && table.isAncestorOf(editor))
                  QTest::keyClick(editor, Qt::Key_Escape);
              // setItem() replaces the item and the table deletes the old one, so a round never
              // sees text left by the last.
              table.setItem(0, 1, new QTableWidgetItem(QStringLiteral("0.00")));
              table.setItem(1, 1, new QTableWidgetItem(QStringLiteral("0.00")));
              table.setCurrentCell(1, 0);
              table.setFocus(Qt::OtherFocusReason);
          }},
         &table},
    };
    for (const Kind &k : kinds) {
        k.window->show();
        QApplication::setActiveWindow(k.window);
        for (const Opening how : {Opening::DoubleClick, Opening::F2, Opening::Typing, Opening::ClickThenTyping}) {
            SCOPED_TRACE(std::string(k.name) + ", opened by " + openingName(how));
            k.cell.reset();
            QCoreApplication::processEvents();
            QAbstractItemView *view = k.cell.view();
            const QPoint at = k.cell.rect().center();
            switch (how) {
            case Opening::DoubleClick: testing_support::doubleClickAt(view->viewport(), at); break;
            case Opening::F2:
            case Opening::Typing:
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                QCoreApplication::processEvents();
                // a table opens its editor on the click that makes the cell current: the clerk
                // leaves it with Escape first, then opens it his way
                if (qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                if (how == Opening::F2)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                break;
            case Opening::ClickThenTyping:
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                break;
            }
            QCoreApplication::processEvents();
            // The "4" is sent alone because it may open the editor and move the focus; "500" then
            // goes to the widget focused afterwards. If the text were selected again after the
            // first key, "500" would overwrite the "4".
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), QStringLiteral("4500"));
            // Escape keeps "4500" from being stored, so the next round is not met by an edit in
            // progress.
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        k.window->hide();
    }
}

// A window's save looks up the codes of the grids the clerk can enter; a grid he cannot (one lying
// covered under the grid it mirrors) holds nothing he typed and is passed over, until a screen
// shows it alone.
TEST(EntryGrid, AWindowsSaveLooksUpTheCodesOfTheGridsTheClerkCanEnter)
{
    // One doctor, D1; a row shows its doctor by his name.
    struct OneDoctor : ui::CodeMaster {
        QStringList asked;
        // Finds D1 whatever its case or surrounding blanks and returns it as the master spells it,
        // with the name for column 2. Each code asked for is noted first, found or not.
        std::optional<Record> find(const ui::GridModel &, int, const QString &code) override
        {
            asked << code;
            if (code.trimmed().compare(QLatin1String("D1"), Qt::CaseInsensitive) != 0)
                return std::nullopt;
            return Record{QStringLiteral("D1"), {{2, QStringLiteral("CRUZ, ANA")}}};
        }
        QString nobodyHolds(const QString &typed) const override { return QStringLiteral("No doctor has the code \"%1\".").arg(typed); }
        QString rowKeeps(const ui::GridModel &, int) const override { return QStringLiteral("The row is left without a doctor."); }
        // A filled name column means the row already shows its record and needs no look-up. Both
        // grids start with that column empty, so neither is passed over for this reason.
        bool showsRecord(const ui::GridModel &grid, int row) const override { return !grid.TextMatrix(row, 2).isEmpty(); }
    };
    ui::ScriptedPrompt prompt;
    QWidget window;
    // Each grid is a child of the window, which owns it and through which settleCodeCells()
    // reaches it.
    auto makeGrid = [&window](const QString &code, const std::shared_ptr<OneDoctor> &master) {
        auto *g = new EntryGrid(&window);
        g->setCols(3);
        g->setRows(2);
        g->setFormatString(QStringLiteral("<Role|<Code|<Doctor's Name"));
        g->SetColumnType(1, EntryGrid::Code);
        g->SetColumnMaster(1, master);
        g->setTextMatrix(1, 0, QStringLiteral("Physician"));
        g->setTextMatrix(1, 1, code);
        return g;
    };
    auto shownMaster = std::make_shared<OneDoctor>();
    auto coveredMaster = std::make_shared<OneDoctor>();
    EntryGrid *shown = makeGrid(QStringLiteral("d1"), shownMaster);
    EntryGrid *covered = makeGrid(QStringLiteral("ZZ5"), coveredMaster);
    // The window is never shown, so the focus policy and not visibility is what marks this grid as
    // one the clerk cannot enter.
    covered->setFocusPolicy(Qt::NoFocus);

    EXPECT_TRUE(ui::settleCodeCells(&window));
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(shown->TextMatrix(1, 1), QStringLiteral("D1"));
    EXPECT_EQ(shown->TextMatrix(1, 2), QStringLiteral("CRUZ, ANA"));
    EXPECT_TRUE(coveredMaster->asked.isEmpty());
    EXPECT_EQ(covered->TextMatrix(1, 1), QStringLiteral("ZZ5"));

    // Shown alone, the clerk enters it: its code is looked up like any other and stops the save.
    covered->setFocusPolicy(Qt::StrongFocus);
    // By now the first grid shows its doctor's name, so the unknown code in the second is what
    // stops the save.
    EXPECT_FALSE(ui::settleCodeCells(&window));
    EXPECT_EQ(coveredMaster->asked, QStringList{"ZZ5"});
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains(QStringLiteral("No doctor has the code \"ZZ5\".")));
    // The refused code stays in the cell for the clerk to correct, and no name is filled in beside
    // it.
    EXPECT_EQ(covered->TextMatrix(1, 1), QStringLiteral("ZZ5"));
    EXPECT_EQ(covered->TextMatrix(1, 2), QString());
}
