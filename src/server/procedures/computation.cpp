// Stored procedures of the case-rate benefit computation: the hospital and fee parts of a claim's
// two case rates, and the writes of the computation windows' save.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"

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
Recordset saveActualComputationNewPackage(Connection &c, const QVariantList &a)
{
    saveActualComputationNew(c, a);
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET FirstICDRVSAmount = ?, SecondICDRVSAmount = ? WHERE IDNum = ?"),
              {argMoney(a, 19).toVariant(), argMoney(a, 20).toVariant(), argText(a, 0).trimmed()});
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

// (claim): the stored case letter and operation type of the claim's computation.
Recordset getMemberCaseType(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT COALESCE(CaseType,'') AS CaseType, '' AS CMNumber, COALESCE(OperationType,'') AS OperationType "
                                 "FROM Medicare..tbMedActual WHERE IDNum = ? AND COALESCE(CaseType,'') <> ''"),
                  {argText(a, 0).trimmed()});
}

const db::ProcedureRegistrar r1("Medicare..Medic_CaseRateComputation", &caseRateComputation);
const db::ProcedureRegistrar r2("Medicare..Medic_SaveActualComputation_New", &saveActualComputationNew);
const db::ProcedureRegistrar r3("Medicare..Medic_SaveActualComputation_New_Package", &saveActualComputationNewPackage);
const db::ProcedureRegistrar r4("Medicare..Medic_SaveActualComputationNew", &saveActualComputationNoHosp);
const db::ProcedureRegistrar r5("Medicare..Medic_UpdateCaseType", &updateCaseType);
const db::ProcedureRegistrar r6("Medicare..Medic_UpdateMemberType", &updateMemberType);
const db::ProcedureRegistrar r7("Medicare..Medic_GetMemberCaseType", &getMemberCaseType);
} // namespace
