/*
 * Parses the trimmed stored value as a whole number from 0 to 4: " 2 " gives Drugs; null, "2x" or
 * 5 gives Others.
 */
#include "platform/db/ChargeCategory.h"

namespace shared {

ChargeCategory chargeCategory(const QVariant &storedCategory)
{
    if (!storedCategory.isValid() || storedCategory.isNull())
        return ChargeCategory::Others;
    bool ok = false;
    const int n = storedCategory.toString().trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 4)
        return ChargeCategory::Others;
    return ChargeCategory(n);
}

} // namespace shared
