#pragma once
#include "payments/PaymentRecord.h"
#include "payments/PaymentSiteRules.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/OpenedClaim.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace payments {

// "View Doctor" with no claim in the frame and no listed row selected: the doctors are a claim's.
inline QString chooseClaimFirst()
{
    return QStringLiteral("Choose a claim first: type its number in \"Adm. #\" and press Enter, or select its row in the list, then click "
                          "View Doctor.");
}

// One claim paid under the receipt, as Medic_LoadListORPayment lists it.
struct BatchListRow {
    QString idNum; // "Adm #"; a blank one is skipped by the totals and the commands
    QString patientName;
    QString confinement;
    QString datePaid;
    Money amount;
    Money claim;
    QString status;
    Money tax;
    Money pf;
    int paymentOrder = 0; // the row's own order: a correction edits this row, never one found by amount
};

// The claim loaded in the claim frame.
struct BatchClaimInfo {
    QString name, hospNum, confinement, member, number, claimDate; // each with its leading blank
    Money totalClaim;     // "Total Claim (HB + PF)": what the 2 % tax of a package claim is taken of
    Money hospitalClaim;  // "Hospital Claim": the hospital part as every form reads it (claim form 2's five rows)
    Money totalPayments;  // "HB Total Payments"
    bool loaded = false;  // the figures belong to a claim opened in the claim library
};

// The window-free part of frmPaymentBatchEntry: one official receipt applied to many claims, one
// claim at a time. The widget shows these values and calls these steps; tests drive them with
// scripted prompts.
class BatchPaymentLogic {
public:
    BatchPaymentLogic(db::Connection &c, const PaymentSiteRules &site, QString user) : store_(c, site), user_(std::move(user)) {}

    // Properties a caller may set (the main window sets none).
    int EntryMode = 0;
    QString ORNumber; // sent by a correction as the payment's previous receipt
    Money Payment;    // shown in the payment box at claim load when positive
    QDateTime DatePaid;
    bool EntryChanged = false;

    // Receipt area.
    QString receiptBox; // txtPayment
    QDateTime paymentDate; // dtPayment
    bool receiptEnabled = true;
    bool frameEnabled = false;
    Money receiptAmount; // the receipt's amount as FindORAmount found it

    // The list and its totals.
    QVector<BatchListRow> rows;
    Money totalAmount; // "Total Amount"
    Money unapplied;   // "&OR Amount:"

    // Claim frame.
    QString IdNum;
    BatchClaimInfo info;
    std::optional<Money> payment; // txtEntry; empty when the box is empty
    Allocation categories;
    Money tax;
    QString apvNumber;
    bool updateMode = false; // the Save caption reads "Update"
    int heldOrder = 0;       // the order of the payment row a save updates

    // "&Ok". Answers whether the receipt was confirmed. A receipt the cashier's look-up finds puts
    // its one number in the box (shared::cashierReceipt), typed with or without its "OR".
    enum class Confirm { Empty, NotFound, Declined, Confirmed };
    Confirm confirmReceipt();
    bool ValidateOR(const QString &receipt);
    bool LoadORListPayments(const QString &receipt);
    // "Total Amount": the listed payments and the doctors' payments under the receipt, what the
    // receipt carries.
    void ComputeTotal();
    // "&OR Amount:": what is left of the receipt (shared/lookups/ReceiptLeft.h): its amount less
    // its payments and the doctors' payments under it (a row taken out for correction no longer
    // counts).
    void LoadORAmount();
    // The doctors' payments under the receipt.
    Money LoadORPFPayment(const QString &receipt);
    // The doctors' payment dialog closed: a stored payment the frame shows as stored shows what is
    // stored now (its tax changed only where the clerk agreed in the dialog), and figures typed over
    // it stay as typed; a new payment's figures follow the doctors' payments under the receipt as
    // the window proposed them (taxAfterDoctors); and the list (unless a correction is open) and
    // both totals show what the receipt carries now.
    void doctorsPaid();

    // Loads the claim `IdNum` into the frame; false when the claim library does not find it.
    bool LoadClaimInfo();
    // "No Deductions": the patient registry's admission or visit of that number; no claim figures.
    bool Load_PatientPersonal(const QString &number);
    void clearClaim();

    // "Auto-Compute >>>": the tax rule, the claim's computed shares into the allocation boxes,
    // then the payment rule, always on the claim `IdNum`. The tax is the net rule's (netRuleTax):
    // where it leaves no Payment, the clerk is told why (taxProposalNote).
    void GetPAllocation();
    // The payment rule: the allocation less the tax, the one net rule of the payment entry (site
    // KUVA, which withholds nothing: the allocation).
    void ComputeTotalEntry();
    // The boxes as the clerk left them, the tax first. A tax the window proposed (Auto-Compute, a
    // follow of the doctors' payments, or a stored one that is the proposal for its categories)
    // follows the categories as they are retyped, and the Payment with it; a tax typed is the
    // clerk's and stays.
    void setTax(Money t);
    void setCategories(const Allocation &a);
    // What the doctors' payment dialog saves through when it opens on the claim loaded here.
    suite::OpenedClaim &openedClaim() { return opened_; }

    enum class SaveResult { Refused, NotValidated, NoAmount, ReceiptUsedUp, NotConfirmed, Duplicate, Saved, Failed, ClaimChanged, FiguresRefused };
    // Save: a claim whose payments the hospital does not take is refused naming why (Refused,
    // acceptsClaim), and so is a frame without a claim, before anything is asked; then the questions first, then one transaction under the claim's lock (insert or
    // correction, log, allocation). A receipt already on the claim stores nothing. A payment
    // larger than what is left of the receipt (ReceiptUsedUp) is refused naming what is left,
    // before the question and again under the receipt's lock (another workstation may have
    // charged it meanwhile: the totals then show the receipt as stored now). A claim saved
    // elsewhere since its figures were loaded is not paid over: the clerk is told with the one
    // "claim changed" message, the claim's figures are loaded again, and the answer is ClaimChanged.
    // A Payment and Tax that do not make the categories, or a Tax above them, are refused naming
    // the figures before the question (FiguresRefused, shared::paymentFiguresRefusal).
    SaveResult save(const std::function<bool()> &validate = {});
    QString lastError;

    // Double-click on a listed row: asks, then loads its claim and payment for correction and
    // takes the row out of the list. False when the row is blank, the clerk said No, or the claim
    // takes no payments here (acceptsClaim: the row stays listed, to be deleted).
    bool beginCorrection(int row);
    // "&Cancel".
    void cancel();

    enum class DeleteResult { NotValidated, NoRow, Declined, Refused, Deleted, Changed };
    // "&Delete": `password` is the supervisor check, asked only for a listed claim. The deletion
    // takes every payment of the claim under the receipt: where it holds more than the one
    // selected, the clerk is first asked, each named by its date and amount (No: Declined, nothing
    // deleted). The claim's payments under the receipt changed at another workstation since the
    // list showed them are not deleted (Changed): the clerk is told what changed, and the list is
    // read again.
    DeleteResult deleteRow(int row, const std::function<bool()> &validate, const std::function<bool()> &password);

    PaymentStore &store() { return store_; }

private:
    QString listedReceipt_; // the receipt `rows` were listed under
    bool takenOut_ = false; // the payment heldOrder was taken out of the list for correction
    Money heldAmount_;      // and its stored net
    void loadPaymentDetails(const QString &idNum, int paymentOrder);
    Money totalClaimOf(const suite::ClaimLibrary &claim, Money hospitalClaim);
    // The doctors' payments under the receipt went from `before` to `now`: a case-rate tax of the
    // payment in the frame follows them (taxAfterDoctors).
    void followTaxedDoctors(Money before, Money now);
    PaymentStore store_;
    QString user_;
    suite::OpenedClaim opened_; // the claim as its figures were loaded
    Money taxDoctors_;          // the doctors' payments under the receipt when the frame's tax was set
    bool taxProposed_ = false;  // the frame's tax is the one the window proposes for its categories
    Money proposedTax(const Allocation &a);
    std::optional<PaymentDetails> stored_; // the payment heldOrder as stored when the frame showed it
};

} // namespace payments
