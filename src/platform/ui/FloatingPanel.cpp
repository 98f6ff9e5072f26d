/*
 * Keeps a panel floating over a host widget by means of an event filter instead of a layout.
 * floatOver reparents the panel and attaches a PanelPlacer, which works out size and position
 * afresh at each show of the panel and each resize of the host. The PanelPlacement function only
 * proposes a top left corner in host coordinates; the placer then clamps it so the panel stays
 * inside.
 */
#include "platform/ui/FloatingPanel.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

class PanelPlacer : public QObject {
public:
    // The panel is the placer's QObject parent, so the placer is deleted with it.
    PanelPlacer(QWidget *panel, QWidget *host, PanelPlacement place) : QObject(panel), panel_(panel), host_(host), place_(std::move(place))
    {
        panel->installEventFilter(this);
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched == panel_ && event->type() == QEvent::Show) || (watched == host_ && event->type() == QEvent::Resize))
            placePanel();
        return QObject::eventFilter(watched, event);
    }

private:
    void placePanel()
    {
        const QSize host = host_->size();
        const QSize size = panel_->sizeHint().expandedTo(panel_->minimumSizeHint()).boundedTo(host);
        QPoint at = place_(size, host);
        at.setX(std::clamp(at.x(), 0, std::max(0, host.width() - size.width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, host.height() - size.height())));
        panel_->setGeometry(QRect(at, size));
        panel_->raise();
    }

    QWidget *panel_;
    QWidget *host_;
    PanelPlacement place_;
};

} // namespace

void floatOver(QWidget *panel, QWidget *host, PanelPlacement place)
{
    // Read before setParent, which hides the widget itself. The explicit hide afterwards keeps a
    // hidden panel from appearing along with its host.
    const bool wasHidden = panel->isHidden();
    panel->setParent(host);
    panel->setAutoFillBackground(true);
    if (wasHidden)
        panel->hide();
    new PanelPlacer(panel, host, std::move(place));
}

PanelPlacement centred()
{
    return [](const QSize &panel, const QSize &host) { return QPoint((host.width() - panel.width()) / 2, (host.height() - panel.height()) / 2); };
}

PanelPlacement lowerRight(int bottomMargin, int rightMargin)
{
    return [bottomMargin, rightMargin](const QSize &panel, const QSize &host) {
        // A 200 by 100 panel in an 800 by 600 host, with margins 20 below and 8 right, lands at
        // (592, 480).
        return QPoint(host.width() - panel.width() - rightMargin, host.height() - panel.height() - bottomMargin);
    };
}

} // namespace ui
