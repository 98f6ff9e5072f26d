#include "platform/ui/DialogTitleBar.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

namespace ui {

Qt::WindowFlags dialogTitleBar(Qt::WindowFlags flags)
{
    const Qt::WindowFlags type = flags & Qt::WindowType_Mask;
    if ((type != Qt::Dialog && type != Qt::Window) || flags.testFlag(Qt::FramelessWindowHint))
        return flags;
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // A dialog that chose its title bar keeps its choice (the splash has no close box).
    if (flags.testFlag(Qt::CustomizeWindowHint))
        return flags;
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void useDialogTitleBar(QWidget *dialog)
{
    if (!dialog || !dialog->isWindow())
        return;
    const Qt::WindowFlags flags = dialogTitleBar(dialog->windowFlags());
    if (flags == dialog->windowFlags())
        return;
    // The window system is told directly when the dialog's window exists already (it is about to
    // be mapped); otherwise the flags are the widget's own and its window is made with them.
    if (QWindow *window = dialog->windowHandle()) {
        dialog->overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        dialog->setWindowFlags(flags);
    }
}

namespace {

// Catches each dialog's show before its window is mapped.
class TitleBars : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QDialog *>(watched))
                useDialogTitleBar(dialog);
        return false;
    }
};

} // namespace

void installDialogTitleBars(QApplication &app) { app.installEventFilter(new TitleBars(&app)); }

} // namespace ui
