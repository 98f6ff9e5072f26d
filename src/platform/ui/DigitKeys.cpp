#include "platform/ui/DigitKeys.h"

#include "platform/db/Digits.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <optional>

namespace ui {

namespace {

bool isPasswordBox(const QObject *o)
{
    const auto *box = qobject_cast<const QLineEdit *>(o);
    return box && box->echoMode() != QLineEdit::Normal;
}

// A text box the clerk types in: one he can edit, not a password box (a password is what was
// typed), not masked and no date or spin box's (those read their keys by their own rules).
QLineEdit *typedBox(QObject *o)
{
    // An editable combo box passes its keys on to its text box.
    auto *combo = qobject_cast<QComboBox *>(o);
    auto *box = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(o);
    if (!box || box->isReadOnly() || !box->isEnabled() || isPasswordBox(box) || !box->inputMask().isEmpty() ||
        qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
        return nullptr;
    return box;
}

bool readsItsOwnPastes(const QLineEdit *box) { return box->findChild<QObject *>(QStringLiteral("PasteGuard"), Qt::FindDirectChildrenOnly); }

// A text box whose pastes are taken here: a typed box that reads no paste of its own (an amount
// box's PasteGuard, a grid's number cell).
QLineEdit *pasteBox(QObject *o)
{
    QLineEdit *box = typedBox(o);
    return box && !readsItsOwnPastes(box) ? box : nullptr;
}

// The text `box` would hold with `text` put in: at `at`, or in place of its selection (at its
// caret when none).
QString wouldHold(const QLineEdit *box, const QString &text, std::optional<int> at = std::nullopt)
{
    const QString now = box->text();
    if (at)
        return now.left(*at) + text + now.mid(*at);
    if (box->hasSelectedText()) {
        const int from = box->selectionStart();
        return now.left(from) + text + now.mid(from + int(box->selectedText().size()));
    }
    return now.left(box->cursorPosition()) + text + now.mid(box->cursorPosition());
}

// Why the box's length limit cannot hold `wouldBe` (ui::lengthRefusal); empty when it can. A box
// would cut the text without a word.
QString overLimit(const QLineEdit *box, const QString &wouldBe)
{
    return wouldBe.size() <= box->maxLength() ? QString() : lengthRefusal(boxName(box), wouldBe, box->maxLength());
}

// A key (its text `typed`) that the box's length limit cannot hold: told naming the box. The box
// keeps its text and its caret, so that the next key the clerk types does not replace what he
// typed (a refused paste selects the text to type over; a refused key does not).
bool refusedKeyBeyond(QLineEdit *box, const QString &typed)
{
    const QString refusal = overLimit(box, wouldHold(box, typed));
    if (refusal.isEmpty())
        return false;
    Prompt::warning(refusal, QStringLiteral("Warning"), box->window());
    return true;
}

// What a one-line box takes of a text that arrives in it (at `at`, else at the caret): its digits
// made ASCII and each line break a space (ui::readLine); nothing when it holds a control character
// or is more than the box holds, either refused naming the box (told, the box keeps its text).
std::optional<QString> taken(QLineEdit *box, const QString &text, std::optional<int> at = std::nullopt)
{
    const Typed<QString> line = readLine(shared::asciiDigits(text), boxName(box));
    if (!line) {
        refuse(box, line.refusal);
        return std::nullopt;
    }
    if (const QString refusal = overLimit(box, wouldHold(box, *line.value, at)); !refusal.isEmpty()) {
        refuse(box, refusal);
        return std::nullopt;
    }
    return *line.value;
}

// Whether the box's own Paste, drop or input method would put `text` in (at `at`, else at the
// caret) otherwise than it takes it: as other digits, other lines, or cut to its length.
bool needsTaking(const QLineEdit *box, const QString &text, std::optional<int> at = std::nullopt)
{
    if (shared::asciiDigits(text) != text)
        return true;
    const Typed<QString> line = readLine(text, QString());
    return !line || *line.value != text || !overLimit(box, wouldHold(box, text, at)).isEmpty();
}

// A key that puts its text in a box: a character, not a command of the box (Enter, Tab,
// Backspace, Ctrl or Alt with a letter).
bool typesText(const QKeyEvent &key)
{
    const QString text = key.text();
    return !text.isEmpty() && text[0].category() != QChar::Other_Control && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// A key whose text a text box would put in but a one-line box refuses: a format character of any
// plane (a right-to-left mark, a tag character) or a lone surrogate. A key of a control character
// (Enter, Tab, Backspace, Ctrl with a letter) is a command of the box, never text it puts in.
bool refusedKey(const QKeyEvent &key)
{
    const QString text = key.text();
    return !text.isEmpty() && text[0].category() != QChar::Other_Control && !readLine(text, QString());
}

// `text` pasted into `box` as its own Paste would put it, as the box takes it. The box takes it as
// an edit of the clerk's (undoable, marked modified, through its key rules and length).
void pasteTaken(QLineEdit *box, const QString &text)
{
    if (text.isEmpty() && !box->hasSelectedText())
        return;
    if (const std::optional<QString> line = taken(box, text))
        box->insert(*line);
}

class TypedDigits : public QObject {
public:
    explicit TypedDigits(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool shiftInsert = key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier;
            if (key->matches(QKeySequence::Paste) || shiftInsert) {
                QLineEdit *box = pasteBox(watched);
                const QString clip = QGuiApplication::clipboard()->text();
                if (!box || !needsTaking(box, clip))
                    return false;
                pasteTaken(box, clip);
                return true;
            }
            // A mark that does not show, typed into a one-line box, is refused as a pasted one is.
            if (QLineEdit *box = pasteBox(watched); box && refusedKey(*key)) {
                taken(box, key->text());
                return true;
            }
            // A character typed into a full box is refused naming the box, as a paste is: never
            // dropped without a word.
            if (QLineEdit *box = typedBox(watched); box && typesText(*key))
                if (refusedKeyBeyond(box, shared::asciiDigits(key->text())))
                    return true;
            [[fallthrough]];
        }
        case QEvent::KeyRelease: {
            if (isPasswordBox(watched))
                return false;
            const std::unique_ptr<QKeyEvent> ascii = asciiDigitKey(*static_cast<QKeyEvent *>(event));
            if (!ascii)
                return false;
            QCoreApplication::sendEvent(watched, ascii.get());
            event->setAccepted(ascii->isAccepted());
            return true;
        }
        case QEvent::InputMethod: {
            // Text an input method commits: made ASCII; in a one-line box one line (a line break
            // a space) that the box holds whole, or refused naming the box. More than one
            // character into a box that reads its pastes is read as its paste; one character is
            // the key typed.
            auto *im = static_cast<QInputMethodEvent *>(event);
            if (im->commitString().isEmpty() || isPasswordBox(watched))
                return false;
            QString commit = shared::asciiDigits(im->commitString());
            if (QLineEdit *box = typedBox(watched); box && readsItsOwnPastes(box)) {
                if (commit.size() > 1) {
                    pasteThroughGuard(box, commit);
                    commit.clear();
                } else if (refusedKeyBeyond(box, commit)) {
                    commit.clear();
                }
            } else if (box) {
                if (!needsTaking(box, commit) && commit == im->commitString())
                    return false;
                commit = taken(box, commit).value_or(QString());
            }
            if (commit != im->commitString())
                im->setCommitString(commit, im->replacementStart(), im->replacementLength());
            return false;
        }
        case QEvent::Show: {
            // A text box's own context menu: its Paste pastes the digits made ASCII.
            auto *menu = qobject_cast<QMenu *>(watched);
            QLineEdit *box = menu ? pasteBox(menu->parentWidget()) : nullptr;
            if (!box)
                return false;
            for (QAction *action : menu->actions()) {
                // Only a Paste still wired to the box's own (a box may route it already).
                const bool paste = action->objectName() == QLatin1String("edit-paste") ||
                                   action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
                if (!paste || !QObject::disconnect(action, &QAction::triggered, box, nullptr))
                    continue;
                QPointer<QLineEdit> guarded(box);
                QObject::connect(action, &QAction::triggered, box, [guarded] {
                    if (guarded)
                        pasteTaken(guarded, QGuiApplication::clipboard()->text());
                });
            }
            return false;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            QLineEdit *box = pasteBox(watched);
            const std::optional<int> at = box ? std::optional<int>(box->cursorPositionAt(drop->position().toPoint())) : std::nullopt;
            if (!box || !drop->mimeData()->hasText() || !needsTaking(box, drop->mimeData()->text(), at))
                return false;
            // The same drop with its text as the box takes it; a refused one drops nothing.
            const std::optional<QString> line = taken(box, drop->mimeData()->text(), at);
            if (!line) {
                drop->setDropAction(Qt::IgnoreAction);
                drop->accept();
                return true;
            }
            QMimeData ascii;
            ascii.setText(*line);
            QDropEvent mapped(drop->position(), drop->possibleActions(), &ascii, drop->buttons(), drop->modifiers());
            mapped.setDropAction(drop->dropAction());
            QCoreApplication::sendEvent(box, &mapped);
            drop->setDropAction(mapped.dropAction());
            drop->setAccepted(mapped.isAccepted());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The middle button's paste of the selection, where the system keeps one.
            auto *mouse = static_cast<QMouseEvent *>(event);
            QLineEdit *box = mouse->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() ? pasteBox(watched) : nullptr;
            const QString selection = box ? QGuiApplication::clipboard()->text(QClipboard::Selection) : QString();
            const std::optional<int> at = box ? std::optional<int>(box->cursorPositionAt(mouse->position().toPoint())) : std::nullopt;
            if (!box || !needsTaking(box, selection, at))
                return false;
            box->deselect();
            box->setCursorPosition(box->cursorPositionAt(mouse->position().toPoint()));
            pasteTaken(box, selection);
            return true;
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
