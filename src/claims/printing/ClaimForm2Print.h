#pragma once
#include "shared/lookups/SharedHelpers.h"

#include <QString>
#include <functional>

// Claim form 2 printing: the request that the entry screens' print commands make. The report
// itself (the form's layout by print type) belongs to the claim form printing; this is where the
// request is handed over to it.
namespace claims::printing {

// Program-wide flags the print commands set right before PrintForm2.
inline bool PrePrintedForm = false;
inline bool IsMaternityClaim = false;
// The clearance remark a hemodialysis patient's print recorded ("P", "H", "D", "C" or "O").
inline QString ClearanceRemarkCode;

// One print request: the claim, the print type (3 printed, 4 pre-printed, 5 maternity printed,
// 6 maternity pre-printed, 9 and 11 pre-printed layouts #2 and #3, 10 and 12 printed layouts #2
// and #3), whether the doctors are hidden, and the flags and setting read with it.
struct Form2PrintRequest {
    QString idNum;
    int printType = 3;
    bool hideDoctor = false;
    bool prePrinted = false;
    bool maternity = false;
    bool withTrackingNumber = false;
};

// The claim form 2 texts the print commands hand to the printing: the transaction dates, the payee
// ("Pay to the Doctor" or "Pay to the Chief") and the pay option ("Pay" or "Service").
inline QString Form2TransactionDates;
inline QString Form2Payee;
inline QString Form2PayOption;
// The look-ups that the form's filler reads (shared::GetForm2PayOption, ...) answer the same texts.
inline void SetForm2TransactionDates(const QString &text)
{
    Form2TransactionDates = text;
    shared::SetForm2TransactionDates(text);
}
inline void SetForm2Payee(const QString &text)
{
    Form2Payee = text;
    shared::SetForm2Payee(text);
}
inline void SetForm2PayOption(const QString &text)
{
    Form2PayOption = text;
    shared::SetForm2PayOption(text);
}

// Prints claim form 2 of a claim.
void PrintForm2(const QString &idNum, int printType, bool hideDoctor);

// The request of the last PrintForm2 call (tests and the form II dialog read it).
const Form2PrintRequest &lastForm2Request();

// Where the request goes: by default the report viewer. Tests replace it; an empty function
// restores the default.
using Form2Printer = std::function<void(const Form2PrintRequest &)>;
void setForm2Printer(Form2Printer printer);

// The per-user setting "printTrackingNumberForm2" as the printing reads it: not 0 shows the
// tracking number; a missing value reads 0.
bool printTrackingNumberForm2();

} // namespace claims::printing
