/*
 * Reads the text of a box as a whole number, strictly or by its leading number, checks it against
 * the limits, and tells the clerk when it is refused.
 */
#include "reports/catalogue/TypedNumbers.h"

#include "platform/ui/Prompt.h"
#include "shared/Numbers.h"

#include <QRegularExpression>
#include <cmath>

namespace reports::catalogue {

std::optional<qint64> readWholeNumber(const QString &text, const QString &box, TypedNumber mode, qint64 minimum, qint64 maximum, QWidget *parent)
{
    const QString t = text.trimmed();
    std::optional<qint64> value;
    if (t.isEmpty()) {
        value = 0;
    } else if (mode == TypedNumber::Strict) {
        // Up to 18 digits fit a qint64, so toLongLong cannot overflow; "12.5" or "1,000" does not
        // match and is refused.
        static const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,18}$"));
        if (whole.match(t).hasMatch())
            value = t.toLongLong();
    } else {
        const double v = shared::roundHalfEven(shared::val(t)); // as the program rounds a count
        // Checked before the cast, since converting a double outside the range of qint64 is
        // undefined.
        if (std::isfinite(v) && std::abs(v) < 1e18)
            value = qint64(v);
    }
    // The limits hold for an empty box too: it reads 0, which a minimum of 1 refuses.
    if (value && *value >= minimum && *value <= maximum)
        return value;
    const bool limited = minimum != std::numeric_limits<qint64>::min() || maximum != std::numeric_limits<qint64>::max();
    const QString message = limited ? QStringLiteral("\"%1\" must hold a whole number from %2 to %3.").arg(box).arg(minimum).arg(maximum)
                                  : QStringLiteral("\"%1\" must hold a whole number.").arg(box);
    ui::Prompt::message(message, QStringLiteral("Message"),
                        ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent);
    return std::nullopt;
}

} // namespace reports::catalogue
