// Procedures of the report catalogue's dialogs: the all-types and updated forms of the payment
// status feeders, the newer daily deductions feeders, the monthly summary of activities, the
// day's discharges, and the look-ups of companies and of the office's users.
//
// Feeders write the work rows of the clerk whose employee code they receive and replace only that
// clerk's earlier rows; other clerks' rows stay.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Money.h"
#include "server/procedures/NhipStays.h"

#include <QMap>
#include <QSet>

namespace {

using db::argText;
using db::Connection;
using db::Recordset;

QDateTime dayOf(const QVariantList &args, int index, const char *procedure)
{
    const QDateTime d = db::argDateTime(args, index);
    if (!d.isValid())
        throw db::Error(QStringLiteral("%1: \"%2\" is not a date.").arg(QLatin1String(procedure), argText(args, index)));
    return QDateTime(d.date(), QTime(0, 0));
}

// --- Payment status, every member type and updated -----------------------------------------

// MedicRep_Get<status>All (start, end, member type, employee code): the plain feeder over every
// member type.
Recordset allTypes(Connection &c, const QVariantList &a, const char *plain)
{
    c.call(QStringLiteral("Medicare..") + QLatin1String(plain), {a.value(0), a.value(1), QStringLiteral("0"), a.value(3)});
    return {};
}

// MedicRep_Get<status>Updated (start, end, member type, employee code): the claims transmitted in
// the period with the status their payments give them today, as the clerk's rows of the status
// (ReportType 1 under-, 2 over-, 3 fully paid, 4 unpaid), with the refund each balance nets; only
// the claims the hospital collects.
Recordset updated(Connection &c, const QVariantList &a, int status)
{
    const QString user = argText(a, 3).trimmed();
    const Recordset ledger = c.call(QStringLiteral("Medicare..MedicRep_ClaimLedger"), {a.value(0), a.value(1), a.value(2), QStringLiteral("T"), QString(),
                                                                                     QString(), QString(), QStringLiteral("RECEIVABLE")});
    c.transaction([&] {
        c.execute(QStringLiteral("DELETE FROM Medicare..Medic_Underpaid WHERE UserID = ? AND ReportType = ?"), {user, QString::number(status)});
        int line = 0;
        for (int r = 0; r < ledger.RecordCount(); ++r) {
            const auto v = [&](const char *column) { return ledger.valueAt(r, ledger.fieldIndex(QLatin1String(column))); };
            if (v("Status").toInt() != status)
                continue;
            const shared::Money paid = shared::Money::fromVariant(v("Paid")) + shared::Money::fromVariant(v("Tax"));
            c.execute(QStringLiteral("INSERT INTO Medicare..Medic_Underpaid (UserID, ReportType, LineNo, IDNum, HospNum, PatientName, MemberType, DcrDate, "
                                     "Claimed, Paid, Refunded, Balance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {user, QString::number(status), ++line, v("IDNum"), v("HospNum"), v("PatientName"), v("MemberName"), v("DcrDate"),
                       shared::Money::fromVariant(v("Claimed")).toVariant(), paid.toVariant(), shared::Money::fromVariant(v("RefundInBalance")).toVariant(),
                       shared::Money::fromVariant(v("Balance")).toVariant()});
        }
    });
    return {};
}

// --- Daily deductions, all patients, in-patients, out-patients --------------------------------

// MedicRep_DailyMedicareNew and its in- and out-patient forms (start, end, employee code): the
// daily deductions rows of the period for the patients of the form.
Recordset dailyNew(Connection &c, const QVariantList &a, const QString &dropType)
{
    c.transaction([&] {
        c.call(QStringLiteral("Medicare..MedicRep_DailyMedicare"), {a.value(0), a.value(1), a.value(2)});
        if (!dropType.isEmpty())
            c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepDailyMedicare WHERE UserID = ? AND Kind = 'D' AND PatientType = ?"),
                      {argText(a, 2).trimmed(), dropType});
    });
    return {};
}

// --- Monthly summary of activities -----------------------------------------------------------

const QDateTime kUnset(QDate(1901, 1, 1), QTime(0, 0)); // a discharge before this is no discharge

// The in-patients still confined at a moment: admitted before it, not discharged before it.
qint64 confinedAt(Connection &c, const QDateTime &moment)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient WHERE AdmDate < ? AND (DcrDate IS NULL OR DcrDate < ? OR DcrDate >= ?)"),
                    {moment, kUnset, moment})
        .toLongLong();
}

// MedicRep_MonthlySummaryActivity (any day of the month, category): one row with one figure of
// the month's in-patients: 1 "PHICBenefit" the NHIP discharges, 2 "No. Admitted", 3 "No.
// Discharge" the non-NHIP discharges, 4 "No. Remaining" confined at the month's end, 5 "No.
// PrevMonth" confined at its start. NHIP is the mandatory report's definition (NhipStays.h).
Recordset monthlySummary(Connection &c, const QVariantList &a)
{
    const QDateTime day = dayOf(a, 0, "MedicRep_MonthlySummaryActivity");
    const QDateTime first(QDate(day.date().year(), day.date().month(), 1), QTime(0, 0)), next = first.addMonths(1);
    const int category = argText(a, 1).trimmed().toInt();
    const auto discharged = [&](bool nhip) {
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient p WHERE p.DcrDate >= ? AND p.DcrDate < ? AND %1%2")
                            .arg(nhip ? QString() : QStringLiteral("NOT "), server::nhipStayCondition(QStringLiteral("p"))),
                        {first, next})
            .toLongLong();
    };
    qint64 figure = 0;
    QString column;
    switch (category) {
    case 1:
        column = QStringLiteral("PHICBenefit");
        figure = discharged(true);
        break;
    case 2:
        column = QStringLiteral("No. Admitted");
        figure = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient WHERE AdmDate >= ? AND AdmDate < ?"), {first, next}).toLongLong();
        break;
    case 3:
        column = QStringLiteral("No. Discharge");
        figure = discharged(false);
        break;
    case 4:
        column = QStringLiteral("No. Remaining");
        figure = confinedAt(c, next);
        break;
    case 5:
        column = QStringLiteral("No. PrevMonth");
        figure = confinedAt(c, first);
        break;
    default:
        throw db::Error(QStringLiteral("MedicRep_MonthlySummaryActivity: \"%1\" is not a category (1 to 5).").arg(argText(a, 1)));
    }
    Recordset out(QStringList{column});
    out.addRow({figure});
    return out;
}

// Medic_GetRemainingPreviousMonth (any day of the month): "No. PrevMonth", the in-patients
// carried over into the month.
Recordset remainingPreviousMonth(Connection &c, const QVariantList &a)
{
    const QDateTime day = dayOf(a, 0, "Medic_GetRemainingPreviousMonth");
    Recordset out(QStringList{QStringLiteral("No. PrevMonth")});
    out.addRow({confinedAt(c, QDateTime(QDate(day.date().year(), day.date().month(), 1), QTime(0, 0)))});
    return out;
}

// Patient_Data..sp_Adm_DailyDischarges (day): the in-patients discharged that day, by name.
Recordset dailyDischarges(Connection &c, const QVariantList &a)
{
    const QDateTime day = dayOf(a, 0, "sp_Adm_DailyDischarges");
    return c.open(QStringLiteral("SELECT p.IDNum, p.HospNum, COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') AS PatientName, p.AdmDate, "
                                 "p.DcrDate FROM Patient_Data..tbPatient p LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                                 "WHERE p.DcrDate >= ? AND p.DcrDate < ? ORDER BY 3, 1"),
                  {day, day.addDays(1)});
}

// --- Companies and users ---------------------------------------------------------------------

// One company entry: the name in the first `nameWidth` characters, the account in the last
// `accountWidth` (the dialogs cut them apart there).
QString companyEntry(const QString &name, const QString &account, int nameWidth, int accountWidth)
{
    return name.trimmed().leftJustified(nameWidth, QLatin1Char(' '), true) + account.trimmed().rightJustified(accountWidth, QLatin1Char(' '), true);
}

// Medic_GetCompany: every company account, by name ("Company": name, then the account in the last
// 15 characters).
Recordset getCompany(Connection &c, const QVariantList &)
{
    const Recordset rs = c.open(QStringLiteral("SELECT AccountNumber, CompanyName FROM Billing..tbCompany ORDER BY CompanyName, AccountNumber"));
    Recordset out(QStringList{QStringLiteral("Company")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({companyEntry(db::valueText(rs.valueAt(r, 1)), db::valueText(rs.valueAt(r, 0)), 60, 15)});
    return out;
}

// The companies of the claims a ledger lists (name in 100 characters, account in the last 10),
// by name; a patient's own account is not a company's.
Recordset companiesOf(Connection &c, const Recordset &ledger)
{
    QSet<QString> companies;
    const Recordset known = c.open(QStringLiteral("SELECT AccountNumber FROM Billing..tbCompany"));
    for (int r = 0; r < known.RecordCount(); ++r)
        companies.insert(db::valueText(known.valueAt(r, 0)).trimmed());
    QMap<QString, QString> byName; // name + account -> entry
    for (int r = 0; r < ledger.RecordCount(); ++r) {
        const QString account = db::valueText(ledger.valueAt(r, ledger.fieldIndex(QStringLiteral("Account")))).trimmed();
        if (!companies.contains(account))
            continue;
        const QString name = db::valueText(ledger.valueAt(r, ledger.fieldIndex(QStringLiteral("Company")))).trimmed();
        byName.insert(name + QLatin1Char('\n') + account, companyEntry(name, account, 100, 10));
    }
    Recordset out(QStringList{QStringLiteral("Company")});
    for (const QString &entry : byName)
        out.addRow({entry});
    return out;
}

// Medic_GetMedicareCompany: the companies with PhilHealth claims.
Recordset getMedicareCompany(Connection &c, const QVariantList &)
{
    return companiesOf(c, c.call(QStringLiteral("Medicare..MedicRep_ClaimLedger"), {QStringLiteral("01/01/1900"), QStringLiteral("12/31/2999"), QString(),
                                                                                  QStringLiteral("A"), QString(), QString(), QString()}));
}

// Medic_GetMedicareCompanyWithPHICUnderPaid (start, end): the companies with claims discharged in
// the period that PhilHealth underpaid; an empty period means any date.
Recordset getMedicareCompanyUnderPaid(Connection &c, const QVariantList &a)
{
    const bool anyDate = argText(a, 0).trimmed().isEmpty() && argText(a, 1).trimmed().isEmpty();
    const QVariant start = anyDate ? QVariant(QStringLiteral("01/01/1900")) : a.value(0), end = anyDate ? QVariant(QStringLiteral("12/31/2999")) : a.value(1);
    return companiesOf(c, c.call(QStringLiteral("Medicare..MedicRep_ClaimLedger"), {start, end, QString(), QStringLiteral("D"), QStringLiteral("UNDERPAID"), QString(), QString()}));
}

// Medic_GetMedicareUser: the active users of the PhilHealth office (department 8), "UserName" as
// first and last name.
Recordset getMedicareUser(Connection &c, const QVariantList &)
{
    const Recordset rs = c.open(QStringLiteral("SELECT m.FirstName, m.LastName FROM Password..tbpasswordmain m WHERE m.Active = 1 AND "
                                               "(m.departmentid = ? OR EXISTS (SELECT 1 FROM Password..tbPasswordMaster d WHERE d.EmployeeID = m.EmployeeId "
                                               "AND d.DepartmentID = ?)) ORDER BY m.LastName, m.FirstName"),
                                {QStringLiteral("8"), QStringLiteral("8")});
    Recordset out(QStringList{QStringLiteral("UserName")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({(db::valueText(rs.valueAt(r, 0)).trimmed() + QLatin1Char(' ') + db::valueText(rs.valueAt(r, 1)).trimmed()).trimmed()});
    return out;
}

const db::ProcedureRegistrar kUnderAll("Medicare..MedicRep_GetUnderPaidAll", [](Connection &c, const QVariantList &a) { return allTypes(c, a, "MedicRep_GetUnderPaid"); });
const db::ProcedureRegistrar kOverAll("Medicare..MedicRep_GetOverPaidAll", [](Connection &c, const QVariantList &a) { return allTypes(c, a, "MedicRep_GetOverPaid"); });
const db::ProcedureRegistrar kFullyAll("Medicare..MedicRep_GetFullyPaidAll", [](Connection &c, const QVariantList &a) { return allTypes(c, a, "MedicRep_GetFullyPaid"); });
const db::ProcedureRegistrar kUnpaidAll("Medicare..MedicRep_GetUnPaidAll", [](Connection &c, const QVariantList &a) { return allTypes(c, a, "MedicRep_GetUnPaid"); });
const db::ProcedureRegistrar kUnderUpd("Medicare..MedicRep_GetUnderPaidUpdated", [](Connection &c, const QVariantList &a) { return updated(c, a, 1); });
const db::ProcedureRegistrar kOverUpd("Medicare..MedicRep_GetOverPaidUpdated", [](Connection &c, const QVariantList &a) { return updated(c, a, 2); });
const db::ProcedureRegistrar kFullyUpd("Medicare..MedicRep_GetFullyPaidUpdated", [](Connection &c, const QVariantList &a) { return updated(c, a, 3); });
const db::ProcedureRegistrar kUnpaidUpd("Medicare..MedicRep_GetUnPaidUpdated", [](Connection &c, const QVariantList &a) { return updated(c, a, 4); });
const db::ProcedureRegistrar kDailyNew("Medicare..MedicRep_DailyMedicareNew", [](Connection &c, const QVariantList &a) { return dailyNew(c, a, QString()); });
const db::ProcedureRegistrar kDailyIP("Medicare..MedicRep_IPDailyMedicareNew",
                                      [](Connection &c, const QVariantList &a) { return dailyNew(c, a, QStringLiteral("OUT-PATIENT")); });
const db::ProcedureRegistrar kDailyOP("Medicare..MedicRep_OPDailyMedicareNew",
                                      [](Connection &c, const QVariantList &a) { return dailyNew(c, a, QStringLiteral("IN-PATIENT")); });
const db::ProcedureRegistrar kSummary("Medicare..MedicRep_MonthlySummaryActivity", &monthlySummary);
const db::ProcedureRegistrar kPrevious("Medicare..Medic_GetRemainingPreviousMonth", &remainingPreviousMonth);
const db::ProcedureRegistrar kDischarges("Patient_Data..sp_Adm_DailyDischarges", &dailyDischarges);
const db::ProcedureRegistrar kCompany("Medicare..Medic_GetCompany", &getCompany);
const db::ProcedureRegistrar kMedicareCompany("Medicare..Medic_GetMedicareCompany", &getMedicareCompany);
const db::ProcedureRegistrar kUnderPaidCompany("Medicare..Medic_GetMedicareCompanyWithPHICUnderPaid", &getMedicareCompanyUnderPaid);
const db::ProcedureRegistrar kUsers("Medicare..Medic_GetMedicareUser", &getMedicareUser);

} // namespace
