#include "payments/PaymentEntryLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/LookupValues.h"

namespace payments {

namespace {
const QString kMessage = QStringLiteral("MESSAGE");
}

void PaymentEntryLogic::load(bool caseRate)
{
    caseRateClaim = caseRate;
    doctorsPayments = caseRate ? store_.SumDoctorPayments(IdNum) : Money();
    DuplicateORConfirmed = false;
    orBox = ORNumber;
    paymentDate = DatePaid.isValid() ? DatePaid : QDateTime(QDate::currentDate(), QTime(0, 0));
    if (Payment.isPositive()) {
        payment = Payment;
        if (shared::FindORAmount(ORNumber))
            loadORAmount(Money::readOrZero(shared::ORAmount));
        if (const auto d = store_.LoadPaymentDetails(IdNum, ORNumber, PaymentOrder)) {
            categories = d->allocation;
            tax = d->tax;
            apvNumber = d->apvNumber;
            sumORAmount();
        }
    }
    saveEnabled = !orBox.trimmed().isEmpty();
    allocateEnabled = false;
}

void PaymentEntryLogic::receiptTyped(const QString &text)
{
    orBox = text.toUpper();
    saveEnabled = false;
}

bool PaymentEntryLogic::confirmReceipt()
{
    const QString typed = orBox.trimmed();
    if (store_.ORExists(IdNum, typed)) {
        // The box keeps the number as typed (site QELT marks a re-used receipt with an "N").
        if (store_.site().reusedReceiptMark && !typed.endsWith(QLatin1Char('N')))
            orBox = typed + QLatin1Char('N');
        if (!ui::Prompt::yesNo(QStringLiteral("OR # already exists. Do you want to insert the new payment with the same OR #"), kMessage,
                               ui::Prompt::Answer::No)) {
            saveEnabled = false;
            return false;
        }
        shared::FindORAmount(orBox.trimmed());
        loadORAmount(Money::readOrZero(shared::ORAmount));
        DuplicateORConfirmed = true;
        saveEnabled = true;
        return true;
    }
    if (shared::FindORAmount(typed)) {
        allocateEnabled = !store_.HasPayment(IdNum, ORNumber, PaymentOrder);
        loadORAmount(Money::readOrZero(shared::ORAmount));
        saveEnabled = true;
        return true;
    }
    ui::Prompt::message(QStringLiteral("OR Number does not exists!"), QString());
    saveEnabled = false;
    return false;
}

void PaymentEntryLogic::loadORAmount(Money receiptAmount)
{
    const Money carried = shared::GetORPaymentTotal(orBox, EntryMode == 1 ? QString() : IdNum);
    orAmountBox = receiptAmount - carried;
    ReceiptBalance = orAmountBox;
    if (ReceiptBalance.isZero() || orBox.trimmed().isEmpty()) {
        allocateEnabled = false;
        amountsLocked = true;
    }
}

void PaymentEntryLogic::pickReceipt(bool ok, const QString &receipt, Money receiptAmount)
{
    if (ok) {
        orBox = receipt.trimmed();
        orAmountBox = receiptAmount;
        ReceiptBalance = receiptAmount;
    }
    allocateEnabled = !store_.HasPayment(IdNum, ORNumber, PaymentOrder);
}

void PaymentEntryLogic::allocate()
{
    if (const auto shares = store_.GetPaymentAllocation(IdNum)) {
        categories = *shares;
        tax = computedTax(shares->gross(), store_.site());
        // The allocation's own net adds no doctors' payments; the change rule of the boxes then
        // runs as the boxes change.
        sumORAmount();
    }
    if (!orBox.trimmed().isEmpty())
        saveEnabled = true;
}

void PaymentEntryLogic::setCategories(const Allocation &a)
{
    categories = a;
    if (store_.site().taxFollowsCategories)
        tax = categoryChangeTax(a.gross());
    sumORAmount();
}

void PaymentEntryLogic::setTax(Money t)
{
    tax = t;
    sumORAmount();
}

void PaymentEntryLogic::operatingRoomEntered()
{
    Money gross = categories.gross();
    if (caseRateClaim)
        gross += doctorsPayments;
    tax = computedTax(gross, store_.site());
    sumORAmount();
}

void PaymentEntryLogic::sumORAmount()
{
    payment = netAmount(categories, tax, caseRateClaim, doctorsPayments);
    orAmountBox = balanceAfter(ReceiptBalance, payment);
    saveEnabled = payment.isPositive() && !orBox.trimmed().isEmpty();
}

PaymentEntryLogic::SaveResult PaymentEntryLogic::save(const std::function<bool()> &validate)
{
    const QString id = IdNum.trimmed();
    SaveResult result = SaveResult::Saved;
    lastError.clear();
    if (validate && !validate()) {
        result = SaveResult::NotValidated;
    } else {
        const bool reReceipt = ui::Prompt::message(QStringLiteral("Do you want to update all payments with date %1 to OR # %2")
                                                       .arg(paymentDate.toString(QStringLiteral("MM/dd/yyyy")), orBox),
                                                   kMessage, ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo)
                               == ui::Prompt::Answer::Yes;
        db::Connection &c = store_.connection();
        int order = PaymentOrder;
        try {
            c.transaction([&] {
                store_.lockClaim(id);
                if (EntryMode == 1) {
                    if (store_.ORExists(id, orBox) && !DuplicateORConfirmed) {
                        result = SaveResult::Refused;
                        return;
                    }
                    order = store_.insertPayment({id, payment, orBox, tax, paymentDate, user_});
                    if (!store_.site().noSaveLog)
                        shared::SaveLog(c, user_, QStringLiteral("Click Save Payment By Individual"), id);
                    if (reReceipt)
                        store_.reReceipt(paymentDate.date(), orBox);
                } else {
                    store_.editPayment({id, order, payment, tax, paymentDate, orBox, ORNumber, user_});
                }
                store_.updateAllocation(id, orBox, categories, tax, paymentDate, user_, order, apvNumber);
            });
        } catch (const db::Error &e) {
            lastError = e.message();
            ui::Prompt::message(e.message(), QStringLiteral("Error"), ui::Prompt::Icon::Critical);
            result = SaveResult::Failed;
        }
        if (result == SaveResult::Saved) {
            PaymentOrder = order;
            categories = Allocation();
            tax = Money();
            apvNumber.clear();
            sumORAmount();
        }
    }
    shared::SaveLog(store_.connection(), user_, QStringLiteral("Save Payment Entry"), id);
    return result;
}

} // namespace payments
