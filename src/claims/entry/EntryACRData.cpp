/*
 * Converts amounts to and from cell text, rounded to two decimals; a value such as -0.001 becomes
 * "0.00" and not "-0.00".
 */
#include "claims/entry/EntryACRData.h"

#include "shared/Numbers.h"

#include <cmath>

namespace claims::entry {

QString amountText(double value)
{
    const double r = shared::roundHalfAway(value, 2);
    QString s = QString::number(r, 'f', 2);
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    return s;
}

double cellAmount(const QString &text)
{
    return shared::roundHalfAway(shared::val(text), 2);
}

} // namespace claims::entry
