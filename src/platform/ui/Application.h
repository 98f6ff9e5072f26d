#pragma once
#include <QApplication>

namespace ui {

// The program's application object. Whatever a handler raises that no guard caught on its way
// (see Guard.h) stops at its event here: the clerk is told which window and control it came
// from and the program goes on, instead of the error ending it.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace ui
