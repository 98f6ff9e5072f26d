#include "platform/ui/DigitKeys.h"

#include "platform/db/Digits.h"

namespace ui {

DigitKeys::DigitKeys(const QString &pattern, QObject *parent) : QRegularExpressionValidator(QRegularExpression(pattern), parent) {}

QValidator::State DigitKeys::validate(QString &input, int &pos) const
{
    const QString mapped = shared::asciiDigits(input);
    if (mapped != input) {
        // A digit above the basic plane is two units before and one after: the cursor follows.
        pos = int(shared::asciiDigits(QStringView(input).left(pos)).size());
        input = mapped;
    }
    return QRegularExpressionValidator::validate(input, pos);
}

} // namespace ui
