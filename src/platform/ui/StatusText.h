#pragma once
#include <QString>

#include <functional>

namespace ui {

// The main window's progress text (its status bar's first panel), which long commands of other
// windows set while they work ("Saving Medicare Computations...") and clear after. Without a main
// window the text goes nowhere.
void setStatusText(const QString &text);
QString statusText();

// Empties the progress text when the command that set it ends, also when it fails.
struct ClearStatusAtEnd {
    ClearStatusAtEnd() = default;
    ClearStatusAtEnd(const ClearStatusAtEnd &) = delete;
    ClearStatusAtEnd &operator=(const ClearStatusAtEnd &) = delete;
    ~ClearStatusAtEnd() { setStatusText(QString()); }
};

// The main window shows the text; an empty function detaches it.
void setStatusSink(std::function<void(const QString &)> sink);

// A window's save went through: the main window says so on its status line ("Claim form 1 of
// 2400306 saved.") and, when `claim` is given, reads its list again on that claim's row (a window
// that stays open beside the list; the main window refreshes itself after a modal window).
// Without a main window nothing shows.
void reportSaved(const QString &text, const QString &claim = QString());
void setSavedSink(std::function<void(const QString &text, const QString &claim)> sink);

} // namespace ui
