#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QDialog;
class QWidget;

// The work a clerk typed into a window and has not saved, so that no window drops it on Close
// without a word. What the window's boxes, choices, dates and grids show is compared with what
// they showed when the window was loaded or last saved (markSaved); a difference is typed work.
//
// How a window uses it:
//   - a member `ui::TypedWork *typed_ = new ui::TypedWork(this, QStringLiteral("the payment"));`
//     (the dialog's close box and Escape then ask while work is pending);
//   - `typed_->markSaved()` at the end of the load and after each completed save;
//   - its own Close command asks first: `typed_->closeBy(cmdClose);`, or, where the command does
//     more than close, `if (!typed_->mayLeave()) return;`.
namespace ui {

// What the input widgets of `window` show, as one text: every line box, text editor, combo box,
// check and option button, date or spin box and grid cell, by object name; the widgets named in
// `skipped` (search boxes, which hold no work) and their children left out. A cell's editor (the
// box a grid opens on a cell, or a form's box laid over a grid's cells) is read with its grid, and
// only where it holds other than the cell it edits: a cell entered and left as it was is no work,
// while text typed in it and not yet stored in the cell is.
QString shownInputs(const QWidget *window, const QStringList &skipped = {});

// The question a window asks before it closes over typed work: "What was typed in this window
// (<what>) is not saved. ...", Yes closing it and dropping the work, No (the default) keeping it
// open. True: Yes.
bool askToDropTypedWork(QWidget *window, const QString &what);

class TypedWork : public QObject {
public:
    // `what` names the work in the question ("the payment"). With `asks`, the window's close box
    // and Escape ask while work is pending, a No keeping it open; without, the window asks itself
    // (a window whose close question the clerk knows already asks it over pending work).
    TypedWork(QDialog *window, QString what, QStringList skipped = {}, bool asks = true);
    // A window that tells its pending work itself (`pending`), asking as above.
    TypedWork(QDialog *window, QString what, std::function<bool()> pending);

    // What the window shows counts as work only while `holdsWork` answers true (a new payment
    // whose amounts are all empty holds nothing Save would store, whatever its receipt box shows).
    void onlyWhile(std::function<bool()> holdsWork) { holds_ = std::move(holdsWork); }

    // The window as it shows now holds nothing unsaved.
    void markSaved();
    // Whether markSaved was called since the window was made (before that nothing is pending).
    bool marked() const { return marked_; }
    // Whether the window shows other than at the last markSaved.
    bool pending() const;
    // Whether the window may close now: nothing pending, or the clerk answers Yes (which drops the
    // work: the window then closes without asking again).
    bool mayLeave();
    // The window's own Close command: a click asks as the close box does, and on leave runs
    // `close` (the window's reject when none is given).
    void closeBy(QAbstractButton *command, std::function<void()> close = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDialog *window_;
    QString what_;
    QStringList skipped_;
    std::function<bool()> tells_;
    std::function<bool()> holds_;
    QString saved_;
    bool marked_ = false;
    bool dropped_ = false;
};

} // namespace ui
