/*
 * Gathers what a payment list shows of one claim: its payment rows, what PhilHealth owes and has
 * paid, its flags and its refund record, and carries out the denial, refund and delete commands.
 * load() opens the claim, fills the totals through computeTotals() and ends in LoadList(), which
 * derives the status, balance and button states from those totals. For that reason saveRefund()
 * and deletePayments() call computeTotals() before LoadList(). The refund noted in load() is what
 * saveRefund() later saves against.
 */
#include "payments/PaymentListLogic.h"

#include "claims/computation/rates/LateSubmission.h"
#include "payments/PaymentRecord.h"
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "shared/ActivityLog.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/DoctorLookups.h"
#include "shared/lookups/LookupValues.h"
#include "shared/lookups/ReceiptLeft.h"
#include "shared/lookups/PatientLookups.h"
#include "shared/Receivables.h"

namespace payments {

Money PaymentListLogic::GetHospitalClaimTotal(db::Connection &c, const QString &idNum) { return shared::hospitalClaimTotal(c, idNum); }

Money PaymentListLogic::GetDoctorClaimTotal(db::Connection &c, const QString &idNum)
{
    // The inner COALESCE counts a doctor's missing fee as zero; the outer one is needed because
    // SUM over no rows is NULL, so a claim without doctors totals zero.
    return Money::fromVariant(
        c.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(MedicarePF, 0)), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {idNum.trimmed()}));
}

// Read again whenever a payment window closes, so the hospital's and the doctors' deductions
// show what was just saved.
void PaymentListLogic::computeTotals()
{
    // The receivable, the received amount and the refund come from one account reading, so the
    // status and the balance are judged on figures that belong together.
    const shared::ClaimAccount account = shared::GetClaimAccount(IdNum);
    BillingMedicareAmount = account.hospitalReceivable();
    MedicarePaymentAmount = account.hospitalReceived();
    // The balance uses this figure; dblTotalRefunded is filled separately by TotalRefunded() from
    // the refund record.
    refunded_ = account.refunded;
    DoctorPaymentAmount = shared::GetDoctorPaymentTotal(IdNum);
}

namespace {
// The claim's refund record as the payment list shows it.
db::ShownRows refundRecord(db::Connection &c, const QString &idNum)
{
    // Each nullable column but the date gets a default, so a NULL and a stored zero or blank read
    // as the same value.
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(isRefunded, 0) AS isRefunded, RefundDate, COALESCE(TotalRefunded, 0) AS TotalRefunded, "
                                                   "COALESCE(VoucherNum, '') AS VoucherNum, COALESCE(DebitMemo, '') AS DebitMemo, "
                                                   "COALESCE(DoctorRefunded, 0) AS DoctorRefunded FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                    {idNum});
    if (rs.isEmpty())
        return {};
    // A stored date in 1900 or earlier counts as no date: 01/01/1900 has the year 1900, which is
    // not above 1900, so it is shown blank.
    const QDate day = rs.toDateTime(QStringLiteral("RefundDate")).date();
    db::ShownRecord r{QStringLiteral("Claim %1").arg(idNum), {}};
    r.add(QStringLiteral("Refunded"), rs.toInt(QStringLiteral("isRefunded")) != 0 ? QStringLiteral("ticked") : QStringLiteral("not ticked"))
        .add(QStringLiteral("the refund date"), day.isValid() && day.year() > 1900 ? day.toString(QStringLiteral("MM/dd/yyyy")) : QString())
        .add(QStringLiteral("the amount refunded"), rs.money(QStringLiteral("TotalRefunded")).display())
        .add(QStringLiteral("the voucher number"), rs.text(QStringLiteral("VoucherNum")).trimmed())
        .add(QStringLiteral("the debit memo"), rs.text(QStringLiteral("DebitMemo")).trimmed())
        .add(QStringLiteral("the doctors' refund"), rs.money(QStringLiteral("DoctorRefunded")).display());
    return {r};
}
} // namespace

void PaymentListLogic::load()
{
    // Noted before the window reads what it shows: a refund saved in between is refused, never
    // saved over unseen.
    const QString id = IdNum.trimmed();
    // The reader captures the claim number by value because refund_ is a member and outlives this
    // call, and with it the local id.
    refund_ = db::LoadedRows(QStringLiteral("the refund of claim %1").arg(id), QStringLiteral("Medicare..tbMedPatient"),
                             [id](db::Connection &c) { return refundRecord(c, id); });
    refund_.note(c_);
    suite::ClaimLibrary claim(&c_);
    claimFound = claim.Open(IdNum.trimmed());
    if (claimFound) {
        computeTotals();
        accountNumber = shared::GetAccountNumber(IdNum);
        DoctorMedicareAmount = GetDoctorClaimTotal(c_, IdNum);
        isDenied = claim.IsDenied();
        isRefunded = claim.IsRefunded();
        refundDate = claim.RefundDate();
        if (isRefunded)
            TotalRefunded();
        late = claims::computation::rates::LateSubmissionCheck().isLate(IdNum);
    }
    // Runs also when the claim was not found, so the rows and button states are rebuilt in either
    // case.
    LoadList();
}

void PaymentListLogic::TotalRefunded()
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(TotalRefunded, 0) AS TotalRefunded, COALESCE(VoucherNum, '') AS VoucherNum, "
                                                    "COALESCE(DebitMemo, '') AS DebitMemo, COALESCE(DoctorRefunded, 0) AS DoctorRefunded "
                                                    "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                     {IdNum.trimmed()});
    // Without a patient row the refund fields keep the values they had.
    if (rs.isEmpty())
        return;
    dblTotalRefunded = rs.money(QStringLiteral("TotalRefunded"));
    voucherNumber = rs.text(QStringLiteral("VoucherNum"));
    debitMemo = rs.text(QStringLiteral("DebitMemo"));
    doctorRefunded = rs.money(QStringLiteral("DoctorRefunded"));
}

void PaymentListLogic::LoadList()
{
    rows.clear();
    const db::Recordset rs = c_.open(QStringLiteral("SELECT PaymentOrder, ORNumber, DatePaid, Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = ? "
                                                    "ORDER BY PaymentOrder"),
                                     {IdNum.trimmed()});
    // Columns are read by position, so the indexes 0 to 4 must stay in step with the order of the
    // SELECT list.
    for (int r = 0; r < rs.RecordCount(); ++r)
        rows.append({rs.valueAt(r, 0).toInt(), rs.valueAt(r, 1).toString(), db::toDateTime(rs.valueAt(r, 2)), Money::fromVariant(rs.valueAt(r, 3)),
                     Money::fromVariant(rs.valueAt(r, 4))});
    // A doctor's fee paid counts as every payment does, also when the hospital's part has no
    // payment row yet: the deductions show what the balance counts.
    showsDeductions = !rows.isEmpty() || !MedicarePaymentAmount.isZero() || !DoctorPaymentAmount.isZero();
    const shared::PaymentStanding standing = shared::paymentStanding(BillingMedicareAmount, MedicarePaymentAmount);
    status = standing == shared::PaymentStanding::Under ? Status::UnderPaid : standing == shared::PaymentStanding::Fully ? Status::FullyPaid : Status::OverPaid;
    // "Refund" over an overpayment: negative while part of it is still to be refunded. A refund
    // counts in every balance, also of a claim that was not overpaid.
    balanceCaption = status == Status::OverPaid ? QStringLiteral("Refund") : QStringLiteral("Balance");
    balance = shared::claimBalance(BillingMedicareAmount, MedicarePaymentAmount, refunded_);
    // New closes only for a claim above zero that stands fully paid. A claim of 0.00 keeps it open
    // whatever its standing, and so does an underpaid or overpaid one.
    newEnabled = !(BillingMedicareAmount.isPositive() && standing == shared::PaymentStanding::Fully);
    editEnabled = !rows.isEmpty();
}

void PaymentListLogic::tagDenied(bool denied)
{
    const QString flag = denied ? QStringLiteral("1") : QStringLiteral("0");
    // The tag and its log row share one transaction, so neither is stored without the other.
    c_.transaction([&] {
        c_.call(QStringLiteral("Medic_UpdatePaymentDenied"), {IdNum.trimmed(), flag, QString(), user_});
        shared::SaveLog(c_, user_, QStringLiteral("Tagged Denied as ") + flag, IdNum.trimmed());
    });
    // Set only after the transaction, so an exception from it leaves the flag as it was.
    isDenied = denied;
}

void PaymentListLogic::saveRefund(bool refunded, const QDate &date, Money amount, const QString &voucher, const QString &memo, Money doctorAmount)
{
    refund_.save(c_, [&] {
        // An invalid date becomes an empty string here, since QDate::toString returns one for it.
        c_.call(QStringLiteral("Medic_UpdatePaymentRefund"),
                {IdNum.trimmed(), refunded ? 1 : 0, date.toString(QStringLiteral("MM/dd/yyyy")), amount.toVariant(), voucher.trimmed(), memo.trimmed(),
                 doctorAmount.toVariant()});
    });
    // Reached only when the save did not throw. The amounts are then read back from the table
    // instead of being copied from the arguments, so the members hold what was stored.
    isRefunded = refunded;
    TotalRefunded();
    // The balance counts the refund just stored.
    computeTotals();
    LoadList();
}

namespace {
// The receipt's cheque as the cashier's tables hold it; none where they do not.
std::optional<Money> receiptCheque(db::Connection &c, const QString &receipt)
{
    // No value means the receipt was not found, which stays distinct from a receipt found with an
    // amount of zero.
    const auto found = shared::cashierReceipt(c, shared::lookupClientName(), shared::lookupHospitalAccountNum(), receipt);
    return found ? std::optional<Money>(found->amount) : std::nullopt;
}
} // namespace

QString PaymentListLogic::deleteQuestion(const QString &orNumber) const
{
    // The question names the gross figure of each row: an amount of 9,800.00 with a tax of 200.00
    // appears as 10,000.00, the same as in the list.
    QVector<QPair<QDate, Money>> shown;
    for (const Row &r : rows)
        if (r.orNumber == orNumber)
            shown.append({r.datePaid.date(), r.paid()});
    return receiptDeletionQuestion(IdNum, orNumber, shown, PaymentStore(c_, site_).doctorsLeftByDeletion(IdNum, orNumber, receiptCheque(c_, orNumber)));
}

void PaymentListLogic::deletePayments(const QString &orNumber)
{
    // These are the rows as the clerk saw them, with the stored net amount and not paid(), so that
    // they can be held against the stored payments before anything is deleted.
    QVector<ListedPayment> listed;
    for (const Row &r : std::as_const(rows))
        if (r.orNumber == orNumber)
            listed.append({r.paymentOrder, r.orNumber, r.datePaid.date(), r.amount});
    PaymentStore(c_, site_).deleteListedPayments(IdNum, orNumber, listed, [&] {
        shared::SaveLog(c_, user_, QStringLiteral("Click Delete Payment Entry"), IdNum.trimmed());
    });
    // The totals come first because LoadList() judges the status and balance by them.
    computeTotals();
    LoadList();
}

} // namespace payments
