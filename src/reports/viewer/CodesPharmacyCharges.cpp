// Report code 60: the pharmacy charges of one claim, printed from the slashing screens.
#include "reports/viewer/ReportCatalogue.h"

namespace reports {

void addPharmacyChargeCodes(ReportCatalogue &c)
{
    ReportEntry charges;
    charges.code = 60;
    charges.caption = QStringLiteral("PHARMACY CHARGES");
    charges.file = QStringLiteral("CompensableDrugsbyPatient.rpt");
    charges.hospitalTexts = true;
    charges.parameters = {{QStringLiteral("@IDNUM"), [](const ReportRequest &r) { return QVariant(r.IdNum); }}};
    c.add(charges);
}

} // namespace reports
