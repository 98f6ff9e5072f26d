#pragma once
#include <QSize>

class QComboBox;
class QWidget;

namespace ui {

// Gives a window its preferred size, made smaller where the screen's free area (less room for
// the window frame) is smaller, so that no part of a new window lies off the screen.
void resizeWithinScreen(QWidget *window, const QSize &preferred);
// The size resizeWithinScreen gives the window for `preferred`.
QSize sizeWithinScreen(const QWidget *window, const QSize &preferred);

// Places a window over the middle of its parent window (of its screen when it has none), moved
// so that the whole window with its frame and title bar lies inside the screen's free area.
void placeWithinScreen(QWidget *window);

// Places a window at the top edge of its screen's free area, centred across it.
void placeAtTopCentre(QWidget *window);

// Keeps a list box at least as wide as its longest item, whenever its items are filled or
// changed, so that no layout squeezes a chosen item ("INDIVIDUALLY PAYING") short.
void keepItemsWhole(QComboBox *box);

} // namespace ui
