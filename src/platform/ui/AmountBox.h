#pragma once
#include "platform/db/Money.h"
#include "platform/ui/TypedInput.h"

#include <QObject>
#include <QString>

class QLineEdit;

namespace ui {

struct PasteVerdict;

// The keys of an amount as a clerk types it, the one key rule of every amount box and of a box or
// grid cell editor that filters its keys by its own steps: digits, one decimal point and at most
// two decimals. Whether the key's text, typed into `box` where its caret or selection stands,
// leaves a text those keys can make.
bool amountKeyFits(const QLineEdit *box, const QString &keyText);

// A text box that holds an amount of money, as a clerk types it key by key.
//
//  - While the clerk types, nothing rewrites the box. Each key is checked against what an amount
//    can be: digits, one decimal point and at most two decimals (a leading minus only where the
//    box takes negative amounts). A key that cannot continue an amount is refused where it is
//    typed: a letter, a second point, a third decimal. Tab, Shift+Tab, the arrows, Backspace and
//    Delete work as in any box.
//  - Leaving the box (Tab, a click elsewhere, the window moving the focus on after Enter) writes
//    its amount back in the box's format, and `left` tells the window. The focus leaving for a
//    message box or a menu is not leaving the box.
//  - `edited` tells the window of every change the clerk makes, with the amount read so far, so
//    that figures computed from the box follow it at once (without touching the box itself).
//  - show() and clear() set the box from code, formatted, without `edited`.
//
// The box's text is read by the program's one rule for typed amounts (ui::readAmount): value()
// is the amount typed so far, 0.00 while the text is empty or not yet an amount ("-", "."), for
// figures that follow the box; a save reads the box through read() or ui::checkAmountBoxes, which
// refuse such a text with a message naming the box. Leaving a box whose text is not an amount
// leaves the text as it is, never turned into 0.00. Code must set the box through show(): a text
// with grouping commas or blanks would leave the clerk a box that refuses every key.
//
// A digit of another script is taken as its ASCII digit, typed or pasted. A paste (Ctrl+V,
// Shift+Insert, the context menu, a drop) is read whole by the same rule: an amount the box can
// hold is put in the box as its keys would have typed it ("1,250.50" gives "1250.5"); anything
// else (a negative amount where the box takes none, "1e5", a control character, a third decimal,
// more characters than the box takes) is refused with a message naming the box, and the box
// keeps what it held, never a cut or partial text.
class AmountBox : public QObject {
    Q_OBJECT
public:
    struct Options {
        int maxLength = 10;
        bool negative = false;                    // the box takes negative amounts
        QString format = QStringLiteral("#######0.00"); // as shared::Money::format, without grouping
        bool blankZero = false;                   // show() and leaving show an empty box for 0.00
        // The box shows a negative amount the window computes and reads it as it stands, while a
        // negative typed or pasted is refused all the same (a payment whose tax is more than its
        // categories: the figure is the window's, never the clerk's).
        bool negativeShown = false;
    };

    // Makes `box` an amount box; the box owns it.
    static AmountBox *attach(QLineEdit *box, const Options &options);
    static AmountBox *attach(QLineEdit *box) { return attach(box, Options()); }
    // The amount box of `box`, or null when it is none.
    static AmountBox *of(const QLineEdit *box);

    shared::Money value() const;
    // The text read whole: the amount, or the refusal naming the box (by its label).
    Typed<shared::Money> read() const;
    bool takesNegative() const { return options_.negative; }
    // Whether a negative amount in the box is read as one (typed, or shown by the window).
    bool readsNegative() const { return options_.negative || options_.negativeShown; }
    void show(shared::Money amount);
    void clear();
    QLineEdit *box() const { return box_; }

signals:
    void edited(shared::Money amount);
    void left(shared::Money amount);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AmountBox(QLineEdit *box, const Options &options);
    QString text(shared::Money amount) const;
    PasteVerdict pasted(const QString &wouldBe) const;

    QLineEdit *box_;
    Options options_;
};

} // namespace ui
