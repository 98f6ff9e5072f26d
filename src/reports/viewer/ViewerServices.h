#pragma once
#include <QString>
#include <functional>
#include <utility>

namespace reports {

// What the report window uses of the rest of the program, read at the moment of use. Every
// member has a default that works on the program's connection and settings; tests replace them.
struct ViewerServices {
    // The program folder: REPORTS/ (common report files) and REPORTS/<site>/ lie under it.
    std::function<QString()> programFolder;
    // The writable folder where the automatic Excel copies go and the export dialogs start.
    std::function<QString()> outputFolder;
    // The claim's admission date as "MM/dd/yyyy", empty when the claim has none.
    std::function<QString(const QString &idNum)> GetAdmissionDate;
    // Whether the claim has a case-rate package (its package identifier is above 1).
    std::function<bool(const QString &idNum)> HasCaseRatePackage;
    std::function<bool(const QString &idNum)> IsCashMeds;
    // The claim's outside purchases as "#######.00" text (".00" for none), "0" when the claim has no row.
    std::function<QString(const QString &idNum)> GetActualOutside;
    // The report signatory of the claim library: name and capacity.
    std::function<std::pair<QString, QString>()> ReportSignatory;
    // One activity-log row: employee code, remarks, claim.
    std::function<void(const QString &user, const QString &remarks, const QString &idNum)> SaveLog;
};

ViewerServices &viewerServices();
// Puts every member back to its default.
void resetViewerServices();

// The common report folder and the site's report folder under the program folder.
QString commonReportFolder();
QString siteReportFolder();

} // namespace reports
