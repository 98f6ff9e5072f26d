// The second window's code 29: the letter to the member about a claim that PhilHealth returned
// to the hospital (variant 1) or denied (any other variant).
#include "platform/suite/UserAccount.h"
#include "reports/viewer/ReportCatalogue.h"

namespace reports {

void addSecondViewerFollowUpLetterCodes(ReportCatalogue &c)
{
    // The user's name goes to the letter as the account holds it (no trimming).
    const QVector<ParameterValue> parameters = {
        {QStringLiteral("@STRIDNO"), [](const ReportRequest &r) { return QVariant(r.IdNum); }},
        {QStringLiteral("USER"),
         [](const ReportRequest &) {
             suite::UserAccount *u = suite::ActiveUser();
             return QVariant(u ? u->EmployeeName() : QString());
         }},
    };
    ReportEntry rth;
    rth.code = 29;
    rth.reportType = 1;
    rth.caption = QStringLiteral("Letter");
    rth.file = QStringLiteral("RTHLetter.rpt");
    rth.hospitalTexts = true;
    rth.parameters = parameters;
    c.add(rth);

    ReportEntry denied = rth;
    denied.reportType = kAnyType;
    denied.file = QStringLiteral("DeniedLetter.rpt");
    c.add(denied);
}

} // namespace reports
