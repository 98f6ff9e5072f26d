// Stored procedures of the case-rate benefit computation: the hospital and fee parts of a claim's
// two case rates, and the writes of the computation windows' save.
#include "platform/db/CaseRateShare.h"
#include "platform/db/ComputationCalls.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/KeptRow.h"
#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"
#include "shared/PaidClaim.h"

#include <QSet>

namespace {
using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;
using namespace db::calls;

// A package ID of "1" (or none) stands for no case rate.
bool noPackage(const QString &id) { return id.trimmed().isEmpty() || id.trimmed() == QLatin1String("1"); }

// The share of a case rate (index 0 the first: only an active package; 1 the second: any
// status), by the rule the computation windows load their case rates with.
shared::CaseRateShare caseRatePart(Connection &c, int index, const QString &id, int multiplier)
{
    if (noPackage(id))
        return {};
    const std::optional<shared::CaseRatePackage> p = shared::caseRatePackage(c, id, index == 0);
    return p ? shared::caseRateShare(index, *p, multiplier) : shared::CaseRateShare{};
}

// (first package, second package, first multiplier, second multiplier; a multiplier of 0 or
// less counts 1): one row. MedRoomBoard is the two hospital parts together; the other category
// columns are 0, so the four columns added are the hospital share of whatever case rates were
// asked for.
Recordset caseRateComputation(Connection &c, const QVariantList &a)
{
    const CaseRateComputation call = CaseRateComputation::fromArgs(a);
    const shared::CaseRateShare first = caseRatePart(c, 0, call.firstPackage, std::max(call.firstMultiplier, 1));
    const shared::CaseRateShare second = caseRatePart(c, 1, call.secondPackage, std::max(call.secondMultiplier, 1));
    CaseRateAmounts out;
    out.amount = first.hospital + first.fee + second.hospital + second.fee;
    out.pf = first.fee + second.fee;
    out.both[0] = first.hospital + second.hospital;
    out.first[0] = first.hospital;
    out.second[0] = second.hospital;
    return out.toRecordset();
}

// The claim's computation row: created when missing (with the hospital number and the
// encoder), then the twelve amounts and the rest set.
void storeAmounts(Connection &c, const QString &idNum, const QString &hospNum, const ComputedAmounts &amounts, const QString &user,
                  const QVariant &lateStatus, const QVariant &patientType, double ruv, const QString &rvs)
{
    using V = db::schema::Value;
    // A blank code over a blank stored one keeps the stored (NULL or empty text).
    const QVariant code = db::keptBlanks(c, QStringLiteral("Medicare..tbMedActual"), {QStringLiteral("RVS")}, {rvs}, QStringLiteral("IDNum = ?"), {idNum}).value(0);
    QVector<V> values = {{QStringLiteral("HospNum"), hospNum}, {QStringLiteral("UserID"), user}, {QStringLiteral("RUV"), ruv}, {QStringLiteral("RVS"), code},
                         {QStringLiteral("ComputedDate"), c.serverNow()}};
    const char *cols[3][4] = {{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR"},
                              {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"},
                              {"PatientRoomBoard", "PatientDrug", "PatientOthers", "PatientOR"}};
    const CategoryAmounts *sets[3] = {&amounts.actual, &amounts.philHealth, &amounts.patient};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k)
            values << V{QString::fromLatin1(cols[s][k]), (*sets[s])[k].toVariant()};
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
    const SaveActualComputation call = SaveActualComputation::fromArgs(a);
    storeAmounts(c, call.idNum.trimmed(), call.hospNum.trimmed(), call.amounts, call.userId, call.filing, call.patientType, call.ruv, call.rvs.trimmed());
    return {};
}

// The same with the two case-rate hospital amounts after the nineteen arguments.
// The claim's row of tbMedActual_Package is kept beside it with the same two amounts.
Recordset saveActualComputationNewPackage(Connection &c, const QVariantList &a)
{
    const SaveActualComputationPackage call = SaveActualComputationPackage::fromArgs(a);
    saveActualComputationNew(c, a);
    const QString id = call.computation.idNum.trimmed();
    const QVariant first = call.firstCaseRate.toVariant(), second = call.secondCaseRate.toVariant();
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET FirstICDRVSAmount = ?, SecondICDRVSAmount = ? WHERE IDNum = ?"), {first, second, id});
    const QVariantList row{call.computation.hospNum.trimmed(), first, second, call.computation.userId, c.serverNow(), id};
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
    const SaveDirectComputation call = SaveDirectComputation::fromArgs(a);
    storeAmounts(c, call.idNum.trimmed(), call.hospNum.trimmed(), call.amounts, call.userId, QVariant(), QVariant(), call.ruv, call.rvs);
    return {};
}

// (claim, case letter): the computation's case type.
Recordset updateCaseType(Connection &c, const QVariantList &a)
{
    const UpdateCaseType call = UpdateCaseType::fromArgs(a);
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET CaseType = ? WHERE IDNum = ?"), {call.caseType.trimmed(), call.idNum.trimmed()});
    return {};
}

// (claim, membership type number): the claim's membership type.
Recordset updateMemberType(Connection &c, const QVariantList &a)
{
    const UpdateMemberType call = UpdateMemberType::fromArgs(a);
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET MemberType = ? WHERE IDNum = ?"), {QString::number(call.memberType), call.idNum.trimmed()});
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
    const SaveComputedLog call = SaveComputedLog::fromArgs(a);
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES (?, ?, ?, ?)"),
              {call.idNum.trimmed(), call.userId, call.remarks, c.serverNow()});
    return {};
}

// (claim, room and board, drugs, others, O.R., credit-memo number, employee): the claim's credit memo.
Recordset saveCM(Connection &c, const QVariantList &a)
{
    using V = db::schema::Value;
    const SaveCreditMemo call = SaveCreditMemo::fromArgs(a);
    db::schema::upsert(c, QStringLiteral("Medicare"), QStringLiteral("tbMedCM"), {{QStringLiteral("IDNum"), call.idNum.trimmed()}},
                       {V{QStringLiteral("RoomBoard"), call.amounts[0].toVariant()}, V{QStringLiteral("Drug"), call.amounts[1].toVariant()},
                        V{QStringLiteral("Others"), call.amounts[2].toVariant()}, V{QStringLiteral("ORAmount"), call.amounts[3].toVariant()},
                        V{QStringLiteral("CMNumber"), call.number.trimmed()}, V{QStringLiteral("UserID"), call.userId}});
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
    const InsertDumpActual call = InsertDumpActual::fromArgs(a);
    const QString id = call.idNum.trimmed();
    const QString user = call.userId;
    QVariantList params{id, call.hospNum.trimmed()};
    for (const CategoryAmounts *set : {&call.amounts.actual, &call.amounts.philHealth, &call.amounts.patient})
        for (Money m : *set)
            params << m.toVariant();
    params << user << call.caseType.trimmed() << call.rvs << call.ruv;
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpActual WHERE IDNum = ? AND UserID = ?"), {id, user});
    c.execute(QStringLiteral("INSERT INTO Medicare..Medic_DumpActual (IDNum, HospNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, "
                             "MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, UserID, CaseType, RVS, RUV) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              params);
    return {};
}

// (claim, employee, doctor, doctor's name, role tag, actual fee, PhilHealth fee): a doctor's fee
// line of the claim's back portion as the computation window shows it, for the employee's print,
// numbered after the employee's lines of the claim already written.
Recordset insertDumpDoctor(Connection &c, const QVariantList &a)
{
    const InsertDumpDoctor call = InsertDumpDoctor::fromArgs(a);
    const QString id = call.idNum.trimmed();
    const int line = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpActualDoctor WHERE IDNum = ? AND UserID = ?"), {id, call.userId}).toInt() + 1;
    c.execute(QStringLiteral("INSERT INTO Medicare..Medic_DumpActualDoctor (IDNum, UserID, LineNo, DoctorID, DoctorName, DocType, ActualPF, MedicarePF) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {id, call.userId, line, call.doctorId.trimmed(), call.doctorName, call.role.trimmed(), call.actual.toVariant(), call.philHealth.toVariant()});
    return {};
}

// (claim, employee): the claim's slashing is done again from its bill: the user's work rows are
// dropped, and a transmitted claim leaves its transmittal batch (its filing goes as a removal from
// the batch takes it). A claim PhilHealth paid keeps the transmittal it was filed and paid under.
Recordset reSlashing(Connection &c, const QVariantList &a)
{
    const ClaimAndUser call = ClaimAndUser::fromArgs(a);
    const QString id = call.idNum.trimmed();
    // The older windows name the claim alone: its work rows go, whoever slashed them; a
    // transmitted claim stays in its batch, since those windows tell the clerk nothing of it.
    if (a.size() < 2) {
        c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ?"), {id});
        c.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ?"), {id});
        return {};
    }
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"), {id, call.userId});
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ? AND UserID = ?"), {id, call.userId});
    const bool filed = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ? AND (TransDate IS NOT NULL OR "
                                               "COALESCE(TransmittalNum, '') <> '')"),
                                {id})
                           .toInt()
                       > 0;
    if (filed && !shared::claimPayment(c, id).paid)
        c.call(QStringLiteral("Medicare..Medic_DeleteTransmittal"), {id, 0});
    return {};
}

// --- Doctors' fee lines of the computation ---

// (claim, doctor, PhilHealth fee, employee, role tag, actual fee): one fee line of the claim,
// numbered after the claim's lines already stored.
void saveDoctorLine(Connection &c, const SaveDoctorPF &line)
{
    const QString id = line.idNum.trimmed();
    const int order = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?"), {id}).toInt() + 1;
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES (?, ?, ?, ?, ?, ?)"),
              {id, line.doctorId.trimmed(), line.role.trimmed(), line.actual.toVariant(), line.philHealth.toVariant(), order});
}
// (claim, doctor, PhilHealth fee, employee, role tag, actual fee): the computation's fee line of
// the doctor with his role. Claim form 2's lines follow the computation's at the end of its save
// (suite::fee_homes, the one writer that keeps the fee's two homes equal).
Recordset saveDoctorPF(Connection &c, const QVariantList &a)
{
    saveDoctorLine(c, SaveDoctorPF::fromArgs(a));
    return {};
}

// (claim, doctor, actual fee, employee): the doctor's actual fee on his last fee line of the claim
// (the one the save just wrote: a doctor on two lines keeps each line's own fee); a line without
// a role when the doctor has none yet.
Recordset saveActualDoctorPF(Connection &c, const QVariantList &a)
{
    const SaveActualDoctorPF call = SaveActualDoctorPF::fromArgs(a);
    const QString id = call.idNum.trimmed();
    const QString doctor = call.doctorId.trimmed();
    const QVariant last = c.scalar(QStringLiteral("SELECT MAX(OrderNum) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?"), {id, doctor});
    if (last.isValid() && !last.isNull()) {
        c.execute(QStringLiteral("UPDATE Medicare..tbMedActualDoctor SET ActualPF = ? WHERE IDNum = ? AND DoctorID = ? AND OrderNum = ?"),
                  {call.actual.toVariant(), id, doctor, last});
        return {};
    }
    saveDoctorLine(c, {id, doctor, Money(), call.userId, QString(), call.actual});
    return {};
}

// (claim, doctor, PhilHealth fee, employee, role tag, actual fee, fees' PhilHealth total, first
// and second case rates' fee, the fee's share under the first and the second case rate).
Recordset saveDoctorPFPackage(Connection &c, const QVariantList &a)
{
    const SaveDoctorPFPackage call = SaveDoctorPFPackage::fromArgs(a);
    const SaveDoctorPF &line = call.line;
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActualDoctor_Package (IDNum, DoctorID, DocType, MedicarePF, ActualPF, TotalPF, FirstPF, SecondPF, "
                             "FirstCase, SecondCase, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {line.idNum.trimmed(), line.doctorId.trimmed(), line.role.trimmed(), line.philHealth.toVariant(), line.actual.toVariant(),
               call.totalPhilHealth.toVariant(), call.firstCaseFee.toVariant(), call.secondCaseFee.toVariant(), call.firstCase.toVariant(),
               call.secondCase.toVariant(), line.userId});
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
    const ClaimAndUser call = ClaimAndUser::fromArgs(a);
    const QString id = call.idNum.trimmed();
    writeStatementRows(c, id, call.userId, savedPhilHealth(c, id));
    return {};
}

// (claim, employee): the statement of account of a claim whose PhilHealth amounts were
// distributed over its items: a category with distributed items shows what was distributed
// (never more than the category's saved amount), the others their saved amount. Records who
// distributed on the computation row.
Recordset savePHICSOANew(Connection &c, const QVariantList &a)
{
    const ClaimAndUser call = ClaimAndUser::fromArgs(a);
    const QString id = call.idNum.trimmed();
    QVector<Money> amounts = savedPhilHealth(c, id);
    const Recordset given = c.open(QStringLiteral("SELECT Position, SUM(PHICAmount) AS Given FROM Medicare..Medic_Compensable "
                                                  "WHERE IDNum = ? AND isCompensable = 0 AND isDistribute = 1 GROUP BY Position"),
                                   {id});
    for (int r = 0; r < given.RecordCount(); ++r) {
        const int k = given.valueAt(r, 0).toString().trimmed().toInt() - 1;
        if (k >= 1 && k <= 3)
            amounts[k] = std::min(amounts[k], Money::fromVariant(given.valueAt(r, 1)));
    }
    writeStatementRows(c, id, call.userId, amounts);
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET UserID = ? WHERE IDNum = ?"), {call.userId, id});
    return {};
}

// (claim, employee): the statement of account split between the two case rates, each category
// in proportion to the case rates' hospital amounts (the parts add up to the category).
Recordset savePHICSOAPackage(Connection &c, const QVariantList &a)
{
    const ClaimAndUser call = ClaimAndUser::fromArgs(a);
    const QString id = call.idNum.trimmed();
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
                  {id, QString::number(k + 1), parts[0].toVariant(), parts[1].toVariant(), call.userId});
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
    const ClaimAndUser call = ClaimAndUser::fromArgs(a);
    writeSlashedRows(c, call.idNum.trimmed(), call.userId);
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
// (hospital no., visit): the benefits list of an out-patient visit, as the admission's, each
// earlier visit with its membership type last (the out-patient window's Type column).
Recordset getBenefitsListOP(Connection &c, const QVariantList &a)
{
    const Recordset visits = c.call(QStringLiteral("Medicare..Medic_GetBenefitsList"), a.mid(0, 2));
    QStringList columns = visits.fieldNames();
    columns << QStringLiteral("Type");
    Recordset out(columns);
    for (const QVariantList &r : visits.rows())
        out.addRow(QVariantList(r) << c.scalar(QStringLiteral("SELECT MedicareType FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {r.value(0)}));
    return out;
}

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
const db::ProcedureRegistrar r12("Medicare..Medic_InsertDumpDoctor", &insertDumpDoctor);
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
