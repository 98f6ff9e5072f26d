/*
 * Keeps one process-wide progress text and passes it, and save reports, to replaceable callbacks.
 */
#include "platform/ui/StatusText.h"

namespace ui {

namespace {
struct Status {
    QString text;
    std::function<void(const QString &)> sink;
    std::function<void(const QString &, const QString &)> savedSink;
};
Status &status()
{
    static Status instance;
    return instance;
}
} // namespace

void setStatusText(const QString &text)
{
    // Stored first, so a sink that calls statusText() reads the new text.
    status().text = text;
    if (status().sink)
        status().sink(text);
}

QString statusText() { return status().text; }

// The new sink is not sent the text already stored.
void setStatusSink(std::function<void(const QString &)> sink) { status().sink = std::move(sink); }

void reportSaved(const QString &text, const QString &claim)
{
    // Calling an empty std::function would throw.
    if (status().savedSink)
        status().savedSink(text, claim.trimmed());
}

void setSavedSink(std::function<void(const QString &, const QString &)> sink) { status().savedSink = std::move(sink); }

} // namespace ui
