#pragma once
#include "claims/transmittal/FollowUpRows.h"
#include "claims/transmittal/TransmittalSiteRules.h"

namespace db {
class Connection;
}

namespace claims::transmittal {

// "CANCELLATION OF PHILHEALTH" (frmCancellation) without a window: the claims with a form 1, a
// cancellation in two steps (double click, then the reason and OK) and the taking back in one.
//
// Columns: 0 picture, 1 member number, 2 Adm. #, 3 patient, 4 member, 5 submitted date, 6 the
// reason, 7 "1" when cancelled.
class CancellationLogic {
public:
    enum Col { Picture = 0, MemberNo = 1, AdmNo = 2, PatientName = 3, Remarks = 6, Flag = 7 };
    enum class Step { None, AskReason, TakenBack };

    // `site`: what the hospital's site does differently; `employeeCode` the signed-in user's.
    CancellationLogic(db::Connection &c, const TransmittalSiteRules &site, QString employeeCode)
        : c_(c), site_(site), employee_(std::move(employeeCode)) {}

    // Medic_SearchListWithPHIC with an empty text; cancelled rows hidden unless shown.
    void load();
    const QVector<ListRow> &rows() const { return rows_; }
    bool cancelled(int row) const { return rows_.value(row).cell(Flag) == QLatin1String("1"); }
    bool showCancelled() const { return showCancelled_; }
    void setShowCancelled(bool on);

    // Double click (or Space) on a row: a standing form 1 is marked and the reason is asked
    // (nothing stored yet); a cancelled one is taken back at once.
    Step doubleClick(int row);
    // OK on the reason panel: stores the cancellation with the trimmed reason and hides the row.
    void confirm(int row, const QString &reason);
    // Escape on the reason panel: the row goes back to how it stood; nothing is written.
    void abandon(int row);

    // The search of the list by "LastName" (column 3), "Adm. #" (2) or "Member #" (1); -1 when
    // none matches or no entry is chosen.
    static int searchColumn(const QString &entry);
    int search(const QString &entry, const QString &text) const;

private:
    // The two statements of one change, together: the quality-objective row first at QAH. A
    // claim whose form 1 was cancelled or taken back at another workstation since the list was
    // read is refused with the one message and the list read again. False when refused.
    bool store(int row, bool cancel);

    db::Connection &c_;
    TransmittalSiteRules site_;
    QString employee_;
    QVector<ListRow> rows_;
    bool showCancelled_ = false;
    int pendingRow_ = -1;
    QString pendingRemarks_;
};

} // namespace claims::transmittal
