#pragma once
#include <QString>

#include <functional>

class QLineEdit;

namespace ui {

// What a box makes of a paste: the text the box takes (its own form of what was pasted), or the
// refusal that tells the clerk why not, naming the box.
struct PasteVerdict {
    QString text;
    QString refusal;
};

// Every road by which a text is pasted into `box` (Ctrl+V, Shift+Insert, the context menu's
// Paste, a drop, the middle button's selection) hands the box's whole text as it would be after
// the paste to `judge`. A verdict with a text replaces the box's text as a clerk's edit would
// (textEdited); a refusal is told through the prompt seam, and the box keeps what it held. A text
// longer than the box's length limit is refused naming the box, whatever `judge` says. So a
// box's own key rules (a validator) and length limit never drop or cut a pasted text without a
// word. Typed keys are not judged here.
void guardPastes(QLineEdit *box, std::function<PasteVerdict(const QString &wouldBe)> judge);

// `text` put in a guarded box at its caret as a paste there is, judged the same way (an input
// method's commit of more than one character). False when the box reads no paste of its own.
bool pasteThroughGuard(QLineEdit *box, const QString &text);

} // namespace ui
