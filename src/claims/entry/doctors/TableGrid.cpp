/*
 * Lays a row numbering with the header as row 0 and data from row 1 over a Qt table widget, whose
 * own rows count from 0 at the first data row. Column rules (lock, alignment, length limit, kind)
 * sit in vectors indexed by column: items made for later rows take their lock and alignment from
 * them, and the delegate reads length and kind each time an editor opens. The rules bind typing
 * only, so text set by code also reaches a locked column.
 */
#include "claims/entry/doctors/TableGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace claims::doctors {

namespace {
// The cell editor: none on a locked cell, a box limited to the column's length, and for a money
// column one that takes only a number.
class TableGridDelegate : public QStyledItemDelegate {
public:
    explicit TableGridDelegate(TableGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int col = index.column();
        // The model index counts data rows from 0 and the grid from 1, hence the + 1.
        if (!grid_->isCellEditable(index.row() + 1, col))
            return nullptr;
        QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (grid_->columnMaxLength(col) > 0)
                edit->setMaxLength(grid_->columnMaxLength(col));
            if (grid_->columnType(col) == 2) {
                // The pattern also matches an empty text and a lone "-", so a cell can be cleared
                // and a negative amount begun. "1,250.50" passes, while the letter in "12a" is
                // refused as it is typed.
                static const QRegularExpression number(QStringLiteral("-?[0-9,]*\\.?[0-9]*"));
                // The editor is the validator's parent, so both are deleted together when editing
                // ends.
                edit->setValidator(new QRegularExpressionValidator(number, edit));
            }
        }
        return w;
    }

private:
    TableGrid *grid_;
};
} // namespace

// Starts with one data row, so Rows() gives 2. The column vectors get their size here and keep it.
TableGrid::TableGrid(int cols, QWidget *parent)
    : QTableWidget(1, cols, parent), locked_(cols), maxLen_(cols), kinds_(cols), align_(cols, Qt::AlignLeft | Qt::AlignVCenter)
{
    verticalHeader()->setVisible(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TableGridDelegate(this));
    fillItems(0);
    setCurrentCell(0, std::min(1, cols - 1));
}

QTableWidgetItem *TableGrid::newItem(int col) const
{
    auto *it = new QTableWidgetItem;
    it->setTextAlignment(align_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
    if (locked_.value(col))
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    return it;
}

// Makes an item only where there is none, so cells that already hold text keep it.
void TableGrid::fillItems(int fromModelRow)
{
    for (int r = std::max(0, fromModelRow); r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!item(r, c))
                setItem(r, c, newItem(c));
}

void TableGrid::setColumnMaxLength(int col, int length)
{
    if (col >= 0 && col < maxLen_.size())
        maxLen_[col] = std::max(0, length);
}

void TableGrid::setColumnType(int col, int kind)
{
    if (col >= 0 && col < kinds_.size())
        kinds_[col] = kind;
}

bool TableGrid::isCellEditable(int row, int col) const
{
    if (row < 1 || row - 1 >= rowCount() || col < 0 || col >= columnCount() || locked_.value(col))
        return false;
    const QTableWidgetItem *it = item(row - 1, col);
    // Past the column lock, the item's own flag decides; a cell that has no item counts as
    // editable.
    return !it || (it->flags() & Qt::ItemIsEditable);
}

void TableGrid::setFormatString(const QString &format)
{
    const QStringList parts = format.split(QLatin1Char('|'));
    // Columns beyond the last part of the format keep their caption and alignment.
    for (int c = 0; c < columnCount() && c < parts.size(); ++c) {
        QString cap = parts[c];
        Qt::Alignment a = Qt::AlignLeft;
        if (cap.startsWith(QLatin1Char('<')))
            cap = cap.mid(1);
        else if (cap.startsWith(QLatin1Char('>'))) {
            a = Qt::AlignRight;
            cap = cap.mid(1);
        } else if (cap.startsWith(QLatin1Char('^'))) {
            a = Qt::AlignHCenter;
            cap = cap.mid(1);
        }
        // Stored for the items newItem makes later; the loop below brings the existing ones into
        // line. "<Code |>Amount " gives column 0 "Code " on the left and column 1 "Amount " on the
        // right, trailing spaces kept.
        align_[c] = a | Qt::AlignVCenter;
        setHorizontalHeaderItem(c, new QTableWidgetItem(cap));
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem *it = item(r, c))
                it->setTextAlignment(align_[c]);
    }
}

// 15 twips to the pixel (1440 to the inch at 96 pixels an inch), the remainder dropped: 1180 twips
// give 78 pixels.
void TableGrid::setColumnWidthTwips(int col, int twips) { setColumnWidth(col, twips / 15); }

void TableGrid::setColumnLocked(int col, bool locked)
{
    if (col >= 0 && col < locked_.size())
        locked_[col] = locked;
    // locked_ serves only items made later; those already in the table carry their own flag and
    // are changed one by one.
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *it = item(r, col))
            it->setFlags(locked ? (it->flags() & ~Qt::ItemIsEditable) : (it->flags() | Qt::ItemIsEditable));
}

void TableGrid::setRows(int rows)
{
    const int old = rowCount();
    // The header is counted in rows: 25 leaves 24 data rows, and 0 or 1 leaves none.
    setRowCount(std::max(0, rows - 1));
    // Only rows from the old count on need items; after shrinking there is nothing to fill.
    fillItems(old);
}

QString TableGrid::TextMatrix(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem *h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem *it = item(row - 1, col);
    return it ? it->text() : QString();
}

void TableGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (row == 0) {
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    // Text for a row or column past the end is dropped, so setRows must raise the count before new
    // rows are filled.
    if (row - 1 >= rowCount() || col >= columnCount())
        return;
    QTableWidgetItem *it = item(row - 1, col);
    if (!it) {
        it = newItem(col);
        setItem(row - 1, col, it);
    }
    it->setText(text);
}

void TableGrid::RemoveRow(int row)
{
    if (row >= 1 && row - 1 < rowCount())
        removeRow(row - 1);
}

// Without a current cell Qt reports -1, which is taken as the first data row, so the result is at
// least 1 and never the header.
int TableGrid::Row() const { return std::max(0, currentRow()) + 1; }
void TableGrid::setRow(int row) { setCurrentCell(std::max(0, row - 1), std::max(0, currentColumn())); }
int TableGrid::Col() const { return std::max(0, currentColumn()); }
void TableGrid::setCol(int col) { setCurrentCell(std::max(0, currentRow()), col); }
// There is no separate typing buffer: this is the stored text of the current cell, and what stands
// in an open editor shows here only once it is committed.
QString TableGrid::EditText() const { return TextMatrix(Row(), Col()); }
void TableGrid::setEditText(const QString &text) { setTextMatrix(Row(), Col(), text); }

void TableGrid::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first because it makes the pressed cell current; a slot on rightClicked
    // that asks Row() and Col() then gets the cell under the pointer.
    QTableWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        emit rightClicked();
}

} // namespace claims::doctors
