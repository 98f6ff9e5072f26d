#include "platform/ui/LeaveCheck.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

namespace ui {

namespace {

int returning = 0;

// Watches the clerk's next step out of a refused box (holdAfterRefusal).
class LeaveEater : public QObject {
public:
    static void watch(QWidget *box, bool keys)
    {
        for (QObject *other : box->findChildren<QObject *>(kName, Qt::FindDirectChildrenOnly))
            static_cast<LeaveEater *>(other)->done();
        qApp->installEventFilter(new LeaveEater(box, keys));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!box_ || done_)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        const bool inBox = w && (w == box_ || box_->isAncestorOf(w));
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A click in the box, or in another window, is not a step out of it to a command.
            if (inBox || !w || w->window() != box_->window()) {
                done();
                return false;
            }
            eating_ = true;
            if (box_->isEnabled())
                focusBack(box_);
            return true;
        case QEvent::MouseButtonRelease:
            if (!eating_)
                return false;
            done();
            return true;
        case QEvent::ShortcutOverride:
            if (!keys_ || !inBox || !mayBeShortcut(event))
                return false;
            event->accept();
            return true;
        case QEvent::KeyPress: {
            if (!inBox)
                return false;
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (!keys_) {
                if (!isModifierKey(key))
                    done();
                return false;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
            if (!isModifierKey(key) && !mayBeShortcut(event))
                done(); // the clerk types again, or leaves with Tab
            return mayBeShortcut(event);
        }
        default: return false;
        }
    }

private:
    static inline const QString kName = QStringLiteral("leaveEater");
    LeaveEater(QWidget *box, bool keys) : QObject(box), box_(box), keys_(keys) { setObjectName(kName); }
    void done()
    {
        done_ = true;
        deleteLater();
    }
    QPointer<QWidget> box_;
    bool keys_;
    bool eating_ = false;
    bool done_ = false;
};

// The check of a box on leaving (checkOnLeaving) and the text the box held before the clerk
// changed it.
class LeaveCheck : public QObject {
public:
    LeaveCheck(QLineEdit *box, std::function<bool()> check) : QObject(box), box_(box), check_(std::move(check)), held_(box->text())
    {
        setObjectName(QStringLiteral("leaveCheck"));
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::FocusIn && !box_->isModified())
            held_ = box_->text();
        if (event->type() != QEvent::FocusOut || checking_ || returningFocus())
            return false;
        // A message box or a menu taking the focus for a moment is not the clerk leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !box_->isModified() || box_->isReadOnly())
            return false;
        const QScopedValueRollback<bool> checking(checking_, true);
        if (check_()) {
            held_ = box_->text();
            return false;
        }
        box_->setText(held_); // not modified: leaving again is not checked
        box_->selectAll();
        // Back once the focus has settled where the clerk sent it; a click is not passed on.
        QTimer::singleShot(0, box_, [box = box_] {
            focusBack(box);
            box->selectAll();
        });
        if (reason == Qt::MouseFocusReason)
            holdAfterRefusal(box_, false);
        return false;
    }

private:
    QLineEdit *box_;
    std::function<bool()> check_;
    QString held_;
    bool checking_ = false;
};

} // namespace

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

bool mayBeShortcut(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    return !isModifierKey(key->key()) &&
           ((key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) || (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35));
}

void focusBack(QWidget *box)
{
    if (!box || !box->isEnabled())
        return;
    ++returning;
    box->setFocus(Qt::OtherFocusReason);
    --returning;
}

bool returningFocus() { return returning > 0; }

void holdAfterRefusal(QWidget *box, bool keys)
{
    if (box)
        LeaveEater::watch(box, keys);
}

void checkOnLeaving(QLineEdit *box, std::function<bool()> check)
{
    if (!box)
        return;
    delete box->findChild<QObject *>(QStringLiteral("leaveCheck"), Qt::FindDirectChildrenOnly);
    new LeaveCheck(box, std::move(check));
}

} // namespace ui
