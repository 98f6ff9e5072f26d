#pragma once
class QLabel;
class QString;
class QWidget;

namespace claims::entry {

// "Print &Charges" of the claim form 2 entry screens: the claim's statement of accounts. The
// work rows are gathered for the claim and the signed-in clerk (the in-patient or the out-patient
// procedure), the report viewer shows report 1 modally, and the work rows are cleared again. The
// status line says what runs and is cleared however the command ends; a failure is shown.
void printCharges(QWidget *window, QLabel *status, const QString &idNum);

} // namespace claims::entry
