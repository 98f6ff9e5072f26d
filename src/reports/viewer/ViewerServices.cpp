#include "reports/viewer/ViewerServices.h"

#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"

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

QString admissionDate(const QString &idNum)
{
    // The admission is read where the claim's number says it lives: a number ending in a digit
    // is an in-patient, "B" an out-patient, "D" a direct filer.
    const QString id = idNum.trimmed();
    const QChar last = id.isEmpty() ? QChar() : id.back();
    QString table = QStringLiteral("Patient_Data..tbPatient");
    if (last == 'B')
        table = QStringLiteral("Patient_Data..tbOutPatient");
    else if (last == 'D')
        table = QStringLiteral("Medicare..tbMedPatient");
    const db::Recordset rs = conn().open(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(table), {id});
    if (rs.isEmpty() || rs.isNull("AdmDate"))
        return {};
    const QDateTime dt = rs.toDateTime("AdmDate");
    if (!dt.isValid() || dt.date() == db::unsetDate())
        return {};
    return dt.date().toString(QStringLiteral("MM/dd/yyyy"));
}

bool caseRatePackage(const QString &idNum)
{
    const db::Recordset rs = conn().open(QStringLiteral("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum});
    if (rs.isEmpty())
        return false;
    const QString pkg = rs.text("PackageID").trimmed();
    return !pkg.isEmpty() && db::valueDouble(pkg) > 1;
}

bool cashMeds(const QString &idNum)
{
    const db::Recordset rs = conn().open(QStringLiteral("SELECT COALESCE(isCashMeds, 0) AS isCashMeds FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                         {idNum.trimmed()});
    return !rs.isEmpty() && rs.toBool("isCashMeds");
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
    s.GetAdmissionDate = admissionDate;
    s.HasCaseRatePackage = caseRatePackage;
    s.IsCashMeds = cashMeds;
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
