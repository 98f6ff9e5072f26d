#include "shared/modUtils.h"

namespace shared {

void ReplaceText(QString &text, const QString &search, const QString &replacement)
{
    if (search.isEmpty())
        return;
    // When the replacement itself holds the search text, rescanning from the start would never
    // end; continue after each replacement instead.
    const bool rescan = !replacement.contains(search, Qt::CaseInsensitive);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(search, rescan ? 0 : from, Qt::CaseInsensitive);
        if (at < 0)
            return;
        text = text.left(at) + replacement + text.mid(at + search.size());
        from = at + replacement.size();
    }
}

} // namespace shared
