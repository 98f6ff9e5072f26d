#pragma once
#include <functional>

class QAbstractItemView;
class QApplication;
class QLineEdit;
class QString;

namespace ui {

// A box that holds a value the clerk usually replaces (an amount, "0.00"): entering it by a
// click, Tab or the window moving the focus selects its whole text, so the first key typed
// replaces it instead of being added behind it. A click in a box that already has the focus places
// the cursor as usual; a double-click selects the whole text (never one word of an amount: "00" of
// "0.00", "1234" of "1234.50").
//
// Every amount box of every window is such a box, by one rule kept on the application
// (installAmountSelection): a box the clerk can type in that is an amount box (ui::AmountBox), or
// that holds an amount written with its decimals ("1234.50", "1,234.50", "0.00") or a bare "0", or
// that a window named with selectOnEntry (a box whose amount may stand without decimals).

// Makes `box` such a box. `applies`, when given, says whether the box edits such a value now (a
// grid's box laid over one cell and then another); it decides for the box in place of the rule.
void selectOnEntry(QLineEdit *box, std::function<bool()> applies = {});
// The same for every cell a grid's default editor opens on: the cell's text opens selected,
// however the editor opens (a click, a double-click, F2, a key typed), so that "4500" typed into a
// cell showing 0.00 gives 4500, not 0.004500.
void selectOnEntry(QAbstractItemView *grid);
// Whether a box shows an amount written with its decimals, the way every window shows one, or
// the bare "0" some open with (unlike shared::isAmountText, "1250" is not one).
bool showsAnAmount(const QString &text);
// The rule above, installed once on the application (ui::Application does it; the first
// selectOnEntry does it too).
void installAmountSelection(QApplication &app);

} // namespace ui
