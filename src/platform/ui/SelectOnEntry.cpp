#include "platform/ui/SelectOnEntry.h"

#include "platform/ui/AmountBox.h"
#include "platform/ui/TypedInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// A window's word on one box: it selects on entry (whenever `applies` says so).
class SelectionRule : public QObject {
public:
    SelectionRule(QLineEdit *box, std::function<bool()> applies) : QObject(box), applies(std::move(applies)) { setObjectName(name()); }
    static QString name() { return QStringLiteral("SelectOnEntry"); }
    std::function<bool()> applies;
};

bool selectsOnEntry(const QLineEdit *box)
{
    if (!box->isEnabled() || box->isReadOnly() || box->echoMode() != QLineEdit::Normal)
        return false;
    if (const auto *rule = box->findChild<SelectionRule *>(SelectionRule::name(), Qt::FindDirectChildrenOnly))
        return !rule->applies || rule->applies();
    return AmountBox::of(box) || showsAnAmount(box->text());
}

// The rule, on the application: it sees every box's focus and clicks.
class AmountSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box)
            return false;
        if (type == QEvent::FocusOut) {
            if (clicked_ == box)
                clicked_ = nullptr;
            return false;
        }
        if (!selectsOnEntry(box))
            return false;
        if (type == QEvent::MouseButtonDblClick) {
            // The second click of the double-click that opened the box (or any later one) takes
            // the whole amount, not the word under the pointer.
            box->selectAll();
            return true;
        }
        if (type == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::MouseFocusReason)
                clicked_ = box; // the click that follows would place the cursor: select after it
            else if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                box->selectAll();
        } else if (clicked_ == box) {
            clicked_ = nullptr;
            if (!box->hasSelectedText()) // a drag that selected part of the text stays as made
                box->selectAll();
        }
        return false;
    }

private:
    QPointer<QLineEdit> clicked_;
};

QPointer<AmountSelection> &installed()
{
    static QPointer<AmountSelection> filter;
    return filter;
}

void ensureInstalled()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        installAmountSelection(*app);
}

// The grid's own delegate, its line editors opening with the cell's text selected.
class SelectingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *box = qobject_cast<QLineEdit *>(editor))
            selectOnEntry(box);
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

bool showsAnAmount(const QString &text)
{
    const QString t = text.trimmed();
    // A bare "0" is the zero an amount box opens with where it shows no decimals.
    return t == QLatin1String("0") || (t.contains(QLatin1Char('.')) && readAmount(t, QString(), BlankIs::Refused).ok());
}

void installAmountSelection(QApplication &app)
{
    if (installed())
        return;
    installed() = new AmountSelection(&app);
    app.installEventFilter(installed());
}

void selectOnEntry(QLineEdit *box, std::function<bool()> applies)
{
    ensureInstalled();
    new SelectionRule(box, std::move(applies));
}

void selectOnEntry(QAbstractItemView *grid)
{
    ensureInstalled();
    grid->setItemDelegate(new SelectingDelegate(grid));
}

} // namespace ui
