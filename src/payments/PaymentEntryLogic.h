#pragma once
#include "payments/PaymentRecord.h"
#include "payments/PaymentSiteRules.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/OpenedClaim.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace suite {
class ClaimLibrary;
}

namespace payments {

// The window-free part of frmPayment: one insurer payment of one claim, new (EntryMode 1) or
// edited (EntryMode 2). The widget shows these values and calls these steps; tests drive them
// with scripted prompts.
class PaymentEntryLogic {
public:
    PaymentEntryLogic(db::Connection &c, const PaymentSiteRules &site, QString user) : store_(c, site), user_(std::move(user)) {}

    // Set by the payment list before the show.
    QString IdNum;
    int EntryMode = 1;
    Money Payment;
    QString ORNumber;
    QDateTime DatePaid;
    int PaymentOrder = 0; // the edited row's own order

    // Boxes.
    QString orBox;        // txtPayment
    Allocation categories;
    Money tax;            // txtTax
    Money payment;        // txtEntry: the net payment
    Money orAmountBox;    // txtORAmount: the receipt balance after this payment
    QString apvNumber;    // txtAPVNum
    QDateTime paymentDate;
    // "Gross (Payment + Tax)": what PhilHealth paid, the figure the payment list shows of the
    // payment; beside the net, so that the clerk sees the one figure the list shows.
    Money gross() const { return payment + tax; }

    // Window state.
    Money ReceiptBalance;
    bool DuplicateORConfirmed = false;
    bool receiptConfirmed = false; // the OR Number box holds a registered receipt (Enter, picked, or the edited payment's)
    bool saveEnabled = false;
    bool allocateEnabled = false; // "<<<"
    bool amountsLocked = false;   // a receipt with nothing left locks the category and payment boxes
    bool caseRateClaim = false;
    Money receiptAmount; // the receipt's amount in the cashier's tables (or as picked)

    // Fills the boxes from the properties: an edited payment's stored allocation and tax, and its
    // Payment as stored (the list's figure less its tax).
    void load(bool caseRate);
    // After a save refused because the claim changed elsewhere: load() again; a new payment keeps
    // its receipt and the amounts typed, against what the receipt leaves as stored now.
    void reload(bool caseRate);
    // "Total Hospital Claim" of the claim open in `claim`, by the site's rule: what the payment
    // list judges the claim against (claim form 2's hospital claim, under a case rate with the
    // doctors' PhilHealth fees); at TWQ and YOKRA the first case rate's amount and at HUQ both case rates by
    // their multipliers (whole pesos, no leading blank) for a case-rate claim admitted after the
    // benefits' implementation date, else the computation's PhilHealth shares. Empty when the
    // first case rate has no active package row (TWQ, YOKRA).
    QString hospitalClaimText(const suite::ClaimLibrary &claim) const;
    // "Total Payments": what PhilHealth paid against that claim, as the payment list's "Total
    // Deduction" counts it (shared::ClaimAccount::hospitalReceived: under a case rate the doctors'
    // payments too, also before the hospital's part has a payment row).
    QString totalPaymentsText() const;

    // The clerk types in the OR Number box: every key but Enter disables Save.
    void receiptTyped(const QString &text);
    // Enter in the OR Number box. Answers whether the focus moves on. The box takes the receipt's
    // one number as the cashier's look-up spells it (shared::cashierReceipt), typed with or
    // without its "OR". A receipt with nothing left locks the amounts and keeps Save closed. A
    // case-rate payment's tax follows the doctors' payments under the receipt confirmed
    // (taxAfterDoctors).
    bool confirmReceipt();
    // "...": a receipt picked from the cashier's list, taken as one typed and confirmed: its
    // number and amount from the same look-up, Save closed when nothing is left of it.
    void pickReceipt(bool ok, const QString &receipt);
    // "<<<": the claim's computed shares into the category boxes, with the tax and the net, by
    // the same rules as the boxes typed and Enter in the OR box.
    void allocate();

    // A category, the tax or the payment box changed. A tax the window proposed (by "<<<", Enter
    // in "OR ", following the doctors' payments, or a stored one that is the proposal for its
    // categories) follows the categories as they are retyped; a tax typed is the clerk's and stays.
    void setCategories(const Allocation &a);
    void setTax(Money t);
    void paymentTyped(Money typed);
    // Enter in the OR box: the 2 % tax of the gross (case-rate claims: with the doctors' payments
    // recorded under this receipt), netRuleTax (the clerk told why where it leaves no Payment:
    // taxProposalNote).
    void operatingRoomEntered();
    // The doctors' payment dialog closed: an edited payment shown as stored shows what is stored
    // now (its tax changed only where the clerk agreed in the dialog), and figures typed over it
    // stay as typed; a new payment's figures follow the doctors' payments now under the receipt as
    // the window proposed them; and what the receipt carries now is shown again.
    void doctorsPaid();
    // Why Save is shut, for the line beside it (empty while it is open): no Save is shut without a
    // word.
    QString saveShutReason() const;
    // What the doctors' payment dialog saves through, so that this window's own save after it is
    // not taken for another workstation's.
    suite::OpenedClaim &openedClaim() { return opened_; }
    // The payments of the day as the window noted them, which the doctors' payment dialog may add
    // to (the tax withheld of the doctors' payments), so that this window's own save after it is
    // not taken for another workstation's.
    db::LoadedRows &dayPayments() { return dayPayments_; }

    enum class SaveResult { Saved, Refused, NotValidated, Failed, ClaimChanged, ReceiptOverdrawn, FiguresRefused, DayNotMoved };
    // Save: a new payment of no amount stores nothing (Refused). The questions first, then one
    // transaction under the claim's lock (insert or edit, re-receipt, allocation, log; an edit onto another receipt moves travellingDoctors along). A refused duplicate receipt or a failing step stores nothing;
    // so does a claim changed elsewhere since load(), and a re-receipt of a day whose payments
    // were saved elsewhere since load() (ClaimChanged: the clerk was told what changed, the
    // window loads the claim again). A payment that would put more under its receipt than is left of it
    // (its own stored amount counting as free, the doctors' payments an edit takes along counting
    // too) is refused before the questions and again under the receipt's lock (ReceiptOverdrawn:
    // the clerk was told what is left, and the box shows it). A payment whose Payment and Tax do
    // not make its categories, or whose Tax is above them (shared::paymentFiguresRefusal), is
    // refused naming the figures before anything is asked (FiguresRefused), the Payment box typed
    // by hand too. The day's re-receipt question says, before it is answered, what Yes does: it
    // moves the payments it names, or (tried first) it cannot, naming why, and both answers save
    // this payment alone. A Yes refused all the same (the receipt charged at another workstation
    // meanwhile) stores nothing and says why and how to go on (DayNotMoved).
    // `validate` is the supervisor check (nothing to check: always true).
    SaveResult save(const std::function<bool()> &validate = {});
    QString lastError;

    PaymentStore &store() { return store_; }

private:
    void sumORAmount();
    void loadORAmount();
    Money taxOf(Money gross);
    // A case-rate payment's tax on screen follows the doctors' payments under the receipt in the
    // box, where they are not those it was computed with.
    void followDoctors();
    // The claim's doctors' payments that a payment edited onto another receipt takes
    // along from its former one: all of them there, unless another payment of the claim stays
    // under it (PhilHealth paid them with the hospital's part, under one receipt).
    Money travellingDoctors();
    // The claim's doctors' payments under the receipt in the box once this payment is saved,
    // when its tax counts them (the claim's first payment under that receipt).
    Money receiptDoctors();
    // The payments of every claim dated `day` as they stand now, with the doctors' payments under
    // their receipts: what a re-receipt rewrites.
    void noteDayPayments(const QDate &day);
    // "Do you want to update all payments with date ... to OR # ...", naming what Yes would move:
    // each claim's payments of the day under another receipt, with their amounts and the doctors'
    // payments that go along (shared::dayReReceiptMoves).
    QString reReceiptQuestion();
    // This payment and the day's re-receipt tried and undone: why Yes cannot move the day's
    // payments (the receipt too small once this payment is under it, a payment that cannot leave
    // the doctors' payments its tax counts), empty where it can.
    QString reReceiptTrial();
    QString yesCannot_; // what the question asked last said of Yes
    PaymentStore store_;
    // What is left of the receipt in the box for this payment (its own stored amount free).
    Money receiptFree();
    // What this payment already has under the receipt in the box: an edited payment's own amount.
    Money ownUnderReceipt() const;
    // The receipt balance read again, as stored now.
    void showReceiptNow();
    // What a refusal of the receipt adds where the tax on screen does not count the claim's
    // doctors' payments under it (`doctors`), which PhilHealth paid less their tax: the tax that
    // does and the Payment it leaves. Empty where the tax is that one.
    QString doctorsTaxHint(Money doctors) const;
    Money taxDoctors_; // the doctors' payments the tax on screen counts
    bool taxProposed_ = false; // the tax on screen is the one the window proposes for the categories
    // The net rule's tax of the categories and the doctors' payments the tax on screen counts.
    Money proposedTax(const Allocation &a) const;
    std::optional<PaymentDetails> stored_; // an edited payment as stored when the window showed it
    bool allocationOffered_ = false; // "<<<" as the receipt came (the claim's first payment under it)
    QString user_;
    suite::OpenedClaim opened_;
    QDate paymentsDay_;
    db::LoadedRows dayPayments_; // the payments of that day as the window opened on it
};

} // namespace payments
