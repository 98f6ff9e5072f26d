/*
 * Puts each question to whoever is there to answer: the responder if one is set, else the
 * unattended responder, else a real modal dialog. The public calls pack their arguments into a
 * Request, pass it through ask and read the Reply. ScriptedPrompt makes itself the responder when
 * constructed and clears it when destroyed. The two responders and the pointer to the active
 * script are shared by the whole program, so a change to them affects every later question.
 */
#include "platform/ui/Prompt.h"

#include "platform/ui/DialogTitleBar.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QBoxLayout>
#include <QGridLayout>
#include <QSpacerItem>
#include <QInputDialog>
#include <QLineEdit>

namespace ui {

namespace {

// A static inside the function is built on first use, so a responder can be set during static
// initialisation in any file. The reference lets the setter assign to it.
Prompt::Responder &responder()
{
    static Prompt::Responder r;
    return r;
}

Prompt::Responder &unattended()
{
    static Prompt::Responder r;
    return r;
}

QMessageBox::StandardButtons toButtons(Prompt::Buttons b)
{
    switch (b) {
    case Prompt::Buttons::Ok: return QMessageBox::Ok;
    case Prompt::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompt::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompt::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompt::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Prompt::Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the enumeration.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton toButton(Prompt::Answer a)
{
    switch (a) {
    case Prompt::Answer::Ok: return QMessageBox::Ok;
    case Prompt::Answer::Cancel: return QMessageBox::Cancel;
    case Prompt::Answer::Yes: return QMessageBox::Yes;
    case Prompt::Answer::No: return QMessageBox::No;
    case Prompt::Answer::Retry: return QMessageBox::Retry;
    case Prompt::Answer::Abort: return QMessageBox::Abort;
    case Prompt::Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// Takes an int because exec() returns one; a code not listed here counts as Ok.
Prompt::Answer fromButton(int b)
{
    switch (b) {
    case QMessageBox::Cancel: return Prompt::Answer::Cancel;
    case QMessageBox::Yes: return Prompt::Answer::Yes;
    case QMessageBox::No: return Prompt::Answer::No;
    case QMessageBox::Retry: return Prompt::Answer::Retry;
    case QMessageBox::Abort: return Prompt::Answer::Abort;
    case QMessageBox::Ignore: return Prompt::Answer::Ignore;
    default: return Prompt::Answer::Ok;
    }
}

QMessageBox::Icon toIcon(Prompt::Icon i)
{
    switch (i) {
    case Prompt::Icon::Information: return QMessageBox::Information;
    case Prompt::Icon::Question: return QMessageBox::Question;
    case Prompt::Icon::Warning: return QMessageBox::Warning;
    case Prompt::Icon::Critical: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
    }
}

// The responder comes before the unattended one, so a script wins where both are set. The parent
// matters to the real dialog alone; responders get just the request.
Prompt::Reply ask(const Prompt::Request &req, QWidget *parent)
{
    if (responder())
        return responder()(req);
    if (unattended())
        return unattended()(req);
    return Prompt::showDialog(req, parent);
}

// A message whose text would make its box taller than the screen shows the text in a scroll area,
// so that its buttons stay on the screen (a list of many members, of many claims).
void scrollWhenTall(QMessageBox &box)
{
    // Qt's own object name for the text label of a message box. Where no such label is found, the
    // box stays as it is.
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!label || !box.layout() || !screen)
        return;
    // The room the text has: the screen less the title bar, the buttons and the margins. The text
    // is measured in the narrowest width a message box gives it.
    const int room = screen->availableGeometry().height() - 180;
    // The rectangle is 400 wide and 1048576 tall, so the wrapped text can take its full height.
    // With 1080 pixels available the room is 900, and a text measuring 901 gets the scroll area.
    const int height = label->fontMetrics().boundingRect(QRect(0, 0, 400, 1 << 20), Qt::TextWordWrap, label->text()).height();
    if (height <= room)
        return;
    auto *scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("qt_msgbox_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Must come before setWidget: that call moves the label to the scroll area, and the layout
    // could then no longer find it to replace.
    box.layout()->replaceWidget(label, scroll);
    label->setWordWrap(true);
    scroll->setWidget(label);
    // Minimum and maximum height are both the room, which fixes the height; only the width can
    // grow.
    scroll->setMinimumSize(480, room);
    scroll->setMaximumHeight(room);
}

} // namespace

Prompt::Reply Prompt::showDialog(const Request &req, QWidget *parent)
{
    // Without a parent the dialog belongs to the active window, if there is one, and is modal over
    // it.
    if (!parent)
        parent = QApplication::activeWindow();
    // An input box uses neither the icon, the buttons nor the default answer of the request.
    if (req.input) {
        QInputDialog box(parent);
        box.setWindowTitle(req.title);
        box.setLabelText(req.text);
        box.setTextEchoMode(req.password ? QLineEdit::Password : QLineEdit::Normal);
        box.setTextValue(req.defaultText);
        useDialogTitleBar(&box);
        Prompt::keepTitleWhole(&box);
        return box.exec() == QDialog::Accepted ? Prompt::Reply{Prompt::Answer::Ok, box.textValue()} : Prompt::Reply{Prompt::Answer::Cancel, {}};
    }
    QMessageBox box(toIcon(req.icon), req.title, req.text, toButtons(req.buttons), parent);
    box.setDefaultButton(toButton(req.defaultAnswer));
    scrollWhenTall(box);
    useDialogTitleBar(&box);
    Prompt::keepTitleWhole(&box);
    return {fromButton(box.exec()), {}};
}

// Works out the width the title needs and holds the dialog to it, through a spacer in its layout
// or, failing that, its minimum width. It must be called after the title is set, since the title
// is measured here.
void Prompt::keepTitleWhole(QDialog *dialog)
{
    // The title bar's font is the window manager's, commonly a bold one a little larger than the
    // program's; its buttons and icon take about 130 pixels beside the text.
    QFont font = dialog->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.1);
    // A dialog without a title of its own shows the program's name.
    const QString title = dialog->windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : dialog->windowTitle();
    // A title 200 pixels wide in the enlarged bold font asks for 330.
    const int width = QFontMetrics(font).horizontalAdvance(title) + 130;
    // These dialogs size themselves from their layout (an input box makes its own when first
    // measured): a spacer in it holds the width.
    (void)dialog->sizeHint();
    auto *spacer = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout())) {
        // rowCount() is one past the last row, so the spacer gets a new row across all columns. It
        // has no height, and the layout now owns it.
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
        return;
    }
    if (auto *box = qobject_cast<QBoxLayout *>(dialog->layout())) {
        box->addItem(spacer);
        return;
    }
    // No layout took the spacer, so it is still owned here. The minimum width is raised, never
    // lowered.
    delete spacer;
    dialog->setMinimumWidth(std::max(dialog->minimumWidth(), width));
}

Prompt::Answer Prompt::message(const QString &text, const QString &title, Icon icon, Buttons buttons, Answer defaultAnswer,
                               QWidget *parent)
{
    Request r;
    r.text = text;
    r.title = title;
    r.icon = icon;
    r.buttons = buttons;
    r.defaultAnswer = defaultAnswer;
    return ask(r, parent).answer;
}

void Prompt::info(const QString &text, const QString &title, QWidget *parent)
{
    message(text, title, Icon::Information, Buttons::Ok, Answer::Ok, parent);
}

void Prompt::warning(const QString &text, const QString &title, QWidget *parent)
{
    message(text, title, Icon::Warning, Buttons::Ok, Answer::Ok, parent);
}

void Prompt::critical(const QString &text, const QString &title, QWidget *parent)
{
    message(text, title, Icon::Critical, Buttons::Ok, Answer::Ok, parent);
}

bool Prompt::yesNo(const QString &text, const QString &title, Answer defaultAnswer, QWidget *parent)
{
    // Any answer but Yes counts as no.
    return message(text, title, Icon::Question, Buttons::YesNo, defaultAnswer, parent) == Answer::Yes;
}

std::optional<QString> Prompt::input(const QString &text, const QString &title, const QString &defaultText, bool password,
                                     QWidget *parent)
{
    Request r;
    r.input = true;
    r.text = text;
    r.title = title;
    // Seen by a responder only.
    r.buttons = Buttons::OkCancel;
    r.defaultText = defaultText;
    r.password = password;
    const Reply reply = ask(r, parent);
    // Only Cancel gives nothing; an empty text that was accepted comes back as an empty string, so
    // callers must tell the two apart.
    if (reply.answer == Answer::Cancel)
        return std::nullopt;
    return reply.text;
}

void Prompt::setResponder(Responder r) { responder() = std::move(r); }

void Prompt::setUnattendedResponder(Responder r) { unattended() = std::move(r); }

namespace {
// Not owned: it points to the script constructed last, and is null once that one is destroyed.
ScriptedPrompt *g_activeScript = nullptr;
}

ScriptedPrompt *ScriptedPrompt::active() { return g_activeScript; }

ScriptedPrompt::ScriptedPrompt()
{
    g_activeScript = this;
    // The responder keeps this object's address, so the object must stay in place for as long as
    // the responder is set.
    Prompt::setResponder([this](const Prompt::Request &req) {
        requests_.append(req);
        // Replies are used up in order, whatever kind of box asks: a text queued for an input box
        // goes to a message box if that comes first. Once they run out, an input request is
        // accepted with its default text.
        if (!script_.isEmpty())
            return script_.takeFirst();
        Prompt::Reply def;
        def.answer = req.defaultAnswer;
        def.text = req.defaultText;
        return def;
    });
}

ScriptedPrompt::~ScriptedPrompt()
{
    // Drops the responder before the members it uses are gone.
    Prompt::setResponder({});
    if (g_activeScript == this)
        g_activeScript = nullptr;
}

QStringList ScriptedPrompt::texts() const
{
    QStringList t;
    for (const auto &r : requests_)
        t << r.text;
    return t;
}

} // namespace ui
