#include "platform/ui/DigitKeys.h"

#include "platform/db/Digits.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace ui {

namespace {

// The key rule of a box that has none: every text, its digits made ASCII.
class AsciiDigits : public QValidator {
public:
    explicit AsciiDigits(QObject *parent) : QValidator(parent) { setObjectName(QStringLiteral("asciiDigits")); }
    State validate(QString &input, int &pos) const override
    {
        takeAsciiDigits(input, pos);
        return Acceptable;
    }
};

bool isPasswordBox(const QObject *o)
{
    const auto *box = qobject_cast<const QLineEdit *>(o);
    return box && box->echoMode() != QLineEdit::Normal;
}

class TypedDigits : public QObject {
public:
    explicit TypedDigits(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (isPasswordBox(watched))
                return false;
            const std::unique_ptr<QKeyEvent> ascii = asciiDigitKey(*key);
            if (!ascii)
                return false;
            QCoreApplication::sendEvent(watched, ascii.get());
            event->setAccepted(ascii->isAccepted());
            return true;
        }
        case QEvent::InputMethod: {
            auto *im = static_cast<QInputMethodEvent *>(event);
            const QString text = shared::asciiDigits(im->commitString());
            if (text != im->commitString() && !isPasswordBox(watched))
                im->setCommitString(text, im->replacementStart(), im->replacementLength());
            return false;
        }
        case QEvent::Polish: {
            auto *box = qobject_cast<QLineEdit *>(watched);
            if (box && !box->validator() && box->inputMask().isEmpty() && !isPasswordBox(box))
                box->setValidator(new AsciiDigits(box));
            return false;
        }
        default: return false;
        }
    }
};

} // namespace

DigitKeys::DigitKeys(const QString &pattern, QObject *parent) : QRegularExpressionValidator(QRegularExpression(pattern), parent) {}

QValidator::State DigitKeys::validate(QString &input, int &pos) const
{
    takeAsciiDigits(input, pos);
    return QRegularExpressionValidator::validate(input, pos);
}

bool takeAsciiDigits(QString &input, int &pos)
{
    const QString mapped = shared::asciiDigits(input);
    if (mapped == input)
        return false;
    // A digit above the basic plane is two units before and one after: the cursor follows.
    pos = int(shared::asciiDigits(QStringView(input).left(pos)).size());
    input = mapped;
    return true;
}

std::unique_ptr<QKeyEvent> asciiDigitKey(const QKeyEvent &key)
{
    const QString text = shared::asciiDigits(key.text());
    if (text == key.text())
        return nullptr;
    const int code = text.size() == 1 && shared::isAsciiDigit(text[0]) ? Qt::Key_0 + (text[0].unicode() - u'0') : key.key();
    return std::make_unique<QKeyEvent>(key.type(), code, key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(), key.nativeModifiers(), text,
                                       key.isAutoRepeat(), ushort(key.count()));
}

void installTypedDigits(QApplication &app)
{
    static QPointer<TypedDigits> installed;
    if (installed)
        return;
    installed = new TypedDigits(&app);
    app.installEventFilter(installed);
}

} // namespace ui
