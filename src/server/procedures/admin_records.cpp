// Procedures of the administrator's record screens: the signatories, the member and employer
// searches of the deletion window, and a patient's activity log.
#include "platform/db/Connection.h"
#include "platform/db/Digits.h"
#include "platform/db/ListQuery.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/Procedures.h"
#include "platform/db/RowLock.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MemberNumber.h"

#include <algorithm>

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

// Every change of the signatories takes their lock first, so that a check of what is stored (a code
// taken, a row changed since the list showed it) and the change that follows are one step on
// every workstation.
qint64 signatoryLock() { return db::lockKeyOf(suite::kSignatoriesLock); }

// Whether the signatory of `code` is the one claim papers print: the report signatory names it by
// its code. One stored without a code (a printed signatory the upgrade found on no line of the
// list, or on several) is no listed signatory's: it keeps printing, untouched by an edit or a
// deletion of the list, until the administrator activates the signatory to print.
bool isPrinted(Connection &c, const QString &code)
{
    const Recordset printed = c.open(QStringLiteral("SELECT SignatoryID FROM Medicare..tbMedReportSignatory LIMIT 1"));
    const QString linked = printed.isEmpty() ? QString() : printed.text(QStringLiteral("SignatoryID")).trimmed();
    return !linked.isEmpty() && linked == code;
}

// The signatory of a code, read under the lock: Name, Designation, Active.
Recordset signatoryRow(Connection &c, const QString &code)
{
    db::lockKey(c, signatoryLock());
    return c.open(QStringLiteral("SELECT Name, Designation, COALESCE(Active, 0) AS Active FROM Medicare..tbMedSignatory WHERE SignatoryID = ?"), {code});
}

bool codeTaken(Connection &c, const QString &code)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedSignatory WHERE SignatoryID = ?"), {code}).toInt() > 0;
}

Recordset oneRow(const QStringList &columns, const QVariantList &values)
{
    Recordset out(columns);
    out.addRow(values);
    return out;
}

// Medic_SignatoryAdd (name, capacity, employee code): a new, inactive signatory. Columns: Added (1,
// or 0 when the code already names a signatory: nothing is written).
Recordset signatoryAdd(Connection &c, const QVariantList &args)
{
    const QString code = argText(args, 2).trimmed();
    int added = 0;
    c.transaction([&] {
        db::lockKey(c, signatoryLock());
        if (codeTaken(c, code))
            return;
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedSignatory (SignatoryID, Name, Designation, Active) VALUES (?, ?, ?, 0)"),
                  {code, argText(args, 0).trimmed(), argText(args, 1).trimmed()});
        added = 1;
    });
    return oneRow({QStringLiteral("Added")}, {added});
}

// Medic_SignatoryEdit (name, capacity, employee code[, the code it is listed under[, its name and
// capacity as listed]]): the name, capacity and code of the signatory listed under that code (the
// employee code itself when it is not given). Nothing is changed when the listed code names none;
// when the row's name or capacity is no longer the one given as listed (changed at another
// workstation since the list showed it); or when a new code names another signatory. When it is
// the printed signatory (tied to it by its code), the report signatory follows its new code; a
// printed signatory without a code is left as it is. Columns: Updated (the number of signatories
// changed), Taken (1: the new code is another signatory's), Changed (1: the row is no longer as
// listed), Name and Capacity (the row as stored now; empty when the listed code names none).
Recordset signatoryEdit(Connection &c, const QVariantList &args)
{
    const QString code = argText(args, 2).trimmed();
    const QString listed = args.size() > 3 ? argText(args, 3).trimmed() : code;
    int updated = 0, taken = 0, changed = 0;
    QString name, capacity;
    c.transaction([&] {
        const Recordset row = signatoryRow(c, listed);
        if (row.isEmpty())
            return;
        name = row.text(QStringLiteral("Name")).trimmed();
        capacity = row.text(QStringLiteral("Designation")).trimmed();
        if (args.size() > 5 && (name != argText(args, 4).trimmed() || capacity != argText(args, 5).trimmed())) {
            changed = 1;
            return;
        }
        if (code != listed && codeTaken(c, code)) {
            taken = 1;
            return;
        }
        // The printed signatory keeps following it by its (new) code, whatever its name becomes.
        const bool printed = isPrinted(c, listed);
        updated = c.execute(QStringLiteral("UPDATE Medicare..tbMedSignatory SET Name = ?, Designation = ?, SignatoryID = ? WHERE SignatoryID = ?"),
                            {argText(args, 0).trimmed(), argText(args, 1).trimmed(), code, listed});
        if (printed)
            c.execute(QStringLiteral("UPDATE Medicare..tbMedReportSignatory SET SignatoryID = ?"), {code});
    });
    return oneRow({QStringLiteral("Updated"), QStringLiteral("Taken"), QStringLiteral("Changed"), QStringLiteral("Name"), QStringLiteral("Capacity")},
                  {updated, taken, changed, name, capacity});
}

// Medic_SignatoryDelete (employee code). When the signatory is the one claim papers print (tied
// to it by its code), the report signatory is cleared with it, so that papers print the hospital's
// administrator instead of a signatory who is gone.
Recordset signatoryDelete(Connection &c, const QVariantList &args)
{
    const QString code = argText(args, 0).trimmed();
    c.transaction([&] {
        const Recordset row = signatoryRow(c, code);
        if (row.isEmpty())
            return;
        const bool printed = isPrinted(c, code);
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedSignatory WHERE SignatoryID = ?"), {code});
        if (printed)
            c.execute(QStringLiteral("DELETE FROM Medicare..tbMedReportSignatory"));
    });
    return {};
}

// Medic_SignatoryUpdate (employee code, its Active text before the change[, its name and capacity
// as listed]): switches the state that text shows. One signatory is active at a time: activating
// one makes the others inactive. Nothing is switched when the code names no signatory, or when
// the row's state (or the name and capacity given) is no longer what the list showed. Columns:
// Updated (1 switched, 0 not), Changed (1: the row was changed since it was listed).
Recordset signatoryUpdate(Connection &c, const QVariantList &args)
{
    const QString code = argText(args, 0).trimmed();
    const bool activate = argText(args, 1).trimmed() != QLatin1String("X");
    int updated = 0, changed = 0;
    c.transaction([&] {
        const Recordset row = signatoryRow(c, code);
        if (row.isEmpty())
            return;
        const bool stale = db::valueBool(row.value(QStringLiteral("Active"))) == activate
                           || (args.size() > 3
                               && (row.text(QStringLiteral("Name")).trimmed() != argText(args, 2).trimmed()
                                   || row.text(QStringLiteral("Designation")).trimmed() != argText(args, 3).trimmed()));
        if (stale) {
            changed = 1;
            return;
        }
        if (activate)
            c.execute(QStringLiteral("UPDATE Medicare..tbMedSignatory SET Active = 0 WHERE SignatoryID <> ?"), {code});
        c.execute(QStringLiteral("UPDATE Medicare..tbMedSignatory SET Active = ? WHERE SignatoryID = ?"), {activate, code});
        updated = 1;
    });
    return oneRow({QStringLiteral("Updated"), QStringLiteral("Changed")}, {updated, changed});
}

// --- Members and employers ----------------------------------------------------------------------

// Medic_MembersList (text): the members whose number, first name or last name begins with the
// text. Columns: MemberNumber, Name.
Recordset membersList(Connection &c, const QVariantList &args)
{
    const QString typed = argText(args, 0);
    const QString text = startsWith(typed);
    // A number is found however its dashes and blanks were typed ("190512345673", "19-0512"), and
    // whatever digits it was stored in, whatever dashes and blanks (a tab, a no-break space) it was
    // stored with: its digits begin the stored number's digits key (suite::kMemberDigits).
    const QString digits = shared::numberDigits(typed);
    const bool isNumber = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar ch) { return shared::isAsciiDigit(ch); });
    QVariantList values{text, text, text};
    if (isNumber)
        values << digits + QLatin1Char('%');
    const Recordset rs = c.open(QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName FROM Medicare..tbMedMember "
                                               "WHERE UPPER(MemberNumber) LIKE UPPER(?) ESCAPE '\\' OR UPPER(COALESCE(LastName, '')) LIKE UPPER(?) ESCAPE '\\' "
                                               "OR UPPER(COALESCE(FirstName, '')) LIKE UPPER(?) ESCAPE '\\' %1ORDER BY LastName, FirstName, MemberNumber")
                                    .arg(isNumber ? QStringLiteral("OR %1 LIKE ? ").arg(QLatin1String(suite::kMemberDigits)) : QString()),
                                values);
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

// The name a claim's log shows when the claim itself is gone (purged): its log stays.
const QString kClaimGone = QStringLiteral("(claim no longer on file)");

// Medic_LoadPatients (text, "Code" or "Name"): the claims whose admission or hospital number
// ("Code") or patient's last name ("Name") begins with the text. By code it also lists the claims
// that are no longer on file (purged) but have a log, by admission number; they kept no name.
// Columns: IDNum, Patient Name, Admitted, HospNum.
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
    if (byCode) {
        const Recordset gone = c.open(QStringLiteral("SELECT DISTINCT l.IDNum FROM Medicare..tbMedLogs l "
                                                     "WHERE COALESCE(l.IDNum, '') <> '' AND UPPER(l.IDNum) LIKE UPPER(?) ESCAPE '\\' "
                                                     "AND NOT EXISTS (SELECT 1 FROM Medicare..tbMedPatient p WHERE p.IDNum = l.IDNum) "
                                                     "ORDER BY l.IDNum LIMIT 500"),
                                      {text});
        for (int r = 0; r < gone.RecordCount(); ++r)
            out.addRow({db::valueText(gone.valueAt(r, 0)).trimmed(), kClaimGone, QString(), QString()});
    }
    return out;
}

// Medic_LoadPatientLogs (claim): the claim's patient and its activity log as one text, a line an
// entry in time order ("MM/dd/yyyy hh:mm AP  USER  remarks"). A claim no longer on file (purged)
// gives its log without a patient. No row when there is neither the claim nor a log of it.
// Columns: Logs, HospNum, IdNum, Patient Name.
Recordset loadPatientLogs(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed();
    Recordset out(QStringList{QStringLiteral("Logs"), QStringLiteral("HospNum"), QStringLiteral("IdNum"), QStringLiteral("Patient Name")});
    const Recordset claim = c.open(QStringLiteral("SELECT IDNum, HospNum, LastName, FirstName, MiddleName, PatientName "
                                                  "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                   {idNum});
    const Recordset logs = c.open(QStringLiteral("SELECT LoginPeriod, UserID, Remarks FROM Medicare..tbMedLogs WHERE IDNum = ? ORDER BY LoginPeriod"),
                                  {idNum});
    // A purged claim is no longer on file, but its log is.
    if (claim.isEmpty() && (idNum.isEmpty() || logs.isEmpty()))
        return out;
    QStringList lines;
    for (int r = 0; r < logs.RecordCount(); ++r) {
        const QDateTime at = db::toDateTime(logs.valueAt(r, 0));
        lines << at.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) + QStringLiteral("  ") + db::valueText(logs.valueAt(r, 1)).trimmed() +
                     QStringLiteral("  ") + db::valueText(logs.valueAt(r, 2));
    }
    if (claim.isEmpty())
        out.addRow({lines.join(QLatin1Char('\n')), QString(), idNum, kClaimGone});
    else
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
