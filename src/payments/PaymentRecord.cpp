/*
 * Computes the 2 % tax withheld from an insurer payment and keeps a claim's rows in tbMedPayment
 * in step with the doctors' payments in tbMedDoctors. When those change, the caller compares two
 * doctorsByReceipt maps: taxFollows finds stored payments whose tax should move, for
 * taxFollowQuestion and applyTaxFollow, while newDoctorsTax finds receipts with no payment to
 * carry it, for recordDoctorsTax. A new payment goes through insertPayment, whose order
 * updateAllocation then needs to store the categories. The store's methods share one connection
 * and the site's rules. Apart from deleteListedPayments, none opens a transaction, so the caller
 * must group the lock, the checks and the writes.
 */
#include "payments/PaymentRecord.h"

#include "platform/db/Connection.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowLock.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimLibrary.h"
#include "shared/Receivables.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/DayReReceipt.h"

#include <QSet>

namespace payments {

using shared::Rounding;

// Half-even rounding decides the centavo: 2 % of 1,234.25 is 24.685 and gives 24.68, where
// categoryChangeTax gives 24.69. taxAfterDoctors tests for equality with this result, so a change
// of rounding here would make taxes already stored look typed.
Money computedTax(Money gross, const PaymentSiteRules &site)
{
    if (site.noWithholdingTax)
        return Money();
    return gross.percent(2, 1, Rounding::HalfEven);
}

QString taxProposalNote(Money hospitalGross, bool caseRateClaim, Money taxedDoctors, const QString &receipt, const PaymentSiteRules &site)
{
    // With a hospital part of 100.00 and doctors' payments of 4,900.00 the tax is 2 % of 5,000.00,
    // 100.00, so the note appears. With 4,899.00 it is 99.98, less than the part, and the answer
    // is empty. A site that withholds nothing has a tax of 0.00 and never gets past the next test.
    const Money tax = netRuleTax(hospitalGross, caseRateClaim, taxedDoctors, site);
    if (!caseRateClaim || !taxedDoctors.isPositive() || !hospitalGross.isPositive() || tax < hospitalGross)
        return {};
    // %6 is what the claim takes of the receipt as a whole: for 100.00 and 4,900.00 taxed 100.00
    // the Payment (%5) is 0.00 and the claim takes 4,900.00.
    return QStringLiteral("The 2 % tax of the hospital's part (%1) and of the doctors' payments under OR # %2 (%3) is %4, all of the "
                          "hospital's part and more: PhilHealth withholds the doctors' tax from the hospital's part, so the Payment is %5. "
                          "With the doctors' payments the claim takes %6 of OR # %2, what PhilHealth paid less the tax. If PhilHealth withheld "
                          "another tax, type it in Tax.")
        .arg(hospitalGross.display(), receipt.trimmed(), taxedDoctors.display(), tax.display(), (hospitalGross - tax).display(),
             (hospitalGross + taxedDoctors - tax).display());
}

QString doctorsNotRecordedHint(bool caseRateClaim, Money categories, Money tax, Money taxedDoctors, const QString &receipt)
{
    // A tax within the categories needs no doctors' payments to explain it, so a tax equal to them
    // gets no hint either.
    if (!caseRateClaim || taxedDoctors.isPositive() || tax <= categories)
        return {};
    return QStringLiteral("Under a case rate the Tax counts the doctors' payments under OR # %1 too, which PhilHealth paid less their tax, "
                          "but none is recorded under it yet. Record them first (View Doctor), then this payment with the remittance's tax; or "
                          "save this payment with the tax of its own part now, and answer Yes when the doctors' payments ask to count them.")
        .arg(receipt.trimmed());
}

Money taxAfterDoctors(Money tax, Money hospitalGross, Money before, Money after, const PaymentSiteRules &site)
{
    // Equality with the proposal for `before` is the sole sign that the windows computed the tax.
    // A hospital part of 1,000.00 with doctors going from 500.00 to 800.00 takes 30.00 to 36.00; a
    // tax of 31.00 stays 31.00. The case-rate flag is passed as true, so the caller must have made
    // sure the claim has one.
    return tax == netRuleTax(hospitalGross, true, before, site) ? netRuleTax(hospitalGross, true, after, site) : tax;
}

QString receiptDeletionQuestion(const QString &idNum, const QString &receipt, const QVector<QPair<QDate, Money>> &shown, const QString &left)
{
    // One payment that leaves nothing behind needs no warning. An empty list with something left
    // still asks, which is why the branch below copes with no first element.
    if (shown.size() < 2 && left.isEmpty())
        return {};
    const auto day = [](const QDate &date) { return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QStringLiteral("(no date)"); };
    // The blank line belongs to the text about what is left, so the question has no gap when there
    // is none.
    const QString after = left.isEmpty() ? QString() : QStringLiteral("\n\n") + left;
    if (shown.size() < 2) {
        const QString which = shown.isEmpty() ? QString() : QStringLiteral(" of %1 (%2)").arg(shown[0].second.display(), day(shown[0].first));
        return QStringLiteral("Delete removes the payment%1 of claim %2 under OR # %3.%4\n\nDo you want to delete it? No deletes nothing.")
            .arg(which, idNum.trimmed(), receipt.trimmed(), after);
    }
    QStringList lines;
    for (const auto &[date, figure] : shown)
        lines << QStringLiteral("    %1    %2").arg(day(date), figure.display());
    // The first arg call fills %1 to %3 together. Each later call fills the lowest number still
    // open, so the count must come before the text left: %4, then %5.
    return QStringLiteral("Delete removes every payment of claim %1 under OR # %2, not only the one selected:\n%3%5\n\nDo you want to delete "
                          "these %4 payments? No deletes none of them.")
        .arg(idNum.trimmed(), receipt.trimmed(), lines.join(QLatin1Char('\n')))
        .arg(shown.size())
        .arg(after);
}

QDate latestPaymentDay(db::Connection &c, const QDate &shown)
{
    // Takes the later of the two clocks: with the workstation on the 14th and the server on the
    // 15th, the 15th is offered. A shown date of the 16th raises it to the 16th; an invalid one is
    // ignored.
    QDate latest = std::max(QDate::currentDate(), c.serverToday());
    if (shown.isValid())
        latest = std::max(latest, shown);
    return latest;
}

// Looks at no site rule, so the caller decides where this tax applies. Its result can differ by a
// centavo from netRuleTax, and taxAfterDoctors then treats it as a typed tax and leaves it alone.
Money categoryChangeTax(Money gross)
{
    return gross.percent(2, 1, Rounding::HalfAway);
}

void PaymentStore::lockClaim(const QString &idNum)
{
    // The lock lasts as long as the caller's transaction, so it has to be taken inside one and
    // before the reads it is to protect.
    suite::lockClaimForSave(c_, idNum.trimmed());
}

bool PaymentStore::ORExists(const QString &idNum, const QString &receipt)
{
    return !c_.open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?"),
                    {idNum.trimmed(), receipt.trimmed()})
                .isEmpty();
}

bool PaymentStore::ORTaken(const QString &idNum, const QString &receipt)
{
    // The row holding the doctors' tax alone does not count as taken, because insertPayment reuses
    // that row instead of adding a second one.
    return ORExists(idNum, receipt) && !shared::doctorsTaxOnly(c_, idNum, receipt);
}

std::pair<int, Money> PaymentStore::doctorsTaxOnly(const QString &idNum, const QString &receipt)
{
    const std::optional<int> order = shared::doctorsTaxOnly(c_, idNum, receipt);
    if (!order)
        return {0, Money()};
    // recordDoctorsTax stores this Amount as the tax with a minus sign, so a tax of 100.00 reads
    // back as -100.00.
    return {*order, Money::fromVariant(c_.scalar(QStringLiteral("SELECT Amount FROM Medicare..tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?"),
                                                 {idNum.trimmed(), *order}))};
}

void PaymentStore::dropDoctorsTaxOnly(const QString &idNum, const QString &receipt)
{
    // The deletion goes by the row's own order rather than by receipt, so that a payment just
    // moved onto the same receipt is not removed with it.
    if (const std::optional<int> order = shared::doctorsTaxOnly(c_, idNum, receipt))
        c_.execute(QStringLiteral("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?"), {idNum.trimmed(), *order});
}

bool PaymentStore::HasPayment(const QString &idNum, const QString &receipt, int paymentOrder)
{
    // Both conditions must hold: order 1 answers false even when the receipt already has a payment
    // of the claim.
    return ORExists(idNum, receipt) && paymentOrder > 1;
}

std::optional<PaymentDetails> PaymentStore::LoadPaymentDetails(const QString &idNum, const QString &receipt, int paymentOrder)
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, Tax, Amount, APVNum FROM Medicare..tbMedPayment "
                                                    "WHERE IDNum = ? AND ORNumber = ? AND PaymentOrder = ?"),
                                     {idNum.trimmed(), receipt.trimmed(), paymentOrder});
    // Nothing is answered when no row has this claim, receipt and order together, so a payment
    // since moved to another receipt is not loaded under the old one.
    if (rs.isEmpty())
        return std::nullopt;
    PaymentDetails d;
    d.allocation = {rs.money(QStringLiteral("RoomBoardAmt")), rs.money(QStringLiteral("DrugAmt")), rs.money(QStringLiteral("OthersAmt")),
                    rs.money(QStringLiteral("ORAmt"))};
    d.tax = rs.money(QStringLiteral("Tax"));
    d.amount = rs.money(QStringLiteral("Amount"));
    d.apvNumber = rs.text(QStringLiteral("APVNum"));
    return d;
}

std::optional<Allocation> PaymentStore::GetPaymentAllocation(const QString &idNum)
{
    // Claim form 2's five rows as every form reads them (a computed claim's a to d its
    // computation's): the payment's four categories take rows a to d, and row e's PhilHealth part
    // (medicines bought and examinations done outside, where they count in the charges) goes with
    // the drugs, so that the allocation is the whole hospital part the claim claims.
    const std::optional<suite::charge_homes::ClaimFormCharges> rows = suite::charge_homes::readClaimForm(c_, idNum.trimmed());
    if (!rows)
        return std::nullopt;
    const auto &h = rows->hospital;
    // Row e is added to the drugs only when the outside purchases are part of the charges: drugs
    // of 2,000.00 and a row e of 500.00 give 2,500.00, otherwise 2,000.00.
    return Allocation{h[0], h[1] + (rows->outsideInCharges ? h[4] : Money()), h[2], h[3]};
}

Money PaymentStore::SumDoctorPayments(const QString &idNum, const QString &receipt)
{
    // The inner COALESCE counts a fee line without a payment as 0; the outer one gives 0 when no
    // line matches, where SUM alone would give NULL.
    return Money::fromVariant(c_.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = ?"),
                                        {idNum.trimmed(), receipt.trimmed()}));
}

bool PaymentStore::carriesDoctorsTax(const QString &idNum, const QString &receipt, int paymentOrder)
{
    return shared::firstPaymentUnder(c_, idNum, receipt, paymentOrder);
}

Money PaymentStore::taxedDoctors(const QString &idNum, const QString &receipt, int paymentOrder)
{
    return shared::doctorsTaxedOn(c_, idNum, receipt, paymentOrder);
}

bool PaymentStore::otherPaymentUnder(const QString &idNum, const QString &receipt, int paymentOrder)
{
    return !c_.open(QStringLiteral("SELECT PaymentOrder FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ? AND NOT PaymentOrder = ?"),
                    {idNum.trimmed(), receipt.trimmed(), paymentOrder})
                .isEmpty();
}

// Changes the fee lines alone. The Tax of payments under either receipt is not touched here, so
// the caller must bring it into line through taxFollows and newDoctorsTax.
void PaymentStore::moveDoctors(const QString &idNum, const QString &from, const QString &to)
{
    db::lockKey(c_, db::lockKeyOf(shared::dayReReceiptLock())); // not while a re-receipt checks and moves them
    c_.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET ornumber = ? WHERE IDNum = ? AND ornumber = ?"), {to.trimmed(), idNum.trimmed(), from.trimmed()});
}

QMap<QString, Money> PaymentStore::doctorsByReceipt(const QString &idNum)
{
    QMap<QString, Money> out;
    // Lines with a NULL receipt number are grouped with the blank ones and left out below, since
    // no payment can carry their tax.
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(ornumber, '') AS ornumber, COALESCE(SUM(COALESCE(Payment, 0)), 0) AS Payment "
                                                    "FROM Medicare..tbMedDoctors WHERE IDNum = ? GROUP BY COALESCE(ornumber, '')"),
                                     {idNum.trimmed()});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        // Receipts are trimmed after the grouping, so two groups that differ only by spaces can
        // meet under one key. The sum is therefore added to the entry, not assigned.
        const QString receipt = db::valueText(rs.valueAt(r, 0)).trimmed();
        if (!receipt.isEmpty())
            out[receipt] += Money::fromVariant(rs.valueAt(r, 1));
    }
    return out;
}

QVector<TaxFollow> PaymentStore::taxFollows(const QString &idNum, const QMap<QString, Money> &before, const QMap<QString, Money> &after)
{
    QVector<TaxFollow> out;
    const QString id = idNum.trimmed();
    if (!shared::isCaseRateClaim(c_, id))
        return out;
    // Both maps are needed: a receipt may have lost its last doctor's payment or just gained its
    // first. A receipt missing from one side reads as 0.00.
    QStringList receipts = before.keys() + after.keys();
    receipts.removeDuplicates();
    for (const QString &receipt : std::as_const(receipts)) {
        const Money was = before.value(receipt), now = after.value(receipt);
        if (was == now)
            continue;
        // The lowest order under the receipt is the payment that carries the doctors' tax; later
        // payments there are not to follow.
        const db::Recordset rows = c_.open(QStringLiteral("SELECT PaymentOrder, COALESCE(Amount, 0) AS Amount, COALESCE(Tax, 0) AS Tax, "
                                                          "COALESCE(RoomBoardAmt, 0) + COALESCE(DrugAmt, 0) + COALESCE(OthersAmt, 0) + COALESCE(ORAmt, 0) "
                                                          "AS Categories FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ? ORDER BY PaymentOrder LIMIT 1"),
                                           {id, receipt});
        // A receipt with no payment of the claim has no tax to adjust; newDoctorsTax covers that
        // case.
        if (rows.isEmpty())
            continue;
        TaxFollow f;
        f.idNum = id;
        f.receipt = receipt;
        f.paymentOrder = rows.valueAt(0, 0).toInt();
        f.taxBefore = Money::fromVariant(rows.valueAt(0, 2));
        // What was paid is fixed and only its split moves: a Payment of 970.00 with a Tax of 30.00
        // is a gross of 1,000.00, and a new tax of 36.00 leaves 964.00.
        f.gross = Money::fromVariant(rows.valueAt(0, 1)) + f.taxBefore;
        f.doctorsBefore = was;
        f.doctorsAfter = now;
        const Money proposed = netRuleTax(f.gross, true, now, site_);
        f.taxAfter = taxAfterDoctors(f.taxBefore, f.gross, was, now, site_);
        // An unchanged result normally means the tax was typed. It can also mean that both
        // proposals round to the same centavo; taxAfter is then still equal to taxBefore after the
        // next step, and the row is skipped.
        f.typed = f.taxAfter == f.taxBefore;
        if (f.typed)
            f.taxAfter = proposed;
        // The categories set the limit for the old tax: with categories of 50.00 and doctors'
        // payments falling from 4,000.00 to 0.00, a stored tax of 81.00 exceeds the 50.00 left, so
        // noRefusal is filled. A negative doctors' total does not lower that limit.
        const Money categories = Money::fromVariant(rows.valueAt(0, 3));
        // A row that would not be one payment of its categories with the new tax (an earlier
        // version's row stored apart from them) stays as it is, and so does a tax that is already
        // the one proposed.
        if (f.taxAfter == f.taxBefore || !shared::paymentFiguresRefusal(categories, f.amountAfter(), f.taxAfter, {}, now).isEmpty())
            continue;
        // A tax above what PhilHealth paid under the receipt once the doctors' payments are as they
        // will be cannot stay.
        if (f.taxBefore > categories + (now.isPositive() ? now : Money()))
            f.noRefusal = QStringLiteral("its Tax %1 would be more than its categories (%2) and the doctors' payments under OR # %3 (%4) make, "
                                         "what PhilHealth paid under it")
                              .arg(f.taxBefore.display(), categories.display(), receipt, now.display());
        out.append(f);
    }
    return out;
}

Money PaymentStore::pendingDoctorsTax(const QString &idNum, const QString &receipt, Money doctors)
{
    // Once the claim has a payment under the receipt its tax is already counted in that row, so
    // granting room for it again would count it twice.
    if (!doctors.isPositive() || !shared::isCaseRateClaim(c_, idNum.trimmed()) || ORExists(idNum, receipt))
        return {};
    // The hospital's payment that is to carry the tax can still come under this receipt only while
    // some of the hospital's part is unpaid.
    const std::optional<Allocation> part = GetPaymentAllocation(idNum);
    // A hospital part of 10,000.00 with 10,000.00 already paid leaves no payment to come, so
    // nothing is pending. The same holds for a claim whose part cannot be read.
    if (!part || shared::claimPaymentTotal(c_, QString(), idNum) >= part->gross())
        return {};
    return computedTax(doctors, site_);
}

QString PaymentStore::pendingPaymentsNote(const QString &receipt, const QString &idNum)
{
    // Gathers the doctors' payments of the other claims on this receipt, one sum for each claim,
    // in claim order so that the note reads the same each time.
    const db::Recordset rs = c_.open(QStringLiteral("SELECT IDNum, COALESCE(SUM(COALESCE(Payment, 0)), 0) AS Payment FROM Medicare..tbMedDoctors "
                                                    "WHERE ornumber = ? AND NOT IDNum = ? GROUP BY IDNum ORDER BY IDNum"),
                                     {receipt.trimmed(), idNum.trimmed()});
    QString out;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString claim = db::valueText(rs.valueAt(r, 0)).trimmed();
        const Money doctors = Money::fromVariant(rs.valueAt(r, 1));
        // Claims that already have a payment here, or have no case rate, come back as 0.00 and are
        // not named.
        const Money pending = pendingDoctorsTax(claim, receipt, doctors);
        if (pending.isPositive())
            out += QStringLiteral(" Claim %1's doctors' payments under OR # %2 (%3) stand on it whole until its hospital payment, which "
                                  "carries their tax (%4), is posted: post claim %1's payment first and the receipt has room by that tax.")
                       .arg(claim, receipt.trimmed(), doctors.display(), pending.display());
    }
    return out;
}

bool PaymentStore::newPaymentPays(const QString &idNum, const QString &receipt, const Allocation &categories, Money payment)
{
    // Order 0 stands for a payment not stored yet, so the doctors count only if the claim has none
    // under the receipt. A positive Payment is accepted without that read.
    return payment.isPositive() || paysSomething(categories, payment, taxedDoctors(idNum, receipt, 0));
}

QVector<DoctorsTax> PaymentStore::newDoctorsTax(const QString &idNum, const QMap<QString, Money> &before, const QMap<QString, Money> &after)
{
    QVector<DoctorsTax> out;
    if (site_.noWithholdingTax || !shared::isCaseRateClaim(c_, idNum.trimmed()))
        return out;
    // Walks `after` alone, since a receipt that lost all its doctors' payments brings no tax. A
    // tax that rounds to nothing is left out too: 2 % of 0.25 is 0.005, which becomes 0.00.
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        const Money tax = computedTax(it.value(), site_);
        if (it.value() == before.value(it.key()) || !tax.isPositive() || ORExists(idNum, it.key()))
            continue;
        out.append({it.key(), it.value(), tax});
    }
    return out;
}

void PaymentStore::recordDoctorsTax(const QString &idNum, const DoctorsTax &t, const QDate &datePaid, const QString &user)
{
    const QDateTime day(datePaid, QTime(0, 0));
    // The doctors' payments must already be stored under the receipt. For 5,000.00 taxed 100.00
    // the net is -100.00 and net plus tax is 0.00, which insertPayment accepts only because it
    // finds those payments.
    const int order = insertPayment({idNum, -t.tax, t.receipt, t.tax, day, user});
    // Uses the order just answered, and states the categories as zero: they are what marks the row
    // as tax alone.
    updateAllocation(idNum, t.receipt, Allocation(), t.tax, day, user, order, QString());
}

QString PaymentStore::doctorsTaxNote(const QString &idNum, const DoctorsTax &t)
{
    // The figures follow from the two stored ones: payments of 5,000.00 with a tax of 100.00 show
    // a Payment of -100.00 and a receipt carrying 4,900.00.
    return QStringLiteral("PhilHealth paid the doctors' payments under OR # %1 (%2) less their tax, %3. With no hospital payment of claim %4 "
                          "under OR # %1 to carry it, that tax is kept as the claim's payment under it of no categories (Tax %3, Payment %5), "
                          "so that OR # %1 carries %6. A hospital payment of the claim posted under OR # %1 later takes its place, its Tax "
                          "counting them.")
        .arg(t.receipt, t.doctors.display(), t.tax.display(), idNum.trimmed(), (-t.tax).display(), (t.doctors - t.tax).display());
}

QString PaymentStore::doctorsLeftByDeletion(const QString &idNum, const QString &receipt, std::optional<Money> receiptAmount)
{
    const QString id = idNum.trimmed(), r = receipt.trimmed();
    const db::Recordset first = c_.open(QStringLiteral("SELECT PaymentOrder, COALESCE(Tax, 0) AS Tax FROM Medicare..tbMedPayment WHERE IDNum = ? AND "
                                                       "ORNumber = ? ORDER BY PaymentOrder LIMIT 1"),
                                        {id, r});
    if (first.isEmpty())
        return {};
    // The first row's order is passed because taxedDoctors gives the doctors' payments for that
    // one alone; a later order would give 0.00 and hide the warning.
    const Money doctors = taxedDoctors(id, r, first.toInt(QStringLiteral("PaymentOrder")));
    if (!doctors.isPositive())
        return {};
    QString text = QStringLiteral("Claim %1's doctors' payments under OR # %2 (%3) stay on it: PhilHealth paid them less their tax, which the Tax "
                                  "of the payment deleted (%4) carries.")
                       .arg(id, r, doctors.display(), first.money(QStringLiteral("Tax")).display());
    if (receiptAmount) {
        const Money deleted = Money::fromVariant(
            c_.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Amount, 0)), 0) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?"), {id, r}));
        // Deleting a negative Payment raises what the receipt carries. If it carries 4,900.00
        // against a cheque of 4,900.00 and the row deleted holds -100.00, it ends 100.00 over.
        const Money over = shared::receiptCarried(c_, r) - deleted - *receiptAmount;
        if (over.isPositive())
            text += QStringLiteral(" Once it is deleted OR # %1 carries %2 more than its cheque (%3).").arg(r, over.display(), receiptAmount->display());
    }
    return text + QStringLiteral(" To put the receipt right, post a payment of the claim under OR # %1 again, its Tax counting them (a Tax "
                                 "alone where the hospital's part was paid under another receipt), or take the doctors' payments back under "
                                 "View Doctor.")
                      .arg(r);
}

// The old Amount and Tax stand in the WHERE clause, so a row changed since the question was asked
// matches nothing and the exception stops the caller's transaction instead of overwriting newer
// figures.
void PaymentStore::applyTaxFollow(const TaxFollow &f)
{
    if (f.doctorsTaxOnly() && f.taxAfter.isZero()) {
        // The doctors' tax alone goes with the last of their payments: no payment of nothing stays.
        const int n = c_.execute(QStringLiteral("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ? AND PaymentOrder = ? AND ORNumber = ? AND Amount = ? "
                                                "AND Tax = ?"),
                                 {f.idNum, f.paymentOrder, f.receipt, f.amountBefore().toVariant(), f.taxBefore.toVariant()});
        if (n == 0)
            throw db::RowsChangedError(QStringLiteral("Claim %1's payment under OR # %2").arg(f.idNum, f.receipt),
                                       {QStringLiteral("it no longer holds Tax %1 and Payment %2").arg(f.taxBefore.display(), f.amountBefore().display())},
                                       false);
        return;
    }
    // Amount and Tax change together so that their sum stays the gross; the categories are left as
    // they are, since they add up to that same gross.
    const int n = c_.execute(QStringLiteral("UPDATE Medicare..tbMedPayment SET Amount = ?, Tax = ? WHERE IDNum = ? AND PaymentOrder = ? AND ORNumber = ? "
                                            "AND Amount = ? AND Tax = ?"),
                             {f.amountAfter().toVariant(), f.taxAfter.toVariant(), f.idNum, f.paymentOrder, f.receipt, f.amountBefore().toVariant(),
                              f.taxBefore.toVariant()});
    if (n == 0)
        throw db::RowsChangedError(QStringLiteral("Claim %1's payment under OR # %2").arg(f.idNum, f.receipt),
                                   {QStringLiteral("it no longer holds Tax %1 and Payment %2").arg(f.taxBefore.display(), f.amountBefore().display())}, false);
}

QString PaymentStore::taxFollowQuestion(const TaxFollow &f)
{
    // `typed` picks the reason given, so the clerk can tell a tax entered by hand from one the
    // windows computed.
    const QString why = f.typed ? QStringLiteral("The Tax of claim %1's payment under it, %2, was typed")
                                      .arg(f.idNum, f.taxBefore.display())
                                : QStringLiteral("The Tax of claim %1's payment under it was computed with the doctors' payments as they were").arg(f.idNum);
    // When noRefusal is filled, No also gives up the doctors' payments, and the question has to
    // say so before the clerk answers.
    const QString no = f.noRefusal.isEmpty()
                           ? QStringLiteral("No keeps Tax %1 and Payment %2 as stored. The doctors' payments are saved either way.")
                                 .arg(f.taxBefore.display(), f.amountBefore().display())
                           : QStringLiteral("No keeps Tax %1 and Payment %2 as stored, and then the doctors' payments are not saved: %3.")
                                 .arg(f.taxBefore.display(), f.amountBefore().display(), f.noRefusal);
    // All seven texts go in through one arg call, so a percent sign and digit inside an inserted
    // text is not taken for a place to fill.
    return QStringLiteral("The doctors' payments under OR # %1 go from %2 to %3. %4; with them as they will be it would be %5, and the "
                          "Payment %6.\n\nDo you want to change the stored payment? Yes stores Tax %5 and Payment %6; %7")
        .arg(f.receipt, f.doctorsBefore.display(), f.doctorsAfter.display(), why, f.taxAfter.display(), f.amountAfter().display(), no);
}

// Refuses a payment of nothing first, then reuses the row of the doctors' tax alone if there is
// one, and otherwise calls the insert procedure. No categories are sent on either path: the caller
// passes them to updateAllocation with the order answered here.
int PaymentStore::insertPayment(const NewPayment &p)
{
    // The row's categories are its Payment and Tax (shared::paymentFiguresRefusal).
    if (!newPaymentPays(p.idNum, p.receipt, Allocation{p.net + p.tax, {}, {}, {}}, p.net))
        throw shared::PaymentFiguresError(noPaymentText());
    // The payment PhilHealth made with the doctors' payments under the receipt: it takes the place
    // of their tax kept alone there, and its Tax counts them.
    if (const std::optional<int> taxOnly = shared::doctorsTaxOnly(c_, p.idNum, p.receipt)) {
        // The receipt is given as both old and new, so the row keeps its place and order while its
        // net, tax and date become those of the new payment.
        editPaymentWithTax({p.idNum, *taxOnly, p.net, p.tax, p.datePaid, p.receipt, p.receipt, p.user});
        return *taxOnly;
    }
    const QString date = p.datePaid.toString(QStringLiteral("MM/dd/yyyy"));
    // The two kinds of site expect the same six values in a different order. They go by position,
    // so the lists must not be merged or reordered.
    const QVariantList args = site_.taxInPaymentProcedures
                                  ? QVariantList{p.idNum.trimmed(), p.net.toVariant(), date, p.receipt.trimmed(), p.user, p.tax.text()}
                                  : QVariantList{p.idNum.trimmed(), p.net.toVariant(), p.receipt.trimmed(), p.tax.text(), date, p.user};
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_InsertPayment"), args);
    return rs.toInt(QStringLiteral("PaymentOrder"));
}

void PaymentStore::editPayment(const PaymentEdit &p)
{
    QVariantList args{p.idNum.trimmed(), p.net.toVariant(), p.datePaid.toString(QStringLiteral("MM/dd/yyyy")), p.receipt.trimmed(),
                      p.receiptBefore, p.user, QString::number(p.paymentOrder)};
    // Where the site's procedure takes no tax, this edit does not send it, and updateAllocation is
    // the call that does.
    if (site_.taxInPaymentProcedures)
        args << p.tax.text();
    c_.call(QStringLiteral("Medicare..Medic_EditPayment"), args);
}

// Sends the tax whatever the site's rules say, unlike editPayment; insertPayment depends on that
// when it takes over a row whose old tax must be replaced.
void PaymentStore::editPaymentWithTax(const PaymentEdit &p)
{
    // The tax stands fifth and goes as a number: that is how the procedure tells this list from
    // the single-claim screen's eight values at site HUQ.
    c_.call(QStringLiteral("Medicare..Medic_EditPayment"),
            {p.idNum.trimmed(), p.net.toVariant(), p.datePaid.toString(QStringLiteral("MM/dd/yyyy")), p.receipt.trimmed(),
             p.tax.toVariant(), p.receiptBefore, p.user, QString::number(p.paymentOrder)});
}

// Sends the categories and the tax but not the net, so the net must come from the insert or edit
// beside it and equal the categories less this tax.
void PaymentStore::updateAllocation(const QString &idNum, const QString &receipt, const Allocation &a, Money tax, const QDateTime &datePaid,
                                    const QString &user, int paymentOrder, const QString &apvNumber)
{
    c_.call(QStringLiteral("Medicare..Medic_UpdatePaymentRoomDrugOthers"),
            {idNum.trimmed(), receipt.trimmed(), a.roomBoard.toVariant(), a.drugs.toVariant(), a.others.toVariant(), a.operatingRoom.toVariant(),
             tax.toVariant(), datePaid.toString(QStringLiteral("MM/dd/yyyy")), user, QString::number(paymentOrder), apvNumber.trimmed()});
}

void PaymentStore::deletePayments(const QString &idNum, const QString &receipt)
{
    // The receipt goes untrimmed, the same text deleteListedPayments compares with the stored
    // rows, so the check and the deletion work from one spelling.
    c_.call(QStringLiteral("Medicare..Medic_DeletePayments"), {idNum.trimmed(), receipt});
}

namespace {
// Both the rows the list showed and the rows read again pass through here, so they are formatted
// alike and a difference between them is a real change.
db::ShownRows shownPayments(const QVector<ListedPayment> &payments)
{
    db::ShownRows out;
    for (const ListedPayment &p : payments) {
        db::ShownRecord r{QStringLiteral("Payment %1").arg(p.paymentOrder), {}};
        r.add(QStringLiteral("the O.R. number"), p.receipt.trimmed())
            .add(QStringLiteral("the date paid"), p.datePaid.isValid() ? p.datePaid.toString(QStringLiteral("MM/dd/yyyy")) : QString())
            .add(QStringLiteral("the amount"), p.amount.display());
        out.append(r);
    }
    return out;
}
} // namespace

void PaymentStore::deleteListedPayments(const QString &idNum, const QString &receipt, const QVector<ListedPayment> &listed,
                                        const std::function<void()> &alongside)
{
    const QString id = idNum.trimmed();
    // The orders let the check find a listed payment even after it was moved to another receipt.
    QSet<int> orders;
    for (const ListedPayment &p : listed)
        orders.insert(p.paymentOrder);
    // What the deletion takes (the payments under the receipt) and what the list showed under it.
    db::LoadedRows shown(QStringLiteral("the payments of claim %1 under O.R. %2").arg(id, receipt.trimmed()), QString(),
                         [id, receipt, orders](db::Connection &c) {
                             // Reads all the claim's payments and then keeps those under the
                             // receipt or listed before. If the list held orders 1 and 3, a new
                             // order 4 under the receipt shows up as added, and order 3 moved
                             // elsewhere shows up with its other receipt.
                             const db::Recordset rs = c.open(QStringLiteral("SELECT PaymentOrder, ORNumber, DatePaid, COALESCE(Amount, 0) AS Amount "
                                                                            "FROM Medicare..tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder"),
                                                             {id});
                             QVector<ListedPayment> now;
                             for (int r = 0; r < rs.RecordCount(); ++r) {
                                 const int order = rs.valueAt(r, 0).toInt();
                                 const QString under = db::valueText(rs.valueAt(r, 1));
                                 if (under == receipt || orders.contains(order))
                                     now.append({order, under, db::toDateTime(rs.valueAt(r, 2)).date(), Money::fromVariant(rs.valueAt(r, 3))});
                             }
                             return shownPayments(now);
                         });
    shown.note(shownPayments(listed));
    // The order matters: the claim is locked, the rows are compared with the list, and only then
    // deleted. Comparing before the lock would let another workstation add a payment in between.
    // `alongside` runs last in the same transaction, so if it throws the deletion is undone as
    // well.
    c_.transaction([&] {
        lockClaim(id);
        shown.lockUnchanged(c_);
        deletePayments(id, receipt);
        if (alongside)
            alongside();
    });
}

void PaymentStore::reReceipt(const QDate &date, const QString &receipt, Money receiptAmount)
{
    // The date is sent as month/day/year text, as in the other payment procedures, and the amount
    // as a number.
    c_.call(QStringLiteral("Medic_UpdateAllPaymentsWithOR"), {date.toString(QStringLiteral("MM/dd/yyyy")), receipt, receiptAmount.toVariant()});
}

} // namespace payments
