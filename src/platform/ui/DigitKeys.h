#pragma once
#include <QRegularExpressionValidator>

#include <memory>

class QApplication;
class QKeyEvent;

namespace ui {

// A box's key rule by a pattern of ASCII digits ("[0-9]*", an amount's "[0-9]*(\.[0-9]{0,2})?"):
// every prefix the pattern can continue is taken, typed or pasted, and a digit of another script
// is taken as its ASCII digit (shared::asciiDigits), so the box never holds one.
class DigitKeys : public QRegularExpressionValidator {
public:
    DigitKeys(const QString &pattern, QObject *parent);
    State validate(QString &input, int &pos) const override;
};

// The one place where what a clerk types or pastes anywhere in the program has its digits made
// ASCII, so that a code, a number or a name is stored and looked up in one form whichever keyboard
// or document it came from ("OR７００５" is OR7005, "４４９５０" the RVS code 44950), and where a
// one-line text box takes one line (ui::readLine: a line break is a space, a control character is
// refused naming the box), and where a box with a length limit refuses what it cannot hold, so
// that what the box shows is what is stored:
//  - a key whose text is a digit of another script reaches every widget (a text box, a grid cell,
//    a date or spin box) as the ASCII digit's key, and an input method's committed text likewise
//    (in a one-line box, as one line, or nothing when refused); a key whose text is a mark that
//    does not show (of any plane) is refused in a one-line box, naming it, as a paste of it is;
//  - a text pasted into a text box, or a grid's text cell (Ctrl+V, Shift+Insert, the context
//    menu's Paste, a drop, the middle button's paste) is pasted as the box takes it, as the
//    clerk's edit of the box (through its key rules, undoable, marked modified). A box that reads
//    a paste of its own (an amount box, a date box) reads it by its own rule, and an input
//    method's commit of more than one character into it is read as its paste;
//  - a key typed, a text pasted or dropped, or an input method's commit that would make a box's
//    text longer than its length limit (QLineEdit::maxLength) is refused naming the box
//    (ui::lengthRefusal), and the box keeps its text: never cut without a word.
// Password boxes are left alone: a password is what was typed. Installed once on the
// application (ui::Application does it).
void installTypedDigits(QApplication &app);

// A box's text as a key rule (a validator) takes it: its digits made ASCII, `pos` kept after the
// same characters. True when it changed.
bool takeAsciiDigits(QString &input, int &pos);

// The key `key` is when its text holds a digit of another script: the same key with the ASCII
// digit's code and text. Null when its text has none.
std::unique_ptr<QKeyEvent> asciiDigitKey(const QKeyEvent &key);

} // namespace ui
