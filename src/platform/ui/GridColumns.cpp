#include "platform/ui/GridColumns.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace ui {

void fitColumnsToContents(QTableView *view, int sampleRows)
{
    QHeaderView *header = view->horizontalHeader();
    header->setStretchLastSection(true);
    header->setResizeContentsPrecision(sampleRows);
    const int widest = std::max(320, view->viewport()->width() / 2);
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        view->resizeColumnToContents(c);
        if (header->sectionSize(c) > widest)
            header->resizeSection(c, widest);
    }
}

} // namespace ui
