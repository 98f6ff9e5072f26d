#pragma once
#include "claims/entry/doctors/GridCells.h"

#include <QTableWidget>

namespace claims::doctors {

// An on-screen grid whose row 0 is its header (the column captions) and rows 1.. its data,
// as the doctors and member screens address their grids.
class TableGrid : public QTableWidget, public GridCells {
    Q_OBJECT
public:
    explicit TableGrid(int cols, QWidget *parent = nullptr);
    // Captions from a format string ("<Code |>Amount |^Centre"); alignments follow the marks.
    void setFormatString(const QString &format);
    void setColumnWidthTwips(int col, int twips);
    void setColumnLocked(int col, bool locked);
    bool columnLocked(int col) const { return locked_.value(col); }
    // The most characters the clerk may type in a column (0: no limit).
    void setColumnMaxLength(int col, int length);
    int columnMaxLength(int col) const { return maxLen_.value(col); }
    // 2 makes a money column: the clerk types only a number (digits, one point, a sign, grouping commas).
    void setColumnType(int col, int kind);
    int columnType(int col) const { return kinds_.value(col); }
    // Whether the clerk may type in a cell of a data row.
    bool isCellEditable(int row, int col) const;

    int Rows() const override { return rowCount() + 1; }
    void setRows(int rows) override;
    int Cols() const override { return columnCount(); }
    QString TextMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString &text) override;
    void RemoveRow(int row) override;
    int Row() const override;
    void setRow(int row) override;
    int Col() const override;
    void setCol(int col) override;
    QString EditText() const override;
    void setEditText(const QString &text) override;

signals:
    void rightClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Every data cell holds an item whose flags follow its column's lock.
    void fillItems(int fromModelRow);
    QTableWidgetItem *newItem(int col) const;
    QVector<bool> locked_;
    QVector<int> maxLen_;
    QVector<int> kinds_;
    QVector<Qt::Alignment> align_;
};

} // namespace claims::doctors
