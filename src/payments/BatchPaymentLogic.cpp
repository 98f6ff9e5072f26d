#include "payments/BatchPaymentLogic.h"

#include "claims/PatientHeader.h"
#include "payments/PaymentListLogic.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/PatientRegistry.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "shared/ActivityLog.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/DoctorLookups.h"
#include "shared/lookups/LookupValues.h"
#include "shared/lookups/PackageLookups.h"
#include "shared/lookups/ReceiptLeft.h"
#include "shared/Receivables.h"

namespace payments {

namespace {
QString blank(const QString &s) { return QLatin1Char(' ') + s; }
} // namespace

BatchPaymentLogic::Confirm BatchPaymentLogic::confirmReceipt()
{
    QString receipt = receiptBox.trimmed();
    if (receipt.isEmpty())
        return Confirm::Empty;
    if (!shared::FindORAmount(receipt)) {
        ui::Prompt::message(shared::ReceiptNotFound(), QString());
        return Confirm::NotFound;
    }
    // The box takes the receipt's one number as the look-up spells it: the list, what is left and
    // every payment saved here are under it, whether the clerk typed its "OR" or not.
    receiptBox = receipt;
    receiptAmount = Money::readOrZero(shared::ORAmount);
    const bool yes = ui::Prompt::message(QStringLiteral("Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?"),
                                         QStringLiteral("Message"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo)
                     == ui::Prompt::Answer::Yes;
    if (yes) {
        frameEnabled = true;
        if (ValidateOR(receipt))
            LoadORListPayments(receipt);
        // The doctors' payments under the receipt count whether or not a payment row is under it.
        ComputeTotal();
    } else {
        receiptEnabled = true;
    }
    LoadORAmount();
    shared::SaveLog(store_.connection(), user_, QStringLiteral("OR#:") + receipt + QStringLiteral(" - Click Ok OR# By Batch"));
    return yes ? Confirm::Confirmed : Confirm::Declined;
}

bool BatchPaymentLogic::ValidateOR(const QString &receipt)
{
    const db::Recordset rs = store_.connection().call(QStringLiteral("Medicare..Medic_ValidateORPayment"), {receipt});
    receiptEnabled = false; // the window's receipt is fixed from now on
    if (rs.isEmpty())
        return false;
    const QDateTime paid = db::toDateTime(rs.value(QStringLiteral("DatePaid")));
    if (paid.isValid())
        paymentDate = paid;
    receiptBox = rs.text(QStringLiteral("ORNumber"));
    return true;
}

bool BatchPaymentLogic::LoadORListPayments(const QString &receipt)
{
    const db::Recordset rs = store_.connection().call(QStringLiteral("Medicare..Medic_LoadListORPayment"),
                                                      {receipt, paymentDate.toString(QStringLiteral("MM/dd/yyyy"))});
    rows.clear();
    takenOut_ = false;
    listedReceipt_ = receipt.trimmed();
    for (int r = 0; r < rs.RecordCount(); ++r) {
        BatchListRow row;
        row.idNum = rs.valueAt(r, 0).toString();
        row.patientName = rs.valueAt(r, 1).toString();
        row.confinement = rs.valueAt(r, 2).toString();
        row.datePaid = rs.valueAt(r, 3).toString();
        row.amount = Money::fromVariant(rs.valueAt(r, 4));
        row.claim = Money::fromVariant(rs.valueAt(r, 5));
        row.status = rs.valueAt(r, 6).toString();
        row.tax = Money::fromVariant(rs.valueAt(r, 7));
        row.pf = Money::fromVariant(rs.valueAt(r, 8));
        row.paymentOrder = rs.valueAt(r, 9).toInt();
        rows.append(row);
    }
    return !rows.isEmpty();
}

Money BatchPaymentLogic::LoadORPFPayment(const QString &receipt)
{
    const db::Recordset rs = store_.connection().call(QStringLiteral("Medicare..Medic_LoadORPFPayment"), {receipt});
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("PF_Net"));
}

void BatchPaymentLogic::ComputeTotal()
{
    Money sum;
    for (const BatchListRow &r : rows)
        if (!r.idNum.trimmed().isEmpty())
            sum += r.amount;
    totalAmount = sum + LoadORPFPayment(receiptBox);
}

void BatchPaymentLogic::LoadORAmount()
{
    // What is left of the receipt: its payments' net and every doctor's payment under it, also
    // one whose claim's hospital payment is not posted yet, each peso once; the payment taken out
    // of the list for correction is free for its own correction.
    unapplied = shared::receiptLeft(store_.connection(), receiptBox, receiptAmount, takenOut_ ? IdNum : QString(), takenOut_ ? heldOrder : 0);
}

void BatchPaymentLogic::doctorsPaid()
{
    // A stored payment the frame shows as stored shows what is stored now: the dialog changed its
    // tax only where the clerk agreed. Figures not stored yet (a new payment, or typed over the
    // stored ones) follow the doctors' payments now under the receipt as the window proposed them.
    const bool held = heldOrder > 0 && stored_;
    const bool showsStored = held && categories == stored_->allocation && tax == stored_->tax && payment && *payment == stored_->amount;
    if (showsStored)
        loadPaymentDetails(IdNum, heldOrder);
    else if (!held)
        followTaxedDoctors(taxDoctors_, store_.taxedDoctors(IdNum, receiptBox, updateMode ? heldOrder : 0));
    // figures typed over a stored payment stay as typed: the clerk's to change
    if (!updateMode) {
        LoadORListPayments(receiptBox.trimmed());
        ComputeTotal();
    }
    LoadORAmount();
}

void BatchPaymentLogic::followTaxedDoctors(Money before, Money now)
{
    taxDoctors_ = now;
    if (now == before || IdNum.trimmed().isEmpty() || categories.gross().isZero() || !shared::isCaseRateClaim(store_.connection(), IdNum))
        return;
    const Money followed = taxAfterDoctors(tax, categories.gross(), before, now, store_.site());
    if (followed == tax)
        return;
    tax = followed;
    taxProposed_ = true;
    if (const QString note = taxProposalNote(categories.gross(), true, now, receiptBox, store_.site()); !note.isEmpty())
        ui::Prompt::message(note, QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
    ComputeTotalEntry();
}

void BatchPaymentLogic::clearClaim()
{
    taxProposed_ = false;
    info = BatchClaimInfo{};
    stored_.reset();
    opened_ = suite::OpenedClaim();
}

bool BatchPaymentLogic::LoadClaimInfo()
{
    opened_.open(store_.connection(), IdNum); // the figures below are what a save pays against
    suite::ClaimLibrary claim(&store_.connection());
    if (!claim.Open(IdNum.trimmed()))
        return false;
    info = BatchClaimInfo{};
    info.loaded = true;
    const claims::PatientHeader h = claims::patientHeader(claim);
    info.name = blank(h.name);
    info.hospNum = blank(h.hospNum);
    info.confinement = blank(h.confinement);
    info.member = blank(h.member);
    info.number = blank(h.memberNumber);
    info.claimDate = claims::framed(h.claimDateText());
    // The hospital's part as every form reads it (claim form 2's five rows, a computed claim's a to
    // d its computation's).
    info.hospitalClaim = suite::charge_homes::hospitalPart(store_.connection(), IdNum.trimmed());
    info.totalPayments = claim.Payments.TotalPayments();
    info.totalClaim = totalClaimOf(claim, info.hospitalClaim);
    if (Payment.isPositive())
        payment = Payment;
    // A payment of the claim already under this receipt is shown for correction, with its order;
    // the doctors' tax kept alone is not shown: the payment entered here takes its place.
    const db::Recordset existing = store_.connection().open(
        QStringLiteral("SELECT MIN(PaymentOrder) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?"), {IdNum.trimmed(), receiptBox.trimmed()});
    heldOrder = 0;
    taxProposed_ = false;
    taxDoctors_ = store_.taxedDoctors(IdNum, receiptBox, 0);
    if (!existing.isEmpty() && !existing.valueAt(0, 0).isNull() && store_.ORTaken(IdNum, receiptBox))
        loadPaymentDetails(IdNum, existing.valueAt(0, 0).toInt());
    return true;
}

Money BatchPaymentLogic::totalClaimOf(const suite::ClaimLibrary &claim, Money hospitalClaim)
{
    // Under a case rate what PhilHealth pays on the claim: the computed shares and the doctors'
    // PhilHealth fees (a case rate's own amount is more where the charges were less than its
    // hospital part). Otherwise the hospital claim of the charges and the first doctor's fee.
    if (shared::leadingNumber(shared::GetPackageID(IdNum)) >= 31)
        return hospitalClaim + PaymentListLogic::GetDoctorClaimTotal(store_.connection(), IdNum);
    return claim.Amounts.Charges.TotalHospitalClaim() + shared::GetFirstDoctorMedicarePF(IdNum);
}

void BatchPaymentLogic::loadPaymentDetails(const QString &idNum, int paymentOrder)
{
    const db::Recordset rs = store_.connection().open(
        QStringLiteral("SELECT RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, Tax, Amount, APVNum FROM Medicare..tbMedPayment "
                       "WHERE IDNum = ? AND ORNumber = ? AND PaymentOrder = ?"),
        {idNum.trimmed(), receiptBox.trimmed(), paymentOrder});
    if (rs.isEmpty())
        return;
    heldOrder = paymentOrder;
    stored_ = PaymentDetails{};
    categories = {rs.money(QStringLiteral("RoomBoardAmt")), rs.money(QStringLiteral("DrugAmt")), rs.money(QStringLiteral("OthersAmt")),
                  rs.money(QStringLiteral("ORAmt"))};
    tax = rs.money(QStringLiteral("Tax"));
    taxDoctors_ = store_.taxedDoctors(idNum, receiptBox, paymentOrder); // a stored tax counts them
    payment = rs.money(QStringLiteral("Amount"));
    heldAmount_ = *payment;
    apvNumber = rs.text(QStringLiteral("APVNum"));
    stored_->allocation = categories;
    stored_->tax = tax;
    stored_->amount = *payment;
    taxProposed_ = !tax.isZero() && tax == proposedTax(categories);
}

Money BatchPaymentLogic::proposedTax(const Allocation &a)
{
    return netRuleTax(a.gross(), shared::isCaseRateClaim(store_.connection(), IdNum), taxDoctors_, store_.site());
}

void BatchPaymentLogic::setTax(Money t)
{
    if (t != tax)
        taxProposed_ = false; // typed: the clerk's, from the remittance
    tax = t;
}

void BatchPaymentLogic::setCategories(const Allocation &a)
{
    if (a == categories)
        return;
    categories = a;
    if (!taxProposed_ || IdNum.trimmed().isEmpty())
        return;
    tax = proposedTax(a);
    ComputeTotalEntry();
}

bool BatchPaymentLogic::Load_PatientPersonal(const QString &number)
{
    clearClaim();
    payment.reset();
    const QString n = number.trimmed();
    if (n.isEmpty())
        return false;
    suite::PatientRegistry registry;
    registry.setConnection(&store_.connection());
    const bool admission = n.back().isDigit();
    suite::RegistryRecord *rec = admission ? static_cast<suite::RegistryRecord *>(&registry.clsAdmission) : &registry.clsOutPatient;
    const bool found = admission ? registry.clsAdmission.OpenAdmission(n) : registry.clsOutPatient.OpenOutPatient(n);
    if (!found)
        return false;
    info.name = blank(rec->Patient.LastName.trimmed() + QStringLiteral(", ") + rec->Patient.FirstName.trimmed() + QLatin1Char(' ')
                      + rec->Patient.MiddleName.trimmed());
    const auto day = [](const QDateTime &d) { return d.isValid() && d.date() > QDate(1900, 1, 1) ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); };
    if (admission) {
        if (rec->AdmissionDate.isValid() && rec->AdmissionDate.date() > QDate(1899, 12, 30))
            info.confinement = blank(day(rec->AdmissionDate) + QLatin1Char('-') + day(rec->DischargeDate));
        info.hospNum = rec->HospitalNumber.trimmed();
    } else {
        info.confinement = blank(day(rec->AdmissionDate));
        info.hospNum = rec->HospitalNumber;
    }
    IdNum = rec->IDNumber;
    return true;
}

void BatchPaymentLogic::GetPAllocation()
{
    // The claim posted is the one computed, whichever way it was found.
    if (!info.loaded)
        opened_.open(store_.connection(), IdNum);
    suite::ClaimLibrary claim(&store_.connection());
    const bool found = claim.Open(IdNum.trimmed());
    if (found && !info.loaded) {
        // Found through "No Deductions": the claim's own figures, not another claim's.
        info.hospitalClaim = suite::charge_homes::hospitalPart(store_.connection(), IdNum.trimmed());
        info.totalClaim = totalClaimOf(claim, info.hospitalClaim);
    }
    // The computed shares are the hospital's claim: they fill the allocation and the tax is the
    // payment entry's "<<<" (netRuleTax): of the shares and, under a case rate, of the doctors'
    // payments already recorded under the receipt whose tax this payment carries. A doctor's fee
    // not paid yet is not taxed here; the tax follows the doctors' payments when they are saved.
    if (const auto shares = store_.GetPaymentAllocation(IdNum))
        categories = *shares;
    taxDoctors_ = store_.taxedDoctors(IdNum, receiptBox, updateMode ? heldOrder : 0);
    const bool caseRate = shared::isCaseRateClaim(store_.connection(), IdNum);
    // A tax that leaves no Payment is the doctors' withheld from the hospital's part: the clerk is told.
    if (const QString note = taxProposalNote(categories.gross(), caseRate, taxDoctors_, receiptBox, store_.site()); !note.isEmpty())
        ui::Prompt::message(note, QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
    tax = netRuleTax(categories.gross(), caseRate, taxDoctors_, store_.site());
    taxProposed_ = true;
    ComputeTotalEntry();
}

void BatchPaymentLogic::ComputeTotalEntry()
{
    if (store_.site().noWithholdingTax)
        payment = categories.gross();
    else
        payment = netAmount(categories, tax);
    LoadORAmount();
}

BatchPaymentLogic::SaveResult BatchPaymentLogic::save(const std::function<bool()> &validate)
{
    lastError.clear();
    if (!acceptsClaim(store_.site(), IdNum))
        return SaveResult::Refused;
    // No claim in the frame (none found yet, or one refused and taken out): nothing to ask about.
    if (IdNum.trimmed().isEmpty()) {
        ui::Prompt::message(QStringLiteral("Select a patient first!"), QString());
        return SaveResult::Refused;
    }
    if (validate && !validate())
        return SaveResult::NotValidated;
    if (!payment) {
        ui::Prompt::message(QStringLiteral("Please insert payment amount!"), QString());
        return SaveResult::NoAmount;
    }
    // What is left of the receipt as the window shows it (a payment taken out for correction
    // free for its own); the save checks it again under the receipt's lock. A case-rate payment
    // whose tax counts the doctors' payments under the receipt may take their tax off it (a
    // Payment of 0.00 or below).
    const Money doctors = store_.taxedDoctors(IdNum, receiptBox, updateMode ? heldOrder : 0);
    // A new payment that takes the place of the doctors' tax kept alone frees what that row holds.
    const Money taxOnly = updateMode ? Money() : store_.doctorsTaxOnly(IdNum, receiptBox).second;
    const QString overdrawn = shared::receiptOverdrawn(receiptBox, receiptAmount, unapplied + taxOnly, *payment, takenOut_ ? heldAmount_ : Money());
    // A receipt used up takes no payment but one whose Payment the doctors' tax took.
    if (unapplied.isZero() && !payment->isNegative() && !(payment->isZero() && paysSomething(categories, *payment, doctors))) {
        ui::Prompt::message(QStringLiteral("You have already reached the maximum OR Amount!"), QString());
        return SaveResult::ReceiptUsedUp;
    }
    if (!overdrawn.isEmpty()) {
        ui::Prompt::message(overdrawn + store_.pendingPaymentsNote(receiptBox, IdNum), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning);
        return SaveResult::ReceiptUsedUp;
    }
    // A payment is its categories less the tax, the Payment box typed by hand too; the allocation
    // procedure checks the row again as stored.
    if (const QString figures = shared::paymentFiguresRefusal(
            categories.gross(), *payment, tax, {}, doctors,
            doctorsNotRecordedHint(shared::isCaseRateClaim(store_.connection(), IdNum), categories.gross(), tax, doctors, receiptBox));
        !figures.isEmpty()) {
        ui::Prompt::message(figures, QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning);
        return SaveResult::FiguresRefused;
    }
    // A new payment of nothing is no payment (its figures refused above first, naming the fault).
    if (!updateMode && !store_.newPaymentPays(IdNum, receiptBox, categories, *payment)) {
        ui::Prompt::message(PaymentStore::noPaymentText(), QString());
        return SaveResult::NoAmount;
    }
    if (ui::Prompt::message(QStringLiteral("Are you sure?"), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo)
        != ui::Prompt::Answer::Yes)
        return SaveResult::NotConfirmed;

    const QString id = IdNum.trimmed();
    const QString receipt = receiptBox.trimmed();
    db::Connection &c = store_.connection();
    SaveResult result = SaveResult::Saved;
    int order = heldOrder;
    // A claim paid without its figures loaded here is only locked.
    if (opened_.idNum() != id)
        opened_.open(c, id);
    struct Duplicate {}; // thrown so that nothing is written and no save is counted
    try {
        opened_.save(c, [&] {
            const shared::ReceiptCharge charge(c, receipt, receiptAmount);
            if (!updateMode) {
                // A receipt goes on a claim once in this window: a second payment stores nothing
                // (one taking the place of the doctors' tax kept alone is the claim's first).
                if (store_.ORTaken(id, receipt))
                    throw Duplicate{};
                order = store_.insertPayment({id, *payment, receipt, tax, paymentDate, user_});
            } else {
                store_.editPaymentWithTax({id, order, *payment, tax, paymentDate, receipt, ORNumber, user_});
            }
            charge.check();
            shared::SaveLog(c, user_, QStringLiteral("Click Save Payment By Batch"), id);
            store_.updateAllocation(id, receipt, categories, tax, paymentDate, user_, order, apvNumber);
        });
    } catch (const Duplicate &) {
        result = SaveResult::Duplicate;
    } catch (const shared::ReceiptOverdrawnError &e) {
        // Charged at another workstation since the window showed it: what is left now. The entry
        // stays as typed (and a correction's row out of the list).
        ui::Prompt::message(e.message() + store_.pendingPaymentsNote(receipt, id), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning);
        if (!updateMode) {
            LoadORListPayments(receipt);
            ComputeTotal();
        }
        LoadORAmount();
        return SaveResult::ReceiptUsedUp;
    } catch (const suite::ClaimChangedError &e) {
        suite::showClaimChanged(e);
        // Every stored figure as it is now: the claim, the receipt's list, its total and what it
        // leaves. The entry stays as typed.
        LoadORListPayments(receipt);
        ComputeTotal();
        LoadORAmount();
        // The amounts typed stay; a case-rate tax the rule gave follows the doctors' payments
        // recorded under the receipt since (a stored payment now under it is shown instead).
        const Money taxedBefore = taxDoctors_;
        if (!LoadClaimInfo())
            clearClaim();
        else if (heldOrder == 0)
            followTaxedDoctors(taxedBefore, taxDoctors_);
        return SaveResult::ClaimChanged;
    } catch (const shared::PaymentFiguresError &e) {
        ui::Prompt::message(e.message(), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning);
        return SaveResult::FiguresRefused;
    } catch (const db::Error &e) {
        lastError = e.message();
        ui::Prompt::message(e.message(), QStringLiteral("Error"), ui::Prompt::Icon::Critical);
        return SaveResult::Failed;
    }
    if (result == SaveResult::Duplicate) {
        ui::Prompt::message(QStringLiteral("OR # already exists.  Please type the correct OR #."), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return result;
    }
    heldOrder = order;
    updateMode = false;
    categories = Allocation();
    tax = Money();
    taxProposed_ = false;
    apvNumber.clear();
    LoadORListPayments(receipt);
    ComputeTotal();
    LoadORAmount();
    clearClaim();
    payment.reset();
    return result;
}

bool BatchPaymentLogic::beginCorrection(int row)
{
    if (row < 0 || row >= rows.size() || rows[row].idNum.trimmed().isEmpty())
        return false;
    // A payment stored for a claim that takes none (an earlier version's) is deleted, not corrected.
    if (!acceptsClaim(store_.site(), rows[row].idNum))
        return false;
    if (!ui::Prompt::yesNo(QStringLiteral("Do you want to update this patient?"), QStringLiteral("Message"), ui::Prompt::Answer::Yes)) {
        cancel();
        return false;
    }
    const BatchListRow listed = rows[row];
    updateMode = true;
    IdNum = listed.idNum.trimmed();
    if (!LoadClaimInfo())
        clearClaim();
    // The listed row's own payment, even when the claim has another of the same amount.
    loadPaymentDetails(IdNum, listed.paymentOrder);
    if (rows.size() == 1)
        rows[0] = BatchListRow{};
    else
        rows.remove(row);
    takenOut_ = heldOrder > 0;
    LoadORAmount();
    return true;
}

void BatchPaymentLogic::cancel()
{
    LoadORListPayments(receiptBox.trimmed());
    ComputeTotal();
    LoadORAmount();
    frameEnabled = true;
    clearClaim();
    payment.reset();
    categories = Allocation();
    tax = Money();
}

BatchPaymentLogic::DeleteResult BatchPaymentLogic::deleteRow(int row, const std::function<bool()> &validate,
                                                             const std::function<bool()> &password)
{
    if (validate && !validate())
        return DeleteResult::NotValidated;
    const QString id = row >= 0 && row < rows.size() ? rows[row].idNum.trimmed() : QString();
    if (id.isEmpty()) {
        ui::Prompt::message(QStringLiteral("No payments to be deleted!"), QString());
        return DeleteResult::NoRow;
    }
    const QString receipt = receiptBox.trimmed();
    // The deletion takes every payment of the claim under the receipt: the clerk is told each
    // (as the list shows it) before the supervisor is asked.
    QVector<QPair<QDate, Money>> shown;
    for (const BatchListRow &r : std::as_const(rows))
        if (r.idNum.trimmed() == id)
            shown.append({QDate::fromString(r.datePaid.trimmed(), QStringLiteral("MM/dd/yyyy")), r.amount});
    if (const QString question = receiptDeletionQuestion(id, receipt, shown, store_.doctorsLeftByDeletion(id, receipt, receiptAmount));
        !question.isEmpty()
        && ui::Prompt::message(question, QStringLiteral("Message"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No)
               != ui::Prompt::Answer::Yes)
        return DeleteResult::Declined;
    DeleteResult result = DeleteResult::Deleted;
    if (password && password()) {
        // The claim's payments as the list shows them under the receipt.
        QVector<ListedPayment> listed;
        if (listedReceipt_ == receipt)
            for (const BatchListRow &r : std::as_const(rows))
                if (r.idNum.trimmed() == id)
                    listed.append({r.paymentOrder, receipt, QDate::fromString(r.datePaid.trimmed(), QStringLiteral("MM/dd/yyyy")), r.amount});
        try {
            store_.deleteListedPayments(id, receipt, listed, [&] {
                shared::SaveLog(store_.connection(), user_, QStringLiteral("Delete Payment By Batch ") + receipt, id);
            });
        } catch (const db::RowsChangedError &e) {
            // Changed at another workstation meanwhile: the list as stored now, below.
            ui::showRowsChanged(e);
            result = DeleteResult::Changed;
        }
    } else {
        ui::Prompt::message(QStringLiteral("Sorry.. you are not allowed to remove payments."), QStringLiteral("Message"), ui::Prompt::Icon::Information);
        result = DeleteResult::Refused;
    }
    LoadORListPayments(receipt);
    ComputeTotal();
    LoadORAmount();
    return result;
}

} // namespace payments
