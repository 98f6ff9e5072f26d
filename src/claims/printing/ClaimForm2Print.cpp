#include "claims/printing/ClaimForm2Print.h"

#include "platform/ui/Prompt.h"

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
    last() = r;
    if (printer()) {
        printer()(r);
        return;
    }
    // The claim form 2 report files come with the claim form printing; until then the clerk is
    // told that the claim was stored and the form not printed.
    ui::Prompt::message(QStringLiteral("Claim form 2 (print type %1) cannot be printed yet: its report is not available. "
                                       "The claim was saved.")
                            .arg(printType),
                        QStringLiteral("Medicare"), ui::Prompt::Icon::Information);
}

const Form2PrintRequest &lastForm2Request() { return last(); }

void setForm2Printer(Form2Printer p) { printer() = std::move(p); }

} // namespace claims::printing
