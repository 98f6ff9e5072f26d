/*
 * Fails a test that leaves a menu or modal window waiting, and closes that window so that the test
 * can go on. Dispatcher signals and an application-wide event filter add up the time the event
 * loop spends blocked, and a timer compares that sum with the limit while the same window stays on
 * top. Time spent handling events does not count.
 */
#include "support/UnansweredWindows.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

UnansweredWindows::UnansweredWindows(int idleLimitMs, QObject *parent) : QObject(parent), limitMs_(idleLimitMs)
{
    clock_.start();
    // The application object and this thread's dispatcher must exist before the watch is made.
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance(thread());
    connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] { blockedSince_ = clock_.elapsed(); });
    connect(loop, &QAbstractEventDispatcher::awake, this, [this] { endWait(); });
    // The dispatcher says it is awake only once the events it woke for have been handled: the
    // first event handed out ends the wait.
    QCoreApplication::instance()->installEventFilter(this);
    // The tick itself interrupts a blocked wait, so the idle sum keeps growing in steps of about
    // 250 ms; a limit of 5000 takes some 20 ticks.
    tick_.setInterval(250);
    connect(&tick_, &QTimer::timeout, this, &UnansweredWindows::check);
    tick_.start();
}

QString UnansweredWindows::describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\" (object name \"%3\")").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), w->objectName());
}

void UnansweredWindows::endWait()
{
    // -1 means no wait is open, so a second call for the same wake adds nothing.
    if (blockedSince_ >= 0)
        idleMs_ += clock_.elapsed() - blockedSince_;
    blockedSince_ = -1;
}

bool UnansweredWindows::eventFilter(QObject *watched, QEvent *event)
{
    endWait();
    if (event->type() == QEvent::Show && watched_ && watched == watched_)
        ++showings_;
    return false;
}

void UnansweredWindows::restart()
{
    watched_ = nullptr;
    showings_ = 0;
    idleMs_ = 0;
    reported_ = false;
}

void UnansweredWindows::check()
{
    QWidget *top = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!top)
        top = QApplication::activeModalWidget();
    // A window shown again since the last tick counts as a new wait, even if it is the same
    // object.
    if (top != watched_ || showings_ > 0) {
        restart();
        watched_ = top;
        return;
    }
    if (!top)
        return;
    if (reported_) {
        // Still up after Escape (a window that refuses to close so): ended as a rejected dialog.
        close(top, true);
        return;
    }
    if (idleMs_ < limitMs_)
        return;
    ADD_FAILURE() << "A window that no test script answers was left waiting for " << QString::number(idleMs_ / 1000.0, 'f', 1).toStdString()
                  << " s and is closed: " << describe(top).toStdString();
    reported_ = true;
    close(top, false);
}

void UnansweredWindows::close(QWidget *window, bool firmly)
{
    if (auto *dialog = qobject_cast<QDialog *>(window)) {
        // The qualified call bypasses overrides of done, while reject below can be overridden by a
        // dialog that refuses to close.
        if (firmly)
            dialog->QDialog::done(QDialog::Rejected);
        else
            dialog->reject();
    } else if (firmly) {
        window->hide();
    } else {
        window->close();
    }
}

} // namespace testing_support
