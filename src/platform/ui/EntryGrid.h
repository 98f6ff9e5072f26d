#pragma once
#include "platform/ui/GridModel.h"

#include <QHash>
#include <QPointer>
#include <QTableView>

class QLineEdit;

namespace ui {

class EntryGridItems;

// The suite's grid-entry control: a GridModel on screen. Row 0 shows as the column header, the
// label columns with the button colour, cells the clerk may not type in greyed. The clerk's keys
// and mouse go to the model's rules and its events come out as this grid's signals.
//
// Keys: typing starts an edit of an unlocked cell; Enter stores it and moves on (GridModel::
// pressEnter); Tab and Shift+Tab move likewise; the arrows move; F2 edits; Escape drops an edit;
// Delete empties an unlocked cell. F3 or a double-click in a look-up column raises LookupRequest.
//
// Flex-grid editing (setFloatingEditor): instead of opening an editor on typing, a box of the
// form's own floats over the current cell as soon as the clerk enters a cell he may type in,
// showing its text selected; Enter stores the box's text and moves to the next such cell; the
// arrows move without storing; losing the focus to another control hides the box. Entering a
// locked cell leaves the box where it was.
class EntryGrid : public QTableView, public GridModel {
    Q_OBJECT
public:
    explicit EntryGrid(QWidget *parent = nullptr);
    ~EntryGrid() override;

    // The grid's own width in twips (15 twips a pixel).
    int widthTwips() const { return width() * 15; }
    // Widens each shown column narrower than its heading to the heading's width (in ColWidth, so
    // it stays when the grid's settings change); wider columns keep their width.
    void widenColumnsToHeadings();
    // The current cell's rectangle in twips.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int bars);
    // A charges grid: its last row is a total row, shown in bold.
    bool ChargesGridFlag() const { return chargesGrid_; }
    void setChargesGridFlag(bool on);
    // 0 the plain style; other values draw without grid lines.
    int GridStyleOption() const { return gridStyle_; }
    void setGridStyleOption(int style);
    bool GridEnabled() const { return isEnabled(); }
    void setGridEnabled(bool on) { setEnabled(on); }

    // Model row of a grid row and back (the header row is not a model row).
    int modelRow(int gridRow) const { return gridRow - headerRows(); }
    int gridRow(int modelRow) const { return modelRow + headerRows(); }

    // Flex-grid editing with `box` (kept by the form, laid over the grid's cells) for one column,
    // or for every column without a box of its own when col is -1.
    void setFloatingEditor(QLineEdit *box, int col = -1);
    QLineEdit *floatingEditor(int col) const;
    bool usesFloatingEditors() const { return !floating_.isEmpty(); }
    // Whether `object` is one of the floating boxes.
    bool isFloatingEditor(const QObject *object) const;
    // The floating box shown over a cell and that cell's grid row and column (none: nullptr).
    QLineEdit *shownFloatingEditor(int &row, int &col) const;

signals:
    void CellKeyPress(int &keyAscii);
    void CellKeyDown(int &keyCode, int shift);
    void LeaveCell();
    void LookupRequest();
    void CellClick();
    // A mouse button on a cell (1 left, 2 right, 4 middle); Row and Col already name that cell.
    void CellMouseDown(int &button, int shift, float x, float y);
    void CellChanged();
    void GridNotification();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

    // GridModel's events and notifications.
    void cellKeyPress(int &keyAscii) override { emit CellKeyPress(keyAscii); }
    void leaveCell() override { emit LeaveCell(); }
    void lookupRequest() override { emit LookupRequest(); }
    void cellChanged() override { emit CellChanged(); }
    void entryRefused(int row, int col, const QString &message) override;
    void enteredCell() override;
    void shapeChanged() override;
    void cellWritten(int row, int col) override;
    void cursorMoved() override { syncCursor(); }
    void settingsChanged() override;
    void editStateChanged() override;
    void editTextSet() override;
    bool mayOpenPicker() const override;

private:
    friend class EntryGridDelegate;
    void syncCursor();
    void applyColumnWidths();
    void registerEditor(QLineEdit *editor);
    void openEditor();
    static int vbKeyCode(const QKeyEvent *event);
    static int shiftState(Qt::KeyboardModifiers mods);
    // A typed character in an editor: CellKeyPress and the column's filter. True when consumed.
    bool filterTypedKey(QKeyEvent *event, QLineEdit *editor);
    bool editorKey(QLineEdit *editor, QKeyEvent *event);
    bool floatingKey(QLineEdit *box, QKeyEvent *event);
    // Lays the current cell's floating box over it (when the clerk may type in it).
    void layFloatingEditor();
    void placeFloatingEditor();
    QLineEdit *currentFloatingEditor() const;
    void focusOutsideGrid(bool forward);

    EntryGridItems *items_;
    int scrollBars_ = 3;
    bool chargesGrid_ = false;
    int gridStyle_ = 0;
    bool movingByCode_ = false;
    QPointer<QLineEdit> editor_;
    QHash<int, QPointer<QLineEdit>> floating_;
    QPointer<QLineEdit> shownBox_;
    int boxRow_ = -1; // the cell the shown box lies over
    int boxCol_ = -1;
    bool primed_ = false; // an edit being opened by a typed character
    bool refusing_ = false; // a refused entry's warning is being shown
    bool leaving_ = false;  // the focus is leaving the cell's edit (a click or Tab elsewhere)
};

// Before a window's save: every entry grid of the window the clerk can enter stores an open edit
// of a code cell, its code looked up as leaving the cell looks it up, and has every code whose
// record its row does not show looked up (GridModel::settleCodes). False when a code was refused:
// the clerk was told, naming the cell.
bool settleCodeCells(QWidget *window);

} // namespace ui
