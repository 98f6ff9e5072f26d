// The feeders of the payment status list (MedicRep_GetPayment...): each writes, for the clerk
// whose employee code it receives, the claims of a period whose PhilHealth payments leave them
// underpaid, overpaid or fully paid into Medicare..Medic_Underpaid, replacing that clerk's
// earlier rows (other clerks' rows stay).
//
// A claim counts when it was discharged in the period and has at least one payment (a payment row
// or a doctor's fee paid, shared::anyPaymentCondition). Its benefit
// is PhilHealth's four computed shares plus the doctors' PhilHealth fees; its payments are the
// hospital's net amounts with the tax withheld and the doctors' fee payments, each once
// (shared::ClaimAccount). The list's balance is its "Excess/Credit Bal": the claim's balance of
// every list and report with its sign turned, so an overpayment is positive, less what was
// refunded, and an underpayment negative.
// Patient type: 1 every claim, 2 admissions (number ending in a digit), 3 out-patient visits,
// 4 directly filed claims (number ending in "D"). Accounts: individual claims have no employer
// number, company claims have one.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Money.h"
#include "shared/Receivables.h"

namespace {
using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;

enum class Status { Under, Over, Fully };
enum class Accounts { Both, Individual, Company };

Recordset feed(Connection &c, const QVariantList &a, Status status, bool allTypes, Accounts accounts)
{
    const QDateTime from = db::toDateTime(a.value(0));
    const QDateTime to = db::toDateTime(a.value(1));
    const QString memberType = allTypes ? QString() : argText(a, 2).trimmed();
    const QString user = argText(a, 3).trimmed();
    const int patientType = (allTypes ? argText(a, 2) : argText(a, 4)).trimmed().toInt();
    QString sql = QStringLiteral(
        "SELECT t.IDNum, TRIM(COALESCE(t.LastName, '') || ', ' || COALESCE(t.FirstName, '') || ' ' || COALESCE(t.MiddleName, '')) AS PatientName, "
        "t.AdmDate, t.dcrdate, COALESCE(t.MemberNumber, '') AS MemberNumber, COALESCE(t.EmployerNum, '') AS EmployerNum, "
        "%1 AS Share, "
        "(SELECT COALESCE(SUM(COALESCE(d.MedicarePF, 0)), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = t.IDNum) AS PF, "
        "(SELECT COALESCE(SUM(COALESCE(p.Amount, 0) + COALESCE(p.Tax, 0)), 0) FROM Medicare..tbMedPayment p WHERE p.IDNum = t.IDNum) AS Paid, "
        "COALESCE(t.TotalRefunded, 0) AS Refunded, "
        "(SELECT COALESCE(SUM(COALESCE(d.Payment, 0)), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = t.IDNum) AS DoctorsPaid, m.PackageID "
        "FROM Medicare..tbMedPatient t LEFT JOIN Medicare..tbMedActual m ON m.IDNum = t.IDNum "
        "WHERE t.dcrdate >= ? AND t.dcrdate < ? AND ").arg(shared::hospitalPartSql(QStringLiteral("t.IDNum"))) + shared::anyPaymentCondition(QStringLiteral("t.IDNum"));
    QVariantList values{QDateTime(from.date(), QTime(0, 0)), QDateTime(to.date().addDays(1), QTime(0, 0))};
    if (!allTypes) {
        sql += QStringLiteral(" AND t.MemberType = ?");
        values << memberType;
    }
    sql += QStringLiteral(" ORDER BY PatientName, t.IDNum");
    const Recordset rows = c.open(sql, values);
    c.transaction([&] {
        c.execute(QStringLiteral("DELETE FROM Medicare..Medic_Underpaid WHERE UserID = ?"), {user});
        for (int r = 0; r < rows.RecordCount(); ++r) {
            const QString id = rows.valueAt(r, 0).toString().trimmed();
            if (id.isEmpty())
                continue;
            const bool admission = id.back().isDigit();
            if ((patientType == 2 && !admission) || (patientType == 3 && (admission || id.endsWith(QLatin1Char('D'))))
                || (patientType == 4 && !id.endsWith(QLatin1Char('D'))))
                continue;
            const bool company = !rows.valueAt(r, 5).toString().trimmed().isEmpty();
            if ((accounts == Accounts::Individual && company) || (accounts == Accounts::Company && !company))
                continue;
            shared::ClaimAccount account;
            account.hospitalClaim = Money::fromVariant(rows.valueAt(r, 6));
            account.doctorsClaim = Money::fromVariant(rows.valueAt(r, 7));
            account.hospitalPaid = Money::fromVariant(rows.valueAt(r, 8));
            account.refunded = Money::fromVariant(rows.valueAt(r, 9));
            account.doctorsPaid = Money::fromVariant(rows.valueAt(r, 10));
            account.caseRate = shared::isCaseRatePackage(db::valueText(rows.valueAt(r, 11)));
            const Money benefit = account.claimed(), paid = account.received();
            const shared::PaymentStanding standing = shared::paymentStanding(benefit, paid);
            const Status s = standing == shared::PaymentStanding::Under ? Status::Under
                             : standing == shared::PaymentStanding::Over ? Status::Over
                                                                         : Status::Fully;
            const Money balance = -account.balance();
            if (s != status)
                continue;
            const auto day = [](const QVariant &v) {
                const QDateTime d = db::toDateTime(v);
                return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QStringLiteral("          ");
            };
            c.execute(QStringLiteral("INSERT INTO Medicare..Medic_Underpaid (UserID, IDnum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
                                     "MemberNumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {user, id, rows.valueAt(r, 1).toString(), benefit.toVariant(), paid.toVariant(), balance.toVariant(),
                       day(rows.valueAt(r, 2)) + QLatin1Char('-') + day(rows.valueAt(r, 3)), rows.valueAt(r, 4).toString()});
        }
    });
    return {};
}

template <Status S, bool All, Accounts A>
Recordset feeder(Connection &c, const QVariantList &a)
{
    return feed(c, a, S, All, A);
}

constexpr auto U = Status::Under;
constexpr auto O = Status::Over;
constexpr auto F = Status::Fully;
constexpr auto B = Accounts::Both;
constexpr auto I = Accounts::Individual;
constexpr auto C = Accounts::Company;

const db::ProcedureRegistrar r1("Medicare..MedicRep_GetPaymentUnderPaid", &feeder<U, false, B>);
const db::ProcedureRegistrar r2("Medicare..MedicRep_GetPaymentUnderPaidAll", &feeder<U, true, B>);
const db::ProcedureRegistrar r3("Medicare..MedicRep_GetPaymentOverPaid", &feeder<O, false, B>);
const db::ProcedureRegistrar r4("Medicare..MedicRep_GetPaymentOverPaidAll", &feeder<O, true, B>);
const db::ProcedureRegistrar r5("Medicare..MedicRep_GetPaymentFullyPaid", &feeder<F, false, B>);
const db::ProcedureRegistrar r6("Medicare..MedicRep_GetPaymentFullyPaidAll", &feeder<F, true, B>);
const db::ProcedureRegistrar r7("Medicare..MedicRep_GetPaymentUnderPaidByIndividual", &feeder<U, false, I>);
const db::ProcedureRegistrar r8("Medicare..MedicRep_GetPaymentUnderPaidAllByIndividual", &feeder<U, true, I>);
const db::ProcedureRegistrar r9("Medicare..MedicRep_GetPaymentOverPaidByIndividual", &feeder<O, false, I>);
const db::ProcedureRegistrar r10("Medicare..MedicRep_GetPaymentOverPaidAllByIndividual", &feeder<O, true, I>);
const db::ProcedureRegistrar r11("Medicare..MedicRep_GetPaymentFullyPaidByIndividual", &feeder<F, false, I>);
const db::ProcedureRegistrar r12("Medicare..MedicRep_GetPaymentFullyPaidAllByIndividual", &feeder<F, true, I>);
const db::ProcedureRegistrar r13("Medicare..MedicRep_GetPaymentUnderPaidByCompany", &feeder<U, false, C>);
const db::ProcedureRegistrar r14("Medicare..MedicRep_GetPaymentUnderPaidAllByCompany", &feeder<U, true, C>);
const db::ProcedureRegistrar r15("Medicare..MedicRep_GetPaymentOverPaidByCompany", &feeder<O, false, C>);
const db::ProcedureRegistrar r16("Medicare..MedicRep_GetPaymentOverPaidAllByCompany", &feeder<O, true, C>);
const db::ProcedureRegistrar r17("Medicare..MedicRep_GetPaymentFullyPaidByCompany", &feeder<F, false, C>);
const db::ProcedureRegistrar r18("Medicare..MedicRep_GetPaymentFullyPaidAllByCompany", &feeder<F, true, C>);

} // namespace
