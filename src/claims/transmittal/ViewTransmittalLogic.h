#pragma once
#include "claims/transmittal/FollowUpRows.h"
#include "platform/db/LoadedRows.h"

#include <QDateTime>
#include <QHash>

namespace db {
class Connection;
}

namespace claims::transmittal {

// The lists of "Un/Transmitted Claims" (frmViewTransmittal) without a window: the transmitted and
// untransmitted claims of a range ("View"), and the receipt list whose ticked claims take the
// date PhilHealth received them (any other ViewType).
//
// Receipt list columns: 0 mark picture, 1 Adm. #, 2 patient, 3 member, 4 member number, 5 date
// transmitted, 6 member type, 7 PHIC received, 8 "1" when already received, 9 the mark ("1"/"0").
class ViewTransmittalLogic {
public:
    enum Col { Picture = 0, AdmNo = 1, PatientName = 2, Received = 7, AlreadyReceived = 8, Mark = 9 };

    explicit ViewTransmittalLogic(db::Connection &c) : c_(c) {}

    static bool isView(const QString &viewType) { return viewType == QLatin1String("View"); }

    // Medic_GetClaimsTransmitted for a mode ("1" to "5"), dates sent as "mm/dd/yyyy".
    QVector<ListRow> read(const QDate &first, const QDate &last, const QString &mode, const QString &type);

    // Reads the receipt list of one date and membership type (mode 5) and lays it out: marks
    // cleared, already-received rows hidden unless shown, and an empty row after a last row that
    // is already received. A list with no claim holds one empty row.
    void loadReceipt(const QDate &date, const QString &type);
    const QVector<ListRow> &receiptRows() const { return rows_; }
    bool showReceived() const { return showReceived_; }
    void setShowReceived(bool on);

    bool completeRow(int row) const;
    bool marked(int row) const { return rows_.value(row).cell(Mark) == QLatin1String("1"); }
    // The click on a row: toggles its mark; the empty row does nothing.
    void toggle(int row);
    // "Select All": marks or clears every claim row shown; hidden (already received) rows are left
    // alone, so a save cannot overwrite their recorded dates.
    void selectAll(bool on);

    // Whether the claim is a refiled claim (TagRefiled 1); false when there is no row.
    bool isRefiled(const QString &idNum);
    // Stores `received` into every marked, shown row, in one transaction: PHICReceived with date
    // and time, or PHICRefiledReceived with the date only for a refiled claim. Then reads the list
    // again (marks cleared). Returns the number of claims written. A ticked claim whose receipt
    // was saved at another workstation since the list was read refuses the whole save:
    // db::RowsChangedError names what changed, and the list is read again with the ticks kept on
    // the claims that did not change.
    int save(const QDateTime &received);

private:
    void layout();

    db::Connection &c_;
    QVector<ListRow> rows_;
    bool showReceived_ = false;
    QDate date_;
    QString type_;
    QHash<QString, db::ShownRecord> shown_; // the listed claims' receipts as read with the list
};

} // namespace claims::transmittal
