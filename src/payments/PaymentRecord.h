#pragma once
#include "payments/PaymentSiteRules.h"
#include "platform/db/Money.h"

#include <QDateTime>
#include <QMap>
#include <QVector>
#include <functional>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The insurer payment: one row of Medicare..tbMedPayment per payment of a claim, keyed by claim and
// PaymentOrder, written only through the payment procedures. What the row holds is stated once, in
// shared/Receivables.h: the hospital's part of the receipt, never the doctors' payments. The rules
// every payment screen shares live here: allocation over the four charge categories, the 2 % tax
// the insurer withholds, the net amount, the receipt balance and the keys the amount boxes take.
namespace payments {

using shared::Money;

// The name of a payment's one figure wherever a window shows it whole: what PhilHealth paid,
// Amount + Tax (shared/Receivables.h), the payment list's column and the entry window's box beside
// the net Payment that edits it.
inline constexpr const char *kGrossCaption = "Gross (Payment + Tax)";

// The gross payment spread over the charge categories.
struct Allocation {
    Money roomBoard;     // RoomBoardAmt / MedRoomBoard
    Money drugs;         // DrugAmt / MedDrug
    Money others;        // OthersAmt / MedOthers (x-ray, laboratory and others)
    Money operatingRoom; // ORAmt / MedOR
    Money gross() const { return roomBoard + drugs + others + operatingRoom; }
    bool operator==(const Allocation &) const = default;
};

// The tax computed when the clerk confirms the operating-room box or allocates automatically:
// 2 % of what PhilHealth paid under the receipt, rounded half to even to the centavo. Site KUVA
// withholds nothing here: 0.00.
Money computedTax(Money gross, const PaymentSiteRules &site);
// What that tax is taken of: the hospital's gross, and under a case rate the doctors' payments
// recorded under the same receipt, whose tax PhilHealth withholds from the hospital's part.
inline Money taxedGross(Money hospitalGross, bool caseRateClaim, Money doctorsUnderReceipt)
{
    return caseRateClaim ? hospitalGross + doctorsUnderReceipt : hospitalGross;
}
// The tax of the one net rule every payment window computes ("<<<" and Enter in the OR box of
// the payment entry, the batch window's Auto-Compute): computedTax of taxedGross.
inline Money netRuleTax(Money hospitalGross, bool caseRateClaim, Money taxedDoctors, const PaymentSiteRules &site)
{
    return computedTax(taxedGross(hospitalGross, caseRateClaim, taxedDoctors), site);
}
// Why the tax the windows propose (the net rule's) leaves the Payment at 0.00 or below, naming the
// figures: under a case rate the doctors' payments recorded under the receipt are at least 49
// times the hospital's part, so the tax of both takes all of it. PhilHealth withheld the doctors'
// tax from the hospital's part: the payment keeps it (shared::paymentFiguresRefusal), so that the
// doctors' payments and the Payment together are what PhilHealth paid under the receipt less the
// tax. Empty where the Payment stays above 0.00.
QString taxProposalNote(Money hospitalGross, bool caseRateClaim, Money taxedDoctors, const QString &receipt, const PaymentSiteRules &site);
// A case-rate payment's tax on screen once the doctors' payments recorded under its receipt went
// from `before` to `after`: a tax the windows proposed for `before` (netRuleTax) becomes the one
// they propose for `after`; any other tax says itself what PhilHealth withheld (typed from its
// remittance) and stays. Only a payment not stored yet follows so: a stored one changes only when
// the clerk agrees (PaymentStore::taxFollows).
Money taxAfterDoctors(Money tax, Money hospitalGross, Money before, Money after, const PaymentSiteRules &site);
// What the refusal of a case-rate payment whose Tax is above its categories adds while no doctor's
// payment is recorded under its receipt (`taxedDoctors` none): the tax of the doctors' payments is
// the payment's once they are, and how to get there (the note of shared::paymentFiguresRefusal).
// Empty otherwise.
QString doctorsNotRecordedHint(bool caseRateClaim, Money categories, Money tax, Money taxedDoctors, const QString &receipt);
// Whether a payment's figures are a payment PhilHealth made: a Payment above 0.00, or under a case
// rate, where its tax counts doctors' payments under its receipt (`taxedDoctors`), categories above
// 0.00 whose Payment the doctors' tax took (0.00 or below), or no categories and a Tax: the tax
// withheld of the doctors' payments PhilHealth paid on their own cheque (shared::doctorsTaxOnly).
inline bool paysSomething(const Allocation &categories, Money payment, Money taxedDoctors)
{
    return payment.isPositive() || (taxedDoctors.isPositive() && (categories.gross().isPositive() || payment.isNegative()));
}
// Site QJ's tax after every change of a category box: gross × 2 / 100 shown through the box's
// "#######0.00" mask, so a half centavo goes away from zero (1,234.25 gives 24.69).
Money categoryChangeTax(Money gross);

// The net amount credited to the hospital: the categories less the tax, for every claim (the
// doctors' payments stay on their fee lines).
inline Money netAmount(const Allocation &a, Money tax) { return a.gross() - tax; }

// The latest day a payment's date box offers: today by the workstation's clock or by the database
// server's, whichever is later (a server kept in another time zone may be a day ahead), and never
// before `shown`, the date the payment holds: a payment dated at a workstation or by a server ahead
// of this one is shown, and saved, with its own date.
QDate latestPaymentDay(db::Connection &c, const QDate &shown = {});

// The receipt balance left once the payment being typed is taken.
inline Money balanceAfter(Money receiptBalance, Money payment) { return receiptBalance - payment; }


// A stored payment's allocation as the entry screen loads it.
struct PaymentDetails {
    Allocation allocation;
    Money tax;
    Money amount;      // the net as stored
    QString apvNumber; // empty for NULL
};

// A payment to insert, as the screens send it.
struct NewPayment {
    QString idNum;
    Money net;
    QString receipt;
    Money tax;
    QDateTime datePaid;
    QString user;
};

// A payment to change, named by claim and its own order.
struct PaymentEdit {
    QString idNum;
    int paymentOrder = 0;
    Money net;
    Money tax;
    QDateTime datePaid;
    QString receipt;
    QString receiptBefore;
    QString user;
};

// A payment as a payment list shows it, under its own order.
struct ListedPayment {
    int paymentOrder = 0;
    QString receipt;
    QDate datePaid;
    Money amount;
};

// The question a Delete asks before it removes the claim's payments under a receipt (the deletion
// takes them all, not only the row selected): every one of them by its date and the figure its
// list shows (`shown`, in the list's order), and `left`, what the deletion leaves on the receipt
// (PaymentStore::doctorsLeftByDeletion). Empty when the selected payment is the only one and it
// leaves nothing to name.
QString receiptDeletionQuestion(const QString &idNum, const QString &receipt, const QVector<QPair<QDate, Money>> &shown,
                                const QString &left = {});

// A stored payment whose tax the doctors' payments under its receipt change: one whose tax the
// windows proposed of them, as they change, or one that cannot keep its tax with them as they will
// be. The figures it holds and the ones the proposal would give.
struct TaxFollow {
    QString idNum;
    QString receipt;
    int paymentOrder = 0;
    Money gross; // Amount + Tax as stored, which stays
    Money taxBefore;
    Money taxAfter;
    Money doctorsBefore;
    Money doctorsAfter;
    bool typed = false; // its tax is not the one the windows proposed: the clerk typed it
    // Why No cannot save the doctors' payments, the payment kept as stored (its tax above what was
    // paid under the receipt, or the receipt too small for them): empty when No saves them.
    QString noRefusal;
    Money amountBefore() const { return gross - taxBefore; }
    Money amountAfter() const { return gross - taxAfter; }
    // A payment of no categories: the tax of the doctors' payments alone (shared::doctorsTaxOnly),
    // which follows them unasked where the windows proposed it, and goes with the last of them.
    bool doctorsTaxOnly() const { return gross.isZero(); }
};

// The tax PhilHealth withheld of the claim's doctors' payments under a receipt that holds no
// payment of the claim to carry it (their own cheque): a payment of no categories that the doctors'
// payments bring with them.
struct DoctorsTax {
    QString receipt;
    Money doctors;
    Money tax;
};

// The reads and writes of tbMedPayment through the connection, with typed arguments. Writes go
// through the payment procedures (but for a tax following the doctors' payments, which the clerk
// agreed to); the callers run a save's writes in one transaction.
class PaymentStore {
public:
    PaymentStore(db::Connection &c, const PaymentSiteRules &site) : c_(c), site_(site) {}

    db::Connection &connection() const { return c_; }
    const PaymentSiteRules &site() const { return site_; }

    // Takes the claim's lock for the rest of the caller's transaction (a PostgreSQL row lock, the
    // SQLite write lock): a check and the insert that follows it see no other workstation's payment
    // of the claim in between.
    void lockClaim(const QString &idNum);

    // Whether the claim has a payment under the receipt.
    bool ORExists(const QString &idNum, const QString &receipt);
    // Whether a new payment of the claim under the receipt would stand beside one it has there:
    // ORExists, but for the doctors' tax alone (shared::doctorsTaxOnly), whose place it takes.
    bool ORTaken(const QString &idNum, const QString &receipt);
    // That payment of the doctors' tax alone, as stored: its order and Amount (what a new payment
    // taking its place frees of the receipt). Order 0 where there is none.
    std::pair<int, Money> doctorsTaxOnly(const QString &idNum, const QString &receipt);
    // A payment of the claim moved onto the receipt takes the place of that payment: it goes, in
    // the caller's transaction.
    void dropDoctorsTaxOnly(const QString &idNum, const QString &receipt);
    // Whether the claim has a payment under the receipt and the screen's payment order is past
    // the first: automatic allocation is then withheld.
    bool HasPayment(const QString &idNum, const QString &receipt, int paymentOrder);
    std::optional<PaymentDetails> LoadPaymentDetails(const QString &idNum, const QString &receipt, int paymentOrder);
    // PhilHealth's part of the claim by category, as the claim claims it (the five rows every form
    // reads, row e's part with the drugs); nothing for a claim with neither claim form 2 nor a
    // computation.
    std::optional<Allocation> GetPaymentAllocation(const QString &idNum);
    // The claim's doctors' payments recorded under the receipt.
    Money SumDoctorPayments(const QString &idNum, const QString &receipt);
    // Whether the claim's payment `paymentOrder` is its first under the receipt (0: a payment not
    // saved yet, first when the claim has none there). The first carries the tax of the doctors'
    // payments recorded under the receipt: PhilHealth withholds it once, however many hospital
    // payments the receipt holds.
    bool carriesDoctorsTax(const QString &idNum, const QString &receipt, int paymentOrder);
    // The doctors' payments that payment's tax counts: SumDoctorPayments on the first, none on a later one.
    Money taxedDoctors(const QString &idNum, const QString &receipt, int paymentOrder);
    // Whether the claim has a payment under the receipt other than the one of `paymentOrder`.
    bool otherPaymentUnder(const QString &idNum, const QString &receipt, int paymentOrder);
    // Records the claim's doctors' payments under receipt `from` under receipt `to`.
    void moveDoctors(const QString &idNum, const QString &from, const QString &to);
    // The claim's doctors' payments by the receipt each is recorded under.
    QMap<QString, Money> doctorsByReceipt(const QString &idNum);
    // The claim's stored payments whose tax the doctors' payments under their receipt change, once
    // those go from `before` to `after` (doctorsByReceipt): on each receipt whose doctors' payments
    // change, the claim's first row under it (carriesDoctorsTax), with both figures. A tax the
    // windows proposed for `before` becomes the one proposed for `after`. A tax typed otherwise is
    // listed too, `typed`, with the one proposed for `after`: the caller asks about it only where
    // it cannot stay, a row whose tax would be above its categories and the doctors' payments
    // after (its noRefusal says so) or a receipt that cannot take them with it. A row its
    // categories would not make one payment with the new tax (an earlier version's row stored
    // apart from them), and a claim without a case rate, give nothing. Nothing is written here: a
    // stored payment changes only when the clerk agrees (applyTaxFollow).
    QVector<TaxFollow> taxFollows(const QString &idNum, const QMap<QString, Money> &before, const QMap<QString, Money> &after);
    // The tax PhilHealth withheld of the claim's doctors' payments `doctors` under the receipt while
    // the claim has no payment under it: its hospital's payment will carry it (its Tax counts them),
    // so until then the doctors' payments may stand over what is left of the receipt by as much.
    // 0.00 once the claim has a payment there, and without a case rate.
    // Nothing is pending where no hospital payment of the claim is to come under the receipt: its
    // hospital part is paid whole under other receipts.
    Money pendingDoctorsTax(const QString &idNum, const QString &receipt, Money doctors);
    // What a refusal of the receipt adds where other claims' doctors' payments stand on it by the
    // tax their hospital payments, not posted yet, are to carry (pendingDoctorsTax): each claim,
    // and that posting its payment first frees as much. Empty where none does; `idNum`'s own are
    // left out.
    QString pendingPaymentsNote(const QString &receipt, const QString &idNum);
    // A new payment of nothing is no payment: whether the claim's new payment under the receipt,
    // its categories `categories` and its Payment `payment`, is one (paysSomething, its tax
    // counting the doctors' payments under the receipt when it is the claim's first there). The
    // windows ask before their question; insertPayment refuses a row that is none, whatever road
    // reached it.
    bool newPaymentPays(const QString &idNum, const QString &receipt, const Allocation &categories, Money payment);
    // The refusal of a new payment of nothing.
    static QString noPaymentText() { return QStringLiteral("Please insert payment amount!"); }
    // The receipts whose doctors' payments go from `before` to `after` (doctorsByReceipt) and hold
    // no payment of the claim: under a case rate, where the site withholds a tax, the tax the
    // doctors' payments there bring (computedTax of them). Nothing where none remains there.
    QVector<DoctorsTax> newDoctorsTax(const QString &idNum, const QMap<QString, Money> &before, const QMap<QString, Money> &after);
    // Stores that tax as the claim's payment of no categories under the receipt, dated and posted
    // as the doctors' payments, in the caller's transaction.
    void recordDoctorsTax(const QString &idNum, const DoctorsTax &t, const QDate &datePaid, const QString &user);
    // What the clerk is told once it is stored.
    static QString doctorsTaxNote(const QString &idNum, const DoctorsTax &t);
    // What a Delete of the claim's payments under the receipt leaves there, for its question: the
    // claim's doctors' payments that stay on the receipt while the payment carrying their tax goes,
    // and how far the receipt then stands over its cheque (`receiptAmount`, when the cashier's
    // tables hold it), with the way back. Empty where no payment deleted carries their tax.
    QString doctorsLeftByDeletion(const QString &idNum, const QString &receipt, std::optional<Money> receiptAmount);
    // Stores the tax and the net of a follow the clerk agreed to, in the caller's transaction under
    // the claim's lock; a payment of the doctors' tax alone whose doctors' payments are all taken
    // back goes with them. A row that no longer holds the figures he was asked about is not changed:
    // db::RowsChangedError names it, and the caller's transaction stores nothing.
    void applyTaxFollow(const TaxFollow &f);
    // The question that asks the clerk about a follow: both figures of the tax and of the payment.
    static QString taxFollowQuestion(const TaxFollow &f);

    // Inserts and answers the new row's own order; a payment of nothing (newPaymentPays) is refused
    // with shared::PaymentFiguresError, nothing stored. Where the claim's one payment under the
    // receipt holds its doctors' tax alone, the new payment takes its place (that row, its order).
    int insertPayment(const NewPayment &p);
    void editPayment(const PaymentEdit &p);
    // The batch screen's correction: the tax travels with the edit.
    void editPaymentWithTax(const PaymentEdit &p);
    void updateAllocation(const QString &idNum, const QString &receipt, const Allocation &a, Money tax, const QDateTime &datePaid,
                          const QString &user, int paymentOrder, const QString &apvNumber);
    void deletePayments(const QString &idNum, const QString &receipt);
    // The Delete of a payment list: removes the claim's payments under the receipt, `listed` being
    // the list's rows of them, in one transaction under the claim's lock with `alongside` (the log
    // row). A payment under the receipt (or listed under it) changed, added or removed at another
    // workstation since the list showed it is not deleted unseen: db::RowsChangedError names what
    // changed, with nothing deleted.
    void deleteListedPayments(const QString &idNum, const QString &receipt, const QVector<ListedPayment> &listed,
                              const std::function<void()> &alongside);
    // Every payment of that date takes the receipt, whose amount is `receiptAmount` (refused with
    // shared::ReceiptOverdrawnError, nothing moved, when they would take more than is left of it).
    void reReceipt(const QDate &date, const QString &receipt, Money receiptAmount);

private:
    db::Connection &c_;
    PaymentSiteRules site_;
};

} // namespace payments
