#include "platform/ui/DateBoxes.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace ui {

namespace {

class DateBoxTyping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *line = qobject_cast<QLineEdit *>(watched);
        if (!line || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        auto *box = qobject_cast<QDateTimeEdit *>(line->parentWidget());
        // The press placed the cursor and made its section current; a drag selected on purpose.
        if (!box || box->isReadOnly() || line->hasSelectedText() || box->currentSection() == QDateTimeEdit::NoSection)
            return false;
        box->setSelectedSection(box->currentSection());
        return false;
    }
};

} // namespace

void installDateBoxTyping(QApplication &app) { app.installEventFilter(new DateBoxTyping(&app)); }

} // namespace ui
