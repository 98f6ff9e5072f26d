#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

namespace claims::doctors {

// The cells of an entry grid as the doctors logic reads and writes them: text by row and column
// (row 0 is the header), the current cell and the text being typed into it. The screens' grids
// and the tests' in-memory grid both provide it.
class GridCells {
public:
    virtual ~GridCells() = default;
    virtual int Rows() const = 0;
    virtual void setRows(int rows) = 0;
    virtual int Cols() const = 0;
    virtual QString TextMatrix(int row, int col) const = 0;
    virtual void setTextMatrix(int row, int col, const QString &text) = 0;
    virtual void RemoveRow(int row) = 0;
    virtual int Row() const = 0;
    virtual void setRow(int row) = 0;
    virtual int Col() const = 0;
    virtual void setCol(int col) = 0;
    virtual QString EditText() const = 0;
    virtual void setEditText(const QString &text) = 0;
};

// A grid held in memory.
class MemoryGrid : public GridCells {
public:
    MemoryGrid(int rows = 2, int cols = 8) : cols_(cols) { setRows(rows); }
    int Rows() const override { return int(cells_.size()); }
    void setRows(int rows) override
    {
        while (cells_.size() > rows)
            cells_.removeLast();
        while (cells_.size() < rows)
            cells_.append(QStringList(QVector<QString>(cols_)));
    }
    int Cols() const override { return cols_; }
    QString TextMatrix(int row, int col) const override { return cells_.value(row).value(col); }
    void setTextMatrix(int row, int col, const QString &text) override
    {
        if (row >= 0 && row < cells_.size() && col >= 0 && col < cols_)
            cells_[row][col] = text;
    }
    void RemoveRow(int row) override
    {
        if (row > 0 && row < cells_.size())
            cells_.removeAt(row);
    }
    int Row() const override { return row_; }
    void setRow(int row) override { row_ = row; }
    int Col() const override { return col_; }
    void setCol(int col) override { col_ = col; }
    QString EditText() const override { return editText_; }
    void setEditText(const QString &text) override { editText_ = text; }

private:
    int cols_;
    QVector<QStringList> cells_;
    int row_ = 1;
    int col_ = 1;
    QString editText_;
};

} // namespace claims::doctors

namespace claims::doctors {

// Any grid with the entry grid's members (Rows, TextMatrix, Row, Col, EditText, RemoveRow, ...)
// seen as GridCells, so that the doctors logic works on the screens' own grids.
template <typename Grid>
class GridAdapter : public GridCells {
public:
    explicit GridAdapter(Grid &grid) : g_(grid) {}
    int Rows() const override { return g_.Rows(); }
    void setRows(int rows) override { g_.setRows(rows); }
    int Cols() const override { return g_.Cols(); }
    QString TextMatrix(int row, int col) const override { return g_.TextMatrix(row, col); }
    void setTextMatrix(int row, int col, const QString &text) override { g_.setTextMatrix(row, col, text); }
    // Takes the row out and closes the gap.
    void RemoveRow(int row) override
    {
        const int rows = g_.Rows();
        if (row < 1 || row >= rows)
            return;
        for (int r = row; r + 1 < rows; ++r)
            for (int c = 0; c < g_.Cols(); ++c)
                g_.setTextMatrix(r, c, g_.TextMatrix(r + 1, c));
        g_.setRows(rows - 1);
    }
    int Row() const override { return g_.Row(); }
    void setRow(int row) override { g_.setRow(row); }
    int Col() const override { return g_.Col(); }
    void setCol(int col) override { g_.setCol(col); }
    QString EditText() const override { return g_.EditText(); }
    void setEditText(const QString &text) override { g_.setEditText(text); }

private:
    Grid &g_;
};

} // namespace claims::doctors
