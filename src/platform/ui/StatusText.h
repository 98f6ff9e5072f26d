#pragma once
#include <QString>

#include <functional>

namespace ui {

// The main window's progress text (its status bar's first panel), which long commands of other
// windows set while they work ("Saving Medicare Computations...") and clear after. Without a main
// window the text goes nowhere.
void setStatusText(const QString &text);
QString statusText();

// The main window shows the text; an empty function detaches it.
void setStatusSink(std::function<void(const QString &)> sink);

} // namespace ui
