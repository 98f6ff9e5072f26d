/*
 * Shows and saves the dates on which a claim was received, first filed or refiled.
 * LoadReceivedInfo keeps the claim's record in shown_, and save compares against it before writing
 * one date column. The claim's refiled tag is read again inside the save and decides which column
 * that is. receiptRecords and receiptRows hold the comparison apart from the class, so a list of
 * claims can use the same check.
 */
#include "claims/transmittal/PHICReceivedLogic.h"

#include "claims/transmittal/FollowUpRows.h"
#include "platform/db/Connection.h"
#include "platform/db/KeptRow.h"
#include "platform/db/Recordset.h"

#include <QDateTime>

namespace claims::transmittal {

namespace {
// A stored date; invalid for none (NULL or the unset date).
QDate storedDay(const QVariant &v)
{
    const QDate d = db::toDateTime(v).date();
    // Years up to 1900 count as no date, so a stored 01/01/1900 shows as empty.
    return d.isValid() && d.year() > 1900 ? d : QDate();
}
QString day(const QVariant &v) { return storedDay(v).toString(QStringLiteral("MM/dd/yyyy")); }
const QString kReceipt = QStringLiteral("SELECT TagRefiled, PHICReceived, PHICRefiledReceived FROM Medicare..tbMedPatient WHERE IDNum = ?");
} // namespace

db::ShownRows receiptRecords(db::Connection &c, const QStringList &idNums)
{
    db::ShownRows rows;
    for (const QString &id : idNums) {
        const db::Recordset rs =
            c.open(QStringLiteral("SELECT TagRefiled, PHICReceived, PHICRefiledReceived FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id.trimmed()});
        // A claim without a row adds no record, so the result can be shorter than idNums.
        if (rs.isEmpty())
            continue;
        db::ShownRecord r{claimKey(id), {}};
        r.add(QStringLiteral("its refiling"), rs.toInt(QStringLiteral("TagRefiled")) == 1 ? QStringLiteral("refiled") : QStringLiteral("not refiled"))
            .add(QStringLiteral("the date received"), day(rs.value(QStringLiteral("PHICReceived"))))
            .add(QStringLiteral("the re-filed date received"), day(rs.value(QStringLiteral("PHICRefiledReceived"))));
        rows << r;
    }
    return rows;
}

db::LoadedRows receiptRows(const QString &subject, const QStringList &idNums, const db::ShownRows &shown)
{
    // The ids are captured by value because the reader can run after the caller's list is gone.
    db::LoadedRows rows(subject, QStringLiteral("Medicare..tbMedPatient"), [idNums](db::Connection &c) { return receiptRecords(c, idNums); });
    rows.note(shown);
    return rows;
}

PHICReceivedLogic::Received PHICReceivedLogic::read(const QString &idNum)
{
    Received r;
    const db::Recordset rs = c_.open(kReceipt, {idNum});
    if (rs.RecordCount() == 0)
        return r;
    r.refiled = rs.toInt(QStringLiteral("TagRefiled")) == 1;
    r.stored = storedDay(rs.value(QStringLiteral("PHICReceived")));
    r.refiledStored = storedDay(rs.value(QStringLiteral("PHICRefiledReceived")));
    return r;
}

PHICReceivedLogic::Received PHICReceivedLogic::LoadReceivedInfo(const QString &idNum)
{
    Received r;
    // Both reads share one read transaction, so that the dates returned and the record kept for
    // the check belong together.
    c_.readTransaction([&] {
        r = read(idNum);
        shown_ = receiptRecords(c_, {idNum});
    });
    shownId_ = idNum.trimmed();
    return r;
}

bool PHICReceivedLogic::save(const QString &idNum, const QDate &received, const QDate &refiledReceived)
{
    // A claim this window did not show is saved unchecked (only the lock is taken).
    const bool shown = shownId_ == idNum.trimmed();
    db::LoadedRows check = receiptRows(QStringLiteral("the receipt of claim %1").arg(idNum.trimmed()), {idNum}, shown_);
    // shown_ describes another claim here, or none, and would be compared with the wrong record.
    if (!shown)
        check.forget();
    bool refiled = false;
    check.save(c_, [&] {
        // Read inside the checked save, so the refiled tag and the stored date are those the
        // update is based on.
        const db::Recordset rs = c_.open(kReceipt, {idNum});
        if (rs.isEmpty())
            return;
        refiled = rs.toInt(QStringLiteral("TagRefiled")) == 1;
        // Only one of the two dates is used: a refiled claim ignores received, and the others
        // ignore refiledReceived.
        const QString column = refiled ? QStringLiteral("PHICRefiledReceived") : QStringLiteral("PHICReceived");
        const QVariant stored = rs.value(column);
        const QVariant kept = db::keptDay(stored, refiled ? refiledReceived : received);
        // An unchanged day comes back equal to the stored value, so no update is sent.
        if (kept != stored)
            c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET %1 = ? WHERE IDNum = ?").arg(column), {kept, idNum});
    });
    // Without this, a second save from the same window would meet its own first change as a
    // difference.
    if (shown)
        shown_ = check.noted(); // this window's own save is not another's
    // Also false when the claim has no row, as the tag was then never read.
    return refiled;
}

} // namespace claims::transmittal
