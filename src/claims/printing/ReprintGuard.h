#pragma once
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// The guard of claim form 2's print button, without a window: before the printer dialog it
// decides whether the sheet may print (a sheet printed before needs a supervisor when the
// locked-forms setting is on); after the print it records the sheet, only when the sheet really
// went to the printer.
namespace claims::printing {

class ReprintGuard {
public:
    // What the guard asks of the clerk: the supervisor's sign-in (the password dialog), true when
    // accepted. Questions and messages go through ui::Prompt.
    using SupervisorSignIn = std::function<bool()>;

    // `sheet` is the sheet number as text ("1", "2", ...); `guarded` is false for the blank forms
    // (their print is neither asked about nor recorded).
    ReprintGuard(db::Connection &connection, QString idNum, QString sheet, bool guarded, bool lockedForms, QString employeeCode,
                 SupervisorSignIn supervisorSignIn);

    // Whether the sheet counts as printed before: its number is in the claim's Form2Printed
    // text and the claim is marked printed.
    static bool printedBefore(db::Connection &connection, const QString &idNum, const QString &sheet);

    // The print event, before the printer dialog: false stops the print (the clerk said No, or
    // the supervisor was not accepted).
    bool beforePrint();
    // The outcome: when printed, writes the log row and, with locked forms on and a first print,
    // marks the claim and appends the sheet number, in one transaction (the append is one
    // statement, so two workstations printing at once both keep their sheet). A supervisor's
    // reprint writes nothing.
    void afterPrint(bool printed);

    bool supervisorReprint() const { return supervisorReprint_; }

private:
    db::Connection &c_;
    QString idNum_, sheet_;
    bool guarded_, lockedForms_;
    QString employeeCode_;
    SupervisorSignIn signIn_;
    bool supervisorReprint_ = false;
    bool allowed_ = false;
};

} // namespace claims::printing
