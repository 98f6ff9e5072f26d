#pragma once
#include "platform/db/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

// The day's re-receipt ("Do you want to update all payments with date ... to OR # ..."): every
// payment of that date, of every claim, is given one receipt. What it moves is read here once, for
// the question that names it and for the procedure that moves it, so the two never differ.
namespace shared {

// One claim's payments of the day under one other receipt, as a re-receipt moves them, with the
// claim's doctors' payments recorded under that receipt, which go with them (PhilHealth paid them
// with the hospital's part, under one receipt) unless a payment of the claim of another day stays
// under it.
struct DayMove {
    QString idNum;
    QString from; // the receipt they leave (empty: a payment stored without one)
    int payments = 0;
    Money amount;    // their net (Amount), what the receipt they join will carry of them
    Money tax;       // their Tax: with the net, what the payment lists show of them (Amount + Tax)
    bool doctorsGo = false;
    Money doctors;   // the doctors' payments that go along
    Money taken() const { return amount + (doctorsGo ? doctors : Money()); }
};

// The lock every writer of what a re-receipt moves takes (the day's payments and the doctors'
// payments under their receipts), so that what its question showed is what it moves.
QString dayReReceiptLock();

// What re-receipting the payments dated `day` to `receipt` (its one number) moves, by claim and
// receipt; the payments already under `receipt` stay and are not listed.
QVector<DayMove> dayReReceiptMoves(db::Connection &c, const QDate &day, const QString &receipt);

// The moves as the clerk reads them, one line each, each payment by the figure the payment lists
// show (Amount + Tax) with its Payment and Tax: "Claim 2400311: its payment of 7,142.86 (Payment
// 7,000.00, Tax 142.86) under OR # OR100001, with its doctors' payments of 2,000.00".
QStringList describeDayMoves(const QVector<DayMove> &moves);

// The refusal of a re-receipt that would put more under the receipt (of `amount`, with `left` of
// it free) than is left of it, naming the receipts whose payments it counted.
QString dayReReceiptRefusal(const QDate &day, const QString &receipt, Money amount, Money left, const QVector<DayMove> &moves);
// The refusal of a re-receipt that would leave a payment it moves with a Tax above what was paid
// under its receipt (`figures`, shared::paymentFiguresRefusal's text): a case-rate payment whose tax
// counts its doctors' payments, moved while they stay under its former receipt with a payment of
// the claim of another day, which the refusal names.
QString dayReReceiptFiguresRefusal(db::Connection &c, const QDate &day, const QString &receipt, const QString &figures, const QVector<DayMove> &moves);
// What a re-receipt's refusal gives as its cause: the text without its opening ("The payments of
// ... cannot all go under OR # ...: ") and its closing sentence.
QString dayReReceiptCause(const QString &refusal);

} // namespace shared
