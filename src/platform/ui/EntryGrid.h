#pragma once
#include <QAbstractTableModel>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVector>

class QLineEdit;

namespace ui {

class EntryGrid;

// The table model behind an EntryGrid: the data rows below the fixed header rows. The header
// row's captions are shown by the view's horizontal header.
class EntryGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit EntryGridModel(EntryGrid *grid);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void reset() { beginResetModel(); endResetModel(); }
    void cellChanged(int gridRow, int gridCol);

private:
    EntryGrid *grid_;
};

// The suite's grid-entry control: a grid of text cells, row 0 the header and column 0 the row
// labels (the fixed rows and columns), data cells typed by the clerk according to their column's
// kind. Rows and columns count from 0 as the callers address them; every cell holds text exactly as
// written. Program writes (TextMatrix, SumColumn) ignore locks and never raise CellChanged; only the
// clerk's committed edits do.
//
// Keys: typing starts an edit of an unlocked cell; Enter commits and moves to the next column (at
// the end of a row to the first data column of the next row); Tab and Shift+Tab move likewise;
// the arrows move; F2 edits; Escape cancels an edit; Delete empties an unlocked cell. F3 or a
// double-click in a look-up column raises LookupRequest.
class EntryGrid : public QTableView {
    Q_OBJECT
public:
    enum ColumnKind { FreeText = 0, Code = 1, Amount = 2 };

    explicit EntryGrid(QWidget *parent = nullptr);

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

    // Header captions separated by "|", each led by "<" (left-aligned) or ">" (right-aligned);
    // they fill row 0. More captions than columns widen the grid.
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString &format);

    // Column widths in twips (15 twips a pixel).
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // The grid's own width in twips.
    int widthTwips() const { return width() * 15; }

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    // The current cell. Setting it moves the grid's cursor without raising LeaveCell.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);

    // The text in the open cell editor, or the current cell's text when no edit is open.
    QString EditText() const;
    void setEditText(const QString &text);
    bool isEditing() const;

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

    void SetColumnType(int col, int kind);
    int columnType(int col) const;
    void SetColumnMaxLength(int col, int length);
    int columnMaxLength(int col) const;
    void SetColumnLocked(int col, bool locked);
    void SetRowLocked(int row, bool locked);
    void SetColumnLookup(int col, int on);
    bool isColumnLookup(int col) const { return lookupCols_.contains(col); }
    void SetReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // Whether the clerk may type in a cell (fixed cells, locks and read-only refuse).
    bool isCellEditable(int row, int col) const;

    // (totalRow, destCol) receives the total of column `col` over the data rows above totalRow,
    // each cell read by its leading number, as an amount text with two decimals.
    void SumColumn(int col, int totalRow, int destCol);
    // Empties every cell below the header.
    void ClearGrid();
    // Asks the holder to recompute from the cells: raises CellChanged.
    void Recalculate();

    // Model row of a grid row and back.
    int modelRow(int gridRow) const { return gridRow - headerRows(); }
    int gridRow(int modelRow) const { return modelRow + headerRows(); }
    int headerRows() const { return fixedRows_ > 0 ? 1 : 0; }
    Qt::Alignment columnAlignment(int col) const;
    bool isFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // A clerk's edit of a cell (the editor's commit): stores the text after the kind's
    // formatting and raises CellChanged when the text changed.
    void commitClerkText(int row, int col, const QString &text);
    // The money form of a typed amount by its leading number: "1,500" -> "1500.00", "12-" ->
    // "12.00"; a text the amount reader refuses (too large to hold, "1e400") leaves the cell empty.
    static QString normaliseAmount(const QString &text);

signals:
    void CellKeyPress(int &keyAscii);
    void CellKeyDown(int &keyCode, int shift);
    void LeaveCell();
    void LookupRequest();
    void CellClick();
    void CellMouseDown(int &button, int shift, float x, float y);
    void CellChanged();
    void GridNotification();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class EntryGridModel;
    friend class EntryGridDelegate;
    void applyHeader();
    void syncCursor();
    void moveNext(bool backwards = false);
    void beginEditWith(const QString &text);
    bool handleTypedKey(QKeyEvent *event, bool fromEditor);
    static int vbKeyCode(const QKeyEvent *event);
    static int shiftState(Qt::KeyboardModifiers mods);
    void registerEditor(QLineEdit *editor);

    EntryGridModel *model_;
    QVector<QStringList> cells_;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QString formatString_;
    QVector<Qt::Alignment> align_;
    QVector<int> kinds_;
    QVector<int> maxLen_;
    QSet<int> lockedCols_;
    QSet<int> lockedRows_;
    QSet<int> lookupCols_;
    bool readOnly_ = false;
    int row_ = 1;
    int col_ = 1;
    int scrollBars_ = 3;
    bool chargesGrid_ = false;
    int gridStyle_ = 0;
    bool movingByCode_ = false;
    QPointer<QLineEdit> editor_;
};

} // namespace ui
