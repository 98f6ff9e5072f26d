// Dialogs and message boxes show the close box and no minimise or maximise button, whichever
// class they are and whatever flags they were made with; a sizable window shows both; other
// windows keep theirs.
#include "platform/ui/DialogTitleBar.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

struct TitleBar {
    bool minimise, maximise, close;
};

TitleBar shownTitleBar(const QWidget &w)
{
    // A widget has no window handle until its native window exists; until then its own flags stand
    // in, and the comparison below holds by itself.
    const Qt::WindowFlags f = w.windowHandle() ? w.windowHandle()->flags() : w.windowFlags();
    EXPECT_EQ(f, w.windowFlags()) << "the window system is told what the widget holds";
    return {f.testFlag(Qt::WindowMinimizeButtonHint), f.testFlag(Qt::WindowMaximizeButtonHint), f.testFlag(Qt::WindowCloseButtonHint)};
}

// The title bar is read back from the shown window, so flags changed on the way to the screen
// count as well as those given to the constructor. The pop-up is never shown: its flags go
// straight through dialogTitleBar() and must come out equal.
TEST(DialogTitleBar, EveryDialogShowsTheCloseBoxOnlyAndOtherWindowsKeepTheirs)
{
    struct Case {
        const char *window;
        // A factory rather than a widget, so that no window exists before its turn and the loop's
        // unique_ptr owns each one.
        std::function<QWidget *()> make;
        TitleBar expected;
    };
    const Case cases[] = {
        {"a dialog as made", [] { return new QDialog; }, {false, false, true}},
        {"a dialog that asked for both buttons", [] { return new QDialog(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint); }, {false, false, true}},
        {"a dialog made as a plain window", [] { return new QDialog(nullptr, Qt::Window); }, {false, false, true}},
        {"a dialog whose title bar has no close box", [] { return new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); },
         {false, false, false}},
        {"a dialog named a sizable window", [] {
             auto *d = new QDialog;
             ui::setSizableWindow(d);
             return d;
         },
         {true, true, true}},
        {"a sizable window that chose its title bar", [] {
             auto *d = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
             ui::setSizableWindow(d);
             return d;
         },
         {true, true, true}},
        {"the main window", [] { return new QMainWindow; }, {true, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> w(c.make());
        w->show();
        QApplication::processEvents();
        const TitleBar shown = shownTitleBar(*w);
        EXPECT_EQ(shown.minimise, c.expected.minimise);
        EXPECT_EQ(shown.maximise, c.expected.maximise);
        EXPECT_EQ(shown.close, c.expected.close);
    }
    // A pop-up keeps its flags.
    QDialog popup(nullptr, Qt::Popup);
    EXPECT_EQ(ui::dialogTitleBar(popup.windowFlags()), popup.windowFlags());
}

// The prompt seam's own boxes, as a clerk sees them (no scripted answers).
TEST(DialogTitleBar, MessageAndInputBoxesShowTheCloseBoxOnly)
{
    // With a responder set, a prompt can be answered without a box, and there would be no modal
    // widget to inspect.
    ui::Prompt::setResponder({});
    ui::Prompt::setUnattendedResponder({});
    QStringList seen;
    // The prompt call returns only once its box is closed, so the inspection has to be queued
    // before it. The zero timer fires inside the box's own event loop, notes the buttons and
    // rejects the box, which lets the call return.
    const auto inspectAndClose = [&seen] {
        QTimer::singleShot(0, [&seen] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            const TitleBar t = shownTitleBar(*box);
            // The booleans are written as 0 or 1, so a close box alone gives "0 0 1".
            seen << QStringLiteral("%1 %2 %3").arg(t.minimise).arg(t.maximise).arg(t.close);
            static_cast<QDialog *>(box)->reject();
        });
    };
    inspectAndClose();
    ui::Prompt::message(QStringLiteral("Saved."), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
    inspectAndClose();
    ui::Prompt::input(QStringLiteral("Transmittal No.:"), QStringLiteral("MESSAGE"));
    // Tests answer unscripted prompts with their default again.
    ui::Prompt::setUnattendedResponder([](const ui::Prompt::Request &r) {
        return ui::Prompt::Reply{r.input ? ui::Prompt::Answer::Cancel : r.defaultAnswer, {}};
    });
    // One entry for each box, the message first and the input second; a box that was not inspected
    // would leave the list short.
    EXPECT_EQ(seen, (QStringList{"0 0 1", "0 0 1"}));
}

} // namespace
