#pragma once
#include "reports/catalogue/ReportRun.h"

class QWidget;

namespace db {
class Connection;
}

namespace reports::catalogue {

// Runs a report request of a parameter dialog, in this order: the hourglass, the feeders (bound
// arguments, through the procedure registry), the hand-back values, the window shown modally
// (through CatalogueTargets), the clean-up, the pointer back. The clean-up runs also when a
// feeder or the window failed, so none of the clerk's rows stay behind; a failure is told to the
// clerk (`what` names the report) and the dialog stays usable. After the window, a hand-over asks
// its question and on Yes opens its window.
//
// Answers whether the dialog closes now (a hand-over taken, or a run that closes its dialog).
bool runReport(const ReportRun &run, db::Connection &connection, const QString &what, QWidget *parent = nullptr);

} // namespace reports::catalogue
