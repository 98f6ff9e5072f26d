#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace db {

// A failed statement, connection or procedure call, carrying the server's message.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message, const QString &statement = {})
        : std::runtime_error(message.toStdString()), message_(message), statement_(statement) {}
    const QString &message() const { return message_; }
    const QString &statement() const { return statement_; }

private:
    QString message_;
    QString statement_;
};

// A save that may go on only with the clerk's word (a filed claim's money changed, say), thrown by
// a step inside a transaction. The outermost transaction rolls the save back, asks through `ask`
// (outside the transaction: nothing is held while the clerk reads) and, on Yes, runs the save again
// with `agreement` given (Connection::agreedTo), so the step lets it through; on No it throws
// Declined and nothing is stored.
class AskFirst : public Error {
public:
    AskFirst(const QString &question, const QString &agreement, std::function<bool(const QString &question)> ask)
        : Error(question), agreement_(agreement), ask_(std::move(ask)) {}
    const QString &agreement() const { return agreement_; }
    bool ask() const { return ask_ && ask_(message()); }

private:
    QString agreement_;
    std::function<bool(const QString &)> ask_;
};

// The clerk answered No to an AskFirst question: the save stored nothing.
class Declined : public Error {
public:
    explicit Declined(const QString &question)
        : Error(QStringLiteral("Nothing was saved: the answer was No to \"%1\"").arg(question)), question_(question) {}
    const QString &question() const { return question_; }

private:
    QString question_;
};

} // namespace db
