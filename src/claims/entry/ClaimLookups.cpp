#include "claims/entry/ClaimLookups.h"

#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QApplication>
#include "shared/Session.h"

namespace claims::lookups {

EntrySettings &settings() { return shared::hospital(); }

QString programVersion()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral("1.0.0") : v;
}

QString currentEmployeeCode()
{
    return employeeCode().isEmpty() ? shared::signedInEmployeeCode() : employeeCode();
}

QString &employeeCode()
{
    static QString code;
    return code;
}

namespace {
std::function<QString(const QString &)> &nameResolver()
{
    static std::function<QString(const QString &)> r;
    return r;
}
std::function<bool(const QString &)> &validator()
{
    static std::function<bool(const QString &)> v;
    return v;
}
} // namespace

void setUserNameResolver(std::function<QString(const QString &)> resolver) { nameResolver() = std::move(resolver); }

QString GetUserName(const QString &code)
{
    if (nameResolver())
        return nameResolver()(code);
    return db::defaultConnection() ? shared::GetUserName(code) : QString();
}

void setUserValidation(std::function<bool(const QString &)> validate) { validator() = std::move(validate); }

bool validateUser(const QString &remarks)
{
    if (!validator())
        return frmTransaction_UserValidation::Validate(remarks, QApplication::activeWindow());
    if (settings().isAllowUserVerification)
        shared::session().UserValidated = validator()(remarks);
    return shared::session().UserValidated;
}

bool LoadMemberRelationship(db::Connection &c, const QString &idNum, const QString &hospNum, QString &relationship)
{
    db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Relationship,'') AS Relationship FROM Medicare..tbMedRelationship WHERE IDNum = ?"),
                              {idNum.trimmed()});
    if (rs.isEmpty())
        rs = c.open(QStringLiteral("SELECT COALESCE(F.Relationship,'') AS Relationship FROM Medicare..tbMedRelationship F "
                                   "JOIN Patient_Data..tbPatient A ON A.IDNum = F.IDNum WHERE A.HospNum = ? ORDER BY A.AdmDate DESC"),
                    {hospNum.trimmed()});
    if (rs.isEmpty())
        return false;
    relationship = rs.text("Relationship");
    return true;
}

QString accreditationDateText(const QVariant &value)
{
    const QDateTime d = db::toDateTime(value);
    if (!d.isValid())
        return db::valueText(value).trimmed();
    return QStringLiteral("%1/%2/%3").arg(d.date().month()).arg(d.date().day()).arg(d.date().year());
}

QString CheckDoctorAccreditation(db::Connection &c, const QString &doctorCode)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT PHICExpireDate FROM Build_File..tbCoDoctor WHERE DoctorID = ? AND PHICExpireDate IS NOT NULL"),
                                    {doctorCode});
    const QString text = rs.isEmpty() ? QString() : accreditationDateText(rs.value("PHICExpireDate"));
    if (text.isEmpty()) {
        ui::Prompt::message(QStringLiteral("A Non-Philhealth Accredited. Please contact IT Personnel!"), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return {};
    }
    return text;
}

QString GetDoctorValidFrom(db::Connection &c, const QString &doctorCode)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT PHICValidFrom FROM Build_File..tbCoDoctor WHERE DoctorID = ? AND COALESCE(PhilHealthNum,'') <> ''"),
                                    {doctorCode});
    if (rs.isEmpty() || rs.isNull("PHICValidFrom"))
        return {};
    return accreditationDateText(rs.value("PHICValidFrom"));
}

QString GetDaysToPromptPFExpiry(db::Connection &c)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT DaysToPromptPFExpiry FROM Medicare..tbMedHospital"));
    if (rs.isEmpty())
        return {};
    const QString days = rs.text("DaysToPromptPFExpiry").trimmed();
    return days.isEmpty() ? QStringLiteral("30") : days;
}

void SaveLog(db::Connection &c, const QString &userId, const QString &remarks, const QString &idNum)
{
    shared::SaveLog(c, userId, remarks, idNum);
}

} // namespace claims::lookups
