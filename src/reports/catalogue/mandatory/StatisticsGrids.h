#pragma once
// The statistics grids of the mandatory monthly report as data: each grid's header, rows, fixed
// labels, numbered rows and the type letter its rows are stored under, and the few rules every
// grid shares (filling a grid from a result, blanking, reading its rows for the save).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace ui {
class GridModel;
}

namespace reports::mandatory {

struct GridLayout {
    const char *name;        // the grid's objectName
    const char *frame;       // the caption of the frame around it
    const char *header;      // the FormatString
    int cols = 4;
    int dataRows = 0;        // rows under the header
    int numbered = 0;        // rows 1..numbered show their number in column 0
    QString type;            // the stored type letter; empty: never stored
    int savedRows = 0;       // rows 1..savedRows are stored
    QStringList labels;      // descriptions of rows 1.. written at set-up
    bool labelsFixed = true; // the labels stay whatever a load brings; otherwise a load's description replaces them
    bool blankUnreached = true; // a load blanks the description of a row its result does not reach
    int descCol = 1;         // the description's column
    int nhipCol = 2;         // the NHIP count's column
    int nonNhipCol = 3;      // the NONNHIP count's column
    bool descriptionLocked = false;
    int fixedCols = 1;       // label columns at the left
};

// One line of a result: its description and its two counts (an invalid or null count shows empty).
struct StatisticsLine {
    QString description;
    QVariant nhip, nonNhip;
};

// One stored row: the grid's type letter, the description with apostrophes made backticks, the
// counts as whole numbers and the row number in its grid.
struct SavedRow {
    QString type;
    QString description;
    qint64 nhip = 0;
    qint64 nonNhip = 0;
    int row = 0;
};

// Sets a grid up: columns, header, locks, count columns, rows, row numbers and fixed labels.
void setUpGrid(ui::GridModel &grid, const GridLayout &layout);

// How a count from a source is written: compiled counts as returned; stored counts blank when 0.
enum class Counts { AsReturned, ZeroBlank };
QString countText(const QVariant &count, Counts rule);

// Writes the lines into rows 1.. (at most the grid's data rows) and blanks the rows they do not
// reach; fixed labels stay. Descriptions show as the clerk typed them (shownDescription).
void fillGrid(ui::GridModel &grid, const GridLayout &layout, const QVector<StatisticsLine> &lines, Counts rule);

// The stored rows of a grid, in row order.
QVector<SavedRow> savedRows(const ui::GridModel &grid, const GridLayout &layout);

// The description as stored: every apostrophe a backtick.
QString storedDescription(const QString &text);
// A stored description as the grid shows it, compiled or reloaded alike: every backtick the
// apostrophe it stands for ("Patient`s request" shows "Patient's request").
QString shownDescription(const QString &text);

} // namespace reports::mandatory
