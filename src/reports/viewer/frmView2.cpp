/*
 * Binds the shared report window to the catalogue from ReportCatalogue::second().
 */
#include "reports/viewer/frmView2.h"

namespace reports {

frmView2::frmView2(QWidget *parent) : frmView(ReportCatalogue::second(), QStringLiteral("frmView2"), parent) {}

} // namespace reports
