// Sample data of the claim follow-up lists: a claim transmitted today and one refiled, so that
// "View Transmitted Claims" and "By Batch" list claims on opening; a received date; a cancelled
// form 1; a partial payment that makes a claim under-paid for the batch denial; the quality
// objective rows of the transmitted claims. All of it is made up and marked as such by the
// sample claims it touches.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include <algorithm>

namespace server::demo {

namespace {

void seedFollowUp(db::Connection &c, const SampleOptions &)
{
    const QDate today = c.serverToday();
    const db::Recordset sent = c.open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedPatient WHERE TransDate IS NOT NULL ORDER BY IDNum"));
    QStringList transmitted;
    for (int r = 0; r < sent.RecordCount(); ++r)
        transmitted << db::valueText(sent.valueAt(r, 0));
    // Two computed, untransmitted claims go out today: the first is refiled today, after its first
    // filing two days after its discharge, which PhilHealth received three days later.
    const db::Recordset computed = c.open(QStringLiteral("SELECT t.IDNum, t.dcrdate FROM Medicare..tbMedPatient t JOIN Medicare..tbMedActual a ON a.IDNum = t.IDNum "
                                                         "WHERE t.TransDate IS NULL ORDER BY t.IDNum LIMIT 2"));
    for (int r = 0; r < computed.RecordCount(); ++r) {
        const QString id = db::valueText(computed.valueAt(r, 0));
        if (r == 0) {
            const QDate discharged = db::toDateTime(computed.valueAt(r, 1)).date();
            const QDate filed = std::min(discharged.addDays(2), today.addDays(-4)), received = std::min(filed.addDays(3), today.addDays(-1));
            c.call(QStringLiteral("Medic_UpdateTransmittal"), {id, QStringLiteral("CLERK01"), filed.toString(QStringLiteral("MM/dd/yyyy")), false, 1, QStringLiteral("O")});
            c.call(QStringLiteral("Medic_UpdateTransmittal"), {id, QStringLiteral("CLERK01"), today.toString(QStringLiteral("MM/dd/yyyy")), true, 1, QStringLiteral("O")});
            // as the window of the date received records it
            c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET PHICReceived = ? WHERE IDNum = ?"), {QDateTime(received, QTime(10, 0)), id});
        } else {
            c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransDate = ?, TagRefiled = 0 WHERE IDNum = ?"), {daysAgo(today, 0, 9, 30), id});
        }
        transmitted << id;
    }
    if (!transmitted.isEmpty()) {
        // The first earlier transmittal was received by PhilHealth the day after.
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET PHICReceived = ? WHERE IDNum = ? AND PHICReceived IS NULL"),
                  {daysAgo(today, 1, 15), transmitted.first()});
    }
    // A partial payment on the last transmitted claim: under-paid, with a breakdown.
    if (transmitted.size() > 1) {
        const QString id = transmitted.last();
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?"), {id}).toInt() == 0)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, RoomBoardAmt) VALUES (?, 1, ?, ?, ?, ?)"),
                      {id, QStringLiteral("OR-SAMPLE-1"), daysAgo(today, 0, 11), amountValue(php(500)), amountValue(php(500))});
    }
    for (const QString &id : transmitted)
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbQualityObjective WHERE IDNum = ?"), {id}).toInt() == 0)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbQualityObjective (IDNum, Remarks, CancelForm1) VALUES (?, '', '0')"), {id});
    // One form 1 stands cancelled, for "Show Cancelled Form 1".
    const QVariant form1 = c.scalar(QStringLiteral("SELECT IDNum FROM Medicare..tbMedForm1 ORDER BY IDNum DESC LIMIT 1"));
    if (!form1.isNull())
        c.execute(QStringLiteral("UPDATE Medicare..tbMedForm1 SET Cancelled = '1', CancelledRemarks = 'SAMPLE: FILED UNDER THE WRONG MEMBER', "
                                 "CancelledBy = 'SAMPLE', CancelledDate = ? WHERE IDNum = ?"),
                  {daysAgo(today, 3, 14), form1});
}

const SeedRegistrar kFollowUp(250, "sample claim follow-up: transmitted today, received, cancelled form 1, part payment", &seedFollowUp);

} // namespace

} // namespace server::demo
