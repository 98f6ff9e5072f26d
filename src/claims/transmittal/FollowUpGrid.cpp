/*
 * Fills a table widget from list rows and a heading format, and makes the read-only grids that
 * show them. showRows rebuilds headings, cells, colours, widths and hidden rows on each call, so
 * it can be run again on the same grid after a reload or a change of ticks.
 */
#include "claims/transmittal/FollowUpGrid.h"

#include "platform/ui/GridColumns.h"

#include <QHeaderView>
#include <QTableWidget>

namespace claims::transmittal {

QString tickPicture(bool ticked) { return ticked ? QStringLiteral("\u2611") : QStringLiteral("\u2610"); }

void showRows(QTableWidget *grid, const QVector<ListRow> &rows, const QString &format, const QVector<int> &twips, int pictureCol,
              const std::function<bool(int)> &ticked)
{
    const QStringList heads = format.split(QLatin1Char('|'));
    // The widths decide how many columns there are; a heading missing from the format becomes an
    // empty text.
    const int cols = int(twips.size());
    // Painting stays off until the grid is filled, so the rebuild does not flicker.
    grid->setUpdatesEnabled(false);
    grid->clear();
    grid->setColumnCount(cols);
    grid->setRowCount(int(rows.size()));
    for (int col = 0; col < cols; ++col) {
        QString h = heads.value(col);
        Qt::Alignment align = Qt::AlignLeft;
        if (h.startsWith(QLatin1Char('^')))
            align = Qt::AlignHCenter;
        else if (h.startsWith(QLatin1Char('>')))
            align = Qt::AlignRight;
        // The empty test must come first, because at(0) needs a character.
        if (!h.isEmpty() && QStringLiteral("<^>").contains(h.at(0)))
            h.remove(0, 1);
        auto *head = new QTableWidgetItem(h.trimmed());
        grid->setHorizontalHeaderItem(col, head);
        grid->setColumnHidden(col, twips[col] == 0);
        // At 15 twips to the pixel, 800 twips become 53 pixels.
        if (twips[col] > 0)
            grid->setColumnWidth(col, twips[col] / 15);
        for (int r = 0; r < rows.size(); ++r) {
            // Without a ticked function the picture column shows its own cell text.
            auto *item = new QTableWidgetItem(col == pictureCol && ticked ? tickPicture(ticked(r)) : rows[r].cell(col));
            item->setTextAlignment(align | Qt::AlignVCenter);
            if (ticked && ticked(r))
                item->setBackground(markedColour());
            grid->setItem(r, col, item);
        }
    }
    // Set for shown rows too, since clear() does not undo the hiding left by an earlier list.
    for (int r = 0; r < rows.size(); ++r)
        grid->setRowHidden(r, rows[r].hidden);
    // An amount or a name wider than its designed column widens it ("16,800...." otherwise).
    ui::widenColumnsToContents(grid);
    grid->setUpdatesEnabled(true);
}

QTableWidget *newListGrid(const QString &objectName, QWidget *parent)
{
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(objectName);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(18);
    return grid;
}

} // namespace claims::transmittal
