#pragma once
#include "claims/transmittal/FollowUpReports.h"
#include "claims/transmittal/FollowUpRows.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace claims::transmittal {
// Medic_ClaimStatus for the period, as given ("mm/dd/yyyy" texts, passed unchanged).
QVector<ListRow> claimStatusRows(db::Connection &c, const QString &start, const QString &end);
} // namespace claims::transmittal

// "Claim Status": the claims of a period with their transmittal, processing and received dates
// and any denial reason; Print shows the same list (code 41).
class frmStatusofClaims : public QDialog {
    Q_OBJECT
public:
    explicit frmStatusofClaims(db::Connection &c, QWidget *parent = nullptr);

    QString StartDate, EndDate; // set by the caller before the show
    claims::transmittal::ReportOpener report = claims::transmittal::openInReportWindow;
    void LoadClaimStatus();     // run by the first show

    QTableWidget *grdClaimStatus = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdExit = nullptr;
    void print();

private:
    db::Connection &c_;
    bool loaded_ = false;
};
