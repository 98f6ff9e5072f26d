/*
 * Reads a claim's charge, billing and payment figures, on the look-ups' connection or, in the
 * payment functions, on one the caller passes. The charge look-ups each make one query or
 * procedure call and give a plain answer when no row is found. The payment functions build on each
 * other: isCaseRateClaim tells whether the doctors' payments count with the hospital's,
 * doctorsTaxOnly and firstPaymentUnder find the payment that bears their tax, doctorsTaxedOn sums
 * them, and TaxedPaymentsCheck runs that chain before and after a save's writes.
 * GetTempActualTotal and FindORAmount also overwrite the shared values ClaimUserID and ORAmount.
 */
#include "shared/lookups/ChargeLookups.h"

#include "platform/suite/ChargeHomes.h"
#include "platform/ui/Prompt.h"
#include "shared/Receivables.h"
#include "shared/lookups/ClaimId.h"
#include "shared/lookups/ClaimLookups.h"
#include "shared/lookups/LookupSupport.h"
#include "shared/lookups/LookupValues.h"
#include "shared/lookups/ReceiptLeft.h"

namespace shared {

using namespace detail;

namespace {

// A quantity (sessions, bags) as plain digits.
QString plainNumber(double v) { return QString::number(v, 'g', 15); }

// A result without rows counts as a zero amount, so callers cannot tell "no row" from a stored
// 0.00.
Money firstAmount(const db::Recordset &rs, const QString &name) { return anyRow(rs) ? rs.money(name) : Money(); }

// Uses the two-way identifier test: an IdNum ending in a digit reads the in-patient bill, and any
// other ending, "D" and an empty identifier included, reads the out-patient one.
QString billTable(const QString &IdNum)
{
    return isInPatientClaim(IdNum) ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOPDailyOut");
}

} // namespace

// Category "5" is asked for under the user who made the claim's computation, the others under the
// signed-in employee's code. The category is compared as given, so a padded "5 " would take the
// second branch.
QString GetTempActualTotal(const QString &IdNum, const QString &category)
{
    db::Recordset rs;
    if (category == QLatin1String("5")) {
        // Called for its side effect: it sets ClaimUserID, which the next line passes on. Without
        // it the procedure would get the user of whichever claim was looked up before.
        GetClaimUserID(IdNum);
        rs = lookupCall(QStringLiteral("Medicare..Medic_GetTempActualAmounts"), {category, IdNum, ClaimUserID});
    } else {
        rs = lookupCall(QStringLiteral("Medicare..Medic_GetTempActualMedAmounts"), {category, IdNum, lookupEmployeeCode()});
    }
    // A null total answers "" like a missing row, which keeps "nothing computed" apart from a
    // computed zero.
    if (!anyRow(rs) || rs.isNull(QStringLiteral("Total")))
        return {};
    return rs.money(QStringLiteral("Total")).format(u"###,##0.00");
}

bool HasCompensableDump(const QString &IdNum)
{
    return anyRow(lookupOpen(QStringLiteral("SELECT IDNum FROM Medicare..Medic_DumpCompensable WHERE IDNum = ?"), {IdNum}));
}

// True when the row read, one marked not compensable at position 2 or 3, has a nonzero
// isDistribute. A claim without such a row answers false.
bool IsDistribute(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(isDistribute, 0) AS isDistribute FROM Medicare..Medic_Compensable "
                                                       "WHERE isCompensable = 0 AND Position IN ('2', '3') AND IDNum = ? LIMIT 1"),
                                        {IdNum.trimmed()});
    return anyRow(rs) && rs.toDouble(QStringLiteral("isDistribute")) != 0;
}

Money GetHMOAmount(const QString &IdNum, const QString &category)
{
    return firstAmount(lookupCall(QStringLiteral("Medicare..Medic_GetHMOAmount"), {IdNum.trimmed(), category.trimmed()}), QStringLiteral("HMO"));
}

Money GetDiscountAmount(const QString &IdNum, const QString &category)
{
    return firstAmount(lookupCall(QStringLiteral("Medicare..Medic_GetDiscountAmount"), {IdNum.trimmed(), category.trimmed()}), QStringLiteral("Discount"));
}

Money GetItemHMOAmount(const QString &IdNum, const QString &item)
{
    return firstAmount(lookupOpen(QStringLiteral("SELECT COALESCE(HMO, 0) AS HMO FROM Billing..tbBillHMOChargesDetailed "
                                                 "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'MD'"),
                                  {IdNum.trimmed(), item.trimmed()}),
                       QStringLiteral("HMO"));
}

// Searches both bills whatever the identifier's ending. The src column sorts the in-patient rows
// first and firstAmount reads the first row alone, so amounts are not added up: 150.00 in
// tbBillDailyBill and 90.00 in tbBillOPDailyOut answer 150.00.
Money GetItemAmount(const QString &IdNum, const QString &item)
{
    const QString id = IdNum.trimmed(), it = item.trimmed();
    return firstAmount(lookupOpen(QStringLiteral("SELECT Amount FROM (SELECT COALESCE(Amount, 0) AS Amount, 1 AS src FROM Billing..tbBillDailyBill "
                                                 "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD' "
                                                 "UNION ALL SELECT COALESCE(Amount, 0) AS Amount, 2 AS src FROM Billing..tbBillOPDailyOut "
                                                 "WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'FD') AS u ORDER BY src"),
                                  {id, it, id, it}),
                       QStringLiteral("Amount"));
}

// Sums the stock card quantities that belong to revenue centre KS. A line with a location takes
// its centre from tbcoRevenueCode, and one with a blank location uses its own RevenueID. Lines of
// a package, lines with a status and those whose RefNum starts with OR, AS, CC or AC stay out of
// the sum.
QString GetStockCardSessions(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(
        QStringLiteral("SELECT SUM(s.quantity) AS Quantity FROM Inventory..TBINVSTOCKCARD s "
                       "LEFT OUTER JOIN Build_File..tbcoRevenueCode r ON s.LocationID = r.LocationID "
                       "WHERE s.IDNUM = ? AND s.packageid IS NULL AND COALESCE(s.Status, '') = '' "
                       "AND SUBSTR(COALESCE(s.RefNum, ''), 1, 2) NOT IN ('OR', 'AS', 'CC', 'AC') "
                       "AND (CASE WHEN COALESCE(s.LocationID, '') = '' THEN s.RevenueID ELSE r.RevenueID END) = 'KS'"),
        {IdNum});
    // SUM over no matching lines still returns one row, holding null, so anyRow alone is not
    // enough. The null leaves the number out and the text becomes "( session/s)" instead of
    // showing a 0.
    const QString qty = anyRow(rs) && !rs.isNull(QStringLiteral("Quantity")) ? plainNumber(rs.toDouble(QStringLiteral("Quantity"))) : QString();
    return QLatin1Char('(') + qty + QStringLiteral(" session/s)");
}

// Sums the LB charges whose examination has MedicareType 2. That condition on the joined table
// also drops charges with no matching examination, although the join is an outer one. The table
// name goes in through arg because a placeholder can hold only a value; it comes from billTable's
// two fixed names, while the identifier is bound.
QString GetBloodBagCount(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT SUM(COALESCE(a.Quantity, 0)) AS Quantity FROM %1 a "
                                                       "LEFT OUTER JOIN Build_File..tbCoLabExam b ON a.ItemID = b.LabExamID "
                                                       "WHERE a.RevenueID = 'LB' AND a.IDNum = ? AND b.MedicareType = '2'")
                                            .arg(billTable(IdNum)),
                                        {IdNum});
    const QString qty = anyRow(rs) && !rs.isNull(QStringLiteral("Quantity")) ? plainNumber(rs.toDouble(QStringLiteral("Quantity"))) : QString();
    return QLatin1Char('(') + qty + QStringLiteral(" bag/s)");
}

// Looks in one bill, the one billTable picks from the identifier's ending; charges of the same
// IdNum in the other bill do not count.
bool HasEAECCharges(const QString &IdNum)
{
    return anyRow(lookupOpen(QStringLiteral("SELECT IDNum FROM %1 WHERE RevenueID IN ('EA', 'EC') AND IDNum = ?").arg(billTable(IdNum)), {IdNum}));
}

// Unlike GetBloodBagCount, this searches both bills whatever the ending. The single arg call fills
// both %1 places with the same item list, so a change to the list applies to both halves, while
// the identifier has to be bound once for each half.
QString GetBloodComponentTag(const QString &IdNum)
{
    static const QString items = QStringLiteral("('1938', '1939', '1937', '1936', '1935', '228', '229', '230', '234', '235')");
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT IDNum FROM Billing..tbBillDailyBill WHERE IDNum = ? AND ItemID IN %1 AND RevenueID = 'LB' "
                                                       "UNION ALL SELECT IDNum FROM Billing..tbBillOPDailyOut WHERE IDNum = ? AND ItemID IN %1 AND RevenueID = 'LB'")
                                            .arg(items),
                                        {IdNum, IdNum});
    return anyRow(rs) ? QStringLiteral("BLOOD COMPONENT") : QString();
}

QString GetActualOutside(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(ActualOutside, 0) AS ActualOutside FROM Medicare..tbMedClaim WHERE IDNum = ?"), {IdNum});
    if (!anyRow(rs))
        return QStringLiteral("0");
    return rs.money(QStringLiteral("ActualOutside")).format(u"#######.00");
}

bool IsHMOAccount(const QString &IdNum) { return anyRow(lookupCall(QStringLiteral("Medicare..Medic_CheckIfHMOAccount"), {IdNum.trimmed()})); }

Money GetPaymentTotal(const QString &IdNum) { return claimPaymentTotal(lookupConnection(), lookupClientName(), IdNum); }

// The site parameter is left unnamed because the sum is the same at every site. A payment of
// 1,000.00 with 20.00 withheld is stored as Amount 980.00 and Tax 20.00, and counts here as
// 1,000.00. The outer COALESCE turns the null sum of a claim without payments into 0.
Money claimPaymentTotal(db::Connection &c, const QString &, const QString &IdNum)
{
    // Amount is the hospital's cash, the tax PhilHealth withheld taken off, at every site: what it
    // paid is both (shared/Receivables.h).
    return firstAmount(c.open(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)) + SUM(COALESCE(Tax, 0)), 0) AS Amount FROM Medicare..tbMedPayment "
                                             "WHERE IDNum = ?"),
                              {IdNum.trimmed()}),
                       QStringLiteral("Amount"));
}

namespace {

// Claim form 2's hospital claim (its five lines, a to d a computed claim's computation's), as the
// payment windows take it. A direct filer, never computed, claims the same lines: the ledger and
// the reports judge him by them too.
Money form2HospitalClaim(db::Connection &c, const QString &id) { return suite::charge_homes::hospitalPart(c, id); }

// The column name is written into the SQL, since a placeholder cannot stand for a name, so pass a
// literal from the code and never entered text. The id is bound as given; callers trim it first.
Money doctorsColumn(db::Connection &c, const char *column, const QString &id)
{
    return Money::fromVariant(c.scalar(
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(%1, 0)), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?").arg(QLatin1String(column)), {id}));
}

} // namespace

bool isCaseRateClaim(db::Connection &c, const QString &IdNum)
{
    return isCaseRatePackage(
        db::valueText(c.scalar(QStringLiteral("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = ?"), {IdNum.trimmed()})));
}

// Fills just the parts of the account that the receivable needs; the payments stay at their
// defaults. The doctors' fees are read under a case rate alone: a hospital claim of 10,000.00 with
// doctors' fees of 4,000.00 gives 14,000.00 there and 10,000.00 otherwise.
Money hospitalClaimTotal(db::Connection &c, const QString &IdNum)
{
    const QString id = IdNum.trimmed();
    if (id.isEmpty())
        return {};
    ClaimAccount account;
    account.hospitalClaim = form2HospitalClaim(c, id);
    account.caseRate = isCaseRateClaim(c, id);
    if (account.caseRate)
        account.doctorsClaim = doctorsColumn(c, "MedicarePF", id);
    return account.hospitalReceivable();
}

// Reads the doctors' fees and payments whether or not the claim is under a case rate, and leaves
// it to ClaimAccount to use them according to caseRate. A blank identifier answers a default
// account without touching the database.
ClaimAccount claimAccountOf(db::Connection &c, const QString &site, const QString &IdNum)
{
    ClaimAccount account;
    const QString id = IdNum.trimmed();
    if (id.isEmpty())
        return account;
    account.hospitalClaim = form2HospitalClaim(c, id);
    account.doctorsClaim = doctorsColumn(c, "MedicarePF", id);
    account.hospitalPaid = claimPaymentTotal(c, site, id);
    account.doctorsPaid = doctorsColumn(c, "Payment", id);
    account.refunded = Money::fromVariant(c.scalar(QStringLiteral("SELECT COALESCE(TotalRefunded, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id}));
    account.caseRate = isCaseRateClaim(c, id);
    return account;
}

ClaimAccount GetClaimAccount(const QString &IdNum) { return claimAccountOf(lookupConnection(), lookupClientName(), IdNum); }

// The doctors' part is summed over every claim under the receipt, and the hospital's part leaves
// out the given claim. With hospital rows of 500.00 for claim A and 300.00 for claim B and
// doctors' payments of 200.00, the receipt carries 1,000.00, or 500.00 when A is being edited. Tax
// is not added because Amount is already net: doctors' payments of 1,000.00 with a tax-only row of
// -20.00 carry 980.00, the cheque itself.
Money receiptCarried(db::Connection &c, const QString &receiptNumber, const QString &IdNum)
{
    const QString number = receiptNumber.trimmed(), id = IdNum.trimmed();
    const Money doctors = Money::fromVariant(
        c.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) FROM Medicare..tbMedDoctors WHERE ornumber = ?"), {number}));
    const Money hospital = Money::fromVariant(
        id.isEmpty() ? c.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) FROM Medicare..tbMedPayment WHERE ORNumber = ?"), {number})
                     : c.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) FROM Medicare..tbMedPayment WHERE ORNumber = ? AND NOT IDNum = ?"),
                                {number, id}));
    return hospital + doctors;
}

// Looks for a payment of the claim under the receipt with a lower order. The order is bound twice
// because 0 switches the comparison off, and then any payment there counts as earlier. Finding
// none makes this payment the first.
bool firstPaymentUnder(db::Connection &c, const QString &IdNum, const QString &receiptNumber, int paymentOrder)
{
    if (c.open(QStringLiteral("SELECT PaymentOrder FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ? AND (? = 0 OR PaymentOrder < ?)"),
               {IdNum.trimmed(), receiptNumber.trimmed(), paymentOrder, paymentOrder})
            .isEmpty())
        return true;
    // A payment that comes under the receipt (a new one, or one moved there) takes the place of
    // the doctors' tax alone.
    const std::optional<int> taxOnly = doctorsTaxOnly(c, IdNum, receiptNumber);
    // Applies to a payment not yet stored under the receipt. If payment 1 is the tax-only row and
    // payment 2 is moved there, payment 2 is first; once both are stored there, doctorsTaxOnly
    // sees two rows and answers none, so payment 1 remains the first.
    return taxOnly && *taxOnly != paymentOrder;
}

// Two rows are enough to tell whether the payment is the claim's only one under the receipt, hence
// LIMIT 2. Each category is tested by itself, so that amounts cancelling each other out are not
// taken for an empty split.
std::optional<int> doctorsTaxOnly(db::Connection &c, const QString &IdNum, const QString &receiptNumber)
{
    const QString id = IdNum.trimmed(), receipt = receiptNumber.trimmed();
    const db::Recordset rs = c.open(QStringLiteral("SELECT PaymentOrder, COALESCE(Amount, 0) AS Amount, COALESCE(Tax, 0) AS Tax, COALESCE(RoomBoardAmt, 0) "
                                                   "AS RoomBoardAmt, COALESCE(DrugAmt, 0) AS DrugAmt, COALESCE(OthersAmt, 0) AS OthersAmt, "
                                                   "COALESCE(ORAmt, 0) AS ORAmt FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ? LIMIT 2"),
                                    {id, receipt});
    if (rs.RecordCount() != 1)
        return std::nullopt;
    for (const char *category : {"RoomBoardAmt", "DrugAmt", "OthersAmt", "ORAmt"})
        if (!rs.money(QLatin1String(category)).isZero())
            return std::nullopt;
    const Money tax = rs.money(QStringLiteral("Tax"));
    // Tax 20.00 with Amount -20.00 passes. The test for a positive tax keeps out a row of zeros,
    // whose sum is zero as well. The case rate comes last because it costs another query.
    if (!tax.isPositive() || !(rs.money(QStringLiteral("Amount")) + tax).isZero() || !isCaseRateClaim(c, id))
        return std::nullopt;
    return rs.toInt(QStringLiteral("PaymentOrder"));
}

// Later payments under the same receipt answer zero, so the doctors' payments are set against the
// tax of one payment and not counted again for the next. Pass 0 as the order for a payment not
// stored yet.
Money doctorsTaxedOn(db::Connection &c, const QString &IdNum, const QString &receiptNumber, int paymentOrder)
{
    const QString id = IdNum.trimmed(), receipt = receiptNumber.trimmed();
    if (!isCaseRateClaim(c, id) || !firstPaymentUnder(c, id, receipt, paymentOrder))
        return {};
    return Money::fromVariant(
        c.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = ?"), {id, receipt}));
}

// Keeps the pairs that pass now, so check() reports only what the writes changed. A pair with no
// payment row yet passes too and is kept, which lets check() judge a row the save creates. Blank
// receipts and repeated pairs are dropped. The object holds a reference to the connection, which
// must outlive it.
TaxedPaymentsCheck::TaxedPaymentsCheck(db::Connection &c, const QVector<QPair<QString, QString>> &claimReceipts) : c_(c)
{
    for (const auto &pair : claimReceipts) {
        const QPair<QString, QString> p{pair.first.trimmed(), pair.second.trimmed()};
        if (!p.second.isEmpty() && !pairs_.contains(p) && refusal(p.first, p.second).isEmpty())
            pairs_.append(p);
    }
}

// Reads the rows again, so call it after the last write and before the commit, on the connection
// that made the writes. The exception stops at the first pair refused, and the caller has to let
// it end the transaction.
void TaxedPaymentsCheck::check() const
{
    for (const auto &[id, receipt] : pairs_)
        if (const QString why = refusal(id, receipt); !why.isEmpty())
            throw PaymentFiguresError(why);
}

// Judges the payment with the lowest order under the receipt, the one whose tax may count the
// doctors' payments. An empty text means no objection, also when there is no such row. Categories
// of 0.00 with a tax of 20.00 go on to the full test with a net of -20.00, where doctors' payments
// of 1,000.00 under the receipt cover the tax.
QString TaxedPaymentsCheck::refusal(const QString &IdNum, const QString &receiptNumber) const
{
    const db::Recordset row = c_.open(QStringLiteral("SELECT PaymentOrder, COALESCE(Tax, 0) AS Tax, COALESCE(RoomBoardAmt, 0) + COALESCE(DrugAmt, 0) + "
                                                     "COALESCE(OthersAmt, 0) + COALESCE(ORAmt, 0) AS Categories FROM Medicare..tbMedPayment "
                                                     "WHERE IDNum = ? AND ORNumber = ? ORDER BY PaymentOrder LIMIT 1"),
                                      {IdNum, receiptNumber});
    if (row.isEmpty())
        return {};
    const Money categories = row.money(QStringLiteral("Categories")), tax = row.money(QStringLiteral("Tax"));
    // Only the tax: a row whose net an earlier version stored apart from its categories is read as its categories less its tax.
    if (tax <= categories)
        return {};
    return paymentFiguresRefusal(categories, categories - tax, tax, QStringLiteral("Claim %1's payment under OR # %2").arg(IdNum, receiptNumber),
                                 doctorsTaxedOn(c_, IdNum, receiptNumber, row.toInt(QStringLiteral("PaymentOrder"))));
}

// "or123" and "123" both become "OR123", and at QELT "OR123N". A number already in this form comes
// back unchanged, so applying it again does no harm.
QString normalizedReceiptNumber(const QString &receiptNumber, const QString &site)
{
    QString n = receiptNumber.trimmed();
    if (n.startsWith(QStringLiteral("OR"), Qt::CaseInsensitive))
        n = QStringLiteral("OR") + n.mid(2);
    else
        n = QStringLiteral("OR") + n;
    if (site == QLatin1String("QELT") && !n.endsWith(QLatin1Char('N')))
        n += QLatin1Char('N');
    return n;
}

QString NormalizedReceiptNumber(const QString &receiptNumber) { return normalizedReceiptNumber(receiptNumber, lookupClientName()); }

bool FindORAmount(QString &receiptNumber)
{
    // Reset before the look-up, so that a receipt not found, or an error on the way, does not
    // leave the previous receipt's amount behind. The caller's number is rewritten even when the
    // answer is false.
    ORAmount = QStringLiteral("0");
    receiptNumber = NormalizedReceiptNumber(receiptNumber);
    const std::optional<CashierReceipt> receipt = cashierReceipt(lookupConnection(), lookupClientName(), lookupHospitalAccountNum(), receiptNumber);
    if (!receipt)
        return false;
    ORAmount = receipt->amount.text();
    return true;
}

Money GetORPaymentTotal(const QString &receiptNumber, const QString &IdNum) { return receiptCarried(lookupConnection(), receiptNumber, IdNum); }

// The four amounts follow the order of charge categories 1 to 4, and the list is passed by
// position, so it must keep the procedure's parameter order. True means the call raised no
// db::Error; other exceptions pass through to the caller.
bool UpdatePaymentRoomDrugOthers(const QString &IdNum, const QString &receiptNumber, Money roomBoard, Money drugs,
                                 Money xrayLabOthers, Money operatingRoom, Money tax, const QString &paymentDate,
                                 const QString &user, const QString &paymentOrder, const QString &apvNumber)
{
    try {
        lookupCall(QStringLiteral("Medicare..Medic_UpdatePaymentRoomDrugOthers"),
                   {IdNum, receiptNumber, roomBoard.toVariant(), drugs.toVariant(), xrayLabOthers.toVariant(), operatingRoom.toVariant(),
                    tax.toVariant(), paymentDate, user, paymentOrder, apvNumber});
        return true;
    } catch (const db::Error &e) {
        ui::Prompt::message(e.message(), QStringLiteral("Error"), ui::Prompt::Icon::Critical);
        return false;
    }
}

} // namespace shared
