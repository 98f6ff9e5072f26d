#pragma once
#include <QString>
#include <stdexcept>

namespace report {

// Every failure of the report engine: a file that cannot be opened or read, a syntax error in a
// report file, an unknown subreport, table or name, a failed export. `message()` is the text the
// clerk sees.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

} // namespace report
