#include "payments/PaymentEntryLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "shared/HospitalSettings.h"
#include "shared/ActivityLog.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/DayReReceipt.h"
#include "shared/lookups/LookupValues.h"
#include "shared/lookups/PackageLookups.h"
#include "shared/lookups/PatientLookups.h"
#include "shared/lookups/ReceiptLeft.h"
#include "shared/Receivables.h"

namespace payments {

namespace {
const QString kMessage = QStringLiteral("MESSAGE");
// A receipt stored meanwhile under the claim: the save stops before it writes.
struct DuplicateReceipt {};
// The day's payments refused to the receipt after its question said Yes moves them.
struct DayNotMoved {
    QString why;
};
}

void PaymentEntryLogic::load(bool caseRate)
{
    caseRateClaim = caseRate;
    stored_.reset();
    opened_.open(store_.connection(), IdNum);
    DuplicateORConfirmed = false;
    orBox = ORNumber;
    // An edited payment's receipt was accepted when it was entered. Its Payment may be 0.00 or
    // below, where the doctors' tax took the hospital's part (shared::paymentFiguresRefusal).
    const bool edited = EntryMode != 1 && (PaymentOrder > 0 || Payment.isPositive());
    receiptConfirmed = edited && !orBox.trimmed().isEmpty();
    paymentDate = DatePaid.isValid() ? DatePaid : QDateTime(QDate::currentDate(), QTime(0, 0));
    noteDayPayments(paymentDate.date());
    if (edited) {
        payment = Payment;
        if (QString found = ORNumber; shared::FindORAmount(found)) {
            receiptAmount = Money::readOrZero(shared::ORAmount);
            loadORAmount();
        }
        if (const auto d = store_.LoadPaymentDetails(IdNum, ORNumber, PaymentOrder)) {
            stored_ = *d;
            categories = d->allocation;
            tax = d->tax;
            apvNumber = d->apvNumber;
            sumORAmount();
            // The payment as stored, the figure its list shows (Amount + Tax): a row an earlier
            // version stored apart from its categories is shown as it is, and its save refused
            // naming the figures until they make one payment.
            payment = Payment;
            orAmountBox = balanceAfter(ReceiptBalance, payment);
        }
    }
    // A stored tax counts the doctors' payments under its receipt; one the windows would propose
    // for its categories follows them as they are retyped.
    taxDoctors_ = receiptDoctors();
    taxProposed_ = stored_ && !tax.isZero() && tax == proposedTax(categories);
    saveEnabled = !orBox.trimmed().isEmpty();
    allocationOffered_ = false;
    allocateEnabled = false;
}

void PaymentEntryLogic::reload(bool caseRate)
{
    const QString receipt = receiptConfirmed ? orBox.trimmed() : QString();
    const Allocation typed = categories;
    const Money typedTax = tax, typedDoctors = taxDoctors_;
    const bool proposed = taxProposed_;
    load(caseRate);
    QString found = receipt;
    if (receiptConfirmed || receipt.isEmpty() || !shared::FindORAmount(found))
        return;
    // A new payment: its receipt and what it leaves as stored now, with the amounts as typed.
    orBox = receipt;
    receiptAmount = Money::readOrZero(shared::ORAmount);
    loadORAmount();
    categories = typed;
    tax = typedTax;
    taxProposed_ = proposed;
    // a case-rate tax follows the doctors' payments under the receipt as they are now
    taxDoctors_ = typedDoctors;
    followDoctors();
    // A receipt the claim now has a payment under is confirmed again (Enter), to be asked about.
    receiptConfirmed = !store_.ORTaken(IdNum, receipt);
    sumORAmount();
}

void PaymentEntryLogic::noteDayPayments(const QDate &day)
{
    paymentsDay_ = day;
    dayPayments_ = db::LoadedRows(QStringLiteral("the payments of %1").arg(day.toString(QStringLiteral("MM/dd/yyyy"))),
                                  shared::dayReReceiptLock(), [day](db::Connection &c) {
                                      const QDateTime from(day, QTime(0, 0));
                                      const db::Recordset rs = c.open(QStringLiteral("SELECT IDNum, PaymentOrder, ORNumber, Amount FROM Medicare..tbMedPayment "
                                                                                     "WHERE DatePaid >= ? AND DatePaid < ? ORDER BY IDNum, PaymentOrder"),
                                                                      {from, from.addDays(1)});
                                      db::ShownRows rows;
                                      for (int r = 0; r < rs.RecordCount(); ++r)
                                          rows << db::ShownRecord{QStringLiteral("payment %1 of Claim %2")
                                                                      .arg(db::valueText(rs.valueAt(r, 1)).trimmed(), db::valueText(rs.valueAt(r, 0)).trimmed()),
                                                                  {}}
                                                      .add(QStringLiteral("the OR number"), db::valueText(rs.valueAt(r, 2)).trimmed())
                                                      .add(QStringLiteral("the amount"), Money::fromVariant(rs.valueAt(r, 3)).text());
                                      // The doctors' payments under those payments' receipts, which a re-receipt
                                      // takes along with them.
                                      const db::Recordset docs = c.open(
                                          QStringLiteral("SELECT d.IDNum, d.DocCode, d.ornumber, d.Payment FROM Medicare..tbMedDoctors d "
                                                         "WHERE EXISTS (SELECT 1 FROM Medicare..tbMedPayment p WHERE p.IDNum = d.IDNum "
                                                         "AND p.ORNumber = d.ornumber AND p.DatePaid >= ? AND p.DatePaid < ?) ORDER BY d.IDNum, d.DocCode"),
                                          {from, from.addDays(1)});
                                      for (int r = 0; r < docs.RecordCount(); ++r)
                                          rows << db::ShownRecord{QStringLiteral("the payment of doctor %1 of Claim %2")
                                                                      .arg(db::valueText(docs.valueAt(r, 1)).trimmed(), db::valueText(docs.valueAt(r, 0)).trimmed()),
                                                                  {}}
                                                      .add(QStringLiteral("the OR number"), db::valueText(docs.valueAt(r, 2)).trimmed())
                                                      .add(QStringLiteral("the payment"), Money::fromVariant(docs.valueAt(r, 3)).text());
                                      return rows;
                                  });
    dayPayments_.note(store_.connection());
}

QString PaymentEntryLogic::reReceiptQuestion()
{
    yesCannot_.clear();
    const QString day = paymentDate.toString(QStringLiteral("MM/dd/yyyy"));
    const QString receipt = orBox.trimmed();
    QString text = QStringLiteral("Do you want to update all payments with date %1 to OR # %2").arg(day, orBox);
    if (EntryMode != 1)
        return text + QStringLiteral("\n\nThis is a correction of one payment: Yes and No alike save only it, and move no other payment.");
    const QVector<shared::DayMove> moves = shared::dayReReceiptMoves(store_.connection(), paymentDate.date(), receipt);
    if (moves.isEmpty())
        return text + QStringLiteral("\n\nNo other payment of %1 is under another OR #: Yes moves nothing. This payment is saved either way.").arg(day);
    const QString lines = shared::describeDayMoves(moves).join(QLatin1Char('\n'));
    // What Yes would do, tried before it is offered: where it cannot move them, the question says
    // so, and both answers save this payment alone.
    yesCannot_ = reReceiptTrial();
    if (!yesCannot_.isEmpty())
        return text + QStringLiteral("\n\nYes would move these payments of %1, of every claim, to OR # %2:\n%3\n\nbut it cannot: %4\n\nSo Yes and No "
                                     "alike save this payment alone under OR # %2 and move no other payment.")
                          .arg(day, receipt, lines, yesCannot_);
    return text + QStringLiteral("\n\nYes moves these payments of %1, of every claim, to OR # %2:\n%3\n\nNo keeps each under its own OR #. This "
                                 "payment is saved under OR # %2 either way.")
                      .arg(day, receipt, lines);
}

QString PaymentEntryLogic::reReceiptTrial()
{
    // This payment and the day's re-receipt, as the save would store them, undone at once.
    struct Trial {};
    db::Connection &c = store_.connection();
    const QString id = IdNum.trimmed();
    QString cannot;
    try {
        c.transaction([&] {
            const int order = store_.insertPayment({id, payment, orBox, tax, paymentDate, user_});
            store_.updateAllocation(id, orBox, categories, tax, paymentDate, user_, order, apvNumber);
            const QVector<shared::DayMove> moves = shared::dayReReceiptMoves(c, paymentDate.date(), orBox.trimmed());
            Money taken;
            for (const shared::DayMove &m : moves)
                taken += m.taken();
            const Money left = receiptAmount - shared::receiptCarried(c, orBox);
            if (taken > left) {
                cannot = QStringLiteral("once this payment is saved, %1 of OR # %2 (%3) is left, and they come to %4.")
                             .arg(left.isPositive() ? left.display() : QStringLiteral("nothing"), orBox.trimmed(), receiptAmount.display(), taken.display());
            } else {
                try {
                    c.transaction([&] { store_.reReceipt(paymentDate.date(), orBox, receiptAmount); });
                } catch (const shared::ReceiptOverdrawnError &e) {
                    cannot = shared::dayReReceiptCause(e.message());
                } catch (const shared::PaymentFiguresError &e) {
                    cannot = shared::dayReReceiptCause(e.message());
                }
            }
            throw Trial{};
        });
    } catch (const Trial &) {
    } catch (const db::Error &) {
        // This payment itself is refused: its save says why.
    }
    return cannot;
}

QString PaymentEntryLogic::totalPaymentsText() const { return QLatin1Char(' ') + shared::GetClaimAccount(IdNum).hospitalReceived().text(); }

QString PaymentEntryLogic::hospitalClaimText([[maybe_unused]] const suite::ClaimLibrary &claim) const
{
    using Rule = PaymentSiteRules::HospitalClaim;
    const Rule rule = store_.site().hospitalClaim;
    const auto framed = [](Money m) { return QLatin1Char(' ') + m.text(); };
    // What the payment list judges the claim against: under a case rate with the doctors' fees,
    // which PhilHealth pays under the hospital's receipts.
    if (rule == Rule::Form2Charges)
        return framed(shared::hospitalClaimTotal(store_.connection(), IdNum));
    const QString id = IdNum.trimmed();
    const QDate admitted = QDate::fromString(shared::GetAdmissionDate(id), QStringLiteral("MM/dd/yyyy"));
    const QDateTime start = shared::hospital().BenefitsImplementationDate;
    const bool caseRates = admitted.isValid() && start.isValid() && admitted > start.date() && shared::HasCaseRatePackage(id);
    // Without case rates the hospital's part as every form reads it (row e too).
    if (!caseRates)
        return framed(suite::charge_homes::hospitalPart(store_.connection(), IdNum.trimmed()));
    db::Connection &c = store_.connection();
    const auto package = [&c](const QString &packageId) {
        return c.open(QStringLiteral("SELECT COALESCE(Amount, 0) AS Amount, COALESCE(MedRoomBoard, 0) AS HCIClaim, COALESCE(PF, 0) AS PFClaim "
                                     "FROM Medicare..tbMedPackage WHERE Status = 1 AND PackageID = ?"),
                      {packageId.trimmed()});
    };
    const db::Recordset first = package(shared::GetPackageID(id));
    if (rule == Rule::FirstCaseRate)
        return first.isEmpty() ? QString() : QLatin1Char(' ') + first.money(QStringLiteral("Amount")).plainText();
    // Each case rate times its multiplier, in whole pesos (halves to the even peso); the second
    // counts its hospital and professional-fee claims.
    const db::Recordset second = package(shared::GetSecondPackageID(id));
    const Money firstAmount = first.isEmpty() ? Money() : first.money(QStringLiteral("Amount"));
    const Money secondClaim = second.isEmpty() ? Money() : second.money(QStringLiteral("HCIClaim")) + second.money(QStringLiteral("PFClaim"));
    const Money total = firstAmount.times(shared::GetFirstMultiplier(id)).rounded(0, shared::Rounding::HalfEven)
                        + secondClaim.times(shared::GetSecondMultiplier(id)).rounded(0, shared::Rounding::HalfEven);
    return total.plainText();
}

void PaymentEntryLogic::receiptTyped(const QString &text)
{
    orBox = text.toUpper();
    receiptConfirmed = false;
    saveEnabled = false;
}

bool PaymentEntryLogic::confirmReceipt()
{
    // The box takes the receipt's one number as the look-up spells it ("OR" in front, at site
    // QELT the "N" behind), so that what is left of it is counted, and the payment stored, under
    // the number its other payments carry.
    QString receipt = orBox.trimmed();
    const bool found = shared::FindORAmount(receipt);
    const bool exists = store_.ORExists(IdNum, receipt);
    if (!found && !exists) {
        ui::Prompt::message(shared::ReceiptNotFound(), QString());
        receiptConfirmed = false;
        saveEnabled = false;
        return false;
    }
    orBox = receipt;
    receiptAmount = Money::readOrZero(shared::ORAmount);
    // The doctors' tax kept alone under the receipt: a payment coming under it takes its place, not
    // a second.
    if (const int taxOnly = store_.doctorsTaxOnly(IdNum, receipt).first; taxOnly > 0 && !(EntryMode != 1 && taxOnly == PaymentOrder)) {
        ui::Prompt::message(QStringLiteral("OR # %1 holds claim %2's doctors' payments (%3) with the tax PhilHealth withheld of them, kept as a "
                                           "payment of no categories. This payment takes its place: its Tax counts them.")
                                .arg(receipt, IdNum.trimmed(), store_.SumDoctorPayments(IdNum, receipt).display()),
                            kMessage, ui::Prompt::Icon::Information);
        allocationOffered_ = !store_.HasPayment(IdNum, ORNumber, PaymentOrder);
    } else if (exists) {
        if (!ui::Prompt::yesNo(QStringLiteral("OR # already exists. Do you want to insert the new payment with the same OR #"), kMessage,
                               ui::Prompt::Answer::No)) {
            receiptConfirmed = false;
            saveEnabled = false;
            return false;
        }
        DuplicateORConfirmed = true;
    } else {
        allocationOffered_ = !store_.HasPayment(IdNum, ORNumber, PaymentOrder);
    }
    receiptConfirmed = true;
    saveEnabled = true;
    loadORAmount();
    followDoctors();
    return true;
}

Money PaymentEntryLogic::receiptFree()
{
    Money left = shared::receiptLeft(store_.connection(), orBox, receiptAmount, EntryMode == 1 ? QString() : IdNum, EntryMode == 1 ? 0 : PaymentOrder);
    // A payment that comes under the receipt takes the place of the doctors' tax kept alone there,
    // freeing what that row holds.
    const auto [taxOnly, amount] = store_.doctorsTaxOnly(IdNum, orBox);
    if (taxOnly > 0 && !(EntryMode != 1 && taxOnly == PaymentOrder))
        left += amount;
    return left;
}

Money PaymentEntryLogic::ownUnderReceipt() const
{
    return EntryMode == 1 || orBox.trimmed() != ORNumber.trimmed() ? Money() : Payment;
}

void PaymentEntryLogic::loadORAmount()
{
    // What is left of the receipt for this payment, once the doctors' payments it takes along
    // from its former receipt are under it.
    orAmountBox = receiptFree() - travellingDoctors();
    ReceiptBalance = orAmountBox;
    // Nothing left: the amounts are locked and "<<<" is not offered, however the receipt came. An
    // edited payment under its own receipt may always be lowered; and a case-rate payment whose
    // tax counts the doctors' payments under the receipt takes their tax off it, which PhilHealth
    // withheld from the hospital's part (the doctors' payments stand whole on the receipt).
    amountsLocked = (!ReceiptBalance.isPositive() && !ownUnderReceipt().isPositive() && receiptDoctors().isZero()) || orBox.trimmed().isEmpty();
    allocateEnabled = allocationOffered_ && !amountsLocked;
    // A receipt with nothing left takes no payment, however it came: Save stays closed.
    if (amountsLocked)
        saveEnabled = false;
}

void PaymentEntryLogic::pickReceipt(bool ok, const QString &receipt)
{
    if (ok) {
        // The receipt picked is read as one typed: its number and amount from the one look-up,
        // what it already carries taken off.
        QString found = receipt.trimmed();
        if (shared::FindORAmount(found)) {
            orBox = found;
            receiptConfirmed = true;
            receiptAmount = Money::readOrZero(shared::ORAmount);
            loadORAmount();
            followDoctors();
        } else {
            ui::Prompt::message(shared::ReceiptNotFound(), QString());
        }
    }
    allocationOffered_ = !store_.HasPayment(IdNum, ORNumber, PaymentOrder);
    allocateEnabled = allocationOffered_ && !amountsLocked;
}

void PaymentEntryLogic::allocate()
{
    if (amountsLocked)
        return; // nothing is left of the receipt to allocate
    if (const auto shares = store_.GetPaymentAllocation(IdNum)) {
        categories = *shares;
        tax = taxOf(shares->gross());
        payment = netAmount(categories, tax);
        orAmountBox = balanceAfter(ReceiptBalance, payment);
    }
    if (!orBox.trimmed().isEmpty() && receiptConfirmed)
        saveEnabled = true;
}

void PaymentEntryLogic::setCategories(const Allocation &a)
{
    const bool changed = !(a == categories);
    categories = a;
    if (store_.site().taxFollowsCategories) {
        tax = categoryChangeTax(a.gross());
        taxDoctors_ = Money(); // of the categories alone
    } else if (taxProposed_ && changed) {
        // The tax the window proposed follows the categories as they are retyped; one typed stays.
        tax = proposedTax(a);
    }
    sumORAmount();
}

void PaymentEntryLogic::setTax(Money t)
{
    if (t != tax)
        taxProposed_ = false; // typed: the clerk's, from the remittance
    tax = t;
    sumORAmount();
}

Money PaymentEntryLogic::proposedTax(const Allocation &a) const
{
    return netRuleTax(a.gross(), caseRateClaim, taxDoctors_, store_.site());
}

void PaymentEntryLogic::operatingRoomEntered()
{
    tax = taxOf(categories.gross());
    sumORAmount();
}

Money PaymentEntryLogic::taxOf(Money gross)
{
    const Money doctors = receiptDoctors();
    taxDoctors_ = doctors;
    // A tax that leaves no Payment is the doctors' withheld from the hospital's part: the clerk is told.
    if (const QString note = taxProposalNote(gross, caseRateClaim, doctors, orBox, store_.site()); !note.isEmpty())
        ui::Prompt::message(note, kMessage, ui::Prompt::Icon::Information);
    taxProposed_ = !store_.site().taxFollowsCategories;
    return netRuleTax(gross, caseRateClaim, doctors, store_.site());
}

void PaymentEntryLogic::followDoctors()
{
    if (!caseRateClaim)
        return;
    const Money now = receiptDoctors();
    if (now != taxDoctors_ && !categories.gross().isZero()) {
        const Money followed = taxAfterDoctors(tax, categories.gross(), taxDoctors_, now, store_.site());
        if (followed != tax) {
            tax = followed;
            taxProposed_ = !store_.site().taxFollowsCategories;
            payment = netAmount(categories, tax);
            if (const QString note = taxProposalNote(categories.gross(), caseRateClaim, now, orBox, store_.site()); !note.isEmpty())
                ui::Prompt::message(note, kMessage, ui::Prompt::Icon::Information);
        }
    }
    taxDoctors_ = now;
}

Money PaymentEntryLogic::travellingDoctors()
{
    if (EntryMode == 1 || orBox.trimmed() == ORNumber.trimmed() || store_.otherPaymentUnder(IdNum, ORNumber, PaymentOrder))
        return Money();
    return store_.SumDoctorPayments(IdNum, ORNumber);
}

Money PaymentEntryLogic::receiptDoctors()
{
    if (!caseRateClaim || !store_.carriesDoctorsTax(IdNum, orBox, EntryMode == 1 ? 0 : PaymentOrder))
        return Money();
    return store_.SumDoctorPayments(IdNum, orBox) + travellingDoctors();
}

void PaymentEntryLogic::doctorsPaid()
{
    // An edited payment shown as stored shows what is stored now: the dialog changed its tax only
    // where the clerk agreed. Figures typed over a stored payment stay as typed. A new payment's
    // figures, stored nowhere yet, follow the doctors' payments as the window proposed them.
    const bool showsStored = EntryMode == 2 && stored_ && categories == stored_->allocation && tax == stored_->tax && payment == stored_->amount;
    if (EntryMode == 2 && !showsStored) {
        // typed by the clerk: his to change
    } else if (showsStored) {
        if (const auto d = store_.LoadPaymentDetails(IdNum, ORNumber, PaymentOrder)) {
            stored_ = *d;
            categories = d->allocation;
            tax = d->tax;
            payment = d->amount;
            Payment = d->amount;
        }
        taxDoctors_ = receiptDoctors();
        taxProposed_ = !tax.isZero() && tax == proposedTax(categories);
    } else {
        followDoctors();
    }
    showReceiptNow();
}

QString PaymentEntryLogic::doctorsTaxHint(Money doctors) const
{
    const Money rule = netRuleTax(categories.gross(), caseRateClaim, doctors, store_.site());
    if (!caseRateClaim || !doctors.isPositive() || tax == rule)
        return {};
    return QStringLiteral("\n\nThe doctors' payments of claim %1 under OR # %2 (%3) stand whole on it: PhilHealth paid them less their tax, "
                          "which this payment carries. With the 2 % tax of the hospital's part and of them, %4, the Payment is %5.")
        .arg(IdNum.trimmed(), orBox.trimmed(), doctors.display(), rule.display(), (categories.gross() - rule).display());
}

QString PaymentEntryLogic::saveShutReason() const
{
    if (saveEnabled)
        return {};
    if (orBox.trimmed().isEmpty())
        return QStringLiteral("Save opens once an OR Number is typed and Enter pressed.");
    if (!receiptConfirmed)
        return QStringLiteral("Save opens once the OR Number is confirmed with Enter (or picked with \"...\").");
    if (amountsLocked)
        return QStringLiteral("Nothing is left of OR # %1 for this payment: Save stays shut.").arg(orBox.trimmed());
    if (payment.isNegative())
        return QStringLiteral("The Payment is %1: the Tax %2 is more than the categories make, %3. Lower the Tax, or type the Payment.")
            .arg(payment.display(), tax.display(), categories.gross().display());
    return QStringLiteral("Save opens once the categories (or the Payment) make a payment above 0.00.");
}

void PaymentEntryLogic::showReceiptNow()
{
    if (!receiptConfirmed)
        return;
    loadORAmount();
    orAmountBox = balanceAfter(ReceiptBalance, payment);
}

void PaymentEntryLogic::sumORAmount()
{
    payment = netAmount(categories, tax);
    orAmountBox = balanceAfter(ReceiptBalance, payment);
    paymentTyped(payment);
}

void PaymentEntryLogic::paymentTyped(Money typed)
{
    payment = typed;
    // Amounts alone never open Save: the receipt must be one the register knows.
    // The doctors' payments the payment's tax may count, whatever the tax on screen counts (site
    // QJ's follows the categories alone).
    saveEnabled = (payment.isPositive() || paysSomething(categories, payment, receiptDoctors())) && !orBox.trimmed().isEmpty() && receiptConfirmed;
}

PaymentEntryLogic::SaveResult PaymentEntryLogic::save(const std::function<bool()> &validate)
{
    const QString id = IdNum.trimmed();
    SaveResult result = SaveResult::Saved;
    lastError.clear();
    if (!acceptsClaim(store_.site(), id))
        return SaveResult::Refused;
    if (!receiptConfirmed) {
        // A payment is stored only under a registered receipt.
        ui::Prompt::message(shared::ReceiptNotFound(), QString());
        return SaveResult::Refused;
    }
    // A new payment of nothing is no payment: no row of 0.00 is stored under the receipt. A
    // case-rate payment whose Payment the doctors' tax took is one.
    if (EntryMode == 1 && !store_.newPaymentPays(IdNum, orBox, categories, payment)) {
        ui::Prompt::message(PaymentStore::noPaymentText(), QString());
        return SaveResult::Refused;
    }
    // What is left of the receipt as stored now; the save checks it again under the receipt's lock.
    const Money doctors = receiptDoctors();
    const QString overdrawn = shared::receiptOverdrawn(orBox, receiptAmount, receiptFree(), payment + travellingDoctors(), ownUnderReceipt());
    if (!overdrawn.isEmpty()) {
        ui::Prompt::message(overdrawn + doctorsTaxHint(doctors) + store_.pendingPaymentsNote(orBox, IdNum), kMessage, ui::Prompt::Icon::Warning);
        showReceiptNow();
        return SaveResult::ReceiptOverdrawn;
    }
    // A payment is its categories less the tax (shared::paymentFiguresRefusal), whatever was typed
    // in the Payment box; the allocation procedure checks the row again as stored.
    if (const QString figures = shared::paymentFiguresRefusal(categories.gross(), payment, tax, {}, doctors,
                                                              doctorsNotRecordedHint(caseRateClaim, categories.gross(), tax, doctors, orBox));
        !figures.isEmpty()) {
        ui::Prompt::message(figures, kMessage, ui::Prompt::Icon::Warning);
        return SaveResult::FiguresRefused;
    }
    // A claim saved at another workstation since the window showed it, or (for a new payment,
    // which may take the day's payments to its receipt) a payment of the day it shows, is refused
    // before anything is asked (the supervisor's code, the day's re-receipt): the window shows
    // them as stored now.
    bool changedThere = false;
    try {
        db::Connection &c = store_.connection();
        c.transaction([&] {
            opened_.lockUnchanged(c);
            if (EntryMode == 1 && paymentDate.date() == paymentsDay_)
                dayPayments_.lockUnchanged(c);
        });
    } catch (const suite::ClaimChangedError &e) {
        suite::showClaimChanged(e);
        changedThere = true;
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        changedThere = true;
    }
    if (changedThere) {
        result = SaveResult::ClaimChanged;
    } else if (validate && !validate()) {
        result = SaveResult::NotValidated;
    } else {
        // A re-receipt gives every payment of the day this receipt: the question names what Yes
        // moves, as stored now (a day the window did not open on is noted now), and the save moves
        // nothing but what it named.
        if (EntryMode == 1 && paymentDate.date() != paymentsDay_)
            noteDayPayments(paymentDate.date());
        const bool reReceipt = ui::Prompt::message(reReceiptQuestion(), kMessage, ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo,
                                                   ui::Prompt::Answer::No) // it changes many rows: No unless the clerk says Yes
                               == ui::Prompt::Answer::Yes;
        db::Connection &c = store_.connection();
        int order = PaymentOrder;
        // Yes moves the day's payments where its question said it can.
        const bool movesTheDay = reReceipt && EntryMode == 1 && yesCannot_.isEmpty();
        try {
            opened_.save(c, [&] {
                // The day's payments as the window knew them: one saved elsewhere since is not
                // moved to this receipt unseen.
                if (movesTheDay)
                    dayPayments_.lockUnchanged(c);
                const shared::ReceiptCharge charge(c, orBox, receiptAmount);
                if (EntryMode == 1) {
                    if (store_.ORTaken(id, orBox) && !DuplicateORConfirmed)
                        throw DuplicateReceipt{}; // nothing written, no save counted
                    order = store_.insertPayment({id, payment, orBox, tax, paymentDate, user_});
                    if (!store_.site().noSaveLog)
                        shared::SaveLog(c, user_, QStringLiteral("Click Save Payment By Individual"), id);
                    charge.check();
                    // The day's payments under the receipt: the procedure keeps to what is left of it.
                    if (movesTheDay) {
                        try {
                            store_.reReceipt(paymentDate.date(), orBox, receiptAmount);
                        } catch (const shared::ReceiptOverdrawnError &e) {
                            throw DayNotMoved{e.message()};
                        } catch (const shared::PaymentFiguresError &e) {
                            throw DayNotMoved{e.message()};
                        }
                    }
                } else {
                    // A payment moved to another receipt takes its doctors' payments along, and the
                    // place of the doctors' tax kept alone there (its tax counts them).
                    const bool moved = orBox.trimmed() != ORNumber.trimmed();
                    const bool carryDoctors = moved && !store_.otherPaymentUnder(id, ORNumber, order);
                    if (moved)
                        store_.dropDoctorsTaxOnly(id, orBox);
                    store_.editPayment({id, order, payment, tax, paymentDate, orBox, ORNumber, user_});
                    if (carryDoctors)
                        store_.moveDoctors(id, ORNumber, orBox);
                    charge.check();
                }
                store_.updateAllocation(id, orBox, categories, tax, paymentDate, user_, order, apvNumber);
                // The day's payments as this save leaves them (its own among them), so that the
                // window's next save is not refused over it.
                if (movesTheDay || paymentDate.date() == paymentsDay_)
                    dayPayments_.noteSaved(c);
            });
        } catch (const DuplicateReceipt &) {
            result = SaveResult::Refused;
        } catch (const DayNotMoved &e) {
            // Changed at another workstation since the question was asked: nothing was saved.
            ui::Prompt::message(e.why + QStringLiteral("\n\nSave again: the question then says what Yes can move, and No saves this payment alone."),
                                kMessage, ui::Prompt::Icon::Warning);
            result = SaveResult::DayNotMoved;
        } catch (const shared::ReceiptOverdrawnError &e) {
            // Charged at another workstation since it was shown: what is left now.
            ui::Prompt::message(e.message() + doctorsTaxHint(receiptDoctors()) + store_.pendingPaymentsNote(orBox, IdNum), kMessage,
                                ui::Prompt::Icon::Warning);
            showReceiptNow();
            result = SaveResult::ReceiptOverdrawn;
        } catch (const suite::ClaimChangedError &e) {
            suite::showClaimChanged(e);
            result = SaveResult::ClaimChanged;
        } catch (const db::RowsChangedError &e) {
            ui::showRowsChanged(e);
            result = SaveResult::ClaimChanged;
        } catch (const shared::PaymentFiguresError &e) {
            ui::Prompt::message(e.message(), kMessage, ui::Prompt::Icon::Warning);
            result = SaveResult::FiguresRefused;
        } catch (const db::Error &e) {
            lastError = e.message();
            ui::Prompt::message(e.message(), QStringLiteral("Error"), ui::Prompt::Icon::Critical);
            result = SaveResult::Failed;
        }
        if (result == SaveResult::Saved) {
            PaymentOrder = order;
            categories = Allocation();
            tax = Money();
            taxProposed_ = false;
            apvNumber.clear();
            sumORAmount();
        }
    }
    shared::SaveLog(store_.connection(), user_, QStringLiteral("Save Payment Entry"), id);
    return result;
}

} // namespace payments
