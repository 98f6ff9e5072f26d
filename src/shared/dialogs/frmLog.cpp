#include "shared/dialogs/frmLog.h"

#include <QPlainTextEdit>
#include <QResizeEvent>

frmLog::frmLog(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmLog"));
    setWindowTitle(QStringLiteral("Log"));
    txtOutput = new QPlainTextEdit(this);
    txtOutput->setObjectName(QStringLiteral("txtOutput"));
    txtOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtOutput->move(8, 8); // 120 twips from the left and top edges
    resize(480, 320);
}

void frmLog::resizeEvent(QResizeEvent *event)
{
    // The box keeps 300 twips of width and 600 of height free (20 and 40 pixels); a window smaller
    // than the margins leaves the box at no size rather than failing.
    txtOutput->resize(std::max(0, width() - 20), std::max(0, height() - 40));
    QWidget::resizeEvent(event);
}
