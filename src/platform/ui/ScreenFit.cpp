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
    QAbstractItemModel *model = box->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box, fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, box, fit);
    fit();
}

} // namespace ui
