// Report codes of the claim follow-up: 41 (status of claims), 51 (transmittal quality objective)
// and 62 (nearly elapsed claims).
#include "reports/viewer/ReportCatalogue.h"

namespace reports {

void addClaimFollowUpCodes(ReportCatalogue &c)
{
    // Report type, folder and form are not set for these three entries, so they keep the defaults
    // of ReportEntry.
    ReportEntry status;
    status.code = 41;
    status.caption = QStringLiteral("STATUS OF CLAIMS");
    status.file = QStringLiteral("rptClaimStatus.rpt");
    status.hospitalTexts = true;
    // The dates are read from the request when the report is loaded, not when the catalogue is
    // built.
    status.parameters = {{QStringLiteral("@STARTDATE"), [](const ReportRequest &r) { return QVariant(r.StartDate); }},
                         {QStringLiteral("@ENDDATE"), [](const ReportRequest &r) { return QVariant(r.EndDate); }}};
    c.add(status);

    // Takes no parameters, so a period in the request is not passed to this report; the same holds
    // for code 62.
    ReportEntry qo;
    qo.code = 51;
    qo.caption = QStringLiteral("TRANSMITTAL QUALITY OBJECTIVE REPORT");
    qo.file = QStringLiteral("rptTransmittalQO.rpt");
    qo.hospitalTexts = true;
    c.add(qo);

    ReportEntry elapsed;
    elapsed.code = 62;
    elapsed.caption = QStringLiteral("Nearly Elapsed Claims");
    elapsed.file = QStringLiteral("NearlyElapsedClaims.rpt");
    elapsed.hospitalTexts = true;
    c.add(elapsed);
}

} // namespace reports
