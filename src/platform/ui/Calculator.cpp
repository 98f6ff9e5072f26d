/*
 * Runs the replacement starter if one is set, otherwise tries a list of calculator programs in
 * order until one starts.
 */
#include "platform/ui/Calculator.h"
#include "platform/ui/Prompt.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace ui {

namespace {
std::function<void()> &starter()
{
    // Built on the first call, so it is ready whenever the setter or the start first asks for it.
    static std::function<void()> instance;
    return instance;
}
} // namespace

void setCalculatorStarter(std::function<void()> s) { starter() = std::move(s); }

void startCalculator(QWidget *parent)
{
    if (starter()) {
        starter()();
        return;
    }
    // The desktop's calculator program, whichever of the usual ones is installed.
    for (const char *program : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        // A program found that fails to start does not end the search; the next name is tried.
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    Prompt::message(QStringLiteral("No calculator program was found on this workstation."), QStringLiteral("MESSAGE"), Prompt::Icon::Information,
                    Prompt::Buttons::Ok, Prompt::Answer::Ok, parent);
}

} // namespace ui
