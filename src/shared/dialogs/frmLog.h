#pragma once
#include <QWidget>

class QPlainTextEdit;

// "Log": a plain resizable text window with one scrolling box.
class frmLog : public QWidget {
    Q_OBJECT
public:
    explicit frmLog(QWidget *parent = nullptr);

    QPlainTextEdit *txtOutput = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
