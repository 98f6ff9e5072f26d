#pragma once
#include <QMessageBox>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class QWidget;

class QDialog;

namespace ui {

// Every message box and input box of the program goes through here, so that tests can answer
// them and read what was asked.
class Prompt {
public:
    enum class Icon { None, Information, Question, Warning, Critical };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
    enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

    struct Request {
        bool input = false;     // an input box rather than a message box
        QString text;
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        Answer defaultAnswer = Answer::Ok;
        QString defaultText;    // input boxes
        bool password = false;  // input boxes whose text is hidden
    };
    struct Reply {
        Answer answer = Answer::Ok;
        QString text;           // input boxes; empty with Cancel
    };
    using Responder = std::function<Reply(const Request &)>;

    static Answer message(const QString &text, const QString &title, Icon icon = Icon::None,
                          Buttons buttons = Buttons::Ok, Answer defaultAnswer = Answer::Ok, QWidget *parent = nullptr);
    // Shorthands of the common cases.
    static void info(const QString &text, const QString &title = QStringLiteral("MESSAGE"), QWidget *parent = nullptr);
    static void warning(const QString &text, const QString &title = QStringLiteral("Warning"), QWidget *parent = nullptr);
    static void critical(const QString &text, const QString &title = QStringLiteral("Error"), QWidget *parent = nullptr);
    static bool yesNo(const QString &text, const QString &title = QStringLiteral("MESSAGE"),
                      Answer defaultAnswer = Answer::Yes, QWidget *parent = nullptr);
    // An input box: the typed text, or nothing when cancelled.
    static std::optional<QString> input(const QString &text, const QString &title, const QString &defaultText = {},
                                        bool password = false, QWidget *parent = nullptr);

    // The real dialog of a request, shown modally: what asks when no responder answers (a test's
    // responder shows it to drive the box as the clerk does).
    static Reply showDialog(const Request &request, QWidget *parent = nullptr);

    // Replaces the real dialogs (tests); an empty responder restores them.
    static void setResponder(Responder responder);
    // Answers in place of a real dialog whenever no responder is set: a test program has nobody
    // to answer a dialog, so one asked outside a test's script must not wait for ever.
    static void setUnattendedResponder(Responder responder);

    // Makes a dialog at least as wide as its title needs, so that the window manager does not cut
    // a short message's title ("MEDICARE", "Patient XML File") in the title bar. The real dialogs
    // of the prompt seam are made so.
    static void keepTitleWhole(QDialog *dialog);
};

// A responder for tests: answers from a script in order (then with the request's default) and
// records every request.
class ScriptedPrompt {
public:
    ScriptedPrompt();
    ~ScriptedPrompt();
    ScriptedPrompt(const ScriptedPrompt &) = delete;
    ScriptedPrompt &operator=(const ScriptedPrompt &) = delete;

    // The scripted prompt in place, if any (a helper that drives a window answers through it).
    static ScriptedPrompt *active();

    void answer(Prompt::Answer a) { script_.append({a, {}}); }
    void answerText(const QString &text) { script_.append({Prompt::Answer::Ok, text}); }
    void cancelInput() { script_.append({Prompt::Answer::Cancel, {}}); }

    const QVector<Prompt::Request> &requests() const { return requests_; }
    QStringList texts() const;
    bool asked(const QString &text) const { return texts().contains(text); }
    int pending() const { return int(script_.size()); }
    void clear() { requests_.clear(); script_.clear(); }

private:
    QVector<Prompt::Reply> script_;
    QVector<Prompt::Request> requests_;
};

} // namespace ui
