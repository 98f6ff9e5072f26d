#include "claims/transmittal/CancellationLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace claims::transmittal {

void CancellationLogic::load()
{
    rows_ = rowsOf(c_.call(QStringLiteral("Medicare..Medic_SearchListWithPHIC"), {QString()}));
    pendingRow_ = -1;
    setShowCancelled(showCancelled_);
}

void CancellationLogic::setShowCancelled(bool on)
{
    showCancelled_ = on;
    for (ListRow &row : rows_)
        if (row.cell(Flag) == QLatin1String("1"))
            row.hidden = !on;
}

CancellationLogic::Step CancellationLogic::doubleClick(int row)
{
    if (row < 0 || row >= rows_.size())
        return Step::None;
    if (!cancelled(row)) {
        pendingRow_ = row;
        pendingRemarks_ = rows_[row].cell(Remarks);
        rows_[row].set(Flag, QStringLiteral("1"));
        return Step::AskReason;
    }
    rows_[row].set(Flag, QStringLiteral("0"));
    rows_[row].set(Remarks, QString());
    store(row, false);
    return Step::TakenBack;
}

void CancellationLogic::confirm(int row, const QString &reason)
{
    if (row < 0 || row >= rows_.size())
        return;
    rows_[row].set(Remarks, reason.trimmed());
    rows_[row].set(Flag, QStringLiteral("1"));
    store(row, true);
    rows_[row].hidden = true;
    pendingRow_ = -1;
}

void CancellationLogic::abandon(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    if (row == pendingRow_) {
        rows_[row].set(Flag, QStringLiteral("0"));
        rows_[row].set(Remarks, pendingRemarks_);
    }
    pendingRow_ = -1;
}

void CancellationLogic::store(int row, bool cancel)
{
    const QString id = rows_[row].cell(AdmNo);
    const QString remarks = rows_[row].cell(Remarks);
    const QString flag = cancel ? QStringLiteral("1") : QStringLiteral("0");
    const QDateTime now = c_.serverNow();
    c_.transaction([&] {
        if (site_.qualityObjective)
            c_.execute(QStringLiteral("UPDATE Medicare..tbQualityObjective SET Remarks = ?, CancelForm1 = ? WHERE IDNum = ?"), {remarks, flag, id});
        if (cancel)
            c_.execute(QStringLiteral("UPDATE Medicare..tbMedForm1 SET Cancelled = '1', CancelledRemarks = ?, CancelledBy = ?, CancelledDate = ? "
                                      "WHERE IDNum = ?"),
                       {remarks, employee_, now, id});
        else
            c_.execute(QStringLiteral("UPDATE Medicare..tbMedForm1 SET Cancelled = '0', CancelledRemarks = ?, UncancelledBy = ?, "
                                      "UncancelledDate = ? WHERE IDNum = ?"),
                       {remarks, employee_, now, id});
    });
}

int CancellationLogic::searchColumn(const QString &entry)
{
    if (entry == QLatin1String("LastName"))
        return PatientName;
    if (entry == QLatin1String("Adm. #"))
        return AdmNo;
    if (entry == QLatin1String("Member #"))
        return MemberNo;
    return -1;
}

int CancellationLogic::search(const QString &entry, const QString &text) const
{
    const int col = searchColumn(entry);
    return col < 0 ? -1 : findPrefix(rows_, col, text);
}

} // namespace claims::transmittal
