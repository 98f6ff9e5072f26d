// Stored procedures and server functions that the shared look-ups call (the doctors' fees and
// the other-hospital confinements come with the doctor and claim form 1 procedures).
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/ChargeCategory.h"
#include "platform/suite/MemberNumber.h"
#include "shared/Receivables.h"
#include "shared/lookups/ChargeLookups.h"

#include <QDateTime>

namespace {

using db::argMoney;
using db::argInt;
using db::argText;
using db::Connection;
using db::Recordset;

QString lastChar(const QString &id) { return id.isEmpty() ? QString() : id.right(1); }
bool endsInDigit(const QString &id) { return !id.isEmpty() && id.back().unicode() < 128 && id.back().isDigit(); }

// A one-row, one-column result.
Recordset single(const QString &column, const QVariant &value)
{
    Recordset rs(QStringList{column});
    rs.addRow({value});
    return rs;
}

Recordset noRows(const QString &column) { return Recordset(QStringList{column}); }

QDateTime readDateTime(const QVariant &v)
{
    if (v.isNull())
        return {};
    const QDateTime dt = db::toDateTime(v);
    return dt.isValid() && dt.date().year() > 1900 ? dt : QDateTime();
}

// "LAST, FIRST MIDDLE" from the patient file.
const char *kNameExpr = "COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')";

Recordset funcGetFullName(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0);
    QString name;
    if (lastChar(id) == QLatin1String("D")) {
        name = c.scalar(QStringLiteral("SELECT PatientName FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id}).toString();
    } else {
        const QString table = lastChar(id) == QLatin1String("B") ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
        const Recordset rs = c.open(QStringLiteral("SELECT %1 AS n FROM %2 p JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.IDNum = ?")
                                        .arg(QLatin1String(kNameExpr), table),
                                    {id});
        if (rs.RecordCount() == 0)
            return single(QStringLiteral("PatientName"), QVariant());
        name = rs.text(QStringLiteral("n"));
    }
    return single(QStringLiteral("PatientName"), name.trimmed());
}

Recordset fnGetRoomClass(Connection &c, const QVariantList &a)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT r.RoomClass FROM Patient_Data..tbPatient p LEFT JOIN Patient_Data..tbRoom r ON r.RoomID = p.RoomID "
                                               "WHERE p.IDNum = ?"),
                                {argText(a, 0)});
    return single(QStringLiteral("RoomClass"), v);
}

Recordset checkCompanyAccount(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT AccountNum, Company FROM Patient_Data..tbCompanyAccount WHERE AccountNum = ?"), {argText(a, 0)});
}

// The membership type of the claim's member: the claim's own, else (a claim not stored yet, or
// stored without a type) the type of its claim form 1 member, else of the member number on the
// patient's record.
Recordset getMemberType(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    Recordset rs = c.open(QStringLiteral("SELECT MemberType FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id});
    if (!rs.isEmpty() && rs.text(QStringLiteral("MemberType")).trimmed().toInt() > 0)
        return rs;
    rs = c.open(QStringLiteral("SELECT m.MemberType FROM Medicare..tbMedForm1 f "
                               "JOIN Medicare..tbMedMember m ON m.MemberNumber = f.MemberNumber WHERE f.IDNum = ?"),
                {id});
    if (!rs.isEmpty())
        return rs;
    // The registry keeps the patient's member number in its own form: it is read as stored here.
    const QString patients = endsInDigit(id) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    const QString registered = db::valueText(c.scalar(QStringLiteral("SELECT t.SSSGSIS FROM %1 p JOIN Patient_Data..tbMaster t ON t.HospNum = p.HospNum "
                                                                     "WHERE p.IDNum = ?")
                                                          .arg(patients),
                                                      {id}));
    if (registered.trimmed().isEmpty())
        return rs; // none: the member type of claim form 1's look-up, empty
    return c.open(QStringLiteral("SELECT MemberType FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {suite::memberNumberAsKept(c, registered)});
}

// The claim's category (Medicare..tbMedCategory), which the CM form prints: not a charge category.
Recordset getMedicareCategory(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT Category FROM Medicare..tbMedCategory WHERE IDNum = ?"), {argText(a, 0)});
}

// The start of the counting period: the given date, or 1 January of the server's year.
QDateTime periodStart(Connection &c, const QString &startDate)
{
    QDateTime start = db::toDateTime(startDate.trimmed());
    if (!start.isValid())
        start = QDateTime(QDate(c.serverToday().year(), 1, 1), QTime(0, 0));
    return start;
}

// Days of confinement of the rows (AdmDate, DcrDate) from the start of the period to now.
int confinementDays(Connection &c, const Recordset &rows, const QDateTime &start)
{
    const QDateTime now = c.serverNow();
    qint64 days = 0;
    for (const QVariantList &r : rows.rows()) {
        QDateTime adm = readDateTime(r.value(0));
        QDateTime dcr = readDateTime(r.value(1));
        if (!adm.isValid())
            continue;
        if (!dcr.isValid())
            dcr = now;
        if (adm < start)
            adm = start;
        if (dcr <= adm)
            continue;
        days += std::max<qint64>(1, adm.date().daysTo(dcr.date()));
    }
    return int(days);
}

Recordset patientCount(Connection &c, const QVariantList &a, bool owwa)
{
    const QDateTime start = periodStart(c, argText(a, 1));
    QString sql = QStringLiteral("SELECT p.AdmDate, p.DcrDate FROM Patient_Data..tbPatient p WHERE p.HospNum = ? "
                                 "AND (p.DcrDate IS NULL OR p.DcrDate >= ?)");
    if (owwa)
        sql += QStringLiteral(" AND UPPER(COALESCE(p.MedicareType, '')) LIKE 'OW%'");
    const Recordset rows = c.open(sql, {argText(a, 0), start});
    return single(QStringLiteral("CountPeriod"), confinementDays(c, rows, start));
}

Recordset patientCountConfinement(Connection &c, const QVariantList &a) { return patientCount(c, a, false); }
Recordset patientCountConfinementOWWA(Connection &c, const QVariantList &a) { return patientCount(c, a, true); }

// The days of confinement from `start` of the member that `number` names, as stored (a member kept
// apart under his number with blanks around it counts his own claims, never another's whose
// number reads alike): the admissions whose claim form 1 names him (suite::claimsOfMember).
int memberDays(Connection &c, const QString &number, const QDateTime &start)
{
    const QStringList claims = suite::claimsOfMember(c, number);
    if (claims.isEmpty())
        return 0;
    QVariantList values;
    for (const QString &id : claims)
        values << id;
    values << start;
    const Recordset rows = c.open(QStringLiteral("SELECT p.AdmDate, p.DcrDate FROM Patient_Data..tbPatient p WHERE p.IDNum IN (%1) "
                                                 "AND (p.DcrDate IS NULL OR p.DcrDate >= ?)")
                                      .arg(QStringList(claims.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                                  values);
    return confinementDays(c, rows, start);
}

Recordset memberCountConfinement(Connection &c, const QVariantList &a)
{
    return single(QStringLiteral("CountPeriod"), memberDays(c, argText(a, 0), periodStart(c, argText(a, 1))));
}

Recordset confinementWithin90Days(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0);
    const Recordset self = c.open(QStringLiteral("SELECT HospNum, AdmDate FROM Patient_Data..tbPatient WHERE IDNum = ?"), {id});
    const QDateTime adm = self.RecordCount() ? readDateTime(self.value(QStringLiteral("AdmDate"))) : QDateTime();
    if (!adm.isValid())
        return noRows(QStringLiteral("IDNum"));
    return c.open(QStringLiteral("SELECT IDNum, AdmDate, DcrDate FROM Patient_Data..tbPatient WHERE HospNum = ? AND IDNum <> ? "
                                 "AND DcrDate IS NOT NULL AND DcrDate <= ? AND DcrDate >= ?"),
                  {self.text(QStringLiteral("HospNum")), id, adm, adm.addDays(-90)});
}

Recordset getConsumedDays(Connection &c, const QVariantList &a)
{
    const QString hosp = argText(a, 0);
    const bool member = argText(a, 1).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    // The claim's member number as claim form 1 stores it: the member kept under it is the claim's.
    const QString memberNumber = argText(a, 2);
    if (member && !memberNumber.trimmed().isEmpty())
        return single(QStringLiteral("Consumed"), memberDays(c, memberNumber, periodStart(c, QString())));
    return single(QStringLiteral("Consumed"), patientCountConfinement(c, {hosp, QString()}).toInt(QStringLiteral("CountPeriod")));
}

Recordset getConfinementHours(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0);
    const QString table = endsInDigit(id) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    const Recordset rs = c.open(QStringLiteral("SELECT AdmDate, DcrDate FROM %1 WHERE IDNum = ?").arg(table), {id});
    if (rs.RecordCount() == 0)
        return noRows(QStringLiteral("hours"));
    const QDateTime adm = readDateTime(rs.value(QStringLiteral("AdmDate")));
    QDateTime dcr = readDateTime(rs.value(QStringLiteral("DcrDate")));
    if (!adm.isValid())
        return single(QStringLiteral("hours"), 0);
    if (!dcr.isValid())
        dcr = c.serverNow();
    return single(QStringLiteral("hours"), int(std::max<qint64>(0, adm.secsTo(dcr) / 3600)));
}

Recordset caseRateWithoutRestriction(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT PackageID FROM Medicare..tbMedPackage WHERE PackageID = ? AND isWithoutRestriction = 1"), {argText(a, 0)});
}

Recordset checkIfHemoChemo(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0);
    return c.open(QStringLiteral("SELECT IDNum FROM Patient_Data..tbPatient WHERE IDNum = ? AND (IsHemodialysis = 1 OR IsChemo = 1) "
                                 "UNION ALL SELECT IDNum FROM Patient_Data..tbOutPatient WHERE IDNum = ? AND (IsHemodialysis = 1 OR IsChemo = 1)"),
                  {id, id});
}

// The temporary actual amounts of a category ("5": every category) gathered by a user.
Recordset tempActual(Connection &c, const QVariantList &a)
{
    const QString category = argText(a, 0);
    QString sql = QStringLiteral("SELECT SUM(Amount) AS Total, COUNT(*) AS n FROM Medicare..tbMedTempActual WHERE IDNum = ? AND UserID = ?");
    QVariantList params{argText(a, 1), argText(a, 2)};
    if (category != QLatin1String("5")) {
        sql += QStringLiteral(" AND Category = ?");
        params << category;
    }
    const Recordset rs = c.open(sql, params);
    if (rs.toInt(QStringLiteral("n")) == 0)
        return noRows(QStringLiteral("Total"));
    return single(QStringLiteral("Total"), rs.money(QStringLiteral("Total")).toVariant());
}

// The amounts of a column of a claim's charge lines whose revenue centres fall in the category
// ("1" to "4"), added in centavos.
shared::Money categoryTotal(Connection &c, const QString &table, const QString &column, const QString &idNum, const QString &category)
{
    const Recordset rs = c.open(QStringLiteral("SELECT r.%3 AS Category, b.%2 AS Amount FROM %1 b "
                                               "LEFT OUTER JOIN Build_File..tbcoRevenueCode r ON r.RevenueID = b.RevenueID WHERE b.IDNum = ?")
                                    .arg(table, column, shared::revenueCategoryColumn()),
                                {idNum});
    shared::Money total;
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (shared::categoryCode(shared::chargeCategory(rs.valueAt(r, 0))) == category.trimmed())
            total += shared::Money::fromVariant(rs.valueAt(r, 1));
    return total;
}

Recordset getHMOAmount(Connection &c, const QVariantList &a)
{
    const shared::Money hmo = categoryTotal(c, QStringLiteral("Billing..tbBillHMOChargesDetailed"), QStringLiteral("HMO"), argText(a, 0), argText(a, 1));
    return single(QStringLiteral("HMO"), hmo.toVariant());
}

Recordset getDiscountAmount(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0);
    const QString table = endsInDigit(id) ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOPDailyOut");
    return single(QStringLiteral("Discount"), categoryTotal(c, table, QStringLiteral("Discount"), id, argText(a, 1)).toVariant());
}

Recordset checkIfHMOAccount(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT IDNum, HMOCode FROM Billing..tbBillHMOAccount WHERE IDNum = ?"), {argText(a, 0)});
}

// The allocation of one payment, named by claim and payment order: the four categories, the tax,
// the date and the APV number.
Recordset updatePaymentRoomDrugOthers(Connection &c, const QVariantList &a)
{
    const QDateTime paid = db::toDateTime(argText(a, 7));
    const Recordset stored = c.open(QStringLiteral("SELECT RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, Tax, APVNum, DatePaid FROM Medicare..tbMedPayment "
                                                   "WHERE IDNum = ? AND PaymentOrder = ?"),
                                    {argText(a, 0).trimmed(), argText(a, 9).trimmed().toInt()});
    // An allocation saved again as stored keeps who posted it and the payment's time of day.
    const bool sameDay = paid.isValid() && stored.toDateTime(QStringLiteral("DatePaid")).date() == paid.date();
    bool edited = stored.isEmpty() || stored.text(QStringLiteral("APVNum")).trimmed() != argText(a, 10).trimmed() || (paid.isValid() && !sameDay);
    const char *amounts[] = {"RoomBoardAmt", "DrugAmt", "OthersAmt", "ORAmt", "Tax"};
    for (int i = 0; i < 5 && !edited; ++i)
        edited = stored.money(QLatin1String(amounts[i])) != argMoney(a, 2 + i);
    // An APV number that reads as the stored one stays as stored (a NULL stays NULL).
    const bool sameApv = !stored.isEmpty() && stored.text(QStringLiteral("APVNum")).trimmed() == argText(a, 10).trimmed();
    QVariantList values{argMoney(a, 2).toVariant(), argMoney(a, 3).toVariant(), argMoney(a, 4).toVariant(), argMoney(a, 5).toVariant(),
                        argMoney(a, 6).toVariant(), sameApv ? stored.valueAt(0, QStringLiteral("APVNum")) : QVariant(argText(a, 10).trimmed())};
    QString sql = QStringLiteral("UPDATE Medicare..tbMedPayment SET RoomBoardAmt = ?, DrugAmt = ?, OthersAmt = ?, ORAmt = ?, Tax = ?, APVNum = ?");
    if (edited) {
        sql += QStringLiteral(", UserID = ?");
        values << argText(a, 8);
    }
    if (paid.isValid() && !sameDay) {
        sql += QStringLiteral(", DatePaid = ?");
        values << paid;
    }
    sql += QStringLiteral(" WHERE IDNum = ? AND PaymentOrder = ?");
    values << argText(a, 0).trimmed() << argText(a, 9).trimmed().toInt();
    const int n = c.execute(sql, values);
    if (n == 0)
        throw db::Error(QStringLiteral("No payment %1 of claim %2 was found.").arg(argText(a, 9), argText(a, 0)));
    // The row as its writer leaves it, the net and the tax written before the allocation: one
    // payment of its categories (shared::paymentFiguresRefusal), or the caller's save stores nothing.
    const Recordset row = c.open(QStringLiteral("SELECT COALESCE(Amount, 0) AS Amount, COALESCE(Tax, 0) AS Tax, COALESCE(RoomBoardAmt, 0) + "
                                                "COALESCE(DrugAmt, 0) + COALESCE(OthersAmt, 0) + COALESCE(ORAmt, 0) AS Categories, ORNumber "
                                                "FROM Medicare..tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?"),
                                 {argText(a, 0).trimmed(), argText(a, 9).trimmed().toInt()});
    // Under a case rate the claim's first payment under the receipt carries the tax of the doctors'
    // payments recorded under it too.
    const QString receipt = row.text(QStringLiteral("ORNumber")).trimmed();
    const shared::Money taxedDoctors = shared::doctorsTaxedOn(c, argText(a, 0), receipt, argText(a, 9).trimmed().toInt());
    if (const QString figures = shared::paymentFiguresRefusal(row.money(QStringLiteral("Categories")), row.money(QStringLiteral("Amount")),
                                                              row.money(QStringLiteral("Tax")),
                                                              QStringLiteral("Claim %1's payment under OR # %2").arg(argText(a, 0).trimmed(), receipt),
                                                              taxedDoctors);
        !figures.isEmpty())
        throw shared::PaymentFiguresError(figures);
    return {};
}

Recordset patientTagForTransmittal(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT IDNum, TransDate, TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?"), {argText(a, 0)});
}

const db::ProcedureRegistrar r1("Medicare..funcGetFullName", &funcGetFullName);
const db::ProcedureRegistrar r2("Medicare..Fn_GetRoomClass", &fnGetRoomClass);
const db::ProcedureRegistrar r3("Patient_Data..SP_AOPD_CheckCompanyAccount", &checkCompanyAccount);
const db::ProcedureRegistrar r4("Medicare..Medic_GetMemberType", &getMemberType);
const db::ProcedureRegistrar r5("Medicare..Medic_GetMedicareCategory", &getMedicareCategory);
const db::ProcedureRegistrar r6("Medicare..Medic_PatientCountConfinementNotice", &patientCountConfinement);
const db::ProcedureRegistrar r7("Medicare..Medic_PatientCountConfinementNoticeOWWA", &patientCountConfinementOWWA);
const db::ProcedureRegistrar r8("Medicare..Medic_MemberCountConfinementNotice", &memberCountConfinement);
const db::ProcedureRegistrar r10("Medicare..Medic_Confinementwithin90Days", &confinementWithin90Days);
const db::ProcedureRegistrar r11("Medicare..fn_GetConsumedDays", &getConsumedDays);
const db::ProcedureRegistrar r12("Medicare..Medic_GetConfinementHours", &getConfinementHours);
const db::ProcedureRegistrar r14("Medicare..Medic_GetCaseRateWithoutRestriction", &caseRateWithoutRestriction);
const db::ProcedureRegistrar r15("Medicare..Medic_CheckIfHemoChemo", &checkIfHemoChemo);
const db::ProcedureRegistrar r16("Medicare..Medic_GetTempActualAmounts", &tempActual);
const db::ProcedureRegistrar r18("Medicare..Medic_GetHMOAmount", &getHMOAmount);
const db::ProcedureRegistrar r19("Medicare..Medic_GetDiscountAmount", &getDiscountAmount);
const db::ProcedureRegistrar r20("Medicare..Medic_CheckIfHMOAccount", &checkIfHMOAccount);
const db::ProcedureRegistrar r21("Medicare..Medic_UpdatePaymentRoomDrugOthers", &updatePaymentRoomDrugOthers);
const db::ProcedureRegistrar r24("Medicare..Medic_PatientTagForTransmittal", &patientTagForTransmittal);

} // namespace
