#include "claims/entry/EntryACRData.h"

#include "shared/Money.h"

#include <algorithm>

namespace claims::entry {

void GridData::setRows(int rows)
{
    rows = std::max(0, rows);
    const int old = int(cells_.size());
    cells_.resize(rows);
    for (int r = old; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols_; ++c)
            row << QString();
        cells_[r] = row;
    }
}

void GridData::setCols(int cols)
{
    cols_ = std::max(0, cols);
    for (auto &row : cells_) {
        while (row.size() < cols_)
            row << QString();
        while (row.size() > cols_)
            row.removeLast();
    }
}

QString GridData::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return {};
    return cells_[row][col];
}

void GridData::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    cells_[row][col] = text;
}

void GridData::SumColumn(int col, int totalRow, int destCol)
{
    shared::Money total;
    for (int r = 1; r < totalRow && r < Rows(); ++r)
        total += shared::Money::readOrZero(TextMatrix(r, col));
    setTextMatrix(totalRow, destCol, total.text());
}

void GridData::setHeader(const QString &format)
{
    formatString = format;
    const QStringList parts = format.split(QLatin1Char('|'));
    if (parts.size() > cols_)
        setCols(int(parts.size()));
    if (cells_.isEmpty())
        setRows(1);
    for (int c = 0; c < parts.size(); ++c) {
        QString caption = parts[c];
        if (caption.startsWith(QLatin1Char('<')) || caption.startsWith(QLatin1Char('>')) || caption.startsWith(QLatin1Char('^')))
            caption.remove(0, 1);
        cells_[0][c] = caption;
    }
}

} // namespace claims::entry
