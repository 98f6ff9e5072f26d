#include "platform/ui/TypedWork.h"

#include "platform/ui/EntryGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>

namespace ui {

namespace {

bool skippedWidget(const QWidget *w, const QWidget *window, const QStringList &skipped)
{
    for (const QWidget *p = w; p && p != window; p = p->parentWidget())
        if (!p->objectName().isEmpty() && skipped.contains(p->objectName()))
            return true;
    return false;
}

// A grid's cells, row by row.
QString cellsOf(const QAbstractItemModel *m)
{
    QStringList cells;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->data(m->index(r, c)).toString();
    return cells.join(QChar(0x1f));
}

// The grid whose cells `w` edits: the view `w` lies in (an editor the view opened on a cell, or a
// box laid over its cells), or the entry grid whose floating box it is, wherever it lies.
bool isCellEditor(const QWidget *w, const QWidget *window, const QList<EntryGrid *> &grids)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    for (const EntryGrid *g : grids)
        if (g->isFloatingEditor(w))
            return true;
    return false;
}

// Whether an editor shows what the cell it edits holds. A kind of editor not read here is taken
// to show it.
bool showsCell(const QWidget *editor, const QModelIndex &cell)
{
    QVariant data = cell.data(Qt::EditRole);
    if (!data.isValid())
        data = cell.data(Qt::DisplayRole);
    if (const auto *e = qobject_cast<const QLineEdit *>(editor))
        return e->text() == data.toString();
    if (const auto *d = qobject_cast<const QDateTimeEdit *>(editor))
        return d->dateTime() == data.toDateTime() || d->date() == data.toDate();
    if (const auto *i = qobject_cast<const QSpinBox *>(editor))
        return i->value() == data.toInt();
    if (const auto *f = qobject_cast<const QDoubleSpinBox *>(editor))
        return qAbs(f->value() - data.toDouble()) < 0.5 * std::pow(10.0, -f->decimals());
    if (const auto *b = qobject_cast<const QComboBox *>(editor))
        return b->currentText() == data.toString();
    if (const auto *k = qobject_cast<const QAbstractButton *>(editor))
        return !k->isCheckable() || k->isChecked() == data.toBool();
    if (const auto *t = qobject_cast<const QTextEdit *>(editor))
        return t->toPlainText() == data.toString();
    if (const auto *p = qobject_cast<const QPlainTextEdit *>(editor))
        return p->toPlainText() == data.toString();
    return true;
}

// What of a grid's cells is typed and not yet stored in them: an entry grid's open edit whose
// text is not its cell's, or an editor shown over a cell that holds other than the cell.
QString pendingEdits(const QAbstractItemView *v)
{
    if (const auto *g = qobject_cast<const EntryGrid *>(v)) {
        // A floating box holds what is typed in it (the grid takes it at Enter); an edit opened on
        // the cell tracks its text as typed.
        QStringList edits;
        int row = -1, col = -1;
        if (const QLineEdit *box = g->shownFloatingEditor(row, col); box && box->text() != g->TextMatrix(row, col))
            edits << QStringLiteral("(%1,%2)%3").arg(row).arg(col).arg(box->text());
        if (g->isEditing() && g->EditText() != g->TextMatrix(g->Row(), g->Col()))
            edits << QStringLiteral("(%1,%2)%3").arg(g->Row()).arg(g->Col()).arg(g->EditText());
        return edits.join(QChar(0x1f));
    }
    QStringList edits;
    for (const QWidget *w : v->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        const QModelIndex cell = v->indexAt(w->geometry().center());
        if (!cell.isValid() || showsCell(w, cell))
            continue;
        const auto *line = qobject_cast<const QLineEdit *>(w);
        edits << QStringLiteral("(%1,%2)%3").arg(cell.row()).arg(cell.column()).arg(line ? line->text() : w->metaObject()->className());
    }
    return edits.join(QChar(0x1f));
}

} // namespace

QString shownInputs(const QWidget *window, const QStringList &skipped)
{
    QStringList parts;
    const QList<EntryGrid *> grids = window->findChildren<EntryGrid *>();
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // A dialog the window opened over itself holds its own work.
        if (w->window() != window || skippedWidget(w, window, skipped))
            continue;
        // A cell's editor is read with its grid (pendingEdits).
        if (!qobject_cast<const QAbstractItemView *>(w) && isCellEditor(w, window, grids))
            continue;
        QString value;
        if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            // A spin box's or a combo box's own line is read with its box.
            if (qobject_cast<const QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<const QComboBox *>(w->parentWidget()))
                continue;
            value = e->text();
        } else if (const auto *t = qobject_cast<const QTextEdit *>(w)) {
            value = t->toPlainText();
        } else if (const auto *p = qobject_cast<const QPlainTextEdit *>(w)) {
            value = p->toPlainText();
        } else if (const auto *b = qobject_cast<const QComboBox *>(w)) {
            value = b->currentText();
        } else if (const auto *k = qobject_cast<const QAbstractButton *>(w)) {
            if (!k->isCheckable())
                continue;
            value = k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        } else if (const auto *d = qobject_cast<const QDateTimeEdit *>(w)) {
            value = d->dateTime().toString(Qt::ISODate);
        } else if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w)) {
            value = s->text();
        } else if (const auto *v = qobject_cast<const QAbstractItemView *>(w)) {
            // A combo box's list is read with its box.
            if (!v->model() || qobject_cast<const QComboBox *>(w->parentWidget()) || w->objectName().isEmpty())
                continue;
            value = cellsOf(v->model());
            if (const QString edits = pendingEdits(v); !edits.isEmpty())
                value += QChar(0x1d) + edits;
        } else {
            continue;
        }
        parts << w->objectName() + QLatin1Char('=') + value;
    }
    return parts.join(QChar(0x1e));
}

bool askToDropTypedWork(QWidget *window, const QString &what)
{
    const QString text = QStringLiteral("What was typed in this window (%1) is not saved.\n\nClose the window without saving it? Yes closes it "
                                        "and drops what was typed; No keeps the window open, so that you can save it.")
                             .arg(what);
    const QString title = window && !window->windowTitle().isEmpty() ? window->windowTitle() : QStringLiteral("MESSAGE");
    return Prompt::message(text, title, Prompt::Icon::Question, Prompt::Buttons::YesNo, Prompt::Answer::No, window) == Prompt::Answer::Yes;
}

TypedWork::TypedWork(QDialog *window, QString what, QStringList skipped, bool asks)
    : QObject(window), window_(window), what_(std::move(what)), skipped_(std::move(skipped))
{
    setObjectName(QStringLiteral("typedWork"));
    if (asks)
        window->installEventFilter(this);
}

TypedWork::TypedWork(QDialog *window, QString what, std::function<bool()> pending) : TypedWork(window, std::move(what))
{
    tells_ = std::move(pending);
}

void TypedWork::markSaved()
{
    saved_ = shownInputs(window_, skipped_);
    marked_ = true;
    dropped_ = false;
}

bool TypedWork::pending() const
{
    if (dropped_)
        return false;
    if (tells_)
        return tells_();
    return marked_ && shownInputs(window_, skipped_) != saved_ && (!holds_ || holds_());
}

bool TypedWork::mayLeave()
{
    if (!pending())
        return true;
    if (!askToDropTypedWork(window_, what_))
        return false;
    dropped_ = true;
    return true;
}

void TypedWork::closeBy(QAbstractButton *command, std::function<void()> close)
{
    if (!close)
        close = [w = window_] { w->reject(); };
    ui::connect(command, &QAbstractButton::clicked, this, [this, close = std::move(close)] {
        if (mayLeave())
            close();
    });
}

bool TypedWork::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    if (event->type() == QEvent::Close) {
        // The close box, or close() from the window's code.
        if (window_->isVisible() && !mayLeave()) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        // Escape reaches the window when no box took it: it closes through the question.
        if (!mayLeave())
            return true;
    }
    return false;
}

} // namespace ui
