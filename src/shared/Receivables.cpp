/*
 * Holds the arithmetic and the SQL fragments by which claims and payments are judged. The money
 * functions work on the figures passed in, while the SQL functions return text for a caller to
 * place in its own statement. The direct-filer checks take the claim's kind from its trimmed
 * number. The refusal functions return an empty text when there is nothing to refuse.
 */
#include "shared/Receivables.h"

#include "shared/lookups/ClaimId.h"

namespace shared {

Money claimBalance(Money claimed, Money received, Money refunded) { return claimed - received + refunded; }

PaymentStanding paymentStanding(Money claimed, Money received)
{
    const Money left = claimed - received;
    // A claim of 1,000.00 with 900.00 received leaves 100.00 and is Under; with 1,100.00 received
    // it leaves -100.00 and is Over.
    return left.isPositive() ? PaymentStanding::Under : left.isZero() ? PaymentStanding::Fully : PaymentStanding::Over;
}

bool isCaseRatePackage(const QString &packageId)
{
    bool ok = false;
    const double n = packageId.trimmed().toDouble(&ok);
    return ok && n > 1;
}

QString paymentFiguresRefusal(Money categories, Money amount, Money tax, const QString &payment, Money taxedDoctors, const QString &note)
{
    const QString four = QStringLiteral("Room and Board, Drugs, Xray/Lab/Others and OR");
    QString why;
    // The first failing test supplies the message. A negative taxedDoctors adds nothing to the tax
    // limit. With categories 1,000.00, amount 900.00 and tax 80.00 the last test fails, as 980.00
    // is not 1,000.00, and the message gives 920.00 as the Payment.
    if (categories.isNegative())
        why = QStringLiteral("%1 make %2, below 0.00: they are what PhilHealth paid.").arg(four, categories.display());
    else if (tax.isNegative())
        why = QStringLiteral("the Tax %1 is below 0.00: it is what PhilHealth withheld.").arg(tax.display());
    else if (tax > categories + (taxedDoctors.isPositive() ? taxedDoctors : Money()))
        why = taxedDoctors.isPositive()
                  ? QStringLiteral("the Tax %1 is more than %2 (%3) and the doctors' payments under the receipt (%4) make, %5: PhilHealth "
                                   "withholds the tax from what it paid, so a payment's tax is at most what was paid under its receipt.")
                        .arg(tax.display(), four, categories.display(), taxedDoctors.display(), (categories + taxedDoctors).display())
                  : QStringLiteral("the Tax %1 is more than %2 make, %3: PhilHealth withholds the tax from what it paid, so a payment's tax is at "
                                   "most its categories.")
                        .arg(tax.display(), four, categories.display());
    else if (amount + tax != categories)
        why = QStringLiteral("Payment %1 and Tax %2 make %3, but %4 make %5: the Payment is what they make less the Tax, %6.")
                  .arg(amount.display(), tax.display(), (amount + tax).display(), four, categories.display(), (categories - tax).display());
    if (why.isEmpty())
        return {};
    // Two of the reasons start in lower case to follow a payment's name and colon; without a name
    // the reason opens the message and needs a capital.
    if (payment.isEmpty())
        why[0] = why[0].toUpper();
    else
        why = payment + QStringLiteral(": ") + why;
    if (!note.isEmpty())
        why += QLatin1Char(' ') + note;
    return why + QStringLiteral(" Nothing was saved.");
}

QString anyPaymentCondition(const QString &claimColumn)
{
    // Pass a column qualified by the outer statement's table or alias: a bare IDNum would bind to
    // the inner tables and compare each row with itself.
    return QStringLiteral("(EXISTS (SELECT 1 FROM Medicare..tbMedPayment paid WHERE paid.IDNum = %1) "
                          "OR EXISTS (SELECT 1 FROM Medicare..tbMedDoctors fee WHERE fee.IDNum = %1 AND COALESCE(fee.Payment, 0) <> 0))")
        .arg(claimColumn);
}

QString hospitalPartSql(const QString &claimColumn) { return QStringLiteral("HospitalPart(%1)").arg(claimColumn); }

QString actualChargesSql(const QString &claimColumn) { return QStringLiteral("ActualCharges(%1)").arg(claimColumn); }

bool paymentsForDirectFilers(const QString &site) { return site == QLatin1String("TWQ"); }

bool hospitalReceivable(const QString &idNum, const QString &site)
{
    return claimKindOf(idNum.trimmed()) != ClaimKind::DirectFiling || paymentsForDirectFilers(site);
}

QString paymentRefusal(const QString &idNum, bool takesDirectFilers)
{
    if (takesDirectFilers || claimKindOf(idNum.trimmed()) != ClaimKind::DirectFiling)
        return {};
    return QStringLiteral("You can't post payments for direct filers.");
}

} // namespace shared
