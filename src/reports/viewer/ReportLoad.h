#pragma once
#include "reports/viewer/ReportCatalogue.h"

#include <array>
#include <memory>

namespace db {
class Connection;
}
namespace report {
class Report;
}

namespace reports {

// What one load of the report window opened.
struct LoadedReport {
    QString caption;                       // empty: the code sets none
    std::shared_ptr<report::Report> report;
    std::array<report::Report *, 7> subreports{}; // subreport slots 1 to 7
    const ReportEntry *entry = nullptr;
    LoadState state;
};

// The code's own steps: dispatch, preparation, opening the file from its folder, hospital texts,
// parameters, subreports and their case log-on. Throws db::Error or report::Error; a code the
// catalogue does not know throws too (there is no report to show).
LoadedReport openRequestedReport(const ReportRequest &request, db::Connection &connection);
// The same from another window's catalogue (frmView2).
LoadedReport openRequestedReport(const ReportRequest &request, db::Connection &connection, const ReportCatalogue &catalogue);

// The tail's table step: every table of the report and of the subreport slots is pointed at the
// load's database (the location's part from its first "." kept) and logged on for the user.
void pointTablesAtDatabase(LoadedReport &loaded);

// The path a report file of an entry opens from: the common folder, or for a site report the
// site's folder when the site keeps its own copy there, else the common folder.
QString reportPath(const ReportEntry &entry);

// The file name of the automatic Excel copy: program folder + stem + "MMddyyyy" + ".xlsx";
// characters a file name cannot hold become "_".
QString offeredExportPath(const QString &stem, const QDate &day);

} // namespace reports
