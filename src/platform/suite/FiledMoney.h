#pragma once
// A claim in a transmittal, or one PhilHealth paid something of, was filed and paid with its
// money: its case rates (packages, multipliers, hospital parts, professional fees and totals),
// PhilHealth's part of each row of its charges and their total (the hospital part), and each
// doctor's PhilHealth fee (claim form 2's lines and the computation's rows). A save changes that
// money only after the clerk answered Yes to a question that names the transmittal, the payments
// and every change; No stores nothing.
//
// The guard is kept once, where every save of a claim passes: the claim's lock
// (suite::lockClaimForSave, the first step inside every save's transaction) notes the money of a
// filed claim, and the same transaction, before it commits, compares what it would store. A change
// nobody agreed to throws db::AskFirst: the transaction rolls back, the question is asked with
// nothing held, and on Yes the save runs again with the clerk's word (db::Connection::transaction).
// So no window, dialog or command opened later (a Save enabled, a re-split, the fee writer, Remove
// Doctor, Recompute) is a road around it. A window that asks a question of its own first that
// names the transmittal and the payments (Recompute) gives the word beforehand (agreeBeforehand).
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

namespace suite::filed_money {

// One figure of the claim's money as the question names it.
struct Figure {
    QString key;   // stable: "firstCaseRate", "philHealth0", "doctor:D001", ...
    QString label; // as the clerk reads it: "the first case rate", "Dr. SANTOS's PhilHealth fee"
    QString value; // as the clerk reads it: "package 31 x 1: 10,500.00 + 4,500.00"
    bool operator==(const Figure &) const = default;
};

// The claim's money as stored now, in a fixed order.
QVector<Figure> moneyOf(db::Connection &c, const QString &idNum);

// A figure that differs between two readings: label, before and after (a figure present on one
// side only reads "none" on the other).
struct Change {
    QString label, before, after;
};
QVector<Change> changes(const QVector<Figure> &before, const QVector<Figure> &after);

// Where the claim was filed and what PhilHealth paid of it; empty (filed() false) for a claim in no
// transmittal and not paid.
struct Filing {
    bool transmitted = false;
    QString transmittal; // its batch number; empty where the claim is in a transmittal not numbered
    bool paid = false;
    QString payments; // "7,000.00 under receipt OR204501", the doctors' payments beside it
    bool filed() const { return transmitted || paid; }
};
Filing filingOf(db::Connection &c, const QString &idNum);

// "Claim 2400307 is in transmittal batch no: 12 and PhilHealth paid 7,000.00 under receipt OR1.
// This save changes the money it was filed with: ... Save the changes? (No saves nothing.)"
QString question(const QString &idNum, const Filing &filing, const QVector<Change> &changes);

// Inside a save's transaction, at the claim's lock: notes the money of a filed claim, to be
// compared before the transaction commits (nothing for a claim neither transmitted nor paid).
void watch(db::Connection &c, const QString &idNum);

// The clerk agreed beforehand, to a question of the window's own naming the transmittal and the
// payments, that the next save of the claim on this connection changes its money.
void agreeBeforehand(db::Connection &c, const QString &idNum);
// The same for every claim the next transaction writes: the sample database, which writes its
// claims in the order its maker chose, their filings and payments among them.
void agreeForEveryClaim(db::Connection &c);

} // namespace suite::filed_money
