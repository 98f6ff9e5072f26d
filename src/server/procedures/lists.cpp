// The list procedures of the main window: computed and posted claims, the notices of returned
// and nearly elapsed claims, and the deletion of a direct filing.
#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"
#include "platform/db/Procedures.h"
#include "platform/db/Money.h"
#include "platform/suite/PaidDoctors.h"
#include "server/procedures/ListQueries.h"
#include "shared/Receivables.h"

#include <QDateTime>

namespace {

using db::argInt;
using db::argText;
using db::Connection;
using db::ListQuery;
using db::Recordset;

const char *kName = "COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')";

QString sexCode(int code)
{
    switch (code) {
    case 2: return QStringLiteral("M");
    case 3: return QStringLiteral("F");
    default: return {};
    }
}

// What paints a computed or posted claim's row: a transmittal date (pink), else filed (yellow).
const char *kTransmitted = "CASE WHEN t.TransDate >= '1901-01-01 00:00:00' THEN 1 ELSE 0 END";
const char *kFiled = "CASE WHEN COALESCE(t.isFiled, 0) <> 0 THEN 1 ELSE 0 END";
const QStringList kClaimStatus{QLatin1String(kTransmitted) + QStringLiteral(" AS Transmitted"), QLatin1String(kFiled) + QStringLiteral(" AS Filed")};

// The order the lists page by: the upper-cased last and first names and the hospital number (the
// patients' name index, Patient_Data..tbMaster in src/server/schema/), then the patient's claim. A
// search by name compares the start of the same upper-cased last name, so that both walk that index.
const char *kLastNameKey = "UPPER(COALESCE(m.LastName, ''))";
QStringList byName(const char *claim)
{
    QStringList keys{QLatin1String(kLastNameKey), QStringLiteral("UPPER(COALESCE(m.FirstName, ''))"), QStringLiteral("m.HospNum")};
    if (claim)
        keys << QString::fromLatin1(claim);
    return keys;
}

} // namespace

// Computed claims: (search, sex 1-3, patient type 1 in / 2 out, computed today 0/1), then
// optionally a page request (db::PageRequest). Columns: Patient Name, Admission #, Account #,
// Discharged, Computed by, Hospital #, Printed (hidden flag "True"/"False"), Date Computed, Credit
// Memo ("True"/"False"); a page carries Transmitted and Filed (0/1) after its key.
//
// The tables are named in the order the rows are best read in (SQLite keeps that order, PostgreSQL
// chooses by its statistics): a claim number or today's date narrows the claims first; otherwise
// the patients are walked in name order, so that a page stops after its rows.
ListQuery server::computedListQuery(Connection &c, const QVariantList &a, bool byId)
{
    const QString search = argText(a, 0).trimmed();
    const int sex = argInt(a, 1);
    const int type = argInt(a, 2);
    const bool today = argInt(a, 3) == 1;
    const QString table = type == 2 ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
    ListQuery q;
    // The claim's own flags are read for the page's rows only (a value from a subquery that is no
    // sort key is taken after the sort), not joined to every claim of the day before it is sorted.
    const auto flag = [](const char *value, const char *otherwise) {
        return QStringLiteral("COALESCE((SELECT %1 FROM Medicare..tbMedPatient t WHERE t.IDNum = a.IDNum), %2)")
            .arg(QLatin1String(value), QLatin1String(otherwise));
    };
    q.columns = QStringLiteral("%1 AS \"Patient Name\", a.IDNum AS \"Admission #\", COALESCE(p.AccountNum, '') AS \"Account #\", "
                               "p.DcrDate AS \"Discharged\", COALESCE(a.UserID, '') AS \"Computed by\", p.HospNum AS \"Hospital #\", "
                               "%2 AS \"Printed\", a.ComputedDate AS \"Date Computed\", %3 AS \"Credit Memo\"")
                    .arg(QLatin1String(kName), flag("CASE WHEN COALESCE(t.isForm2Printed, 0) = 1 THEN 'True' ELSE 'False' END", "'False'"),
                         flag("CASE WHEN COALESCE(t.isCreditMemo, 0) = 1 THEN 'True' ELSE 'False' END", "'False'"));
    const bool claimsFirst = (byId && !search.isEmpty()) || today;
    q.from = claimsFirst ? QStringLiteral("FROM Medicare..tbMedActual a CROSS JOIN %1 p CROSS JOIN Patient_Data..tbMaster m "
                                          "WHERE p.IDNum = a.IDNum AND m.HospNum = p.HospNum")
                                .arg(table)
                         : QStringLiteral("FROM Patient_Data..tbMaster m CROSS JOIN %1 p CROSS JOIN Medicare..tbMedActual a "
                                          "WHERE p.HospNum = m.HospNum AND a.IDNum = p.IDNum")
                                .arg(table);
    if (!search.isEmpty())
        q.from += QStringLiteral(" AND ") + (byId ? db::startsWith(QStringLiteral("a.IDNum"), search, q.params)
                                                  : db::startsWith(QLatin1String(kLastNameKey), search.toUpper(), q.params));
    if (!sexCode(sex).isEmpty()) {
        q.from += QStringLiteral(" AND m.Sex = ?");
        q.params << sexCode(sex);
    }
    if (today) {
        // The day's claims by their date index, then each one's admission and patient by their
        // keys (with the claim's flags read for the page's rows only, PostgreSQL no longer hashes
        // the whole admission table for them).
        const QDate d = c.serverToday();
        q.from += QStringLiteral(" AND a.ComputedDate >= ? AND a.ComputedDate < ?");
        q.params << QDateTime(d, QTime(0, 0)) << QDateTime(d.addDays(1), QTime(0, 0));
    }
    q.keys = byName("a.IDNum");
    q.extras = QStringList{flag(kTransmitted, "0") + QStringLiteral(" AS Transmitted"), flag(kFiled, "0") + QStringLiteral(" AS Filed")};
    return q;
}

namespace {

Recordset computedList(Connection &c, const QVariantList &a, bool byId)
{
    return db::read(c, server::computedListQuery(c, a, byId), db::PageRequest::fromArguments(a, 4));
}

Recordset computedInOutList(Connection &c, const QVariantList &a) { return computedList(c, a, false); }
Recordset computedInOutListById(Connection &c, const QVariantList &a) { return computedList(c, a, true); }

} // namespace

// Posted claims: (search, 1 all types / 2 one type, type position, patient type 1 in / 2 out /
// 3 direct filer, with payments 0/1), then optionally a page request. Columns: Patient Name, Member
// Number, Admitted, Discharged, Admission #, Transmittal, Refiled; a page carries Transmitted and
// Filed after its key.
ListQuery server::postedListQuery(const QVariantList &a, bool byId)
{
    const QString search = argText(a, 0).trimmed();
    const bool oneType = argInt(a, 1) == 2;
    const int typePos = argInt(a, 2);
    const int patientType = argInt(a, 3);
    const bool withPayments = argInt(a, 4) == 1;
    ListQuery q;
    QString nameKey;
    if (patientType == 3) {
        // Direct filers have no patient record: their name is on the claim, and so is the member
        // number of a filing without a claim form 1.
        nameKey = QStringLiteral("UPPER(COALESCE(t.PatientName, ''))");
        q.columns = QStringLiteral("COALESCE(t.PatientName, '') AS \"Patient Name\", "
                                   "COALESCE(NULLIF(f.MemberNumber, ''), t.MemberNumber, '') AS \"Member Number\", "
                                   "t.AdmDate AS \"Admitted\", t.dcrdate AS \"Discharged\", t.IDNum AS \"Admission #\", "
                                   "COALESCE(t.TransmittalNum, '') AS \"Transmittal\", COALESCE(t.RefiledNum, '') AS \"Refiled\"");
        q.from = QStringLiteral("FROM Medicare..tbMedPatient t LEFT JOIN Medicare..tbMedForm1 f ON f.IDNum = t.IDNum "
                                "WHERE SUBSTR(t.IDNum, LENGTH(t.IDNum), 1) = 'D'");
        q.keys = QStringList{nameKey, QStringLiteral("t.IDNum")};
    } else {
        const QString table = patientType == 2 ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
        nameKey = QLatin1String(kLastNameKey);
        q.columns = QStringLiteral("%1 AS \"Patient Name\", COALESCE(f.MemberNumber, '') AS \"Member Number\", "
                                   "p.AdmDate AS \"Admitted\", p.DcrDate AS \"Discharged\", t.IDNum AS \"Admission #\", "
                                   "COALESCE(t.TransmittalNum, '') AS \"Transmittal\", COALESCE(t.RefiledNum, '') AS \"Refiled\"")
                        .arg(QLatin1String(kName));
        // As the computed list: a claim number narrows the claims first, else the patients are
        // walked in name order.
        q.from = byId && !search.isEmpty()
                     ? QStringLiteral("FROM Medicare..tbMedPatient t CROSS JOIN Medicare..tbMedActual a CROSS JOIN %1 p "
                                      "CROSS JOIN Patient_Data..tbMaster m LEFT JOIN Medicare..tbMedForm1 f ON f.IDNum = t.IDNum "
                                      "WHERE a.IDNum = t.IDNum AND p.IDNum = t.IDNum AND m.HospNum = p.HospNum")
                           .arg(table)
                     : QStringLiteral("FROM Patient_Data..tbMaster m CROSS JOIN %1 p CROSS JOIN Medicare..tbMedPatient t "
                                      "CROSS JOIN Medicare..tbMedActual a LEFT JOIN Medicare..tbMedForm1 f ON f.IDNum = t.IDNum "
                                      "WHERE p.HospNum = m.HospNum AND t.IDNum = p.IDNum AND a.IDNum = t.IDNum")
                           .arg(table);
        q.keys = byName("t.IDNum");
    }
    if (!search.isEmpty())
        q.from += QStringLiteral(" AND ") + (byId ? db::startsWith(QStringLiteral("t.IDNum"), search, q.params)
                                                  : db::startsWith(nameKey, search.toUpper(), q.params));
    if (oneType) {
        q.from += QStringLiteral(" AND t.MemberType = ?");
        q.params << QString::number(typePos);
    }
    if (withPayments)
        q.from += QStringLiteral(" AND ") + shared::anyPaymentCondition(QStringLiteral("t.IDNum"));
    q.extras = kClaimStatus;
    return q;
}

namespace {

Recordset postedList(Connection &c, const QVariantList &a, bool byId)
{
    return db::read(c, server::postedListQuery(a, byId), db::PageRequest::fromArguments(a, 5));
}

Recordset postedIPList(Connection &c, const QVariantList &a) { return postedList(c, a, false); }
Recordset postedListIPById(Connection &c, const QVariantList &a) { return postedList(c, a, true); }

// The claim notice rows (Medic_CheckNearlyElapsedClaims, Medic_CheckRTHClaims) of the claims `rs`
// holds: a column the list numbers, Adm. #, patient name, member number, confinement
// ("MM/dd/yyyy - MM/dd/yyyy"), the PhilHealth claim (the claim's hospital part,
// shared::hospitalPartSql), and days: days left to file, or days since the return to the hospital.
// The columns from `carried` on (a page's keys) follow as they stand.
Recordset claimNotice(const Recordset &rs, const QString &daysFrom, const QDate &today, bool left, int carried = -1)
{
    QStringList columns{QStringLiteral("Row"), QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("MemberNumber"),
                        QStringLiteral("Confinement"), QStringLiteral("Claims"), QStringLiteral("Days")};
    if (carried >= 0)
        columns += rs.columns().mid(carried);
    Recordset out(columns);
    auto day = [](const QVariant &v) {
        const QDate d = db::toDateTime(v).date();
        return d.isValid() && d.year() > 1900 ? d : QDate();
    };
    for (int r = 0; r < rs.RecordCount(); ++r) {
        auto m = [&](const char *n) { return shared::Money::fromVariant(rs.valueAt(r, QString::fromLatin1(n))); };
        QString name = rs.valueAt(r, QStringLiteral("LastName")).toString().trimmed();
        const QString given = (rs.valueAt(r, QStringLiteral("FirstName")).toString().trimmed() + QLatin1Char(' ') +
                               rs.valueAt(r, QStringLiteral("MiddleName")).toString().trimmed()).trimmed();
        if (!given.isEmpty())
            name += QStringLiteral(", ") + given;
        if (name.isEmpty())
            name = rs.valueAt(r, QStringLiteral("PatientName")).toString().trimmed();
        const QDate adm = day(rs.valueAt(r, QStringLiteral("AdmDate")));
        const QDate dcr = day(rs.valueAt(r, QStringLiteral("dcrdate")));
        const QDate from = day(rs.valueAt(r, daysFrom));
        const int days = !from.isValid() ? 0 : left ? 60 - int(from.daysTo(today)) : int(from.daysTo(today));
        auto text = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); };
        QVariantList row{QString(), rs.valueAt(r, QStringLiteral("IDNum")).toString(), name, rs.valueAt(r, QStringLiteral("MemberNumber")).toString(),
                         text(adm) + QStringLiteral(" - ") + text(dcr), m("HospitalPart").display(), QString::number(days)};
        if (carried >= 0)
            row += rs.rows()[r].mid(carried);
        out.addRow(row);
    }
    return out;
}

// Claims not yet transmitted whose filing period (60 days from discharge) ends within 15 days, in
// the order of their discharge: the admissions' and the visits' each walked by their discharge
// index, each claim then read by its key (the claims without a transmittal date are most of the
// table). (SQLite keeps the order the tables are named in.) The first argument is a
// membership-type position (none, blank or "0": every type); a page request (db::PageRequest) may
// follow, as the patient lists take it. The main window's notice asks for any one row: the
// admissions' claims are asked first, and where one is nearly elapsed, which is the usual day,
// nothing more is read, so that its check at start-up costs the same however many admissions the
// hospital keeps. A page carries its keys after the seven columns.
Recordset checkNearlyElapsedClaims(Connection &c, const QVariantList &a)
{
    const QString type = argText(a, 0).trimmed();
    const QDate today = c.serverToday();
    ListQuery q;
    q.columns = QStringLiteral("t.IDNum AS IDNum, t.LastName AS LastName, t.FirstName AS FirstName, t.MiddleName AS MiddleName, t.PatientName AS PatientName, "
                               "t.MemberNumber AS MemberNumber, p.AdmDate AS AdmDate, p.DcrDate AS dcrdate, %1 AS HospitalPart")
                    .arg(shared::hospitalPartSql(QStringLiteral("t.IDNum")));
    QString stays = QStringLiteral("FROM %1 p CROSS JOIN Medicare..tbMedPatient t WHERE t.IDNum = p.IDNum AND t.TransDate IS NULL AND p.DcrDate >= ? AND p.DcrDate <= ?");
    q.params = {QDateTime(today.addDays(-60), QTime(0, 0)), QDateTime(today.addDays(-45), QTime(23, 59, 59))};
    if (!type.isEmpty() && type != QLatin1String("0")) {
        stays += QStringLiteral(" AND TRIM(t.MemberType) = ?");
        q.params << type;
    }
    q.from = stays.arg(QStringLiteral("Patient_Data..tbPatient"));
    for (const char *table : {"Patient_Data..tbPatient", "Patient_Data..tbOutPatient"})
        q.addCondition(QStringLiteral("1 = 1"), {}, stays.arg(QLatin1String(table)));
    q.keys = {QStringLiteral("p.DcrDate"), QStringLiteral("p.IDNum")};
    const db::PageRequest request = db::PageRequest::fromArguments(a, 1);
    const Recordset rs = db::read(c, q, request);
    switch (request.kind) {
    case db::PageRequest::Kind::Count: return rs;
    case db::PageRequest::Kind::Page: return claimNotice(rs, QStringLiteral("dcrdate"), today, true, rs.fieldIndex(db::firstKeyColumn()));
    case db::PageRequest::Kind::All:
    case db::PageRequest::Kind::AnyRow: break;
    }
    return claimNotice(rs, QStringLiteral("dcrdate"), today, true);
}

// Claims that PhilHealth returned to the hospital.
Recordset checkRTHClaims(Connection &c, const QVariantList &)
{
    const QString sql = QStringLiteral(
        "SELECT t.IDNum, t.LastName, t.FirstName, t.MiddleName, t.PatientName, t.MemberNumber, COALESCE(p.AdmDate, o.AdmDate, t.AdmDate) AS AdmDate, "
        "COALESCE(p.DcrDate, o.DcrDate, t.dcrdate) AS dcrdate, t.RTHDate, %1 AS HospitalPart "
        "FROM Medicare..tbMedPatient t LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = t.IDNum "
        "LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = t.IDNum "
        "WHERE t.isTagRTH = 1 ORDER BY 8, 1").arg(shared::hospitalPartSql(QStringLiteral("t.IDNum")));
    return claimNotice(c.open(sql), QStringLiteral("RTHDate"), c.serverToday(), false);
}

// Deletes a direct filing and its claim rows; any other claim is left alone, and so is a filing
// whose doctor has a recorded payment (suite::PaidDoctorError).
Recordset deleteDirectFiling(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    if (!id.endsWith(QLatin1Char('D')))
        throw db::Error(QStringLiteral("%1 is not a direct filing.").arg(id));
    c.transaction([&] {
        // A doctor's recorded payment is not deleted with the filing.
        suite::refuseRemovingPaidDoctors(c, id, [](const QString &, const QString &) { return true; });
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
