#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

void resizeWithinScreen(QWidget *window, const QSize &preferred)
{
    QSize size = preferred;
    if (const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40)); // the frame and title bar
    window->resize(size.expandedTo(window->minimumSizeHint()));
}

} // namespace ui
