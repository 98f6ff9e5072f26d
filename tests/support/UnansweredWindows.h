#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace testing_support {

// A window that no test script answers: a modal dialog or message box (or a menu run with exec)
// that stays up while the program waits for the clerk, with nothing else to do, for `idleLimitMs`,
// fails the running test, naming the window, and is closed (Escape first, then as a rejected
// dialog), so that a leak costs seconds and one red test rather than the test program's time
// limit. Only time in which the event loop waits for input counts: a script that answers the
// window with a timer, or the program's own work while the window is up, keeps it alive. The wait
// ends when the loop hands out its next event (the work that event starts, such as a password
// check of a second on a loaded machine, is no wait), and each showing of a window is a wait of
// its own (one dialog shown again for every save of a table).
class UnansweredWindows : public QObject {
public:
    explicit UnansweredWindows(int idleLimitMs, QObject *parent = nullptr);

    // Forgets the window watched so far (each test starts afresh).
    void restart();

    // The window's class, object name and title, as the failure names it.
    static QString describe(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check();
    void endWait();
    void close(QWidget *window, bool firmly);

    int limitMs_;
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 blockedSince_ = -1;
    qint64 idleMs_ = 0;
    QPointer<QWidget> watched_;
    int showings_ = 0; // of the watched window since it was first seen
    bool reported_ = false;
};

} // namespace testing_support
