#pragma once
#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

namespace ui {

// Makes `panel` float over `host` instead of taking a place in its layout, as a frame that a
// command shows over the form (print options, a "please wait" notice): showing it never makes
// the window grow. Each time the panel shows or the host is resized, the panel takes its size
// hint (no larger than the host) and the position `place` gives for that size and the host's
// size, and comes to the front.
using PanelPlacement = std::function<QPoint(const QSize &panel, const QSize &host)>;
void floatOver(QWidget *panel, QWidget *host, PanelPlacement place);

// Placements: the middle of the host; the host's lower right corner, `bottomMargin` pixels up.
PanelPlacement centred();
PanelPlacement lowerRight(int bottomMargin, int rightMargin = 8);

} // namespace ui
