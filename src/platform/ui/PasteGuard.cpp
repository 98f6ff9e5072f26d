/*
 * Catches the pastes that reach a line edit as key, menu, drag or mouse events and brings them to
 * one path: the range to replace is found, the whole resulting text is built and judged, and it is
 * then written in or refused. The filter is a child of its box under a fixed object name, by which
 * the two free functions find it again: one replaces it, the other hands it text directly.
 */
#include "platform/ui/PasteGuard.h"

#include "platform/ui/TypedInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace ui {

namespace {

class PasteFilter : public QObject {
public:
    PasteFilter(QLineEdit *box, std::function<PasteVerdict(const QString &)> judge) : QObject(box), box_(box), judge_(std::move(judge))
    {
        setObjectName(QStringLiteral("PasteGuard"));
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A read-only or disabled box is left to Qt's own handling.
        if (watched != box_ || box_->isReadOnly() || !box_->isEnabled())
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool shiftInsert = key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier;
            if (key->matches(QKeySequence::Paste) || shiftInsert) {
                pasteAtCursor(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
                // True stops the line edit from pasting a second time by itself.
                return true;
            }
            break;
        }
        case QEvent::ShortcutOverride: {
            // The paste keys belong to the box while it has the focus, not to a window shortcut.
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Paste)) {
                // An accepted override makes Qt deliver the key as a KeyPress, which the case
                // above handles.
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::ContextMenu: {
            auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            QMenu *menu = box_->createStandardContextMenu();
            if (QAction *paste = pasteAction(menu)) {
                // Cuts the action off from the line edit's own paste, which would otherwise run
                // beside the judged one.
                QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
                QObject::connect(paste, &QAction::triggered, this,
                                 [this] { pasteAtCursor(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
            }
            // exec() runs a nested event loop in which the menu may be destroyed with its box; the
            // pointer is then null and the delete does nothing.
            const QPointer<QMenu> shown(menu);
            menu->exec(menuEvent->globalPos());
            delete shown.data();
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDropEvent *>(event);
            if (drag->mimeData()->hasText()) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (drop->mimeData()->hasText()) {
                // Equal ends make this an insertion at the drop point: nothing is replaced, not
                // even a selection.
                const int at = box_->cursorPositionAt(drop->position().toPoint());
                paste(drop->mimeData()->text(), at, at);
                drop->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
                const int at = box_->cursorPositionAt(mouse->position().toPoint());
                paste(QGuiApplication::clipboard()->text(QClipboard::Selection), at, at);
                return true;
            }
            break;
        }
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

public:
    // `text` pasted at the caret, in place of the selection.
    void pasteAtCursor(const QString &text)
    {
        // With "cd" selected in "abcdef" the range is 2 to 4.
        if (box_->hasSelectedText()) {
            const int start = box_->selectionStart();
            paste(text, start, start + int(box_->selectedText().size()));
        } else {
            paste(text, box_->cursorPosition(), box_->cursorPosition());
        }
    }

private:
    // The standard menu's Paste ("&Paste" followed by its shortcut).
    static QAction *pasteAction(const QMenu *menu)
    {
        for (QAction *a : menu->actions())
            if (a->objectName() == QLatin1String("edit-paste") || a->text().startsWith(QLatin1String("&Paste")))
                return a;
        return nullptr;
    }

    // The box's text with [from, to) replaced by the pasted text, judged whole; a text longer than
    // the box holds is refused naming the box, whatever the judge said of it.
    void paste(const QString &text, int from, int to)
    {
        if (text.isEmpty())
            return;
        const QString current = box_->text();
        // Pasting "9" over 1 to 3 of "12345" gives "1" + "9" + "45", so "1945" is judged.
        const QString wouldBe = current.left(from) + text + current.mid(to);
        PasteVerdict verdict = judge_(wouldBe);
        // The length is measured on the judge's form of the text, so a paste that the judge
        // shortens may still fit.
        if (verdict.refusal.isEmpty())
            verdict.refusal = lengthRefusal(boxName(box_), verdict.text, box_->maxLength());
        if (!verdict.refusal.isEmpty()) {
            refuse(box_, verdict.refusal);
            return;
        }
        // An unchanged text adds no undo step and no textEdited.
        if (verdict.text == current)
            return;
        // As a clerk's edit: through the box's own rules, undoable, with textEdited.
        box_->selectAll();
        // The verdict holds the whole text, so it must replace the selection of everything made
        // above, or it would be added to the old text.
        box_->insert(verdict.text);
    }

    QLineEdit *box_;
    std::function<PasteVerdict(const QString &)> judge_;
};

} // namespace

bool pasteThroughGuard(QLineEdit *box, const QString &text)
{
    // The filter class has no Q_OBJECT, so it is looked up as a plain QObject by name and then
    // cast.
    auto *filter = box ? dynamic_cast<PasteFilter *>(box->findChild<QObject *>(QStringLiteral("PasteGuard"), Qt::FindDirectChildrenOnly)) : nullptr;
    if (!filter)
        return false;
    // True is answered for any guarded box, even when nothing is pasted because the text is empty
    // or the box is read-only or disabled.
    if (!text.isEmpty() && !box->isReadOnly() && box->isEnabled())
        filter->pasteAtCursor(text);
    return true;
}

void guardPastes(QLineEdit *box, std::function<PasteVerdict(const QString &wouldBe)> judge)
{
    if (!box)
        return;
    // A second call replaces the earlier judge; deleting the old filter also takes it off the box,
    // and deleting null does nothing.
    delete box->findChild<QObject *>(QStringLiteral("PasteGuard"), Qt::FindDirectChildrenOnly);
    new PasteFilter(box, std::move(judge));
}

} // namespace ui
