/*
 * Runs the payment screens' shared database work, mostly through stored procedures, on the
 * connection conn() picks for each call. Only the doctor's payment opens a transaction here,
 * because it takes locks and may write in two places. Database errors reach the caller except from
 * SavePaymentDoctor(), which turns them into false. GetMedicareType() leaves its answer in two
 * public fields, which callers of the shared instance have in common.
 */
#include "payments/AdditionalClass.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowLock.h"
#include "platform/suite/ClaimLibrary.h"
#include "shared/ActivityLog.h"
#include "shared/lookups/DayReReceipt.h"

namespace payments {

// A connection given at construction wins; otherwise the default is looked up at each call and not
// kept. An instance may therefore be created before the program has connected.
db::Connection &AdditionalClass::conn()
{
    db::Connection *c = c_ ? c_ : db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("There is no database connection."));
    return *c;
}

void AdditionalClass::storePaymentDoctor(const DoctorPaymentValues &v, const PaymentSiteRules &site)
{
    db::Connection &c = conn();
    c.transaction([&] {
        // Both locks are taken inside the transaction and before the first write, the claim's
        // first and the day's re-receipt key second.
        suite::lockClaimForSave(c, v.idNum);
        // A re-receipt moves the doctors' payments under the receipts of the day's payments only
        // as its question showed them: none is written while it checks and moves them.
        db::lockKey(c, db::lockKeyOf(shared::dayReReceiptLock()));
        const QDateTime paid(v.datePaid, QTime(0, 0)); // no date: NULL
        // Values bind by position: eight for the SET list in its order, then the claim and the
        // doctor for the WHERE.
        c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET ornumber = ?, Payment = ?, DatePaid = ?, TaxRate = ?, WTax = ?, Net = ?, VAT = ?, "
                                 "TaxablePF = ? WHERE IDNum = ? AND DocCode = ?"),
                  {v.receipt, v.amount.toVariant(), paid, v.taxRate, v.withholdingTax.toVariant(), v.net.toVariant(), v.vat.toVariant(),
                   v.taxablePF.toVariant(), v.idNum, v.doctorCode});
        // Being in the same transaction, an error in this call also undoes the update above.
        if (site.doctorPaymentInFeeRecord)
            c.call(QStringLiteral("Medic_SaveDoctorPFPayment"),
                   {v.idNum.trimmed(), v.doctorCode.trimmed(), v.user.trimmed(), v.amount.toVariant(), v.receipt.trimmed()});
    });
}

bool AdditionalClass::SavePaymentDoctor(const DoctorPaymentValues &v, const PaymentSiteRules &site)
{
    try {
        storePaymentDoctor(v, site);
        return true;
    } catch (const db::Error &) {
        // Only database errors become false; the error's text is lost here, so a caller that needs
        // it uses storePaymentDoctor().
        return false;
    }
}

void AdditionalClass::InsertPettycash(const QString &idNum, const QString &receipt, const QString &datePaid, const QString &paymentFor,
                                      const QString &entry)
{
    conn().call(QStringLiteral("Medicare..Medic_InsertPettyCash"),
                {idNum.trimmed(), receipt.trimmed(), datePaid.trimmed(), paymentFor.trimmed(), entry.trimmed()});
}

void AdditionalClass::UpdateMedicareType(const QString &idNum, const QString &code)
{
    conn().call(QStringLiteral("Medicare..Medic_UpdateAdmMedicareType"), {idNum, code});
}

bool AdditionalClass::GetMedicareType(const QString &idNum)
{
    const db::Recordset rs = conn().call(QStringLiteral("Medicare..Medic_GetAdmMedicareType"), {idNum});
    // A code of blanks counts as none. Trimming serves this test only: the code is stored below as
    // it was read.
    if (rs.isEmpty() || rs.text(QStringLiteral("code")).trimmed().isEmpty()) {
        PHICCode.clear();
        PHICDescription.clear();
        return false;
    }
    PHICCode = rs.text(QStringLiteral("code"));
    PHICDescription = rs.text(QStringLiteral("Description"));
    return true;
}

bool AdditionalClass::PurgeData(const QString &idNum)
{
    const db::Recordset rs =
        conn().call(QStringLiteral("Medicare.dbo.Medic_PurgeMarkedPermanently"), {idNum, shared::signedInEmployeeCode()});
    // Only the value 1 counts as removed.
    return rs.toInt(QStringLiteral("Purged")) == 1;
}

AdditionalClass &AdditionalOps()
{
    // Created on the first call, without a connection of its own, so conn() uses the default one.
    static AdditionalClass instance;
    return instance;
}

} // namespace payments
