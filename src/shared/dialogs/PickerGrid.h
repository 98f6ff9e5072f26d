#pragma once
#include "platform/db/Recordset.h"

#include <QObject>
#include <QString>
#include <QTableWidget>
#include <functional>

class QLineEdit;

// Helpers the pickers share: result grids filled from a recordset, headings and widths given as
// the screens describe them, and the key handling of their search boxes.
namespace shared::dialogs {

// A read-only grid that selects whole rows, one at a time.
QTableWidget *makeGrid(QWidget *parent, const QString &objectName);

// Headings from a format text such as "^Adm. No. |<Hospital No. |>Amount": one heading per
// "|"-separated part, "^" centred, "<" left, ">" right; the columns get the same alignment.
void setHeadings(QTableWidget *grid, const QString &format);

// Column widths in twips (15 per pixel), never narrower than the heading; a width of 0 hides the column.
void setTwipWidths(QTableWidget *grid, const QList<int> &twips);

// Puts the recordset's rows into the grid, its columns from `firstColumn` onward (the columns
// before it stay empty, as a fixed column does). The grid gets at least `minColumns` columns and,
// when there is no row, one empty row.
void bindRows(QTableWidget *grid, const db::Recordset &rs, int firstColumn = 0, int minColumns = 0);
// One empty row and nothing else.
void setEmptyRow(QTableWidget *grid);

// The text of a cell; empty for a cell outside the grid.
QString cellText(const QTableWidget *grid, int row, int column);
// The current row, or 0 when none is current (the first row, as the grids behave).
int currentRow(const QTableWidget *grid);
// Whether the grid holds at least one row with some text.
bool hasRecords(const QTableWidget *grid);

// Key handling of a text box: typed letters turned to upper case; an apostrophe discarded or
// turned into a blank.
enum class Apostrophe { Keep, Discard, Blank };
void upperCaseTyping(QLineEdit *box, Apostrophe apostrophe = Apostrophe::Keep);

// Calls `action` when Enter or Return is pressed in `widget` (the key is consumed).
void onEnter(QWidget *widget, std::function<void()> action);
// Calls `handler` for every key pressed in `widget`; the key is consumed when it returns true.
void onKey(QWidget *widget, std::function<bool(int key, const QString &text)> handler);

// Reads a picker's list. When it cannot be read the clerk is told so, with the server's message,
// and the answer is false; the caller then shows the list empty.
bool readList(QWidget *picker, const std::function<void()> &read);

// The program's own title, shown by message boxes without a title of their own.
QString programTitle();

} // namespace shared::dialogs
