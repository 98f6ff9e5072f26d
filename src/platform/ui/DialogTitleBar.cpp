#include "platform/ui/DialogTitleBar.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QVariant>
#include <QWindow>

namespace ui {

namespace {
// The property that names a sizable window.
const char kSizable[] = "claimsSizableWindow";
} // namespace

Qt::WindowFlags dialogTitleBar(Qt::WindowFlags flags, TitleBar kind)
{
    const Qt::WindowFlags type = flags & Qt::WindowType_Mask;
    if ((type != Qt::Dialog && type != Qt::Window) || flags.testFlag(Qt::FramelessWindowHint))
        return flags;
    const Qt::WindowFlags setAside = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    flags = kind == TitleBar::Sizable ? flags | setAside : flags & ~setAside;
    // A dialog that chose its title bar keeps its choice (the splash has no close box).
    if (flags.testFlag(Qt::CustomizeWindowHint))
        return flags;
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void setSizableWindow(QWidget *dialog)
{
    if (!dialog)
        return;
    dialog->setProperty(kSizable, true);
    if (dialog->isVisible())
        useDialogTitleBar(dialog);
}

TitleBar titleBarOf(const QWidget *dialog) { return dialog && dialog->property(kSizable).toBool() ? TitleBar::Sizable : TitleBar::Dialog; }

void useDialogTitleBar(QWidget *dialog)
{
    if (!dialog || !dialog->isWindow())
        return;
    const Qt::WindowFlags flags = dialogTitleBar(dialog->windowFlags(), titleBarOf(dialog));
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
