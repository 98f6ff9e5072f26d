/*
 * Sizes table views from their headers, frames and scroll bars. The column functions set section
 * widths from sampled contents, while the fit functions turn the resulting lengths into a fixed
 * height or a least width for the whole view. Since fitWidthToColumns reads the widths as they
 * stand, it belongs after whatever sets them.
 */
#include "platform/ui/GridColumns.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

namespace ui {

void fitColumnsToContents(QTableView *view, int sampleRows)
{
    QHeaderView *header = view->horizontalHeader();
    header->setStretchLastSection(true);
    header->setResizeContentsPrecision(sampleRows);
    // A viewport 1000 pixels wide caps a column at 500; one 400 wide caps it at 320, not 200.
    const int widest = std::max(320, view->viewport()->width() / 2);
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        view->resizeColumnToContents(c);
        if (header->sectionSize(c) > widest)
            header->resizeSection(c, widest);
    }
}

void widenColumnsToContents(QTableView *view, int sampleRows)
{
    QHeaderView *header = view->horizontalHeader();
    header->setResizeContentsPrecision(sampleRows);
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        // The width before resizing is the floor: designed at 120, a column whose contents need 90
        // goes back to 120, and one that needs 150 stays at 150.
        const int designed = header->sectionSize(c);
        view->resizeColumnToContents(c);
        if (header->sectionSize(c) < designed)
            header->resizeSection(c, designed);
    }
}

} // namespace ui

namespace ui {

void fitHeightToRows(QTableView *view, int rows)
{
    const QHeaderView *top = view->horizontalHeader();
    // Rows count at the default section size, so a row resized on its own does not change the
    // result.
    int height = 2 * view->frameWidth() + rows * view->verticalHeader()->defaultSectionSize();
    if (!top->isHidden())
        height += top->sizeHint().height();
    if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        height += view->horizontalScrollBar()->sizeHint().height();
    view->setFixedHeight(height);
}

namespace {

void setLeastWidth(QTableView *view, int columns)
{
    int width = columns + 2 * view->frameWidth();
    if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += view->verticalScrollBar()->sizeHint().width();
    // Only the minimum is set, so a layout may still make the view wider.
    view->setMinimumWidth(width);
}

} // namespace

void fitWidthToColumns(QTableView *view) { setLeastWidth(view, view->horizontalHeader()->length()); }

void fitWidthToHeadings(QTableView *view)
{
    const QHeaderView *header = view->horizontalHeader();
    int headings = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            headings += header->sectionSizeHint(c);
    setLeastWidth(view, headings);
}

} // namespace ui
