#pragma once
#include "platform/ui/CodeMaster.h"
#include "platform/ui/TypedInput.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtCore/qnamespace.h>

#include <memory>

namespace ui {

// The cells of an entry grid and the rules of the clerk's editing, without a widget: a form's
// logic reads and writes a GridModel, tests drive one, and ui::EntryGrid shows one on screen (an
// EntryGrid is a GridModel). Rows and columns count from 0 as the callers address them: row 0 is
// the header, the first FixedCols columns are labels; every cell holds text exactly as written.
//
// Program writes (setTextMatrix, SumColumn, RemoveRow) ignore locks and raise no event. The clerk's
// actions (typeText, pressEnter, pressArrow, moveByClerk, ...) follow the cell locks and column
// kinds and raise the events a screen handles: cellKeyPress, leaveCell, lookupRequest, cellChanged.
class GridModel {
public:
    // Column kinds: free text, a code, an amount (the cell keeps what the clerk typed with two
    // decimals and no grouping, "1,500" becoming "1500.00"), a whole count (the clerk types
    // only digits; the cell keeps the number, "007" becoming "7") or a quantity (a number not
    // below 0 with any decimals, "2.50" becoming "2.5"). An amount, count or quantity that does not
    // read as one is refused when it is stored, see commitClerkText.
    enum ColumnKind { FreeText = 0, Code = 1, Amount = 2, Count = 3, Quantity = 4 };
    // Column width when none was set, in twips.
    static constexpr int kDefaultColWidth = 1500;

    GridModel() { setCols(2); setRows(2); }
    GridModel(int rows, int cols) { setCols(cols); setRows(rows); }
    // A copy takes the cells, settings and cursor, not an open edit; a grid on screen assigned
    // another's shows them at once.
    GridModel(const GridModel &other) { *this = other; }
    GridModel &operator=(const GridModel &other);
    virtual ~GridModel() = default;

    // Size. Raising a count appends empty rows or columns and keeps the others; lowering drops
    // the last ones with their text.
    int Rows() const { return int(cells_.size()); }
    void setRows(int rows);
    int Cols() const { return cols_; }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);
    // Row 0 is the header when the grid has fixed rows.
    int headerRows() const { return fixedRows_ > 0 ? 1 : 0; }

    // Header captions separated by "|", each led by "<" (left-aligned), ">" (right-aligned) or
    // "^" (centred); they fill row 0. More captions than columns widen the grid.
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString &format);
    Qt::Alignment columnAlignment(int col) const;

    // Column widths in twips. A width of 0 hides the column: the clerk's moves pass over it.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    bool isHiddenColumn(int col) const { return ColWidth(col) == 0; }

    // Reads outside the grid give empty text; writes outside are ignored. A write to the cell
    // being edited replaces the edit's text too.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // Takes a data row out and closes the gap (Rows goes down by one); the header stays.
    void RemoveRow(int row);
    // Empties every cell below the header; the rows stay.
    void ClearGrid();
    // The cells of another grid (its size included); settings and cursor stay.
    void copyCellsFrom(const GridModel &other);
    // (totalRow, destCol) receives the total of column `col` over the data rows above totalRow,
    // each cell read as an amount by its leading number, written with two decimals.
    void SumColumn(int col, int totalRow, int destCol);
    // Asks the holder to recompute from the cells: raises cellChanged.
    void Recalculate() { cellChanged(); }

    // The current cell. Setting it moves the cursor without raising leaveCell.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);

    // The clerk's edit of the current cell. EditText is the text being typed while an edit is
    // open, else the current cell's text; setting it while no edit is open writes the cell.
    bool isEditing() const { return editing_; }
    QString EditText() const;
    void setEditText(const QString &text);
    // Opens an edit of the current cell with `text` (its own text when null); false, and nothing
    // opened, on a cell the clerk may not type in.
    bool beginEdit(const QString &text = QString());
    // Stores the edit as the clerk's (commitClerkText) and closes it; dropEdit closes it unstored.
    // An edit whose text the column refuses is not stored and stays open, showing the cell's text
    // again (so that moving on after the refusal stores nothing and tells nothing twice): false.
    // An edit of the cell's own text, unchanged, is closed unstored even where the column would
    // refuse that text.
    bool commitEdit();
    void dropEdit();

    void SetColumnType(int col, int kind);
    int columnType(int col) const;
    // An amount, count or quantity column: its cells are read whole when they are stored.
    bool isNumberColumn(int col) const { return columnType(col) == Amount || columnType(col) == Count || columnType(col) == Quantity; }
    // The most characters the clerk may type in a column (0: no limit).
    void SetColumnMaxLength(int col, int length);
    int columnMaxLength(int col) const;
    void SetColumnLocked(int col, bool locked);
    bool isColumnLocked(int col) const { return lockedCols_.contains(col); }
    // An amount column that refuses a negative amount (a charge, a fee).
    void SetColumnNonNegative(int col, bool on);
    bool isColumnNonNegative(int col) const { return nonNegativeCols_.contains(col); }
    void SetRowLocked(int row, bool locked);
    // One cell shut (or opened again) whatever its row and column allow.
    void SetCellLocked(int row, int col, bool locked);
    // A code column's master table: every code the clerk stores in the column is looked up there
    // (CodeMaster), however he leaves the cell; none: the column takes what is typed.
    void SetColumnMaster(int col, std::shared_ptr<CodeMaster> master);
    CodeMaster *columnMaster(int col) const;
    // Before a save: an open edit of a code cell is stored as leaving the cell stores it, its code
    // looked up (without the picker), and a row whose code's record it does not show
    // (CodeMaster::showsRecord) has its code looked up and the record written beside it. False when
    // a code was refused: the clerk was told, naming the cell, and the save stores nothing.
    bool settleCodes();
    // The columns whose look-up F3 or a double-click asks for (lookupRequest).
    void SetColumnLookup(int col, int on);
    bool isColumnLookup(int col) const { return lookupCols_.contains(col); }
    void SetReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // Whether the clerk may type in a cell: fixed cells, hidden columns, locks and read-only refuse.
    bool isCellEditable(int row, int col) const;
    bool isFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // Enter and Tab go to the next column of the row, past hidden ones (at the end of a row to the
    // first data column of the next row). With this set they go to the next cell the clerk may
    // type in instead, past locked ones too.
    void setSkipLockedCells(bool on) { skipLocked_ = on; }
    bool skipsLockedCells() const { return skipLocked_; }
    // Whether a move by the clerk (an arrow key, a click) stores an open edit (true) or drops
    // it (false). Enter and Tab always store it.
    void setMovesStoreEdit(bool on) { movesStore_ = on; }
    bool movesStoreEdit() const { return movesStore_; }

    // A clerk's edit of a cell: stores the text after the column's rules (an amount with two
    // decimals, at most the column's length) and raises cellChanged when the text changed. An
    // amount column refuses a text that is not an amount (ui::readAmount): nothing is stored,
    // entryRefused tells the clerk, and the answer is false. A code column with a master stores
    // the code the master finds, whole, with its record's cells, and refuses a code nobody holds
    // the same way (an empty code empties the record's cells).
    bool commitClerkText(int row, int col, const QString &text);
    // The clerk's name of a cell in a message: the column's caption and the row's label, which is
    // the first column's text unless the grid names another column as its rows' label.
    QString cellName(int row, int col) const;
    void setLabelCol(int col) { labelCol_ = col; }
    // The amount a cell holds as a save stores it, whoever wrote it (the clerk or a screen's
    // arithmetic), read by ui::readAmount: a text that is no amount, or a negative amount where
    // `negativeAllowed` is false (a fee), is refused naming the cell.
    Typed<shared::Money> amountAt(int row, int col, bool negativeAllowed = true) const;
    // The cell form of a typed amount by its leading number: "1,500" -> "1500.00", "12-" ->
    // "12.00"; empty stays empty; a text no amount can hold ("1e400") leaves the cell empty.
    static QString normaliseAmount(const QString &text);
    // The cell form of a typed count: its digits as a number ("007" -> "7"); empty stays empty,
    // and so does a text that is no whole number.
    static QString normaliseCount(const QString &text);
    // Whether the clerk may type the character in the column (a count column digits only; any
    // other column any printable one: an amount column reads the whole text when it is stored).
    bool acceptsChar(int col, QChar ch) const;

    // The clerk's keys, as the grid on screen passes them on.
    // A typed character: raises cellKeyPress (which may drop or replace it), then starts an edit
    // of the current cell or adds to the open one. Returns the character taken (null: none).
    QChar typeChar(QChar ch);
    void typeText(const QString &text);
    // Enter: stores an open edit, raises cellKeyPress(13) and, unless the handler dropped the key
    // or moved the cursor, moves on as Tab does.
    void pressEnter();
    void pressTab(bool backwards = false);
    // Up, Down, Left, Right (Qt key codes): one cell that way when the grid has one (never into
    // the header or the label columns, past hidden columns), as moveByClerk. At the grid's edge
    // nothing happens: returns false.
    bool pressArrow(int key);
    // F3 or a double-click: lookupRequest on a look-up column.
    void pressLookup();
    // Delete: empties the current cell as a clerk's edit.
    void pressDelete();
    // The clerk moves to a cell (a click, a key): raises leaveCell with Row and Col still naming the
    // cell left; a handler that sets the cursor itself keeps it there. Returns whether the cursor
    // went to (row, col). An open edit is first stored or dropped as movesStoreEdit says.
    bool moveByClerk(int row, int col);
    // The same, and entering the current cell again enters it anew (enteredCell).
    bool enterCell(int row, int col);
    // The cell Enter or Tab goes to from the current one; the current cell when there is none.
    QPair<int, int> nextCell(bool backwards = false) const;

protected:
    // Events of the clerk's actions (a screen's grid raises them as its signals).
    // A typed text the cell refused: tells the clerk (through the prompt seam); the edit stays.
    virtual void entryRefused(int row, int col, const QString &message);
    virtual void cellKeyPress(int &keyAscii) { Q_UNUSED(keyAscii); }
    virtual void leaveCell() {}
    virtual void lookupRequest() {}
    virtual void cellChanged() {}
    // After a clerk's move into a cell (moveByClerk, Enter, Tab, arrows).
    virtual void enteredCell() {}
    // What a view shows changed.
    virtual void shapeChanged() {}
    virtual void cellWritten(int row, int col) { Q_UNUSED(row); Q_UNUSED(col); }
    virtual void cursorMoved() {}
    virtual void settingsChanged() {}
    virtual void editStateChanged() {}
    virtual void editTextSet() {}
    // Changes the open edit's text as the clerk types it (no editTextSet).
    void trackEditText(const QString &text) { editText_ = text; }
    // Whether a code nobody holds opens the master's picker: not at a save, nor (on screen) when
    // the clerk leaves the grid for another control.
    virtual bool mayOpenPicker() const { return !settling_; }

private:
    bool movableColumn(int col) const;
    // The text cut to the column's length.
    QString storedLength(int col, const QString &text) const;
    // An amount or count cell's text read whole (ui::readAmount / readCount): its stored form, or
    // the refusal naming the cell.
    Typed<QString> readNumberCell(int row, int col, const QString &text) const;
    // The record a code typed into a code column names: none when refused, with the refusal to
    // tell (empty when the master told the clerk itself).
    Typed<CodeMaster::Record> lookUpCode(int row, int col, const QString &typed);
    // Writes a code and its record's cells as the clerk's edit of the code cell.
    void storeRecord(int row, int col, const CodeMaster::Record &record);
    QVector<QStringList> cells_;
    int cols_ = 0;
    int fixedRows_ = 1;
    int labelCol_ = -1; // -1: the first column, where the grid has fixed columns
    int fixedCols_ = 1;
    QString formatString_;
    QVector<Qt::Alignment> align_;
    QVector<int> kinds_;
    QVector<int> maxLen_;
    QVector<int> widths_;
    QSet<int> lockedCols_;
    QSet<int> lockedRows_;
    QSet<QPair<int, int>> lockedCells_;
    QSet<int> lookupCols_;
    QSet<int> nonNegativeCols_;
    QHash<int, std::shared_ptr<CodeMaster>> masters_;
    bool settling_ = false;
    bool readOnly_ = false;
    bool skipLocked_ = false;
    bool movesStore_ = true;
    int row_ = 1;
    int col_ = 1;
    bool editing_ = false;
    QString editText_;
    // Counts the program's cursor settings, so a move can tell that an event handler moved it.
    int cursorSets_ = 0;
};

} // namespace ui
