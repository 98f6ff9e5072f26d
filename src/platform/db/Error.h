#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A failed statement, connection or procedure call, carrying the server's message.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message, const QString &statement = {})
        : std::runtime_error(message.toStdString()), message_(message), statement_(statement) {}
    const QString &message() const { return message_; }
    const QString &statement() const { return statement_; }

    // The message without the lines in which the server quotes the rows and the statement it
    // refused (PostgreSQL's "DETAIL:  Key (idnum, diagid)=(2400306, 1) is duplicated.", "Failing row
    // contains (...)", the statement's line and its pointer, a hint or a context): what the program
    // shows where nobody has signed in yet, since a row may name a patient, a member or a claim.
    QString withoutRows() const;

private:
    QString message_;
    QString statement_;
};

} // namespace db
