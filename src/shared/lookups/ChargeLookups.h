#pragma once
#include "platform/db/Money.h"
#include "shared/Receivables.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

// Charge, billing and payment look-ups. Categories "1" to "4" are room and board, drugs and
// medicines, X-ray/laboratory/others and operating room ("5" the claim form 2 category).
namespace shared {

QString GetTempActualTotal(const QString &IdNum, const QString &category); // "###,##0.00" or ""
bool HasCompensableDump(const QString &IdNum);
bool IsDistribute(const QString &IdNum);
Money GetHMOAmount(const QString &IdNum, const QString &category);
Money GetDiscountAmount(const QString &IdNum, const QString &category);
Money GetItemHMOAmount(const QString &IdNum, const QString &item);
Money GetItemAmount(const QString &IdNum, const QString &item);
QString GetStockCardSessions(const QString &IdNum);   // "(5 session/s)"
QString GetBloodBagCount(const QString &IdNum);       // "(2 bag/s)"
bool HasEAECCharges(const QString &IdNum);
QString GetBloodComponentTag(const QString &IdNum);   // "BLOOD COMPONENT" or ""
QString GetActualOutside(const QString &IdNum);       // "#######.00", "0" without a row
bool IsHMOAccount(const QString &IdNum);

Money GetPaymentTotal(const QString &IdNum);
// The claim's payments as the payment windows total them, on the given connection: Amount plus Tax
// of its payment rows, every receipt, at every site (the payment writers store the net in Amount
// everywhere, HUQ's single-claim screen too).
Money claimPaymentTotal(db::Connection &c, const QString &site, const QString &IdNum);
// Whether the claim's computation is under a case rate (its package a number above 1).
bool isCaseRateClaim(db::Connection &c, const QString &IdNum);
// The hospital's claim on PhilHealth as the payment list judges it: claim form 2's hospital-claim
// charges (a direct filer's too, as the ledger takes them); under a case rate with the doctors'
// PhilHealth fees (ClaimAccount::hospitalReceivable).
Money hospitalClaimTotal(db::Connection &c, const QString &IdNum);
// One claim's account as the payment windows read it (shared/Receivables.h): claim form 2's
// hospital claim, the doctors' PhilHealth fees, the payment rows as the site totals them, the
// doctors' payments and what was refunded.
ClaimAccount claimAccountOf(db::Connection &c, const QString &site, const QString &IdNum);
// claimAccountOf on the look-ups' connection and site.
ClaimAccount GetClaimAccount(const QString &IdNum);
// What a receipt already carries, each peso once: the Amount of its payment rows and the doctors'
// payments recorded under it. Given a claim (its payment being edited), that claim's payment rows
// under the receipt are left out; its doctors' payments stay, since they keep their part of it.
Money receiptCarried(db::Connection &c, const QString &receiptNumber, const QString &IdNum = {});
// Whether payment `paymentOrder` of the claim is its first under the receipt (0: a payment not
// stored yet, first where the claim has none there). A payment that comes under the receipt where
// the claim has none there but its doctors' tax (doctorsTaxOnly) is first: it takes that place.
bool firstPaymentUnder(db::Connection &c, const QString &IdNum, const QString &receiptNumber, int paymentOrder);
// The doctors' own cheque: under a case rate, the claim's one payment under the receipt holding
// nothing but the tax PhilHealth withheld of its doctors' payments recorded there (no categories,
// a Tax above 0.00 and the Payment its negative), its order; none otherwise. The doctors' payment
// dialog stores it where no payment of the claim is under their receipt, so that the receipt
// carries the cheque (the doctors' payments less their tax) and its tax is kept where every reader
// of a payment's Tax finds it; a payment of the claim posted later under that receipt takes its
// place, its Tax then counting them (shared/Receivables.h).
std::optional<int> doctorsTaxOnly(db::Connection &c, const QString &IdNum, const QString &receiptNumber);
// The doctors' payments whose tax payment `paymentOrder` of the claim counts (shared/Receivables.h):
// under a case rate, on the claim's first payment under the receipt (firstPaymentUnder), its
// doctors' payments recorded under that receipt;
// PhilHealth withholds their tax once, from the hospital's part. None otherwise.
Money doctorsTaxedOn(db::Connection &c, const QString &IdNum, const QString &receiptNumber, int paymentOrder);
// The check of a save that writes a case-rate claim's doctors' payments, or moves its payments or
// them between receipts: made before the writes, it notes which of the claim's first payments
// under the receipts named already hold a tax above what PhilHealth paid there (their categories
// and the doctors' payments their tax counts: shared::paymentFiguresRefusal); check() after the
// writes throws PaymentFiguresError naming one that the writes left so, and the save's transaction
// stores nothing. A row an earlier version left so is not the save's to refuse.
class TaxedPaymentsCheck {
public:
    // `claimReceipts`: (claim, receipt) pairs.
    TaxedPaymentsCheck(db::Connection &c, const QVector<QPair<QString, QString>> &claimReceipts);
    void check() const;

private:
    QString refusal(const QString &IdNum, const QString &receiptNumber) const;
    db::Connection &c_;
    QVector<QPair<QString, QString>> pairs_; // those within what was paid before the writes
};
// The receipt number as it is looked up: "OR" in front unless it starts so (in either case),
// and at site QELT an "N" at the end.
QString normalizedReceiptNumber(const QString &receiptNumber, const QString &site);
// normalizedReceiptNumber at the look-ups' site.
QString NormalizedReceiptNumber(const QString &receiptNumber);
// Looks up an official receipt in the hospital's cash tables (cashierReceipt); sets ORAmount ("0"
// when not found) and leaves in the caller's number the receipt's one number, as the look-up spells
// it (NormalizedReceiptNumber): the number a payment window counts and stores under.
bool FindORAmount(QString &receiptNumber);
// receiptCarried on the look-ups' connection.
Money GetORPaymentTotal(const QString &receiptNumber, const QString &IdNum);

// Stores a payment's split over the charge categories; shows the error and answers false on failure.
bool UpdatePaymentRoomDrugOthers(const QString &IdNum, const QString &receiptNumber, Money roomBoard, Money drugs,
                                 Money xrayLabOthers, Money operatingRoom, Money tax, const QString &paymentDate,
                                 const QString &user, const QString &paymentOrder, const QString &apvNumber);

} // namespace shared
