// Procedures of the claim form dialogs: the claims listed for a batch reprint of Part 3 and 4,
// and the signatories of the claim signature form.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

namespace {

using db::Connection;
using db::Recordset;

// Tries the value as a date and time first, then its first ten characters as an ISO date, so a
// text that starts with 2009-03-05 still gives 03/05/2009 when the rest of it does not parse.
QString shortDate(const QVariant &v)
{
    const QDateTime d = v.toDateTime();
    // Years up to 1900 count as no date. Such a value fails here, falls through to the second
    // attempt and fails the same year test there, so it prints as blank.
    if (d.isValid() && d.date().year() > 1900)
        return d.toString(QStringLiteral("MM/dd/yyyy"));
    const QDate day = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return day.isValid() && day.year() > 1900 ? day.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Turns an employee code into "Last, First" with one query per call. A code with no password row
// comes back as the trimmed code itself, so the list still shows who did the work.
QString userName(Connection &c, const QString &employeeId)
{
    // A blank code returns before the query, so a claim with no recorded user costs no lookup.
    if (employeeId.trimmed().isEmpty())
        return QString();
    const Recordset rs =
        c.open(QStringLiteral("SELECT LastName, FirstName FROM Password..tbpasswordmain WHERE EmployeeId = ?"), {employeeId.trimmed()});
    if (rs.RecordCount() == 0)
        return employeeId.trimmed();
    const QString last = rs.text(QStringLiteral("LastName")).trimmed(), first = rs.text(QStringLiteral("FirstName")).trimmed();
    return first.isEmpty() ? last : last + QStringLiteral(", ") + first;
}

// The computed claims (a saved benefit computation) whose patient's last name ('1') or
// admission number ('2') begins with the text; `filedOnly` keeps the filed claims. Columns:
// IdNum, patient name, confinement period, member number, computed by, encoder, (unused), print
// mark ("1" once Part 3 and 4 printed, else "0"), (unused).
Recordset computedClaims(Connection &c, const QVariantList &args, bool filedOnly)
{
    // Upper case here matches the UPPER() around the last name in the query. The admission number
    // is compared as stored, but with this same upper-case text.
    const QString text = db::argText(args, 0).trimmed().toUpper();
    // Only "2" searches by admission number; any other value searches by last name.
    const bool byNumber = db::argText(args, 1).trimmed() == QLatin1String("2");
    Recordset out(QStringList{QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("Confinement"), QStringLiteral("MemberNumber"),
                              QStringLiteral("ComputedBy"), QStringLiteral("UserID"), QStringLiteral("Unused1"), QStringLiteral("PrintMark"),
                              QStringLiteral("Unused2")});
    // The inner join leaves out claims without a saved computation. Both tables have a UserID, so
    // the aliases keep the one who computed (ComputedBy) apart from the one who encoded (Encoder).
    QString sql = QStringLiteral("SELECT a.IDNum, t.LastName, t.FirstName, t.MiddleName, t.AdmDate, t.dcrdate, t.MemberNumber, a.UserID AS ComputedBy, "
                                 "t.UserID AS Encoder, COALESCE(a.CountPrinting, 0) AS CountPrinting "
                                 "FROM Medicare..tbMedActual a JOIN Medicare..tbMedPatient t ON t.IDNum = a.IDNum WHERE ");
    sql += byNumber ? QStringLiteral("a.IDNum LIKE ?") : QStringLiteral("UPPER(t.LastName) LIKE ?");
    // This placeholder comes after the LIKE one, so its value must also be appended second to the
    // parameters below. Change both conditions together.
    if (filedOnly)
        sql += QStringLiteral(" AND t.isFiled = ?");
    sql += QStringLiteral(" ORDER BY t.LastName, t.FirstName, a.IDNum");
    // The trailing % makes it a prefix search, and an empty text becomes "%" alone, which lists
    // every computed claim that has a value in the searched column.
    QVariantList params{text + QLatin1Char('%')};
    if (filedOnly)
        params << true;
    const Recordset rs = c.open(sql, params);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        auto v = [&](const char *col) { return rs.valueAt(r, rs.fieldIndex(QString::fromLatin1(col))); };
        // The outer trim removes the joining space when either name is blank, so a first name
        // "Ana" without a middle name stays "Ana" and two blanks give an empty text.
        const QString first = (v("FirstName").toString().trimmed() + QLatin1Char(' ') + v("MiddleName").toString().trimmed()).trimmed();
        const QString name = v("LastName").toString().trimmed() + (first.isEmpty() ? QString() : QStringLiteral(", ") + first);
        const QString admitted = shortDate(v("AdmDate")), discharged = shortDate(v("dcrdate"));
        // Values go in by position and must follow the column list above; the two empty texts hold
        // the places of Unused1 and Unused2. Without a discharge date the confinement is the
        // admission date alone, otherwise it reads like "03/01/2009 - 03/05/2009".
        out.addRow({v("IDNum").toString().trimmed(), name, discharged.isEmpty() ? admitted : admitted + QStringLiteral(" - ") + discharged,
                    v("MemberNumber").toString(), userName(c, v("ComputedBy").toString()), v("Encoder").toString().trimmed(), QString(),
                    v("CountPrinting").toInt() >= 1 ? QStringLiteral("1") : QStringLiteral("0"), QString()});
    }
    return out;
}

// These two wrappers fix the filedOnly flag, since a registered procedure receives only the
// connection and the arguments.
Recordset getComputedClaims(Connection &c, const QVariantList &args) { return computedClaims(c, args, false); }
Recordset getComputedFiledClaims(Connection &c, const QVariantList &args) { return computedClaims(c, args, true); }

// The signatories whose name ("Name", the default) or code ("Code") begins with the search text,
// by name. Columns: code, name, designation.
Recordset loadSignatory(Connection &c, const QVariantList &args)
{
    const QString search = db::argText(args, 0).trimmed().toUpper();
    // Any value other than "Code", in whatever letter case, searches by name.
    const bool byCode = db::argText(args, 1).trimmed().compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0;
    // Only one of two fixed column expressions goes into the SQL text; the search text itself is
    // bound as a parameter.
    const QString sql = QStringLiteral("SELECT SignatoryID, Name, Designation FROM Medicare..tbMedSignatory WHERE %1 LIKE ? ORDER BY Name, SignatoryID")
                            .arg(byCode ? QStringLiteral("UPPER(SignatoryID)") : QStringLiteral("UPPER(Name)"));
    const Recordset rs = c.open(sql, {search + QLatin1Char('%')});
    Recordset out(QStringList{QStringLiteral("SignatoryID"), QStringLiteral("Name"), QStringLiteral("Designation")});
    // The columns are read by position, so their order in the SELECT must stay code, name,
    // designation.
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({rs.valueAt(r, 0).toString().trimmed(), rs.valueAt(r, 1).toString().trimmed(), rs.valueAt(r, 2).toString().trimmed()});
    return out;
}

const db::ProcedureRegistrar kComputedClaims("Medicare..Medic_GetComputedClaims", &getComputedClaims);
const db::ProcedureRegistrar kComputedFiledClaims("Medicare..Medic_GetComputedFiledClaims", &getComputedFiledClaims);
const db::ProcedureRegistrar kLoadSignatory("Medicare..Medic_LoadSignatory", &loadSignatory);

} // namespace
