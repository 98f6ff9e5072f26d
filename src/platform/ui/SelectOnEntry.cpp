#include "platform/ui/SelectOnEntry.h"

#include <QEvent>
#include <QFocusEvent>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace ui {

namespace {

class SelectOnEntry : public QObject {
public:
    SelectOnEntry(QLineEdit *box, std::function<bool()> applies) : QObject(box), box_(box), applies_(std::move(applies))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != box_ || (applies_ && !applies_()))
            return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The second click of the double-click that opened the box (or any later one) takes
            // the whole amount, not the word under the pointer.
            box_->selectAll();
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::MouseFocusReason)
                clicked_ = true; // the click that follows would place the cursor: select after it
            else if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                box_->selectAll();
        } else if (event->type() == QEvent::MouseButtonRelease && clicked_) {
            clicked_ = false;
            if (!box_->hasSelectedText()) // a drag that selected part of the text stays as made
                box_->selectAll();
        } else if (event->type() == QEvent::FocusOut) {
            clicked_ = false;
        }
        return false;
    }

private:
    QLineEdit *box_;
    std::function<bool()> applies_;
    bool clicked_ = false;
};

// The grid's own delegate, its line editors opening with the cell's text selected.
class SelectingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *box = qobject_cast<QLineEdit *>(editor))
            new SelectOnEntry(box, {});
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        QStyledItemDelegate::setEditorData(editor, index);
        if (auto *box = qobject_cast<QLineEdit *>(editor))
            box->selectAll();
    }
};

} // namespace

void selectOnEntry(QLineEdit *box, std::function<bool()> applies) { new SelectOnEntry(box, std::move(applies)); }

void selectOnEntry(QAbstractItemView *grid) { grid->setItemDelegate(new SelectingDelegate(grid)); }

} // namespace ui
