/*
 * Fills a test database with a small, fixed set of claims that the follow-up window tests share.
 * seedFollowUp writes each row through insert, which turns a space-separated column list and a
 * list of values into a parameterised statement, while php and at build the money and date values.
 * It needs an open connection, so fixtures call it after DbTest::SetUp. Tests refer to the claims
 * by number and rely on their exact dates and amounts, so a changed row can break several of them.
 */
#pragma once
// Claims for the follow-up windows' tests: three membership types; claims transmitted on
// 03/10/2026 (ABAD and O'NEIL of type 1, CRUZ already received, DELA CRUZ refiled, YU of type 2),
// one not transmitted (UY); forms 1 for ABAD and CRUZ (cancelled); computations and payments
// that make ABAD unpaid, YU under-paid with a breakdown and DELA CRUZ under-paid without one.
#include "platform/db/Connection.h"
#include "platform/db/Money.h"

#include <QDateTime>

namespace followup_test {

// Values must match the columns in number and order. For example, "code Name" with {1, "SSS"} runs
// INSERT INTO Medicare..tbmedtype (code, Name) VALUES (?, ?). Only the values are bound; the table
// and column names go into the statement as written.
inline void insert(db::Connection &c, const QString &table, const QString &columns, const QVariantList &values)
{
    const QStringList cols = columns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList marks(cols.size(), QStringLiteral("?"));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))), values);
}

inline QVariant php(qint64 pesos) { return shared::Money::fromPesos(pesos).toVariant(); }
inline QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, min, s)); }

inline void seedFollowUp(db::Connection &c)
{
    c.execute("DELETE FROM Medicare..tbmedtype");
    for (const auto &t : {QVariantList{1, "SSS"}, QVariantList{2, "GSIS"}, QVariantList{3, "OWWA"}})
        insert(c, "Medicare..tbmedtype", "code Name", t);
    const QDateTime sent = at(2026, 3, 10, 9, 30);
    const QString cols = "IDNum LastName FirstName MemberNumber MemberType TransDate PHICReceived TagRefiled AdmDate dcrdate";
    insert(c, "Medicare..tbMedPatient", cols, {"A1", "ABAD", "ANA", "M-1", "1", sent, QVariant(), 0, at(2026, 3, 1), at(2026, 3, 5)});
    insert(c, "Medicare..tbMedPatient", cols, {"A2", "CRUZ", "BEN", "M-2", "1", sent, at(2026, 3, 12, 8), 0, at(2026, 3, 1), at(2026, 3, 5)});
    insert(c, "Medicare..tbMedPatient", cols, {"A3", "DELA CRUZ", "CARL", "M-3", "1", sent, at(2026, 2, 20, 8), 1, at(2026, 1, 1), at(2026, 1, 5)});
    insert(c, "Medicare..tbMedPatient", cols, {"A4", "YU", "DAN", "M-4", "2", sent, QVariant(), 0, at(2026, 3, 1), at(2026, 3, 5)});
    // The apostrophe in this name makes any statement that pastes names in unescaped fail.
    insert(c, "Medicare..tbMedPatient", cols, {"A5", "O'NEIL", "EVE", "M-5", "1", sent, QVariant(), 0, at(2026, 3, 1), at(2026, 3, 5)});
    insert(c, "Medicare..tbMedPatient", cols, {"U1", "UY", "FAY", "M-6", "1", QVariant(), QVariant(), 0, at(2026, 3, 1), at(2026, 3, 10)});
    insert(c, "Medicare..tbMedForm1", "IDNum MemberNumber Form1Date Cancelled", {"A1", "M-1", at(2026, 3, 6), "0"});
    insert(c, "Medicare..tbMedForm1", "IDNum MemberNumber Form1Date Cancelled CancelledRemarks", {"A2", "M-2", at(2026, 3, 6), "1", "WRONG MEMBER"});
    // Amounts computed against paid: A1 has 10,000 and no payment, A4 has 5,000 against 2,000, and
    // A3 has 3,000 against 1,000.
    insert(c, "Medicare..tbMedActual", "IDNum MedRoomBoard MedDrug", {"A1", php(6000), php(4000)});
    insert(c, "Medicare..tbMedActual", "IDNum MedRoomBoard MedDrug", {"A4", php(3000), php(2000)});
    insert(c, "Medicare..tbMedActual", "IDNum MedRoomBoard MedDrug", {"A3", php(2000), php(1000)});
    insert(c, "Medicare..tbMedPayment", "IDNum PaymentOrder Amount RoomBoardAmt", {"A4", 1, php(2000), php(2000)});
    insert(c, "Medicare..tbMedPayment", "IDNum PaymentOrder Amount", {"A3", 1, php(1000)});
}

} // namespace followup_test
