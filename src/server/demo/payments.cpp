// Sample insurer payments beside the paid sample claims: every receipt also in the cashier's
// out-patient lines (where the receipt picker reads them), a fresh receipt nothing has used yet,
// a fully paid, an over-paid and a refunded claim, and doctors whose fees carry VAT and withholding
// tax.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"
#include "platform/db/Money.h"
#include "shared/lookups/ChargeLookups.h"

namespace server::demo {

namespace {

using shared::Money;

void addCashierLine(db::Connection &c, const QString &receipt, Money amount, const QDateTime &when)
{
    c.execute(QStringLiteral("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, RefNum, Amount, TransDate) VALUES ('PHIC', 'CP', ?, ?, ?)"),
              {receipt, amount.toVariant(), when});
}

// Pays the claim up to what its payment list judges it against (shared::ClaimAccount) plus `over`
// under the receipt, as a further payment of the hospital.
void payUpTo(db::Connection &c, const QString &id, const QString &receipt, Money over, const QDateTime &when)
{
    const shared::ClaimAccount account = shared::claimAccountOf(c, QString(), id);
    const Money claimed = account.hospitalReceivable();
    const Money more = claimed - account.hospitalReceived() + over;
    if (!claimed.isPositive() || !more.isPositive())
        return;
    const int order = c.scalar(QStringLiteral("SELECT COALESCE(MAX(PaymentOrder), 0) + 1 FROM Medicare..tbMedPayment WHERE IDNum = ?"), {id}).toInt();
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, UserID) "
                             "VALUES (?, ?, ?, ?, ?, 0, ?, 'SAMPLE')"),
              {id, order, receipt, when, more.toVariant(), more.toVariant()});
}

void seedPayments(db::Connection &c, const SampleOptions &)
{
    const QDate today = c.serverToday();
    const db::Recordset receipts = c.open(QStringLiteral("SELECT p.ORNumber, MIN(p.DatePaid) AS DatePaid, MAX(m.Amount) AS Amount "
                                                         "FROM Medicare..tbMedPayment p JOIN Billing..tbCashORMaster m ON m.RefNum = p.ORNumber "
                                                         "GROUP BY p.ORNumber ORDER BY p.ORNumber"));
    for (int r = 0; r < receipts.RecordCount(); ++r)
        addCashierLine(c, receipts.valueAt(r, 0).toString(), Money::fromVariant(receipts.valueAt(r, 2)), db::toDateTime(receipts.valueAt(r, 1)));

    // A receipt of today that no payment has used yet, in both cashier sources.
    const QString fresh = QStringLiteral("OR204900");
    const Money freshAmount = Money::fromPesos(250000);
    c.execute(QStringLiteral("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES (?, 'PH', 'PHIC', ?, ?)"),
              {fresh, freshAmount.toVariant(), freshAmount.toVariant()});
    addCashierLine(c, fresh, freshAmount, daysAgo(today, 0, 9));

    // Three paid claims are paid further up to their claim (the second and third 500.00 over it),
    // and the third, overpaid, is refunded 200.00 of it.
    const db::Recordset paid = c.open(QStringLiteral("SELECT DISTINCT p.IDNum FROM Medicare..tbMedPayment p JOIN Medicare..tbMedClaim m ON m.IDNum = p.IDNum "
                                                     "WHERE COALESCE(m.MedRoomBoard, 0) + COALESCE(m.MedDrugs, 0) > 0 ORDER BY p.IDNum"));
    const QDateTime when = daysAgo(today, 1, 14);
    if (paid.RecordCount() >= 3) {
        payUpTo(c, paid.valueAt(0, 0).toString(), fresh, Money(), when);
        payUpTo(c, paid.valueAt(1, 0).toString(), fresh, Money::fromPesos(500), when);
        const QString refunded = paid.valueAt(2, 0).toString();
        payUpTo(c, refunded, fresh, Money::fromPesos(500), when);
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isRefunded = 1, RefundDate = ?, TotalRefunded = ?, VoucherNum = 'PCV-0001', "
                                 "DebitMemo = 'DM-0001', DoctorRefunded = 0 WHERE IDNum = ?"),
                  {when, Money::fromPesos(200).toVariant(), refunded});
    }

    // Doctors' fees with VAT and withholding tax.
    c.execute(QStringLiteral("UPDATE Build_File..tbcoDoctor SET VAT = 1, TaxWithheld = 10 WHERE DoctorID IN "
                             "(SELECT DoctorID FROM Build_File..tbcoDoctor ORDER BY DoctorID LIMIT 3)"));
    c.execute(QStringLiteral("UPDATE Build_File..tbcoDoctor SET TaxWithheld = 5 WHERE COALESCE(VAT, 0) = 0"));
}

// Every receipt a payment or a doctor's payment of the sample cites, written after the last of
// them, that the cashier has not yet: PhilHealth's cheque for what the receipt carries (the
// payments' net and the doctors' payments, each peso once, so that it reads used up) and its
// out-patient line, on the day of its first payment.
void seedCitedReceipts(db::Connection &c, const SampleOptions &)
{
    const db::Recordset cited = c.open(QStringLiteral(
        "SELECT r.ORNumber, MIN(r.DatePaid) AS DatePaid FROM (SELECT ORNumber, DatePaid FROM Medicare..tbMedPayment "
        "UNION ALL SELECT ornumber, DatePaid FROM Medicare..tbMedDoctors) r WHERE COALESCE(r.ORNumber, '') <> '' "
        "AND NOT EXISTS (SELECT 1 FROM Billing..tbCashORMaster m WHERE m.RefNum = r.ORNumber) GROUP BY r.ORNumber ORDER BY r.ORNumber"));
    for (int r = 0; r < cited.RecordCount(); ++r) {
        const QString receipt = cited.valueAt(r, 0).toString();
        const Money amount = shared::receiptCarried(c, receipt);
        QDateTime paid = db::toDateTime(cited.valueAt(r, 1));
        if (!paid.isValid())
            paid = QDateTime(c.serverToday(), QTime(9, 0));
        c.execute(QStringLiteral("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES (?, 'PH', 'PHIC', ?, ?)"),
                  {receipt, amount.toVariant(), amount.toVariant()});
        addCashierLine(c, receipt, amount, paid);
    }
}

const SeedRegistrar kPayments(360, "sample insurer payments, receipts and doctors' taxes", &seedPayments);
const SeedRegistrar kCitedReceipts(490, "sample cashier's receipts of the payments that cite one", &seedCitedReceipts);

} // namespace

} // namespace server::demo
