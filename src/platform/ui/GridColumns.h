#pragma once

class QTableView;

namespace ui {

// Sizes the shown columns of a list to their headings and contents, reading only the first
// `sampleRows` rows so that a long list costs no more than a short one. No column grows wider
// than half the view (a long address does not push the others out of sight), hidden columns stay
// hidden, and the last column takes the width that is left.
void fitColumnsToContents(QTableView *view, int sampleRows = 200);

// Widens each shown column that its heading or cells do not fit in; columns wider than their
// contents keep their designed width. For grids laid out with fixed widths. As above, only the
// first `sampleRows` rows (and those in view) are read, so that a long list costs no more than a
// short one.
void widenColumnsToContents(QTableView *view, int sampleRows = 200);

// Gives a grid the height of its heading and `rows` rows (and of its horizontal scroll bar when
// it may show one), so that a small fixed grid takes no more room than it needs.
void fitHeightToRows(QTableView *view, int rows);

// Makes a grid at least as wide as its shown columns (and its vertical scroll bar when it may show
// one), so that none of them is cut off.
void fitWidthToColumns(QTableView *view);

// Makes a grid at least as wide as its shown columns' headings need (and its vertical scroll bar
// when it may show one): for a grid whose columns share the width it is given, so that its least
// width does not follow what its cells happen to hold.
void fitWidthToHeadings(QTableView *view);

} // namespace ui
