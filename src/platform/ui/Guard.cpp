/*
 * Turns an exception that stopped a handler into one message for the clerk. The sender's caption
 * and object names become the handler's name, the exception becomes text, and both public report
 * functions end in showError. That clears the hourglass, runs the registered reset hooks and only
 * then opens the prompt. The hooks sit in one process-wide list that onHandlerError fills and
 * showError prunes.
 */
#include "platform/ui/Guard.h"

#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QVector>
#include <QWidget>

namespace ui {

namespace {

struct ResetHook {
    QPointer<QObject> owner;
    std::function<void()> reset;
};

// Built on first use, so a hook can be registered however early the call comes.
QVector<ResetHook> &resetHooks()
{
    static QVector<ResetHook> hooks;
    return hooks;
}

// Qt's own children (viewports, scroll bars) carry names such as "qt_scrollarea_viewport" or none.
bool isNamed(const QObject *o) { return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")); }

// The window a sender sits in; a menu's popup counts as part of the window that owns the menu.
QWidget *windowOf(const QObject *o)
{
    for (; o; o = o->parent()) {
        auto *w = qobject_cast<QWidget *>(const_cast<QObject *>(o));
        // A popup menu is itself a window to Qt, so the climb goes on through it to its parent.
        if (w && w->isWindow() && !qobject_cast<QMenu *>(w))
            return w;
    }
    return nullptr;
}

QString captionOf(const QObject *o)
{
    QString caption;
    if (auto *a = qobject_cast<const QAction *>(o))
        caption = a->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(o))
        caption = b->text();
    return caption.remove(QLatin1Char('&')).simplified();
}

} // namespace

QString describeHandler(const QObject *sender)
{
    if (!sender)
        return {};
    const QString caption = captionOf(sender);
    // A sender without a name of its own is placed by its nearest named ancestor.
    const QObject *named = sender;
    while (named && !isNamed(named))
        named = named->parent();
    QString place = named ? named->objectName() : QString();
    const QWidget *window = windowOf(named ? named : sender);
    // The window is put in front only when it is not the named object itself: a sender frmMain
    // gives "frmMain", not "frmMain.frmMain".
    if (window && window != named && isNamed(window))
        place = place.isEmpty() ? window->objectName() : window->objectName() + QLatin1Char('.') + place;
    if (caption.isEmpty())
        return place.isEmpty() ? QString::fromLatin1(sender->metaObject()->className()) : place;
    return place.isEmpty() ? QStringLiteral("\"%1\"").arg(caption) : QStringLiteral("\"%1\" (%2)").arg(caption, place);
}

QString handlerErrorText(const QString &what, const QString &message)
{
    const QString head = what.isEmpty() ? QStringLiteral("The command could not be completed.")
                                        : QStringLiteral("%1 could not be completed.").arg(what);
    return message.isEmpty() ? head : head + QStringLiteral("\n\n") + message;
}

// A null owner looks like a destroyed one, so its hook is discarded at the next error without
// running.
void onHandlerError(QObject *owner, std::function<void()> reset) { resetHooks().append({owner, std::move(reset)}); }

namespace {

// The pointer must hold an exception, as rethrowing a null one is undefined. db::Error is caught
// first so that its message() is used.
QString errorMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const db::Error &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

void showError(const QString &text, const QString &title, QWidget *parent)
{
    // The hourglass of the handler that stopped would otherwise stay up for good.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QVector<ResetHook> &hooks = resetHooks();
    hooks.removeIf([](const ResetHook &h) { return h.owner.isNull(); });
    // The loop runs over a copy because a hook may register another and so change the list.
    const QVector<ResetHook> current = hooks;
    for (const ResetHook &h : current) {
        // Checked again although the list was just pruned: an earlier hook may have destroyed this
        // owner.
        if (h.owner.isNull() || !h.reset)
            continue;
        try {
            h.reset();
        } catch (...) {
            // A hook that fails must not hide the error being shown.
        }
    }
    Prompt::message(text, title, Prompt::Icon::Critical, Prompt::Buttons::Ok, Prompt::Answer::Ok, parent);
}

} // namespace

void reportHandlerError(std::exception_ptr error, const QString &what, QWidget *parent)
{
    showError(handlerErrorText(what, errorMessage(error)), QStringLiteral("Error"), parent);
}

void reportFailure(std::exception_ptr error, const Failure &failure, QWidget *parent)
{
    // The two texts are joined as they are, so failure.text must bring its own closing space or
    // line break.
    showError(failure.text + errorMessage(error), failure.title, parent);
}

namespace detail {

QWidget *promptParent(const QObject *context, const QObject *sender)
{
    // The receiver's window comes first, then the sender's; with neither, the prompt gets no
    // parent.
    if (QWidget *w = windowOf(context))
        return w;
    return windowOf(sender);
}

} // namespace detail

} // namespace ui
