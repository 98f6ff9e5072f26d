/*
 * Works out what a re-receipt of one day's payments would move, without changing a row, and words
 * the result for the clerk. dayReReceiptMoves builds the list of moves from the payment and doctor
 * tables; describeDayMoves and the two refusal texts read that same list. dayReReceiptCause goes
 * the other way and cuts a finished refusal back to its reason, so it depends on the exact wording
 * of the refusals. The functions keep no state between calls.
 */
#include "shared/lookups/DayReReceipt.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QRegularExpression>

namespace shared {

// Only names the lock. The functions below do not take it, so a caller that goes on to move
// payments must hold it before it reads the moves.
QString dayReReceiptLock() { return QStringLiteral("Medicare..tbMedPayment re-receipt"); }

QVector<DayMove> dayReReceiptMoves(db::Connection &c, const QDate &day, const QString &receipt)
{
    const QDateTime from(day, QTime(0, 0));
    // The day runs from midnight up to, but not including, the next midnight: a payment stored at
    // 23:59:59 counts, one at 00:00 the next day does not. A NULL receipt is turned into '' in the
    // filter too, because NOT (NULL = ?) is not true and such a payment would drop out of the
    // list.
    const db::Recordset rs = c.open(QStringLiteral("SELECT IDNum, COALESCE(ORNumber, '') AS ORNumber, COUNT(*) AS n, COALESCE(SUM(COALESCE(Amount, 0)), 0) AS Amount, "
                                                   "COALESCE(SUM(COALESCE(Tax, 0)), 0) AS Tax "
                                                   "FROM Medicare..tbMedPayment WHERE DatePaid >= ? AND DatePaid < ? AND NOT COALESCE(ORNumber, '') = ? "
                                                   "GROUP BY IDNum, COALESCE(ORNumber, '') ORDER BY IDNum, COALESCE(ORNumber, '')"),
                                    {from, from.addDays(1), receipt.trimmed()});
    QVector<DayMove> moves;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        DayMove m;
        m.idNum = db::valueText(rs.valueAt(r, 0)).trimmed();
        m.from = db::valueText(rs.valueAt(r, 1)).trimmed();
        m.payments = rs.valueAt(r, 2).toInt();
        m.amount = Money::fromVariant(rs.valueAt(r, 3));
        m.tax = Money::fromVariant(rs.valueAt(r, 4));
        // The doctors' payments go where no payment of the claim of another day stays under it.
        const QVariant id = rs.valueAt(r, 0), before = rs.valueAt(r, 1);
        // An empty result means that no payment of another day keeps the receipt. With one receipt
        // on payments of March 3 and March 4, re-receipting March 3 finds the other payment, and
        // the doctors' payments stay. A payment without a receipt stops at the first test, so no
        // doctors' rows are matched on a blank number. The id and receipt are bound as stored, not
        // as trimmed for display.
        m.doctorsGo = !m.from.isEmpty()
                      && c.open(QStringLiteral("SELECT PaymentOrder FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ? "
                                               "AND NOT (DatePaid >= ? AND DatePaid < ?)"),
                                {id, before, from, from.addDays(1)})
                             .isEmpty();
        if (m.doctorsGo)
            m.doctors = Money::fromVariant(c.scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) FROM Medicare..tbMedDoctors "
                                                                   "WHERE IDNum = ? AND ornumber = ?"),
                                                    {id, before}));
        moves.append(m);
    }
    return moves;
}

QStringList describeDayMoves(const QVector<DayMove> &moves)
{
    QStringList lines;
    for (const DayMove &m : moves) {
        const QString where = m.from.isEmpty() ? QStringLiteral("under no OR #") : QStringLiteral("under OR # %1").arg(m.from);
        const QString figures = QStringLiteral("%1 (Payment %2, Tax %3)").arg((m.amount + m.tax).display(), m.amount.display(), m.tax.display());
        QString line = m.payments == 1 ? QStringLiteral("Claim %1: its payment of %2 %3").arg(m.idNum, figures, where)
                                       : QStringLiteral("Claim %1: its %2 payments of %3 in all %4").arg(m.idNum).arg(m.payments).arg(figures, where);
        if (m.doctorsGo && !m.doctors.isZero())
            line += QStringLiteral(", with its doctors' payments of %1").arg(m.doctors.display());
        lines << line;
    }
    return lines;
}

QString dayReReceiptRefusal(const QDate &day, const QString &receipt, Money amount, Money left, const QVector<DayMove> &moves)
{
    // Adds net amounts and the doctors' payments that go along, but no tax. A payment of 7,000.00
    // with tax 142.86 and doctors' payments of 2,000.00 adds 9,000.00, although its line shows
    // 7,142.86 and 2,000.00.
    Money taken;
    for (const DayMove &m : moves)
        taken += m.taken();
    const QString leftOf = left.isPositive() ? QStringLiteral("%1 of it is left").arg(left.display()) : QStringLiteral("nothing of it is left");
    return QStringLiteral("The payments of %1 cannot all go under OR # %2 (%3): %4, and they come to %5:\n%6\n\nNothing was moved, so nothing "
                          "was saved.")
        .arg(day.toString(QStringLiteral("MM/dd/yyyy")), receipt.trimmed(), amount.display(), leftOf, taken.display(),
             describeDayMoves(moves).join(QLatin1Char('\n')));
}

QString dayReReceiptFiguresRefusal(db::Connection &c, const QDate &day, const QString &receipt, const QString &figures, const QVector<DayMove> &moves)
{
    // The incoming text may already end in its own closing sentence; that is cut off because this
    // refusal adds a longer one.
    QString why = figures.trimmed();
    if (why.endsWith(QStringLiteral(" Nothing was saved.")))
        why.chop(int(QStringLiteral(" Nothing was saved.").size()));
    QStringList staying;
    for (const DayMove &m : moves) {
        // Only a move whose doctors' payments stay behind can explain the excess tax; a payment
        // without a receipt has none recorded under it.
        if (m.doctorsGo || m.from.isEmpty())
            continue;
        const Money doctors = Money::fromVariant(c.scalar(
            QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = ?"), {m.idNum, m.from}));
        if (doctors.isPositive())
            staying << QStringLiteral("claim %1's doctors' payments under OR # %2 (%3) stay there with its payment of another day, so its tax of "
                                      "them cannot go along")
                           .arg(m.idNum, m.from, doctors.display());
    }
    if (!staying.isEmpty())
        why += QStringLiteral(" (") + staying.join(QStringLiteral("; ")) + QLatin1Char(')');
    return QStringLiteral("The payments of %1 cannot all go under OR # %2: %3 Nothing was moved, so nothing was saved.")
        .arg(day.toString(QStringLiteral("MM/dd/yyyy")), receipt.trimmed(), why);
}

QString dayReReceiptCause(const QString &refusal)
{
    // The bracketed amount is optional because only one of the two refusals has it. Text without
    // this opening is left as it is.
    static const QRegularExpression opening(QStringLiteral("^The payments of \\S+ cannot all go under OR # \\S+( \\([^)]*\\))?: "));
    QString cause = refusal.trimmed();
    cause.remove(opening);
    // The first closing that fits is cut and the loop ends. The form without a leading space is
    // for the refusal that puts its closing after a blank line; the final trim removes those line
    // breaks.
    for (const QString &closing : {QStringLiteral(" Nothing was moved, so nothing was saved."), QStringLiteral("Nothing was moved, so nothing was saved."),
                                   QStringLiteral(" Nothing was saved.")})
        if (cause.endsWith(closing)) {
            cause.chop(int(closing.size()));
            break;
        }
    return cause.trimmed();
}

} // namespace shared
