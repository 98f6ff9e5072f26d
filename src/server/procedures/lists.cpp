// The list procedures of the main window: computed and posted claims, the notices of returned
// and nearly elapsed claims, and the deletion of a direct filing.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

#include <QDateTime>

namespace {

using db::argInt;
using db::argText;
using db::Connection;
using db::Recordset;

// A LIKE pattern that matches texts starting with `text`; % and _ typed by the clerk match
// themselves.
QString startsWith(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return t + QLatin1Char('%');
}

const char *kName = "COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')";

QString sexCode(int code)
{
    switch (code) {
    case 2: return QStringLiteral("M");
    case 3: return QStringLiteral("F");
    default: return {};
    }
}

// Computed claims: (search, sex 1-3, patient type 1 in / 2 out, computed today 0/1).
// Columns: Patient Name, Admission #, Account #, Discharged, Computed by, Hospital #, Printed
// (hidden flag "True"/"False"), Date Computed, Credit Memo ("True"/"False").
Recordset computedList(Connection &c, const QVariantList &a, bool byId)
{
    const QString search = argText(a, 0);
    const int sex = argInt(a, 1);
    const int type = argInt(a, 2);
    const bool today = argInt(a, 3) == 1;
    const QString table = type == 2 ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
    QString sql = QStringLiteral(
                      "SELECT %1 AS \"Patient Name\", a.IDNum AS \"Admission #\", COALESCE(p.AccountNum, '') AS \"Account #\", "
                      "p.DcrDate AS \"Discharged\", COALESCE(a.UserID, '') AS \"Computed by\", p.HospNum AS \"Hospital #\", "
                      "CASE WHEN COALESCE(t.isForm2Printed, 0) = 1 THEN 'True' ELSE 'False' END AS \"Printed\", "
                      "a.ComputedDate AS \"Date Computed\", "
                      "CASE WHEN COALESCE(t.isCreditMemo, 0) = 1 THEN 'True' ELSE 'False' END AS \"Credit Memo\" "
                      "FROM Medicare..tbMedActual a JOIN %2 p ON p.IDNum = a.IDNum "
                      "JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                      "LEFT JOIN Medicare..tbMedPatient t ON t.IDNum = a.IDNum WHERE 1 = 1")
                      .arg(QLatin1String(kName), table);
    QVariantList params;
    if (!search.trimmed().isEmpty()) {
        sql += byId ? QStringLiteral(" AND a.IDNum LIKE ? ESCAPE '\\'") : QStringLiteral(" AND UPPER(m.LastName) LIKE UPPER(?) ESCAPE '\\'");
        params << startsWith(search);
    }
    if (!sexCode(sex).isEmpty()) {
        sql += QStringLiteral(" AND m.Sex = ?");
        params << sexCode(sex);
    }
    if (today) {
        const QDate d = c.serverToday();
        sql += QStringLiteral(" AND a.ComputedDate >= ? AND a.ComputedDate < ?");
        params << QDateTime(d, QTime(0, 0)) << QDateTime(d.addDays(1), QTime(0, 0));
    }
    sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName, a.IDNum");
    return c.open(sql, params);
}

Recordset computedInOutList(Connection &c, const QVariantList &a) { return computedList(c, a, false); }
Recordset computedInOutListById(Connection &c, const QVariantList &a) { return computedList(c, a, true); }

// Posted claims: (search, 1 all types / 2 one type, type position, patient type 1 in / 2 out /
// 3 direct filer, with payments 0/1). Columns: Patient Name, Member Number, Admitted, Discharged,
// Admission #, Transmittal, Refiled.
Recordset postedList(Connection &c, const QVariantList &a, bool byId)
{
    const QString search = argText(a, 0);
    const bool oneType = argInt(a, 1) == 2;
    const int typePos = argInt(a, 2);
    const int patientType = argInt(a, 3);
    const bool withPayments = argInt(a, 4) == 1;
    QString sql;
    QString nameColumn;
    if (patientType == 3) {
        nameColumn = QStringLiteral("t.PatientName");
        sql = QStringLiteral("SELECT COALESCE(t.PatientName, '') AS \"Patient Name\", COALESCE(f.MemberNumber, '') AS \"Member Number\", "
                             "t.AdmDate AS \"Admitted\", t.dcrdate AS \"Discharged\", t.IDNum AS \"Admission #\", "
                             "COALESCE(t.TransmittalNum, '') AS \"Transmittal\", COALESCE(t.RefiledNum, '') AS \"Refiled\" "
                             "FROM Medicare..tbMedPatient t LEFT JOIN Medicare..tbMedForm1 f ON f.IDNum = t.IDNum "
                             "WHERE SUBSTR(t.IDNum, LENGTH(t.IDNum), 1) = 'D'");
    } else {
        const QString table = patientType == 2 ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
        nameColumn = QStringLiteral("m.LastName");
        sql = QStringLiteral("SELECT %1 AS \"Patient Name\", COALESCE(f.MemberNumber, '') AS \"Member Number\", "
                             "p.AdmDate AS \"Admitted\", p.DcrDate AS \"Discharged\", t.IDNum AS \"Admission #\", "
                             "COALESCE(t.TransmittalNum, '') AS \"Transmittal\", COALESCE(t.RefiledNum, '') AS \"Refiled\" "
                             "FROM Medicare..tbMedPatient t JOIN Medicare..tbMedActual a ON a.IDNum = t.IDNum "
                             "JOIN %2 p ON p.IDNum = t.IDNum JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                             "LEFT JOIN Medicare..tbMedForm1 f ON f.IDNum = t.IDNum WHERE 1 = 1")
                  .arg(QLatin1String(kName), table);
    }
    QVariantList params;
    if (!search.trimmed().isEmpty()) {
        sql += byId ? QStringLiteral(" AND t.IDNum LIKE ? ESCAPE '\\'")
                    : QStringLiteral(" AND UPPER(%1) LIKE UPPER(?) ESCAPE '\\'").arg(nameColumn);
        params << startsWith(search);
    }
    if (oneType) {
        sql += QStringLiteral(" AND t.MemberType = ?");
        params << QString::number(typePos);
    }
    if (withPayments)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = t.IDNum)");
    sql += QStringLiteral(" ORDER BY 1, t.IDNum");
    return c.open(sql, params);
}

Recordset postedIPList(Connection &c, const QVariantList &a) { return postedList(c, a, false); }
Recordset postedListIPById(Connection &c, const QVariantList &a) { return postedList(c, a, true); }

// Claims not yet transmitted whose filing period (60 days from discharge) ends within 15 days.
// The optional argument narrows to in-patients (1) or out-patients (2).
Recordset checkNearlyElapsedClaims(Connection &c, const QVariantList &a)
{
    const int type = argInt(a, 0);
    const QDate today = c.serverToday();
    const QDateTime from(today.addDays(-60), QTime(0, 0));
    const QDateTime to(today.addDays(-45), QTime(23, 59, 59));
    QStringList parts;
    const QString part = QStringLiteral("SELECT t.IDNum, t.HospNum, p.AdmDate, p.DcrDate FROM Medicare..tbMedPatient t JOIN %1 p ON p.IDNum = t.IDNum "
                                        "WHERE t.TransDate IS NULL AND p.DcrDate >= ? AND p.DcrDate <= ?");
    QVariantList params;
    if (type != 2) {
        parts << part.arg(QStringLiteral("Patient_Data..tbPatient"));
        params << from << to;
    }
    if (type != 1) {
        parts << part.arg(QStringLiteral("Patient_Data..tbOutPatient"));
        params << from << to;
    }
    return c.open(parts.join(QStringLiteral(" UNION ALL ")), params);
}

// Claims that PhilHealth returned to the hospital.
Recordset checkRTHClaims(Connection &c, const QVariantList &)
{
    return c.open(QStringLiteral("SELECT IDNum, HospNum, TransDate FROM Medicare..tbMedPatient WHERE isTagRTH = 1"));
}

// Deletes a direct filing and its claim rows; any other claim is left alone.
Recordset deleteDirectFiling(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    if (!id.endsWith(QLatin1Char('D')))
        throw db::Error(QStringLiteral("%1 is not a direct filing.").arg(id));
    c.transaction([&] {
        for (const char *table : {"Medicare..tbMedForm1", "Medicare..tbMedRelationship", "Medicare..tbMedDiagnosis", "Medicare..tbMedDoctors",
                                  "Medicare..tbMedActual", "Medicare..tbMedPatient"})
            c.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)), {id});
    });
    return {};
}

const db::ProcedureRegistrar r1("Medicare..Medic_PatientComputedInOutList", &computedInOutList);
const db::ProcedureRegistrar r2("Medicare..Medic_PatientComputedListInOutByID", &computedInOutListById);
const db::ProcedureRegistrar r3("Medicare..Medic_PatientPostedIPList", &postedIPList);
const db::ProcedureRegistrar r4("Medicare..Medic_PatientPostedListIPByID", &postedListIPById);
const db::ProcedureRegistrar r5("Medicare..Medic_CheckNearlyElapsedClaims", &checkNearlyElapsedClaims);
const db::ProcedureRegistrar r6("Medicare..Medic_CheckRTHClaims", &checkRTHClaims);
const db::ProcedureRegistrar r7("Medicare..Medic_DeleteDirectFiling", &deleteDirectFiling);

} // namespace
