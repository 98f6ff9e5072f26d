#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace ui {

// A window's load when it is shown, in one place: whenever `window` is shown while `isLoaded`
// answers false (a caller may have loaded it first, or it was loaded for another claim), `load`
// runs before the window appears, under the guard that reports a failure as the handler
// `caption` (the window's title when empty); the window then opens as the load left it.
// Called once, from the window's constructor, in place of a showEvent override.
void loadOnShow(QWidget *window, const QString &caption, std::function<bool()> isLoaded, std::function<void()> load);

} // namespace ui
