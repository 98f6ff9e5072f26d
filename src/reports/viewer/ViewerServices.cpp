#include "reports/viewer/ViewerServices.h"

#include "platform/db/Connection.h"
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
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("The database is not open."));
    return *c;
}

bool caseRatePackage(const QString &idNum)
{
    const db::Recordset rs = conn().open(QStringLiteral("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum});
    if (rs.isEmpty())
        return false;
    const QString pkg = rs.text("PackageID").trimmed();
    return !pkg.isEmpty() && db::valueDouble(pkg) > 1;
}

QString actualOutside(const QString &idNum)
{
    const db::Recordset rs = conn().open(QStringLiteral("SELECT COALESCE(ActualOutside, 0) AS ActualOutside FROM Medicare..tbMedClaim WHERE IDNum = ?"),
                                         {idNum});
    if (rs.isEmpty())
        return QStringLiteral("0");
    return QString::number(rs.toDouble("ActualOutside"), 'f', 2);
}

ViewerServices defaults()
{
    ViewerServices s;
    s.programFolder = [] { return QCoreApplication::applicationDirPath(); };
    s.outputFolder = [] { return shared::outputFolder(); };
    s.GetAdmissionDate = [](const QString &idNum) { return shared::GetAdmissionDate(idNum.trimmed()); };
    s.HasCaseRatePackage = caseRatePackage;
    s.IsCashMeds = [](const QString &idNum) { return shared::IsCashMeds(idNum); };
    s.GetActualOutside = actualOutside;
    s.ReportSignatory = [] {
        suite::ReportSignatory &sig = suite::ClaimLib().Signatory;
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

void resetViewerServices() { viewerServices() = defaults(); }

QString commonReportFolder() { return QDir(viewerServices().programFolder()).filePath(QStringLiteral("REPORTS")); }

QString siteReportFolder() { return QDir(commonReportFolder()).filePath(shared::hospital().ClientName); }

} // namespace reports
