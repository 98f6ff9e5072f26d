// Procedures of the administrator's record screens: the signatories, the member and employer
// searches of the deletion window, and a patient's activity log.
#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"
#include "platform/db/Procedures.h"

namespace {

using db::argText;
using db::Connection;
using db::Recordset;

QString startsWith(const QString &text) { return db::likeLiteral(text) + QLatin1Char('%'); }
QString containing(const QString &text) { return QLatin1Char('%') + db::likeLiteral(text) + QLatin1Char('%'); }

// "LAST, FIRST MIDDLE" without blanks for missing parts.
QString fullName(const QVariant &last, const QVariant &first, const QVariant &middle)
{
    const QString family = db::valueText(last).trimmed();
    const QString given = (db::valueText(first).trimmed() + QLatin1Char(' ') + db::valueText(middle).trimmed()).trimmed();
    if (family.isEmpty() || given.isEmpty())
        return family + given;
    return family + QStringLiteral(", ") + given;
}

// --- Signatories (Medicare..tbMedSignatory, keyed by the signatory's employee code) -------------

// Medic_SignatoryList: every signatory by name. Columns: Name, Official Capacity, Active ("X" for
// the active one), Code.
Recordset signatoryList(Connection &c, const QVariantList &)
{
    const Recordset rs = c.open(QStringLiteral("SELECT Name, Designation, COALESCE(Active, 0) AS Active, SignatoryID "
                                               "FROM Medicare..tbMedSignatory ORDER BY Name, SignatoryID"));
    Recordset out(QStringList{QStringLiteral("Name"), QStringLiteral("Official Capacity"), QStringLiteral("Active"), QStringLiteral("Code")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({db::valueText(rs.valueAt(r, 0)), db::valueText(rs.valueAt(r, 1)),
                    db::valueBool(rs.valueAt(r, 2)) ? QStringLiteral("X") : QString(), db::valueText(rs.valueAt(r, 3))});
    return out;
}

// Medic_SignatoryAdd (name, capacity, employee code): a new, inactive signatory. A code that
// already names one is refused.
Recordset signatoryAdd(Connection &c, const QVariantList &args)
{
    const QString code = argText(args, 2).trimmed();
    c.transaction([&] {
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedSignatory WHERE SignatoryID = ?"), {code}).toInt() > 0)
            throw db::Error(QStringLiteral("A signatory with the employee code %1 is already listed.").arg(code));
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedSignatory (SignatoryID, Name, Designation, Active) VALUES (?, ?, ?, 0)"),
                  {code, argText(args, 0).trimmed(), argText(args, 1).trimmed()});
    });
    return {};
}

// Medic_SignatoryEdit (name, capacity, employee code): the name and capacity of the signatory of
// that code. Columns: Updated (the number of signatories changed, 0 when the code names none).
Recordset signatoryEdit(Connection &c, const QVariantList &args)
{
    const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedSignatory SET Name = ?, Designation = ? WHERE SignatoryID = ?"),
                            {argText(args, 0).trimmed(), argText(args, 1).trimmed(), argText(args, 2).trimmed()});
    Recordset out(QStringList{QStringLiteral("Updated")});
    out.addRow({n});
    return out;
}

// Medic_SignatoryDelete (employee code).
Recordset signatoryDelete(Connection &c, const QVariantList &args)
{
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedSignatory WHERE SignatoryID = ?"), {argText(args, 0).trimmed()});
    return {};
}

// Medic_SignatoryUpdate (employee code, its Active text before the change): switches the state
// that text shows. One signatory is active at a time: activating one makes the others inactive.
Recordset signatoryUpdate(Connection &c, const QVariantList &args)
{
    const QString code = argText(args, 0).trimmed();
    const bool activate = argText(args, 1).trimmed() != QLatin1String("X");
    c.transaction([&] {
        if (activate)
            c.execute(QStringLiteral("UPDATE Medicare..tbMedSignatory SET Active = 0 WHERE SignatoryID <> ?"), {code});
        c.execute(QStringLiteral("UPDATE Medicare..tbMedSignatory SET Active = ? WHERE SignatoryID = ?"), {activate, code});
    });
    return {};
}

// --- Members and employers ----------------------------------------------------------------------

// Medic_MembersList (text): the members whose number, first name or last name begins with the
// text. Columns: MemberNumber, Name.
Recordset membersList(Connection &c, const QVariantList &args)
{
    const QString text = startsWith(argText(args, 0));
    const Recordset rs = c.open(QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName FROM Medicare..tbMedMember "
                                               "WHERE UPPER(MemberNumber) LIKE UPPER(?) ESCAPE '\\' OR UPPER(COALESCE(LastName, '')) LIKE UPPER(?) ESCAPE '\\' "
                                               "OR UPPER(COALESCE(FirstName, '')) LIKE UPPER(?) ESCAPE '\\' ORDER BY LastName, FirstName, MemberNumber"),
                                {text, text, text});
    Recordset out(QStringList{QStringLiteral("MemberNumber"), QStringLiteral("Name")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({db::valueText(rs.valueAt(r, 0)), fullName(rs.valueAt(r, 1), rs.valueAt(r, 2), rs.valueAt(r, 3))});
    return out;
}

// Medic_EmployersList (text): the employers whose number begins with, or whose name holds, the
// text. Columns: EmployerNum, EmployerName.
Recordset employersList(Connection &c, const QVariantList &args)
{
    const QString text = argText(args, 0);
    return c.open(QStringLiteral("SELECT EmployerNum, EmployerName FROM Medicare..tbMedEmployer "
                                 "WHERE UPPER(EmployerNum) LIKE UPPER(?) ESCAPE '\\' OR UPPER(COALESCE(EmployerName, '')) LIKE UPPER(?) ESCAPE '\\' "
                                 "ORDER BY EmployerName, EmployerNum"),
                  {startsWith(text), containing(text)});
}

// --- Activity log of a patient's claim ------------------------------------------------------------

// The patient of a claim row: the name parts, or a direct filer's PatientName.
QString patientName(const Recordset &rs, int r)
{
    if (db::valueText(rs.valueAt(r, QStringLiteral("LastName"))).trimmed().isEmpty())
        return db::valueText(rs.valueAt(r, QStringLiteral("PatientName"))).trimmed();
    return fullName(rs.valueAt(r, QStringLiteral("LastName")), rs.valueAt(r, QStringLiteral("FirstName")), rs.valueAt(r, QStringLiteral("MiddleName")));
}

QString day(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    return d.isValid() && d.date().year() > 1900 ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Medic_LoadPatients (text, "Code" or "Name"): the claims whose admission or hospital number
// ("Code") or patient's last name ("Name") begins with the text. Columns: IDNum, Patient Name,
// Admitted, HospNum.
Recordset loadPatients(Connection &c, const QVariantList &args)
{
    const QString text = startsWith(argText(args, 0).trimmed());
    const bool byCode = argText(args, 1).trimmed().compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0;
    const QString where = byCode ? QStringLiteral("UPPER(IDNum) LIKE UPPER(?) ESCAPE '\\' OR UPPER(COALESCE(HospNum, '')) LIKE UPPER(?) ESCAPE '\\'")
                                 : QStringLiteral("UPPER(COALESCE(LastName, PatientName, '')) LIKE UPPER(?) ESCAPE '\\'");
    QVariantList params{text};
    if (byCode)
        params << text;
    const Recordset rs = c.open(QStringLiteral("SELECT IDNum, HospNum, LastName, FirstName, MiddleName, PatientName, AdmDate "
                                               "FROM Medicare..tbMedPatient WHERE %1 ORDER BY COALESCE(LastName, PatientName, ''), FirstName, IDNum LIMIT 500")
                                    .arg(where),
                                params);
    Recordset out(QStringList{QStringLiteral("IDNum"), QStringLiteral("Patient Name"), QStringLiteral("Admitted"), QStringLiteral("HospNum")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({db::valueText(rs.valueAt(r, QStringLiteral("IDNum"))).trimmed(), patientName(rs, r),
                    day(rs.valueAt(r, QStringLiteral("AdmDate"))), db::valueText(rs.valueAt(r, QStringLiteral("HospNum"))).trimmed()});
    return out;
}

// Medic_LoadPatientLogs (claim): the claim's patient and its activity log as one text, a line an
// entry in time order ("MM/dd/yyyy hh:mm AP  USER  remarks"). No row when there is no such claim.
// Columns: Logs, HospNum, IdNum, Patient Name.
Recordset loadPatientLogs(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed();
    Recordset out(QStringList{QStringLiteral("Logs"), QStringLiteral("HospNum"), QStringLiteral("IdNum"), QStringLiteral("Patient Name")});
    const Recordset claim = c.open(QStringLiteral("SELECT IDNum, HospNum, LastName, FirstName, MiddleName, PatientName "
                                                  "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                   {idNum});
    if (claim.isEmpty())
        return out;
    const Recordset logs = c.open(QStringLiteral("SELECT LoginPeriod, UserID, Remarks FROM Medicare..tbMedLogs WHERE IDNum = ? ORDER BY LoginPeriod"),
                                  {idNum});
    QStringList lines;
    for (int r = 0; r < logs.RecordCount(); ++r) {
        const QDateTime at = db::toDateTime(logs.valueAt(r, 0));
        lines << at.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) + QStringLiteral("  ") + db::valueText(logs.valueAt(r, 1)).trimmed() +
                     QStringLiteral("  ") + db::valueText(logs.valueAt(r, 2));
    }
    out.addRow({lines.join(QLatin1Char('\n')), db::valueText(claim.valueAt(0, QStringLiteral("HospNum"))).trimmed(),
                db::valueText(claim.valueAt(0, QStringLiteral("IDNum"))).trimmed(), patientName(claim, 0)});
    return out;
}

const db::ProcedureRegistrar kSignatoryList("Medicare..Medic_SignatoryList", &signatoryList);
const db::ProcedureRegistrar kSignatoryAdd("Medicare..Medic_SignatoryAdd", &signatoryAdd);
const db::ProcedureRegistrar kSignatoryEdit("Medicare..Medic_SignatoryEdit", &signatoryEdit);
const db::ProcedureRegistrar kSignatoryDelete("Medicare..Medic_SignatoryDelete", &signatoryDelete);
const db::ProcedureRegistrar kSignatoryUpdate("Medicare..Medic_SignatoryUpdate", &signatoryUpdate);
const db::ProcedureRegistrar kMembersList("Medicare..Medic_MembersList", &membersList);
const db::ProcedureRegistrar kEmployersList("Medicare..Medic_EmployersList", &employersList);
const db::ProcedureRegistrar kLoadPatients("Medicare..Medic_LoadPatients", &loadPatients);
const db::ProcedureRegistrar kLoadPatientLogs("Medicare..Medic_LoadPatientLogs", &loadPatientLogs);

} // namespace
