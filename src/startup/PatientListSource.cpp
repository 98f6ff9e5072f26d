// The claim library's patient lists as the main window calls them.
#include "platform/db/Connection.h"
#include "startup/PatientLists.h"

#include <QDateTime>

namespace startup {

namespace {

db::Connection &conn()
{
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("No database connection is open."));
    return *c;
}

QString like(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return t + QLatin1Char('%');
}

const char *kName = "COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')";

// Discharge dates before this are the unset date: the patient is still confined.
QDateTime firstRealDate() { return QDateTime(QDate(1900, 1, 2), QTime(0, 0)); }

QString sexLetter(int sex) { return sex == 2 ? QStringLiteral("M") : sex == 3 ? QStringLiteral("F") : QString(); }

// Last name or number search.
void addSearch(QString &sql, QVariantList &params, const QString &text, const QString &idColumn)
{
    if (text.trimmed().isEmpty())
        return;
    if (searchesById(text))
        sql += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(idColumn);
    else
        sql += QStringLiteral(" AND UPPER(m.LastName) LIKE UPPER(?) ESCAPE '\\'");
    params << like(text);
}

db::Recordset confined(const QString &search)
{
    QString sql = QStringLiteral("SELECT %1 AS \"Patient Name\", p.AdmDate AS \"Admitted\", p.DcrDate AS \"Discharged\", "
                                 "COALESCE(p.AccountNum, '') AS \"Account #\", p.IDNum AS \"Admission #\" "
                                 "FROM Patient_Data..tbPatient p JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                                 "WHERE (p.DcrDate IS NULL OR p.DcrDate < ?)")
                      .arg(QLatin1String(kName));
    QVariantList params{firstRealDate()};
    addSearch(sql, params, search, QStringLiteral("p.IDNum"));
    sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName, p.IDNum");
    return conn().open(sql, params);
}

db::Recordset outPatients(const QString &key, int registration, int sex)
{
    db::Connection &c = conn();
    QString sql = QStringLiteral("SELECT %1 AS \"Patient Name\", p.IDNum AS \"OPD Number\", COALESCE(p.AccountNum, '') AS \"Account Number\", "
                                 "m.BirthDate AS \"Birth Date\" FROM Patient_Data..tbOutPatient p "
                                 "JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE 1 = 1")
                      .arg(QLatin1String(kName));
    QVariantList params;
    const QString k = key.trimmed();
    if (!k.isEmpty()) {
        if (searchesById(k)) {
            sql += QStringLiteral(" AND p.IDNum = ?");
            params << k;
        } else {
            sql += QStringLiteral(" AND UPPER(m.LastName) LIKE UPPER(?) ESCAPE '\\'");
            params << like(k);
        }
    }
    // Current: registered today or still open; past: every earlier, closed visit.
    const QDateTime today(c.serverToday(), QTime(0, 0));
    if (registration == 1) {
        sql += QStringLiteral(" AND (p.AdmDate >= ? OR p.DcrDate IS NULL OR p.DcrDate < ?)");
        params << today << firstRealDate();
    } else if (registration == 2) {
        sql += QStringLiteral(" AND p.AdmDate < ? AND p.DcrDate >= ?");
        params << today << firstRealDate();
    }
    if (!sexLetter(sex).isEmpty()) {
        sql += QStringLiteral(" AND m.Sex = ?");
        params << sexLetter(sex);
    }
    sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName, p.IDNum");
    return c.open(sql, params);
}

db::Recordset discharged(const QString &search, int sex)
{
    QString sql = QStringLiteral("SELECT %1 AS \"Patient Name\", m.BirthDate AS \"Birth Date\", m.HospNum AS \"Hospital Number\", "
                                 "MAX(p.IDNum) AS \"Admission Number\" FROM Patient_Data..tbPatient p "
                                 "JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.DcrDate >= ?")
                      .arg(QLatin1String(kName));
    QVariantList params{firstRealDate()};
    addSearch(sql, params, search, QStringLiteral("m.HospNum"));
    if (!sexLetter(sex).isEmpty()) {
        sql += QStringLiteral(" AND m.Sex = ?");
        params << sexLetter(sex);
    }
    sql += QStringLiteral(" GROUP BY m.HospNum, m.LastName, m.FirstName, m.MiddleName, m.BirthDate ORDER BY m.LastName, m.FirstName, m.HospNum");
    return conn().open(sql, params);
}

db::Recordset confinements(const QString &hospNum)
{
    // The claim of each confinement is column 3, where the main window reads it.
    return conn().open(QStringLiteral("SELECT %1 AS \"Patient Name\", p.DcrDate AS \"Discharged\", COALESCE(p.AccountNum, '') AS \"Account Number\", "
                                      "p.IDNum AS \"Admission Number\" FROM Patient_Data..tbPatient p "
                                      "JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                                      "WHERE p.HospNum = ? AND p.DcrDate >= ? ORDER BY p.AdmDate DESC")
                           .arg(QLatin1String(kName)),
                       {hospNum, firstRealDate()});
}

} // namespace

PatientListSource claimLibraryListSource() { return {&confined, &outPatients, &discharged, &confinements}; }

} // namespace startup
