/*
 * Builds the list of claims by payment status in two steps: a stored procedure chosen by list type
 * is run for the clerk, then the clerk's rows are read back from the Medicare..Medic_Underpaid
 * table. ReportType must be set before a search, since it selects the procedure. The rows also
 * hold the clerk's ticks, which last until the next reload and are then gathered as claim numbers.
 */
#include "payments/PaymentStatusLogic.h"

#include "platform/db/Connection.h"

namespace payments {

namespace {
// Indexed by list type modulo 3, so the order must match the under, over and fully paid order
// inside each group of three feeders.
const char *const kCaptions[] = {"Underpaid Claims", "Overpaid Claims", "Fullypaid Claims"};
// The feeder of each list type: with a member type chosen, and with every member type.
const char *const kFeeders[9][2] = {
    {"MedicRep_GetPaymentUnderPaid", "MedicRep_GetPaymentUnderPaidAll"},
    {"MedicRep_GetPaymentOverPaid", "MedicRep_GetPaymentOverPaidAll"},
    {"MedicRep_GetPaymentFullyPaid", "MedicRep_GetPaymentFullyPaidAll"},
    {"MedicRep_GetPaymentUnderPaidByIndividual", "MedicRep_GetPaymentUnderPaidAllByIndividual"},
    {"MedicRep_GetPaymentOverPaidByIndividual", "MedicRep_GetPaymentOverPaidAllByIndividual"},
    {"MedicRep_GetPaymentFullyPaidByIndividual", "MedicRep_GetPaymentFullyPaidAllByIndividual"},
    {"MedicRep_GetPaymentUnderPaidByCompany", "MedicRep_GetPaymentUnderPaidAllByCompany"},
    {"MedicRep_GetPaymentOverPaidByCompany", "MedicRep_GetPaymentOverPaidAllByCompany"},
    {"MedicRep_GetPaymentFullyPaidByCompany", "MedicRep_GetPaymentFullyPaidAllByCompany"},
};

// Turns "1" to "9" into 0 to 8 and anything else into -1. The length test refuses forms that toInt
// would accept, such as "01" or "+5".
int listIndex(const QString &reportType)
{
    bool ok = false;
    const int n = reportType.trimmed().toInt(&ok);
    return ok && reportType.trimmed().size() == 1 && n >= 1 && n <= 9 ? n - 1 : -1;
}
} // namespace

QString PaymentStatusLogic::caption(const QString &reportType)
{
    const int i = listIndex(reportType);
    // List type "8" has index 7, and 7 % 3 = 1 gives "Overpaid Claims".
    return i < 0 ? QString() : QString::fromLatin1(kCaptions[i % 3]);
}

QString PaymentStatusLogic::feeder(const QString &reportType, bool viewAll)
{
    const int i = listIndex(reportType);
    if (i < 0)
        return {};
    return QString::fromLatin1(kFeeders[i][viewAll ? 1 : 0]);
}

void PaymentStatusLogic::search(const QDate &start, const QDate &end, int memberType, int patientType, bool viewAll)
{
    const QString procedure = feeder(ReportType, viewAll);
    if (!procedure.isEmpty()) {
        const QString from = start.toString(QStringLiteral("MM/dd/yyyy"));
        const QString to = end.toString(QStringLiteral("MM/dd/yyyy"));
        // The arguments are positional and the two kinds of feeder differ: without a member type
        // the patient type stands before the user, with one it comes last.
        const QVariantList args = viewAll ? QVariantList{from, to, QString::number(patientType), user_}
                                          : QVariantList{from, to, QString::number(memberType), user_, QString::number(patientType)};
        c_.call(procedure, args);
    }
    // The list comes from the work table, not from the call's result, so the reload has to follow
    // the feeder.
    LoadPatientList();
}

void PaymentStatusLogic::LoadPatientList()
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT IDnum, PatientName, HospitalClaim, Payments, Balance, Confinement, MemberNumber "
                                                    "FROM Medicare..Medic_Underpaid WHERE UserID = ? ORDER BY PatientName, IDnum"),
                                     {user_});
    rows.clear();
    for (int r = 0; r < rs.RecordCount(); ++r) {
        PaymentStatusRow row;
        row.idNum = rs.valueAt(r, 0).toString();
        row.patientName = rs.valueAt(r, 1).toString();
        row.hospitalClaim = Money::fromVariant(rs.valueAt(r, 2));
        row.payments = Money::fromVariant(rs.valueAt(r, 3));
        row.balance = Money::fromVariant(rs.valueAt(r, 4));
        const QString confinement = rs.valueAt(r, 5).toString();
        // The first ten characters are the admission and the last ten the discharge, so
        // "01/02/2024 - 01/05/2024" splits into its two dates. A text of ten characters or fewer
        // appears whole in both.
        row.admitted = confinement.left(10).trimmed();
        row.discharged = confinement.right(10).trimmed();
        row.memberNumber = rs.valueAt(r, 6).toString();
        rows.append(row);
    }
}

void PaymentStatusLogic::toggle(int row)
{
    // An index outside the list, such as -1, is ignored.
    if (row >= 0 && row < rows.size())
        rows[row].ticked = !rows[row].ticked;
}

QStringList PaymentStatusLogic::ticked() const
{
    QStringList out;
    for (const PaymentStatusRow &r : rows)
        if (r.ticked)
            out << r.idNum.trimmed();
    return out;
}

} // namespace payments
