/*
 * Gathers the caller's arguments, the program-wide flags and a user setting into one request,
 * remembers it, and passes it to the installed printer or, without one, to the form's own sheet
 * printing. The flags are read at the moment of the call, so they must be set beforehand.
 */
#include "claims/printing/ClaimForm2Print.h"

#include "claims/printing/Form2Print.h"

#include <QSettings>

namespace claims::printing {

namespace {
Form2PrintRequest &last()
{
    static Form2PrintRequest r;
    return r;
}
Form2Printer &printer()
{
    static Form2Printer p;
    return p;
}
} // namespace

bool printTrackingNumberForm2()
{
    // Text that is not a number converts to 0 and so reads as off.
    return QSettings().value(QStringLiteral("printTrackingNumberForm2"), QStringLiteral("0")).toString().toDouble() != 0;
}

void PrintForm2(const QString &idNum, int printType, bool hideDoctor)
{
    Form2PrintRequest r;
    r.idNum = idNum;
    r.printType = printType;
    r.hideDoctor = hideDoctor;
    r.prePrinted = PrePrintedForm;
    r.maternity = IsMaternityClaim;
    r.withTrackingNumber = printTrackingNumberForm2();
    // Stored before the hand-over, so a printer function can already read this request through
    // lastForm2Request.
    last() = r;
    if (printer()) {
        printer()(r);
        return;
    }
    printForm2Sheets(idNum, printType, hideDoctor, r.prePrinted, r.maternity);
}

const Form2PrintRequest &lastForm2Request() { return last(); }

void setForm2Printer(Form2Printer p) { printer() = std::move(p); }

} // namespace claims::printing
