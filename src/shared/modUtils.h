#pragma once
#include <QString>

namespace shared {

// Replaces, in place, every occurrence of `search` in `text` by `replacement`, comparing without
// regard to case; the rest of the text keeps its case. An occurrence formed by a replacement is
// replaced too. An empty search text leaves the text unchanged, and a replacement that contains
// the search text is not searched again (so the routine always ends).
void ReplaceText(QString &text, const QString &search, const QString &replacement);

} // namespace shared
