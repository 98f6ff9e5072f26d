// Stored procedures of the shared pickers: discharged-patient list, package search, claim form 1
// patient search, relative value scale list and tree, and the previous-availment look-ups.
#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"
#include "platform/db/Procedures.h"
#include "platform/suite/MemberNumber.h"

#include <QDate>

namespace {

using db::argText;
using db::Connection;
using db::Recordset;

// Every admission (in-patient) and visit (out-patient) with the patient's name parts.
const QString kAdmissions = QStringLiteral(
    "(SELECT p.IDNum AS IDNum, p.HospNum AS HospNum, p.AdmDate AS AdmDate, p.DcrDate AS DcrDate, "
    "COALESCE(p.AccountNum, '') AS AccountNum, 'I' AS PatientType, COALESCE(m.LastName, '') AS LastName, "
    "COALESCE(m.FirstName, '') AS FirstName, COALESCE(m.MiddleName, '') AS MiddleName "
    "FROM Patient_Data..tbPatient p LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
    "UNION ALL "
    "SELECT o.IDNum, o.HospNum, o.AdmDate, o.DcrDate, '', 'O', COALESCE(m.LastName, ''), "
    "COALESCE(m.FirstName, ''), COALESCE(m.MiddleName, '') "
    "FROM Patient_Data..tbOutPatient o LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum) AS a");

// The server keeps its own small formatting helpers: it does not link the program's shared code.
bool isUnset(const QDate &d) { return !d.isValid() || d.year() <= 1900; }
QString dateText(const QDate &d) { return isUnset(d) ? QString() : d.toString(QStringLiteral("MM/dd/yyyy")); }
QDate unsetDate() { return QDate(1900, 1, 1); }

QString fullName(const QString &last, const QString &first, const QString &middle)
{
    QString name = last.trimmed();
    const QString given = (first.trimmed() + QLatin1Char(' ') + middle.trimmed()).trimmed();
    if (!given.isEmpty())
        name += QStringLiteral(", ") + given;
    return name;
}

QString fullName(const Recordset &rs, int row)
{
    return fullName(db::valueText(rs.valueAt(row, QStringLiteral("LastName"))),
                    db::valueText(rs.valueAt(row, QStringLiteral("FirstName"))),
                    db::valueText(rs.valueAt(row, QStringLiteral("MiddleName"))));
}

QDate dateAt(const Recordset &rs, int row, const QString &column)
{
    const QDateTime dt = db::toDateTime(rs.valueAt(row, column));
    return dt.isValid() ? dt.date() : QDate();
}

QString dateTextAt(const Recordset &rs, int row, const QString &column)
{
    return dateText(dateAt(rs, row, column));
}

// Days of a confinement: discharge day minus admission day, at least one; 0 while not discharged.
int confinementDays(const QDate &admitted, const QDate &discharged)
{
    if (!admitted.isValid() || !discharged.isValid() || isUnset(discharged) || isUnset(admitted))
        return 0;
    return std::max<qint64>(1, admitted.daysTo(discharged));
}

QString startsWith(const QString &text) { return db::likeLiteral(text) + QLatin1Char('%'); }
QString containing(const QString &text) { return QLatin1Char('%') + db::likeLiteral(text) + QLatin1Char('%'); }

// Medic_ListPatients_ByDischarges (search, start, end, payment flag): discharges within the dates
// whose patient name, claim number or member number begins with the search text; flag 0 lists only
// claims without a payment. Columns: IDNum, PatientName, Confinement.
Recordset listPatientsByDischarges(Connection &c, const QVariantList &args)
{
    const QString search = startsWith(argText(args, 0));
    const QDate start = db::argDateTime(args, 1).date();
    const QDate end = db::argDateTime(args, 2).date();
    const bool withoutPaymentOnly = db::argInt(args, 3) == 0;
    QString sql = QStringLiteral("SELECT a.IDNum, a.AdmDate, a.DcrDate, a.LastName, a.FirstName, a.MiddleName FROM ") + kAdmissions +
                  QStringLiteral(" WHERE a.DcrDate >= ? AND a.DcrDate < ? AND (UPPER(a.LastName) LIKE UPPER(?) ESCAPE '\\' OR UPPER(a.IDNum) LIKE UPPER(?) ESCAPE '\\' "
                                 "OR EXISTS (SELECT 1 FROM Medicare..tbMedForm1 f WHERE f.IDNum = a.IDNum AND UPPER(f.MemberNumber) LIKE UPPER(?) ESCAPE '\\'))");
    if (withoutPaymentOnly)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = a.IDNum)");
    sql += QStringLiteral(" ORDER BY a.LastName, a.FirstName, a.DcrDate");
    const Recordset rs = c.open(sql, {QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0)), search, search, search});
    Recordset out(QStringList{QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("Confinement")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({rs.valueAt(r, QStringLiteral("IDNum")), fullName(rs, r),
                    dateTextAt(rs, r, QStringLiteral("AdmDate")) + QStringLiteral(" - ") + dateTextAt(rs, r, QStringLiteral("DcrDate"))});
    return out;
}

// sp_Adm_SearchPackage (code): the package with exactly that code, else every package whose code
// begins with, or whose description holds, the text. Columns: Description, code.
Recordset searchPackage(Connection &c, const QVariantList &args)
{
    const QString code = argText(args, 0);
    Recordset exact = c.open(QStringLiteral("SELECT Description, code FROM Patient_Data..tbAdmPackage WHERE UPPER(code) = UPPER(?)"),
                             {code.trimmed()});
    if (exact.RecordCount() == 1 && !code.trimmed().isEmpty())
        return exact;
    return c.open(QStringLiteral("SELECT Description, code FROM Patient_Data..tbAdmPackage "
                                 "WHERE UPPER(code) LIKE UPPER(?) ESCAPE '\\' OR UPPER(Description) LIKE UPPER(?) ESCAPE '\\' ORDER BY Description, code"),
                  {startsWith(code.trimmed()), containing(code.trimmed())});
}

// Medic_GetPatientList (text, search code 1-9): codes 1-3 search hospital number, claim number and
// name; 4-6 the claim number; 7-9 the last name; within each group: both kinds, in-patients,
// out-patients. Columns: HospNum, PatientName, IDNum, AdmDate, DcrDate, AccountNum, PatientType.
Recordset getPatientList(Connection &c, const QVariantList &args)
{
    const QString text = argText(args, 0).trimmed();
    const int code = argText(args, 1).trimmed().toInt();
    Recordset out(QStringList{QStringLiteral("HospNum"), QStringLiteral("PatientName"), QStringLiteral("IDNum"), QStringLiteral("AdmDate"),
                              QStringLiteral("DcrDate"), QStringLiteral("AccountNum"), QStringLiteral("PatientType")});
    if (code < 1 || code > 9)
        return out;
    const int by = (code - 1) / 3;
    const int kind = (code - 1) % 3;
    QString where;
    QVariantList params;
    switch (by) {
    case 0:
        where = QStringLiteral("(UPPER(a.HospNum) LIKE UPPER(?) ESCAPE '\\' OR UPPER(a.IDNum) LIKE UPPER(?) ESCAPE '\\' OR "
                               "UPPER(a.LastName || ', ' || a.FirstName) LIKE UPPER(?) ESCAPE '\\')");
        params << startsWith(text) << startsWith(text) << startsWith(text);
        break;
    case 1:
        where = QStringLiteral("UPPER(a.IDNum) LIKE UPPER(?) ESCAPE '\\'");
        params << startsWith(text);
        break;
    default:
        where = QStringLiteral("UPPER(a.LastName) LIKE UPPER(?) ESCAPE '\\'");
        params << startsWith(text);
        break;
    }
    if (kind == 1)
        where += QStringLiteral(" AND a.PatientType = 'I'");
    else if (kind == 2)
        where += QStringLiteral(" AND a.PatientType = 'O'");
    const Recordset rs = c.open(QStringLiteral("SELECT a.* FROM ") + kAdmissions + QStringLiteral(" WHERE ") + where +
                                    QStringLiteral(" ORDER BY a.LastName, a.FirstName, a.AdmDate DESC"),
                                params);
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({rs.valueAt(r, QStringLiteral("HospNum")), fullName(rs, r), rs.valueAt(r, QStringLiteral("IDNum")),
                    dateTextAt(rs, r, QStringLiteral("AdmDate")), dateTextAt(rs, r, QStringLiteral("DcrDate")),
                    rs.valueAt(r, QStringLiteral("AccountNum")), rs.valueAt(r, QStringLiteral("PatientType"))});
    return out;
}

// Medic_ListRVS (text): relative value codes whose code begins with, or whose description holds,
// the text. Columns: Description, RVSCode.
Recordset listRvs(Connection &c, const QVariantList &args)
{
    const QString text = argText(args, 0).trimmed();
    return c.open(QStringLiteral("SELECT Description, Node_Key AS RVSCode FROM Medicare..tbMedRVS "
                                 "WHERE UPPER(Node_Key) LIKE UPPER(?) ESCAPE '\\' OR UPPER(Description) LIKE UPPER(?) ESCAPE '\\' ORDER BY Node_Key"),
                  {startsWith(text), containing(text)});
}

// The section of a code without one: the section of its range (10000-19999 under "_1", ...).
QString sectionOfCode(const QString &code)
{
    const QChar first = code.isEmpty() ? QChar() : code.at(0);
    return first >= QLatin1Char('1') && first <= QLatin1Char('9') ? QStringLiteral("_") + first : QStringLiteral("_0");
}

// Med_ListRVSTree (level): 1 the sections, 2 the codes. Columns: Parent_Key, Node_Key, Description.
Recordset listRvsTree(Connection &c, const QVariantList &args)
{
    if (db::argInt(args, 0) == 1)
        return c.open(QStringLiteral("SELECT Parent_Key, Node_Key, Description FROM Medicare..tbMedRVSSection ORDER BY SortOrder, Node_Key"));
    const Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Parent_Key, '') AS Parent_Key, Node_Key, Description FROM Medicare..tbMedRVS "
                                               "ORDER BY Node_Key"));
    Recordset out(QStringList{QStringLiteral("Parent_Key"), QStringLiteral("Node_Key"), QStringLiteral("Description")});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString code = db::valueText(rs.valueAt(r, 1)).trimmed();
        QString parent = db::valueText(rs.valueAt(r, 0)).trimmed();
        if (parent.isEmpty())
            parent = sectionOfCode(code);
        out.addRow({parent, code, rs.valueAt(r, 2)});
    }
    return out;
}

// Medic_SearchPatientAccount (text, code): patients by last name (1), admission number (2) or
// hospital number (3). Columns: PatientName, HospNum.
Recordset searchPatientAccount(Connection &c, const QVariantList &args)
{
    const QString text = argText(args, 0).trimmed();
    const QString code = argText(args, 1).trimmed();
    Recordset rs;
    if (code == QLatin1String("1")) {
        rs = c.open(QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName FROM Patient_Data..tbMaster "
                                   "WHERE UPPER(LastName) LIKE UPPER(?) ESCAPE '\\' ORDER BY LastName, FirstName, HospNum"),
                    {startsWith(text)});
    } else if (code == QLatin1String("2")) {
        rs = c.open(QStringLiteral("SELECT DISTINCT a.HospNum, a.LastName, a.FirstName, a.MiddleName FROM ") + kAdmissions +
                        QStringLiteral(" WHERE UPPER(a.IDNum) = UPPER(?) ORDER BY a.LastName, a.FirstName, a.HospNum"),
                    {text});
    } else {
        rs = c.open(QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName FROM Patient_Data..tbMaster "
                                   "WHERE UPPER(HospNum) = UPPER(?) ORDER BY HospNum"),
                    {text});
    }
    Recordset out(QStringList{QStringLiteral("PatientName"), QStringLiteral("HospNum")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({fullName(rs, r), rs.valueAt(r, QStringLiteral("HospNum"))});
    return out;
}

// Medic_SearchMemberAccount (text, code): members by last name (1), admission number (2) or member
// number (3). Columns: MemberName, MemberNumber.
Recordset searchMemberAccount(Connection &c, const QVariantList &args)
{
    const QString text = argText(args, 0).trimmed();
    const QString code = argText(args, 1).trimmed();
    Recordset rs;
    if (code == QLatin1String("1")) {
        rs = c.open(QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName FROM Medicare..tbMedMember "
                                   "WHERE UPPER(LastName) LIKE UPPER(?) ESCAPE '\\' ORDER BY LastName, FirstName, MemberNumber"),
                    {startsWith(text)});
    } else if (code == QLatin1String("2")) {
        rs = c.open(QStringLiteral("SELECT m.MemberNumber, m.LastName, m.FirstName, m.MiddleName FROM Medicare..tbMedMember m "
                                   "JOIN Medicare..tbMedForm1 f ON f.MemberNumber = m.MemberNumber WHERE UPPER(f.IDNum) = UPPER(?) "
                                   "ORDER BY m.LastName, m.FirstName"),
                    {text});
    } else {
        // Every member kept under a form of the number's digits (members kept apart are listed
        // each on his own row), or the text as stored where it has no digits.
        const QString digits = suite::memberNumberDigits(text);
        rs = c.open(QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName FROM Medicare..tbMedMember "
                                   "WHERE UPPER(MemberNumber) = UPPER(?) OR %1 = ? ORDER BY MemberNumber")
                        .arg(QLatin1String(suite::kMemberDigits)),
                    {text, digits.isEmpty() ? text : digits});
    }
    Recordset out(QStringList{QStringLiteral("MemberName"), QStringLiteral("MemberNumber")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({fullName(rs, r), rs.valueAt(r, QStringLiteral("MemberNumber"))});
    return out;
}

// The drugs bought outside are claim form 2's row e less its examinations part (its one home).
const QString kAvailmentCharges = QStringLiteral(
    "COALESCE(x.MedRoomBoard, 0) AS MedRoomBoard, COALESCE(x.MedDrug, 0) AS MedDrug, COALESCE(x.MedOthers, 0) AS MedOthers, "
    "COALESCE(x.MedOR, 0) AS MedOR, (SELECT COALESCE(e.ActualOutside, 0) - COALESCE(e.LabOutside, 0) FROM Medicare..tbMedClaim e "
    "WHERE e.IDNum = x.IDNum) AS DrugsOutside");

QVariantList chargesAt(const Recordset &rs, int r)
{
    QVariantList v;
    for (const char *col : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "DrugsOutside"})
        v << shared::Money::fromVariant(rs.valueAt(r, QString::fromLatin1(col))).display();
    return v;
}

// In-patient confinements (claims with benefit records) of a patient admitted on or after a date.
Recordset patientAvailments(Connection &c, const QString &hospNum, const QDate &start)
{
    return c.open(QStringLiteral("SELECT p.IDNum, p.HospNum, p.AdmDate, p.DcrDate, COALESCE(h.FinalDiagnosis, '') AS Diagnosis, ") +
                      kAvailmentCharges +
                      QStringLiteral(" FROM Patient_Data..tbPatient p JOIN Medicare..tbMedActual x ON x.IDNum = p.IDNum "
                                     "LEFT JOIN Patient_Data..tbPatientHistory h ON h.IDNum = p.IDNum "
                                     "WHERE p.HospNum = ? AND p.AdmDate >= ? ORDER BY p.AdmDate, p.IDNum"),
                  {hospNum, QDateTime(start, QTime(0, 0))});
}

// The claims whose claim form 1 names the member, under any form of his number that reads as his
// (a member kept apart from another record of the same digits is never given the other's claims).
Recordset memberAvailments(Connection &c, const QString &memberNumber, const QDate &start)
{
    const QStringList claims = suite::claimsOfMember(c, memberNumber);
    QVariantList values;
    for (const QString &id : claims)
        values << id;
    values << QDateTime(start, QTime(0, 0));
    const QString named = claims.isEmpty() ? QStringLiteral("1 = 0")
                                           : QStringLiteral("a.IDNum IN (%1)").arg(QStringList(claims.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    return c.open(QStringLiteral("SELECT a.IDNum, a.HospNum, a.AdmDate, a.DcrDate, a.LastName, a.FirstName, a.MiddleName, ") +
                      kAvailmentCharges + QStringLiteral(" FROM ") + kAdmissions +
                      QStringLiteral(" JOIN Medicare..tbMedActual x ON x.IDNum = a.IDNum "
                                     "WHERE %1 AND a.PatientType = 'I' AND a.AdmDate >= ? ORDER BY a.AdmDate, a.IDNum").arg(named),
                  values);
}

// Medic_GetPatientAccount (hospital number, start date): the patient's availments since the date.
Recordset getPatientAccount(Connection &c, const QVariantList &args)
{
    QDate start = db::argDateTime(args, 1).date();
    if (!start.isValid())
        start = unsetDate();
    const Recordset rs = patientAvailments(c, argText(args, 0).trimmed(), start);
    Recordset out(QStringList{QStringLiteral("AdmNo"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate"),
                              QStringLiteral("Period"), QStringLiteral("Diagnosis"), QStringLiteral("RoomAndBoard"),
                              QStringLiteral("MedicineAndDrugs"), QStringLiteral("Others"), QStringLiteral("OR"), QStringLiteral("OutsideMed")});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        QVariantList row{rs.valueAt(r, QStringLiteral("IDNum")), rs.valueAt(r, QStringLiteral("HospNum")),
                         dateTextAt(rs, r, QStringLiteral("AdmDate")), dateTextAt(rs, r, QStringLiteral("DcrDate")),
                         confinementDays(dateAt(rs, r, QStringLiteral("AdmDate")), dateAt(rs, r, QStringLiteral("DcrDate"))),
                         rs.valueAt(r, QStringLiteral("Diagnosis"))};
        row << chargesAt(rs, r);
        out.addRow(row);
    }
    return out;
}

// Medic_GetMemberAvailments (member number): every availment under the member's number, with the
// eleven columns of the member availment window (the claim form 1 member grid reads
// Medic_GetMemberAccount, whose columns differ).
Recordset getMemberAccount(Connection &c, const QVariantList &args)
{
    const Recordset rs = memberAvailments(c, argText(args, 0), unsetDate());
    Recordset out(QStringList{QStringLiteral("AdmNo"), QStringLiteral("HospNum"), QStringLiteral("PatientName"), QStringLiteral("AdmDate"),
                              QStringLiteral("DcrDate"), QStringLiteral("Period"), QStringLiteral("RoomAndBoard"),
                              QStringLiteral("MedicineAndDrugs"), QStringLiteral("Others"), QStringLiteral("OR"), QStringLiteral("OutsideMed")});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        QVariantList row{rs.valueAt(r, QStringLiteral("IDNum")), rs.valueAt(r, QStringLiteral("HospNum")), fullName(rs, r),
                         dateTextAt(rs, r, QStringLiteral("AdmDate")), dateTextAt(rs, r, QStringLiteral("DcrDate")),
                         confinementDays(dateAt(rs, r, QStringLiteral("AdmDate")), dateAt(rs, r, QStringLiteral("DcrDate")))};
        row << chargesAt(rs, r);
        out.addRow(row);
    }
    return out;
}

const db::ProcedureRegistrar kProcedures[] = {
    {"Medicare..Medic_ListPatients_ByDischarges", &listPatientsByDischarges},
    {"Patient_Data..sp_Adm_SearchPackage", &searchPackage},
    {"Medicare..Medic_GetPatientList", &getPatientList},
    {"Medicare..Medic_ListRVS", &listRvs},
    {"Medicare..Med_ListRVSTree", &listRvsTree},
    {"Medicare..Medic_SearchPatientAccount", &searchPatientAccount},
    {"Medicare..Medic_SearchMemberAccount", &searchMemberAccount},
    {"Medicare..Medic_GetPatientAccount", &getPatientAccount},
    {"Medicare..Medic_GetMemberAvailments", &getMemberAccount},
};

} // namespace
