/*
 * Sizes and positions windows against the free area of a screen, and derives the minimum width of
 * a list box from its items. Where a window names no screen of its own, the primary one stands in.
 * Sizing belongs before placing, because a position is worked out from the size the window has at
 * that moment.
 */
#include "platform/ui/ScreenFit.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {
// Room for the window frame and the title bar where the window system has not told them yet.
const QSize kFrame(16, 40);

const QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}
} // namespace

QSize sizeWithinScreen(const QWidget *window, const QSize &preferred)
{
    QSize size = preferred;
    if (const QScreen *screen = screenOf(window))
        size = size.boundedTo(screen->availableGeometry().size() - kFrame);
    // The minimum is applied last and so wins over the screen: a window whose layout needs 900
    // pixels of height keeps them even where 728 are free.
    return size.expandedTo(window->minimumSizeHint());
}

void resizeWithinScreen(QWidget *window, const QSize &preferred) { window->resize(sizeWithinScreen(window, preferred)); }

void placeWithinScreen(QWidget *window)
{
    const QWidget *over = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (over && !over->isVisible())
        over = nullptr;
    const QScreen *screen = over ? over->screen() : screenOf(window);
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // A window shown already knows its frame; one not shown yet is given the usual room for it.
    const QSize frame = window->isVisible() ? window->frameGeometry().size() : window->size() + kFrame;
    const QPoint centre = over ? over->frameGeometry().center() : free.center();
    // QRect::right() is left + width - 1, hence the + 1. On a free area from 0 to 1919, a frame
    // 800 wide may start at 1120 at most, so a centre at 1800 gives 1400, brought back to 1120.
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires; a frame too wide starts at the left edge.
    const int x = std::clamp(centre.x() - frame.width() / 2, free.left(), std::max(free.left(), free.right() + 1 - frame.width()));
    const int y = std::clamp(centre.y() - frame.height() / 2, free.top(), std::max(free.top(), free.bottom() + 1 - frame.height()));
    window->move(x, y);
}

void placeAtTopCentre(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    window->move(free.x() + std::max(0, (free.width() - window->frameGeometry().width()) / 2), free.y());
}

void keepItemsWhole(QComboBox *box)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto fit = [box] {
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        const QSize text(widest, box->fontMetrics().height());
        box->setMinimumWidth(widest > 0 ? box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width() : 0);
    };
    // These signals come from the model the box has at this call, so a different model must be set
    // beforehand.
    QAbstractItemModel *model = box->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box, fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, box, fit);
    fit();
}

} // namespace ui
