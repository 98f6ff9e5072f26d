#pragma once
#include <functional>

class QEvent;
class QLineEdit;
class QWidget;

// What follows when a box or a grid cell refuses what the clerk typed as he leaves it: he is told
// once, and stays there to mend it without being told again for the same text. The box shows again
// what it held before (a date box its date, a grid cell its stored text, a box checked on leaving
// the text it had before the clerk changed it), its text selected, the focus back in it.
namespace ui {

// Puts the focus back into `box` after a refusal. The box the focus leaves on the way back was not
// left by the clerk: no check on leaving runs for it.
void focusBack(QWidget *box);
// Whether the focus is being put back into a refused box (focusBack).
bool returningFocus();

// The clerk's next step out of `box` after it refused what he typed does nothing more: a click
// elsewhere in its window (the very click that took the focus out of the box, as a rule) puts
// the focus back in the box and is not passed on, so no command follows the refusal; with
// `keys`, Enter in the box and a shortcut do nothing either. A click in the box, a click in
// another window, or a key typed in the box (Tab too) ends the watch.
void holdAfterRefusal(QWidget *box, bool keys = true);

// `box` is checked as the clerk leaves it (Tab, a click elsewhere, the window moving the focus
// on), as a Validate event: `check` reads the box's text and, refusing it, tells the clerk
// (through the prompt seam) and answers false. The refused text is not kept: the box shows again
// what it held before the clerk changed it, the focus goes back in, and a click that left does
// nothing more (holdAfterRefusal). A text the clerk has not changed (as loaded, or as it shows
// again after a refusal) is not checked; nor is the box when the focus only passes through it (a
// message box or a menu coming up, the focus going back to another refused box).
void checkOnLeaving(QLineEdit *box, std::function<bool()> check);

// Shift, Ctrl, Alt, Meta or AltGr alone.
bool isModifierKey(int key);
// A key that may be a window's shortcut (Alt+S of Save): with Alt, Ctrl or Meta, or a function key.
bool mayBeShortcut(const QEvent *keyEvent);

} // namespace ui
