#include "platform/ui/StatusText.h"

namespace ui {

namespace {
struct Status {
    QString text;
    std::function<void(const QString &)> sink;
};
Status &status()
{
    static Status instance;
    return instance;
}
} // namespace

void setStatusText(const QString &text)
{
    status().text = text;
    if (status().sink)
        status().sink(text);
}

QString statusText() { return status().text; }

void setStatusSink(std::function<void(const QString &)> sink) { status().sink = std::move(sink); }

} // namespace ui
