#pragma once
// Message boxes as a clerk meets them: each takes the focus from the window while it is up and
// gives it back when it goes (so a box or cell that checks what was typed as the focus leaves it
// sees the message come and go), answered with its default.
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace testing_support {

class MessageBoxes {
public:
    MessageBoxes()
    {
        // Activated here, at once: shown on no screen, the platform does not activate it again
        // later, over the window given back the focus.
        box_.setAttribute(Qt::WA_DontShowOnScreen);
        ui::Prompt::setResponder([this](const ui::Prompt::Request &r) {
            told << r.text;
            QWidget *window = QApplication::activeWindow();
            box_.show();
            QApplication::setActiveWindow(&box_);
            if (whileUp)
                whileUp();
            box_.hide();
            QApplication::setActiveWindow(window);
            return ui::Prompt::Reply{answer ? answer(r) : r.defaultAnswer, r.defaultText};
        });
    }
    ~MessageBoxes() { ui::Prompt::setResponder({}); }
    MessageBoxes(const MessageBoxes &) = delete;
    MessageBoxes &operator=(const MessageBoxes &) = delete;

    QStringList told;
    // Run while each message is up (a test's way out of a run of messages that would not end).
    std::function<void()> whileUp;
    // The clerk's answer to a message; none: its default.
    std::function<ui::Prompt::Answer(const ui::Prompt::Request &)> answer;

private:
    QWidget box_;
};

} // namespace testing_support
