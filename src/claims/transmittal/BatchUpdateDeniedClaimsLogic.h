#pragma once
#include "claims/transmittal/FollowUpRows.h"
#include "platform/db/LoadedRows.h"

#include <QHash>

namespace db {
class Connection;
}

namespace claims::transmittal {

// "Batch Update Claims for Denial" (frmBatchUpdateDeniedClaims) without a window: the unpaid or
// under-paid claims of a list code, their ticks, the totals, and the denial of every ticked row.
//
// The list has 14 columns: 0 the mark picture, 4 the claim, 13 the mark ("1" ticked, "0" not).
class BatchUpdateDeniedClaimsLogic {
public:
    enum Col { Picture = 0, AdmNo = 4, Mark = 13 };
    struct Totals {
        QString remaining, claim, payments, balance; // the labels' texts ("###,###,##0.00")
    };

    BatchUpdateDeniedClaimsLogic(db::Connection &c, QString employeeCode) : c_(c), employee_(std::move(employeeCode)) {}

    // The frame caption and the denial's third argument: two years before `today`, " Downwards".
    static QString cutOffCaption(const QDate &today) { return QString::number(today.year() - 2) + QStringLiteral(" Downwards"); }
    // The list code of a search: "1" unpaid; under-paid "2" with "W/ Break Down" (combo index 0),
    // else "0".
    static QString listCode(bool underpaid, int kindIndex)
    {
        return !underpaid ? QStringLiteral("1") : kindIndex == 0 ? QStringLiteral("2") : QStringLiteral("0");
    }

    QString strtype() const { return strtype_; }
    void setStrtype(const QString &code) { strtype_ = code; }

    // Reads the list of `strtype`: with rows, the list is replaced, every mark cleared and the
    // totals read; with none, the cells are emptied (rows stay) and the totals kept. True when
    // rows came back.
    bool GetList();
    void LoadInfo();
    const QVector<ListRow> &rows() const { return rows_; }
    const Totals &totals() const { return totals_; }

    bool marked(int row) const { return rows_.value(row).cell(Mark) == QLatin1String("1"); }
    void toggle(int row);
    void selectAll(bool on);

    // Denies every ticked claim in one transaction (Medic_UpdatePaymentDenied for "1" and "2",
    // Medic_UpdatePDWithoutBreakDown for "0", nothing for any other code), then reads the list
    // again. Returns the number of claims sent. A ticked claim denied, or paid, at another
    // workstation since the list was read refuses the whole update: db::RowsChangedError names
    // what changed, and the list is read again with the ticks kept on the claims that did not
    // change.
    int batchUpdate(const QString &cutOff);

private:
    // The claims' denial and payments as the list was read with them (keyed "Claim <id>").
    static db::ShownRows denialRecords(db::Connection &c, const QStringList &idNums);

    QHash<QString, db::ShownRecord> shown_;
    db::Connection &c_;
    QString employee_;
    QString strtype_;
    QVector<ListRow> rows_;
    Totals totals_;
};

} // namespace claims::transmittal
