// The patient lists of the main window, built from the patient registry's records.
#include "platform/suite/ClaimLibrary.h"

#include "platform/db/Connection.h"

namespace suite {

namespace {

QString nameOf(const db::Recordset &rs, int row)
{
    const QString last = rs.valueAt(row, QStringLiteral("LastName")).toString().trimmed();
    const QString first = rs.valueAt(row, QStringLiteral("FirstName")).toString().trimmed();
    const QString middle = rs.valueAt(row, QStringLiteral("MiddleName")).toString().trimmed();
    QString name = last;
    const QString rest = (first + QLatin1Char(' ') + middle).trimmed();
    if (!rest.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + rest;
    return name;
}

// A date as the lists show it; the unset date and NULL show empty.
QString dayText(const QVariant &v, bool withTime)
{
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid() || d.date() <= QDate(1900, 1, 1))
        return {};
    return withTime ? d.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) : d.toString(QStringLiteral("MM/dd/yyyy"));
}

// The sex filter of the lists: 2 male, 3 female; 1 all and 0 none filter nothing.
QString sexFilter(int sex, QVariantList &params, const QString &column)
{
    if (sex == 2 || sex == 3) {
        params << (sex == 2 ? QStringLiteral("M") : QStringLiteral("F"));
        return QStringLiteral(" AND UPPER(COALESCE(%1, '')) = ?").arg(column);
    }
    return {};
}

// "Not discharged": no discharge date, or the unset one.
const char *kOpen = "(p.DcrDate IS NULL OR p.DcrDate <= ?)";

} // namespace

db::Recordset ClaimLibrary::ListConfinedPatients(const QString &searchText)
{
    const QString text = searchText.trimmed();
    QVariantList params{unsetClaimDateTime()};
    QString sql = QStringLiteral("SELECT p.IDNum, p.AdmDate, p.DcrDate, p.AccountNum, m.LastName, m.FirstName, m.MiddleName "
                                 "FROM Patient_Data..tbPatient p LEFT OUTER JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                                 "WHERE %1")
                      .arg(QString::fromLatin1(kOpen));
    if (!text.isEmpty()) {
        sql += QStringLiteral(" AND (UPPER(COALESCE(m.LastName, '')) LIKE UPPER(?) OR p.IDNum LIKE ?)");
        params << text + QLatin1Char('%') << text + QLatin1Char('%');
    }
    sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName, p.IDNum");
    const db::Recordset rs = db().open(sql, params);
    db::Recordset out({QStringLiteral("Patient Name"), QStringLiteral("Admitted"), QStringLiteral("Discharged"),
                       QStringLiteral("Account #"), QStringLiteral("Admission #")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({nameOf(rs, r), dayText(rs.valueAt(r, QStringLiteral("AdmDate")), true),
                    dayText(rs.valueAt(r, QStringLiteral("DcrDate")), true), rs.valueAt(r, QStringLiteral("AccountNum")).toString(),
                    rs.valueAt(r, QStringLiteral("IDNum")).toString()});
    return out;
}

db::Recordset ClaimLibrary::ListOutPatients(const QString &searchKey, int registration, int sex)
{
    QString key = searchKey.trimmed();
    QVariantList params;
    QString sql = QStringLiteral("SELECT p.IDNum, p.AdmDate, p.DcrDate, p.AccountNum, m.LastName, m.FirstName, m.MiddleName, m.BirthDate "
                                 "FROM Patient_Data..tbOutPatient p LEFT OUTER JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                                 "WHERE 1 = 1");
    if (!key.isEmpty()) {
        // A number followed by "B" is a visit number; anything else a last name.
        const bool number = key.endsWith(QLatin1Char('B'), Qt::CaseInsensitive) && key.size() > 1 &&
                            std::all_of(key.cbegin(), key.cend() - 1, [](QChar ch) { return ch.isDigit(); });
        if (number) {
            sql += QStringLiteral(" AND UPPER(p.IDNum) = UPPER(?)");
            params << key;
        } else {
            sql += QStringLiteral(" AND (UPPER(COALESCE(m.LastName, '')) LIKE UPPER(?) OR UPPER(p.IDNum) LIKE UPPER(?))");
            params << key + QLatin1Char('%') << key + QLatin1Char('%');
        }
    }
    // Current registrations: visits still open or made today; past: the others.
    const QDate today = db().serverToday();
    if (registration == 1) {
        sql += QStringLiteral(" AND (p.DcrDate IS NULL OR p.DcrDate <= ? OR p.AdmDate >= ?)");
        params << unsetClaimDateTime() << QDateTime(today, QTime(0, 0));
    } else if (registration == 2) {
        sql += QStringLiteral(" AND p.DcrDate > ? AND p.AdmDate < ?");
        params << unsetClaimDateTime() << QDateTime(today, QTime(0, 0));
    }
    sql += sexFilter(sex, params, QStringLiteral("m.Sex"));
    sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName, p.AdmDate DESC");
    const db::Recordset rs = db().open(sql, params);
    db::Recordset out({QStringLiteral("Patient Name"), QStringLiteral("OPD Number"), QStringLiteral("Account Number"), QStringLiteral("Birth Date")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({nameOf(rs, r), rs.valueAt(r, QStringLiteral("IDNum")).toString(), rs.valueAt(r, QStringLiteral("AccountNum")).toString(),
                    dayText(rs.valueAt(r, QStringLiteral("BirthDate")), false)});
    return out;
}

db::Recordset ClaimLibrary::ListDischargedPatients(const QString &searchText, int sex)
{
    const QString text = searchText.trimmed();
    QVariantList params{unsetClaimDateTime()};
    QString sql = QStringLiteral("SELECT p.HospNum, p.IDNum, p.AdmDate, m.LastName, m.FirstName, m.MiddleName, m.BirthDate "
                                 "FROM Patient_Data..tbPatient p LEFT OUTER JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                                 "WHERE p.DcrDate > ?");
    if (!text.isEmpty()) {
        sql += QStringLiteral(" AND (UPPER(COALESCE(m.LastName, '')) LIKE UPPER(?) OR p.HospNum LIKE ?)");
        params << text + QLatin1Char('%') << text + QLatin1Char('%');
    }
    sql += sexFilter(sex, params, QStringLiteral("m.Sex"));
    sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName, p.HospNum, p.AdmDate DESC");
    const db::Recordset rs = db().open(sql, params);
    // One row per patient, with the admission number of the latest discharged confinement.
    db::Recordset out({QStringLiteral("Patient Name"), QStringLiteral("Birth Date"), QStringLiteral("Hospital Number"), QStringLiteral("Admission Number")});
    QString previous;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString hospNum = rs.valueAt(r, QStringLiteral("HospNum")).toString();
        if (r > 0 && hospNum == previous)
            continue;
        previous = hospNum;
        out.addRow({nameOf(rs, r), dayText(rs.valueAt(r, QStringLiteral("BirthDate")), false), hospNum,
                    rs.valueAt(r, QStringLiteral("IDNum")).toString()});
    }
    return out;
}

db::Recordset ClaimLibrary::ListPatientConfinements(const QString &hospNum)
{
    const db::Recordset rs = db().open(QStringLiteral("SELECT p.IDNum, p.DcrDate, p.AccountNum, m.LastName, m.FirstName, m.MiddleName "
                                                      "FROM Patient_Data..tbPatient p LEFT OUTER JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                                                      "WHERE p.HospNum = ? ORDER BY p.AdmDate DESC"),
                                       {hospNum.trimmed()});
    // The main window reads each confinement's claim from column 3.
    db::Recordset out({QStringLiteral("Patient Name"), QStringLiteral("Discharged"), QStringLiteral("Account Number"), QStringLiteral("Admission Number")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({nameOf(rs, r), dayText(rs.valueAt(r, QStringLiteral("DcrDate")), false), rs.valueAt(r, QStringLiteral("AccountNum")).toString(),
                    rs.valueAt(r, QStringLiteral("IDNum")).toString()});
    return out;
}

} // namespace suite
