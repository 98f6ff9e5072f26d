#include "claims/entry/doctors/TableGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace claims::doctors {

TableGrid::TableGrid(int cols, QWidget *parent) : QTableWidget(1, cols, parent), locked_(cols), align_(cols, Qt::AlignLeft | Qt::AlignVCenter)
{
    verticalHeader()->setVisible(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setCurrentCell(0, std::min(1, cols - 1));
}

void TableGrid::setFormatString(const QString &format)
{
    const QStringList parts = format.split(QLatin1Char('|'));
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
        align_[c] = a | Qt::AlignVCenter;
        setHorizontalHeaderItem(c, new QTableWidgetItem(cap));
    }
}

void TableGrid::setColumnWidthTwips(int col, int twips) { setColumnWidth(col, twips / 15); }

void TableGrid::setColumnLocked(int col, bool locked)
{
    if (col >= 0 && col < locked_.size())
        locked_[col] = locked;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *it = item(r, col))
            it->setFlags(locked ? (it->flags() & ~Qt::ItemIsEditable) : (it->flags() | Qt::ItemIsEditable));
}

void TableGrid::setRows(int rows) { setRowCount(std::max(0, rows - 1)); }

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
    if (row - 1 >= rowCount() || col >= columnCount())
        return;
    QTableWidgetItem *it = item(row - 1, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(align_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
        if (locked_.value(col))
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        setItem(row - 1, col, it);
    }
    it->setText(text);
}

void TableGrid::RemoveRow(int row)
{
    if (row >= 1 && row - 1 < rowCount())
        removeRow(row - 1);
}

int TableGrid::Row() const { return std::max(0, currentRow()) + 1; }
void TableGrid::setRow(int row) { setCurrentCell(std::max(0, row - 1), std::max(0, currentColumn())); }
int TableGrid::Col() const { return std::max(0, currentColumn()); }
void TableGrid::setCol(int col) { setCurrentCell(std::max(0, currentRow()), col); }
QString TableGrid::EditText() const { return TextMatrix(Row(), Col()); }
void TableGrid::setEditText(const QString &text) { setTextMatrix(Row(), Col(), text); }

void TableGrid::mousePressEvent(QMouseEvent *event)
{
    QTableWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        emit rightClicked();
}

} // namespace claims::doctors
