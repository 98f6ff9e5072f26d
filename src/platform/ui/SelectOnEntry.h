#pragma once

class QLineEdit;

namespace ui {

// A box that opens holding a value the clerk usually replaces ("0.00"): entering it by a click,
// Tab or the window moving the focus selects its whole text, so the first key typed replaces it
// instead of being added behind it. A click in a box that already has the focus places the cursor
// as usual.
void selectOnEntry(QLineEdit *box);

} // namespace ui
