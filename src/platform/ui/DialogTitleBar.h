#pragma once
#include <Qt>

class QApplication;
class QWidget;

namespace ui {

// The two title bars of the program's dialogs. Either keeps the caption and the close box and
// stays resizable.
enum class TitleBar {
    // A dialog or message box is answered and closed, never set aside: no minimise or maximise
    // button.
    Dialog,
    // A sizable window the clerk reads at length, maximised to read a page or set aside beside the
    // main window: a report or claim form viewer, and a window made with a sizable border with
    // minimise and maximise buttons (the list of confinements in other hospitals). Both buttons.
    Sizable,
};

// The flags of a window with that title bar. `flags` are the window's own: its other hints are
// kept, a title bar the dialog chose itself (customized) changes only in those two buttons, and a
// window that is not a dialog or plain window (a pop-up, a tool window, one without a frame)
// keeps them all.
Qt::WindowFlags dialogTitleBar(Qt::WindowFlags flags, TitleBar kind = TitleBar::Dialog);

// Names a dialog a sizable window (its constructor calls it); every other dialog has the
// Dialog title bar.
void setSizableWindow(QWidget *dialog);
TitleBar titleBarOf(const QWidget *dialog);

// Gives a dialog (a QDialog, a message or input box) its title bar, before it is shown.
void useDialogTitleBar(QWidget *dialog);

// Every dialog of the program takes its title bar as it is first shown, whichever class it is:
// installed once, by the program's application object.
void installDialogTitleBars(QApplication &app);

} // namespace ui
