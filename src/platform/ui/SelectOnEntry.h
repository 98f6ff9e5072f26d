#pragma once

class QAbstractItemView;
class QLineEdit;

namespace ui {

// A box that opens holding a value the clerk usually replaces ("0.00"): entering it by a click,
// Tab or the window moving the focus selects its whole text, so the first key typed replaces it
// instead of being added behind it. A click in a box that already has the focus places the cursor
// as usual.
void selectOnEntry(QLineEdit *box);
// The same for every cell a grid's default editor opens on: the cell's text opens selected, so
// that "4500" typed into a cell showing 0.00 gives 4500, not 0.004500.
void selectOnEntry(QAbstractItemView *grid);

} // namespace ui
