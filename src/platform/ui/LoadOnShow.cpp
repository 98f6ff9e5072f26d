/*
 * Attaches an event filter to a window that, on a Show event, asks whether the data is loaded and,
 * if not, runs the load under guard before the window handles the event.
 */
#include "platform/ui/LoadOnShow.h"

#include "platform/ui/Guard.h"

#include <QEvent>
#include <QWidget>

namespace ui {

namespace {

class ShowLoader : public QObject {
public:
    ShowLoader(QWidget *window, QString caption, std::function<bool()> isLoaded, std::function<void()> load)
        : QObject(window), window_(window), caption_(std::move(caption)), isLoaded_(std::move(isLoaded)), load_(std::move(load))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && !isLoaded_())
            guard(caption_.isEmpty() ? window_->windowTitle() : caption_, load_, window_);
        // False passes the event on, so the window still gets its Show event when a load ran.
        return false;
    }

private:
    QWidget *window_;
    QString caption_;
    std::function<bool()> isLoaded_;
    std::function<void()> load_;
};

} // namespace

void loadOnShow(QWidget *window, const QString &caption, std::function<bool()> isLoaded, std::function<void()> load)
{
    // The window, as parent, deletes the filter.
    new ShowLoader(window, caption, std::move(isLoaded), std::move(load));
}

} // namespace ui
