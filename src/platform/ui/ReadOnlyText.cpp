/*
 * Widens a line edit for a sample text plus 16 pixels, then resets its caret and tooltip on each
 * textChanged it emits.
 */
#include "platform/ui/ReadOnlyText.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QObject>

namespace ui {

void showTextFromStart(QLineEdit *box, const char *sample)
{
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString::fromLatin1(sample)) + 16);
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        box->setCursorPosition(0);
        box->setToolTip(text);
    });
}

} // namespace ui
