// Report feeders of the second and third report windows: the doctors whose PhilHealth
// accreditation ends soon, and the claims of a period by kind of availment.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "shared/Receivables.h"

#include <QHash>
#include <algorithm>

namespace {

using db::Connection;
using db::Recordset;

// A date counts as absent when it is invalid or its year is 1900 or earlier, so 1900-01-01 comes
// out as a null QVariant and 1901-01-01 passes unchanged.
QVariant dateOrNull(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    return d.isValid() && d.date().year() > 1900 ? QVariant(d) : QVariant();
}

// MedicRep_DoctorsForExpiry (days): the doctors whose accreditation ended or ends within the days
// after today, soonest first. Their dates are texts that may hold anything: a text that is no date
// keeps the doctor out.
Recordset doctorsForExpiry(Connection &c, const QVariantList &args)
{
    // Without an argument the window is 60 days.
    const int days = args.isEmpty() ? 60 : db::argInt(args, 0);
    // Read once before the loop, so that every doctor is measured against the same day.
    const QDate today = c.serverToday();
    const Recordset rs = c.open(QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, Specialization, PhilHealthNum, PHICValidFrom, PHICExpireDate "
                                               "FROM Build_File..tbcoDoctor ORDER BY DoctorID"));
    // Keeps the expiry date beside the finished row, so that the sort need not dig it out of the
    // values.
    struct Line {
        QVariantList values;
        QDate expires;
    };
    QVector<Line> lines;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        auto text = [&](const char *col) { return db::valueText(rs.valueAt(r, QLatin1String(col))).trimmed(); };
        const QDate expires = db::toDateTime(text("PHICExpireDate")).date();
        // There is no lower limit: a past date gives a negative count and stays in. With days = 60
        // and today 1 March, 30 April (60 days) is kept and 1 May (61) is left out.
        if (!expires.isValid() || expires.year() <= 1900 || today.daysTo(expires) > days)
            continue;
        // Unlike the expiry date, a start that is no date does not drop the doctor; its column is
        // left null.
        const QDate from = db::toDateTime(text("PHICValidFrom")).date();
        // The trim below removes the blank that an empty middle name leaves at the end.
        const QString name = text("LastName") + QStringLiteral(", ") + text("FirstName") + QLatin1Char(' ') + text("MiddleName");
        // Zero on the last day itself, which still reads EXPIRING; EXPIRED begins at -1.
        const int left = int(today.daysTo(expires));
        // The values must stand in the order of the column names given to the recordset below.
        lines.append({{text("DoctorID"), name.trimmed(), text("Specialization"), text("PhilHealthNum"),
                       from.isValid() && from.year() > 1900 ? QVariant(QDateTime(from, QTime(0, 0))) : QVariant(), QDateTime(expires, QTime(0, 0)), left,
                       left < 0 ? QStringLiteral("EXPIRED") : QStringLiteral("EXPIRING")},
                      expires});
    }
    // Stable, so that doctors whose accreditation ends on the same day keep the DoctorID order of
    // the query.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.expires < b.expires; });
    Recordset out({QStringLiteral("DoctorID"), QStringLiteral("DoctorName"), QStringLiteral("Specialization"), QStringLiteral("PhilHealthNum"),
                   QStringLiteral("ValidFrom"), QStringLiteral("ExpireDate"), QStringLiteral("DaysLeft"), QStringLiteral("Status")});
    for (const Line &l : lines)
        out.addRow(l.values);
    return out;
}

// MedicRep_AvailmentsPerType (start, end, type): the claims discharged in the period of one kind
// of availment: "1" a case rate, "2" a direct filer, "3" a Z-benefit package, "4" an emergency-room
// visit, "5" hemodialysis.
Recordset availmentsPerType(Connection &c, const QVariantList &args)
{
    const QDateTime from = db::argDateTime(args, 0), to = db::argDateTime(args, 1);
    // Only unreadable dates are refused; a start later than the end passes and selects no claims.
    if (!from.isValid() || !to.isValid())
        throw db::Error(QStringLiteral("MedicRep_AvailmentsPerType: \"%1\" to \"%2\" is not a period.").arg(db::argText(args, 0), db::argText(args, 1)));
    const QString type = db::argText(args, 2).trimmed();
    // Conditions on the aliases of the query below. The caller's type is only the key, and the
    // text found here goes into the statement. COALESCE turns the nulls of a left join without a
    // match into a value that fails the test. The kinds overlap: a claim with package "Z01" is
    // listed under both "1" and "3".
    static const QHash<QString, QString> kinds = {
        {QStringLiteral("1"), QStringLiteral("COALESCE(a.PackageID, '') NOT IN ('', '1')")},
        {QStringLiteral("2"), QStringLiteral("p.IDNum LIKE '%D'")},
        {QStringLiteral("3"), QStringLiteral("(COALESCE(a.PackageID, '') LIKE 'Z%' OR COALESCE(ci.ZBPCode, '') <> '')")},
        {QStringLiteral("4"), QStringLiteral("COALESCE(o.ERNum, '') <> ''")},
        {QStringLiteral("5"), QStringLiteral("(COALESCE(o.IsHemodialysis, 0) = 1 OR COALESCE(i.IsHemodialysis, 0) = 1)")},
    };
    // Indexed by the type's number; the empty entry fills place 0, as types start at 1.
    const QStringList names = {QString(), QStringLiteral("CASE RATE"), QStringLiteral("DIRECT FILER"), QStringLiteral("Z-BENEFIT"), QStringLiteral("EMERGENCY ROOM"),
                               QStringLiteral("HEMODIALYSIS")};
    Recordset out({QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("MemberNumber"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate"),
                   QStringLiteral("Availment"), QStringLiteral("PackageID"), QStringLiteral("Benefit")});
    // An unknown type gives the columns without rows, not an error, and keeps the index into names
    // within range.
    if (!kinds.contains(type))
        return out;
    // The end day counts in full: for 1 to 31 January the bounds are 1 January 00:00 and 1
    // February 00:00, the latter excluded, so a discharge at 23:30 on the 31st is found. Both
    // markers are filled in one arg call, so the percent signs inside the inserted conditions are
    // not taken for markers.
    const Recordset rs = c.open(
        QStringLiteral("SELECT p.IDNum, p.LastName, p.FirstName, p.MemberNumber, p.AdmDate, p.dcrdate, COALESCE(a.PackageID, '') AS PackageID, "
                       "%2 AS Benefit "
                       "FROM Medicare..tbMedPatient p LEFT JOIN Medicare..tbMedActual a ON a.IDNum = p.IDNum "
                       "LEFT JOIN Medicare..tbMedConfinementInfo ci ON ci.IDNum = p.IDNum "
                       "LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = p.IDNum LEFT JOIN Patient_Data..tbPatient i ON i.IDNum = p.IDNum "
                       "WHERE p.dcrdate >= ? AND p.dcrdate < ? AND %1 ORDER BY p.dcrdate, p.IDNum")
            .arg(kinds.value(type), shared::hospitalPartSql(QStringLiteral("p.IDNum"))),
        {QDateTime(from.date(), QTime(0, 0)), QDateTime(to.date().addDays(1), QTime(0, 0))});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        auto v = [&](const char *col) { return rs.valueAt(r, QLatin1String(col)); };
        const QString last = db::valueText(v("LastName")).trimmed(), first = db::valueText(v("FirstName")).trimmed();
        // Same order as the columns of out; a patient without a first name is shown without the
        // comma.
        out.addRow({db::valueText(v("IDNum")).trimmed(), first.isEmpty() ? last : last + QStringLiteral(", ") + first, db::valueText(v("MemberNumber")),
                    dateOrNull(v("AdmDate")), dateOrNull(v("dcrdate")), names[type.toInt()], db::valueText(v("PackageID")),
                    shared::Money::fromVariant(v("Benefit")).toVariant()});
    }
    return out;
}

// The functions are local to this file, so they are reached through the pointers handed over here,
// under these names, when the static objects are constructed.
const db::ProcedureRegistrar kExpiry("Medicare..MedicRep_DoctorsForExpiry", &doctorsForExpiry);
const db::ProcedureRegistrar kAvailments("Medicare..MedicRep_AvailmentsPerType", &availmentsPerType);

} // namespace
