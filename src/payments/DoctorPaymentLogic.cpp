#include "payments/DoctorPaymentLogic.h"

#include "payments/PaymentRecord.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedInput.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/LookupValues.h"
#include "shared/lookups/ReceiptLeft.h"
#include "shared/Receivables.h"

namespace payments {

using shared::Rounding;

namespace {

Money withRate(Money taxable, double rate)
{
    return taxable.percent(QString::number(rate, 'g', 15), Rounding::HalfEven);
}

void taxAndNet(DoctorPaymentRow &row)
{
    row.withholdingTax = withRate(row.taxablePF, row.taxRate);
    row.net = row.taxRate != 0 ? row.payment - row.withholdingTax : row.taxablePF;
}

} // namespace

Money taxableWithVat(Money payment)
{
    return payment.times(100, 112, Rounding::HalfEven);
}

void computeFromPayment(DoctorPaymentRow &row, const DoctorTaxSettings &s)
{
    if (s.autoVat && s.vatRegistered) {
        row.taxablePF = taxableWithVat(row.payment);
        row.vat = row.payment - row.taxablePF;
    } else {
        row.vat = Money();
        row.taxablePF = row.payment;
    }
    row.taxRate = s.autoTax ? std::abs(s.withholdingRate) : 0;
    taxAndNet(row);
}

void computeWithVat(DoctorPaymentRow &row, const DoctorTaxSettings &s)
{
    row.taxablePF = taxableWithVat(row.payment);
    row.vat = row.payment - row.taxablePF;
    if (row.vat.isZero())
        row.taxablePF = Money();
    row.taxRate = s.autoTax ? std::abs(s.withholdingRate) : 0;
    taxAndNet(row);
}

void computeFromRate(DoctorPaymentRow &row)
{
    taxAndNet(row);
}

bool DoctorPaymentLogic::findReceipt()
{
    if (receiptAmount)
        return true;
    const std::optional<shared::CashierReceipt> found =
        ORNumber.trimmed().isEmpty() ? std::nullopt : shared::cashierReceipt(c_, shared::lookupClientName(), shared::lookupHospitalAccountNum(), ORNumber);
    if (!found)
        return false;
    ORNumber = found->number;
    receiptAmount = found->amount;
    return true;
}

void DoctorPaymentLogic::load()
{
    findReceipt();
    rows.clear();
    if (&opened() == &own_)
        own_.open(c_, IDNumber); // the rows below are what a save may write over
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_DoctorList_Patient"), {IDNumber, QStringLiteral("1"), QString(), ORNumber});
    const db::Recordset stored = c_.open(QStringLiteral("SELECT DocCode, COALESCE(ornumber, '') AS ornumber, COALESCE(Payment, 0) AS Payment, DatePaid "
                                                        "FROM Medicare..tbMedDoctors WHERE IDNum = ?"),
                                         {IDNumber.trimmed()});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        DoctorPaymentRow row;
        row.doctorId = rs.valueAt(r, 0).toString();
        row.doctorName = rs.valueAt(r, 1).toString();
        row.amount = Money::fromVariant(rs.valueAt(r, 2));
        row.payment = Money::fromVariant(rs.valueAt(r, 3));
        row.vat = Money::fromVariant(rs.valueAt(r, 4));
        row.taxablePF = Money::fromVariant(rs.valueAt(r, 5));
        row.taxRate = rs.valueAt(r, 6).toDouble();
        row.withholdingTax = Money::fromVariant(rs.valueAt(r, 7));
        row.net = Money::fromVariant(rs.valueAt(r, 8));
        for (int s = 0; s < stored.RecordCount(); ++s)
            if (stored.valueAt(s, 0).toString().trimmed() == row.doctorId.trimmed()) {
                row.storedReceipt = stored.valueAt(s, 1).toString().trimmed();
                row.storedPayment = Money::fromVariant(stored.valueAt(s, 2));
                row.storedDate = db::toDateTime(stored.valueAt(s, 3)).date();
            }
        rows.append(row);
    }
}

QString DoctorPaymentLogic::hospitalPaymentCaption() const
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(Amount, 0) + COALESCE(Tax, 0) AS Amount FROM Medicare..tbMedPayment "
                                                    "WHERE IDNum = ? ORDER BY PaymentOrder"),
                                     {IDNumber.trimmed()});
    return QStringLiteral("Hospital Payment: ") + (rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"))).plainText();
}

DoctorTaxSettings DoctorPaymentLogic::settingsFor(const QString &doctorId) const
{
    DoctorTaxSettings s;
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(VAT, 0) AS vat, COALESCE(TaxWithheld, 0) AS taxwithheld "
                                                    "FROM Build_File..tbcoDoctor WHERE DoctorID = DoctorFileCode(?)"),
                                     {doctorId.trimmed()});
    if (!rs.isEmpty()) {
        s.vatRegistered = rs.toInt(QStringLiteral("vat")) != 0;
        s.withholdingRate = rs.toDouble(QStringLiteral("taxwithheld"));
    }
    s.autoVat = shared::IsAutoComputeVatPF(c_);
    s.autoTax = shared::IsAutoComputeTaxPF(c_);
    return s;
}

QString DoctorPaymentLogic::cellText(const DoctorPaymentRow &r, int column)
{
    switch (column) {
    case ColDoctorId: return r.doctorId;
    case ColDoctor: return r.doctorName;
    case ColAmount: return r.amount.text();
    case ColPayment: return r.payment.text();
    case ColVat: return r.vat.text();
    case ColTaxablePF: return r.taxablePF.text();
    case ColTaxRate: return QString::number(r.taxRate, 'g', 15);
    case ColWTax: return r.withholdingTax.text();
    case ColNet: return r.net.text();
    default: return {};
    }
}

bool DoctorPaymentLogic::confirmCell(int rowIndex, int column, const QString &text)
{
    if (rowIndex < 0 || rowIndex >= rows.size() || column < ColPayment || column > ColNet)
        return false;
    DoctorPaymentRow &row = rows[rowIndex];
    static const char *const captions[] = {"DoctorID", "Doctor", "Amount", "Payment", "VAT", "Taxable PF", "Tax Rate", "W/Tax", "NET"};
    const QString cell = ui::cellName(QString::fromLatin1(captions[column]), row.doctorName, rowIndex + 1);
    // Read by the one reader of typed numbers: no amount of a payment is negative, and a tax rate
    // is a percentage from 0 to 100.
    Money typed;
    double rate = 0;
    QString refusal;
    if (column == ColTaxRate) {
        const ui::Typed<double> read = ui::readNumber(text, cell);
        refusal = read.refusal;
        if (read && (*read < 0.0 || *read > 100.0))
            refusal = QStringLiteral("%1 must be a percentage from 0 to 100.").arg(cell);
        rate = read.value.value_or(0.0);
    } else {
        // Taken to the centavo as typed (a third decimal refused), as every amount cell and box.
        const ui::Typed<Money> read = ui::readAmount(text, cell, ui::BlankIs::Zero, false);
        refusal = read.refusal;
        if (read)
            typed = *read;
    }
    if (!refusal.isEmpty()) {
        ui::Prompt::warning(refusal);
        return false;
    }
    row.entered = true;
    switch (column) {
    case ColPayment:
        row.payment = typed;
        computeFromPayment(row, settingsFor(row.doctorId));
        break;
    case ColVat:
        computeWithVat(row, settingsFor(row.doctorId));
        break;
    case ColTaxRate:
        row.taxRate = rate;
        computeFromRate(row);
        break;
    case ColTaxablePF: row.taxablePF = typed; break;
    case ColWTax: row.withholdingTax = typed; break;
    case ColNet: row.net = typed; break;
    default: break;
    }
    return true;
}

bool DoctorPaymentLogic::save()
{
    bool stored = false;
    claimChanged_ = false;
    if (!acceptsClaim(site_, IDNumber)) {
        // nothing is stored
    } else if (ORNumber.isEmpty()) {
        ui::Prompt::message(QStringLiteral("Payment Not Saved.. Provide ORNUMBER"), QString(), ui::Prompt::Icon::Information);
    } else if (!findReceipt()) {
        // Only a receipt the cashier recorded carries payments.
        ui::Prompt::message(shared::receiptNotFound(c_, shared::lookupClientName(), shared::lookupHospitalAccountNum()), QString());
    } else {
        const QString receipt = ORNumber.trimmed();
        // Questions first. A doctor already paid under another receipt keeps that payment unless
        // the clerk agrees to move it. A payment of 0.00 is no payment: it takes back the doctor's
        // payment under this receipt, and is recorded for no doctor not paid under it.
        QVector<int> toStore;
        QVector<int> notPaid;
        for (int i = 0; i < rows.size(); ++i) {
            const DoctorPaymentRow &r = rows[i];
            if (!r.entered)
                continue;
            const bool paidHere = r.storedReceipt == receipt && !r.storedPayment.isZero();
            if (r.payment.isZero()) {
                // Taking back a recorded payment is asked, naming it; No leaves it as stored.
                const QString paidOn = r.storedDate.isValid() ? QStringLiteral(" on %1").arg(r.storedDate.toString(QStringLiteral("MM/dd/yyyy")))
                                                              : QString();
                if (!paidHere)
                    notPaid.append(i);
                else if (ui::Prompt::yesNo(QStringLiteral("%1 was paid %2 under OR # %3%4. Do you want to take this payment back? It is then "
                                                          "recorded as 0.00.")
                                               .arg(r.doctorName.trimmed(), r.storedPayment.display(), receipt, paidOn),
                                           QStringLiteral("MESSAGE"), ui::Prompt::Answer::No))
                    toStore.append(i);
                continue;
            }
            if (!r.storedReceipt.isEmpty() && r.storedReceipt != receipt && !r.storedPayment.isZero()
                && !ui::Prompt::yesNo(QStringLiteral("%1 was paid %2 under OR # %3. A doctor's fee carries one payment: do you want to record "
                                                     "%5 under OR # %4 in its place? The %2 under OR # %3 is then no longer recorded.")
                                          .arg(r.doctorName.trimmed(), r.storedPayment.display(), r.storedReceipt, receipt, r.payment.display()),
                                      QStringLiteral("MESSAGE"), ui::Prompt::Answer::No))
                continue;
            toStore.append(i);
        }
        // A stored payment of the claim whose tax the doctors' payments under its receipt change is
        // changed with them only when the clerk agrees, both figures named, and the question says
        // before it is answered where No leaves no room for them (the receipt, or the payment's own
        // figures).
        PaymentStore store(c_, site_);
        QMap<QString, Money> after = store.doctorsByReceipt(IDNumber);
        const QMap<QString, Money> before = after;
        for (const int i : std::as_const(toStore)) {
            const DoctorPaymentRow &r = rows[i];
            if (!r.storedReceipt.isEmpty())
                after[r.storedReceipt] -= r.storedPayment;
            if (!r.payment.isZero())
                after[receipt] += r.payment;
        }
        const Money amount = *receiptAmount;
        // What the receipt takes of them: what is left of it, less the tax PhilHealth withheld of
        // them where no payment of the claim under it carries that tax (their own cheque): it is
        // kept as a payment of no categories that the doctors' payments bring.
        const Money more = after.value(receipt) - before.value(receipt);
        const Money left = shared::receiptLeft(c_, receipt, amount);
        const QVector<DoctorsTax> newTax = toStore.isEmpty() ? QVector<DoctorsTax>() : store.newDoctorsTax(IDNumber, before, after);
        Money withheld;
        for (const DoctorsTax &t : newTax)
            if (t.receipt == receipt)
                withheld += t.tax;
        const auto fits = [&](Money freed) { return shared::receiptOverdrawn(receipt, amount, left + withheld + freed, more).isEmpty(); };
        QVector<TaxFollow> follows;
        // The doctors' tax kept alone follows them as it was proposed, unasked: it is theirs.
        QVector<TaxFollow> agreed;
        QString refusal;
        if (!toStore.isEmpty()) {
            for (TaxFollow f : store.taxFollows(IDNumber, before, after)) {
                if (f.doctorsTaxOnly() && !f.typed) {
                    agreed.append(f);
                    continue;
                }
                // The claim's payment under this receipt: with its tax as stored the receipt may not
                // take the doctors' payments, with the tax of both it may (PhilHealth paid them less it).
                if (f.receipt == receipt && f.noRefusal.isEmpty() && !fits(Money()) && fits(f.amountBefore() - f.amountAfter()))
                    f.noRefusal = QStringLiteral("only %1 is left of OR # %2 (%3) for them, and they come to %4: PhilHealth paid them less "
                                                 "their tax, which Yes puts on the hospital's payment")
                                      .arg(left.display(), receipt, amount.display(), more.display());
                // A tax typed from the remittance stays unless it cannot.
                if (!f.typed || !f.noRefusal.isEmpty())
                    follows.append(f);
            }
            Money freed;
            for (const QVector<TaxFollow> *list : {&follows, &agreed})
                for (const TaxFollow &f : *list)
                    if (f.receipt == receipt)
                        freed += f.amountBefore() - f.amountAfter();
            // A receipt that takes them whatever the clerk answers is refused before anything is asked.
            if (!fits(freed)) {
                refusal = shared::receiptOverdrawn(receipt, amount, left, more);
                if (withheld.isPositive())
                    refusal += QStringLiteral(" With the tax PhilHealth withheld of them (%1) kept beside them, they take %2 of it.")
                                   .arg(withheld.display(), (more - withheld).display());
                if (freed.isPositive())
                    refusal += QStringLiteral(" Claim %1's payment under it taking their tax (%2 more of it free) would not make room for them "
                                              "either.")
                                   .arg(IDNumber.trimmed(), freed.display());
            }
        }
        if (refusal.isEmpty())
            for (const TaxFollow &f : std::as_const(follows)) {
                const bool yes = ui::Prompt::message(PaymentStore::taxFollowQuestion(f), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Question,
                                                     ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No)
                                 == ui::Prompt::Answer::Yes;
                if (yes) {
                    agreed.append(f);
                } else if (!f.noRefusal.isEmpty()) {
                    // No keeps the payment, which cannot keep the doctors' payments: the way
                    // through is named.
                    refusal = QStringLiteral("The doctors' payments were not saved: with claim %1's payment under OR # %2 kept at Tax %3 and "
                                             "Payment %4, %5. Save again and answer Yes to store Tax %6 and Payment %7.")
                                  .arg(f.idNum, f.receipt, f.taxBefore.display(), f.amountBefore().display(), f.noRefusal, f.taxAfter.display(),
                                       f.amountAfter().display());
                    break;
                }
            }
        if (!refusal.isEmpty()) {
            // The entries stay for the clerk to correct or save again.
            ui::Prompt::message(refusal, QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning);
        } else if (!toStore.isEmpty()) {
            AdditionalClass ops(&c_);
            try {
                opened().save(c_, [&] {
                    // The opener's payments of the day, as it noted them: noted again below.
                    bool dayAsNoted = false;
                    if (sharedDay_ && sharedDay_->isNoted()) {
                        try {
                            sharedDay_->lockUnchanged(c_);
                            dayAsNoted = true;
                        } catch (const db::RowsChangedError &) {
                            // changed elsewhere: the opener's save refuses, naming it
                        }
                    }
                    const shared::ReceiptCharge charge(c_, receipt, amount);
                    // Each payment whose tax counts them stays one payment of what was paid there.
                    QVector<QPair<QString, QString>> taxed;
                    for (const QString &r : before.keys() + after.keys())
                        if (before.value(r) != after.value(r))
                            taxed.append({IDNumber, r});
                    const shared::TaxedPaymentsCheck figures(c_, taxed);
                    for (const int i : std::as_const(toStore)) {
                        const DoctorPaymentRow &r = rows[i];
                        // A payment taken back keeps the date it was paid (none: none): no report
                        // lists a 0.00 payment as paid on the day it was taken back.
                        const bool takenBack = r.payment.isZero();
                        ops.storePaymentDoctor({IDNumber, ORNumber, r.doctorId.trimmed(), r.payment, takenBack ? r.storedDate : DatePaid, r.withholdingTax,
                                                r.net, r.vat, r.taxablePF, r.taxRate, user_},
                                               site_);
                    }
                    for (const TaxFollow &f : std::as_const(agreed))
                        store.applyTaxFollow(f);
                    for (const DoctorsTax &t : newTax)
                        store.recordDoctorsTax(IDNumber, t, DatePaid, user_);
                    figures.check();
                    charge.check();
                    if (dayAsNoted)
                        sharedDay_->noteSaved(c_);
                });
                stored = true;
                // The tax kept as a payment of no categories is told, as what the receipt now carries.
                for (const DoctorsTax &t : newTax)
                    ui::Prompt::message(PaymentStore::doctorsTaxNote(IDNumber, t), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
                for (const int i : std::as_const(toStore)) {
                    rows[i].entered = false;
                    rows[i].storedReceipt = receipt;
                    rows[i].storedPayment = rows[i].payment;
                    if (!rows[i].payment.isZero())
                        rows[i].storedDate = DatePaid;
                }
            } catch (const suite::ClaimChangedError &e) {
                claimChanged_ = true;
                suite::showClaimChanged(e);
                // The dialog goes on with the claim as stored now, noted on its own when it loads
                // the rows again (a retry goes through); the window sharing the claim shows it again.
                if (&opened() != &own_)
                    opened().noteRefused();
                shared_ = nullptr;
            } catch (const db::RowsChangedError &e) {
                // A payment asked about changed meanwhile: nothing stored, the rows as stored now.
                claimChanged_ = true;
                ui::showRowsChanged(e);
            } catch (const shared::ReceiptOverdrawnError &e) {
                // The entries stay for the clerk to lower.
                ui::Prompt::message(e.message(), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning);
            } catch (const shared::PaymentFiguresError &e) {
                ui::Prompt::message(e.message(), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning);
            } catch (const db::Error &) {
                // Nothing was stored: the clerk is told what failed, not to check the entries.
                ui::reportHandlerError(std::current_exception(), QStringLiteral("Save Doctor Payment"));
            }
        }
        if (!notPaid.isEmpty()) {
            // Said once the others are stored (or refused), so that the clerk knows what is recorded.
            QStringList names;
            for (const int i : std::as_const(notPaid)) {
                names << rows[i].doctorName.trimmed();
                rows[i].entered = false;
            }
            ui::Prompt::message(QStringLiteral("A Payment of 0.00 is no payment: nothing was recorded under OR # %1 for %2.")
                                    .arg(receipt, names.join(QStringLiteral(", "))),
                                QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
        }
    }
    shared::SaveLog(c_, user_, QStringLiteral("Save Doctor Payment"), IDNumber.trimmed());
    return stored;
}

} // namespace payments
