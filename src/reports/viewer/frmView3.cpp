/*
 * Binds the shared report window to the catalogue from ReportCatalogue::third().
 */
#include "reports/viewer/frmView3.h"

namespace reports {

frmView3::frmView3(QWidget *parent) : frmView(ReportCatalogue::third(), QStringLiteral("frmView3"), parent) {}

} // namespace reports
