/*
 * Answers single questions about a claim or its patient, by IDNum, with bound parameters on the
 * default connection. Where one patient table must be chosen, the number's last character decides
 * it. GetDischargeDate and LoadMemberRelationship write strings shared by the whole program, so a
 * value must be read before the next patient is looked up.
 */
#include "claims/entry/EntryLookups.h"

#include "platform/db/Connection.h"
#include "shared/Numbers.h"

namespace claims::entry::lookups {

namespace {

db::Connection &conn() { return *db::defaultConnection(); }

db::Recordset open(const QString &sql, const QVariantList &params)
{
    return conn().open(sql, params);
}

bool inPatient(const QString &idNum)
{
    // A final digit means in-patient: "1234" reads tbPatient, while "1234B" or an empty number
    // reads tbOutPatient.
    return !idNum.isEmpty() && idNum.back().isDigit();
}

QString patientTable(const QString &idNum)
{
    return inPatient(idNum) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
}

QString packageOf(const QString &idNum, const char *column)
{
    // A column name cannot be bound as a parameter, so it is spliced in; keep it to constants like
    // those of the two callers below.
    const db::Recordset rs =
        open(QStringLiteral("SELECT COALESCE(%1,'1') AS id FROM Medicare..tbMedActual WHERE IDNum = ?").arg(QString::fromLatin1(column)), {idNum});
    if (rs.isEmpty())
        return QStringLiteral("1");
    const QString id = rs.text(QStringLiteral("id")).trimmed();
    // Blank and numeric zero both become "1", so "0" or "000" gives "1", while an id starting with
    // a letter is kept whatever its numeric value.
    if (id.isEmpty() || (shared::val(id) == 0 && id.front().isDigit()))
        return QStringLiteral("1");
    return id;
}

} // namespace

QString GetPackageID(const QString &idNum) { return packageOf(idNum, "PackageID"); }
QString GetSecondPackageID(const QString &idNum) { return packageOf(idNum, "PackageIDSecondary"); }

bool IsClaimFiled(const QString &idNum)
{
    const db::Recordset rs = open(QStringLiteral("SELECT COALESCE(isFiled,0) AS isFiled FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    return !rs.isEmpty() && rs.toBool(QStringLiteral("isFiled"));
}

QString GetAdmissionDateTime(const QString &idNum)
{
    // Both tables are searched, so the number's form does not matter here; it is bound twice, once
    // for each half of the union.
    db::Recordset rs = open(QStringLiteral("SELECT AdmDate FROM Patient_Data..tbPatient WHERE IDNum = ? "
                                           "UNION ALL SELECT AdmDate FROM Patient_Data..tbOutPatient WHERE IDNum = ?"),
                            {idNum, idNum});
    if (rs.isEmpty())
        return {};
    return rs.toDateTime(QStringLiteral("AdmDate")).toString(QStringLiteral("HH:mm:ss"));
}

QString GetDischargeDate(const QString &idNum)
{
    // Cleared before the query, so that a missing row or a database error cannot leave the
    // previous patient's date behind.
    DischargeDate.clear();
    const db::Recordset rs = open(QStringLiteral("SELECT DcrDate FROM %1 WHERE IDNum = ?").arg(patientTable(idNum)), {idNum});
    if (!rs.isEmpty() && !rs.isNull(QStringLiteral("DcrDate"))) {
        const QDateTime d = rs.toDateTime(QStringLiteral("DcrDate"));
        // 1 January 1900 itself counts as no date; 2 January 1900 is the earliest one returned.
        if (d.isValid() && d.date() > QDate(1900, 1, 1))
            DischargeDate = d.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    }
    return DischargeDate;
}

int GetClaimMemberType(const QString &idNum)
{
    const QString id = idNum.trimmed();
    const db::Recordset rs = open(QStringLiteral("SELECT COALESCE(MemberType,'0') AS MemberType FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id});
    // A stored claim settles the answer even when its type is 0; the fallbacks run only when it
    // has no row.
    if (!rs.isEmpty())
        return int(shared::val(rs.text(QStringLiteral("MemberType"))));
    // A claim not stored yet: the type of its claim form 1 member, else of the patient's own number.
    db::Recordset m = open(QStringLiteral("SELECT COALESCE(m.MemberType,'0') AS MemberType FROM Medicare..tbMedForm1 f "
                                          "JOIN Medicare..tbMedMember m ON m.MemberNumber = f.MemberNumber WHERE f.IDNum = ?"),
                           {id});
    // Reached only without a form 1 member: the patient's HospNum leads to tbMaster, whose SSSGSIS
    // is matched as the member number.
    if (m.isEmpty())
        m = open(QStringLiteral("SELECT COALESCE(m.MemberType,'0') AS MemberType FROM %1 p JOIN Patient_Data..tbMaster t ON t.HospNum = p.HospNum "
                                "JOIN Medicare..tbMedMember m ON m.MemberNumber = t.SSSGSIS WHERE p.IDNum = ?")
                     .arg(patientTable(id)),
                 {id});
    return m.isEmpty() ? 0 : int(shared::val(m.text(QStringLiteral("MemberType"))));
}

bool LoadMemberRelationship(const QString &idNum, const QString &hospNum)
{
    Q_UNUSED(hospNum);
    const db::Recordset rs = open(QStringLiteral("SELECT COALESCE(Relationship,'') AS Relationship FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                  {idNum.trimmed()});
    // PatientRelationship keeps its earlier value here, so it belongs to this claim only after a
    // true result.
    if (rs.isEmpty())
        return false;
    PatientRelationship = rs.text(QStringLiteral("Relationship"));
    return true;
}

} // namespace claims::entry::lookups
