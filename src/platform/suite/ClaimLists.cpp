// The patient lists of the main window, built from the patient registry's records.
#include "platform/suite/ClaimLibrary.h"

#include "platform/db/Digits.h"
#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"
#include "platform/db/StoredDate.h"

#include <algorithm>
#include <functional>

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

// A date as the lists show it, read from its stored form; the unset date and NULL show empty.
QString dayText(const QVariant &v, bool withTime)
{
    db::StoredDateTime d = db::storedDateTime(v);
    if (!d.valid) {
        // Another stored form: read it the long way.
        const QDateTime dt = db::toDateTime(v);
        d = {dt.date(), dt.time(), dt.isValid()};
    }
    if (!d.valid || d.date <= QDate(1900, 1, 1))
        return {};
    return db::listDateText(d.date, d.time, withTime);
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

// The order the lists page by: the upper-cased last and first names and the hospital number (the
// patients' name index, Patient_Data..tbMaster in src/server/schema/), then the patient's own
// admission or visit. A search by name compares the start of the same upper-cased last name, so
// that both walk that index.
const char *kLastNameKey = "UPPER(COALESCE(m.LastName, ''))";
QStringList byName(const char *number)
{
    QStringList keys{QLatin1String(kLastNameKey), QStringLiteral("UPPER(COALESCE(m.FirstName, ''))"), QStringLiteral("m.HospNum")};
    if (number)
        keys << QString::fromLatin1(number);
    return keys;
}

// Whether a claim has its claim form 1 (the confined and out-patient lists paint such rows): the
// claim form joined by its key (a join reads just the rows of a page, where PostgreSQL would read
// the whole table for an EXISTS of a long list).
const char *kWithForm1 = " LEFT JOIN Medicare..tbMedForm1 f ON f.IDNum = p.IDNum";
const char *kPapersComplete = "CASE WHEN f.IDNum IS NULL THEN 0 ELSE 1 END AS PapersComplete";

// Reads the request and shapes its rows: `show` gives each row's list columns from the query's
// columns; a page keeps its key and extras after them, and a count passes as it is.
db::Recordset shaped(db::Connection &c, const db::ListQuery &q, const db::PageRequest &request, const QStringList &columns,
                     const std::function<QVariantList(const db::Recordset &, int)> &show)
{
    const db::Recordset rs = db::read(c, q, request);
    if (request.kind == db::PageRequest::Kind::Count)
        return rs;
    const int tail = request.kind == db::PageRequest::Kind::Page ? rs.fieldIndex(db::firstKeyColumn()) : -1;
    const QStringList carried = tail < 0 ? QStringList() : rs.columns().mid(tail);
    db::Recordset out(columns + carried);
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow(show(rs, r) + (tail < 0 ? QVariantList() : rs.rows()[r].mid(tail)));
    return out;
}

// "Not discharged": no discharge date, or the unset one.
const char *kOpen = "(p.DcrDate IS NULL OR p.DcrDate <= ?)";

} // namespace

// The tables of each list are named in the order their rows are best read in (SQLite keeps that
// order, PostgreSQL chooses by its statistics): a number search reads the admissions or visits
// first, a name search and the whole list walk the patients in name order, so that a page stops
// after its rows.
db::ListQuery confinedPatientsQuery(const QString &searchText)
{
    const QString text = searchText.trimmed();
    db::ListQuery q;
    q.columns = QStringLiteral("p.IDNum, p.AdmDate, p.DcrDate, p.AccountNum, m.LastName, m.FirstName, m.MiddleName");
    const QString filters = QStringLiteral(" AND %1").arg(QLatin1String(kOpen));
    q.params << unsetClaimDateTime();
    q.from = QStringLiteral("FROM Patient_Data..tbMaster m CROSS JOIN Patient_Data..tbPatient p%1 WHERE p.HospNum = m.HospNum").arg(QLatin1String(kWithForm1)) + filters;
    if (!text.isEmpty()) {
        QVariantList nameValues, numberValues;
        q.addCondition(db::startsWith(QLatin1String(kLastNameKey), text.toUpper(), nameValues), nameValues);
        q.addCondition(db::startsWith(QStringLiteral("p.IDNum"), text, numberValues), numberValues,
                       QStringLiteral("FROM Patient_Data..tbPatient p CROSS JOIN Patient_Data..tbMaster m%1 WHERE m.HospNum = p.HospNum").arg(QLatin1String(kWithForm1)) + filters);
    }
    q.keys = byName("p.IDNum");
    q.extras << QLatin1String(kPapersComplete);
    return q;
}

db::Recordset ClaimLibrary::ListConfinedPatients(const QString &searchText, const db::PageRequest &page)
{
    return shaped(db(), confinedPatientsQuery(searchText), page,
                  {QStringLiteral("Patient Name"), QStringLiteral("Admitted"), QStringLiteral("Discharged"), QStringLiteral("Account #"),
                   QStringLiteral("Admission #")},
                  [](const db::Recordset &rs, int r) {
                      return QVariantList{nameOf(rs, r), dayText(rs.valueAt(r, 1), true), dayText(rs.valueAt(r, 2), true),
                                          rs.valueAt(r, 3).toString(), rs.valueAt(r, 0).toString()};
                  });
}

db::ListQuery outPatientsQuery(db::Connection &c, const QString &searchKey, int registration, int sex)
{
    const QString key = searchKey.trimmed();
    db::ListQuery q;
    q.columns = QStringLiteral("p.IDNum, p.AccountNum, m.LastName, m.FirstName, m.MiddleName, m.BirthDate");
    QString filters;
    // Current registrations: visits still open or made today; past: the others.
    const QDate today = c.serverToday();
    if (registration == 1) {
        filters += QStringLiteral(" AND (p.DcrDate IS NULL OR p.DcrDate <= ? OR p.AdmDate >= ?)");
        q.params << unsetClaimDateTime() << QDateTime(today, QTime(0, 0));
    } else if (registration == 2) {
        filters += QStringLiteral(" AND p.DcrDate > ? AND p.AdmDate < ?");
        q.params << unsetClaimDateTime() << QDateTime(today, QTime(0, 0));
    }
    filters += sexFilter(sex, q.params, QStringLiteral("m.Sex"));
    const QString patientsFirst =
        QStringLiteral("FROM Patient_Data..tbMaster m CROSS JOIN Patient_Data..tbOutPatient p%1 WHERE p.HospNum = m.HospNum").arg(QLatin1String(kWithForm1)) + filters;
    const QString visitsFirst =
        QStringLiteral("FROM Patient_Data..tbOutPatient p CROSS JOIN Patient_Data..tbMaster m%1 WHERE m.HospNum = p.HospNum").arg(QLatin1String(kWithForm1)) + filters;
    // Today's visits are few: read them first. The past ones are most of the list.
    q.from = registration == 1 ? visitsFirst : patientsFirst;
    if (!key.isEmpty()) {
        // A number followed by "B" is a visit number; anything else a last name or a number's start.
        const bool number = key.endsWith(QLatin1Char('B'), Qt::CaseInsensitive) && key.size() > 1 &&
                            std::all_of(key.cbegin(), key.cend() - 1, [](QChar ch) { return shared::isAsciiDigit(ch); });
        if (number) {
            q.addCondition(QStringLiteral("p.IDNum IN (?, ?)"), {key.toUpper(), key.toLower()}, visitsFirst);
        } else {
            QVariantList nameValues;
            q.addCondition(db::startsWith(QLatin1String(kLastNameKey), key.toUpper(), nameValues), nameValues, patientsFirst);
            QString pattern = key.toUpper();
            pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
            q.addCondition(QStringLiteral("UPPER(p.IDNum) LIKE ? ESCAPE '\\'"), {pattern + QLatin1Char('%')}, visitsFirst);
        }
    }
    q.keys = byName("p.IDNum");
    q.extras << QLatin1String(kPapersComplete);
    return q;
}

db::Recordset ClaimLibrary::ListOutPatients(const QString &searchKey, int registration, int sex, const db::PageRequest &page)
{
    return shaped(db(), outPatientsQuery(db(), searchKey, registration, sex), page, {QStringLiteral("Patient Name"), QStringLiteral("OPD Number"), QStringLiteral("Account Number"), QStringLiteral("Birth Date")},
                  [](const db::Recordset &rs, int r) {
                      return QVariantList{nameOf(rs, r), rs.valueAt(r, 0).toString(), rs.valueAt(r, 1).toString(), dayText(rs.valueAt(r, 5), false)};
                  });
}

db::ListQuery dischargedPatientsQuery(const QString &searchText, int sex)
{
    const QString text = searchText.trimmed();
    // One row per patient who has a discharged confinement, with the admission number of the
    // latest one.
    db::ListQuery q;
    q.columns = QStringLiteral("m.HospNum, m.LastName, m.FirstName, m.MiddleName, m.BirthDate, "
                               "(SELECT d.IDNum FROM Patient_Data..tbPatient d WHERE d.HospNum = m.HospNum AND d.DcrDate > ? "
                               "ORDER BY d.AdmDate DESC, d.IDNum DESC LIMIT 1) AS IDNum");
    q.columnParams << unsetClaimDateTime();
    q.from = QStringLiteral("FROM Patient_Data..tbMaster m WHERE EXISTS (SELECT 1 FROM Patient_Data..tbPatient p "
                            "WHERE p.HospNum = m.HospNum AND p.DcrDate > ?)");
    q.params << unsetClaimDateTime();
    q.from += sexFilter(sex, q.params, QStringLiteral("m.Sex"));
    if (!text.isEmpty()) {
        QVariantList nameValues, numberValues;
        q.addCondition(db::startsWith(QLatin1String(kLastNameKey), text.toUpper(), nameValues), nameValues);
        q.addCondition(db::startsWith(QStringLiteral("m.HospNum"), text, numberValues), numberValues);
    }
    q.keys = byName(nullptr);
    return q;
}

db::Recordset ClaimLibrary::ListDischargedPatients(const QString &searchText, int sex, const db::PageRequest &page)
{
    return shaped(db(), dischargedPatientsQuery(searchText, sex), page, {QStringLiteral("Patient Name"), QStringLiteral("Birth Date"), QStringLiteral("Hospital Number"), QStringLiteral("Admission Number")},
                  [](const db::Recordset &rs, int r) {
                      return QVariantList{nameOf(rs, r), dayText(rs.valueAt(r, 4), false), rs.valueAt(r, 0).toString(), rs.valueAt(r, 5).toString()};
                  });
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
