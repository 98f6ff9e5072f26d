#pragma once
#include "claims/transmittal/FollowUpRows.h"

#include <QColor>
#include <functional>

class QTableWidget;

namespace claims::transmittal {

// The colour of a ticked row (hex 9DD8F7 in the original's blue-green-red order).
inline QColor markedColour() { return QColor(247, 216, 157); }
// The pictures of the mark column: a ticked and an empty box.
QString tickPicture(bool ticked);

// Shows the rows of a follow-up list: headings from a format text ("|"-separated, each led by
// "<", "^" or ">"), widths in twips (0 hides the column), hidden rows hidden. With `ticked`, the
// mark picture goes into `pictureCol` and ticked rows take the marked colour.
void showRows(QTableWidget *grid, const QVector<ListRow> &rows, const QString &format, const QVector<int> &twips, int pictureCol = -1,
              const std::function<bool(int)> &ticked = {});

// A list grid: read-only cells, whole-row selection.
QTableWidget *newListGrid(const QString &objectName, QWidget *parent);

} // namespace claims::transmittal
