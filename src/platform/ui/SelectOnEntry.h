#pragma once
#include <functional>

class QAbstractItemView;
class QLineEdit;

namespace ui {

// A box that opens holding a value the clerk usually replaces ("0.00"): entering it by a click,
// Tab or the window moving the focus selects its whole text, so the first key typed replaces it
// instead of being added behind it. A click in a box that already has the focus places the cursor
// as usual; a double-click selects the whole text (never one word of an amount: "00" of "0.00").
// `applies`, when given, says whether the box edits such a value now (a grid's box laid over one
// cell and then another).
void selectOnEntry(QLineEdit *box, std::function<bool()> applies = {});
// The same for every cell a grid's default editor opens on: the cell's text opens selected,
// however the editor opens (a click, a double-click, F2, a key typed), so that "4500" typed into a
// cell showing 0.00 gives 4500, not 0.004500.
void selectOnEntry(QAbstractItemView *grid);

} // namespace ui
