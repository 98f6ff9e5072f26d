#pragma once
#include <Qt>

class QApplication;
class QWidget;

namespace ui {

// The title bar of a dialog or message box: its caption and the close box, no minimise or
// maximise button (a dialog is answered and closed, never set aside). It stays resizable. `flags`
// are the window's own: its other hints are kept, a title bar the dialog chose itself (customized)
// loses only those two buttons, and a window that is not a dialog or plain window (a pop-up, a
// tool window, one without a frame) keeps them all.
Qt::WindowFlags dialogTitleBar(Qt::WindowFlags flags);

// Gives a dialog that title bar (a QDialog, a message or input box), before it is shown.
void useDialogTitleBar(QWidget *dialog);

// Every dialog of the program takes that title bar as it is first shown, whichever class it is:
// installed once, by the program's application object.
void installDialogTitleBars(QApplication &app);

} // namespace ui
