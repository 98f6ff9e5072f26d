#pragma once
#include "claims/transmittal/FollowUpRows.h"

namespace db {
class Connection;
}

namespace claims::transmittal {

// The claim notice grid that "Nearly Elapsed Patient" and "Returned To Hospital" share: seven
// columns (# , Adm. #, patient, member #, confinement, claims, days), the "Days" column hidden,
// column 0 numbered from 1.
struct ClaimNoticeGrid {
    static const QString &format();
    static const QVector<int> &widths();
    // The rows of a notice procedure cut to seven columns and numbered.
    static QVector<ListRow> rows(const db::Recordset &rs);
};

// "Nearly Elapsed Patient" (frmNearlyElapsedClaims) without a window.
class NearlyElapsedClaimsLogic {
public:
    explicit NearlyElapsedClaimsLogic(db::Connection &c) : c_(c) {}

    // Medic_CheckNearlyElapsedClaims for a list code (the type's position, empty with none chosen).
    // The list keeps its rows when the type has none.
    void LoadGrid(const QString &code);
    const QVector<ListRow> &rows() const { return rows_; }
    QString lastCode() const { return lastCode_; }

    // Part 3 and 4 print, in two halves: prepare (work rows of the claim's computing user, in one
    // transaction) answers that user; markPrinted sets CountPrinting once the report has opened.
    QString preparePart34(const QString &idNum);
    void markPrinted(const QString &idNum);

private:
    db::Connection &c_;
    QVector<ListRow> rows_;
    QString lastCode_;
};

} // namespace claims::transmittal
