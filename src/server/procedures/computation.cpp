// Stored procedures of the case-rate benefit computation: the hospital and fee parts of a claim's
// two case rates, and the writes of the computation windows' save.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"

#include <QSet>

namespace {
using db::argInt;
using db::argMoney;
using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;
using shared::Rounding;

struct CaseRatePart {
    Money hospital, fee;
};

// A package ID of "1" (or none) stands for no case rate.
bool noPackage(const QString &id) { return id.trimmed().isEmpty() || id.trimmed() == QLatin1String("1"); }

Money percentOf(Money amount, double percent) { return amount.percent(QString::number(percent, 'f', 6), Rounding::HalfAway); }

// The first case rate: an active all-case-rate package; the hospital's part is the amount less
// the professional fee, both times the multiplier.
CaseRatePart firstPart(Connection &c, const QString &id, int multiplier)
{
    if (noPackage(id))
        return {};
    const Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Amount,0) AS Amount, COALESCE(PF,0) AS PF FROM Medicare..tbMedPackage "
                                               "WHERE Status = 1 AND PackageID = ? AND isacr = 1"),
                                {id.trimmed()});
    if (rs.isEmpty())
        return {};
    return {(rs.money(QStringLiteral("Amount")) - rs.money(QStringLiteral("PF"))).times(multiplier), rs.money(QStringLiteral("PF")).times(multiplier)};
}

// The second case rate (any status): a hospital percentage of 100 takes the package's
// MedRoomBoard, any other percentage that share of its amount; the fee likewise with PF.
CaseRatePart secondPart(Connection &c, const QString &id, int multiplier)
{
    if (noPackage(id))
        return {};
    const Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Amount,0) AS Amount, COALESCE(PF,0) AS PF, COALESCE(MedRoomBoard,0) AS MedRoomBoard, "
                                               "COALESCE(HCIPercentage,0) AS HCIPercentage, COALESCE(PFPercentage,0) AS PFPercentage "
                                               "FROM Medicare..tbMedPackage WHERE PackageID = ? AND isacr = 1"),
                                {id.trimmed()});
    if (rs.isEmpty())
        return {};
    const Money amount = rs.money(QStringLiteral("Amount"));
    const double hci = rs.toDouble(QStringLiteral("HCIPercentage"));
    const double pfp = rs.toDouble(QStringLiteral("PFPercentage"));
    const Money hospital = hci == 100.0 ? rs.money(QStringLiteral("MedRoomBoard")) : percentOf(amount, hci);
    const Money fee = pfp == 100.0 ? rs.money(QStringLiteral("PF")) : percentOf(amount, pfp);
    return {hospital.times(multiplier), fee.times(multiplier)};
}

int multiplierArg(const QVariantList &a, int i)
{
    const int m = argInt(a, i);
    return m <= 0 ? 1 : m;
}

// (first package, second package, first multiplier, second multiplier): one row. MedRoomBoard is
// the two hospital parts together; the other category columns are 0, so the four columns added
// are the hospital share of whatever case rates were asked for.
Recordset caseRateComputation(Connection &c, const QVariantList &a)
{
    const CaseRatePart first = firstPart(c, argText(a, 0), multiplierArg(a, 2));
    const CaseRatePart second = secondPart(c, argText(a, 1), multiplierArg(a, 3));
    Recordset rs({QStringLiteral("Amount"), QStringLiteral("PF"), QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrugs"), QStringLiteral("MedOthers"),
                  QStringLiteral("MedOR"), QStringLiteral("FirstMedRoomBoard"), QStringLiteral("FirstMedDrugs"), QStringLiteral("FirstMedOthers"),
                  QStringLiteral("FirstMedOR"), QStringLiteral("SecondMedRoomBoard"), QStringLiteral("SecondMedDrugs"), QStringLiteral("SecondMedOthers"),
                  QStringLiteral("SecondMedOR")});
    const QVariant zero = Money().toVariant();
    rs.addRow({(first.hospital + first.fee + second.hospital + second.fee).toVariant(), (first.fee + second.fee).toVariant(),
               (first.hospital + second.hospital).toVariant(), zero, zero, zero, first.hospital.toVariant(), zero, zero, zero,
               second.hospital.toVariant(), zero, zero, zero});
    return rs;
}

// The claim's computation row: created when missing (with the hospital number and the
// encoder), then the twelve amounts and the rest set.
void storeAmounts(Connection &c, const QString &idNum, const QString &hospNum, const QVariantList &a, int firstAmount, const QString &user,
                  const QVariant &lateStatus, const QVariant &patientType, double ruv, const QString &rvs)
{
    using V = db::schema::Value;
    QVector<V> values = {{QStringLiteral("HospNum"), hospNum}, {QStringLiteral("UserID"), user}, {QStringLiteral("RUV"), ruv}, {QStringLiteral("RVS"), rvs},
                         {QStringLiteral("ComputedDate"), c.serverNow()}};
    const char *cols[] = {"ActualRoomBoard", "ActualDrug",  "ActualOthers", "ActualOR",         "MedRoomBoard",  "MedDrug",
                          "MedOthers",       "MedOR",       "PatientRoomBoard", "PatientDrug", "PatientOthers", "PatientOR"};
    for (int i = 0; i < 12; ++i)
        values << V{QString::fromLatin1(cols[i]), argMoney(a, firstAmount + i).toVariant()};
    if (lateStatus.isValid())
        values << V{QStringLiteral("Status"), lateStatus};
    if (patientType.isValid())
        values << V{QStringLiteral("PatientType"), patientType};
    db::schema::upsert(c, QStringLiteral("Medicare"), QStringLiteral("tbMedActual"), {{QStringLiteral("IDNum"), idNum}}, values);
}

// (claim, hospital no., 4 actual, 4 PhilHealth, 4 patient amounts, employee, filing flag 1|2,
// patient kind 1|2, RUV, RVS): the hospital claim's computed amounts.
Recordset saveActualComputationNew(Connection &c, const QVariantList &a)
{
    storeAmounts(c, argText(a, 0).trimmed(), argText(a, 1).trimmed(), a, 2, argText(a, 14), argInt(a, 15), argInt(a, 16),
                 shared::leadingNumber(argText(a, 17)), argText(a, 18).trimmed());
    return {};
}

// The same with the two case-rate hospital amounts after the nineteen arguments.
// The claim's row of tbMedActual_Package is kept beside it with the same two amounts.
Recordset saveActualComputationNewPackage(Connection &c, const QVariantList &a)
{
    saveActualComputationNew(c, a);
    const QString id = argText(a, 0).trimmed();
    const QVariant first = argMoney(a, 19).toVariant(), second = argMoney(a, 20).toVariant();
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET FirstICDRVSAmount = ?, SecondICDRVSAmount = ? WHERE IDNum = ?"), {first, second, id});
    const QVariantList row{argText(a, 1).trimmed(), first, second, argText(a, 14), c.serverNow(), id};
    if (c.execute(QStringLiteral("UPDATE Medicare..tbMedActual_Package SET HospNum = ?, FirstICDRVSAmount = ?, SecondICDRVSAmount = ?, UserID = ?, "
                                 "TransDate = ? WHERE IDNum = ?"),
                  row)
        == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActual_Package (HospNum, FirstICDRVSAmount, SecondICDRVSAmount, UserID, TransDate, IDNum) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  row);
    return {};
}

// (claim, hospital no., 12 amounts, employee, RUV, RVS): the amounts of a claim that is not a
// hospital claim; the filing status is left as it is.
Recordset saveActualComputationNoHosp(Connection &c, const QVariantList &a)
{
    storeAmounts(c, argText(a, 0).trimmed(), argText(a, 1).trimmed(), a, 2, argText(a, 14), QVariant(), QVariant(), shared::leadingNumber(argText(a, 15)),
                 argText(a, 16));
    return {};
}

// (claim, case letter): the computation's case type.
Recordset updateCaseType(Connection &c, const QVariantList &a)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET CaseType = ? WHERE IDNum = ?"), {argText(a, 1).trimmed(), argText(a, 0).trimmed()});
    return {};
}

// (claim, membership type number): the claim's membership type.
Recordset updateMemberType(Connection &c, const QVariantList &a)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET MemberType = ? WHERE IDNum = ?"), {QString::number(argInt(a, 1)), argText(a, 0).trimmed()});
    return {};
}

// (claim): the stored case letter, credit-memo number and operation type of the claim's computation.
Recordset getMemberCaseType(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT COALESCE(a.CaseType,'') AS CaseType, COALESCE(m.CMNumber,'') AS CMNumber, "
                                 "COALESCE(a.OperationType,'') AS OperationType FROM Medicare..tbMedActual a "
                                 "LEFT OUTER JOIN Medicare..tbMedCM m ON m.IDNum = a.IDNum WHERE a.IDNum = ? AND COALESCE(a.CaseType,'') <> ''"),
                  {argText(a, 0).trimmed()});
}

// (claim, employee, remarks): one row of the computation log.
Recordset saveComputedLog(Connection &c, const QVariantList &a)
{
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES (?, ?, ?, ?)"),
              {argText(a, 0).trimmed(), argText(a, 1), argText(a, 2), c.serverNow()});
    return {};
}

// (claim, room and board, drugs, others, O.R., credit-memo number, employee): the claim's credit memo.
Recordset saveCM(Connection &c, const QVariantList &a)
{
    using V = db::schema::Value;
    db::schema::upsert(c, QStringLiteral("Medicare"), QStringLiteral("tbMedCM"), {{QStringLiteral("IDNum"), argText(a, 0).trimmed()}},
                       {V{QStringLiteral("RoomBoard"), argMoney(a, 1).toVariant()}, V{QStringLiteral("Drug"), argMoney(a, 2).toVariant()},
                        V{QStringLiteral("Others"), argMoney(a, 3).toVariant()}, V{QStringLiteral("ORAmount"), argMoney(a, 4).toVariant()},
                        V{QStringLiteral("CMNumber"), argText(a, 5).trimmed()}, V{QStringLiteral("UserID"), argText(a, 6)}});
    return {};
}

// (claim): what the patient still owes on the bill (charges less discounts) and the account.
Recordset computeAccounts(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    const Recordset acct = c.open(QStringLiteral("SELECT COALESCE(AccountNum,'') AS AccountNum FROM Patient_Data..tbPatient WHERE IDNum = ?"), {id});
    if (acct.isEmpty())
        return Recordset({QStringLiteral("Amount"), QStringLiteral("AccountNum")});
    const Recordset bill = c.open(QStringLiteral("SELECT COALESCE(SUM(Amount),0) AS Amount, COALESCE(SUM(Discount),0) AS Discount "
                                                 "FROM Billing..tbBillDailyBill WHERE IDNum = ?"),
                                  {id});
    Recordset rs({QStringLiteral("Amount"), QStringLiteral("AccountNum")});
    rs.addRow({(bill.money(QStringLiteral("Amount")) - bill.money(QStringLiteral("Discount"))).toVariant(), acct.text(QStringLiteral("AccountNum"))});
    return rs;
}

// (claim, hospital no., 12 amounts, employee, case letter, RVS, RUV): the back-portion row of the
// claim and user, replaced.
Recordset insertDumpActual(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    const QString user = argText(a, 14);
    QVariantList params{id, argText(a, 1).trimmed()};
    for (int i = 0; i < 12; ++i)
        params << argMoney(a, 2 + i).toVariant();
    params << user << argText(a, 15).trimmed() << argText(a, 16) << shared::leadingNumber(argText(a, 17));
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpActual WHERE IDNum = ? AND UserID = ?"), {id, user});
    c.execute(QStringLiteral("INSERT INTO Medicare..Medic_DumpActual (IDNum, HospNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, "
                             "MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, UserID, CaseType, RVS, RUV) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              params);
    return {};
}

// (claim, employee): the claim's slashing is done again from its bill: the user's work rows are
// dropped, and a transmitted claim leaves its transmittal batch.
Recordset reSlashing(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"), {id, argText(a, 1)});
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ? AND UserID = ?"), {id, argText(a, 1)});
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransmittalNum = NULL, TransDate = NULL WHERE IDNum = ?"), {id});
    return {};
}

// --- Doctors' fee lines of the computation ---

// (claim, doctor, PhilHealth fee, employee, role tag, actual fee): one fee line of the claim,
// numbered after the claim's lines already stored.
Recordset saveDoctorPF(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    const int order = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?"), {id}).toInt() + 1;
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES (?, ?, ?, ?, ?, ?)"),
              {id, argText(a, 1).trimmed(), argText(a, 4).trimmed(), argMoney(a, 5).toVariant(), argMoney(a, 2).toVariant(), order});
    return {};
}

// (claim, doctor, actual fee, employee): the doctor's actual fee on the claim's lines; a line
// without a role when the doctor has none yet.
Recordset saveActualDoctorPF(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    const QString doctor = argText(a, 1).trimmed();
    const QVariant actual = argMoney(a, 2).toVariant();
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?"), {id, doctor}).toInt() > 0) {
        c.execute(QStringLiteral("UPDATE Medicare..tbMedActualDoctor SET ActualPF = ? WHERE IDNum = ? AND DoctorID = ?"), {actual, id, doctor});
        return {};
    }
    saveDoctorPF(c, {id, doctor, 0, argText(a, 3), QString(), actual});
    return {};
}

// (claim, doctor, PhilHealth fee, employee, role tag, actual fee, fees' PhilHealth total, first
// and second case rates' fee, the fee's share under the first and the second case rate).
Recordset saveDoctorPFPackage(Connection &c, const QVariantList &a)
{
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActualDoctor_Package (IDNum, DoctorID, DocType, MedicarePF, ActualPF, TotalPF, FirstPF, SecondPF, "
                             "FirstCase, SecondCase, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {argText(a, 0).trimmed(), argText(a, 1).trimmed(), argText(a, 4).trimmed(), argMoney(a, 2).toVariant(), argMoney(a, 5).toVariant(),
               argMoney(a, 6).toVariant(), argMoney(a, 7).toVariant(), argMoney(a, 8).toVariant(), argMoney(a, 9).toVariant(), argMoney(a, 10).toVariant(),
               argText(a, 3)});
    return {};
}

// (claim): the claim's older doctor fee lines and their case-rate split.
Recordset deleteDoctor(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedActualDoctor WHERE IDNum = ?"), {id});
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ?"), {id});
    return {};
}

// --- Statement of account and slashed rows ---

const char *const kMedColumns[4] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};

// The claim's PhilHealth amount per charge category ("1" room and board to "4" O.R.) as saved.
QVector<Money> savedPhilHealth(Connection &c, const QString &id)
{
    const Recordset rs = c.open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare..tbMedActual WHERE IDNum = ?"), {id});
    QVector<Money> out(4);
    if (!rs.isEmpty())
        for (int k = 0; k < 4; ++k)
            out[k] = rs.money(QString::fromLatin1(kMedColumns[k]));
    return out;
}

// The claim's statement-of-account category rows, one per category with an amount. Only the
// category rows are rebuilt: the item rows of a manual allocation (ItemID set) stay, or a save
// would wipe the clerk's allocation.
void writeStatementRows(Connection &c, const QString &id, const QString &user, const QVector<Money> &amounts)
{
    c.execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ? AND ItemID IS NULL"), {id});
    for (int k = 0; k < 4; ++k)
        if (!amounts[k].isZero())
            c.execute(QStringLiteral("INSERT INTO Medicare..tbmedsoa (idnum, Amount, Category, UserID) VALUES (?, ?, ?, ?)"),
                      {id, amounts[k].toVariant(), QString::number(k + 1), user});
}

// (claim, employee): the claim's statement of account from its saved PhilHealth amounts.
Recordset savePHICSOA(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    writeStatementRows(c, id, argText(a, 1), savedPhilHealth(c, id));
    return {};
}

// (claim, employee): the statement of account of a claim whose PhilHealth amounts were
// distributed over its items: a category with distributed items shows what was distributed
// (never more than the category's saved amount), the others their saved amount. Records who
// distributed on the computation row.
Recordset savePHICSOANew(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    QVector<Money> amounts = savedPhilHealth(c, id);
    const Recordset given = c.open(QStringLiteral("SELECT Position, SUM(PHICAmount) AS Given FROM Medicare..Medic_Compensable "
                                                  "WHERE IDNum = ? AND isCompensable = 0 AND isDistribute = 1 GROUP BY Position"),
                                   {id});
    for (int r = 0; r < given.RecordCount(); ++r) {
        const int k = given.valueAt(r, 0).toString().trimmed().toInt() - 1;
        if (k >= 1 && k <= 3)
            amounts[k] = std::min(amounts[k], Money::fromVariant(given.valueAt(r, 1)));
    }
    writeStatementRows(c, id, argText(a, 1), amounts);
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET UserID = ? WHERE IDNum = ?"), {argText(a, 1), id});
    return {};
}

// (claim, employee): the statement of account split between the two case rates, each category
// in proportion to the case rates' hospital amounts (the parts add up to the category).
Recordset savePHICSOAPackage(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedSOA_Package WHERE IDNum = ?"), {id});
    const Recordset rates = c.open(QStringLiteral("SELECT COALESCE(FirstICDRVSAmount,0) AS F, COALESCE(SecondICDRVSAmount,0) AS S "
                                                  "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                   {id});
    const QVector<Money> weights{rates.isEmpty() ? Money() : rates.money(QStringLiteral("F")), rates.isEmpty() ? Money() : rates.money(QStringLiteral("S"))};
    const QVector<Money> phil = savedPhilHealth(c, id);
    for (int k = 0; k < 4; ++k) {
        if (phil[k].isZero())
            continue;
        const QVector<Money> parts = phil[k].split(weights);
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedSOA_Package (IDNum, Category, FirstAmount, SecondAmount, UserID) VALUES (?, ?, ?, ?, ?)"),
                  {id, QString::number(k + 1), parts[0].toVariant(), parts[1].toVariant(), argText(a, 1)});
    }
    return {};
}

// The slashed work rows (isCompensable 1) become the claim's slashed compensable rows: the
// given user's, or (empty user) one per item of any user, the first user's by name.
void writeSlashedRows(Connection &c, const QString &id, const QString &user)
{
    QString sql = QStringLiteral("SELECT UserID, Code, RevenueID, RefNum, Description, Quantity, Amount, Position FROM Medicare..Medic_DumpCompensable "
                                 "WHERE IDNum = ? AND isCompensable = 1");
    QVariantList params{id};
    if (!user.isEmpty()) {
        sql += QStringLiteral(" AND UserID = ?");
        params << user;
    }
    const Recordset rs = c.open(sql + QStringLiteral(" ORDER BY UserID, Code, RevenueID, RefNum"), params);
    QSet<QString> seen;
    for (const QVariantList &r : rs.rows()) {
        const QString key = db::valueText(r[1]) + QChar(1) + db::valueText(r[2]) + QChar(1) + db::valueText(r[3]);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        c.execute(QStringLiteral("INSERT INTO Medicare..Medic_Compensable (IDNum, UserID, Code, RevenueID, RefNum, Description, Quantity, Amount, Position, "
                                 "isCompensable, PHICAmount, isDistribute) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 0)"),
                  {id, r[0], r[1], r[2], r[3], r[4], r[5], Money::fromVariant(r[6]).toVariant(), r[7]});
    }
}

// (claim, employee): the user's slashed items as the claim's slashed rows.
Recordset autoComputeNonCompensable(Connection &c, const QVariantList &a)
{
    writeSlashedRows(c, argText(a, 0).trimmed(), argText(a, 1));
    return {};
}

// (claim): the slashed items of every user (both departments), one row per item.
Recordset autoComputeNonCompensableNew(Connection &c, const QVariantList &a)
{
    writeSlashedRows(c, argText(a, 0).trimmed(), QString());
    return {};
}

// --- Late-submission check ---

// (claim): when billing closed the claim's bill (BillingDate, NULL while open) and the server's
// date and time (ServerDate); no row for a claim the registry does not hold.
Recordset billingDateAndSysDate(Connection &c, const QString &table, const QString &id)
{
    const Recordset rs = c.open(QStringLiteral("SELECT BillingDate FROM %1 WHERE IDNum = ?").arg(table), {id});
    Recordset out({QStringLiteral("BillingDate"), QStringLiteral("ServerDate")});
    if (!rs.isEmpty())
        out.addRow({rs.valueAt(0, 0), c.serverNow()});
    return out;
}
Recordset getBillingDateAndSysDate(Connection &c, const QVariantList &a)
{
    return billingDateAndSysDate(c, QStringLiteral("Patient_Data..tbPatient"), argText(a, 0).trimmed());
}
Recordset getBillingDateAndSysDateOP(Connection &c, const QVariantList &a)
{
    return billingDateAndSysDate(c, QStringLiteral("Patient_Data..tbOutPatient"), argText(a, 0).trimmed());
}

// --- Confinement notices ---

// (hospital no., claim): days from the end of the patient's previous stay (its discharge, or its
// admission while it has none) to this claim's admission; no row without an earlier stay.
Recordset confinedDaysDiffer(Connection &c, const QString &table, const QVariantList &a)
{
    const QString hospNum = argText(a, 0).trimmed();
    const QString id = argText(a, 1).trimmed();
    Recordset out({QStringLiteral("DaysDiffer")});
    const QDateTime admitted = db::toDateTime(c.scalar(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(table), {id}));
    if (!admitted.isValid())
        return out;
    const Recordset prev = c.open(QStringLiteral("SELECT AdmDate, DcrDate FROM %1 WHERE HospNum = ? AND IDNum <> ? AND AdmDate < ? ORDER BY AdmDate DESC LIMIT 1")
                                      .arg(table),
                                  {hospNum, id, admitted});
    if (prev.isEmpty())
        return out;
    QDateTime end = prev.toDateTime(QStringLiteral("DcrDate"));
    if (!end.isValid() || end.date() <= db::unsetDate())
        end = prev.toDateTime(QStringLiteral("AdmDate"));
    out.addRow({int(end.date().daysTo(admitted.date()))});
    return out;
}
Recordset getConfinedDaysDiffer(Connection &c, const QVariantList &a) { return confinedDaysDiffer(c, QStringLiteral("Patient_Data..tbPatient"), a); }
Recordset getOPConfinedDaysDiffer(Connection &c, const QVariantList &a) { return confinedDaysDiffer(c, QStringLiteral("Patient_Data..tbOutPatient"), a); }
// (hospital no., visit): the benefits list of an out-patient visit, as the admission's.
Recordset getBenefitsListOP(Connection &c, const QVariantList &a) { return c.call(QStringLiteral("Medicare..Medic_GetBenefitsList"), a); }

const db::ProcedureRegistrar r1("Medicare..Medic_CaseRateComputation", &caseRateComputation);
const db::ProcedureRegistrar r2("Medicare..Medic_SaveActualComputation_New", &saveActualComputationNew);
const db::ProcedureRegistrar r3("Medicare..Medic_SaveActualComputation_New_Package", &saveActualComputationNewPackage);
const db::ProcedureRegistrar r4("Medicare..Medic_SaveActualComputationNew", &saveActualComputationNoHosp);
const db::ProcedureRegistrar r5("Medicare..Medic_UpdateCaseType", &updateCaseType);
const db::ProcedureRegistrar r6("Medicare..Medic_UpdateMemberType", &updateMemberType);
const db::ProcedureRegistrar r7("Medicare..Medic_GetMemberCaseType", &getMemberCaseType);
const db::ProcedureRegistrar r8("Medicare..Medic_SaveComputedLog", &saveComputedLog);
const db::ProcedureRegistrar r9("Medicare..Medic_SaveCM", &saveCM);
const db::ProcedureRegistrar r10("Medicare..Medic_ComputeAccounts", &computeAccounts);
const db::ProcedureRegistrar r11("Medicare..Medic_InsertDumpActual", &insertDumpActual);
const db::ProcedureRegistrar r13("Medicare..Medic_ReSlashing", &reSlashing);
const db::ProcedureRegistrar r14("Medic_SaveDoctorPF", &saveDoctorPF);
const db::ProcedureRegistrar r15("Medic_SaveActualDoctorPF", &saveActualDoctorPF);
const db::ProcedureRegistrar r16("Medic_SaveDoctorPF_Package", &saveDoctorPFPackage);
const db::ProcedureRegistrar r17("Medicare..Medic_DeleteDoctor", &deleteDoctor);
const db::ProcedureRegistrar r18("Medic_SavePHICSOA", &savePHICSOA);
const db::ProcedureRegistrar r19("Medic_SavePHICSOA_Package", &savePHICSOAPackage);
const db::ProcedureRegistrar r27("Medic_SavePHICSOANew", &savePHICSOANew);
const db::ProcedureRegistrar r20("Medicare..Medic_AutoComputeNonCompensable", &autoComputeNonCompensable);
const db::ProcedureRegistrar r21("Medicare..Medic_AutoComputeNonCompensableNew", &autoComputeNonCompensableNew);
const db::ProcedureRegistrar r22("Medicare..Medic_GetBillingDateAndSysDate", &getBillingDateAndSysDate);
const db::ProcedureRegistrar r23("Medic_GetBillingDateAndSysDateOP", &getBillingDateAndSysDateOP);
const db::ProcedureRegistrar r24("Medicare..Medic_GetConfinedDaysDiffer", &getConfinedDaysDiffer);
const db::ProcedureRegistrar r25("Medicare..Medic_GetOPConfinedDaysDiffer", &getOPConfinedDaysDiffer);
const db::ProcedureRegistrar r26("Medicare..Medic_GetBenefitsListOP", &getBenefitsListOP);
} // namespace
