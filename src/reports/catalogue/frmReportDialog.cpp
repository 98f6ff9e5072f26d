/*
 * Builds a window from the controls a ReportDialog describes and keeps the two in step. build()
 * makes one widget per control; after that, what the clerk does is written into the form, the
 * logic's handler runs, and sync() copies the form back into the widgets. The form is thus the
 * state both sides share. generate() asks the logic for a run and passes it to `runner`, whose
 * answer decides whether the window closes.
 */
#include "reports/catalogue/frmReportDialog.h"

#include "platform/db/Connection.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "reports/catalogue/ReportRunner.h"
#include "shared/dialogs/PickerGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reports::catalogue {

namespace {

// The grid of a frame: its controls one under the other, a label in front where they have one.
QGridLayout *gridOf(QWidget *frame)
{
    // A layout made with the frame as parent installs itself there, so the second control of a
    // frame finds the grid the first one created.
    auto *grid = qobject_cast<QGridLayout *>(frame->layout());
    return grid ? grid : new QGridLayout(frame);
}

} // namespace

frmReportDialog::frmReportDialog(std::unique_ptr<ReportDialog> logic, QWidget *parent) : QDialog(parent), logic_(std::move(logic))
{
    setObjectName(logic_->name());
    // a dialog's frame: the title and the close box, no minimize or maximize button
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // build() must come first, since sync() looks the widgets up in the maps it fills.
    build();
    sync();
    runner = [this](const ReportRun &run) {
        db::Connection *c = db::defaultConnection();
        // Without a default connection the answer is false: nothing runs and the dialog stays
        // open.
        return c && runReport(run, *c, windowTitle(), this);
    };
    adjustSize();
    ui::resizeWithinScreen(this, sizeHint());
}

frmReportDialog::~frmReportDialog() = default;

void frmReportDialog::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    root->addLayout(top);
    for (const Control &c : logic_->form.controls) {
        // A frame must stand before its controls in the list; otherwise the lookup gives null and
        // the control has no holder.
        QWidget *holder = c.frame.isEmpty() ? this : widgets_.value(c.frame);
        QWidget *w = make(c, holder);
        widgets_.insert(c.name, w);
        QWidget *label = nullptr;
        if (!c.label.isEmpty()) {
            auto *l = new QLabel(c.label, holder);
            l->setBuddy(w);
            label = l;
            labels_.insert(c.name, l);
        }
        if (!c.frame.isEmpty()) {
            QGridLayout *grid = gridOf(holder);
            const int row = grid->rowCount();
            if (label) {
                grid->addWidget(label, row, 0);
                grid->addWidget(w, row, 1);
            } else {
                // Without a label the control spans both columns; a button keeps its own width at
                // the left instead of being stretched.
                grid->addWidget(w, row, 0, 1, 2, c.kind == ControlKind::Button ? Qt::AlignLeft : Qt::Alignment());
            }
        } else if (c.name == QLatin1String("frmDescription")) {
            root->addWidget(w);
        } else if (c.kind == ControlKind::Button) {
            right->addWidget(w);
        } else if (label) {
            auto *line = new QHBoxLayout;
            line->addWidget(label);
            line->addWidget(w, 1);
            left->addLayout(line);
        } else {
            left->addWidget(w);
        }
    }
    left->addStretch();
    right->addStretch();
}

// Creates the widget of one control and connects its signals. The handlers capture the name and
// look the control up when they run. Check boxes, options, combos and text boxes use signals Qt
// does not send when the program sets the value, so sync() can write to them freely; the date
// picker's signal comes in both cases and needs syncing_.
QWidget *frmReportDialog::make(const Control &c, QWidget *parent)
{
    const QString name = c.name;
    QWidget *w = nullptr;
    switch (c.kind) {
    case ControlKind::Frame:
        w = new QGroupBox(c.caption, parent);
        break;
    case ControlKind::Check: {
        auto *b = new QCheckBox(c.caption, parent);
        ui::connect(b, &QCheckBox::clicked, this, [this, name](bool on) {
            handled([&] {
                // Stored before the handler runs, so clicked() reads the new state.
                logic_->form[name].checked = on;
                logic_->clicked(name);
            });
        });
        w = b;
        break;
    }
    case ControlKind::Option: {
        auto *b = new QRadioButton(c.caption, parent);
        ui::connect(b, &QRadioButton::clicked, this, [this, name] {
            handled([&] {
                // one option of a frame is chosen at a time
                const QString frame = logic_->form[name].frame;
                for (Control &o : logic_->form.controls)
                    if (o.kind == ControlKind::Option && o.frame == frame)
                        o.checked = o.name == name;
                logic_->clicked(name);
            });
        });
        w = b;
        break;
    }
    case ControlKind::Combo: {
        auto *b = new QComboBox(parent);
        b->setEditable(c.editable);
        // long entries (a company's name padded to its account) do not widen the window
        b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        b->setMinimumContentsLength(24);
        ui::connect(b, &QComboBox::activated, this, [this, name, b](int index) {
            handled([&] {
                logic_->form.choose(name, index);
                logic_->form[name].text = b->itemText(index);
                logic_->changed(name);
            });
        });
        // lineEdit() exists only in an editable combo. Typing just updates the form; changed() is
        // called for a picked entry only.
        if (c.editable)
            ui::connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, name](const QString &text) {
                // a typed text chooses no entry
                Control &m = logic_->form[name];
                m.index = -1;
                m.text = text;
            });
        w = b;
        break;
    }
    case ControlKind::Date: {
        auto *d = new ui::DateBox(parent);
        d->setDisplayFormat(c.format);
        if (c.label.isEmpty())
            d->setAccessibleName(c.caption); // a picker without a label in front is named so
        d->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        ui::connect(d, &QDateEdit::dateChanged, this, [this, name](const QDate &date) {
            // setDate() in sync() sends this signal as well; without the check it would call the
            // handler again for a change the logic made itself.
            if (syncing_)
                return;
            handled([&] {
                logic_->form[name].date = date;
                logic_->changed(name);
            });
        });
        // Enter goes to the dialog's handler and on to the window (OK where it is the default)
        shared::dialogs::onKey(d, [this, name](int key, const QString &) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                handled([&] { logic_->entered(name); });
            return false;
        });
        w = d;
        break;
    }
    case ControlKind::Text:
        if (name == QLatin1String("txtDescription")) {
            auto *t = new QPlainTextEdit(parent);
            t->setReadOnly(true);
            t->setWordWrapMode(QTextOption::WordWrap); // lines break between words, never inside one
            t->setMaximumHeight(fontMetrics().lineSpacing() * 4 + 12);
            w = t;
        } else {
            auto *t = new QLineEdit(parent);
            t->setReadOnly(!c.editable);
            if (c.digitsOnly)
                t->setValidator(new ui::DigitKeys(QStringLiteral("[0-9]*"), t));
            // Each edit is stored at once without a handler or a sync(), so the form is up to date
            // when generate() reads it.
            ui::connect(t, &QLineEdit::textEdited, this, [this, name](const QString &text) { logic_->form[name].text = text; });
            ui::connect(t, &QLineEdit::returnPressed, this, [this, name] { handled([&] { logic_->entered(name); }); });
            w = t;
        }
        break;
    case ControlKind::Button: {
        auto *b = new QPushButton(c.caption, parent);
        // Leaves Enter to the button marked isDefault; with autoDefault on, a focused button would
        // take that over.
        b->setAutoDefault(false);
        b->setDefault(c.isDefault);
        const ButtonRole role = c.role;
        const int index = c.generateIndex;
        // Close leaves through reject() without asking the logic; Generate passes its index on;
        // other buttons are handled by their name.
        ui::connect(b, &QPushButton::clicked, this, [this, name, role, index] {
            if (role == ButtonRole::Close)
                reject();
            else if (role == ButtonRole::Generate)
                generate(index);
            else
                handled([&] { logic_->clicked(name); });
        });
        w = b;
        break;
    }
    }
    w->setObjectName(name);
    return w;
}

void frmReportDialog::keyPressEvent(QKeyEvent *event)
{
    // Without the key preview the window sees Escape only while no control holds the focus.
    if (event->key() == Qt::Key_Escape && !logic_->form.keyPreview) {
        const QWidget *focus = focusWidget();
        if (focus && focus != this) {
            // Accepting the event ends it here, so QDialog does not close the window.
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// A handler's step, then the window shows what it changed; a failure is told to the clerk.
void frmReportDialog::handled(const std::function<void()> &step)
{
    ui::guard(windowTitle(), step, this);
    sync();
}

void frmReportDialog::generate(int index)
{
    ReportRun run;
    // When the logic throws, `run` keeps its empty start value and nothing is started.
    handled([&] { run = logic_->generate(index); });
    if (run.isEmpty())
        return;
    const bool close = runner(run);
    sync();
    if (close)
        accept();
}

// Runs after each handled step, so combos, dates and texts are compared first and written only
// where they differ, which keeps the text cursor in place.
void frmReportDialog::sync()
{
    syncing_ = true;
    DialogForm &form = logic_->form;
    setWindowTitle(form.caption);
    for (const Control &c : form.controls) {
        // Relies on every control having been in the form at build(); one added later has no
        // widget in the map.
        QWidget *w = widgets_.value(c.name);
        w->setHidden(!c.visible);
        w->setEnabled(c.enabled);
        if (QWidget *l = labels_.value(c.name)) {
            l->setHidden(!c.visible);
            l->setEnabled(c.enabled);
        }
        switch (c.kind) {
        case ControlKind::Frame:
            static_cast<QGroupBox *>(w)->setTitle(c.caption);
            break;
        case ControlKind::Check:
        case ControlKind::Option:
            // Qt does not uncheck the chosen radio button of a group directly; it goes off when
            // this loop checks the new one.
            static_cast<QAbstractButton *>(w)->setChecked(c.checked);
            break;
        case ControlKind::Combo: {
            auto *b = static_cast<QComboBox *>(w);
            QStringList shown;
            for (int i = 0; i < b->count(); ++i)
                shown << b->itemText(i);
            // Refilling drops the current choice, so it happens only when the entries differ, and
            // the index and text follow after it.
            if (shown != c.items) {
                b->clear();
                b->addItems(c.items);
            }
            if (b->currentIndex() != c.index)
                b->setCurrentIndex(c.index);
            // Comes after the index, because setting -1 empties the edit field: a typed text with
            // index -1 is put back here.
            if (b->isEditable() && b->currentText() != c.text)
                b->setEditText(c.text);
            break;
        }
        case ControlKind::Date: {
            // only what changed, so that the clerk's typing in the picker is not disturbed
            auto *d = static_cast<QDateEdit *>(w);
            // The maximum goes before the date, since the picker forces a later date down to its
            // maximum. Were the date set first, 15 February under an old maximum of 31 January
            // would show as 31 January.
            if (c.maximum.isValid() && d->maximumDate() != c.maximum)
                d->setMaximumDate(c.maximum);
            else if (!c.maximum.isValid() && d->maximumDate() != QDate(9999, 12, 31)) // Qt's own latest date
                d->clearMaximumDate();
            if (d->date() != c.date)
                d->setDate(c.date);
            break;
        }
        case ControlKind::Text:
            if (auto *t = qobject_cast<QLineEdit *>(w)) {
                if (t->text() != c.text)
                    t->setText(c.text);
            } else if (auto *p = qobject_cast<QPlainTextEdit *>(w); p && p->toPlainText() != c.text) {
                p->setPlainText(c.text);
            }
            break;
        case ControlKind::Button:
            break;
        }
    }
    if (!form.focus.isEmpty()) {
        if (QWidget *w = widgets_.value(form.focus))
            w->setFocus();
        // A focus request is used once; left in the form it would move the focus on every later
        // sync().
        form.focus.clear();
    }
    syncing_ = false;
}

} // namespace reports::catalogue
