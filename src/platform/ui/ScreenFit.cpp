#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

void resizeWithinScreen(QWidget *window, const QSize &preferred)
{
    QSize size = preferred;
    if (const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40)); // the frame and title bar
    window->resize(size.expandedTo(window->minimumSizeHint()));
}

void placeAtTopCentre(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    window->move(free.x() + std::max(0, (free.width() - window->frameGeometry().width()) / 2), free.y());
}

} // namespace ui
