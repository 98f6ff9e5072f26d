#pragma once
#include <QRegularExpressionValidator>

namespace ui {

// A box's key rule by a pattern of ASCII digits ("[0-9]*", an amount's "[0-9]*(\.[0-9]{0,2})?"):
// every prefix the pattern can continue is taken, typed or pasted, and a digit of another script
// is taken as its ASCII digit (shared::asciiDigits), so the box never holds one.
class DigitKeys : public QRegularExpressionValidator {
public:
    DigitKeys(const QString &pattern, QObject *parent);
    State validate(QString &input, int &pos) const override;
};

} // namespace ui
