/*
 * Cancels a claim's form 1, or takes the cancellation back, from a list held in memory.
 * doubleClick marks a standing row and keeps it pending until confirm stores it or abandon
 * restores it; a cancelled row goes straight to store. store takes the remarks from the row
 * itself, so the row is changed first, and when another workstation got there before, it reloads
 * the list, which discards those changes.
 */
#include "claims/transmittal/CancellationLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RowsChanged.h"

namespace claims::transmittal {

void CancellationLogic::load()
{
    rows_ = rowsOf(c_.call(QStringLiteral("Medicare..Medic_SearchListWithPHIC"), {QString()}));
    // The rows are new, so a pending index from the old list would point at another claim.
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
        // Kept so that abandon can put the old remarks back.
        pendingRemarks_ = rows_[row].cell(Remarks);
        rows_[row].set(Flag, QStringLiteral("1"));
        return Step::AskReason;
    }
    rows_[row].set(Flag, QStringLiteral("0"));
    // Cleared before store, which writes the row's remarks to the database; the cancellation
    // reason is emptied there too.
    rows_[row].set(Remarks, QString());
    return store(row, false) ? Step::TakenBack : Step::None;
}

void CancellationLogic::confirm(int row, const QString &reason)
{
    if (row < 0 || row >= rows_.size())
        return;
    rows_[row].set(Remarks, reason.trimmed());
    rows_[row].set(Flag, QStringLiteral("1"));
    pendingRow_ = -1;
    // Hidden only on success: after a refusal load has replaced rows_, and this index may belong
    // to another claim or to none. The row is hidden even while cancelled ones are shown, until
    // setShowCancelled(true) or load runs.
    if (store(row, true))
        rows_[row].hidden = true;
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

bool CancellationLogic::store(int row, bool cancel)
{
    const QString id = rows_[row].cell(AdmNo);
    const QString remarks = rows_[row].cell(Remarks);
    const QString flag = cancel ? QStringLiteral("1") : QStringLiteral("0");
    // The server's clock dates the change, so workstations with different clocks agree.
    const QDateTime now = c_.serverNow();
    // The claim's form 1 as the list showed it: cancelled when this click takes it back.
    const auto shownState = [id](bool cancelled) {
        return db::ShownRows{db::ShownRecord{QStringLiteral("Claim %1").arg(id.trimmed()),
                                             {{QStringLiteral("its claim form 1"), cancelled ? QStringLiteral("cancelled") : QStringLiteral("not cancelled")}}}};
    };
    db::LoadedRows shown(QStringLiteral("claim form 1 of %1").arg(id.trimmed()), QStringLiteral("Medicare..tbMedForm1"), [id, shownState](db::Connection &c) {
        const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Cancelled, '0') AS Cancelled FROM Medicare..tbMedForm1 WHERE IDNum = ?"), {id});
        return rs.isEmpty() ? db::ShownRows{} : shownState(rs.text(QStringLiteral("Cancelled")).trimmed() == QLatin1String("1"));
    });
    // The expected state is the opposite of the change: a cancellation expects "not cancelled", a
    // taking back expects "cancelled".
    shown.note(shownState(!cancel));
    try {
        shown.save(c_, [&] {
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
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        load();
        return false;
    }
    return true;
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

// An unknown entry gives -1 without searching.
int CancellationLogic::search(const QString &entry, const QString &text) const
{
    const int col = searchColumn(entry);
    return col < 0 ? -1 : findPrefix(rows_, col, text);
}

} // namespace claims::transmittal
