/*
 * Supplies the report window's calls to the rest of the program as one shared set of replaceable
 * functions, and derives the report folders from it. The set is built on first use and handed out
 * by reference, so a replaced member serves every later caller until resetViewerServices. The
 * defaults read program state when called, not when the set is built.
 */
#include "reports/viewer/ViewerServices.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportError.h"
#include "platform/suite/Suite.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/OutputFolder.h"
#include "shared/lookups/Lookups.h"

#include <QCoreApplication>
#include <QDir>

namespace reports {

namespace {

db::Connection &conn()
{
    // Fetched anew for each log row, so a changed default connection is picked up.
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("The database is not open."));
    return *c;
}

ViewerServices defaults()
{
    ViewerServices s;
    s.programFolder = [] { return QCoreApplication::applicationDirPath(); };
    s.outputFolder = [] { return shared::outputFolder(); };
    s.GetAdmissionDate = [](const QString &idNum) { return shared::GetAdmissionDate(idNum.trimmed()); };
    s.HasCaseRatePackage = [](const QString &idNum) { return shared::HasCaseRatePackage(idNum); };
    s.IsCashMeds = [](const QString &idNum) { return shared::IsCashMeds(idNum); };
    s.GetActualOutside = [](const QString &idNum) { return shared::GetActualOutside(idNum); };
    s.ReportSignatory = [] {
        suite::ReportSignatory &sig = suite::ClaimLib().Signatory;
        // Reloads before reading, so name and capacity come from the same fresh load.
        sig.reload();
        return std::make_pair(sig.Name(), sig.Capacity());
    };
    s.SaveLog = [](const QString &user, const QString &remarks, const QString &idNum) { shared::SaveLog(conn(), user, remarks, idNum); };
    return s;
}

} // namespace

ViewerServices &viewerServices()
{
    static ViewerServices s = defaults();
    return s;
}

// Assigns into the same object, so references already held stay valid.
void resetViewerServices() { viewerServices() = defaults(); }

QString commonReportFolder() { return QDir(viewerServices().programFolder()).filePath(QStringLiteral("REPORTS")); }

QString siteReportFolder()
{
    const QString site = shared::hospital().ClientName;
    bool usable = false;
    const QString folder = shared::siteReportPath(viewerServices().programFolder(), site, &usable);
    // A blank site code does not throw; it returns whatever folder siteReportPath gave.
    if (!usable && !site.isEmpty())
        throw report::Error(QStringLiteral("The site code \"%1\" does not name a report folder.").arg(site));
    return folder;
}

} // namespace reports
