#include "platform/ui/Application.h"

#include "platform/ui/DateBoxes.h"
#include "platform/ui/DialogTitleBar.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SelectOnEntry.h"

#include <QWidget>

namespace ui {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    installDateBoxTyping(*this);
    installDialogTitleBars(*this);
    installAmountSelection(*this);
    // Last, so that the digits of a key are made ASCII before any other filter reads it.
    installTypedDigits(*this);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    std::exception_ptr error;
    QPointer<QObject> target(receiver);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        error = std::current_exception();
    }
    // The event was delivered when the error arose; its receiver may be gone since.
    QWidget *window = nullptr;
    if (auto *w = qobject_cast<QWidget *>(target.data()))
        window = w->window();
    reportHandlerError(error, describeHandler(target.data()), window);
    return false;
}

} // namespace ui
